// The program's folder: the one folder its data files, print jobs and captures
// are read from and written to. It is held open as a directory, not taken to
// be the process's current directory, so that a host chooses it (the headless
// runner's --dir, the page's folder in the browser) and a tool that prints
// into a folder of its own (the batch report) does so without moving the
// process. Every name the platform uses in the folder is resolved here and
// nowhere else: a system without directory descriptors implements this file
// by joining the folder's path and the name.
//
// A name may lead into a folder inside it ("datos/caida.dmn"); an absolute
// name is taken as it is. Each operation gives what the POSIX call of the
// same sense gives: 0 (or a descriptor), or -1 with errno set.
#pragma once
#include <sys/stat.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

// A host names the folder with useFolder() (host.h).

// Runs `step` with `hostPath` as the program's folder, then gives the folder
// in force back, as it was (the same folder, held open all along, even if
// its path changed meanwhile), also when `step` throws. For a host that keeps
// files of its own elsewhere with the program's reader and writer (the
// window's session, hosts/common/session_file.h). False, with errno set, when
// `hostPath` cannot be opened as a folder; `step` is then not run.
bool inFolder(const std::string& hostPath, const std::function<void()>& step);

// A name in the folder as a path that a person or another program can use
// ("/home/ana/practica/impresion-001.pdf").
std::string pathInFolder(const std::string& name);

// Whether NAME begins with a drive as an absolute Windows path does
// ("Z:\datos\caida.dmn", "C:/datos"): its ':' is the drive's, not a
// character of a name. Never on a system without drives.
bool beginsWithDrive(std::string_view name);

// For the platform: the operations on names in the folder.
int openInFolder(const std::string& name, int flags, mode_t mode = 0);
int statInFolder(const std::string& name, struct stat& st);   // follows a symbolic link
int lstatInFolder(const std::string& name, struct stat& st);  // does not
int accessInFolder(const std::string& name, int how);
int unlinkInFolder(const std::string& name);
int linkInFolder(const std::string& from, const std::string& to);
int renameInFolder(const std::string& from, const std::string& to);  // replaces `to`
// Renames without ever replacing a file named `to` (EEXIST); -1 with EINVAL or
// ENOSYS where the system or the file system cannot do it in one step.
int renameNewInFolder(const std::string& from, const std::string& to);

// An unnamed file open for writing in `folder` ("" for the program's folder
// itself, else a name ending in '/'), which has a name only once
// linkUnnamedInFolder() gives it one; -1 with EISDIR, EOPNOTSUPP or EINVAL
// where the file system has no unnamed files.
int openUnnamedInFolder(const std::string& folder, mode_t mode);
int linkUnnamedInFolder(int fd, const std::string& name);

// The names of the entries of `folder` ("" or a name ending in '/'), "." and
// ".." left out; none when it cannot be read.
std::vector<std::string> namesInFolder(const std::string& folder);

// The entries of `folder` reach the disk (after a rename into it).
void syncFolder(const std::string& folder);

}  // namespace pc
