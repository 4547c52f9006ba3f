// A CSV table's bytes as the program's data set: the points, the titles and
// the axis ranges, ready to be saved as a data file or shown.
//
// Nothing here touches a file, a stream, the process or any global: the batch
// tool's import and the web page's CSV upload both call it on bytes they have
// read themselves (at most csvByteLimit of them, csv_table.h), and each says
// the refusal its own way.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "labdata/axis_ranges.h"
#include "labdata/csv_table.h"
#include "labdata/transform.h"
#include "table/data_set.h"

// What the errors of a table stand for. A data file's e is the full width of
// the interval, X ± e/2, as the graph draws it; a half width (±h) or a
// standard deviation σ is half of one.
enum class ErrorsAre {
  fullWidth,
  halfWidth,
  sigma,
};

struct CsvImport {
  CsvReading reading;  // separator, decimal sign, encoding, given errors
  // "Y,X,G": the three titles, any of them empty; empty text gives none.
  std::string titles;
  std::optional<AxisRanges> ranges;            // else chosen from the points
  ErrorsAre errorsAre = ErrorsAre::fullWidth;  // of the error columns and the given errors
  ColumnOffset xOffset, yOffset;               // subtracted from every X, every Y
  // A data file keeps seven significant digits. A value it would keep
  // otherwise than the table writes it is refused, unless `round` takes the
  // seven digits (values of two rows that differ are still never merged);
  // `forDataFile` false reads the table for a fit of its own digits.
  bool round = false;
  bool forDataFile = true;
  // The functions X and Y go through (labdata/transform.h), their errors
  // and their titles from the header with them; none: as read.
  Transform transformX, transformY;
};

// Fills `into` (emptied first, as a new DataSet) from the table in `bytes`:
// N and the points; the titles from `how.titles` first, then the header's
// names of the X and Y columns, then "." as the titles entry stores an empty
// answer, each in the PC's character set; the ranges from `how.ranges`, or
// taking in every point with its error rectangle and 0, the upper ends
// rounded up to 1, 2 or 5 times a power of ten (values far from 0 on one
// side, years or pressures in Pa, get ends close round them instead, at
// multiples of such a step).
//
// Errors that are half widths or σ are doubled into the data file's full
// widths. An offset is subtracted from its column and named in its title
// ("Año - 2015", "X - 2015" for a column without one).
//
// False, with `refusal` naming the line and the cause (readCsvTable's
// problems), or the title that a data file or the titles entry could not
// carry as it stands (`titleProblem`, data_file_titles.h), or titles that are
// not three, or a value whose data file form differs from its text by more
// than half a unit of the text's last digit (showing both, and the offset
// that would keep it, or --round), or, with `round`, two values of a column
// that the data file would make one, or a value outside its transform's
// domain, or one that the transform takes beyond the range of a single (by
// its line). `into` is then emptied.
//
// With a transform, each value v and error e of that column become the
// singles nearest to f(v) and |f'(v)|·e, worked out in double precision from
// the doubles nearest their texts (a given error's too, the offset
// subtracted first); a title from the header says the function ("T²",
// "ln(I/mA)"), one from `how.titles` stays as given.
bool importCsv(std::string_view bytes, const CsvImport& how, DataSet& into, std::string& refusal);
// The same for a table already read (a spreadsheet's, spreadsheet_table.h).
bool importTable(const CsvTable& table, const CsvImport& how, DataSet& into, std::string& refusal);

// The option texts as a user gives them; false with `why` for one that is
// not: a separator ",", ";" or "tab"; an encoding by name (text_encoding.h);
// "full-width", "half-width" or "sigma".
bool separatorByName(std::string_view name, char& separator, std::string& why);
bool errorsAreByName(std::string_view name, ErrorsAre& errorsAre, std::string& why);
