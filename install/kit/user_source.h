#pragma once
// The users of an installation as written in the kit's text source
// users.txt (see install/README.md): one user a line,
//
//   code|name|password|rights
//
// the rights given by their numbers 1 to 6, separated by commas (empty:
// none). Checked while it is read, so that a faulty line stops the build
// before anything is written; added to a built installation the way the
// user administration adds a user: the password stored hashed with the
// rights word bound to it, and a receipt list in TEMP for a user with
// right 1.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lanshan::kit {

struct SourceUser {
  int line = 0;
  std::string code;  // 1 to 3 digits, never "000"
  std::string name;  // up to 8 GBK bytes
  std::string password;
  int rights = 0;    // right n in bit n-1
};

class UserSource {
 public:
  // The name of the source in a folder of sources.
  static constexpr const char* kFileName = "users.txt";

  // Throws SourceError naming `fileName` and the line.
  static UserSource parse(std::string_view text, const std::string& fileName);
  static UserSource read(const std::filesystem::path& file, const std::string& fileName);

  const std::vector<SourceUser>& users() const { return users_; }
  const std::string& fileName() const { return fileName_; }

  // Adds every user to the installation at `root`, whose CODE\PASS2.DBF and
  // TEMP\000.DBF have been built. A user the administration refuses raises
  // SourceError with the line and the refusal.
  void addTo(const std::filesystem::path& root) const;

 private:
  std::string fileName_;
  std::vector<SourceUser> users_;
};

}  // namespace lanshan::kit
