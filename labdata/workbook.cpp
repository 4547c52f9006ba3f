/*
 * Reads one sheet of an .ods or .xlsx workbook held in memory into rows of cells. Minizip reads
 * the bytes through callbacks, readEntry unpacks an entry in blocks, and parseEntry feeds them to
 * expat, whose handlers build up a state struct passed as user data. An .ods needs one pass over
 * one entry; an .xlsx needs its sheet list, relationships, shared strings and styles first, since
 * its cells refer to them by number. Both formats fill a RowBuilder through placeCell and store
 * just the rows that hold something. Handlers return nothing, so they report a failure by noting a
 * problem and stopping the parser.
 */
#include "labdata/workbook.h"

#include <expat.h>
#include <minizip/unzip.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <utility>

#include "hosts/common/messages.h"

namespace {

// --- The archive, read from memory through minizip's file functions.

struct MemoryFile {
  // A view, not a copy: the caller's bytes must outlive the Archive.
  std::string_view bytes;
  // Stays at or below bytes.size(); readMemory's subtraction relies on that.
  std::size_t at = 0;
};

// The stream is the MemoryFile itself, handed over as `opaque`. Nothing is allocated, so
// closeMemory has nothing to free.
voidpf ZCALLBACK openMemory(voidpf opaque, const void*, int) { return opaque; }

// Near the end it copies what is left and returns the shorter count, 0 at the end itself.
uLong ZCALLBACK readMemory(voidpf, voidpf stream, void* buffer, uLong size) {
  auto* file = static_cast<MemoryFile*>(stream);
  const std::size_t count = std::min<std::size_t>(size, file->bytes.size() - file->at);
  std::memcpy(buffer, file->bytes.data() + file->at, count);
  file->at += count;
  return static_cast<uLong>(count);
}

uLong ZCALLBACK writeMemory(voidpf, voidpf, const void*, uLong) { return 0; }

ZPOS64_T ZCALLBACK tellMemory(voidpf, voidpf stream) {
  return static_cast<MemoryFile*>(stream)->at;
}

// The offset is unsigned, so a seek goes forward from its base. It is compared with the room left,
// which avoids a sum that could wrap round: in 100 bytes, at position 40, a relative 60 lands on
// the end and 61 fails. A failed seek leaves the position as it was.
long ZCALLBACK seekMemory(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
  auto* file = static_cast<MemoryFile*>(stream);
  ZPOS64_T base = 0;
  if (origin == ZLIB_FILEFUNC_SEEK_CUR) base = file->at;
  if (origin == ZLIB_FILEFUNC_SEEK_END) base = file->bytes.size();
  if (offset > file->bytes.size() - std::min<ZPOS64_T>(base, file->bytes.size())) return -1;
  file->at = static_cast<std::size_t>(base + offset);
  return 0;
}

int ZCALLBACK closeMemory(voidpf, voidpf) { return 0; }
int ZCALLBACK errorMemory(voidpf, voidpf) { return 0; }

// Owns the minizip handle and the position in the bytes. Copying is deleted because minizip holds
// the address of `file`, and a second owner would close the same handle again.
struct Archive {
  MemoryFile file;
  unzFile zip = nullptr;
  Archive(const Archive&) = delete;
  Archive& operator=(const Archive&) = delete;
  explicit Archive(std::string_view bytes) : file{bytes} {
    zlib_filefunc64_def functions{};
    functions.zopen64_file = openMemory;
    functions.zread_file = readMemory;
    functions.zwrite_file = writeMemory;
    functions.ztell64_file = tellMemory;
    functions.zseek64_file = seekMemory;
    functions.zclose_file = closeMemory;
    functions.zerror_file = errorMemory;
    functions.opaque = &file;
    // The name is a placeholder that openMemory ignores. The handle stays null when minizip finds
    // no readable archive, which callers must test.
    zip = unzOpen2_64("workbook", &functions);
  }
  ~Archive() {
    if (zip) unzClose(zip);
  }
};

// Not a mere question: finding the entry also makes it the archive's current one, and readEntry
// then opens that. The 1 asks for a case-sensitive match.
bool hasEntry(const Archive& archive, const std::string& name) {
  return archive.zip && unzLocateFile(archive.zip, name.c_str(), 1) == UNZ_OK;
}

// Used for a missing entry, a failed unpacking, a checksum mismatch and malformed XML alike;
// `entry` tells the user which part it was.
std::string damaged(const std::string& entry) {
  return fillIn(_("the workbook is damaged or protected by a password ({0} cannot be read)"),
                {entry});
}

// Hands the entry's unpacked bytes to `take` block by block, until it says
// no more; false with `problem` when the entry is missing, damaged or too
// large.
template <class Take>
bool readEntry(Archive& archive, const std::string& name, Take take, std::string& problem) {
  // The order matters: hasEntry selects the entry that unzOpenCurrentFile opens.
  if (!hasEntry(archive, name) || unzOpenCurrentFile(archive.zip) != UNZ_OK) {
    problem = damaged(name);
    return false;
  }
  char block[16384];
  std::size_t total = 0;
  // Failures inside the loop clear this and break instead of returning, so the entry is closed
  // below whatever happened.
  bool fine = true;
  for (;;) {
    const int got = unzReadCurrentFile(archive.zip, block, sizeof block);
    if (got < 0) {
      problem = damaged(name);
      fine = false;
      break;
    }
    // Counts the bytes that really come out, whatever size the archive declares. A small entry
    // that swells enormously is given up within a block of the limit, before that block reaches
    // `take`.
    total += static_cast<std::size_t>(got);
    if (total > workbookEntryLimit) {
      problem = fillIn(_("{0} unpacks to more than {1} MiB, far beyond a table of 100 points"),
                       {name, std::to_string(workbookEntryLimit >> 20)});
      fine = false;
      break;
    }
    // The end shows as a read of 0 bytes, so `take` gets one final empty block marked last. Expat
    // needs it to notice a document that is cut short.
    const bool last = got == 0;
    // Above 0 means go on and 0 means enough, both without failure. Below 0 means failure, and
    // then `take` must have set `problem` itself.
    int more = take(std::string_view(block, static_cast<std::size_t>(got)), last);
    if (more < 0) {
      fine = false;
      break;
    }
    if (last || more == 0) break;
  }
  // A CRC that does not match is told by the close of an entry read to its end.
  if (unzCloseCurrentFile(archive.zip) == UNZ_CRCERROR && fine) {
    // The test of `fine` keeps an earlier, more exact problem from being overwritten.
    problem = damaged(name);
    fine = false;
  }
  return fine;
}

// --- XML, through expat with namespaces: an element's name is
// "URI|local", or "local" in no namespace.

constexpr char nameSeparator = '|';

// Searches from the right, since a namespace URI might contain the separator while a local name
// cannot. The view points into expat's string, so it is good just for the duration of the handler.
std::string_view localName(const XML_Char* name) {
  std::string_view s(name);
  const std::size_t bar = s.rfind(nameSeparator);
  return bar == std::string_view::npos ? s : s.substr(bar + 1);
}

// An empty view stands for no namespace, which lets attribute() compare both cases the same way.
std::string_view namespaceOf(const XML_Char* name) {
  std::string_view s(name);
  const std::size_t bar = s.rfind(nameSeparator);
  return bar == std::string_view::npos ? std::string_view() : s.substr(0, bar);
}

// Expat passes names and values in turn, ended by a null, hence the step of 2. Null means the
// attribute is absent, unlike an empty value.
const XML_Char* attribute(const XML_Char** attributes, std::string_view ns,
                          std::string_view local) {
  for (int i = 0; attributes[i]; i += 2)
    if (localName(attributes[i]) == local && namespaceOf(attributes[i]) == ns)
      return attributes[i + 1];
  return nullptr;
}

// An attribute by its local name, in any namespace or none (Office Open XML
// comes in two sets of namespaces, transitional and strict).
const XML_Char* anyAttribute(const XML_Char** attributes, std::string_view local) {
  for (int i = 0; attributes[i]; i += 2)
    if (localName(attributes[i]) == local) return attributes[i + 1];
  return nullptr;
}

// Serves one entry: after the last block expat has finished its document, so each entry gets a
// parser of its own.
struct XmlParser {
  // Naming UTF-8 here overrides the encoding in the XML declaration.
  XML_Parser parser = XML_ParserCreateNS("UTF-8", nameSeparator);
  XmlParser(const XmlParser&) = delete;
  XmlParser& operator=(const XmlParser&) = delete;
  XmlParser() = default;
  ~XmlParser() {
    if (parser) XML_ParserFree(parser);
  }
};

// Parses the entry with the handlers set on `xml`; a handler that stops the
// parser (XML_StopParser) ends the reading without a problem, one that sets
// `handlerProblem` with one.
bool parseEntry(Archive& archive, const std::string& name, XmlParser& xml,
                const std::string& handlerProblem, std::string& problem) {
  if (!xml.parser) {
    problem = damaged(name);
    return false;
  }
  bool stopped = false;
  const bool read = readEntry(
      archive, name,
      [&](std::string_view block, bool last) {
        const XML_Status status =
            XML_Parse(xml.parser, block.data(), static_cast<int>(block.size()), last ? 1 : 0);
        // Must come before the status: a handler that stops the parser over a problem also yields
        // XML_ERROR_ABORTED and would otherwise pass for a harmless stop. `handlerProblem` is a
        // reference, so what a handler wrote during this very block is seen.
        if (!handlerProblem.empty()) {
          problem = handlerProblem;
          return -1;
        }
        if (status == XML_STATUS_ERROR) {
          // A stop without a problem, as sheetEnd makes once it has enough rows. Returning 0 ends
          // the unpacking too.
          if (XML_GetErrorCode(xml.parser) == XML_ERROR_ABORTED) {
            stopped = true;
            return 0;
          }
          problem = damaged(name);
          return -1;
        }
        XML_ParsingStatus parsing;
        XML_GetParsingStatus(xml.parser, &parsing);
        if (parsing.parsing == XML_FINISHED && !last) {
          stopped = true;
          return 0;
        }
        return 1;
      },
      problem);
  return read || (stopped && problem.empty());
}

// --- Cells.

long long count(const XML_Char* text, long long fallback, long long most) {
  // Reads a count of at least 1. Missing text, trailing characters, 0 and negatives give
  // `fallback`, and larger numbers are cut to `most`: with a limit of 1 << 20, "2000000" gives
  // 1048576. strtoll saturates on overflow, so absurdly long numbers end at `most` as well.
  // Callers pass a fallback of 0 where they must tell "not given" apart.
  if (!text) return fallback;
  char* end = nullptr;
  const long long n = std::strtoll(text, &end, 10);
  if (end == text || *end || n < 1) return fallback;
  return std::min(n, most);
}

SheetCell numberCell(const char* value) {
  SheetCell cell;
  char* end = nullptr;
  const double v = value ? std::strtod(value, &end) : 0;
  // Refuses a missing value, text without a number, trailing characters, and infinities or NaN.
  // The result is then a cell of kind other, not a failure of the reading.
  if (!value || end == value || *end || !std::isfinite(v)) {
    cell.kind = SheetCell::Kind::other;
    cell.text = _("a value that is not a number");
    return cell;
  }
  char text[40];
  // Fifteen significant digits drop the noise of binary fractions: 0.30000000000000004 becomes
  // "0.3". The longest result, with sign, point and exponent, fits the buffer easily.
  std::snprintf(text, sizeof text, "%.15g", v);
  cell.kind = SheetCell::Kind::number;
  cell.text = text;
  return cell;
}

// The text describes what kind of thing stands in the cell, not its content. Such a cell still
// counts as filled in placeCell.
SheetCell otherCell(const char* what) {
  SheetCell cell;
  cell.kind = SheetCell::Kind::other;
  cell.text = what;
  return cell;
}

// The row being filled, and where it ends up.
struct RowBuilder {
  // Ends at the last filled cell; empty ones after it are not stored.
  std::vector<SheetCell> cells;
  // May run ahead of cells.size() over empty cells; the next filled cell closes the gap.
  std::size_t column = 0;  // the next cell's column, from 0
  // Set by the first filled cell. A row without one is not stored, though its number still counts.
  bool any = false;
};

// Puts `repeat` copies of `cell` at the builder's column; false with
// `problem` beyond sheetColumnLimit.
bool placeCell(RowBuilder& row, const SheetCell& cell, long long repeat, long long rowNumber,
               std::string& problem) {
  // Empty cells just move the column, so a row padded with one cell repeated out to the sheet's
  // edge does not meet the column limit.
  if (cell.kind == SheetCell::Kind::empty) {
    row.column += static_cast<std::size_t>(std::min<long long>(repeat, 1 << 20));
    return true;
  }
  // Tested before anything is stored, so a cell that claims a million copies costs no memory.
  if (row.column + static_cast<std::size_t>(repeat) > sheetColumnLimit) {
    problem = fillIn(_("line {0}: a cell beyond column {1}"),
                     {std::to_string(rowNumber), std::to_string(sheetColumnLimit)});
    return false;
  }
  // Pads the skipped columns with default cells. With A and D filled, `cells` has one entry on
  // reaching D at column 3, grows to three, and D becomes the fourth.
  row.cells.resize(row.column);
  for (long long k = 0; k < repeat; ++k) row.cells.push_back(cell);
  row.column += static_cast<std::size_t>(repeat);
  row.any = true;
  return true;
}

// --- OpenDocument: content.xml.

constexpr std::string_view odfTable = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
// Elements are matched by namespace URI rather than prefix, since a document may bind any prefix
// to it.
constexpr std::string_view odfOffice = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
constexpr std::string_view odfText = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";

// What the three ODF handlers share during the pass over content.xml. `row` starts afresh with
// each row of the sheet read and the cell fields with each of its cells; the table depth, the
// flags and the row count carry on through the document.
struct OdsReading {
  XML_Parser parser = nullptr;
  std::string wanted;
  std::size_t rowLimit = 0;
  Sheet* read = nullptr;
  std::string problem;

