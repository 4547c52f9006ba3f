// Why a file is not a data file, in words a user can act on: the program's
// reader says only "Input past end of file" or "Subscript out of range".
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// As many bytes of a file as the check looks at: every line of the largest
// data file, and more.
constexpr std::size_t dataFileCheckBytes = 1 << 18;

// The first line of `bytes` (the start of a file) that no data file has, as
// "line K: what is wrong": a line that does not begin with a number or has no
// text after it, one longer than the writer makes, more records than the
// largest data set has, or the end of the file before the end record ("*").
// Empty when the lines look like a data file's.
std::string dataFileProblem(std::string_view bytes);
