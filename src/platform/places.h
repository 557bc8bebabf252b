#pragma once
// The installation's places. The system names folders and files in their
// logical form (".\CODE\", "A:\PER000.DBF"); this layer turns them into
// native paths under the installation folder. Existing files and folders
// are found whatever the case of their names; Chinese names are UTF-8.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lanshan::platform {

class Places {
 public:
  // `installation` is the program folder (the current folder at start-up).
  explicit Places(std::filesystem::path installation);

  const std::filesystem::path& installation() const { return installation_; }

  // ".\CODE\COMPANY.DBF" -> <installation>/CODE/COMPANY.DBF (or the existing
  // file of that name in another case). "A:\X.DBF" -> <installation>/A/X.DBF.
  // A logical path that would lead outside the installation (".." parts, an
  // absolute path, another drive), or that holds a NUL byte or another
  // control character (the file system would read a name other than the
  // one checked), gives nullopt.
  std::optional<std::filesystem::path> resolve(std::string_view logical) const;

  // As resolve(), for paths built by the program itself from its folder
  // settings; throws std::invalid_argument where resolve() gives nullopt.
  std::filesystem::path native(std::string_view logical) const;

  // Drive "A:\": the folder A of the installation (an operator may make it a
  // link to a removable medium).
  std::filesystem::path driveA() const;

 private:
  std::filesystem::path installation_;
};

// The entry of `folder` named `name`, whatever its case; nullopt when none.
std::optional<std::filesystem::path> findNoCase(const std::filesystem::path& folder,
                                                std::string_view name);

// Each component of `path` below `base` looked up whatever its case; parts
// that do not exist yet keep the case given.
std::filesystem::path resolveNoCase(const std::filesystem::path& base,
                                    const std::filesystem::path& relative);

}  // namespace lanshan::platform
