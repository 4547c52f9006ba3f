// The program's folder on Windows, which has no directory descriptors: each
// name is joined to the folder's absolute path and reaches the system's
// wide-character calls, so that names keep their accents. Files are opened in
// binary mode. A name that begins with '.' is hidden on POSIX systems by
// custom; here the file gets the hidden attribute, and loses it when it takes
// a name of another kind. A rename replaces a file in one step
// (MoveFileExW), so that the old file stays whole until the new one is there.
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>

#include "platform/folder.h"
#include "platform/host.h"
#include "platform/wide_name_windows.h"

namespace pc {
namespace {

// The folder's absolute path, with '\' and no final one; empty until a host
// names one, when names are the process's current directory's.
std::string folderAbsolute;

bool absolute(const std::string& name) {
  return (!name.empty() && (name[0] == '/' || name[0] == '\\')) ||
         (name.size() >= 2 && name[1] == ':');
}

// Windows takes at most 255 characters in each part of a path, as POSIX
// systems take 255 bytes: a longer part is refused as they refuse it.
bool partsFit(const std::wstring& path) {
  std::size_t part = 0;
  for (const wchar_t c : path) {
    part = c == L'\\' ? 0 : part + 1;
    if (part > 255) {
      errno = ENAMETOOLONG;
      return false;
    }
  }
  return true;
}

// Windows keeps the names of its devices for them in every folder, with any
// extension: a file "con.dmn" would be the console, "nul" would swallow a
// save. Such a name is refused as a name no file can have, not opened.
bool deviceName(const std::string& part) {
  std::string base = part.substr(0, part.find('.'));
  while (!base.empty() && base.back() == ' ') base.pop_back();
  for (char& c : base)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL" || base == "CONIN$" ||
      base == "CONOUT$")
    return true;
  return base.size() == 4 && (base.compare(0, 3, "COM") == 0 || base.compare(0, 3, "LPT") == 0) &&
         base[3] >= '1' && base[3] <= '9';
}

bool namesDevice(const std::string& name) {
  std::size_t from = 0;
  for (;;) {
    const std::size_t to = name.find_first_of("/\\", from);
    if (deviceName(name.substr(from, to - from))) return true;
    if (to == std::string::npos) return false;
    from = to + 1;
  }
}

// The wide path of a name in the folder; false with errno when there is none.
bool widePath(const std::string& name, std::wstring& wide) {
  if (namesDevice(name)) {
    errno = EINVAL;
    return false;
  }
  const bool ok = absolute(name) || folderAbsolute.empty()
                      ? wideName(name.empty() ? "." : name, wide)
                      : wideName(folderAbsolute + "\\" + name, wide);
  return ok && partsFit(wide);
}

// The last part of a name, after its folders.
std::string baseName(const std::string& name) {
  const std::size_t slash = name.find_last_of("/\\");
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

bool hiddenByName(const std::string& name) {
  const std::string base = baseName(name);
  return !base.empty() && base[0] == '.';
}

// Gives the file the hidden attribute exactly when its name asks for it.
void markHidden(const std::wstring& path, const std::string& name) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return;
  const DWORD wanted = hiddenByName(name) ? attributes | FILE_ATTRIBUTE_HIDDEN
                                          : attributes & ~DWORD{FILE_ATTRIBUTE_HIDDEN};
  if (wanted != attributes)
    SetFileAttributesW(path.c_str(), wanted ? wanted : FILE_ATTRIBUTE_NORMAL);
}

int failed(int e) {
  errno = e;
  return -1;
}

int failedLastError() { return failed(errnoForLastError()); }

// What stat gives, from the system's attributes of the file.
int statPath(const std::wstring& path, struct stat& st) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return failedLastError();
  st = {};
  const bool folder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  const bool readOnly = (data.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
  st.st_mode =
      static_cast<unsigned short>(folder ? _S_IFDIR | 0755 : _S_IFREG | (readOnly ? 0444 : 0666));
  st.st_nlink = 1;
  st.st_size = static_cast<decltype(st.st_size)>(
      (static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow);
  // 100-nanosecond steps since 1601 to seconds since 1970.
  const unsigned long long written =
      (static_cast<unsigned long long>(data.ftLastWriteTime.dwHighDateTime) << 32) |
      data.ftLastWriteTime.dwLowDateTime;
  st.st_mtime = static_cast<time_t>(written / 10000000ULL - 11644473600ULL);
  return 0;
}

}  // namespace

bool useFolder(const std::string& hostPath) {
  std::wstring wide;
  if (!wideName(hostPath, wide)) return false;
  std::wstring full(32768, L'\0');
  const DWORD n =
      GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  if (n == 0 || n >= full.size()) {
    errno = n == 0 ? errnoForLastError() : ENAMETOOLONG;
    return false;
  }
  full.resize(n);
  const DWORD attributes = GetFileAttributesW(full.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    errno = errnoForLastError();
    return false;
  }
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    errno = ENOTDIR;
    return false;
  }
  while (full.size() > 3 && (full.back() == L'\\' || full.back() == L'/')) full.pop_back();
  std::string path = utf8Name(full);
  for (char& c : path)
    if (c == '/') c = '\\';
  folderAbsolute = path;
  return true;
}

