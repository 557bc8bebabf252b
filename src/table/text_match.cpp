#include "table/text_match.h"

#include "table/failures.h"
#include "text/gbk.h"

namespace lanshan::table {
namespace {

std::string_view trimBlanks(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return s;
}

}  // namespace

TextMatch TextMatch::prefix(const Table& table, std::string_view field, std::string_view utf8) {
  return TextMatch(table, field, utf8, Kind::Prefix);
}

TextMatch TextMatch::exact(const Table& table, std::string_view field, std::string_view utf8) {
  return TextMatch(table, field, utf8, Kind::Exact);
}

TextMatch::TextMatch(const Table& table, std::string_view field, std::string_view utf8, Kind kind)
    : kind_(kind), field_(table.fieldIndex(field)) {
  if (field_ < 0) detail::failNoSuchField(table.path(), field);
  if (table.fields()[field_].type != FieldType::Character)
    detail::failWrongType(table.path(), field, "不是字符字段");
  auto gbk = text::toGbk(utf8);
  if (!gbk) detail::failNotGbkValue(table.path(), field);
  bytes_ = kind == Kind::Exact ? std::string(trimBlanks(*gbk)) : std::move(*gbk);
  const Field& f = table.fields()[field_];
  offset_ = static_cast<std::size_t>(f.offset);
  width_ = static_cast<std::size_t>(f.length);
  plainPrefix_ = kind == Kind::Prefix && (bytes_.empty() || bytes_.back() != ' ');
}

bool TextMatch::operator()(const Record& record) const {
  const std::string& all = record.bytes();
  // A record of this table's layout (the one the match was made for); the
  // checked accessor for anything else.
  std::string_view stored = all.size() >= offset_ + width_
                                ? std::string_view(all.data() + offset_, width_)
                                : record.raw(field_);
  if (plainPrefix_) return stored.starts_with(bytes_);
  if (kind_ == Kind::Exact) return trimBlanks(stored) == bytes_;
  // The stored value without its padding must begin with the text; the
  // padding never counts, so a padded field does not match a longer text.
  while (!stored.empty() && stored.back() == ' ') stored.remove_suffix(1);
  return stored.substr(0, bytes_.size()) == bytes_;
}

}  // namespace lanshan::table
