// Data files: a data set as lines of a value and a text, ended by CR LF.
//
//   yMax    ordinateTitle
//   yMin    graphTitle
//   xMax    abscissaTitle
//   xMin    -
//   X(i)    x        four point records for each point i = 1 ... N
//   eX(i)   ex
//   Y(i)    y
//   eY(i)   ey
//   0       *        the end record
//
// Each value is printed in the PC's number form with its blank, followed by a
// zone advance, so that the text starts at column 15 (29 after a value of 13
// characters).
#pragma once
#include <cstddef>

#include "platform/errors.h"
#include "platform/line_input.h"
#include "table/data_set.h"

// The most tagged records (point records and the end record) a data file may
// hold: those of the largest data set, 4 x 100 + 1.
constexpr int recordCapacity = 4 * pointCapacity + 1;

// The error raised for a file the reader refuses: one with more tagged records
// than the record table holds, one that would fill a point beyond the last
// slot, or one with an item or a line longer than the writer makes.
constexpr int badDataFileError = pc::err::subscriptOutOfRange;

// What the reader takes, bounded by what the writer makes (with room for a
// number written out by hand): a value field of the writer has at most 13
// characters, a title is one typed line, and a line is a value field, its
// blank and the blanks up to the text, then the text, quoted if need be.
constexpr std::size_t longestNumberField = 40;
constexpr std::size_t longestTitle = pc::longestInputLine;
constexpr std::size_t longestRecordLine = longestNumberField + 1 + 14 + longestTitle + 2;

// Writes `data` into the file opened for writing and closes it.
void writeDataFile(const DataSet& data);

// Reads the file opened for reading into `data` and closes it: the four header
// records, then tagged records up to the end record. "x", "ex", "y" fill the
// point being read, "ey" fills it and moves on to the next; any other tag is
// read and counted but stores nothing. N is (k - 1) / 4 for the k tagged records
// read, not rounded. Values of points the file does not fill stay as they are.
// The end of the file before the end record raises error 62; a file with more
// than recordCapacity tagged records, one that fills a point beyond slot 100,
// or one with an item or a line beyond the bounds above raises
// badDataFileError, and nothing after that is read: a file of any size is
// read in bounded memory and time.
void readDataFile(DataSet& data);