  int tableDepth = 0;    // tables open (a table inside a cell is one inside another)
  bool reading = false;  // inside the sheet read
  // Stays true once the sheet is over, unlike `reading`, so that a later sheet is not read as well
  // when none was asked for by name.
  bool found = false;
  // Capped at 1 << 30, so that adding a repeat of up to 1 << 24 still fits the int a stored row's
  // number is cast to.
  long long rowIndex = 0;  // rows of the sheet read before this one
  long long rowsRepeated = 1;
  RowBuilder row;
  bool inCell = false;
  long long columnsRepeated = 1;
  SheetCell cell;
  // The string-value attribute then is the text, and the paragraphs, which show the same cell as
  // displayed, are ignored.
  bool stringValueGiven = false;
  int paragraphs = 0;       // text:p opened in the cell
  int paragraphDepth = 0;   // text:p open now
  int annotationDepth = 0;  // inside office:annotation
};

void odsStart(void* data, const XML_Char* name, const XML_Char** attributes) {
  auto& r = *static_cast<OdsReading*>(data);
  const std::string_view ns = namespaceOf(name), local = localName(name);
  if (ns == odfTable && local == "table") {
    // Just the outermost tables are sheets; one nested in a cell raises the depth and is otherwise
    // passed over.
    if (r.tableDepth++ == 0) {
      const XML_Char* sheetName = attribute(attributes, odfTable, "name");
      // Names are gathered even after the wanted sheet is found, so that the list is complete.
      r.read->names.emplace_back(sheetName ? sheetName : "");
      if (!r.found && (r.wanted.empty() || r.wanted == r.read->names.back())) {
        r.found = r.reading = true;
        r.read->name = r.read->names.back();
      }
    }
    return;
  }
  if (!r.reading || r.tableDepth != 1) return;
  if (r.inCell) {
    // A comment attached to a cell has paragraphs of its own; while one is open, nothing is added
    // to the cell.
    if (ns == odfOffice && local == "annotation") ++r.annotationDepth;
    if (r.annotationDepth) return;
    if (ns == odfText && local == "p") {
      // The old count is tested, so the first paragraph adds nothing and a text cell with
      // paragraphs a and b gets one line feed between them.
      if (r.paragraphs++ && !r.stringValueGiven) r.cell.text += '\n';
      ++r.paragraphDepth;
    } else if (r.paragraphDepth && !r.stringValueGiven && ns == odfText) {
      // OpenDocument collapses runs of blanks in its text and writes them as elements: a text:s
      // with c="3" stands for three spaces, without c for one.
      if (local == "s")
        r.cell.text.append(
            static_cast<std::size_t>(count(attribute(attributes, odfText, "c"), 1, 1 << 16)), ' ');
      if (local == "tab") r.cell.text += '\t';
      if (local == "line-break") r.cell.text += '\n';
    }
    return;
  }
  if (ns == odfTable && local == "table-row") {
    r.row = RowBuilder{};
    r.rowsRepeated = count(attribute(attributes, odfTable, "number-rows-repeated"), 1, 1 << 24);
  } else if (ns == odfTable && (local == "table-cell" || local == "covered-table-cell")) {
    // Cells covered by a merged neighbour come this way too. They have to take up their columns,
    // or the cells to their right would shift left.
    r.inCell = true;
    r.columnsRepeated =
        count(attribute(attributes, odfTable, "number-columns-repeated"), 1, 1 << 20);
    r.cell = SheetCell{};
    r.stringValueGiven = false;
    r.paragraphs = r.paragraphDepth = r.annotationDepth = 0;
    const XML_Char* type = attribute(attributes, odfOffice, "value-type");
    const std::string_view kind = type ? type : "";
    // Takes the stored value, not the displayed paragraph, which may be rounded or written with a
    // decimal comma.
    if (kind == "float" || kind == "percentage" || kind == "currency") {
      r.cell = numberCell(attribute(attributes, odfOffice, "value"));
    } else if (kind == "string") {
      r.cell.kind = SheetCell::Kind::text;
      if (const XML_Char* given = attribute(attributes, odfOffice, "string-value")) {
        r.cell.text = given;
        r.stringValueGiven = true;
      }
    } else if (kind == "date") {
      r.cell = otherCell(_("a date"));
    } else if (kind == "time") {
      r.cell = otherCell(_("a time"));
    } else if (kind == "boolean") {
      r.cell = otherCell(_("a truth value"));
    }
  }
}

void odsEnd(void* data, const XML_Char* name) {
  auto& r = *static_cast<OdsReading*>(data);
  const std::string_view ns = namespaceOf(name), local = localName(name);
  if (ns == odfTable && local == "table") {
    // The other sheets are read for their names only.
    if (--r.tableDepth == 0) r.reading = false;
    return;
  }
  if (!r.reading || r.tableDepth != 1) return;
  if (r.inCell) {
    if (ns == odfOffice && local == "annotation") {
      --r.annotationDepth;
      return;
    }
    // Mirrors odsStart, which did not count the paragraphs of a comment; counting their ends would
    // unbalance paragraphDepth.
    if (r.annotationDepth) return;
    if (ns == odfText && local == "p") {
      --r.paragraphDepth;
      return;
    }
    if (ns == odfTable && (local == "table-cell" || local == "covered-table-cell")) {
      // The cell is placed at its end, when its text is complete. `rowIndex` counts the rows
      // before this one, hence the + 1 in the number a message gives.
      r.inCell = false;
      if (!placeCell(r.row, r.cell, r.columnsRepeated, r.rowIndex + 1, r.problem))
        XML_StopParser(r.parser, XML_FALSE);
    }
    return;
  }
  // A repeated row is stored as copies with consecutive numbers, up to the row limit: after 4
  // rows, a row repeated 3 times gives rows 5, 6 and 7. An empty one just moves the count on.
  if (ns == odfTable && local == "table-row") {
    if (r.row.any)
      for (long long k = 0; k < r.rowsRepeated && r.read->rows.size() < r.rowLimit; ++k)
        r.read->rows.push_back({static_cast<int>(r.rowIndex + k + 1), r.row.cells});
    // Past any sheet's last row, the count stops: a row's number only names it.
    r.rowIndex = std::min(r.rowIndex + r.rowsRepeated, 1LL << 30);
    // Ends the reading of cells but not the parser, because the names of later sheets are still to
    // come from this same entry.
    if (r.read->rows.size() >= r.rowLimit) r.reading = false;
  }
}

// Expat may deliver one text in several pieces, so it is appended. Text in spans within a
// paragraph counts; the white space between elements does not.
void odsText(void* data, const XML_Char* text, int length) {
  auto& r = *static_cast<OdsReading*>(data);
  if (r.reading && r.inCell && r.paragraphDepth && !r.annotationDepth && !r.stringValueGiven &&
      r.cell.kind == SheetCell::Kind::text)
    r.cell.text.append(text, static_cast<std::size_t>(length));
}

// True as well when no sheet matches `wanted`; readWorkbookSheet finds that out from the names. On
// failure `sheet` may be partly filled.
bool readOds(Archive& archive, const std::string& wanted, std::size_t rowLimit, Sheet& sheet,
             std::string& problem) {
  XmlParser xml;
  OdsReading reading;
  reading.parser = xml.parser;
  reading.wanted = wanted;
  reading.rowLimit = rowLimit;
  reading.read = &sheet;
  XML_SetUserData(xml.parser, &reading);
  XML_SetElementHandler(xml.parser, odsStart, odsEnd);
  XML_SetCharacterDataHandler(xml.parser, odsText);
  // `reading.problem` is empty now and passed by reference, so parseEntry can see a handler fill
  // it.
  if (!parseEntry(archive, "content.xml", xml, reading.problem, problem)) return false;
  if (!reading.problem.empty()) {
    problem = reading.problem;
    return false;
  }
  return true;
}

// --- Office Open XML: xl/workbook.xml, its relationships, the shared
// strings and the sheet.

struct XlsxSheetEntry {
  std::string name, relation;
};

// Gathered from up to four entries by the handlers below, then only read while the sheet is
// parsed.
struct XlsxBook {
  std::vector<XlsxSheetEntry> sheets;
  // Keyed by the relationship's Id, which a sheet gives as its `relation`.
  std::map<std::string, std::string> targets;  // relation → entry
  std::string sharedStrings;                   // entry, empty without
  std::string styles;                          // entry, empty without
  // Of each cell format (a cell's s), whether it shows a date or a time: the
  // number is then a count of days, as Calc's CSV export would not write it.
  std::vector<bool> dateFormats;
  std::map<long long, bool> customDates;  // numFmtId: whether it is one
  // Needed because xf elements also stand in other lists of the styles; counting those would shift
  // the positions in `dateFormats`.
  bool inCellFormats = false;
  std::vector<std::string> strings;
  // Within a shared string.
  bool inString = false;
  int phonetic = 0;  // inside rPh, a reading aid that is not the cell's text
  int textDepth = 0;
};

void bookStart(void* data, const XML_Char* name, const XML_Char** attributes) {
  auto& book = *static_cast<XlsxBook*>(data);
  if (localName(name) != "sheet") return;
  const XML_Char* sheetName = anyAttribute(attributes, "name");
  const XML_Char* relation = nullptr;
  // The relationship's id is told apart by having a namespace. Any will do, which covers both the
  // transitional and the strict one.
  for (int i = 0; attributes[i]; i += 2)
    if (localName(attributes[i]) == "id" && !namespaceOf(attributes[i]).empty())
      relation = attributes[i + 1];
  // A missing relation is kept as an empty string, which matters just if this sheet is the one
  // chosen.
  book.sheets.push_back({sheetName ? sheetName : "", relation ? relation : ""});
}

// An entry's path from a relationship's target, beside xl/workbook.xml.
std::string entryOf(std::string target) {
  // "/xl/a.xml" gives "xl/a.xml", "worksheets/a.xml" gives "xl/worksheets/a.xml" and "../b/a.xml"
  // gives "b/a.xml". Steps up beyond the archive's root are dropped.
  if (!target.empty() && target[0] == '/') return target.substr(1);
  std::string base = "xl/";
  while (target.starts_with("../")) {
    target.erase(0, 3);
    base.clear();
  }
  return base + target;
}

void relationStart(void* data, const XML_Char* name, const XML_Char** attributes) {
  auto& book = *static_cast<XlsxBook*>(data);
  if (localName(name) != "Relationship") return;
  const XML_Char* id = anyAttribute(attributes, "Id");
  const XML_Char* target = anyAttribute(attributes, "Target");
  const XML_Char* type = anyAttribute(attributes, "Type");
  if (!id || !target) return;
  book.targets[id] = entryOf(target);
  // Matched by its ending, since the front of the URI differs between the two sets of namespaces.
  if (type && std::string_view(type).ends_with("/sharedStrings"))
    book.sharedStrings = entryOf(target);
  if (type && std::string_view(type).ends_with("/styles")) book.styles = entryOf(target);
}

// Whether a number format's code shows a date or a time: a d, m, y, h or s
// outside quoted text, escaped characters and [colours] or [$-locales].
bool showsADate(std::string_view code) {
  // The first unquoted letter decides: "yyyy-mm-dd" is a date, while "General", "0.00E+00" and a
  // format with "days" in quotes are not.
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '"') {
      const std::size_t end = code.find('"', i + 1);
      if (end == std::string_view::npos) return false;
      i = end;
    } else if (c == '\\' || c == '_' || c == '*') {
      // The character after a backslash, underscore or asterisk is literal, a width or a filler,
      // so it must not be taken for a date letter.
      ++i;
    } else if (c == '[') {
      const std::size_t end = code.find(']', i + 1);
      if (end == std::string_view::npos) return false;
      const std::string_view inside = code.substr(i + 1, end - i - 1);
      // Elapsed hours, minutes or seconds: [h], [mm], [ss].
      if (!inside.empty() && std::string_view("hHmMsS").find(inside[0]) != std::string_view::npos)
        return true;
      i = end;
    } else if (std::string_view("dDmMyYhHsS").find(c) != std::string_view::npos) {
      return true;
    }
  }
  return false;
}

