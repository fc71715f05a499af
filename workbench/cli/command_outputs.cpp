#include "workbench/cli/command_outputs.h"

#include <filesystem>
#include <system_error>

#include "platform/system/file_services.h"
#include "platform/system/system_reason.h"

namespace velmor::cli {
namespace {

// Whether a and b are one file: both there and the same device and inode,
// or the same path once the links of its existing part are followed (an
// output that does not exist yet names no input then, but two outputs may
// still be the one name).
bool SameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  if (std::filesystem::equivalent(a, b, error)) return true;
  // Where the save would write: the end of the output's chain of links.
  std::string a_target, b_target;
  if (platform::ResolveSaveTarget(a, a_target) != 0) a_target = a;
  if (platform::ResolveSaveTarget(b, b_target) != 0) b_target = b;
  const auto a_path = std::filesystem::weakly_canonical(a_target, error);
  if (error) return a_target == b_target;
  const auto b_path = std::filesystem::weakly_canonical(b_target, error);
  if (error) return a_target == b_target;
  return a_path == b_path;
}

}  // namespace

std::string OutputsOverInputs(const std::vector<std::string>& outputs,
                              const std::vector<std::string>& inputs) {
  for (std::size_t k = 0; k < outputs.size(); ++k) {
    for (const std::string& input : inputs)
      if (SameFile(outputs[k], input))
        return outputs[k] + " is the input " + input + ": it would be replaced";
    for (std::size_t j = 0; j < k; ++j)
      if (SameFile(outputs[k], outputs[j]))
        return outputs[k] + " is also the output " + outputs[j] + ": one would replace the other";
  }
  return "";
}

std::string SaveCommandOutput(const std::string& path, const std::string& bytes) {
  const platform::FileSaveResult saved = platform::ReplaceFileContents(path, bytes);
  if (saved.Saved()) return "";
  return path + ": cannot write: " + platform::SystemReasonText(saved.error);
}

}  // namespace velmor::cli
