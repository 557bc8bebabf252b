/*
 * Turns the raw bytes of one table record into typed values and back, using the field list of the
 * shared TableFile. Overloads that take a name resolve it with requireField(); the index forms
 * then reach the bytes through raw(), which checks the index. Setters change only this object:
 * field bytes go into bytes_ through setRaw(), while new memo text waits in pendingMemos_, where
 * readers look before they turn to the file. copyMatchingFields() builds on these getters and
 * setters to carry values between records of different layouts.
 */
#include "table/record.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "table/byte_order.h"
#include "table/failures.h"
#include "table/table_file.h"
#include "text/gbk.h"

namespace lanshan::table {

namespace {

// NUL counts as a blank at both ends, so a field filled with zero bytes trims to nothing just as
// one filled with spaces.
std::string_view trimBlanks(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
  while (!s.empty() && (s.front() == ' ' || s.front() == '\0')) s.remove_prefix(1);
  return s;
}

std::string_view trimRightBlanks(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
  return s;
}

// Blank text reads as 0; otherwise the whole text must be a number, so "12a" or a value out of
// range gives nullopt. An exponent such as "1E3" is accepted.
std::optional<double> parseNumber(std::string_view s) {
  s = trimBlanks(s);
  if (s.empty()) return 0.0;
  // from_chars takes a minus sign but not a plus.
  if (s.front() == '+') s.remove_prefix(1);
  double value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

// Blanks around a sign, digits and at most one decimal point, as the
// offices' programs write a number; at least one digit unless all blank.
std::optional<double> parseWrittenNumber(std::string_view s) {
  s = trimBlanks(s);
  if (s.empty()) return 0.0;
  std::size_t i = (s.front() == '-' || s.front() == '+') ? 1 : 0;
  bool digit = false, point = false;
  for (std::size_t j = i; j < s.size(); ++j) {
    if (s[j] >= '0' && s[j] <= '9') digit = true;
    else if (s[j] == '.' && !point) point = true;
    else return std::nullopt;
  }
  // Signs and points alone, such as "-.", are refused here; an exponent such as "1E3" has already
  // failed on its letter.
  if (!digit) return std::nullopt;
  return parseNumber(s);
}

// Julian day number to the calendar (the later FoxPro date-time field).
text::Date fromJulian(std::int64_t jdn) {
  // Zero, negative and far-off day numbers give a default Date, and the upper bound keeps the year
  // within an int.
  if (jdn <= 0 || jdn > 100000000) return {};
  // Years are counted from March so that the leap day falls last. Day 2451545 gives a = 2483589, b
  // = 67 centuries, c = 36465 days into the century, d = 99 years, e = 306 days into the year and
  // m = 10, which is January: 2000-01-01.
  std::int64_t a = jdn + 32044;
  std::int64_t b = (4 * a + 3) / 146097;
  std::int64_t c = a - 146097 * b / 4;
  std::int64_t d = (4 * c + 3) / 1461;
  std::int64_t e = c - 1461 * d / 4;
  std::int64_t m = (5 * e + 2) / 153;
  text::Date out;
  out.day = static_cast<int>(e - (153 * m + 2) / 5 + 1);
  out.month = static_cast<int>(m + 3 - 12 * (m / 10));
  out.year = static_cast<int>(100 * b + d - 4800 + m / 10);
  return out;
}

std::string formatDouble(double v, const char* fmt) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, v);
  return buf;
}

}  // namespace

Record::Record(std::shared_ptr<const detail::TableFile> file, std::string bytes,
               std::uint32_t recno)
    : file_(std::move(file)), bytes_(std::move(bytes)), recno_(recno) {}

void Record::assign(std::string_view bytes, std::uint32_t recno) {
  bytes_.assign(bytes.data(), bytes.size());
  recno_ = recno;
  // Memo text waiting for the previous record must go, or memoBytes() would return it as the text
  // of the new one.
  pendingMemos_.clear();
}

int Record::fieldIndex(std::string_view name) const { return file_->fieldIndex(name); }

const std::vector<Field>& Record::fields() const { return file_->fields(); }

bool Record::deleted() const { return !bytes_.empty() && bytes_[0] == '*'; }