// The built-in formats that show dates or times.
bool isBuiltInDate(long long id) {
  // A workbook may use these ids without giving a format code for them, so they have to be known
  // here.
  return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) ||
         (id >= 50 && id <= 58);
}

void styleStart(void* data, const XML_Char* name, const XML_Char** attributes) {
  auto& book = *static_cast<XlsxBook*>(data);
  const std::string_view local = localName(name);
  if (local == "numFmt") {
    const XML_Char* id = anyAttribute(attributes, "numFmtId");
    const XML_Char* code = anyAttribute(attributes, "formatCode");
    if (id && code) book.customDates[std::strtoll(id, nullptr, 10)] = showsADate(code);
  } else if (local == "cellXfs") {
    book.inCellFormats = true;
  } else if (local == "xf" && book.inCellFormats) {
    const XML_Char* id = anyAttribute(attributes, "numFmtId");
    // A cell format without an id gets 0, which isBuiltInDate does not count as a date.
    const long long format = id ? std::strtoll(id, nullptr, 10) : 0;
    const auto custom = book.customDates.find(format);
    // A code given by the workbook goes before the built-in meaning of its id. One flag is added
    // per xf, date or not, since a cell refers to its format by position: s="2" means the third.
    book.dateFormats.push_back(custom != book.customDates.end() ? custom->second
                                                                : isBuiltInDate(format));
  }
}

