#include "platform/loaded_module.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <nettle/sha2.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>

#include "platform/digest_text.h"

namespace pc {

// RTLD_NOW makes a module with unresolved functions fail here, not at a later call.
void* openModule(const std::string& path) { return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL); }

void* moduleFunction(void* module, const char* name) {
  void* address = dlsym(module, name);
  if (!address) return nullptr;
  // The symbol the address belongs to, as the module's table describes it.
  Dl_info info;
  void* entry = nullptr;
  if (!dladdr1(address, &info, &entry, RTLD_DL_SYMENT) || !entry) return nullptr;
  const auto* symbol = static_cast<const ElfW(Sym)*>(entry);
  const int type = ELF64_ST_TYPE(symbol->st_info);
  return type == STT_FUNC || type == STT_GNU_IFUNC ? address : nullptr;
}

void closeModule(void* module) { dlclose(module); }

// The one place the executable's own path is asked for. Each system says it
// its own way (Windows in loaded_module_windows.cpp, the page has no folder);
// a port to another adds its way here.
std::string executableFolder() {
#ifndef __linux__
#error "executableFolder: say how this system names the running executable"
#endif
  char path[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return {};
  const std::string exe(path, static_cast<std::size_t>(n));
  const std::size_t slash = exe.rfind('/');
  return slash == std::string::npos ? std::string() : exe.substr(0, slash + 1);
}

bool pathExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::string fileDigest(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  sha256_ctx context;
  sha256_init(&context);
  std::uint8_t buffer[1 << 16];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) != 0) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    sha256_update(&context, static_cast<std::size_t>(n), buffer);
  }
  ::close(fd);
  if (n < 0) return {};
  std::uint8_t digest[SHA256_DIGEST_SIZE];
  sha256_digest(&context, sizeof digest, digest);
  return digestText(digest, sizeof digest);
}

}  // namespace pc
