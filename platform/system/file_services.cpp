#include "platform/system/file_services.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/system/dos_codes.h"
#include "platform/system/system_reason.h"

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

// The temporary files of a save are ".NAME" + kSavingMark + six characters.
constexpr std::string_view kSavingMark = ".saving-";
constexpr std::size_t kUniqueLength = 6;  // mkstemp's XXXXXX
// As many links as the system itself follows before giving up.
constexpr int kMostLinks = 40;

bool WriteAll(int fd, const std::string& text, int& error) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? errno : ENOSPC;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Removes the temporary files an earlier, killed save of base left in
// directory. Only regular files of ours with exactly our pattern go.
void RemoveStaleTemporaries(const std::string& directory, const std::string& base) {
  const std::string prefix = "." + base + std::string(kSavingMark);
  DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
  if (dir == nullptr) return;
  std::vector<std::string> stale;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.size() == prefix.size() + kUniqueLength && name.substr(0, prefix.size()) == prefix)
      stale.emplace_back(name);
  }
  ::closedir(dir);
  for (const std::string& name : stale) {
    const std::string path = directory + name;
    struct stat s {};
    if (::lstat(path.c_str(), &s) == 0 && S_ISREG(s.st_mode) && s.st_uid == ::geteuid())
      ::unlink(path.c_str());
  }
}

// While a save writes, a file-size limit (ulimit -f) fails the write with
// EFBIG, which the save reports, instead of ending the program with
// SIGXFSZ and leaving the temporary file behind.
class FileSizeLimitFailsWrites {
 public:
  FileSizeLimitFailsWrites() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    restore_ = ::sigaction(SIGXFSZ, &ignore, &previous_) == 0;
  }
  ~FileSizeLimitFailsWrites() {
    if (restore_) ::sigaction(SIGXFSZ, &previous_, nullptr);
  }
  FileSizeLimitFailsWrites(const FileSizeLimitFailsWrites&) = delete;
  FileSizeLimitFailsWrites& operator=(const FileSizeLimitFailsWrites&) = delete;

 private:
  struct sigaction previous_ {};
  bool restore_ = false;
};

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

int ResolveSaveTarget(const std::string& path, std::string& resolved) {
  resolved = path;
  for (int hop = 0; hop < kMostLinks; ++hop) {
    struct stat s {};
    if (::lstat(resolved.c_str(), &s) != 0 || !S_ISLNK(s.st_mode)) return 0;
    std::vector<char> buffer(static_cast<std::size_t>(s.st_size > 0 ? s.st_size : 255) + 1);
    const ssize_t n = ::readlink(resolved.c_str(), buffer.data(), buffer.size());
    if (n < 0) return errno;
    if (static_cast<std::size_t>(n) >= buffer.size()) continue;  // grew meanwhile: again
    const std::string link(buffer.data(), static_cast<std::size_t>(n));
    if (link.empty()) return ENOENT;
    const std::size_t slash = resolved.rfind('/');
    // A relative link counts from the directory that holds it.
    resolved = link.front() == '/' || slash == std::string::npos
                   ? link
                   : resolved.substr(0, slash + 1) + link;
  }
  return ELOOP;
}

FileSaveResult ReplaceFileContents(const std::string& path, const std::string& text) {
  std::string target;
  if (const int error = ResolveSaveTarget(path, target); error != 0) return {error};
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists) {
    if (!S_ISREG(old.st_mode)) return {file_refusal::kNotRegularFile};
    // Read-only for us, or for everyone (which root could write, but a
    // file marked so is meant to be kept).
    if ((old.st_mode & 0222) == 0) return {file_refusal::kReadOnlyFile};
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
      return {errno == EACCES ? file_refusal::kReadOnlyFile : errno};
  }

  const std::size_t slash = target.rfind('/');
  const std::string directory = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  RemoveStaleTemporaries(directory, base);
  std::string temporary =
      directory + "." + base + std::string(kSavingMark) + std::string(kUniqueLength, 'X');
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return {errno};

  const FileSizeLimitFailsWrites limit_fails_writes;
  int error = 0;
  // Keeping the old owner and permissions is a courtesy (only root may give
  // a file away), no reason to refuse the save.
  if (exists && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
  }
  if (::fchmod(fd, exists ? (old.st_mode & 07777) : NewFileMode()) != 0) {
  }
  bool ok = WriteAll(fd, text, error);
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    error = errno;
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) ::unlink(temporary.c_str());
  return {ok ? 0 : error};
}

InputFile::~InputFile() {
  if (fd_ >= 0) ::close(fd_);
}

int InputFile::Open(const std::string& path) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  // A device is not even opened (opening one may do something); what is
  // opened is looked at again, in case the name changed hands meanwhile.
  struct stat named {};
  if (::stat(path.c_str(), &named) != 0) return errno;
  if (!S_ISREG(named.st_mode)) return file_refusal::kNotRegularFile;
  fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd_ < 0) return errno;
  struct stat s {};
  int error = 0;
  if (::fstat(fd_, &s) != 0) {
    error = errno;
  } else if (!S_ISREG(s.st_mode)) {
    error = file_refusal::kNotRegularFile;
  }
  if (error != 0) {
    ::close(fd_);
    fd_ = -1;
  }
  return error;
}

std::size_t InputFile::Read(char* buffer, std::size_t size, int& error) {
  error = 0;
  if (fd_ < 0) {
    error = EBADF;
    return 0;
  }
  for (;;) {
    const ssize_t n = ::read(fd_, buffer, size);
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno == EINTR) continue;
    error = errno;
    return 0;
  }
}

}  // namespace platform
