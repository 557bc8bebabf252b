#pragma once
// The upward files waiting in the demo office's folder A. The sources of
// two offices below the demo district lie in demo/offices/ (a department in
// department/, a basic unit in basic-unit/); each is built as an
// installation of its own over the sample tables, its own upload of every
// unnumbered applicant is run there (the department's with its companion
// file and photo folder, the basic unit's PER000.DBF), and what the upload
// wrote is put into the demo's A.
#include <filesystem>
#include <string>
#include <vector>

#include "kit/installation_builder.h"
#include "kit/table_source.h"

namespace lanshan::kit {

class DemoUploads {
 public:
  // The folder of demo/ that holds the offices: not a part of the demo itself.
  static constexpr const char* kFolder = "offices";

  struct Office {
    std::string name;  // "department" or "basic-unit"
    std::vector<std::pair<std::filesystem::path, TableSource>> tables;  // target, source
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> files;  // target, source
  };

  // Reads every source of the offices (SourceError on the first fault).
  static std::vector<Office> read(const KitSources& sources);
  // Builds each office in a folder of its own, runs its upload and puts the
  // files it wrote into root/A. Throws std::runtime_error when an upload
  // does not write its files.
  static std::vector<Made> addTo(const std::vector<Office>& offices, const KitSources& sources,
                                 const std::filesystem::path& root);
};

}  // namespace lanshan::kit
