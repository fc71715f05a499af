#include "platform/system/file_services.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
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

namespace {

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool ReplaceFileContents(const std::string& target, const std::string& text) {
  const std::size_t slash = target.rfind('/');
  const std::string directory = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  std::string temporary = directory + "." + base + ".XXXXXX";
  std::vector<char> name(temporary.begin(), temporary.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return false;
  temporary = name.data();

  struct stat old {};
  const mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
  // Keeping the old permissions is a courtesy, no reason to refuse the save.
  if (::fchmod(fd, mode) != 0) {
  }
  bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (ok) ok = ::rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) ::unlink(temporary.c_str());
  return ok;
}

}  // namespace platform
