#pragma once
// The current directory, file deletion with the PC's error codes, the safe
// save that replaces a file, and reading a file that cannot hang the
// program.

#include <cstddef>
#include <optional>
#include <string>

namespace platform {

// The full path of the current directory with one '/' at its end ("/" for
// the root), or nothing when it cannot be had (it was removed, say).
std::optional<std::string> CurrentDirectoryPath();

// Deletes a file by name: 0, or 2 (no such file), 3 (no such directory on
// the way) or 5 (access denied; also for a directory).
int DeleteFileNamed(const std::string& name);

// The outcome of a save: 0, an errno value, or a file_refusal code
// (system_reason.h); SystemReasonText says it in words.
struct FileSaveResult {
  int error = 0;
  bool Saved() const { return error == 0; }
};

// Replaces a file's contents so that it is never lost. A symbolic link is
// followed to the file it names, which is the one replaced (the link stays
// a link). Anything at the path that is not a regular file (a directory, a
// device, a pipe) is refused, and so is a file whose permissions forbid us
// to write it or that nobody may write (mode 0444, even for root). The text goes to a fresh file
// beside the target, named
// ".NAME.saving-XXXXXX", which is then renamed over the target (keeping the
// old file's permissions); one of these left behind by a save that was
// killed is removed by the next save of that file. On any failure the
// target is untouched and the temporary file gone; a file-size limit is
// such a failure (EFBIG), never the end of the program.
[[nodiscard]] FileSaveResult ReplaceFileContents(const std::string& target,
                                                 const std::string& text);

// The file a save to path writes: the end of the chain of symbolic links
// starting at path (path itself when it is no link). 0, or ELOOP for a
// chain that does not end.
int ResolveSaveTarget(const std::string& path, std::string& resolved);

// A file opened for reading. Opening never waits (a named pipe without a
// writer, a device) and anything but a regular file is refused, so a read
// cannot hang the program.
class InputFile {
 public:
  InputFile() = default;
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // 0, an errno value, or file_refusal::kNotRegularFile.
  int Open(const std::string& path);
  // Up to size bytes into buffer; 0 at the end of the file. On a failure 0
  // with error set to the errno value.
  std::size_t Read(char* buffer, std::size_t size, int& error);

 private:
  int fd_ = -1;
};

}  // namespace platform
