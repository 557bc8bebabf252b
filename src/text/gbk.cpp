#include "gbk.h"

#include <iconv.h>

#include <cerrno>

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
  thread_local Converter c("GBK", "UTF-8");
  return c.convert(utf8);
}

std::optional<std::string> fromGbk(std::string_view gbk) {
  if (isAscii(gbk)) return std::string(gbk);
  thread_local Converter c("UTF-8", "GBK");
  return c.convert(gbk);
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
