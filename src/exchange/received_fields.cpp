#include "exchange/received_fields.h"

#include "exchange/received_file_fault.h"

namespace lanshan::exchange {
namespace {

using table::FieldType;

bool ofKind(FieldType type, ReceivedFields::Kind kind) {
  if (kind == ReceivedFields::Kind::Text) return type == FieldType::Character;
  return type == FieldType::Numeric || type == FieldType::Float || type == FieldType::Integer ||
         type == FieldType::Double || type == FieldType::Currency;
}

const char* kindName(ReceivedFields::Kind kind) {
  return kind == ReceivedFields::Kind::Text ? "字符型" : "数值型";
}

}  // namespace

bool ReceivedFields::has(const table::Table& file, std::string_view field, Kind kind) {
  const int i = file.fieldIndex(field);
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
