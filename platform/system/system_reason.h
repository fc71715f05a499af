#pragma once
// Why a file operation failed, in a few words for a notice line: the errno
// values a save or a read meets most, and the refusals of the file services
// themselves.

#include <string>

namespace platform {

namespace file_refusal {
// Codes of our own, below zero so they never meet an errno value.
constexpr int kNotRegularFile = -1;  // a directory, device, pipe or socket
constexpr int kReadOnlyFile = -2;    // the file's own permissions forbid writing
}  // namespace file_refusal

// "permission denied", "disk full", "not a regular file", ...; the system's
// own text for anything else.
std::string SystemReasonText(int error);

}  // namespace platform