void styleEnd(void* data, const XML_Char* name) {
  auto& book = *static_cast<XlsxBook*>(data);
  if (localName(name) == "cellXfs") book.inCellFormats = false;
}

void stringStart(void* data, const XML_Char* name, const XML_Char**) {
  auto& book = *static_cast<XlsxBook*>(data);
  const std::string_view local = localName(name);
  if (local == "si") {
    // Added even if the string turns out empty, because cells refer to strings by position.
    book.strings.emplace_back();
    book.inString = true;
  } else if (local == "rPh") {
    ++book.phonetic;
  } else if (local == "t") {
    ++book.textDepth;
  }
}

void stringEnd(void* data, const XML_Char* name) {
  auto& book = *static_cast<XlsxBook*>(data);
  const std::string_view local = localName(name);
  if (local == "si") book.inString = false;
  if (local == "rPh") --book.phonetic;
  if (local == "t") --book.textDepth;
}

// Appends, as a string with mixed formatting comes in several t elements: "H", "2" and "O" give
// "H2O". White space outside t is dropped.
void stringText(void* data, const XML_Char* text, int length) {
  auto& book = *static_cast<XlsxBook*>(data);
  if (book.inString && book.textDepth > 0 && book.phonetic == 0)
    book.strings.back().append(text, static_cast<std::size_t>(length));
}

