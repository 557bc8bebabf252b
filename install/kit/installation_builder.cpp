/*
 * Builds an installation folder from a kit of sources. collect gathers the files of tables/ and
 * then demo/ into one map keyed by upper-cased target path, so a later source replaces an earlier
 * one. build parses the tables, offices and user lists and checks the pictures first; only then
 * does it create folders and write tables, files, users, reports, pictures and finally the demo's
 * uploads. Each thing written adds a Made to the returned account, in that order.
 */
#include "kit/installation_builder.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>

#include "kit/demo_uploads.h"
#include "kit/source_error.h"
#include "kit/table_source.h"
#include "kit/user_source.h"

#ifndef LANSHAN_KIT_SOURCES
// A relative path, so without a definition from the build the kit is looked for below the current
// working directory.
#define LANSHAN_KIT_SOURCES "install"
#endif
#ifndef LANSHAN_KIT_REPORTS
#define LANSHAN_KIT_REPORTS "reports"
#endif

namespace fs = std::filesystem;

namespace lanshan::kit {
namespace {

// The unsigned char parameter matters: toupper is undefined for the negative values that bytes
// above 127 have where char is signed.
std::string upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
  return s;
}

// Notes beside the sources are not part of an installation.
bool skipped(const fs::path& file) {
  const auto name = file.filename().string();
  return name.empty() || name[0] == '.' || upper(name).rfind("README", 0) == 0;
}

// One source and where it goes. For a table, source is the .txt file and target the .DBF made from
// it; otherwise target is the source's own relative path.
struct Entry {
  fs::path source;  // the file in the kit
  fs::path target;  // relative to the installation
  bool table = false;
};

// Sources keyed by their target, whatever its case, so that demo/ can
// replace a table of tables/ however its file name is written.
using Entries = std::map<std::string, Entry>;

// The list of users at the top of a folder of sources is not a table.
bool userList(const fs::path& dir, const fs::path& file) {
  // Only a list directly in dir counts. A file of the same name in a subfolder is collected like
  // other sources.
  return file.parent_path() == dir && file.filename() == UserSource::kFileName;
}

// Sources of `dir`, except those of the subfolder `apart` (when given).
void collect(const fs::path& dir, Entries& entries, const char* apart = nullptr) {
  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(dir); it != fs::recursive_directory_iterator(); ++it) {
    // The depth test limits this to a direct child of dir; a deeper folder with the same name is
    // still collected. disable_recursion_pending is needed because continue alone would skip the
    // folder's entry but still descend into it.
    if (apart && it.depth() == 0 && it->is_directory() && it->path().filename() == apart) {
      it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file() && !skipped(it->path()) && !userList(dir, it->path()))
      files.push_back(it->path());
  }
  // Within one folder of sources, two files whose targets differ only in case share a key, and the
  // last in this order wins. Sorting makes that the same on each run.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    const fs::path rel = fs::relative(file, dir);
    Entry entry{file, rel, false};
    if (upper(rel.extension().string()) == ".TXT") {
      entry.table = true;
      entry.target = rel.parent_path() / (rel.stem().string() + ".DBF");
    }
    entries[upper(entry.target.generic_string())] = entry;
  }
}

void copyFile(const fs::path& from, const fs::path& to) {
  fs::create_directories(to.parent_path());
  fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

}  // namespace

KitSources defaultSources() { return KitSources{LANSHAN_KIT_SOURCES, LANSHAN_KIT_REPORTS, false}; }

InstallationBuilder::InstallationBuilder(KitSources sources) : sources_(std::move(sources)) {}

const std::vector<std::string>& InstallationBuilder::folders() {
  static const std::vector<std::string> list{"CODE", "DBF",   "DEGREE",         "EXP", "PRINT",
                                             "TEMP", "EMAIL", "EMAIL/照片库", "A"};
  return list;
}

const std::vector<std::string>& InstallationBuilder::pictures() {
  static const std::vector<std::string> list{"WALL.BMP", "scrlck.bmp", "disk08.ico"};
  return list;
}

