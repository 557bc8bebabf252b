/*
 * Checks the fields of a received table before its records are used, and throws ReceivedFileFault
 * at the first one that does not fit. require and has go by the broad kind, while requireAsPerbase
 * compares type and width with PERBASE.DBF's own declaration. Presence is tested before type,
 * since the type is fetched by the index found.
 */
#include "exchange/received_fields.h"

#include "data/perbase.h"
#include "data/received_value.h"
#include "exchange/received_file_fault.h"

namespace lanshan::exchange {
namespace {

using table::FieldType;

// Text means a Character field alone, so a memo fails; a number may be stored in any of the five
// types listed.
bool ofKind(FieldType type, ReceivedFields::Kind kind) {
  if (kind == ReceivedFields::Kind::Text) return type == FieldType::Character;
  return type == FieldType::Numeric || type == FieldType::Float || type == FieldType::Integer ||
         type == FieldType::Double || type == FieldType::Currency;
}

const char* kindName(ReceivedFields::Kind kind) {
  return kind == ReceivedFields::Kind::Text ? "字符型" : "数值型";
}

}  // namespace

void ReceivedFields::requireAsPerbase(const table::Table& file, std::string_view shownName,
                                      const std::vector<std::string>& fields) {
  const std::string name(shownName);
  for (const std::string& field : fields) {
    const table::FieldSpec* ours = nullptr;
    for (const auto& f : data::Perbase::structure())
      if (f.name == field) ours = &f;
    // A name that PERBASE.DBF itself lacks is the caller's mistake and not the file's, hence a
    // logic_error and no message for the operator.
    if (!ours) throw std::logic_error("PERBASE.DBF has no field " + field);
    const int i = file.fieldIndex(field);
    if (i < 0) throw ReceivedFileFault("数据文件" + name + "中没有字段" + field + "，不能接收！");
    const table::Field& theirs = file.fields()[static_cast<std::size_t>(i)];
    const bool number = ours->type == FieldType::Numeric;
    // Stricter than ofKind: an Integer, Double or Currency field passes there as a number but is
    // refused here.
    const bool sameType = number ? theirs.type == FieldType::Numeric || theirs.type == FieldType::Float
                                 : theirs.type == ours->type;
    if (!sameType)
      throw ReceivedFileFault("数据文件" + name + "中字段" + field + "的类型不符（应为" +
                              kindName(number ? Kind::Number : Kind::Text) + "），不能接收！");
    // Refused on the declared widths alone, whatever the records hold: a text 10 wide here that
    // arrives in a field of 8 may already have lost its end.
    if (data::ReceivedValue::narrower(*ours, theirs))
      throw ReceivedFileFault("数据文件" + name + "中字段" + field + "的宽度" +
                              std::to_string(theirs.length) + "窄于本系统的" +
                              std::to_string(ours->length) + "，不能接收！");
  }
}

bool ReceivedFields::has(const table::Table& file, std::string_view field, Kind kind) {
  const int i = file.fieldIndex(field);
  // The sign is tested first, because a negative index cast to size_t would reach far outside the
  // fields.
  return i >= 0 && ofKind(file.fields()[static_cast<std::size_t>(i)].type, kind);
}

void ReceivedFields::require(const table::Table& file, std::string_view shownName,
                             const std::vector<Need>& needs) {
  const std::string name(shownName);
  for (const Need& need : needs) {
    const int i = file.fieldIndex(need.field);
    if (i < 0)
      throw ReceivedFileFault("数据文件" + name + "中没有字段" + need.field + "，不能接收！");
    if (!ofKind(file.fields()[static_cast<std::size_t>(i)].type, need.kind))
      throw ReceivedFileFault("数据文件" + name + "中字段" + need.field + "的类型不符（应为" +
                              kindName(need.kind) + "），不能接收！");
  }
}

}  // namespace lanshan::exchange
