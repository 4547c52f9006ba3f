// A host file that is written first and named only once it is complete, so
// that no one ever sees it half written and a process killed meanwhile leaves
// nothing behind. Where the file system allows it, the file has no name at all
// while it is written (O_TMPFILE); elsewhere it is a hidden file in the same
// folder whose name carries this process's id, so that a later save into that
// folder can tell it is stale and remove it. Folders and names are those of
// the program's folder (folder.h): "" is the folder itself, "datos/" a folder
// in it.
#pragma once
#include <string>

namespace pc {

struct HiddenFile {
  int fd = -1;           // open for writing until finishHiddenFile()
  std::string folder;    // "" or the folder with its slash
  std::string tempPath;  // its temporary name (with the folder), once it has one
};

// A new, empty hidden file in `folder` ("" or "dir/"), with the permissions a
// new file gets under the umask. Removes this program's temporaries in that
// folder whose process no longer runs. False, with errno set, when it cannot
// be made.
bool createHiddenFile(const std::string& folder, HiddenFile& file);

// Closes the complete file and gives it its temporary name in the folder
// (tempPath), from which the caller renames or links it into place. False,
// with errno set, when that fails; the file is then discarded.
bool finishHiddenFile(HiddenFile& file);

// Gives the complete, still open file the name `path` as well, never
// replacing a file (false with EEXIST when the name is taken; errno for any
// other failure). The caller then discards it, which leaves the file under
// `path` only. On a file system without hard links (the browser's) the
// temporary is renamed instead, once no file has that name.
bool linkHiddenFile(HiddenFile& file, const std::string& path);

// Closes and removes the file, whatever state it is in; a file linked under a
// name of its own stays under that name.
void discardHiddenFile(HiddenFile& file);

// A hidden name in `folder` of this process's own, ending in `rest`: a file of
// that name that outlives the process is removed like a stale temporary.
std::string hiddenName(const std::string& folder, const std::string& rest);

}  // namespace pc
