/*
 * Judges from a file's headers whether it can be loaded as a shared module, without loading it.
 * checkModuleFile() sorts out files that are absent, not regular or empty, then checkElf() reads
 * the ELF header and segment table and compares what they claim with the file's size. Without
 * <elf.h>, a regular file with bytes in it is only reported as unchecked.
 */
#include "platform/module_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#if __has_include(<elf.h>)
#include <elf.h>
#define AJUSTE_ELF_MODULES 1
#endif

namespace pc {
namespace {

#ifdef AJUSTE_ELF_MODULES
// The ELF layout of this process's own word size.
constexpr bool wide = sizeof(void*) == 8;
using Header = std::conditional_t<wide, Elf64_Ehdr, Elf32_Ehdr>;
using Segment = std::conditional_t<wide, Elf64_Phdr, Elf32_Phdr>;
constexpr unsigned char ownClass = wide ? ELFCLASS64 : ELFCLASS32;

bool readAt(int fd, std::uint64_t offset, void* into, std::size_t size) {
  auto* at = static_cast<char*>(into);
  while (size > 0) {
    const ssize_t n = pread(fd, at, size, static_cast<off_t>(offset));
    // pread may give fewer bytes than asked, hence the loop; 0 means the file ended early.
    if (n <= 0) return false;
    at += n;
    offset += static_cast<std::uint64_t>(n);
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// A table of `count` entries of `entrySize` bytes at `offset` ends within `size`.
bool fits(std::uint64_t offset, std::uint64_t count, std::uint64_t entrySize, std::uint64_t size) {
  // Subtracting after the first test avoids a sum that could wrap: in 1000 bytes, 2 entries of 56
  // at 900 need 112 where 100 are left. The product cannot wrap for the tables, whose counts and
  // entry sizes are 16-bit fields.
  return offset <= size && count * entrySize <= size - offset;
}

ModuleFile checkElf(int fd, std::uint64_t size) {
  Header header;
  if (size < sizeof header || !readAt(fd, 0, &header, sizeof header)) return ModuleFile::foreign;
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ownClass ||
      header.e_type != ET_DYN || header.e_phentsize != sizeof(Segment))
    return ModuleFile::foreign;
  if (!fits(header.e_phoff, header.e_phnum, sizeof(Segment), size)) return ModuleFile::damaged;
  // An offset of 0 means there is no section table.
  if (header.e_shoff != 0 && !fits(header.e_shoff, header.e_shnum, header.e_shentsize, size))
    return ModuleFile::damaged;
  std::vector<Segment> segments(header.e_phnum);
  if (!segments.empty() &&
      !readAt(fd, header.e_phoff, segments.data(), segments.size() * sizeof(Segment)))
    return ModuleFile::damaged;
  // Only PT_LOAD segments are mapped; p_filesz is the measure because memory beyond it is
  // zero-filled, not taken from the file.
  for (const Segment& s : segments)
    if (s.p_type == PT_LOAD && !fits(s.p_offset, 1, s.p_filesz, size)) return ModuleFile::damaged;
  return ModuleFile::usable;
}
#endif

}  // namespace

ModuleFile checkModuleFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? ModuleFile::missing : ModuleFile::foreign;
  struct stat st;
  ModuleFile verdict = ModuleFile::foreign;
  // A directory can be opened for reading too, and stays foreign here.
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
#ifdef AJUSTE_ELF_MODULES
    verdict =
        st.st_size == 0 ? ModuleFile::empty : checkElf(fd, static_cast<std::uint64_t>(st.st_size));
#else
    verdict = st.st_size == 0 ? ModuleFile::empty : ModuleFile::unchecked;
#endif
  }
  ::close(fd);
  return verdict;
}

}  // namespace pc