// What the sheet handlers share during one pass. `book` must be completely filled beforehand, as
// sheetEnd looks up strings and formats in it at the end of each cell.
struct XlsxReading {
  XML_Parser parser = nullptr;
  const XlsxBook* book = nullptr;
  std::size_t rowLimit = 0;
  Sheet* read = nullptr;
  std::string problem;

  // Kept from row to row, so that a row without a number of its own can follow the one before.
  long long rowNumber = 0;
  RowBuilder row;
  bool inRow = false;
  bool inCell = false;
  std::string type;     // the cell's t
  long long style = 0;  // its s
  std::string value;    // its v
  std::string inlineText;
  int valueDepth = 0, inlineDepth = 0, textDepth = 0, phonetic = 0;
};

// The column of a reference such as "AB12", from 0; -1 without letters.
long long referenceColumn(const char* reference) {
  // Letters are digits of base 26 running from A = 1: "AB12" gives 1 * 26 + 2 = 28, so column 27
  // from 0. Four letters at most keep the number small; placeCell refuses a column beyond the
  // limit.
  long long column = 0;
  int letters = 0;
  for (const char* c = reference; *c >= 'A' && *c <= 'Z' && letters < 4; ++c, ++letters)
    column = column * 26 + (*c - 'A' + 1);
  return letters ? column - 1 : -1;
}

