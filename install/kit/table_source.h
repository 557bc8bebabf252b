#pragma once
// One table as written in the kit's text sources (see install/README.md):
// its fields and its rows, checked against the fields while it is read, so
// that a source that would not make a sound table is refused with its file
// and line before anything is written.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "table/field.h"

namespace lanshan::kit {

struct SourceRow {
  int line = 0;                     // where the row stands in its source
  std::vector<std::string> values;  // UTF-8, escapes resolved; "" is blank
};

class TableSource {
 public:
  // Throws SourceError naming `fileName` and the line.
  static TableSource parse(std::string_view text, const std::string& fileName);
  static TableSource read(const std::filesystem::path& file, const std::string& fileName);

  const table::Structure& fields() const { return fields_; }
  const std::vector<SourceRow>& rows() const { return rows_; }
  const std::string& fileName() const { return fileName_; }
  bool hasMemo() const;

  // Creates the table `dbf` (with its .FPT when a field is a memo) through
  // the engine and appends the rows. Returns the number of records.
  std::uint32_t writeTo(const std::filesystem::path& dbf) const;

 private:
  std::string fileName_;
  table::Structure fields_;
  std::vector<SourceRow> rows_;
};

}  // namespace lanshan::kit
