#include "platform/system/dos_codes.h"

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

}  // namespace platform