void sheetStart(void* data, const XML_Char* name, const XML_Char** attributes) {
  auto& r = *static_cast<XlsxReading*>(data);
  const std::string_view local = localName(name);
  if (local == "row") {
    // Here 0 stands for "not given", as rows count from 1.
    const long long given = count(anyAttribute(attributes, "r"), 0, 1 << 24);
    r.rowNumber = given ? given : r.rowNumber + 1;
    r.row = RowBuilder{};
    r.inRow = true;
  } else if (r.inRow && local == "c") {
    r.inCell = true;
    const XML_Char* type = anyAttribute(attributes, "t");
    // A cell without a type holds a number.
    r.type = type ? type : "n";
    r.style = count(anyAttribute(attributes, "s"), 0, 1 << 20);
    r.value.clear();
    r.inlineText.clear();
    r.valueDepth = r.inlineDepth = r.textDepth = r.phonetic = 0;
    if (const XML_Char* reference = anyAttribute(attributes, "r")) {
      const long long column = referenceColumn(reference);
      // Overrides the running column, because empty cells may be left out of the file. Without a
      // usable reference the cell follows the one before it.
      if (column >= 0) r.row.column = static_cast<std::size_t>(column);
    }
  } else if (r.inCell) {
    // A formula's own text lies in neither v nor t, so it is not collected; its stored result in v
    // is.
    if (local == "v") ++r.valueDepth;
    if (local == "is") ++r.inlineDepth;
    if (local == "rPh") ++r.phonetic;
    if (local == "t" && r.inlineDepth) ++r.textDepth;
  }
}

