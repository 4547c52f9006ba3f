#include "labdata/data_file_titles.h"

#include <string_view>

#include "files/data_file.h"
#include "hosts/common/messages.h"
#include "labdata/text_encoding.h"
#include "platform/cp437.h"

bool dataFileTitle(const std::string& utf8, std::string& cp437, std::string& problem) {
  std::size_t from = utf8.find_first_not_of(' ');
  std::size_t to = utf8.find_last_not_of(' ');
  const std::string title = from == std::string::npos ? "" : utf8.substr(from, to - from + 1);
  cp437.clear();
  const std::string shown = "\"" + shownText(title) + "\"";
  for (std::size_t pos = 0; pos < title.size();) {
    const std::size_t at = pos;
    const char32_t ch = pc::decodeUtf8(title, pos);
    const int code = pc::unicodeToCp437(ch);
    if (ch == U'\uFFFD') {
      problem = fillIn(_("{0} is not UTF-8 text"), {shown});
      return false;
    }
    if (code < 0) {
      problem = fillIn(_("{0} has a character the PC's character set lacks ({1})"),
                       {shown, title.substr(at, pos - at)});
      return false;
    }
    if (code < 32 || code == 127) {
      problem = fillIn(_("{0} holds a line break or a control character"), {shown});
      return false;
    }
    cp437 += static_cast<char>(code);
  }
  // The writer puts a title with a comma between double quotes, so it may
  // hold no quote of its own; one without a comma is written as it stands,
  // and a quote at its start would open a quoted item when read.
  if (cp437.find(',') != std::string::npos && cp437.find('"') != std::string::npos) {
    problem =
        fillIn(_("{0} holds a comma and a double quote, which a data file cannot carry"), {shown});
    return false;
  }
  if (!cp437.empty() && cp437[0] == '"') {
    problem = fillIn(_("{0} begins with a double quote, which a data file cannot carry"), {shown});
    return false;
  }
  if (cp437.size() > longestTitle) {
    problem = fillIn(_("{0} is longer than the {1} characters a title may have"),
                     {shown, std::to_string(longestTitle)});
    return false;
  }
  if (cp437.empty()) cp437 = ".";
  return true;
}

std::string titleOfCell(const std::string& name) {
  const bool escaped = name.size() > 1 && name[0] == '\'' &&
                       std::string_view("=+-@\t\r").find(name[1]) != std::string_view::npos;
  return escaped ? name.substr(1) : name;
}
