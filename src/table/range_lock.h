#pragma once
// An OFD byte-range lock of an open file, held for the object's life. OFD
// locks belong to the open file description, so two handles of one table
// in one process wait for each other as two processes do; they are
// independent of the whole-file flock that tells shared from exclusive
// opens. They also meet the record locks that other programs (dBASE and
// FoxPro of other offices, under whatever runs them) take on the same
// bytes.
#include <cstdint>
#include <filesystem>

namespace lanshan::table::detail {

class RangeLock {
 public:
  enum class Kind { Read, Write };

  // Takes the range [start, start + length), waiting for whoever holds it
  // at most lockWait(); then TableError Locked naming the table and what
  // holds the range.
  RangeLock(int fd, const std::filesystem::path& path, Kind kind, std::uint64_t start,
            std::uint64_t length);
  ~RangeLock();
  RangeLock(const RangeLock&) = delete;
  RangeLock& operator=(const RangeLock&) = delete;

 private:
  void waitFor(const std::filesystem::path& path, short type);

  int fd_;
  std::uint64_t start_;
  std::uint64_t length_;
};

}  // namespace lanshan::table::detail
