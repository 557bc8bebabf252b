/*
 * Turns a logical path into a native one: the text is checked, the base folder chosen, the rest
 * split into parts, and each part then looked up on disk whatever its case. The refusals here
 * judge the text alone; links met on the way are the business of receivedPath, which builds on
 * resolve().
 */
#include "platform/places.h"

#include <stdexcept>
#include <vector>

#include "text/strings.h"

namespace lanshan::platform {
namespace fs = std::filesystem;
namespace {

// Splits a logical path at backslashes and slashes; nullopt for parts that
// would climb out of the installation.
std::optional<std::vector<std::string>> splitLogical(std::string_view logical) {
  std::vector<std::string> parts;
  std::string current;
  // Ends the current part. Empty and "." parts are dropped, so ".\CODE\\X.DBF" gives CODE and
  // X.DBF.
  auto flush = [&]() -> bool {
    if (current.empty() || current == ".") {
      current.clear();
      return true;
    }
    if (current == "..") return false;
    parts.push_back(current);
    current.clear();
    return true;
  };
  for (char c : logical) {
    if (c == '\\' || c == '/') {
      if (!flush()) return std::nullopt;
    } else {
      current.push_back(c);
    }
  }
  // The last part has no separator behind it, so it is ended here.
  if (!flush()) return std::nullopt;
  return parts;
}

bool hasControlCharacter(std::string_view s) {
  for (unsigned char c : s)
    if (c < 0x20 || c == 0x7F) return true;
  return false;
}

}  // namespace

Places::Places(fs::path installation) : installation_(std::move(installation)) {}

std::optional<fs::path> Places::resolve(std::string_view logical) const {
  if (hasControlCharacter(logical)) return std::nullopt;
  fs::path base = installation_;
  std::string_view rest = logical;
  if (rest.size() >= 2 && rest[1] == ':') {
    char drive = rest[0];
    if (drive != 'A' && drive != 'a') return std::nullopt;
    // For "A:\PER000.DBF" the rest is "\PER000.DBF"; its leading separator only makes an empty
    // part, which the split drops.
    base = driveA();
    rest.remove_prefix(2);
  } else if (!rest.empty() && (rest[0] == '\\' || rest[0] == '/')) {
    return std::nullopt;  // an absolute path of another place
  }
  auto parts = splitLogical(rest);
  if (!parts) return std::nullopt;
  fs::path relative;
  for (const auto& p : *parts) {
    // A colon is accepted only as the drive mark removed above.
    if (p.find(':') != std::string::npos) return std::nullopt;
    relative /= p;
  }
  return resolveNoCase(base, relative);
}

fs::path Places::native(std::string_view logical) const {
  auto p = resolve(logical);
  if (!p) throw std::invalid_argument("path outside the installation: " + std::string(logical));
  return *p;
}

fs::path Places::driveA() const { return resolveNoCase(installation_, "A"); }

std::optional<fs::path> findNoCase(const fs::path& folder, std::string_view name) {
  std::error_code ec;
  // The exact spelling is tried first, so it wins where names differing only in case stand side by
  // side; otherwise the first match in listing order is taken.
  fs::path exact = folder / fs::path(std::string(name));
  if (fs::exists(exact, ec)) return exact;
  const std::string wanted = text::toUpperAscii(name);
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (text::toUpperAscii(it->path().filename().string()) == wanted) return it->path();
  }
  return std::nullopt;
}

fs::path resolveNoCase(const fs::path& base, const fs::path& relative) {
  fs::path current = base;
  // Once a part is missing, nothing below it can exist, so the remaining parts are appended as
  // given without searching.
  bool exists = true;
  for (const auto& part : relative) {
    if (exists) {
      if (auto found = findNoCase(current, part.string())) {
        current = *found;
        continue;
      }
      exists = false;
    }
    current /= part;
  }
  return current;
}

}  // namespace lanshan::platform
