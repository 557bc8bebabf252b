// lanshan-kit [--demo] [--force] [--sources DIR] [--reports DIR]
//             [--admin-password P] [--gate-password G] FOLDER
//
// Makes a new installation in FOLDER and sets its first passwords. There is
// no built-in password: each is given on the command line or asked for.
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "admin/password_store.h"
#include "kit/installation_builder.h"
#include "kit/source_error.h"
#include "platform/places.h"
#include "table/error.h"
#include "terminal_password.h"

namespace fs = std::filesystem;
using namespace lanshan;

namespace {

// What the command line asked for. The sources begin with the defaults, and each option replaces
// its own part. A password without a value is asked for later, while an empty one given on the
// command line counts as given and is refused.
struct Options {
  kit::KitSources sources = kit::defaultSources();
  bool force = false;
  std::optional<std::string> adminPassword;
  std::optional<std::string> gatePassword;
  fs::path folder;
};

const char* const usage =
    "usage: lanshan-kit [--demo] [--force] [--sources DIR] [--reports DIR]\n"
    "                   [--admin-password P] [--gate-password G] FOLDER\n"
    "  Makes a new installation of 澜杉 in FOLDER.\n"
    "  --demo              also the demo office: its unit, users, committees and applicants\n"
    "  --force             build even when FOLDER is not empty\n"
    "  --sources DIR       the kit's sources (tables/, demo/, pictures/)\n"
    "  --reports DIR       the report templates\n"
    "  --admin-password P  the administrator's (user 000) first password, 1 to 6 digits\n"
    "  --gate-password G   the password of the document gate, 10 digits\n"
    "  A password not given is asked for.\n";

// all_of is true for an empty string, so that case is tested apart. The parameter is unsigned char
// because isdigit is undefined for negative values, which the bytes of UTF-8 text can be in a
// plain char.
bool digits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}
bool validAdmin(const std::string& s) { return digits(s) && s.size() <= 6; }
bool validGate(const std::string& s) { return digits(s) && s.size() == 10; }

// Returns nothing for an unknown option, a missing value, a second folder or no folder at all, and
// main() then prints the usage. Options may stand before or after the folder; when one is
// repeated, the last value counts.
std::optional<Options> parseArguments(const std::vector<std::string>& args) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const auto& a = args[i];
    // Moves i onto the value, so the loop does not read it again as an argument. It is called only
    // once the option's name has matched.
    const auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    std::optional<std::string> v;
    if (a == "--demo") o.sources.demo = true;
    else if (a == "--force") o.force = true;
    else if (a == "--sources" && (v = value())) o.sources.kit = *v;
    else if (a == "--reports" && (v = value())) o.sources.reports = *v;
    else if (a == "--admin-password" && (v = value())) o.adminPassword = *v;
    else if (a == "--gate-password" && (v = value())) o.gatePassword = *v;
    else if (!a.empty() && a[0] != '-' && o.folder.empty()) o.folder = a;
    else return std::nullopt;
  }
  if (o.folder.empty()) return std::nullopt;
  return o;
}

// The password given, or one asked for until it is acceptable.
std::optional<std::string> password(const std::optional<std::string>& given, const std::string& prompt,
                                    const std::string& rule, bool (*valid)(const std::string&)) {
  // A faulty password from the command line ends the run instead of leading to a question, so a
  // script fails at once.
  if (given) {
    if (valid(*given)) return given;
    std::cerr << "lanshan-kit: " << rule << "\n";
    return std::nullopt;
  }
  // Three tries at a terminal. With input from a file or pipe nobody can correct the answer, so
  // the first unacceptable one is final.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const auto typed = kit::askPassword(prompt);
    if (!typed) return std::nullopt;
    if (valid(*typed)) return typed;
    std::cerr << rule << "\n";
    if (!isatty(STDIN_FILENO)) return std::nullopt;
  }
  return std::nullopt;
}

