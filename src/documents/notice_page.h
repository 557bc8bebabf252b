#pragma once
// One printed page of a notice, the fields ZD1 to ZD32 of a record of the
// page tables: ZD1-ZD24 body lines, ZD25-ZD27 the subject on a first page,
// ZD28-ZD32 the footer on a last page.
#include <array>
#include <string>

namespace lanshan::documents {

struct NoticePage {
  static constexpr int kFields = 32;
  // ZD1-ZD27 hold one full-width space, the footer nothing.
  NoticePage();
  std::string& zd(int n) { return fields[n - 1]; }
  const std::string& zd(int n) const { return fields[n - 1]; }
  std::array<std::string, kFields> fields;
};

}  // namespace lanshan::documents
