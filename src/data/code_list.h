#pragma once
// A code table loaded for a drop-down list: a list of names and a parallel
// list of codes, in the table's physical order. Two rows of the same name
// are told apart by their position.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lanshan::data {

class CodeList {
 public:
  void add(std::string code, std::string name);
  void removeAt(std::size_t index);

  std::size_t size() const { return codes_.size(); }
  bool empty() const { return codes_.empty(); }
  const std::vector<std::string>& names() const { return names_; }
  const std::vector<std::string>& codes() const { return codes_; }
  const std::string& codeAt(std::size_t index) const { return codes_.at(index); }
  const std::string& nameAt(std::size_t index) const { return names_.at(index); }

  // The width in bytes of the NAME field of the table the rows came from
  // (0 when not known), so that a list box is made wide enough for any name.
  int nameWidth() const { return nameWidth_; }
  void setNameWidth(int bytes) { nameWidth_ = bytes; }

  // The first row whose code equals `code` (both trimmed); nullopt when none.
  std::optional<std::size_t> indexOfCode(std::string_view code) const;
  // The first row whose trimmed name equals `name` trimmed.
  std::optional<std::size_t> indexOfName(std::string_view name) const;

 private:
  std::vector<std::string> codes_;
  std::vector<std::string> names_;
  int nameWidth_ = 0;
};

}  // namespace lanshan::data