// is_empty() is also true for a file of no bytes, so is_directory() is asked first; an existing
// file thus counts as occupied.
bool emptyOrMissing(const fs::path& folder) {
  return !fs::exists(folder) || (fs::is_directory(folder) && fs::is_empty(folder));
}

// The build must come first, since the passwords go into tables under CODE in the folder it makes.
// Errors are left to main(), which decides what happens to `root`.
void makeInstallation(const Options& o, const fs::path& root, const std::string& adminPassword,
                      const std::string& gatePassword) {
  const auto made = kit::InstallationBuilder(o.sources).build(root);
  for (const auto& m : made) {
    // Pads the kind to nine columns so the paths line up: "table" gets 4 spaces, and a kind of
    // eight or more letters still gets one.
    std::cout << "  " << m.what << std::string(9 - std::min<std::size_t>(8, m.what.size()), ' ') << m.path;
    if (m.what == "table") std::cout << " (" << m.records << (m.records == 1 ? " record)" : " records)");
    if (m.what == "users") std::cout << " (" << m.records << (m.records == 1 ? " user added)" : " users added)");
    std::cout << "\n";
  }
  const platform::Places places(root);
  admin::setAdministratorPassword(places.native(".\\CODE\\PASS1.DBF"), adminPassword);
  std::cout << "  password of the administrator (user 000) set in CODE/PASS1.DBF\n";
  admin::setGatePassword(places.native(".\\CODE\\ZC_PASS.DBF"), gatePassword);
  std::cout << "  password of the document gate set in CODE/ZC_PASS.DBF\n";
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = parseArguments(std::vector<std::string>(argv + 1, argv + argc));
  if (!options) {
    std::cerr << usage;
    return 2;
  }
  const Options& o = *options;
  try {
    // Done before any question is put, so missing sources are reported before the user types
    // passwords.
    kit::InstallationBuilder(o.sources).checkSourceFolders();
  } catch (const kit::SourceError& e) {
    std::cerr << "lanshan-kit: " << e.what() << "; nothing was made\n";
    return 1;
  }
  // True when something already stands at the folder; with --force the build then works directly
  // in it.
  const bool inPlace = !emptyOrMissing(o.folder);
  if (inPlace && !o.force) {
    std::cerr << "lanshan-kit: " << o.folder.string() << " exists and is not empty; give --force to build over it\n";
    return 1;
  }
  // Both passwords are settled before the first write, so a refused one leaves the disk untouched.
  const auto admin = password(o.adminPassword, "Administrator's password (1 to 6 digits)",
                              "The administrator's password is 1 to 6 digits.", validAdmin);
  if (!admin) return 1;
  const auto gate = password(o.gatePassword, "Password of the document gate (10 digits)",
                             "The gate's password is exactly 10 digits.", validGate);
  if (!gate) return 1;

  // A new installation is made beside its place and moved there whole, so a
  // failure leaves no half-made folder behind.
  const fs::path target = fs::absolute(o.folder).lexically_normal();
  // For /srv/office and process 4321 the work folder is /srv/office.kit-4321; the process number
  // keeps two runs at the same time from sharing one.
  const fs::path work = inPlace ? target
                                : target.parent_path() /
                                      (target.filename().string() + ".kit-" + std::to_string(getpid()));
  try {
    std::cout << "Making the installation in " << target.string() << (o.sources.demo ? " (demo)" : "") << "\n";
    makeInstallation(o, work, *admin, *gate);
    if (!inPlace) {
      // Only an empty folder is expected here. remove() throws on a folder with contents, so files
      // put there during the build are kept and the run fails instead.
      if (fs::exists(target)) fs::remove(target);
      fs::rename(work, target);
    }
  } catch (const std::exception& e) {
    // When building in place the folder held files before this run, so it is not deleted.
    if (!inPlace) {
      // The form with an error code does not throw, so a failed cleanup cannot replace the message
      // about the real cause.
      std::error_code ignored;
      fs::remove_all(work, ignored);
    }
    std::cerr << "lanshan-kit: " << e.what() << "\n";
    return 1;
  }
  std::cout << "Done: " << target.string() << "\n";
  return 0;
}
