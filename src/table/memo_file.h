#pragma once
// The memo file beside a table: FoxPro .FPT (a 512-byte header with the next
// free block big-endian at 0 and the block size big-endian at 6; each memo a
// block with its type and length, both 4 bytes big-endian, then the text) or
// dBASE III .DBT (512-byte blocks, text ended by 0x1A 0x1A).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "table/pair_mark.h"

namespace lanshan::table::detail {

enum class MemoKind { None, Fpt, Dbt };

class MemoFile {
 public:
  static constexpr std::uint32_t kFptBlockSize = 64;
  static constexpr std::uint32_t kHeaderSize = 512;
  // No memo the offices write comes near this; a length beyond it is damage
  // (or a hole in a sparse file), never allocated or read.
  static constexpr std::uint64_t kLargestMemo = std::uint64_t(64) << 20;

  // Takes ownership of fd; reads and checks the header.
  MemoFile(int fd, std::filesystem::path path, MemoKind kind);
  ~MemoFile();
  MemoFile(const MemoFile&) = delete;
  MemoFile& operator=(const MemoFile&) = delete;

  // Writes the header of an empty memo file to fd, with the pair mark when
  // one is given.
  static void writeEmpty(int fd, const std::filesystem::path& path, MemoKind kind,
                         const PairMark* mark = nullptr);

  // The stored bytes of the memo starting at block (empty for block 0).
  std::string read(std::uint32_t block) const;
  // Stores bytes in new blocks at the end and returns the first; the caller
  // holds the table's append lock. The file grows by the blocks of the text
  // only; a header whose next free block lies past the end is damage.
  std::uint32_t write(std::string_view bytes);

  int fd() const { return fd_; }
  const std::filesystem::path& path() const { return path_; }
  MemoKind kind() const { return kind_; }
  std::uint32_t blockSize() const { return blockSize_; }
  // The pair mark in the header as it was opened.
  const std::optional<PairMark>& mark() const { return mark_; }

 private:
  std::uint64_t size() const;
  std::string readFpt(std::uint64_t offset) const;
  std::string readDbt(std::uint64_t offset) const;
  void preadExact(char* buf, std::size_t n, std::uint64_t offset) const;

  int fd_;
  std::filesystem::path path_;
  MemoKind kind_;
  std::uint32_t blockSize_ = 512;
  std::optional<PairMark> mark_;
};

}  // namespace lanshan::table::detail
