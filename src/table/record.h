#pragma once
// One record of a table: its bytes as stored, read and written through the
// field names. Text crosses as UTF-8 and is converted to GBK here; widths
// are GBK bytes.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "table/field.h"
#include "text/dates.h"

namespace lanshan::table {

namespace detail {
class TableFile;
}

class Record {
 public:
  // Field access by name is case-insensitive; an unknown name throws
  // TableError(NoSuchField). The index forms are for hot loops.
  int fieldIndex(std::string_view name) const;  // -1 when absent
  bool hasField(std::string_view name) const { return fieldIndex(name) >= 0; }
  const std::vector<Field>& fields() const;

  // C: the text with trailing blanks removed. M: the memo text.
  // N, F, I, B, Y: the number as written (trimmed). D: "YYYYMMDD" or "".
  // L: "T", "F" or "". Throws TableError(Encoding) on bytes that are not GBK.
  std::string text(std::string_view field) const;
  std::string text(int index) const;
  double number(std::string_view field) const;  // blank reads as 0
  // The reader for files from elsewhere: the number, or nullopt when the
  // field's bytes are no number (a numeric field holding anything but
  // blanks, a sign, digits and one decimal point; a binary number that is
  // not finite) or the field is not numeric. Blank reads as 0.
  std::optional<double> checkedNumber(std::string_view field) const;
  std::optional<double> checkedNumber(int index) const;
  text::Date date(std::string_view field) const;  // blank date for blank
  std::optional<bool> logical(std::string_view field) const;  // nullopt for '?' or blank
  bool isBlank(std::string_view field) const;

  // The stored bytes of the field (for C: GBK, padded). The view stays valid
  // until the record is changed or destroyed.
  std::string_view raw(std::string_view field) const;
  std::string_view raw(int index) const;

  // Setters change this copy only; Table::write or Table::append store it.
  // setText converts to GBK (TableError(Encoding) for a character GBK cannot
  // hold), cuts at the last whole character that fits and pads with blanks.
  // For a memo field it sets the memo text.
  void setText(std::string_view field, std::string_view utf8);
  void setNumber(std::string_view field, double value);  // right-aligned, with the field's decimals
  void setDate(std::string_view field, const text::Date& date);
  void setLogical(std::string_view field, std::optional<bool> value);
  void setRaw(std::string_view field, std::string_view bytes);  // padded/cut to the width

  // Copies every field that both records have by name (same type), as
  // "append from" does.
  void copyMatchingFields(const Record& from);

  std::uint32_t recno() const { return recno_; }  // 0 for a record not yet stored
  bool deleted() const;

  // Internal: used by the engine.
  Record(std::shared_ptr<const detail::TableFile> file, std::string bytes, std::uint32_t recno);
  const std::string& bytes() const { return bytes_; }
  const std::map<int, std::string>& pendingMemos() const { return pendingMemos_; }
  const std::shared_ptr<const detail::TableFile>& file() const { return file_; }
  // Reuses this record for other bytes of the same layout (scans).
  void assign(std::string_view bytes, std::uint32_t recno);
  // The memo's stored (or pending) GBK bytes.
  std::string memoBytes(int index) const;
  void setText(int index, std::string_view utf8);
  void setNumber(int index, double value);
  void setRaw(int index, std::string_view bytes);
  std::optional<bool> logical(int index) const;
  void setLogical(int index, std::optional<bool> value);
  double number(int index) const;
  bool isBlank(int index) const;

 private:
  std::shared_ptr<const detail::TableFile> file_;
  std::string bytes_;
  std::uint32_t recno_ = 0;
  std::map<int, std::string> pendingMemos_;  // field index -> GBK memo text
};

}  // namespace lanshan::table
