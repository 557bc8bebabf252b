/*
 * Repeats pwrite until the buffer is used up, leaving the descriptor's own file position alone.
 */
#include "table/write_at.h"

#include <unistd.h>

#include <cerrno>

#include "table/failures.h"

namespace lanshan::table::detail {

void writeAt(int fd, const std::filesystem::path& path, const char* data, std::size_t n,
             std::uint64_t offset) {
  while (n > 0) {
    ssize_t w = ::pwrite(fd, data, n, static_cast<off_t>(offset));
    if (w < 0) {
      if (errno == EINTR) continue;
      failIo(path, "写入", errno);
    }
    // If 300 of 1000 bytes went out, 700 remain, 300 further on.
    data += w;
    n -= static_cast<std::size_t>(w);
    offset += static_cast<std::uint64_t>(w);
  }
}

}  // namespace lanshan::table::detail
