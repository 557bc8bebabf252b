#pragma once
// What the menu does before the modification or the upward report of
// recognised persons: it loads the class and level lists, opens PERB.DBF
// to itself, refuses an empty table and packs the table, so that a record
// number chosen afterwards (recnum) names the same person for the form
// that edits it. The picker and the report form follow; this is the part
// before them.
#include <cstdint>
#include <optional>
#include <string>

#include "data/class_level_lists.h"
#include "data/login_state.h"
#include "platform/places.h"

namespace lanshan::recognition {

struct PreparedTable {
  data::ClassLevelLists lists;
  std::uint32_t recnum = 0;  // the records after the pack
};

struct PreparationOutcome {
  std::optional<PreparedTable> prepared;  // nullopt: `message` says why
  std::string message;
};

struct RecognitionPreparation {
  enum class Purpose { Modify, Report };
  static constexpr const char* kEmptyForModify = "认定人员数据库中没有记录，不能进行修改！";
  static constexpr const char* kEmptyForReport = "认定人员数据库中没有记录，不能进行上报！";
  static constexpr const char* kBusy =
      "认定人员数据库正由其他操作员使用，不能整理，请待其退出后再试！";

  static PreparationOutcome prepare(const platform::Places& places,
                                    const data::FolderSettings& folders, Purpose purpose);
};

}  // namespace lanshan::recognition
