// The PC's file names have no case: DATOS.DMN, Datos.Dmn and datos.dmn are one
// file, and a disk from the PC holds its data files in capitals. Where the
// host's file system tells case apart, a name is looked up the PC's way here.
#pragma once
#include <string>
#include <string_view>

namespace pc {

// Whether two names are one to the PC: equal but for the case of the ASCII
// letters.
bool samePcName(std::string_view a, std::string_view b);

// The entry of the program's folder that the host name `name` (perhaps in a
// folder inside it: "datos/caida.dmn") stands for: `name` itself when an entry
// has exactly that name; else the entry of its folder whose name is the same
// to the PC (the first in byte order when several are); else `name`, for a
// file yet to be made.
std::string nameAsStored(const std::string& name);

}  // namespace pc