bool inFolder(const std::string& hostPath, const std::function<void()>& step) {
  // The folder is its path here: the one in force is given back by it.
  const std::string kept = folderAbsolute;
  if (!useFolder(hostPath)) return false;
  try {
    step();
  } catch (...) {
    folderAbsolute = kept;
    throw;
  }
  folderAbsolute = kept;
  return true;
}

std::string folderPath() {
  if (!folderAbsolute.empty()) return folderAbsolute;
  std::wstring cwd(32768, L'\0');
  const DWORD n = GetCurrentDirectoryW(static_cast<DWORD>(cwd.size()), cwd.data());
  if (n == 0 || n >= cwd.size()) return ".";
  cwd.resize(n);
  std::string path = utf8Name(cwd);
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

bool beginsWithDrive(std::string_view name) {
  return name.size() >= 3 &&
         ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z')) &&
         name[1] == ':' && (name[2] == '\\' || name[2] == '/');
}

std::string pathInFolder(const std::string& name) {
  if (absolute(name)) return name;
  std::string path = folderPath() + "\\" + name;
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

int openInFolder(const std::string& name, int flags, mode_t mode) {
  std::wstring path;
  if (!widePath(name, path)) return -1;
  const int permission = (mode & 0200) || !(flags & O_CREAT) ? _S_IREAD | _S_IWRITE : _S_IREAD;
  const int fd = _wopen(path.c_str(), flags | _O_BINARY, permission);
  if (fd < 0) {
    // A folder opened as a file: what POSIX says of it.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (errno == EACCES && attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_DIRECTORY))
      errno = EISDIR;
    return -1;
  }
  if (flags & O_CREAT) markHidden(path, name);
  return fd;
}

int statInFolder(const std::string& name, struct stat& st) {
  std::wstring path;
  return widePath(name, path) ? statPath(path, st) : -1;
}

int lstatInFolder(const std::string& name, struct stat& st) { return statInFolder(name, st); }

int accessInFolder(const std::string& name, int how) {
  std::wstring path;
  if (!widePath(name, path)) return -1;
  return _waccess(path.c_str(), how & (R_OK | W_OK));
}

int unlinkInFolder(const std::string& name) {
  std::wstring path;
  if (!widePath(name, path)) return -1;
  return DeleteFileW(path.c_str()) ? 0 : failedLastError();
}

int linkInFolder(const std::string& from, const std::string& to) {
  std::wstring source, target;
  if (!widePath(from, source) || !widePath(to, target)) return -1;
  if (!CreateHardLinkW(target.c_str(), source.c_str(), nullptr)) return failedLastError();
  markHidden(target, to);
  return 0;
}

int renameInFolder(const std::string& from, const std::string& to) {
  std::wstring source, target;
  if (!widePath(from, source) || !widePath(to, target)) return -1;
  if (!MoveFileExW(source.c_str(), target.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return failedLastError();
  markHidden(target, to);
  return 0;
}

int renameNewInFolder(const std::string& from, const std::string& to) {
  std::wstring source, target;
  if (!widePath(from, source) || !widePath(to, target)) return -1;
  // Without MOVEFILE_REPLACE_EXISTING a file named `to` is never replaced.
  if (!MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH))
    return failedLastError();
  markHidden(target, to);
  return 0;
}

int openUnnamedInFolder(const std::string&, mode_t) { return failed(EOPNOTSUPP); }

int linkUnnamedInFolder(int, const std::string&) { return failed(EOPNOTSUPP); }

std::vector<std::string> namesInFolder(const std::string& folder) {
  std::vector<std::string> names;
  std::wstring path;
  if (!widePath(folder, path)) return names;
  if (!path.empty() && path.back() != L'\\') path += L'\\';
  path += L'*';
  WIN32_FIND_DATAW found;
  HANDLE search =
      FindFirstFileExW(path.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::string name = utf8Name(found.cFileName);
    if (name != "." && name != "..") names.push_back(name);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

// Renames are written through (MOVEFILE_WRITE_THROUGH): the folder has no
// entries left to sync.
void syncFolder(const std::string&) {}

}  // namespace pc
