// A module on Windows is a PE file: its headers name its sections, each of
// which must lie within the file. Windows's loader refuses a module cut short
// itself; the check tells it apart as damaged, as on other systems.
#include <windows.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "platform/module_file.h"
#include "platform/wide_name_windows.h"

namespace pc {

ModuleFile checkModuleFile(const std::string& path) {
  std::wstring wide;
  if (!wideName(path, wide)) return ModuleFile::foreign;
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &data))
    return GetLastError() == ERROR_FILE_NOT_FOUND ? ModuleFile::missing : ModuleFile::foreign;
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return ModuleFile::foreign;
  const std::uint64_t size =
      (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  if (size == 0) return ModuleFile::empty;
  std::ifstream in(wide.c_str(), std::ios::binary);
  auto readAt = [&](std::uint64_t offset, void* into, std::size_t bytes) {
    in.seekg(static_cast<std::streamoff>(offset));
    return offset + bytes <= size &&
           in.read(static_cast<char*>(into), static_cast<std::streamsize>(bytes));
  };
  IMAGE_DOS_HEADER dos;
  if (!readAt(0, &dos, sizeof dos) || dos.e_magic != IMAGE_DOS_SIGNATURE)
    return ModuleFile::foreign;
  IMAGE_NT_HEADERS64 nt;
  const auto ntAt = static_cast<std::uint64_t>(dos.e_lfanew);
  if (!readAt(ntAt, &nt, sizeof nt)) return ModuleFile::damaged;
  if (nt.Signature != IMAGE_NT_SIGNATURE || nt.FileHeader.Machine != IMAGE_FILE_MACHINE_AMD64 ||
      !(nt.FileHeader.Characteristics & IMAGE_FILE_DLL))
    return ModuleFile::foreign;
  std::vector<IMAGE_SECTION_HEADER> sections(nt.FileHeader.NumberOfSections);
  const std::uint64_t tableAt =
      ntAt + offsetof(IMAGE_NT_HEADERS64, OptionalHeader) + nt.FileHeader.SizeOfOptionalHeader;
  if (!sections.empty() &&
      !readAt(tableAt, sections.data(), sections.size() * sizeof(IMAGE_SECTION_HEADER)))
    return ModuleFile::damaged;
  for (const IMAGE_SECTION_HEADER& s : sections)
    if (static_cast<std::uint64_t>(s.PointerToRawData) + s.SizeOfRawData > size)
      return ModuleFile::damaged;
  return ModuleFile::usable;
}

}  // namespace pc
