#pragma once
// The files a command writes. Every output is checked against the
// command's inputs before anything is written: an output that names an
// input (the same path, or the same file by device and inode, through a
// link or a hard link) would replace what the command reads, and is
// refused. An output is saved whole or not at all (the old file kept, no
// temporary file left), and a failure says why in the words the
// interactive program uses ("file size limit reached").

#include <string>
#include <vector>

namespace velmor::cli {

// Empty when no output names an input or another output; otherwise one
// line saying which ("OUT is the input IN: it would be replaced").
std::string OutputsOverInputs(const std::vector<std::string>& outputs,
                              const std::vector<std::string>& inputs);

// Replaces path's contents with bytes. Empty when saved; otherwise
// "PATH: cannot write: reason".
std::string SaveCommandOutput(const std::string& path, const std::string& bytes);

}  // namespace velmor::cli
