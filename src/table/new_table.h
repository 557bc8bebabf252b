#pragma once
// A table written whole beside its destination, then put in its place:
// the new file (and its memo file) is synced before it is renamed over
// the old, so a power cut leaves either the old table or the new one.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "table/memo_file.h"
#include "table/table_file.h"

namespace lanshan::table::detail {

class NewTable {
 public:
  enum class Memo { Fresh, KeepOld };

  // `ownTable` is true when the caller holds the destination open
  // exclusively (pack, zap); otherwise an existing destination must not be
  // open anywhere. With Memo::Fresh and memo fields, a new memo file is made.
  NewTable(const std::filesystem::path& dest, Layout layout, bool ownTable, Memo memo);
  ~NewTable();
  NewTable(const NewTable&) = delete;
  NewTable& operator=(const NewTable&) = delete;

  const Layout& layout() const { return layout_; }
  const std::filesystem::path& path() const { return dest_; }
  std::uint32_t count() const { return count_; }

  void add(std::string_view record);
  // Stores memo text in the new memo file and returns its block.
  std::uint32_t storeMemo(std::string_view gbk);

  // Syncs both files and renames them into place: the memo file first when
  // `memoFirst` (its old table's pointers then lead to new text only until
  // the second rename, an instant later), else the table first.
  void commit(bool memoFirst);

  // After commit: the new table's descriptor, locked exclusively, and its
  // memo file (null when none was made).
  int releaseFd();
  std::unique_ptr<MemoFile> releaseMemo();

 private:
  void flush();

  std::filesystem::path dest_;
  std::filesystem::path memoDest_;
  std::filesystem::path temp_;
  std::filesystem::path memoTemp_;
  Layout layout_;
  int fd_ = -1;
  int guardFd_ = -1;  // the old destination, locked so that no one opens it meanwhile
  std::unique_ptr<MemoFile> memo_;
  std::string buffer_;
  std::uint64_t written_ = 0;
  std::uint32_t count_ = 0;
  bool committed_ = false;
};

}  // namespace lanshan::table::detail
