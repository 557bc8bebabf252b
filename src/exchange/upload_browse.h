#pragma once
// What VIEWDATA shows of the person file that the department's upload wrote
// at this unit: one line per record in file order (the order of the
// upload), and the counts of all records and of the three levels.
#include <filesystem>
#include <string>
#include <vector>

#include "table/record.h"

namespace lanshan::exchange {

struct BrowsedUpload {
  std::vector<std::string> lines;  // each ends with a line feed
  int total = 0;
  int senior = 0;        // LEVEL "01"
  int intermediate = 0;  // LEVEL "02"
  int junior = 0;        // LEVEL "03"
};

struct UploadBrowse {
  // The level word, two spaces, NAME as stored (8 bytes), ID as stored (18
  // characters), two spaces and the first 30 bytes of COMPANY, then a line
  // feed. The level word is "高级", "中级", "初级", or one space for any
  // other LEVEL.
  static std::string line(const table::Record& record);
  // Reads the whole file. Throws table::TableError for a file that cannot be
  // read or lacks a field the lines show.
  static BrowsedUpload read(const std::filesystem::path& file);
};

}  // namespace lanshan::exchange
