/*
 * Reads and appends memos in a file of equal blocks, where a memo is known by the number of its
 * first block. The constructor checks the header and settles the block size, from which read and
 * write work out their offsets. Both ask for the file's size on each call, since the file may have
 * grown, and a stored length is checked before memory is taken for it. Writing needs the caller's
 * append lock, because the end of the file is found first and written afterwards.
 */
#include "table/memo_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "table/byte_order.h"
#include "table/failures.h"
#include "table/write_at.h"

namespace lanshan::table::detail {

namespace {

// The result is a number of units, not of bytes: 513 bytes in units of 512 give 2.
std::uint64_t roundUp(std::uint64_t n, std::uint64_t unit) { return (n + unit - 1) / unit; }

}  // namespace

MemoFile::MemoFile(int fd, std::filesystem::path path, MemoKind kind)
    : fd_(fd), path_(std::move(path)), kind_(kind) {
  try {
    if (size() < kHeaderSize) failMemoCorrupt(path_, "文件头不完整");
    std::string header(kHeaderSize, '\0');
    preadExact(header.data(), header.size(), 0);
    if (kind_ == MemoKind::Fpt) {
      blockSize_ = getBe16(header.data() + 6);
      if (blockSize_ == 0) failMemoCorrupt(path_, "块大小为零");
    }
    mark_ = PairMark::inMemo(header);
  } catch (...) {
    ::close(fd_);
    throw;
  }
}

MemoFile::~MemoFile() { ::close(fd_); }

void MemoFile::writeEmpty(int fd, const std::filesystem::path& path, MemoKind kind,
                          const PairMark* mark) {
  std::string header(kHeaderSize, '\0');
  if (mark) mark->putInMemo(header.data());
  if (kind == MemoKind::Fpt) {
    // The next free block is the first after the header: 512 / 64 = 8. In a DBT file, with blocks
    // as large as the header, it is 1.
    putBe32(header.data(), kHeaderSize / kFptBlockSize);
    putBe16(header.data() + 6, kFptBlockSize);
  } else {
    putLe32(header.data(), 1);
    header[16] = 0x03;  // dBASE III memo file
  }
  writeAt(fd, path, header.data(), header.size(), 0);
}

std::uint64_t MemoFile::size() const {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) failIo(path_, "读取", errno);
  return static_cast<std::uint64_t>(st.st_size);
}

// pread may return fewer bytes than asked, so the loop goes on until all n are in. An interrupted
// call is repeated; an end of file before that means damage.
void MemoFile::preadExact(char* buf, std::size_t n, std::uint64_t offset) const {
  while (n > 0) {
    ssize_t r = ::pread(fd_, buf, n, static_cast<off_t>(offset));
    if (r < 0) {
      if (errno == EINTR) continue;
      failIo(path_, "读取", errno);
    }
    if (r == 0) failMemoCorrupt(path_, "备注内容超出文件末尾");
    buf += r;
    n -= static_cast<std::size_t>(r);
    offset += static_cast<std::uint64_t>(r);
  }
}

std::string MemoFile::read(std::uint32_t block) const {
  if (block == 0) return {};
  // Widened before multiplying, so a large block number cannot overflow. With 64-byte blocks,
  // block 7 gives 448, inside the header, and fails; block 8 gives 512, the first valid place.
  std::uint64_t offset = std::uint64_t(block) * blockSize_;
  if (offset < kHeaderSize) failMemoCorrupt(path_, "备注指针指向文件头");
  return kind_ == MemoKind::Fpt ? readFpt(offset) : readDbt(offset);
}

std::string MemoFile::readFpt(std::uint64_t offset) const {
  const std::uint64_t total = size();
  // This comes first so that the subtraction in the length check below cannot wrap below zero.
  if (offset + 8 > total) failMemoCorrupt(path_, "备注指针超出文件长度");
  char head[8];
  preadExact(head, sizeof head, offset);
  const std::uint64_t length = getBe32(head + 4);
  if (length > total - offset - 8) failMemoCorrupt(path_, "备注长度超出文件末尾");
  if (length > kLargestMemo) failMemoCorrupt(path_, "备注长度超过64MB");
  std::string out(static_cast<std::size_t>(length), '\0');
  if (length > 0) preadExact(out.data(), out.size(), offset + 8);
  return out;
}

