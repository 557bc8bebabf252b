/*
 * Reads a table written as text and writes it as a .DBF. The text has FIELD lines declaring the
 * structure, then the line ROWS, then one line per record with values parted by bars. parse goes
 * through the lines once and hands each to a Parser, which checks it against the fields declared
 * so far and throws a SourceError with the line number on the first fault. writeTo relies on those
 * checks: it converts the values without testing them again, so a TableSource should come from
 * parse or read.
 */
#include "kit/table_source.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

#include "kit/source_error.h"
#include "table/table.h"
#include "text/dates.h"
#include "text/gbk.h"

namespace lanshan::kit {
namespace {

using table::FieldSpec;
using table::FieldType;

// Strips spaces and tabs only. The result is a view into s, so the text behind s must outlive it.
std::string_view trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

std::vector<std::string> words(std::string_view s) {
  std::vector<std::string> out;
  std::istringstream in{std::string(s)};
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

// False for an empty string, which the callers rely on: stoi is never given an empty word, and
// checkNumber refuses a number with no digits before the point.
bool allDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

bool validFieldName(const std::string& name) {
  if (name.empty() || name.size() > 10) return false;
  if (!std::isalpha(static_cast<unsigned char>(name[0]))) return false;
  return std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

// Holds what the checks need from one line to the next: the file, the current line for messages,
// and the names declared so far. setLine must be called before a line is checked, or a fault is
// reported at the wrong place.
class Parser {
 public:
  explicit Parser(std::string fileName) : file_(std::move(fileName)) {}

  [[noreturn]] void fail(const std::string& problem) const { throw SourceError(file_, line_, problem); }

  void fieldLine(std::string_view rest, table::Structure& fields) {
    const auto w = words(rest);
    if (w.size() < 3 || w.size() > 4) fail("FIELD wants: name type width [decimals]");
    std::string name = w[0];
    // Upper-cased before the checks, so that "code" and "CODE" count as the same field and are
    // refused as a duplicate. The message about a bad name still quotes it as written.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    if (!validFieldName(name)) fail("field name \"" + w[0] + "\" is not 1 to 10 letters, digits or _ starting with a letter");
    if (!names_.insert(name).second) fail("field " + name + " is declared twice");
    if (w[1].size() != 1 || std::string_view("CNFDLM").find(static_cast<char>(std::toupper(w[1][0]))) == std::string_view::npos)
      fail("field " + name + ": type \"" + w[1] + "\" is not one of C N F D L M");
    // The cast works because the values of FieldType are the type letters themselves; the test
    // above has let through only the six letters listed.
    const auto type = static_cast<FieldType>(std::toupper(w[1][0]));
    // The limit of three digits also keeps stoi from overflowing; the real range is checked in
    // checkWidth.
    if (!allDigits(w[2]) || w[2].size() > 3) fail("field " + name + ": width \"" + w[2] + "\" is not a number");
    const int width = std::stoi(w[2]);
    int decimals = 0;
    if (w.size() == 4) {
      if (!allDigits(w[3]) || w[3].size() > 2) fail("field " + name + ": decimals \"" + w[3] + "\" is not a number");
      decimals = std::stoi(w[3]);
    }
    checkWidth(name, type, width, decimals);
    fields.push_back(FieldSpec{name, type, width, decimals});
  }

  void checkWidth(const std::string& name, FieldType type, int width, int decimals) const {
    const auto need = [&](bool ok, const std::string& what) {
      if (!ok) fail("field " + name + ": " + what);
    };
    if (decimals != 0) need(type == FieldType::Numeric || type == FieldType::Float, "only N and F fields have decimals");
    switch (type) {
      case FieldType::Character: need(width >= 1 && width <= 254, "a C field is 1 to 254 bytes wide"); break;
      case FieldType::Numeric:
      case FieldType::Float:
        need(width >= 1 && width <= 20, "an N or F field is 1 to 20 wide");
        // Two places are kept for one digit and the point. A width of 5 allows up to 3 decimals,
        // as in 9.999; a width of 2 allows none.
        need(decimals == 0 || decimals <= width - 2, "the decimals need two places less than the width");
        break;
      case FieldType::Date: need(width == 8, "a D field is 8 wide"); break;
      case FieldType::Logical: need(width == 1, "an L field is 1 wide"); break;
      case FieldType::Memo: need(width == 10, "an M field is 10 wide"); break;
      default: fail("field " + name + ": unsupported type");
    }
  }

  // Splits a row at the unescaped bars and resolves \| \\ \n.
  std::vector<std::string> splitRow(std::string_view line) const {
    // Starts with one empty value, so a line with n bars gives n + 1 values: a||b gives "a", ""
    // and "b", and a bar at the end adds an empty last value.
    std::vector<std::string> values(1);
    // Going byte by byte is right for UTF-8, where no byte of a multi-byte character equals a bar
    // or a backslash. In GBK the second byte can be either, so the text must not be converted
    // before it is split.
    for (std::size_t i = 0; i < line.size(); ++i) {
      const char c = line[i];
      if (c == '|') {
        values.emplace_back();
      } else if (c == '\\') {
        if (i + 1 >= line.size()) fail("a \\ at the end of the line (write \\\\ for a backslash)");
        const char e = line[++i];
        if (e == '|') values.back() += '|';
        else if (e == '\\') values.back() += '\\';
        else if (e == 'n') values.back() += '\n';
        else fail(std::string("unknown escape \\") + e + " (only \\|, \\\\ and \\n)");
      } else {
        values.back() += c;
      }
    }
    return values;
  }

  void checkValue(const FieldSpec& f, const std::string& v) const {
    // An empty value means a blank field and is accepted for each type; writeTo leaves such a
    // field as blank() made it.
    if (v.empty()) return;
    // bad throws through fail and does not return, so each check below may count on the ones
    // before it having passed.
    const auto bad = [&](const std::string& why) { fail("field " + f.name + ": \"" + v + "\" " + why); };
    switch (f.type) {
      case FieldType::Character:
        if (!text::isGbkEncodable(v)) bad("has a character that GBK cannot hold, or is not UTF-8");
        // Width is measured in GBK bytes, as stored, not in UTF-8 bytes or characters. Two Chinese
        // characters take 4 bytes here, though they are 6 in the source.
        if (text::gbkWidth(v) > static_cast<std::size_t>(f.length))
          bad("is " + std::to_string(text::gbkWidth(v)) + " bytes wide, the field " + std::to_string(f.length));
        if (v.find('\n') != std::string::npos) bad("has a line break, which only a memo field holds");
        break;
      case FieldType::Memo:
        if (!text::isGbkEncodable(v)) bad("has a character that GBK cannot hold, or is not UTF-8");
        break;
      case FieldType::Numeric:
      case FieldType::Float: checkNumber(f, v, bad); break;
      case FieldType::Date: {
        const auto d = text::parseDbfDate(v);
        // The length is tested as well as the parse, so that only the full eight-character form
        // passes. A blank date has to be written as an empty value.
        if (v.size() != 8 || !d || d->isBlank()) bad("is not a date YYYYMMDD");
        break;
      }
      case FieldType::Logical:
        if (v != "T" && v != "F") bad("is not T or F");
        break;
      default: break;
    }
  }

  template <typename Bad>
  static void checkNumber(const FieldSpec& f, const std::string& v, const Bad& bad) {
    std::string_view s = v;
    const bool negative = !s.empty() && s[0] == '-';
    if (negative) s.remove_prefix(1);
    const auto dot = s.find('.');
    const std::string_view whole = s.substr(0, dot);
    const std::string_view frac = dot == std::string_view::npos ? std::string_view{} : s.substr(dot + 1);
    // Digits are wanted on both sides of a point: "0.5" passes, ".5", "5." and "+5" do not. This
    // also ensures whole is not empty, without which whole.size() - 1 below would wrap around.
    if (!allDigits(whole) || (dot != std::string_view::npos && !allDigits(frac))) bad("is not a number");
    if (static_cast<int>(frac.size()) > f.decimals)
      bad("has more decimals than the field's " + std::to_string(f.decimals));
    // Counts the digits left once leading zeros are dropped, at least one. For "007" it is 3 -
    // min(2, 2) = 1; for "000" nothing but zeros is found, the search gives npos, and 3 - min(2,
    // npos) is again 1.
    const auto significant = std::max<std::size_t>(1, whole.size() - std::min(whole.size() - 1, whole.find_first_not_of('0')));
    // Counts the field's full decimals, not those written, because numberBytes pads them. "-12.5"
    // with 2 decimals needs 1 + 2 + 3 = 6 places, as "-12.50".
    const std::size_t width = (negative ? 1 : 0) + significant + (f.decimals > 0 ? 1 + f.decimals : 0);
    if (width > static_cast<std::size_t>(f.length)) bad("does not fit the field's width " + std::to_string(f.length));
  }

  void setLine(int line) { line_ = line; }

 private:
  std::string file_;
  int line_ = 0;
  std::set<std::string> names_;
};

// The number as the field stores it: right-aligned, with exactly the
// field's decimals. The parser has checked that it fits.
std::string numberBytes(const FieldSpec& f, const std::string& v) {
  // For example, "-007.5" in a field 8 wide with 2 decimals: whole becomes "7", frac "50", and the
  // result is "-7.50" after three spaces.
  std::string_view s = v;
  const bool negative = !s.empty() && s[0] == '-';
  if (negative) s.remove_prefix(1);
  const auto dot = s.find('.');
  std::string whole(s.substr(0, dot));
  std::string frac = dot == std::string_view::npos ? std::string{} : std::string(s.substr(dot + 1));
  whole.erase(0, std::min(whole.size() - 1, whole.find_first_not_of('0')));
  // Only ever lengthens frac, since checkNumber has refused more decimals than the field has.
  frac.resize(static_cast<std::size_t>(f.decimals), '0');
  // A zero loses its minus sign, so "-0.0" is stored like "0.0".
  const bool zero = whole == "0" && frac.find_first_not_of('0') == std::string::npos;
  std::string out = (negative && !zero ? "-" : "") + whole + (f.decimals > 0 ? "." + frac : "");
  // The subtraction is unsigned and would wrap if out were longer than the field. checkNumber
  // counts at least as many places as out has, so its check prevents that.
  return std::string(static_cast<std::size_t>(f.length) - out.size(), ' ') + out;
}

}  // namespace

TableSource TableSource::parse(std::string_view text, const std::string& fileName) {
  TableSource source;
  source.fileName_ = fileName;
  Parser parser(fileName);
  bool inRows = false;
  int lineNo = 0;
  std::size_t pos = 0;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;  // a byte-order mark some editors add
  // The <= lets the last line through when it has no newline. After it pos is size + 1 and the
  // loop ends. A text ending in a newline gives one more, empty line, which is skipped.
  while (pos <= text.size()) {
    auto end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    parser.setLine(lineNo);
    // Files with CRLF line ends are accepted; a \r left in place would become part of the row's
    // last value.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // A line is a comment only when # is its very first character, and this holds among the rows
    // too. With a space before it, the line is read as a declaration or a row.
    if (!line.empty() && line.front() == '#') continue;
    // Blank lines are skipped among the rows as well, so a record with only blank fields has to be
    // written with its bars: "||" for three fields.
    if (trimmed(line).empty()) continue;
    if (!inRows) {
      const auto t = trimmed(line);
      if (t == "ROWS") {
        if (source.fields_.empty()) parser.fail("ROWS before any FIELD");
        // There is no way back: after ROWS each line is a record, even one that begins with FIELD.
        inRows = true;
      } else if (t.substr(0, 6) == "FIELD " || t.substr(0, 6) == "FIELD\t") {
        parser.fieldLine(t.substr(6), source.fields_);
      } else {
        parser.fail("expected FIELD or ROWS, found \"" + std::string(t) + "\"");
      }
      continue;
    }
    // Splits the whole line, not the trimmed one, so spaces around a value are kept as part of it.
    auto values = parser.splitRow(line);
    if (values.size() != source.fields_.size())
      parser.fail(std::to_string(values.size()) + " values for " + std::to_string(source.fields_.size()) + " fields");
    for (std::size_t i = 0; i < values.size(); ++i) parser.checkValue(source.fields_[i], values[i]);
    source.rows_.push_back(SourceRow{lineNo, std::move(values)});
  }
  if (source.fields_.empty()) throw SourceError(fileName, 0, "no FIELD line");
  return source;
}

TableSource TableSource::read(const std::filesystem::path& file, const std::string& fileName) {
  // Binary mode hands the bytes to parse unchanged, including the mark and the \r it deals with
  // itself.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SourceError(fileName, 0, "cannot be read");
  std::ostringstream content;
  content << in.rdbuf();
  // Tests in and not content: inserting an empty file's buffer sets failbit on content, yet an
  // empty file has been read without error.
  if (in.bad()) throw SourceError(fileName, 0, "cannot be read");
  return parse(content.str(), fileName);
}

bool TableSource::hasMemo() const {
  return std::any_of(fields_.begin(), fields_.end(), [](const FieldSpec& f) { return f.type == FieldType::Memo; });
}

// Creates the table at dbf and appends the rows in source order, so the first row becomes record
// 1. The count is taken before close, while the table is still open.
std::uint32_t TableSource::writeTo(const std::filesystem::path& dbf) const {
  auto t = table::Table::create(dbf, fields_);
  for (const auto& row : rows_) {
    auto record = t.blank();
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      const auto& f = fields_[i];
      // The index fits both lists, because parse refuses a row whose number of values differs from
      // the number of fields.
      const auto& v = row.values[i];
      if (v.empty()) continue;
      switch (f.type) {
        case FieldType::Numeric:
        // Stored as bytes already formatted, so the digits in the source reach the field without
        // passing through a double and its rounding.
        case FieldType::Float: record.setRaw(f.name, numberBytes(f, v)); break;
        // checkValue has parsed the same text, so the optional holds a date here.
        case FieldType::Date: record.setDate(f.name, *text::parseDbfDate(v)); break;
        case FieldType::Logical: record.setLogical(f.name, v == "T"); break;
        default: record.setText(f.name, v); break;
      }
    }
    t.append(record);
  }
  const auto count = t.recordCount();
  t.close();
  return count;
}

}  // namespace lanshan::kit
