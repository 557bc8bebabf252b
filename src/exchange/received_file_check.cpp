#include "exchange/received_file_check.h"

#include <cmath>

#include "data/perbase.h"
#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::exchange {
namespace {

using table::FieldType;

bool carries(FieldType wanted, FieldType found) {
  switch (wanted) {
    case FieldType::Character:
      return found == FieldType::Character || found == FieldType::Memo;
    case FieldType::Numeric:
      return found == FieldType::Numeric || found == FieldType::Float ||
             found == FieldType::Integer || found == FieldType::Double;
    default:
      return found == wanted;
  }
}

const table::FieldSpec& declared(const std::string& name) {
  for (const auto& f : data::Perbase::structure())
    if (f.name == name) return f;
  throw std::logic_error("PERBASE.DBF has no field " + name);
}

std::string fileNameOf(const table::Table& file) { return file.path().filename().string(); }

// Digits, with a sign and a decimal point at most, or nothing at all.
bool readableNumber(std::string_view raw) {
  const std::string t = text::trim(raw);
  std::size_t i = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
  bool digit = false, point = false;
  for (; i < t.size(); ++i) {
    if (t[i] >= '0' && t[i] <= '9') {
      digit = true;
    } else if (t[i] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit || t.empty();
}

std::optional<std::string> valueFault(const table::Record& r, int index,
                                      const table::FieldSpec& want) {
  const table::Field& found = r.fields()[static_cast<std::size_t>(index)];
  if (want.type == FieldType::Character) {
    if (text::gbkWidth(r.text(index)) > static_cast<std::size_t>(want.length))
      return "超出本系统" + std::to_string(want.length) + "个字节的宽度";
    return std::nullopt;
  }
  if (want.type == FieldType::Numeric) {
    if ((found.type == FieldType::Numeric || found.type == FieldType::Float) &&
        !readableNumber(r.raw(index)))
      return std::string("不是数值");
    const double v = r.number(index);
    const double largest = std::pow(10.0, want.length) - 1;
    if (!std::isfinite(v) || v != std::floor(v) || v < 0 || v > largest)
      return "不是本系统能存放的" + std::to_string(want.length) + "位整数";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ReceivedFileCheck::structureFault(const table::Table& file) {
  for (const std::string& name : data::Perbase::entryFields()) {
    const int index = file.fieldIndex(name);
    if (index < 0)
      return "接收的数据文件“" + fileNameOf(file) + "”缺少字段" + name + "，不能接收！";
    if (!carries(declared(name).type, file.fields()[static_cast<std::size_t>(index)].type))
      return "接收的数据文件“" + fileNameOf(file) + "”的字段" + name + "类型不对，不能接收！";
  }
  return std::nullopt;
}

std::optional<std::string> ReceivedFileCheck::recordFault(const table::Record& r,
                                                          const std::string& fileName) {
  for (const std::string& name : data::Perbase::entryFields()) {
    const int index = r.fieldIndex(name);
    if (index < 0) return "接收的数据文件“" + fileName + "”缺少字段" + name + "，不能接收！";
    if (auto what = valueFault(r, index, declared(name)))
      return "接收的数据文件“" + fileName + "”第" + std::to_string(r.recno()) + "条记录的字段" +
             name + *what + "，不能接收！";
  }
  return std::nullopt;
}

std::optional<std::string> ReceivedFileCheck::fault(const table::Table& file) {
  if (auto f = structureFault(file)) return f;
  std::optional<std::string> found;
  const std::string name = fileNameOf(file);
  file.forEachWhile([&](const table::Record& r) {
    found = recordFault(r, name);
    return !found;
  });
  return found;
}

}  // namespace lanshan::exchange