std::string MemoFile::readDbt(std::uint64_t offset) const {
  const std::uint64_t total = size();
  if (offset >= total) failMemoCorrupt(path_, "备注指针超出文件长度");
  char head[8] = {};
  // A short text at the end of the file may leave fewer than 8 bytes to look at.
  std::size_t headLen = static_cast<std::size_t>(std::min<std::uint64_t>(8, total - offset));
  preadExact(head, headLen, offset);
  // dBASE IV blocks start FF FF 08 00 and give the length, header included.
  if (headLen == 8 && static_cast<unsigned char>(head[0]) == 0xFF &&
      static_cast<unsigned char>(head[1]) == 0xFF && head[2] == 0x08 && head[3] == 0x00) {
    const std::uint64_t length = getLe32(head + 4);
    // The length counts its own 8-byte head: 20 means 12 bytes of text, and less than 8 would wrap
    // in the subtractions below.
    if (length < 8 || length > total - offset) failMemoCorrupt(path_, "备注长度超出文件末尾");
    if (length - 8 > kLargestMemo) failMemoCorrupt(path_, "备注长度超过64MB");
    std::string out(static_cast<std::size_t>(length - 8), '\0');
    if (!out.empty()) preadExact(out.data(), out.size(), offset + 8);
    return out;
  }
  // dBASE III text runs to its end mark (or to the end of the file); no
  // text is longer than the largest memo, so the search stops there.
  std::string out;
  std::string buf(512, '\0');
  // One byte beyond the limit is searched, so a text of exactly the largest size still has its end
  // mark found, and a longer one shows by its size.
  const std::uint64_t end = std::min(total, offset + kLargestMemo + 1);
  for (std::uint64_t at = offset; at < end;) {
    std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(buf.size(), end - at));
    preadExact(buf.data(), n, at);
    // The buffer may hold old bytes after the n just read; a mark found there, or none at all, is
    // not below n.
    if (auto mark = buf.find('\x1A'); mark < n) return out.append(buf, 0, mark);
    out.append(buf, 0, n);
    at += n;
    if (buf.size() < (std::size_t(1) << 16)) buf.resize(buf.size() * 2);  // long texts: fewer reads
  }
  if (out.size() > kLargestMemo) failMemoCorrupt(path_, "备注没有结束标志");
  return out;
}

std::uint32_t MemoFile::write(std::string_view bytes) {
  if (bytes.size() > kLargestMemo) failMemoTooLong(path_);
  const std::uint64_t total = size();
  char head[4];
  preadExact(head, sizeof head, 0);
  const std::uint64_t declared = kind_ == MemoKind::Fpt ? getBe32(head) : getLe32(head);
  // New text goes at the end of the file: a header pointing into stored
  // memos would make us overwrite them, and one pointing past the end
  // would grow the file by what it claims.
  const std::uint64_t end = roundUp(total, blockSize_);
  // A smaller number than the end is accepted, since the text goes to the end anyway.
  if (declared > end) failMemoCorrupt(path_, "下一个空闲块超出文件长度");
  const std::uint64_t next = std::max<std::uint64_t>(end, roundUp(kHeaderSize, blockSize_));

  std::string block;
  if (kind_ == MemoKind::Fpt) {
    block.assign(8, '\0');
    putBe32(block.data(), 1);  // text
    putBe32(block.data() + 4, static_cast<std::uint32_t>(bytes.size()));
    block.append(bytes);
  } else {
    block.assign(bytes);
    block.append("\x1A\x1A");
  }
  // With 64-byte blocks, 100 bytes of text and the 8-byte head make 108, so 2 blocks. In an empty
  // FPT file they go to block 8, and the header then says 10.
  const std::uint64_t blocks = roundUp(block.size(), blockSize_);
  // Block numbers are stored in 32 bits, the next free one included.
  if (next + blocks > 0xFFFFFFFFull)
    failMemoCorrupt(path_, "备注文件已满");
  block.resize(static_cast<std::size_t>(blocks * blockSize_), '\0');
  writeAt(fd_, path_, block.data(), block.size(), next * blockSize_);
  char newHead[4];
  if (kind_ == MemoKind::Fpt)
    putBe32(newHead, static_cast<std::uint32_t>(next + blocks));
  else
    putLe32(newHead, static_cast<std::uint32_t>(next + blocks));
  // The header changes only after the text is written: if the second write fails, it still names
  // an earlier block, which the next write accepts.
  writeAt(fd_, path_, newHead, sizeof newHead, 0);
  return static_cast<std::uint32_t>(next);
}

}  // namespace lanshan::table::detail