void sheetEnd(void* data, const XML_Char* name) {
  auto& r = *static_cast<XlsxReading*>(data);
  const std::string_view local = localName(name);
  if (r.inCell && local != "c") {
    if (local == "v") --r.valueDepth;
    if (local == "is") --r.inlineDepth;
    if (local == "rPh") --r.phonetic;
    if (local == "t" && r.inlineDepth) --r.textDepth;
    return;
  }
  if (r.inCell && local == "c") {
    r.inCell = false;
    SheetCell cell;
    if (r.type == "s") {
      char* end = nullptr;
      const long long index = std::strtoll(r.value.c_str(), &end, 10);
      // An index that is blank, malformed or past the end fails the reading instead of giving an
      // empty cell. Without a shared strings entry the list is empty, so any index fails.
      if (r.value.empty() || *end || index < 0 ||
          static_cast<std::size_t>(index) >= r.book->strings.size()) {
        r.problem = damaged("xl/sharedStrings.xml");
        XML_StopParser(r.parser, XML_FALSE);
        return;
      }
      cell.kind = SheetCell::Kind::text;
      cell.text = r.book->strings[static_cast<std::size_t>(index)];
    } else if (r.type == "inlineStr") {
      cell.kind = SheetCell::Kind::text;
      cell.text = r.inlineText;
    } else if (r.type == "str") {
      cell.kind = SheetCell::Kind::text;
      cell.text = r.value;
    } else if (r.type == "b") {
      cell = otherCell(_("a truth value"));
    } else if (r.type == "e") {
      cell = otherCell(_("an error value"));
    } else if (r.type == "d") {
      cell = otherCell(_("a date"));
    } else if (!r.value.empty()) {
      const auto style = static_cast<std::size_t>(r.style);
      // A format number past the end of the list, or a workbook without styles, is read as a plain
      // number.
      cell = style < r.book->dateFormats.size() && r.book->dateFormats[style]
                 ? otherCell(_("a date or a time"))
                 : numberCell(r.value.c_str());
    }
    if (!placeCell(r.row, cell, 1, r.rowNumber, r.problem)) XML_StopParser(r.parser, XML_FALSE);
    return;
  }
  if (r.inRow && local == "row") {
    r.inRow = false;
    if (r.row.any) r.read->rows.push_back({static_cast<int>(r.rowNumber), r.row.cells});
    // Unlike the .ods reading, this stops the parser outright: the sheet names are already known
    // from xl/workbook.xml. parseEntry takes the stop as success, because no problem is set.
    if (r.read->rows.size() >= r.rowLimit) XML_StopParser(r.parser, XML_FALSE);
  }
}

// Collects v and inline text apart; sheetEnd picks one by the cell's type. Text may come in
// pieces, so it is appended.
void sheetText(void* data, const XML_Char* text, int length) {
  auto& r = *static_cast<XlsxReading*>(data);
  if (!r.inCell) return;
  if (r.valueDepth) r.value.append(text, static_cast<std::size_t>(length));
  if (r.textDepth && !r.phonetic) r.inlineText.append(text, static_cast<std::size_t>(length));
}

