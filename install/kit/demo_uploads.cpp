/*
 * Turns the source folders under demo/offices into upload files in a finished demo. read runs
 * while InstallationBuilder::build is still only reading, so a bad source stops the work before
 * anything is written. addTo runs at the end of the build: for each office it builds a temporary
 * installation, lays the office's tables and files over it, runs UpwardUpload there with a fixed
 * clock, and copies the results into root/A. The temporary folder belongs to a Scratch and goes
 * when the office is done.
 */
#include "kit/demo_uploads.h"

#include <stdlib.h>

#include <algorithm>
#include <stdexcept>

#include "data/login_state.h"
#include "data/upload_file_names.h"
#include "exchange/upload_candidates.h"
#include "exchange/upward_upload.h"
#include "kit/source_error.h"
#include "platform/places.h"
#include "table/table.h"
#include "text/strings.h"

namespace fs = std::filesystem;

namespace lanshan::kit {
namespace {

// The moment the offices' uploads are made at, so the demo is the same on
// every machine (it names the department's photo folder).
const data::ClockReading kUploadedAt{2026, 3, 2, 9, 30, 0};

bool skipped(const fs::path& file) {
  const auto name = file.filename().string();
  return name.empty() || name[0] == '.' || text::toUpperAscii(name).rfind("README", 0) == 0;
}

// The only two office names known. read refuses a folder for which this gives nullopt, which is
// why addTo can dereference the result without asking.
std::optional<exchange::UploadKind> kindOf(const std::string& office) {
  if (office == "department") return exchange::UploadKind::Department;
  if (office == "basic-unit") return exchange::UploadKind::BasicUnit;
  return std::nullopt;
}

// A folder of the system's temporary folder, removed with its contents.
class Scratch {
 public:
  Scratch() {
    // mkdtemp writes the final name over the X's in pattern, so path_ is taken from it only after
    // the call.
    std::string pattern = (fs::temp_directory_path() / "lanshan-office-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder in " + pattern);
    path_ = pattern;
  }
  ~Scratch() {
    // The error_code form keeps a failed removal from throwing out of the destructor, which may be
    // running while another exception unwinds.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  // A copy would remove the same folder a second time, perhaps while the other object still used
  // it.
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

void copyTree(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

}  // namespace

std::vector<DemoUploads::Office> DemoUploads::read(const KitSources& sources) {
  std::vector<Office> offices;
  const fs::path folder = sources.kit / "demo" / kFolder;
  // A demo without offices is allowed and gives an empty list, so addTo then does nothing.
  if (!fs::is_directory(folder)) return offices;
  std::vector<fs::path> dirs;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_directory()) dirs.push_back(e.path());
  // Directory iteration has no fixed order. Sorting settles which fault is reported first and
  // which office's files are copied last.
  std::sort(dirs.begin(), dirs.end());
  for (const auto& dir : dirs) {
    Office office;
    office.name = dir.filename().string();
    if (!kindOf(office.name))
      throw SourceError(fs::relative(dir, sources.kit).generic_string(), 0,
                        "an office is \"department\" or \"basic-unit\"");
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(dir))
      if (e.is_regular_file() && !skipped(e.path())) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
      // Targets keep their path below the office folder: CODE/COMPANY.txt becomes the table
      // CODE/COMPANY.DBF, while a file with another extension keeps its name.
      const fs::path rel = fs::relative(file, dir);
      if (text::toUpperAscii(rel.extension().string()) == ".TXT")
        office.tables.emplace_back(rel.parent_path() / (rel.stem().string() + ".DBF"),
                                   TableSource::read(file, fs::relative(file, sources.kit).generic_string()));
      else
        office.files.emplace_back(rel, file);
    }
    offices.push_back(std::move(office));
  }
  return offices;
}

std::vector<Made> DemoUploads::addTo(const std::vector<Office>& offices, const KitSources& sources,
                                     const fs::path& root) {
  std::vector<Made> made;
  for (const Office& office : offices) {
    // Declared first in the loop body, so it is destroyed last, after the company table opened
    // below has been released.
    Scratch scratch;
    const fs::path at = scratch.path() / "office";
    // demo is false here, so the nested build reads no offices and its own call of addTo has an
    // empty list. With true it would recurse without end.
    InstallationBuilder(KitSources{sources.kit, sources.reports, false}).build(at);
    for (const auto& [target, source] : office.tables) source.writeTo(at / target);
    for (const auto& [target, source] : office.files) {
      fs::create_directories((at / target).parent_path());
      fs::copy_file(source, at / target, fs::copy_options::overwrite_existing);
    }

    const platform::Places places(at);
    const data::FolderSettings folders;
    const auto company = table::Table::open(places.native(folders.code_path + "COMPANY.DBF"));
    const std::string code = company.count() ? text::trim(company.read(1).text("DEPART")) : "";
    exchange::UploadRequest request;
    request.kind = *kindOf(office.name);
    request.place = data::ExchangePlace::DriveA;
    request.shown = exchange::UploadCandidates::load(places, folders);
    // Chooses each applicant shown, by index: three shown gives 0, 1, 2.
    for (std::size_t i = 0; i < request.shown.size(); ++i) request.chosen.push_back(i);
    const auto outcome = exchange::UpwardUpload(places, folders, code, [] { return kUploadedAt; })
                             .run(request, [](const std::string&) { return true; });
    if (outcome.kind != exchange::UploadOutcome::Kind::Written)
      throw std::runtime_error("the upload of demo/offices/" + office.name +
                               " wrote nothing: " + outcome.message);

    // Takes only the regular files directly in A; a photo folder is copied separately below.
    // root/A must already exist, and a file of the same name there is overwritten, so the later
    // office wins.
    for (const auto& e : fs::directory_iterator(at / "A")) {
      if (!e.is_regular_file()) continue;
      fs::copy_file(e.path(), root / "A" / e.path().filename(), fs::copy_options::overwrite_existing);
      made.push_back({"A/" + e.path().filename().string(), "upload", 0});
    }
    if (outcome.photoFolder) {
      const std::string name = outcome.photoFolder->filename().string();
      copyTree(*outcome.photoFolder, root / "A" / name);
      made.push_back({"A/" + name + "/", "photos", static_cast<std::uint32_t>(outcome.photos)});
    }
  }
  return made;
}

}  // namespace lanshan::kit
