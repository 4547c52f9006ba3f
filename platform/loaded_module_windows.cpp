/*
 * Loads DLLs, finds the functions they export, and answers questions about files through the
 * Windows API. Paths arrive as narrow strings and are widened by wideName() first; one it cannot
 * convert gives the same result as a file that cannot be opened. A handle from openModule() serves
 * moduleFunction() until closeModule() gives it back.
 */
#include <windows.h>
// After windows.h, which it needs.
#include <bcrypt.h>

#include <cstdint>
#include <vector>

#include "platform/digest_text.h"
#include "platform/loaded_module.h"
#include "platform/wide_name_windows.h"

namespace pc {

void* openModule(const std::string& path) {
  std::wstring wide;
  if (!wideName(path, wide)) return nullptr;
  // The DLLs a module needs are looked for in its own folder first; a file
  // that is no module gives an error, not a dialog.
  DWORD previous = 0;
  SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &previous);
  // The search order of this flag is defined for a full path only, so callers should pass one.
  HMODULE module = LoadLibraryExW(wide.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  SetThreadErrorMode(previous, nullptr);
  return reinterpret_cast<void*>(module);
}

void* moduleFunction(void* module, const char* name) {
  void* address = reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name));
  if (!address) return nullptr;
  // An export of data lies in pages that may not be run.
  MEMORY_BASIC_INFORMATION pages;
  if (VirtualQuery(address, &pages, sizeof pages) != sizeof pages) return nullptr;
  // The test is by bits because Protect can carry modifiers such as PAGE_GUARD beside the access
  // value.
  const DWORD runnable =
      PAGE_EXECUTE | PAGE_EXECUTE_READ | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
  return pages.State == MEM_COMMIT && (pages.Protect & runnable) ? address : nullptr;
}

void closeModule(void* module) { FreeLibrary(static_cast<HMODULE>(module)); }

std::string executableFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) return {};
    // A name that did not fit returns the full buffer size, so only a smaller n is a whole name;
    // otherwise the buffer doubles, from 260 to 520 and on.
    if (n < path.size()) {
      path.resize(n);
      break;
    }
    path.resize(path.size() * 2);
  }
  const std::string exe = utf8Name(path);
  const std::size_t slash = exe.rfind('/');
  return slash == std::string::npos ? std::string() : exe.substr(0, slash + 1);
}

bool pathExists(const std::string& path) {
  std::wstring wide;
  return wideName(path, wide) && GetFileAttributesW(wide.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string fileDigest(const std::string& path) {
  std::wstring wide;
  if (!wideName(path, wide)) return {};
  // Sharing for reading only keeps other writers out until the handle is closed; the open itself
  // fails while another holds the file for writing.
  HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  // The system's own SHA-256 (bcrypt.dll).
  BCRYPT_ALG_HANDLE algorithm = nullptr;
  BCRYPT_HASH_HANDLE hash = nullptr;
  std::uint8_t digest[32];
  bool whole = BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, 0) >= 0 &&
               BCryptCreateHash(algorithm, &hash, nullptr, 0, nullptr, 0, 0) >= 0;
  std::vector<UCHAR> buffer(1 << 16);
  DWORD n = 0;
  while (whole) {
    if (!ReadFile(file, buffer.data(), static_cast<DWORD>(buffer.size()), &n, nullptr)) {
      whole = false;
      break;
    }
    // A successful read of no bytes is the end of the file, so whole stays true.
    if (n == 0) break;
    whole = BCryptHashData(hash, buffer.data(), n, 0) >= 0;
  }
  whole = whole && BCryptFinishHash(hash, digest, sizeof digest, 0) >= 0;
  // Reached after a failure too, so either handle may still be null; the hash goes before the
  // provider that made it.
  if (hash) BCryptDestroyHash(hash);
  if (algorithm) BCryptCloseAlgorithmProvider(algorithm, 0);
  CloseHandle(file);
  if (!whole) return {};
  return digestText(digest, sizeof digest);
}

}  // namespace pc