// tables/ comes before demo/, and build reads the user lists in this order, so users of the demo
// are added after those of the tables.
std::vector<fs::path> InstallationBuilder::sourceFolders() const {
  std::vector<fs::path> folders{sources_.kit / "tables"};
  if (sources_.demo) folders.push_back(sources_.kit / "demo");
  folders.push_back(sources_.reports);
  return folders;
}

void InstallationBuilder::checkSourceFolders() const {
  for (const auto& folder : sourceFolders())
    if (!fs::is_directory(folder)) throw SourceError(folder.string(), 0, "the folder of sources does not exist");
}

std::vector<Made> InstallationBuilder::build(const fs::path& root) const {
  // Must come before collect, whose directory iterator throws a filesystem_error on a missing
  // folder instead of a SourceError naming it.
  checkSourceFolders();
  Entries entries;
  collect(sources_.kit / "tables", entries);
  // The offices are kept apart because they are sources of other installations; collected here,
  // their tables would land in this one under offices/.
  if (sources_.demo) collect(sources_.kit / "demo", entries, DemoUploads::kFolder);

  // Every source is read and checked before the first file is written.
  std::map<std::string, TableSource> tables;
  for (const auto& [key, entry] : entries) {
    if (!entry.table) continue;
    // The path shown in error messages is relative to the kit, as in tables/CODE/LEVEL.txt.
    const auto shown = fs::relative(entry.source, sources_.kit).generic_string();
    tables.emplace(key, TableSource::read(entry.source, shown));
  }
  const auto offices = sources_.demo ? DemoUploads::read(sources_) : std::vector<DemoUploads::Office>{};
  std::vector<UserSource> users;
  for (const auto& folder : sourceFolders()) {
    const fs::path list = folder / UserSource::kFileName;
    // The reports folder is left out: a list of that name there is not read as users.
    if (folder != sources_.reports && fs::is_regular_file(list))
      users.push_back(UserSource::read(list, fs::relative(list, sources_.kit).generic_string()));
  }
  for (const auto& picture : pictures())
    if (!fs::is_regular_file(sources_.kit / "pictures" / picture))
      throw std::runtime_error("the picture " + (sources_.kit / "pictures" / picture).string() + " is missing");

  std::vector<Made> made;
  fs::create_directories(root);
  for (const auto& folder : folders()) {
    fs::create_directories(root / fs::path(folder));
    made.push_back({folder + "/", "folder"});
  }
  for (const auto& [key, entry] : entries) {
    const fs::path target = root / entry.target;
    if (entry.table) {
      fs::create_directories(target.parent_path());
      // at cannot miss, because the loop above stored a TableSource under the same key for each
      // entry marked as a table.
      const auto count = tables.at(key).writeTo(target);
      made.push_back({entry.target.generic_string(), "table", count});
    } else {
      copyFile(entry.source, target);
      made.push_back({entry.target.generic_string(), "file"});
    }
  }
  // Comes after the tables, so that a table source for the same file cannot be written over the
  // users just added.
  for (const auto& list : users) {
    list.addTo(root);
    made.push_back({"CODE/PASS2.DBF", "users", static_cast<std::uint32_t>(list.users().size())});
  }
  std::vector<fs::path> reports;
  for (const auto& e : fs::recursive_directory_iterator(sources_.reports))
    if (e.is_regular_file() && !skipped(e.path())) reports.push_back(e.path());
  std::sort(reports.begin(), reports.end());
  for (const auto& file : reports) {
    const auto rel = fs::relative(file, sources_.reports);
    // Report paths are relative to the reports folder, so its subfolders are repeated below root.
    // A file already written at the same path is overwritten.
    copyFile(file, root / rel);
    made.push_back({rel.generic_string(), "report"});
  }
  for (const auto& picture : pictures()) {
    copyFile(sources_.kit / "pictures" / picture, root / picture);
    made.push_back({picture, "picture"});
  }
  // Last, because it copies into root/A, which must exist by now, and because an upload replaces a
  // file of the same name that demo/ put there. Without demo the list is empty and nothing is
  // added.
  for (auto& m : DemoUploads::addTo(offices, sources_, root)) made.push_back(std::move(m));
  return made;
}

}  // namespace lanshan::kit