// The view points into bytes_: setRaw() changes what it shows, and assign() can leave it dangling.
// Offsets count from the deletion flag at byte 0.
std::string_view Record::raw(int index) const {
  const auto& fs = file_->fields();
  if (index < 0 || static_cast<std::size_t>(index) >= fs.size())
    detail::failNoSuchField(file_->path(), std::to_string(index));
  const Field& f = fs[static_cast<std::size_t>(index)];
  return std::string_view(bytes_).substr(static_cast<std::size_t>(f.offset),
                                         static_cast<std::size_t>(f.length));
}

std::string_view Record::raw(std::string_view field) const {
  return raw(file_->requireField(field));
}

std::string Record::memoBytes(int index) const {
  auto it = pendingMemos_.find(index);
  if (it != pendingMemos_.end()) return it->second;
  raw(index);
  return file_->readMemo(index, bytes_);
}

std::string Record::text(std::string_view field) const { return text(file_->requireField(field)); }

std::string Record::text(int index) const {
  std::string_view r = raw(index);
  const Field& f = file_->fields()[static_cast<std::size_t>(index)];
  auto decode = [&](std::string_view gbk) {
    auto utf8 = text::fromGbk(gbk);
    if (!utf8) detail::failNotGbkStored(file_->path(), f.name, recno_);
    return *utf8;
  };
  // Character text keeps its leading blanks, while numbers, padded on the left, and dates lose the
  // blanks on both sides.
  switch (f.type) {
    case FieldType::Character: return decode(trimRightBlanks(r));
    case FieldType::Memo: return decode(memoBytes(index));
    case FieldType::Numeric: case FieldType::Float: case FieldType::Date:
      return decode(trimBlanks(r));
    case FieldType::Logical: {
      auto v = logical(f.name);
      return v ? (*v ? "T" : "F") : "";
    }
    case FieldType::Integer:
      return std::to_string(static_cast<std::int32_t>(detail::getLe32(r.data())));
    case FieldType::Double: {
      double v;
      std::uint64_t bits = detail::getLe64(r.data());
      std::memcpy(&v, &bits, sizeof v);
      return formatDouble(v, "%.15g");
    }
    case FieldType::Currency: {
      // Ten-thousandths in a signed 64-bit integer.
      auto v = static_cast<std::int64_t>(detail::getLe64(r.data()));
      // Negating as unsigned holds even for the smallest int64, and the sign is printed apart
      // because -5 / 10000 would lose it: -5 gives "-0.0005".
      std::uint64_t magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(v) : std::uint64_t(v);
      char buf[32];
      std::snprintf(buf, sizeof buf, "%s%llu.%04llu", v < 0 ? "-" : "",
                    static_cast<unsigned long long>(magnitude / 10000),
                    static_cast<unsigned long long>(magnitude % 10000));
      return buf;
    }
    case FieldType::DateTime: {
      // Four bytes of day number, then four of milliseconds since midnight: 2451545 and 45296000
      // give "20000101123456".
      auto jdn = static_cast<std::int32_t>(detail::getLe32(r.data()));
      auto ms = detail::getLe32(r.data() + 4);
      text::Date d = fromJulian(jdn);
      if (d.isBlank()) return "";
      char buf[32];
      std::snprintf(buf, sizeof buf, "%04d%02d%02d%02u%02u%02u", d.year, d.month, d.day,
                    (ms / 3600000u) % 24u, (ms / 60000u) % 60u, (ms / 1000u) % 60u);
      return buf;
    }
  }
  return {};
}

double Record::number(std::string_view field) const { return number(file_->requireField(field)); }

double Record::number(int index) const {
  std::string_view r = raw(index);
  const Field& f = file_->fields()[static_cast<std::size_t>(index)];
  switch (f.type) {
    case FieldType::Numeric: case FieldType::Float: {
      auto v = parseNumber(r);
      return v ? *v : 0.0;  // unreadable digits count as nothing, as blank does
    }
    case FieldType::Integer: return static_cast<std::int32_t>(detail::getLe32(r.data()));
    case FieldType::Double: {
      double v;
      std::uint64_t bits = detail::getLe64(r.data());
      std::memcpy(&v, &bits, sizeof v);
      return v;
    }
    case FieldType::Currency:
      // Past 2^53 ten-thousandths a double no longer holds every amount exactly; text() keeps all
      // digits.
      return static_cast<double>(static_cast<std::int64_t>(detail::getLe64(r.data()))) / 10000.0;
    default: detail::failWrongType(file_->path(), f.name, "不是数值字段");
  }
}

