#pragma once
// The recognition class and level lists (classcode/classname/classnum and
// levelcode/levelname/levelnum) behind CHANGECLASS and CHANGELEVEL. The menu
// loads them from DGCLASS.DBF and DGLEVEL.DBF before it opens the picker or
// the report of recognised persons and hands them to those forms; the grids
// turn each row's one-character CLASS and LEVEL into names through them.
#include <string>
#include <string_view>
#include <vector>

#include "data/login_state.h"
#include "platform/places.h"

namespace lanshan::data {

// One entry of a list: CODE and NAME as stored (padded to their widths).
struct CodeName {
  std::string code;
  std::string name;
};

// The name of the first entry, in list order, whose code begins with `code`;
// empty text when none does. An empty `code` matches every entry, so it
// gives the first entry's name.
std::string firstNameByCode(const std::vector<CodeName>& list, std::string_view code);

// CODE and NAME of every live record of a code table, in table order.
// Throws table::TableError when the table cannot be read.
std::vector<CodeName> readCodeNames(const std::filesystem::path& table);

class ClassLevelLists {
 public:
  ClassLevelLists() = default;
  ClassLevelLists(std::vector<CodeName> classes, std::vector<CodeName> levels);

  // Reads DGCLASS.DBF and DGLEVEL.DBF of the CODE folder, shared.
  // Throws table::TableError.
  static ClassLevelLists load(const platform::Places& places, const FolderSettings& folders);

  std::string changeClass(std::string_view code) const;  // CHANGECLASS
  std::string changeLevel(std::string_view code) const;  // CHANGELEVEL

  int classnum() const { return static_cast<int>(classes_.size()); }
  int levelnum() const { return static_cast<int>(levels_.size()); }
  const std::vector<CodeName>& classes() const { return classes_; }
  const std::vector<CodeName>& levels() const { return levels_; }

 private:
  std::vector<CodeName> classes_;
  std::vector<CodeName> levels_;
};

}  // namespace lanshan::data
