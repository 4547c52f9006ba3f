// The command interpreter's wide listing of the data files ("dir.dmn/w").
#pragma once

namespace pc {

// Prints the listing of the data files of the program's folder at the cursor, in
// the text colour in force. Data files are the plain files whose names end in
// ".dmn", hidden ones (a name that begins with a dot) left out, shown in CP437
// in byte order. The listing: a blank line, the names in columns across the 80
// columns (16 wide, five to a line; wider when a name needs it), the count line
// ("        3 file(s)            750 bytes") and a blank line; "File not found"
// instead of names and count when there is no data file.
void listDataFiles();

}  // namespace pc
