// The map of the lab data: the tables that loggers and spreadsheets write,
// read into the program's data set, and the data set written out again.
//
// Every part takes bytes or the data set and gives bytes, a data set or a
// refusal in words a user can act on; none reads a file of its own accord
// (only data_file_out.h writes one, through the program's writer), writes to a
// stream or ends the process, so that the batch tool's commands and the web
// page's CSV upload both build on it and each says the refusal its own way. It stands
// over the program (files/, table/) and the platform, and uses no host but the
// hosts' message catalogue (hosts/common/messages.h). This header includes
// nothing: it only says what each file holds.
//
// Reading a table:
//   labdata/text_encoding.h  a file's bytes in UTF-8, UTF-16 or Windows-1252
//                            as UTF-8 (decodeText), and text shown safely in a
//                            message (shownText).
//   labdata/csv_table.h      the table itself: separators, decimal commas,
//                            grouping, the header row and its columns, errors
//                            given as a value or a percentage (readCsvTable).
//   labdata/column_choice.h  which columns are X, eX, Y, eY in a table of more
//                            (parseColumnChoice, resolveColumnChoice).
//   labdata/workbook.h       a spreadsheet (.ods, .xlsx) unzipped by minizip
//                            and parsed by expat into one sheet's cells
//                            (readWorkbookSheet, workbookKind).
//   labdata/spreadsheet_table.h  that sheet read as a CSV table is
//                            (readSpreadsheetTable, importSpreadsheet).
//   labdata/transform.h      a column through ln, log10, 1/v, v², √v or v^K,
//                            its errors and title with it (transformValue).
//   labdata/csv_import.h     a table as the program's data set: its points,
//                            titles and axis ranges, transformed if asked
//                            (importCsv, importTable).
//   labdata/data_file_titles.h  titles from outside (UTF-8) as a data file
//                            carries them (dataFileTitle).
//   labdata/axis_ranges.h    the four ends of the axes as a user writes them
//                            (parseRanges).
//
// Data files:
//   labdata/data_file_check.h  why some bytes are not a data file
//                            (dataFileProblem).
//   labdata/data_file_out.h  the data set written by the program's own writer,
//                            its failure told, not raised (writeDataFileAs).
//
// Writing a table:
//   labdata/csv_text.h       CSV fields and the program's numbers as a
//                            spreadsheet takes them (csvField, numberField,
//                            exactField).
#pragma once
