/*
 * Walks the bytes line by line and returns at the first line that breaks the pattern of a number,
 * an optional comma and some text. The first four lines need only fit that pattern; from the fifth
 * on, each counts as a record, until one whose text is exactly * ends the walk with an empty
 * result. What follows that line is not looked at.
 */
#include "labdata/data_file_check.h"

#include "files/data_file.h"
#include "hosts/common/messages.h"
#include "labdata/text_encoding.h"
#include "platform/number_text.h"

namespace {

std::string lineText(int line) { return fillIn(_("line {0}"), {std::to_string(line)}); }

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string dataFileProblem(std::string_view bytes) {
  constexpr int headerRecords = 4;
  int line = 0, records = 0;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view text = bytes.substr(start, end - start);
    start = end + 1;
    ++line;
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    // Measured after the carriage return is dropped, so CRLF line ends do not count.
    if (text.size() > longestRecordLine)
      return lineText(line) + ": " +
             fillIn(_("longer than any line of a data file ({0} characters)"),
                    {std::to_string(longestRecordLine)});
    std::size_t at = 0;
    while (at < text.size() && isBlank(text[at])) ++at;
    std::size_t to = at;
    while (to < text.size() && !isBlank(text[to]) && text[to] != ',') ++to;
    const std::string_view number = text.substr(at, to - at);
    float value;
    // A line such as ",abc" has an empty number, so the whole line is shown instead.
    if (number.empty() || !pc::parseNumberItem(number, value))
      return lineText(line) + ": " +
             fillIn(_("\"{0}\" where a data file's line begins with a number"),
                    {shownText(number.empty() ? text : number)});
    while (to < text.size() && isBlank(text[to])) ++to;
    if (to < text.size() && text[to] == ',') ++to;
    std::string_view tag = text.substr(to);
    while (!tag.empty() && isBlank(tag.front())) tag.remove_prefix(1);
    while (!tag.empty() && isBlank(tag.back())) tag.remove_suffix(1);
    if (tag.empty())
      return lineText(line) + ": " + _("no text after the number, as a data file's line has");
    if (line <= headerRecords) continue;
    // The end record is counted too, as its tag is tested only afterwards.
    if (++records > recordCapacity)
      return lineText(line) + ": " +
             fillIn(_("more records than a data set of {0} points has"),
                    {std::to_string(pointCapacity)});
    if (tag == "*") return "";
  }
  // The line named is the one after the last read: 1 for empty input.
  return lineText(line + 1) + ": " + _("the file ends before its end record (\"0 *\")");
}