std::optional<double> Record::checkedNumber(std::string_view field) const {
  return checkedNumber(file_->requireField(field));
}

// Tells bad data from zero, which number() can't: "12a" gives nullopt here and 0 there.
// Non-numeric field types give nullopt as well, where number() fails.
std::optional<double> Record::checkedNumber(int index) const {
  std::string_view r = raw(index);
  const Field& f = file_->fields()[static_cast<std::size_t>(index)];
  switch (f.type) {
    case FieldType::Numeric: case FieldType::Float: return parseWrittenNumber(r);
    case FieldType::Integer: case FieldType::Currency: return number(index);
    case FieldType::Double: {
      const double v = number(index);
      if (!std::isfinite(v)) return std::nullopt;
      return v;
    }
    default: return std::nullopt;
  }
}

text::Date Record::date(std::string_view field) const {
  int index = file_->requireField(field);
  std::string_view r = raw(index);
  const Field& f = file_->fields()[static_cast<std::size_t>(index)];
  if (f.type == FieldType::DateTime)
    return fromJulian(static_cast<std::int32_t>(detail::getLe32(r.data())));
  if (f.type != FieldType::Date) detail::failWrongType(file_->path(), f.name, "不是日期字段");
  // A field of blanks or NULs is handed over as empty text, and an unreadable date fails as a
  // corrupt table.
  auto d = text::parseDbfDate(trimBlanks(r).empty() ? std::string_view() : r);
  if (!d) detail::failCorrupt(file_->path(), "字段“" + f.name + "”的日期无效");
  return *d;
}

std::optional<bool> Record::logical(std::string_view field) const {
  return logical(file_->requireField(field));
}

std::optional<bool> Record::logical(int index) const {
  raw(index);
  const Field& f = file_->fields()[static_cast<std::size_t>(index)];
  if (f.type != FieldType::Logical) detail::failWrongType(file_->path(), f.name, "不是逻辑字段");
  switch (raw(index)[0]) {
    case 'T': case 't': case 'Y': case 'y': return true;
    case 'F': case 'f': case 'N': case 'n': return false;
    default: return std::nullopt;
  }
}

bool Record::isBlank(std::string_view field) const { return isBlank(file_->requireField(field)); }

bool Record::isBlank(int index) const {
  std::string_view r = raw(index);
  const Field& f = file_->fields()[static_cast<std::size_t>(index)];
  // Text set but not yet stored decides first; the block pointer in bytes_ still describes the old
  // text.
  if (f.type == FieldType::Memo) {
    auto it = pendingMemos_.find(index);
    if (it != pendingMemos_.end()) return it->second.empty();
    // Some writers give an empty memo a block of its own.
    return file_->memoBlock(index, bytes_) == 0 || memoBytes(index).empty();
  }
  for (char c : r)
    if (c != ' ' && c != '\0') return false;
  return true;
}

void Record::setRaw(std::string_view field, std::string_view bytes) {
  setRaw(file_->requireField(field), bytes);
}

// Writes exactly the field's width: longer input is cut at a plain byte count, shorter input is
// filled with blanks on the right, so neighbouring fields stay untouched.
void Record::setRaw(int index, std::string_view bytes) {
  raw(index);
  const Field& f = file_->fields()[static_cast<std::size_t>(index)];
  std::size_t width = static_cast<std::size_t>(f.length);
  std::size_t n = std::min(width, bytes.size());
  char* p = bytes_.data() + f.offset;
  std::memcpy(p, bytes.data(), n);
  std::memset(p + n, ' ', width - n);
  // Raw bytes of a memo field are its block pointer, so text still waiting would otherwise hide
  // the pointer just set.
  if (f.type == FieldType::Memo) pendingMemos_.erase(index);
}

void Record::setText(std::string_view field, std::string_view utf8) {
  setText(file_->requireField(field), utf8);
}

