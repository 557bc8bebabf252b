#include "gbk.h"

#include <iconv.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>

namespace lanshan::text {
namespace {

// iconv descriptors are not thread-safe; the program has one thread, but
// tests and tools may convert from several, so each thread keeps its own.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  std::optional<std::string> convert(std::string_view in) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string out;
    out.resize(in.size() * 2 + 8);
    char* inPtr = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    while (inLeft > 0) {
      size_t rc = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
      if (rc == static_cast<size_t>(-1)) {
        if (errno == E2BIG) {
          size_t used = static_cast<size_t>(outPtr - out.data());
          out.resize(out.size() * 2);
          outPtr = out.data() + used;
          outLeft = out.size() - used;
          continue;
        }
        return std::nullopt;
      }
      // glibc counts irreversible conversions in rc; GBK has none we accept.
      if (rc != 0) return std::nullopt;
    }
    out.resize(static_cast<size_t>(outPtr - out.data()));
    return out;
  }

 private:
  iconv_t cd_;
};

bool isAscii(std::string_view s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

std::optional<std::string> slowToGbk(std::string_view utf8) {
  thread_local Converter c("GBK", "UTF-8");
  return c.convert(utf8);
}

std::optional<std::string> slowFromGbk(std::string_view gbk) {
  thread_local Converter c("UTF-8", "GBK");
  return c.convert(gbk);
}

// Each character's conversion, learnt from iconv the first time it is met
// and kept for the life of the program. GBK is stateless, so a text
// converts as its characters do one by one; anything the tables do not hold
// as a plain one-character conversion (bytes that are not GBK, a character
// without a GBK form, UTF-8 that is not well formed) goes through iconv
// whole, which gives the answer and the refusal.
//
// An entry is 0 while unknown; otherwise bit 31 is set, bit 30 marks a
// conversion the table does not serve, bits 24-25 give the length of the
// result and bits 0-23 its bytes, first byte lowest.
constexpr std::uint32_t kKnown = 1u << 31;
constexpr std::uint32_t kNotServed = 1u << 30;

std::uint32_t pack(const std::string& bytes) {
  std::uint32_t entry = kKnown | (static_cast<std::uint32_t>(bytes.size()) << 24);
  for (std::size_t i = 0; i < bytes.size(); ++i)
    entry |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
  return entry;
}

void appendPacked(std::string& out, std::uint32_t entry) {
  const std::size_t length = (entry >> 24) & 3;
  for (std::size_t i = 0; i < length; ++i) out.push_back(static_cast<char>(entry >> (8 * i)));
}

// Entries are written and read whole, so threads that learn the same
// character at once store the same value.
std::array<std::atomic<std::uint32_t>, 65536> pairToUtf8{};
std::array<std::atomic<std::uint32_t>, 65536> codePointToGbk{};

// The UTF-8 of two bytes that begin with a byte above ASCII, when iconv
// takes them whole into at most three bytes.
std::uint32_t learnPair(unsigned char lead, unsigned char trail) {
  const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
  const auto utf8 = slowFromGbk(std::string_view(pair, 2));
  if (!utf8 || utf8->size() > 3) return kKnown | kNotServed;
  return pack(*utf8);
}

// The GBK of one character, when iconv gives it as one or two bytes.
std::uint32_t learnCodePoint(std::string_view utf8) {
  const auto gbk = slowToGbk(utf8);
  if (!gbk || gbk->size() > 2) return kKnown | kNotServed;
  return pack(*gbk);
}

// The code point of a well-formed two- or three-byte UTF-8 sequence at the
// start of `s`, and its length; length 0 for anything else (four-byte
// sequences, overlong forms, surrogates, stray or missing bytes).
struct Utf8Char {
  std::uint32_t codePoint = 0;
  std::size_t length = 0;
};

Utf8Char wellFormedBmp(std::string_view s) {
  auto cont = [&](std::size_t i, unsigned lo = 0x80, unsigned hi = 0xBF) {
    if (i >= s.size()) return false;
    const unsigned c = static_cast<unsigned char>(s[i]);
    return c >= lo && c <= hi;
  };
  const unsigned c0 = static_cast<unsigned char>(s[0]);
  if (c0 >= 0xC2 && c0 <= 0xDF && cont(1))
    return {((c0 & 0x1Fu) << 6) | (static_cast<unsigned char>(s[1]) & 0x3Fu), 2};
  if (c0 >= 0xE0 && c0 <= 0xEF) {
    const unsigned lo = c0 == 0xE0 ? 0xA0 : 0x80;
    const unsigned hi = c0 == 0xED ? 0x9F : 0xBF;
    if (cont(1, lo, hi) && cont(2))
      return {((c0 & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[1]) & 0x3Fu) << 6) |
                  (static_cast<unsigned char>(s[2]) & 0x3Fu),
              3};
  }
  return {};
}

