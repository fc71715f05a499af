#include "platform/system/dos_codes.h"

#include <cerrno>

namespace platform {

const char* DosErrorText(int code) {
  switch (code) {
    case 3:
      return "PATH NOT FOUND";
    case 5:
      return "ACCESS DENIED";
    case 10:
      return "INVALID ENVIRONMENT";
    case 11:
      return "INVALID FORMAT";
    case 18:
      return "NO MORE FILES";
    default:
      return "FILE NOT FOUND";
  }
}

int DosErrorOfErrno(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return dos_error::kAccessDenied;
    case ENOTDIR:
    case ELOOP:
      return dos_error::kPathNotFound;
    case EISDIR:
      return 11;
    default:
      return dos_error::kFileNotFound;
  }
}

}  // namespace platform
