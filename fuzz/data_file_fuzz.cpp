// libFuzzer target: any bytes as a data file. The reader must end in one of
// its two ways (a data set read, or error 62 / the refusal of too many
// records), never read or write outside its table and the data set, and
// always leave N as (k - 1) / 4 of the records it counted.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "files/data_file.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace {

const std::string& inputFile() {
  static const std::string name = [] {
    char folder[] = "/tmp/ajuste-fuzz-XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    static std::string path;
    path = std::string(folder) + "/in.dmn";
    static std::string removeFolder;
    removeFolder = folder;
    std::atexit([] {
      unlink(path.c_str());
      rmdir(removeFolder.c_str());
    });
    return path;
  }();
  return name;
}

void writeInput(const std::uint8_t* data, std::size_t size) {
  const int fd = open(inputFile().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) std::abort();
  while (size > 0) {
    const ssize_t n = write(fd, data, size);
    if (n <= 0) std::abort();
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  close(fd);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  writeInput(data, size);
  static DataSet d;
  d = DataSet{};
  pc::openForReading(inputFile());
  try {
    readDataFile(d);
  } catch (const pc::Failure& f) {
    if (f.number != pc::err::inputPastEnd && f.number != badDataFileError) std::abort();
    pc::closeFiles();
    return 0;
  }
  if (pc::fileIsOpen()) std::abort();  // the reader closes the file
  // N counts the tagged records: (k - 1) / 4 for k from 1 to 401.
  const float k = d.N * 4 + 1;
  if (!(d.N >= 0 && d.N <= pointCapacity) || k != std::floor(k)) std::abort();
  // Slot 0 is never filled.
  if (d.X[0] != 0 || d.eX[0] != 0 || d.Y[0] != 0 || d.eY[0] != 0) std::abort();
  return 0;
}
