// What pasting clipboard text into the program types. Hosts paste through
// typePaste (hosts/common/host_policy.h), which cuts it as below.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace pc {

// The keys, in CP437, that pasting the UTF-8 `text` types: every character;
// each tab or line break (CR LF counts as one) sent as Enter; a comma between
// two digits sent as a point, since spreadsheets in Spanish write decimal
// commas. Four columns copied from a spreadsheet so fill the data entry.
std::string pasteKeys(std::string_view utf8Text);

// More keys than any screen can use (a whole data set of 100 points typed in
// is a few thousand): every host cuts a paste here, and says so
// (hosts/common/host_policy.h's typePaste), rather than queue keys that would
// keep the program busy for minutes.
constexpr std::size_t pastedKeysLimit = 65536;

}  // namespace pc
