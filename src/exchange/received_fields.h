#pragma once
// The fields a reader of a received file relies on, checked before it reads
// a record: each must be there with its kind (text, or a number of any of
// the numeric types), else the operator is told which and why, naming the
// file, and nothing is read or changed.
#include <string>
#include <string_view>
#include <vector>

#include "table/table.h"

namespace lanshan::exchange {

struct ReceivedFields {
  enum class Kind { Text, Number };
  struct Need {
    std::string field;
    Kind kind;
  };

  // Throws ReceivedFileFault naming `shownName` and the first field missing
  // or of another kind.
  static void require(const table::Table& file, std::string_view shownName,
                      const std::vector<Need>& needs);
  // The same for fields that are taken into PERBASE.DBF: each must be
  // there with the type of the same field of PERBASE.DBF (a number as N or
  // F) and at least as wide (a number with at least as many whole digits),
  // so that no value can have been cut on the way.
  static void requireAsPerbase(const table::Table& file, std::string_view shownName,
                               const std::vector<std::string>& fields);
  // Whether the file has `field` of that kind.
  static bool has(const table::Table& file, std::string_view field, Kind kind);
};

}  // namespace lanshan::exchange
