#include "platform/received_path.h"

#include "text/strings.h"

namespace lanshan::platform {
namespace fs = std::filesystem;
namespace {

bool within(const fs::path& path, const fs::path& root) {
  auto p = path.begin();
  for (auto r = root.begin(); r != root.end(); ++r, ++p) {
    if (r->empty()) continue;  // a trailing separator of the root
    if (p == path.end() || *p != *r) return false;
  }
  return true;
}

bool underDriveA(const Places& places, const fs::path& path) {
  const fs::path relative = path.lexically_relative(places.installation());
  return !relative.empty() && text::toUpperAscii(relative.begin()->string()) == "A";
}

}  // namespace

std::optional<fs::path> receivedPath(const Places& places, std::string_view logical) {
  const auto path = places.resolve(logical);
  if (!path) return std::nullopt;
  std::error_code ec;
  const fs::path root =
      fs::weakly_canonical(underDriveA(places, *path) ? places.driveA() : places.installation(), ec);
  if (ec) return std::nullopt;
  const fs::path real = fs::weakly_canonical(*path, ec);
  if (ec || !within(real, root)) return std::nullopt;
  // The part that exists is free of links now; a link left in the rest
  // leads nowhere, and a file written through it would land wherever it
  // points.
  for (fs::path p = real; p != root && p.has_relative_path(); p = p.parent_path()) {
    if (fs::is_symlink(fs::symlink_status(p, ec))) return std::nullopt;
  }
  return *path;
}

}  // namespace lanshan::platform
