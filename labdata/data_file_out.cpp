/*
 * Opens the file, runs the program's writer and turns a pc::Failure from either into its error
 * text, after closing the files.
 */
#include "labdata/data_file_out.h"

#include "files/data_file.h"
#include "platform/errors.h"
#include "platform/files.h"

bool writeDataFileAs(const std::string& pcName, const DataSet& data, std::string& why) {
  try {
    pc::openForWriting(pcName);
    writeDataFile(data);
  } catch (const pc::Failure& failure) {
    pc::closeFiles();
    why = pc::errorText(failure.number);
    return false;
  }
  return true;
}
