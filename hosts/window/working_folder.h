// The folder the window works in when it is started without a file: the one
// it was started in, unless no file can be made there (a program folder, a
// read-only share, a locked lab image), where saving, printing and capturing
// would all fail. It then works in the user's documents folder
// (hosts/common/documents_folder.h), made if missing, and says so at the
// start: the load dialogue lists that folder and everything goes there.
#pragma once

// Makes the process's current folder the program's folder, or the documents
// folder as above; a notice (the title and stderr) names the folder that
// takes no file and the one used instead, or, where the documents folder
// takes none either, both folders and why, and the start folder stays.
void useWorkingFolder();
