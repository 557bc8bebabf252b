#pragma once
// A test of one text field of a table against a text the program holds,
// made once and run on every record of a scan: the text is encoded to GBK
// once and the field looked up once, so each record costs a byte compare
// (no GBK decoding, no lookup by name).
//
//   const auto same = table::TextMatch::exact(perbase, "ID", id);
//   bool taken = perbase.locate(same).has_value();
#include <string>
#include <string_view>

#include "table/table.h"

namespace lanshan::table {

class TextMatch {
 public:
  enum class Kind {
    // The field, without its trailing blanks, begins with the text; an empty
    // text matches every record (the system's ordinary comparison).
    Prefix,
    // The field and the text are equal once both are trimmed (identities).
    Exact,
  };

  // TableError NoSuchField when the table has no such field, WrongType when
  // it is not a character field, Encoding when GBK cannot hold the text.
  static TextMatch prefix(const Table& table, std::string_view field, std::string_view utf8);
  static TextMatch exact(const Table& table, std::string_view field, std::string_view utf8);

  bool operator()(const Record& record) const;
  Kind kind() const { return kind_; }
  // The text as compared: GBK bytes (trimmed for Exact).
  const std::string& bytes() const { return bytes_; }

 private:
  TextMatch(const Table& table, std::string_view field, std::string_view utf8, Kind kind);
  Kind kind_;
  int field_;
  std::size_t offset_ = 0;  // the field's place in the record's bytes
  std::size_t width_ = 0;
  std::string bytes_;
  // A prefix without trailing blanks matches exactly when the stored bytes
  // begin with it, padding and all; no trimming is needed.
  bool plainPrefix_ = false;
};

}  // namespace lanshan::table