// Length of the UTF-8 sequence that starts with byte c (1 for stray bytes).
std::size_t utf8Length(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c & 0xE0) == 0xC0) return 2;
  if ((c & 0xF0) == 0xE0) return 3;
  if ((c & 0xF8) == 0xF0) return 4;
  return 1;
}

}  // namespace

std::optional<std::string> toGbk(std::string_view utf8) {
  if (isAscii(utf8)) return std::string(utf8);
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      ++i;
      continue;
    }
    const Utf8Char ch = wellFormedBmp(utf8.substr(i));
    if (ch.length == 0) return slowToGbk(utf8);
    auto& slot = codePointToGbk[ch.codePoint];
    std::uint32_t entry = slot.load(std::memory_order_relaxed);
    if (entry == 0) {
      entry = learnCodePoint(utf8.substr(i, ch.length));
      slot.store(entry, std::memory_order_relaxed);
    }
    if (entry & kNotServed) return slowToGbk(utf8);
    appendPacked(out, entry);
    i += ch.length;
  }
  return out;
}

std::optional<std::string> fromGbk(std::string_view gbk) {
  if (isAscii(gbk)) return std::string(gbk);
  std::string out;
  out.reserve(gbk.size() + gbk.size() / 2);
  for (std::size_t i = 0; i < gbk.size();) {
    const unsigned char c = static_cast<unsigned char>(gbk[i]);
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      ++i;
      continue;
    }
    if (i + 1 >= gbk.size()) return slowFromGbk(gbk);
    const unsigned char trail = static_cast<unsigned char>(gbk[i + 1]);
    auto& slot = pairToUtf8[(static_cast<unsigned>(c) << 8) | trail];
    std::uint32_t entry = slot.load(std::memory_order_relaxed);
    if (entry == 0) {
      entry = learnPair(c, trail);
      slot.store(entry, std::memory_order_relaxed);
    }
    if (entry & kNotServed) return slowFromGbk(gbk);
    appendPacked(out, entry);
    i += 2;
  }
  return out;
}

bool isGbkEncodable(std::string_view utf8) { return toGbk(utf8).has_value(); }

std::size_t gbkWidth(std::string_view utf8) {
  std::size_t width = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t len = utf8Length(static_cast<unsigned char>(utf8[i]));
    width += len == 1 ? 1 : 2;
    i += len;
  }
  return width;
}

std::string cutToWidth(std::string_view utf8, std::size_t maxBytes) {
  std::size_t width = 0;
  std::size_t i = 0;
  while (i < utf8.size()) {
    std::size_t len = utf8Length(static_cast<unsigned char>(utf8[i]));
    std::size_t w = len == 1 ? 1 : 2;
    if (width + w > maxBytes || i + len > utf8.size()) break;
    width += w;
    i += len;
  }
  return std::string(utf8.substr(0, i));
}

std::string cutGbkBytes(std::string_view gbk, std::size_t maxBytes) {
  std::size_t i = 0;
  while (i < gbk.size()) {
    std::size_t len = static_cast<unsigned char>(gbk[i]) >= 0x81 ? 2 : 1;
    if (i + len > maxBytes || i + len > gbk.size()) break;
    i += len;
  }
  return std::string(gbk.substr(0, i));
}

std::size_t charCount(std::string_view utf8) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < utf8.size(); ++n)
    i += utf8Length(static_cast<unsigned char>(utf8[i]));
  return n;
}

}  // namespace lanshan::text
