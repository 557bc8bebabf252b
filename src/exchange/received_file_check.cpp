/*
 * Decides whether a received applicant file, and then a single record of it, fits the entry fields
 * of PERBASE.DBF. structureFault looks at the layout and stops at the first fault; recordFaults
 * looks at the values and collects the faults of all the fields, so that the rest of the record
 * can still be shown. Both compare with the declared field, and the values go through checkValue.
 * For a walk over many records, positions() finds the field indexes once and recordFaults takes
 * them with each record.
 */
#include "exchange/received_file_check.h"

#include <cmath>
#include <string_view>

#include "data/perbase.h"
#include "data/received_value.h"
#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::exchange {
namespace {

using table::FieldType;

// Wider than equality of types: a text may arrive as a memo and a number as Float, Integer or
// Double, since checkValue later tests the value itself against the declared width. Other types
// must match exactly.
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

const table::FieldSpec& declared(const table::Structure& ours, const std::string& name) {
  // The result refers into `ours`, so that structure must outlive it.
  for (const auto& f : ours)
    if (f.name == name) return f;
  throw std::logic_error("no declared field " + name);
}

const table::FieldSpec& declared(const std::string& name) {
  return declared(data::Perbase::structure(), name);
}

std::string fileNameOf(const table::Table& file) { return file.path().filename().string(); }

// A character field's bytes without their padding (blanks and NULs), when
// they are printable ASCII.
std::optional<std::string_view> plainAscii(const table::Record& r, int index) {
  // The raw bytes of a memo field are not its text, so it takes the slower path through textFault.
  if (r.fields()[static_cast<std::size_t>(index)].type != FieldType::Character) return std::nullopt;
  std::string_view v = r.raw(index);
  while (!v.empty() && (v.back() == ' ' || v.back() == '\0')) v.remove_suffix(1);
  // A control character or a byte from 0x7F up gives nullopt, which is no fault yet: it only
  // leaves the judgement to textFault. An all-blank field gives an empty view, which passes.
  for (const unsigned char c : v)
    if (c < 0x20 || c >= 0x7F) return std::nullopt;
  return v;
}

std::optional<std::string> checkValue(const table::Record& r, int index,
                                      const table::FieldSpec& want) {
  if (want.type == FieldType::Character) {
    const auto tooWide = [&] { return "超出本系统" + std::to_string(want.length) + "个字节的宽度"; };
    // Plain ASCII is its own text: no control character, as wide as it is long.
    if (const auto plain = plainAscii(r, index)) {
      // The padding is already gone: "ABC" in a sender's field of 20 is 3 wide and fits a field of
      // 3.
      if (plain->size() > static_cast<std::size_t>(want.length)) return tooWide();
      return std::nullopt;
    }
    std::string value;
    if (auto what = data::ReceivedValue::textFault(r, index, value)) return what;
    // Width is counted in GBK bytes, not in characters: five Chinese characters take 10 and are
    // refused for a field of 8.
    if (text::gbkWidth(value) > static_cast<std::size_t>(want.length)) return tooWide();
    return std::nullopt;
  }
  if (want.type == FieldType::Logical) {
    // True, false, or unknown ("?" or blank, which is read as false).
    const char c = r.raw(index).empty() ? ' ' : r.raw(index)[0];
    if (std::string_view("TtYyFfNn? ").find(c) == std::string_view::npos)
      return std::string("不是逻辑值");
    return std::nullopt;
  }
  if (want.type == FieldType::Numeric) {
    const auto v = r.checkedNumber(index);
    if (!v) return std::string("不是数值");
    const double largest = std::pow(10.0, want.length) - 1;
    // With a declared length of 3 the largest is 999, so 0 and 999 pass while 12.5, -1 and 1000
    // are refused. A NaN fails the first test, as it never equals itself, and an infinity fails
    // the last.
    if (*v != std::floor(*v) || *v < 0 || *v > largest)
      return "不是本系统能存放的" + std::to_string(want.length) + "位整数";
  }
  // Values of the remaining types are not tested here; structureFault only holds them to the
  // declared type.
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ReceivedFileCheck::structureFault(const table::Table& file) {
  return structureFault(file, data::Perbase::entryFields(), data::Perbase::structure());
}

std::optional<std::string> ReceivedFileCheck::valueFault(const table::Record& r, int index,
                                                         const table::FieldSpec& ours) {
  return checkValue(r, index, ours);
}

// Finds each field by name in each record, against whatever fields and structure the caller gives;
// the overload with positions spares that search.
std::vector<ReceivedFieldFault> ReceivedFileCheck::recordFaults(
    const table::Record& r, const std::string& fileName, const std::vector<std::string>& fields,
    const table::Structure& ours) {
  std::vector<ReceivedFieldFault> out;
  for (const std::string& name : fields) {
    const int index = r.fieldIndex(name);
    if (index < 0) {
      out.push_back({index, "接收的数据文件“" + fileName + "”缺少字段" + name + "，不能接收！"});
      continue;
    }
    if (auto what = checkValue(r, index, declared(ours, name)))
      out.push_back({index, "接收的数据文件“" + fileName + "”第" + std::to_string(r.recno()) +
                                "条记录的字段" + name + *what + "，不能接收！"});
  }
  return out;
}

std::optional<std::string> ReceivedFileCheck::structureFault(
    const table::Table& file, const std::vector<std::string>& fields,
    const table::Structure& ours) {
  for (const std::string& name : fields) {
    const int index = file.fieldIndex(name);
    if (index < 0)
      return "接收的数据文件“" + fileNameOf(file) + "”缺少字段" + name + "，不能接收！";
    const table::Field& found = file.fields()[static_cast<std::size_t>(index)];
    const table::FieldSpec& want = declared(ours, name);
    if (!carries(want.type, found.type))
      return "接收的数据文件“" + fileNameOf(file) + "”的字段" + name + "类型不对，不能接收！";
    // A field wider than ours is let through, because checkValue still measures what each record
    // holds in it.
    if (data::ReceivedValue::narrower(want, found))
      return "接收的数据文件“" + fileNameOf(file) + "”的字段" + name + "的宽度" +
             std::to_string(found.length) + "窄于本系统的" + std::to_string(want.length) +
             "，不能接收！";
  }
  return std::nullopt;
}

std::vector<int> ReceivedFileCheck::positions(const table::Table& file) {
  std::vector<int> out;
  // A missing field keeps its negative index, so the list stays in step with entryFields, which
  // recordFaults relies on.
  for (const std::string& name : data::Perbase::entryFields()) out.push_back(file.fieldIndex(name));
  return out;
}

std::vector<ReceivedFieldFault> ReceivedFileCheck::recordFaults(const table::Record& r,
                                                                const std::string& fileName) {
  std::vector<int> at;
  for (const std::string& name : data::Perbase::entryFields()) at.push_back(r.fieldIndex(name));
  return recordFaults(r, fileName, at);
}

// `at` must come from a table with the record's own layout, in the order of entryFields.
std::vector<ReceivedFieldFault> ReceivedFileCheck::recordFaults(const table::Record& r,
                                                                const std::string& fileName,
                                                                const std::vector<int>& at) {
  // The 35 fields as declared in PERBASE.DBF, found once.
  static const std::vector<const table::FieldSpec*> declaredFields = [] {
    std::vector<const table::FieldSpec*> out;
    // Pointers into PERBASE.DBF's structure are kept for the life of the program, so structure()
    // must go on giving the same lasting object.
    for (const std::string& name : data::Perbase::entryFields()) out.push_back(&declared(name));
    return out;
  }();
  std::vector<ReceivedFieldFault> out;
  const auto& names = data::Perbase::entryFields();
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    // A list shorter than the entry fields counts the rest as missing instead of reading past its
    // end.
    const int index = i < at.size() ? at[i] : -1;
    if (index < 0) {
      // The negative index goes out with the fault and tells the caller that there is no field to
      // empty.
      out.push_back({index, "接收的数据文件“" + fileName + "”缺少字段" + name + "，不能接收！"});
      continue;
    }
    if (auto what = checkValue(r, index, *declaredFields[i]))
      out.push_back({index, "接收的数据文件“" + fileName + "”第" + std::to_string(r.recno()) +
                                "条记录的字段" + name + *what + "，不能接收！"});
  }
  return out;
}

}  // namespace lanshan::exchange