void Record::setText(int index, std::string_view utf8) {
  raw(index);
  const Field& f = file_->fields()[static_cast<std::size_t>(index)];
  switch (f.type) {
    case FieldType::Character: {
      auto gbk = text::toGbk(utf8);
      if (!gbk) detail::failNotGbkValue(file_->path(), f.name);
      // cutGbkBytes() comes first because setRaw() cuts by bytes and could split a two-byte
      // character.
      setRaw(index, text::cutGbkBytes(*gbk, static_cast<std::size_t>(f.length)));
      return;
    }
    case FieldType::Memo: {
      auto gbk = text::toGbk(utf8);
      if (!gbk) detail::failNotGbkValue(file_->path(), f.name);
      // bytes_ keeps the old block pointer; memoBytes() and isBlank() prefer this text from now
      // on.
      pendingMemos_[index] = std::move(*gbk);
      return;
    }
    case FieldType::Numeric: case FieldType::Float: {
      if (trimBlanks(utf8).empty()) return setRaw(index, "");
      auto v = parseNumber(utf8);
      if (!v) detail::failWrongType(file_->path(), f.name, "只能存放数值");
      return setNumber(index, *v);
    }
    case FieldType::Date: {
      auto d = text::parseDbfDate(trimBlanks(utf8));
      if (!d) detail::failWrongType(file_->path(), f.name, "只能存放日期");
      return setRaw(index, text::toDbfDate(*d));
    }
    case FieldType::Logical: {
      // Trimming also removes NULs, which matters below: strchr() finds the terminating NUL of its
      // list, so a lone NUL would pass as true.
      std::string_view t = trimBlanks(utf8);
      if (t.empty() || t == "?") return setLogical(f.name, std::nullopt);
      if (t.size() == 1 && std::strchr("TtYy", t[0])) return setLogical(f.name, true);
      if (t.size() == 1 && std::strchr("FfNn", t[0])) return setLogical(f.name, false);
      detail::failWrongType(file_->path(), f.name, "只能存放逻辑值");
    }
    default: detail::failWrongType(file_->path(), f.name, "只能读取，不能写入");
  }
}

void Record::setNumber(std::string_view field, double value) {
  setNumber(file_->requireField(field), value);
}

void Record::setNumber(int index, double value) {
  raw(index);
  const Field& f = file_->fields()[static_cast<std::size_t>(index)];
  if (f.type != FieldType::Numeric && f.type != FieldType::Float)
    detail::failWrongType(file_->path(), f.name, "不是可写的数值字段");
  if (!std::isfinite(value)) detail::failWrongType(file_->path(), f.name, "不能存放无穷大");
  // Halves round away from zero, as the offices' programs do.
  const double scale = std::pow(10.0, f.decimals);
  // With two decimals 0.125 becomes 12.5, then 13, then 0.13, where printf alone would give 0.12.
  // Values of 1e18 and more after scaling skip the rounding.
  if (std::fabs(value) * scale < 1e18) value = std::round(value * scale) / scale;
  char buf[400];
  std::size_t n = 0;
  if (f.decimals == 0 && std::fabs(value) < 1e15) {
    // A whole number, exact in a double: its digits as "%.0f" gives them,
    // without the sign of a negative zero.
    n = static_cast<std::size_t>(
        std::to_chars(buf, buf + sizeof buf, static_cast<long long>(value)).ptr - buf);
  } else {
    std::snprintf(buf, sizeof buf, "%.*f", f.decimals, value);
    n = std::strlen(buf);
    // A small negative such as -0.004 at two decimals prints as "-0.00"; the minus goes, and
    // moving n bytes takes the terminator along.
    if (buf[0] == '-' && std::string_view(buf, n).find_first_not_of("-0.") == std::string_view::npos)
      std::memmove(buf, buf + 1, n--);
  }
  // A number too wide is refused, never cut, since cutting would store a different value: 12345.6
  // needs 7 characters and fails in a width of 5.
  const auto width = static_cast<std::size_t>(f.length);
  if (n > width)
    detail::failWrongType(file_->path(), f.name, "的宽度放不下数值" + std::string(buf, n));
  std::string s(width - n, ' ');
  s.append(buf, n);
  setRaw(index, s);
}

