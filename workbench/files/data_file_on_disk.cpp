/*
 * Finds the spelling under which a data file lies in its directory, comparing the names there with
 * the case of the extension ignored, and falls back to the capital extension when none matches.
 */
#include "workbench/files/data_file_on_disk.h"

#include "platform/system/directory_search.h"
#include "platform/system/dos_codes.h"
#include "workbench/files/data_file_name.h"

namespace velmor {

std::string DataFileOnDisk(const std::string& stem) {
  const std::size_t slash = stem.rfind('/');
  const std::string directory = slash == std::string::npos ? "" : stem.substr(0, slash + 1);
  const std::string file = stem.substr(directory.size());
  const std::string exact = stem + ".X_Y";
  std::string other_case;
  platform::DirectorySearch search;
  int error = search.FindFirst(directory + "*.X_Y", platform::dos_attribute::kAllEntries);
  while (error == platform::dos_error::kNone) {
    const std::string& name = search.Entry().name;
    if (HasDataExtension(name) && WithoutDataExtension(name) == file) {
      // The exact spelling wins when both are there, as a save would name it.
      if (name == file + ".X_Y") return exact;
      // The first other spelling is kept, and the search goes on in case the exact one follows.
      if (other_case.empty()) other_case = directory + name;
    }
    error = search.FindNext();
  }
  // A search that fails at once, as in an empty directory, also ends here with the exact name.
  return other_case.empty() ? exact : other_case;
}

}  // namespace velmor
