/*
 * Recognizes, removes and adds the data file extension, comparing it without regard to case but
 * appending it in capitals.
 */
#include "workbench/files/data_file_name.h"

#include <cctype>

namespace velmor {
namespace {

constexpr char kExtension[] = ".X_Y";
constexpr std::size_t kExtensionLength = 4;

}  // namespace

bool HasDataExtension(const std::string& name) {
  // The extra 1 asks for at least one character before the extension, so ".X_Y" alone does not
  // count.
  if (name.size() < kExtensionLength + 1) return false;
  for (std::size_t k = 0; k < kExtensionLength; ++k) {
    const int c =
        std::toupper(static_cast<unsigned char>(name[name.size() - kExtensionLength + k]));
    if (c != kExtension[k]) return false;
  }
  return true;
}

std::string WithoutDataExtension(const std::string& name) {
  return HasDataExtension(name) ? name.substr(0, name.size() - kExtensionLength) : name;
}

std::string CompleteSaveName(const std::string& name, const std::string& directory,
                             const std::string& last_full, bool& had_extension) {
  had_extension = false;
  std::string full = !name.empty() && name.front() == '/' ? name : directory + name;
  // Comes before the "." test, so a file read as "/d/a.b.x_y" can be saved again under the name
  // "/d/a.b".
  if (HasDataExtension(last_full) && WithoutDataExtension(last_full) == full) return last_full;
  const std::size_t slash = full.rfind('/');
  const std::string file = slash == std::string::npos ? full : full.substr(slash + 1);
  // Just the part after the last "/" is tested; directories may hold dots.
  if (file.find('.') != std::string::npos) {
    had_extension = true;
    return "";
  }
  if (file.empty()) return "";
  return full + kExtension;
}

}  // namespace velmor