void Record::setDate(std::string_view field, const text::Date& date) {
  int index = file_->requireField(field);
  const Field& f = file_->fields()[static_cast<std::size_t>(index)];
  if (f.type != FieldType::Date) detail::failWrongType(file_->path(), f.name, "不是日期字段");
  if (!date.isBlank() && !date.isValid())
    detail::failWrongType(file_->path(), f.name, "不能存放无效的日期");
  setRaw(index, text::toDbfDate(date));
}

void Record::setLogical(std::string_view field, std::optional<bool> value) {
  setLogical(file_->requireField(field), value);
}

void Record::setLogical(int index, std::optional<bool> value) {
  raw(index);
  const Field& f = file_->fields()[static_cast<std::size_t>(index)];
  if (f.type != FieldType::Logical) detail::failWrongType(file_->path(), f.name, "不是逻辑字段");
  // An unset value is stored as a blank, which logical() reads back as nullopt.
  setRaw(index, value ? (*value ? "T" : "F") : " ");
}

// Fields pair up by name, not position; those without a namesake keep what they hold. Failures
// from the setters pass through, leaving earlier fields already copied.
void Record::copyMatchingFields(const Record& from) {
  const auto& mine = fields();
  for (std::size_t i = 0; i < mine.size(); ++i) {
    const Field& to = mine[i];
    int j = from.fieldIndex(to.name);
    if (j < 0) continue;
    const Field& src = from.fields()[static_cast<std::size_t>(j)];
    const int idx = static_cast<int>(i);
    if (from.isBlank(j)) {
      // Blank stays blank whatever the types (no memo block, no 0 for a number).
      if (to.type == FieldType::Memo) pendingMemos_[idx].clear();
      else if (to.type != src.type && to.type != FieldType::Character) continue;
      else setRaw(idx, "");
      continue;
    }
    if (to.type == src.type) {
      switch (to.type) {
        case FieldType::Character: {
          std::string_view r = trimRightBlanks(from.raw(j));
          setRaw(idx, text::cutGbkBytes(r, static_cast<std::size_t>(to.length)));
          continue;
        }
        case FieldType::Numeric: case FieldType::Float:
          // The same shape allows a byte copy that keeps the digits as written. Otherwise the
          // value is formatted anew: 12.25 goes into a field with one decimal as 12.3, and one too
          // wide fails.
          if (to.length == src.length && to.decimals == src.decimals) setRaw(idx, from.raw(j));
          else setNumber(idx, from.number(j));
          continue;
        // The text is copied, not the block pointer, which has meaning only in the source's memo
        // file.
        case FieldType::Memo: pendingMemos_[idx] = from.memoBytes(j); continue;
        default:
          // Dates, logicals and the binary types have no conversion between lengths, so a
          // different length leaves the field alone.
          if (to.length == src.length) setRaw(idx, from.raw(j));
          continue;
      }
    }
    // Types differ: convert where the value keeps its meaning, else leave blank.
    const bool srcNumeric = src.type == FieldType::Numeric || src.type == FieldType::Float ||
                            src.type == FieldType::Integer || src.type == FieldType::Double ||
                            src.type == FieldType::Currency;
    switch (to.type) {
      case FieldType::Character: case FieldType::Memo:
        setText(idx, from.text(j));
        break;
      case FieldType::Numeric: case FieldType::Float:
        if (srcNumeric) {
          setNumber(idx, from.number(j));
        } else if (src.type == FieldType::Character) {
          if (auto v = parseNumber(from.raw(j))) setNumber(idx, *v);
        }
        break;
      case FieldType::Date:
        if (src.type == FieldType::DateTime) {
          setDate(to.name, from.date(src.name));
        } else if (src.type == FieldType::Character) {
          if (auto d = text::parseDbfDate(trimBlanks(from.raw(j)))) setRaw(idx, text::toDbfDate(*d));
        }
        break;
      case FieldType::Logical:
        if (src.type == FieldType::Character) {
          std::string_view t = trimBlanks(from.raw(j));
          // Only one lone letter is taken, and setText() normalizes it: "y" is stored as "T".
          if (t.size() == 1 && std::strchr("TtYyFfNn", t[0])) setText(idx, t);
        }
        break;
      // Integer, Double, Currency and DateTime fields are filled only from the same type;
      // setText() and setNumber() refuse them.
      default:
        break;
    }
  }
}

}  // namespace lanshan::table
