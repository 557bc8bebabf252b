#pragma once
// A table written whole beside its destination, then put in its place: the
// new file and its memo file are synced before they are renamed over the
// old ones, the memo file first. A table with memo fields carries a pair
// mark in both files, so that the old table beside the new memo file (a
// process that died between the renames) is never read: the next open puts
// the new table, still whole in its work file, in its place.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "table/memo_file.h"
#include "table/pair_mark.h"
#include "table/replace_intent.h"
#include "table/table_file.h"

namespace lanshan::table::detail {

class NewTable {
 public:
  enum class Memo { Fresh, KeepOld };

  // `ownTable` is true when the caller holds the destination open
  // exclusively (pack, zap); otherwise an existing destination must not be
  // open anywhere. With Memo::Fresh and memo fields, a new memo file is
  // made and both files get a new pair mark; with Memo::KeepOld the old
  // memo file stays, and the table keeps the mark of `layout`.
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

  // Syncs both files and renames them into place, the memo file first;
  // then removes the work files that ended processes left beside the
  // destination.
  void commit();

  // After commit: the new table's descriptor, locked exclusively, and its
  // memo file (null when none was made).
  int releaseFd();
  std::unique_ptr<MemoFile> releaseMemo();

 private:
  void flush();
  // Closes and removes what was made, short of a commit.
  void abandon() noexcept;

  std::filesystem::path dest_;
  std::filesystem::path memoDest_;
  std::filesystem::path temp_;
  std::filesystem::path memoTemp_;
  Layout layout_;
  int fd_ = -1;
  int guardFd_ = -1;  // the old destination, locked so that no one opens it meanwhile
  std::unique_ptr<MemoFile> memo_;
  std::optional<ReplaceIntent> intent_;
  std::string buffer_;
  std::uint64_t written_ = 0;
  std::uint32_t count_ = 0;
  bool committed_ = false;
  bool memoReplaced_ = false;
};

}  // namespace lanshan::table::detail
