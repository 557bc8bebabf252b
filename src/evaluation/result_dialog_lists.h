#pragma once
// What the result dialogs read when they open: the levels of LEVEL.DBF and
// the committee lists of each level (senior and intermediate without the
// committees whose RCVTOKEN is set, junior with every "3" committee and
// then every initial committee of POINTER.DBF), and the names by which a
// confirmed choice is printed. Throws table::TableError for a code table
// that cannot be read.
#include <string>
#include <string_view>

#include "data/code_list.h"
#include "data/login_state.h"
#include "platform/places.h"

namespace lanshan::evaluation {

struct ResultDialogLists {
  data::CodeList levels;
  data::CodeList senior, intermediate, junior;
  data::CodeList specgrp;  // every committee of SPECGRP.DBF
  data::CodeList pointer;  // every initial committee of POINTER.DBF

  static ResultDialogLists load(const platform::Places& places,
                                const data::FolderSettings& folders);

  // By the second character of the level code; none for any other.
  const data::CodeList& committeesOf(std::string_view level) const;
  // The name of the first level of that code, trimmed; empty when none.
  std::string levelName(std::string_view level) const;
  // From POINTER.DBF for a code beginning "4", SPECGRP.DBF otherwise.
  std::string committeeName(std::string_view committee) const;
};

}  // namespace lanshan::evaluation
