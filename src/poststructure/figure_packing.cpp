/*
 * Converts figures to fixed-width text and back. Writing pads each number to its slot, and reading
 * accepts somewhat looser spacing than writing produces. One number that does not fit or cannot be
 * read makes the whole result nullopt, so a caller never gets a half-filled field.
 */
#include "poststructure/figure_packing.h"

#include <string>

namespace lanshan::poststructure {

// The minus sign takes up width too: at width 3, 42 gives " 42" and -100 gives nullopt. The length
// test also keeps the unsigned subtraction below from wrapping.
std::optional<std::string> FigurePacking::rightAligned(long long value, int width) {
  const std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) > width) return std::nullopt;
  return std::string(width - digits.size(), ' ') + digits;
}

std::optional<std::string> FigurePacking::packSeries(const std::array<long long, 13>& figures) {
  SeriesFigures all{};
  long long sum = 0;
  // The sum of the 13 figures becomes the fourteenth number, so a series packed here satisfies
  // sumHolds() when read back.
  for (int k = 0; k < 13; ++k) {
    all[k] = figures[k];
    sum += figures[k];
  }
  all[13] = sum;
  return packNumbers(all);
}

std::optional<std::string> FigurePacking::packNumbers(const SeriesFigures& numbers) {
  std::string out;
  out.reserve(14 * kSlot);
  for (long long n : numbers) {
    const auto slot = rightAligned(n, kSlot);
    if (!slot) return std::nullopt;
    out += *slot;
  }
  return out;
}

std::optional<std::string> FigurePacking::packTel(const TelCounts& counts) {
  std::string out;
  for (long long n : counts) {
    // Counts are padded with zeros, not blanks, so a sign has no place; the range also keeps them
    // to four digits.
    if (n < 0 || n > 9999) return std::nullopt;
    const std::string digits = std::to_string(n);
    out += std::string(kCount - digits.size(), '0') + digits;
  }
  return out;
}

// A blank or empty slot is 0, and " -12 " gives -12. A lone "-", "1 2" or any other character
// gives nullopt.
std::optional<long long> FigurePacking::readSlot(std::string_view slot) {
  std::size_t i = 0;
  while (i < slot.size() && slot[i] == ' ') ++i;
  if (i == slot.size()) return 0;
  bool negative = false;
  if (slot[i] == '-') {
    negative = true;
    ++i;
  }
  if (i == slot.size()) return std::nullopt;
  long long value = 0;
  const std::size_t digits = i;
  for (; i < slot.size() && slot[i] >= '0' && slot[i] <= '9'; ++i) value = value * 10 + (slot[i] - '0');
  if (i == digits) return std::nullopt;
  // A number written left-aligned reads as well; blanks between digits do not.
  for (; i < slot.size(); ++i)
    if (slot[i] != ' ') return std::nullopt;
  return negative ? -value : value;
}

std::optional<SeriesFigures> FigurePacking::readSeries(std::string_view field) {
  SeriesFigures out{};
  for (int k = 0; k < 14; ++k) {
    const std::size_t from = static_cast<std::size_t>(k) * kSlot;
    // A field that ends early yields empty slots, which read as 0; the test is needed because
    // substr throws when it starts past the end.
    const std::string_view slot = from < field.size() ? field.substr(from, kSlot) : std::string_view{};
    const auto n = readSlot(slot);
    if (!n) return std::nullopt;
    out[k] = *n;
  }
  return out;
}

std::optional<TelCounts> FigurePacking::readTel(std::string_view field) {
  TelCounts out{};
  for (int k = 0; k < 5; ++k) {
    const std::size_t from = static_cast<std::size_t>(k) * kCount;
    const std::string_view part = from < field.size() ? field.substr(from, kCount) : std::string_view{};
    const auto value = readSlot(part);
    // readSlot() accepts a minus sign, but a count below zero is refused, as in packTel().
    if (!value || *value < 0) return std::nullopt;
    out[k] = *value;
  }
  return out;
}

// readSeries() does not compare the stored sum with the figures, so a caller who relies on it must
// ask here.
bool FigurePacking::sumHolds(const SeriesFigures& numbers) {
  long long sum = 0;
  for (int k = 0; k < 13; ++k) sum += numbers[k];
  return sum == numbers[13];
}

}  // namespace lanshan::poststructure
