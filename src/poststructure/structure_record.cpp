/*
 * Moves one post-structure record between a table row and a StructureRecord, and refuses a value
 * instead of guessing when it does not read cleanly. structureFault compares a table's layout with
 * ours and is meant to come before read, which looks fields up by name. read and code take values
 * in through the received-value tests, while write packs all figures before it touches the row.
 * Faults travel as optional strings in which nullopt means success: read gives a whole sentence,
 * write only a field name.
 */
#include "poststructure/structure_record.h"

#include <cstdio>

#include "data/post_structure_tables.h"
#include "data/received_value.h"
#include "table/error.h"
#include "text/strings.h"

namespace lanshan::poststructure {
namespace {

using table::FieldType;

std::string where(const std::string& file, std::uint32_t recno, const std::string& field) {
  return file + "中第" + std::to_string(recno) + "条记录的字段" + field;
}

// The result is the fault, so nullopt means that `out` was filled. The text is tested before it is
// trimmed, and `out` keeps its old value on a fault.
std::optional<std::string> readText(const table::Record& r, const char* field,
                                    const std::string& file, std::string& out) {
  const int i = r.fieldIndex(field);
  if (const auto fault = data::ReceivedValue::textFault(r, i))
    return where(file, r.recno(), field) + *fault;
  out = text::trim(r.text(i));
  return std::nullopt;
}

bool isText(FieldType t) { return t == FieldType::Character; }
// The four number types count as one family, so a column that arrives as Integer or Double still
// fits where ours is Numeric.
bool isNumber(FieldType t) {
  return t == FieldType::Numeric || t == FieldType::Float || t == FieldType::Integer ||
         t == FieldType::Double;
}

}  // namespace

// Counts from 1 so that the result can be used directly as a series number; the array itself
// starts at 0.
std::optional<int> StructureRecord::firstSumFault() const {
  for (int s = 1; s <= kSeriesCount; ++s)
    if (!FigurePacking::sumHolds(series[s - 1])) return s;
  return std::nullopt;
}

std::string seriesField(int s) {
  // Four letters, two digits and the terminator take 7 of the 8 bytes; series 3 gives "DATA03".
  char name[8];
  std::snprintf(name, sizeof name, "DATA%02d", s);
  return name;
}

std::optional<std::string> StructureRecordIo::structureFault(const table::Table& t,
                                                             const std::string& file) {
  // The loop runs over our fields and finds theirs by name, so extra columns or another column
  // order do no harm.
  for (const auto& ours : data::PostStructureTables::stData()) {
    const int i = t.fieldIndex(ours.name);
    if (i < 0) return file + "中缺少字段" + ours.name + "，不能接收。";
    const table::Field& theirs = t.fields()[i];
    bool fits = false;
    switch (ours.type) {
      case FieldType::Character: fits = isText(theirs.type); break;
      case FieldType::Numeric: fits = isNumber(theirs.type); break;
      // Any type other than Character and Numeric must match exactly.
      default: fits = theirs.type == ours.type; break;
    }
    if (!fits) return file + "的字段" + ours.name + "类型不符，不能接收。";
    if (data::ReceivedValue::narrower(ours, theirs))
      return file + "的字段" + ours.name + "宽度不足，不能接收。";
  }
  return std::nullopt;
}

std::optional<std::string> StructureRecordIo::read(const table::Record& r, const std::string& file,
                                                   StructureRecord& out) {
  try {
    // Fields are gathered in a local record, so a fault half way leaves the caller's `out` as it
    // was.
    StructureRecord rec;
    if (auto f = readText(r, "COMPCODE", file, rec.compcode)) return f;
    if (!text::isAllDigits(rec.compcode))
      return where(file, r.recno(), "COMPCODE") + "不是数字代码";
    if (const auto d = text::parseDbfDate(r.raw("FDATE"))) rec.fdate = *d;
    else return where(file, r.recno(), "FDATE") + "不是日期";
    // The trimmed text is not used further; this call only tests the characters. The counts are
    // then unpacked from the raw field.
    std::string tel;
    if (auto f = readText(r, "TEL", file, tel)) return f;
    if (const auto counts = FigurePacking::readTel(std::string(r.raw("TEL")))) rec.tel = *counts;
    else return where(file, r.recno(), "TEL") + "不是数字";
    for (int k = 0; k < 3; ++k) {
      const std::string name = "PCOUNT" + std::to_string(k + 1);
      const auto n = r.checkedNumber(name);
      // The round trip through long long refuses fractions: 12.5 becomes 12 and no longer compares
      // equal. Zero is accepted here.
      if (!n || *n < 0 || *n != static_cast<double>(static_cast<long long>(*n)))
        return where(file, r.recno(), name) + "不是数字";
      rec.pcount[k] = static_cast<long long>(*n);
    }
    if (auto f = readText(r, "COMPCLASS", file, rec.compclass)) return f;
    if (auto f = readText(r, "FUND", file, rec.fund)) return f;
    for (int s = 1; s <= kSeriesCount; ++s) {
      const std::string name = seriesField(s);
      const int i = r.fieldIndex(name);
      if (const auto fault = data::ReceivedValue::textFault(r, i))
        return where(file, r.recno(), name) + *fault;
      const auto figures = FigurePacking::readSeries(r.raw(i));
      if (!figures) return where(file, r.recno(), name) + "含有非数字的数据";
      rec.series[s - 1] = *figures;
    }
    rec.correct = r.logical("CORRECT").value_or(false);
    out = std::move(rec);
    return std::nullopt;
  } catch (const table::TableError& e) {
    return file + "中第" + std::to_string(r.recno()) + "条记录不能读取：" + e.what();
  }
}

std::optional<std::string> StructureRecordIo::code(const table::Record& r) {
  // A missing column is caught before the text test, so code can be asked of a row whose structure
  // was not checked.
  const int i = r.fieldIndex("COMPCODE");
  if (i < 0 || data::ReceivedValue::textFault(r, i)) return std::nullopt;
  return text::trim(r.text(i));
}

// All limits are tested and all series packed before the first set call, so `r` is unchanged when
// a field name is returned.
std::optional<std::string> StructureRecordIo::write(const StructureRecord& in, table::Record& r) {
  const auto tel = FigurePacking::packTel(in.tel);
  if (!tel) return std::string("TEL");
  for (int k = 0; k < 3; ++k)
    if (in.pcount[k] < 0 || in.pcount[k] > 999999) return "PCOUNT" + std::to_string(k + 1);
  std::array<std::string, kSeriesCount> packed;
  for (int s = 1; s <= kSeriesCount; ++s) {
    const auto field = FigurePacking::packNumbers(in.series[s - 1]);
    if (!field) return seriesField(s);
    packed[s - 1] = *field;
  }
  r.setText("COMPCODE", in.compcode);
  r.setDate("FDATE", in.fdate);
  r.setRaw("TEL", *tel);
  for (int k = 0; k < 3; ++k)
    r.setNumber("PCOUNT" + std::to_string(k + 1), static_cast<double>(in.pcount[k]));
  r.setText("COMPCLASS", in.compclass);
  r.setText("FUND", in.fund);
  for (int s = 1; s <= kSeriesCount; ++s) r.setRaw(seriesField(s), packed[s - 1]);
  r.setLogical("CORRECT", in.correct);
  return std::nullopt;
}

}  // namespace lanshan::poststructure
