#include <windows.h>
// After windows.h, which they need; initguid.h defines the folder's id here.
#include <initguid.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <cerrno>

#include "hosts/common/documents_folder.h"
#include "platform/wide_name_windows.h"

// The Documents known folder, wherever the user or the lab moved it.
bool userDocumentsFolder(std::string& folder) {
  folder.clear();
  PWSTR documents = nullptr;
  if (SHGetKnownFolderPath(FOLDERID_Documents, KF_FLAG_CREATE, nullptr, &documents) != S_OK) {
    CoTaskMemFree(documents);
    errno = ENOENT;
    return false;
  }
  std::wstring wide = std::wstring(documents) + L"\\ajuste";
  CoTaskMemFree(documents);
  folder = pc::utf8Name(wide);
  for (char& c : folder)
    if (c == '/') c = '\\';
  if (!CreateDirectoryW(wide.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
    errno = EACCES;
    return false;
  }
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    errno = ENOTDIR;
    return false;
  }
  return true;
}
