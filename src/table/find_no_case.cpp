/*
 * Finds files whose names may differ in ASCII case from the name asked. siblingNoCase swaps the
 * extension and relies on findNoCase, then falls back to a name for a file still to be made.
 */
#include "table/find_no_case.h"

#include <string>

namespace lanshan::table::detail {

namespace {
bool equalsNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 32);
    if (x != y) return false;
  }
  return true;
}
}  // namespace

std::optional<std::filesystem::path> findNoCase(const std::filesystem::path& file) {
  std::error_code ec;
  // The exact name wins over other spellings and saves reading the folder.
  if (std::filesystem::is_regular_file(file, ec)) return file;
  std::filesystem::path dir = file.parent_path();
  // A bare file name has no parent, and an empty path cannot be listed. The result is still built
  // on the original parent, so it gains no "./".
  if (dir.empty()) dir = ".";
  const std::string wanted = file.filename().string();
  // The calls that take ec do not throw for a folder that cannot be read; the search then ends
  // with nullopt.
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (equalsNoCase(it->path().filename().string(), wanted) && it->is_regular_file(ec))
      return file.parent_path() / it->path().filename();
  }
  return std::nullopt;
}

std::filesystem::path siblingNoCase(const std::filesystem::path& file, const char* upperExt) {
  std::filesystem::path wanted = file;
  wanted.replace_extension(upperExt);
  if (auto found = findNoCase(wanted)) return *found;
  // Keep the case style of the table's own name for a file still to be made.
  std::string ext = file.extension().string();
  // The first letter of the extension decides: with ".FPT" asked, "a.dbf" gives "a.fpt" and
  // "a.DBF" gives "a.FPT".
  bool lower = !ext.empty() && ext[1] >= 'a' && ext[1] <= 'z';
  if (lower) {
    std::string e = upperExt;
    for (char& c : e)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    wanted.replace_extension(e);
  }
  return wanted;
}

}  // namespace lanshan::table::detail
