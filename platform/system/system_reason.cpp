#include "platform/system/system_reason.h"

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

struct Reason {
  int error;
  const char* text;
};

// Short and in the words a user knows; the system's texts are longer and
// depend on its language.
constexpr Reason kReasons[] = {
    {file_refusal::kNotRegularFile, "not a regular file"},
    {file_refusal::kReadOnlyFile, "the file is read-only"},
    {EACCES, "permission denied"},
    {EPERM, "permission denied"},
    {EROFS, "read-only file system"},
    {ENOSPC, "disk full"},
    {EDQUOT, "disk quota exceeded"},
    {EFBIG, "file size limit reached"},
    {ENOENT, "no such file or directory"},
    {ENOTDIR, "a part of the path is not a directory"},
    {EISDIR, "it is a directory"},
    {ELOOP, "too many symbolic links"},
    {ENAMETOOLONG, "name too long"},
    {EIO, "input/output error"},
    {EMFILE, "too many open files"},
    {ENFILE, "too many open files"},
};

}  // namespace

std::string SystemReasonText(int error) {
  for (const Reason& r : kReasons)
    if (r.error == error) return r.text;
  if (error <= 0) return "unknown error";
  return std::strerror(error);
}

}  // namespace platform
