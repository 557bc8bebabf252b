/*
 * Creates pair marks, finds them in header bytes and writes them back, at one fixed offset for
 * tables and another for memo files.
 */
#include "table/pair_mark.h"

#include <algorithm>
#include <cstring>
#include <random>

namespace lanshan::table::detail {
namespace {

constexpr char kSignature[4] = {'L', 'S', 'P', '1'};

}  // namespace

PairMark PairMark::fresh() {
  PairMark m;
  std::memcpy(m.bytes_.data(), kSignature, sizeof kSignature);
  std::random_device random;
  // Two draws fill bytes 4 to 11, each split lowest byte first: 0x11223344 gives 44 33 22 11.
  for (std::size_t i = sizeof kSignature; i < kSize; i += 4) {
    const unsigned v = random();
    for (std::size_t j = 0; j < 4; ++j) m.bytes_[i + j] = static_cast<char>(v >> (8 * j));
  }
  return m;
}

std::optional<PairMark> PairMark::at(std::string_view bytes, std::size_t offset) {
  // Too short a header counts as unmarked: a table needs 16 + 12 = 28 bytes, a memo file 512.
  if (bytes.size() < offset + kSize) return std::nullopt;
  if (bytes.compare(offset, sizeof kSignature, kSignature, sizeof kSignature) != 0)
    return std::nullopt;
  PairMark m;
  std::copy_n(bytes.data() + offset, kSize, m.bytes_.begin());
  return m;
}

std::optional<PairMark> PairMark::inTable(std::string_view header) { return at(header, kInTable); }
std::optional<PairMark> PairMark::inMemo(std::string_view header) { return at(header, kInMemo); }

void PairMark::putInTable(char* header) const { std::copy(bytes_.begin(), bytes_.end(), header + kInTable); }
void PairMark::putInMemo(char* header) const { std::copy(bytes_.begin(), bytes_.end(), header + kInMemo); }

}  // namespace lanshan::table::detail
