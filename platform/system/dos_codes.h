#pragma once
// The error codes and file attributes of the PC's disk operating system, as
// the directory and file services give them back.

#include <cstdint>

namespace platform {

namespace dos_error {
constexpr int kNone = 0;
constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kTooManyOpenFiles = 4;
constexpr int kAccessDenied = 5;
constexpr int kNoMoreFiles = 18;
}  // namespace dos_error

namespace dos_attribute {
constexpr std::uint8_t kReadOnly = 0x01;
constexpr std::uint8_t kHidden = 0x02;
constexpr std::uint8_t kSystem = 0x04;
constexpr std::uint8_t kVolumeLabel = 0x08;
constexpr std::uint8_t kDirectory = 0x10;
constexpr std::uint8_t kArchive = 0x20;
// The search mask for entries of every kind.
constexpr int kAllEntries = 0x3F;
}  // namespace dos_attribute

// The text a file notice shows for a search or open error code.
const char* DosErrorText(int code);

}  // namespace platform
