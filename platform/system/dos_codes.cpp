/*
 * Turns a DOS error code into a fixed notice text; a code without its own case, 0 and 4 included,
 * reads FILE NOT FOUND.
 */
#include "platform/system/dos_codes.h"

namespace platform {

const char* DosErrorText(int code) {
  switch (code) {
    case dos_error::kPathNotFound:
      return "PATH NOT FOUND";
    case dos_error::kAccessDenied:
      return "ACCESS DENIED";
    case 10:
      return "INVALID ENVIRONMENT";
    case 11:
      return "INVALID FORMAT";
    case dos_error::kNoMoreFiles:
      return "NO MORE FILES";
    default:
      return "FILE NOT FOUND";
  }
}

}  // namespace platform