// The order of the passes is fixed: sheet list and relationships to find the entry, strings and
// styles next, the sheet last.
bool readXlsx(Archive& archive, const std::string& wanted, std::size_t rowLimit, Sheet& sheet,
              std::string& problem) {
  XlsxBook book;
  {
    XmlParser xml;
    XML_SetUserData(xml.parser, &book);
    XML_SetStartElementHandler(xml.parser, bookStart);
    if (!parseEntry(archive, "xl/workbook.xml", xml, {}, problem)) return false;
  }
  {
    XmlParser xml;
    XML_SetUserData(xml.parser, &book);
    XML_SetStartElementHandler(xml.parser, relationStart);
    if (!parseEntry(archive, "xl/_rels/workbook.xml.rels", xml, {}, problem)) return false;
  }
  const XlsxSheetEntry* chosen = nullptr;
  // The loop goes on after the choice so that all names are listed. With equal names, or none
  // wanted, the first match wins.
  for (const XlsxSheetEntry& entry : book.sheets) {
    sheet.names.push_back(entry.name);
    if (!chosen && (wanted.empty() || wanted == entry.name)) chosen = &entry;
  }
  // Not a failure here: readWorkbookSheet tells an empty workbook from an unknown name.
  if (!chosen) return true;
  sheet.name = chosen->name;
  const auto target = book.targets.find(chosen->relation);
  if (target == book.targets.end()) {
    problem = damaged("xl/_rels/workbook.xml.rels");
    return false;
  }
  // A listed entry that is absent from the archive is passed over; the reading then fails only if
  // a cell refers to a string.
  if (!book.sharedStrings.empty() && hasEntry(archive, book.sharedStrings)) {
    XmlParser xml;
    XML_SetUserData(xml.parser, &book);
    XML_SetElementHandler(xml.parser, stringStart, stringEnd);
    XML_SetCharacterDataHandler(xml.parser, stringText);
    if (!parseEntry(archive, book.sharedStrings, xml, {}, problem)) return false;
  }
  if (!book.styles.empty() && hasEntry(archive, book.styles)) {
    XmlParser xml;
    XML_SetUserData(xml.parser, &book);
    XML_SetElementHandler(xml.parser, styleStart, styleEnd);
    if (!parseEntry(archive, book.styles, xml, {}, problem)) return false;
  }
  XmlParser xml;
  XlsxReading reading;
  reading.parser = xml.parser;
  reading.book = &book;
  reading.rowLimit = rowLimit;
  reading.read = &sheet;
  XML_SetUserData(xml.parser, &reading);
  XML_SetElementHandler(xml.parser, sheetStart, sheetEnd);
  XML_SetCharacterDataHandler(xml.parser, sheetText);
  if (!parseEntry(archive, target->second, xml, reading.problem, problem)) return false;
  if (!reading.problem.empty()) {
    problem = reading.problem;
    return false;
  }
  return true;
}

std::string quotedNames(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "\"" : ", \"") + name + "\"";
  return list;
}

}  // namespace

// The signature of a zip's first local file header. An archive without entries starts differently
// and gives false.
bool looksLikeZip(std::string_view bytes) { return bytes.starts_with("PK\x03\x04"); }

// OpenDocument names its type in a mimetype entry; Office Open XML is known by its main entry. A
// damaged archive also gives none, which readWorkbookSheet sorts out.
WorkbookKind workbookKind(std::string_view bytes) {
  if (!looksLikeZip(bytes)) return WorkbookKind::none;
  Archive archive(bytes);
  if (!archive.zip) return WorkbookKind::none;
  std::string mimetype, problem;
  if (hasEntry(archive, "mimetype"))
    readEntry(
        archive, "mimetype",
        [&](std::string_view block, bool) {
          mimetype.append(block);
          // Just the start is compared, so a long entry is left after the block that reaches 200
          // bytes.
          return mimetype.size() < 200 ? 1 : 0;
        },
        problem);
  // A prefix test, so types with a suffix after "spreadsheet", such as templates, count too.
  if (mimetype.starts_with("application/vnd.oasis.opendocument.spreadsheet"))
    return WorkbookKind::ods;
  if (hasEntry(archive, "xl/workbook.xml")) return WorkbookKind::xlsx;
  return WorkbookKind::none;
}

bool readWorkbookSheet(std::string_view bytes, const std::string& sheetName, std::size_t rowLimit,
                       Sheet& sheet, std::string& problem) {
  sheet = Sheet{};
  const WorkbookKind kind = workbookKind(bytes);
  // workbookKind gives none both for a broken archive and for an intact one of another sort.
  // Opening it once more tells which message fits.
  if (kind == WorkbookKind::none && looksLikeZip(bytes) && !Archive(bytes).zip) {
    problem = _("the zip archive is damaged or cut short");
    return false;
  }
  if (kind == WorkbookKind::none) {
    problem = _("a zip archive that is no spreadsheet (.ods or .xlsx)");
    return false;
  }
  // A fresh archive, as the one workbookKind opened was closed on its return.
  Archive archive(bytes);
  const bool read = kind == WorkbookKind::ods
                        ? readOds(archive, sheetName, rowLimit, sheet, problem)
                        : readXlsx(archive, sheetName, rowLimit, sheet, problem);
  if (!read) return false;
  if (sheet.names.empty()) {
    problem = _("the workbook has no sheet");
    return false;
  }
  // Checked after the reading, which is what fills the names; an unknown name leaves no rows but
  // the full list for the message.
  if (!sheetName.empty() &&
      std::find(sheet.names.begin(), sheet.names.end(), sheetName) == sheet.names.end()) {
    problem = fillIn(_("the workbook has no sheet \"{0}\"; its sheets: {1}"),
                     {sheetName, quotedNames(sheet.names)});
    return false;
  }
  return true;
}
