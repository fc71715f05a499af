#include "platform/system/file_services.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/system/dos_codes.h"

namespace platform {

std::optional<std::string> CurrentDirectoryPath() {
  std::vector<char> buffer(256);
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return std::nullopt;
    buffer.resize(buffer.size() * 2);
  }
  std::string path = buffer.data();
  if (path.empty() || path[0] != '/') return std::nullopt;  // not reachable from the root
  if (path.back() != '/') path += '/';
  return path;
}

int DeleteFileNamed(const std::string& name) {
  if (unlink(name.c_str()) == 0) return dos_error::kNone;
  switch (errno) {
    case ENOENT:
      return name.find('/') == std::string::npos ||
                     access(name.substr(0, name.rfind('/') + 1).c_str(), F_OK) == 0
                 ? dos_error::kFileNotFound
                 : dos_error::kPathNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return dos_error::kPathNotFound;
    default:
      return dos_error::kAccessDenied;  // permissions, a directory, a read-only disk
  }
}

}  // namespace platform
