#pragma once
// Lays out an installation: its folders, its tables built from the text
// sources, the report templates and the pictures. Passwords are not set
// here; the tool sets them after the build.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace lanshan::kit {

struct KitSources {
  std::filesystem::path kit;      // holds tables/, demo/ and pictures/
  std::filesystem::path reports;  // the report templates
  bool demo = false;              // also demo/, whose sources replace same-named ones
};

// The sources this build of the kit was made from.
KitSources defaultSources();

// One thing the build made, relative to the installation, for the tool's
// account of its work.
struct Made {
  std::string path;        // "CODE/LEVEL.DBF", "WALL.BMP", "CODE/"
  std::string what;        // "folder", "table", "users", "report", "picture", "file"
  std::uint32_t records = 0;  // for tables; the number of users added
};

class InstallationBuilder {
 public:
  explicit InstallationBuilder(KitSources sources);

  // The folders of every installation, relative to its root.
  static const std::vector<std::string>& folders();
  // The pictures every installation carries in its root.
  static const std::vector<std::string>& pictures();

  // Every folder of sources this build reads: tables/, demo/ when asked
  // for, and the report templates. SourceError names the first that does
  // not exist.
  void checkSourceFolders() const;

  // Reads every source first (SourceError on the first fault or missing
  // folder, before anything is written), then builds into `root`, which is
  // created when missing, and adds the users of the users.txt lists.
  // Engine failures come as table::TableError, file failures as
  // std::filesystem::filesystem_error.
  std::vector<Made> build(const std::filesystem::path& root) const;

 private:
  std::vector<std::filesystem::path> sourceFolders() const;

  KitSources sources_;
};

}  // namespace lanshan::kit
