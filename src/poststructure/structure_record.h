#pragma once
// One unit's post-structure record as the program works with it, and its
// reading from and writing to a record of ST_DATA.DBF or of the report's
// files (same structure). Reading is checked, since the files also come
// from other offices: a text that is not GBK or holds control characters,
// a number that is none, a series slot or a count that is no number is a
// fault naming the file, the record and the field.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "poststructure/figure_packing.h"
#include "table/record.h"
#include "table/table.h"
#include "text/dates.h"

namespace lanshan::poststructure {

inline constexpr int kSeriesCount = 25;
inline constexpr int kCategoryCount = 13;

struct StructureRecord {
  std::string compcode;  // trimmed
  text::Date fdate;
  TelCounts tel{};
  std::array<long long, 3> pcount{};  // PCOUNT1-3
  std::string compclass;              // trimmed
  std::string fund;
  std::array<SeriesFigures, kSeriesCount> series{};  // series 1 to 25, numbers 1 to 14
  bool correct = false;

  // c(n) of series s, both 1-based.
  long long figure(int s, int n) const { return series[s - 1][n - 1]; }
  // The first series (1-based) whose number 14 is not the sum of its first
  // 13; nullopt when all hold.
  std::optional<int> firstSumFault() const;
};

// "DATA01" … "DATA25".
std::string seriesField(int s);

class StructureRecordIo {
 public:
  // What is wrong with the structure of a table that should carry the
  // records (a field missing, of another type or narrower than ours);
  // nullopt when its records can be read. `file` names it in the message.
  static std::optional<std::string> structureFault(const table::Table& t, const std::string& file);
  // Reads every field; nullopt and `out` filled when they can be read,
  // else the fault.
  static std::optional<std::string> read(const table::Record& r, const std::string& file,
                                         StructureRecord& out);
  // Writes every field. The series numbers are written as they stand (the
  // 14th included): the caller has made them (packed()). nullopt when
  // written; else which field would not fit.
  static std::optional<std::string> write(const StructureRecord& in, table::Record& r);
  // The unit code alone, checked: nullopt when it is not readable text.
  static std::optional<std::string> code(const table::Record& r);
};

}  // namespace lanshan::poststructure
