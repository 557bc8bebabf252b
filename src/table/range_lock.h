#pragma once
// An OFD byte-range lock of an open file, held for the object's life. OFD
// locks belong to the open file description, so two handles of one table
// in one process wait for each other as two processes do; they are
// independent of the whole-file flock that tells shared from exclusive
// opens.
#include <cstdint>
#include <filesystem>

namespace lanshan::table::detail {

class RangeLock {
 public:
  enum class Kind { Read, Write };

  // Waits until the range [start, start + length) can be had.
  RangeLock(int fd, const std::filesystem::path& path, Kind kind, std::uint64_t start,
            std::uint64_t length);
  ~RangeLock();
  RangeLock(const RangeLock&) = delete;
  RangeLock& operator=(const RangeLock&) = delete;

 private:
  int fd_;
  std::uint64_t start_;
  std::uint64_t length_;
};

}  // namespace lanshan::table::detail
