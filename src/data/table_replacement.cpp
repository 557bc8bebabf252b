/*
 * Builds new tables in hidden files next to their destinations and swaps a whole group of them in
 * by rename. The two factories clear leftovers and stage an empty table, add() fills it, and
 * commit() runs through sync, backup, rename and, on failure, rollback. The destructor removes a
 * staged file that was not committed, so an exception at any stage before the rename needs no
 * cleanup by the caller. Errors are reported under the destination's name.
 */
#include "data/table_replacement.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/places.h"
#include "table/system_error.h"

namespace lanshan::data {
namespace fs = std::filesystem;
namespace {

// Keeps side names apart within one process; the process id in the name keeps processes apart.
std::atomic<unsigned> counter{0};

fs::path folderOf(const fs::path& file) {
  return file.parent_path().empty() ? fs::path(".") : file.parent_path();
}

std::string sideName(const fs::path& dest, const char* kind) {
  return "." + dest.filename().string() + kind;
}

// The side file lies in the destination's own folder, so rename and link stay inside one file
// system. For PER123.DBF, process 812 and counter 0, the stage name is ".PER123.DBF.stage-812-0".
fs::path sidePath(const fs::path& dest, const char* kind) {
  return folderOf(dest) / (sideName(dest, kind) + std::to_string(::getpid()) + "-" +
                           std::to_string(counter++));
}

[[noreturn]] void fail(const fs::path& file, const std::string& doing, int errnum) {
  throw table::TableError(table::ErrorKind::Io, file,
                          doing + "表文件“" + file.filename().string() + "”失败（" +
                              table::systemErrorText(errnum) + "）。");
}

// Signal 0 delivers nothing and just tests for the process. An error other than ESRCH, such as
// EPERM for another user's process, counts as running, so its files are kept.
bool runs(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

// Staged and backup files of processes that ended before they could remove
// them.
void removeLeftovers(const fs::path& dest) {
  std::error_code ec;
  for (const char* kind : {".stage-", ".undo-"}) {
    const std::string prefix = sideName(dest, kind);
    for (fs::directory_iterator it(folderOf(dest), ec), end; !ec && it != end; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      if (name.compare(0, prefix.size(), prefix) != 0) continue;
      const std::string rest = name.substr(prefix.size());
      const auto dash = rest.find('-');
      if (dash == std::string::npos || dash == 0) continue;
      pid_t pid = 0;
      try {
        pid = static_cast<pid_t>(std::stol(rest.substr(0, dash)));
      } catch (...) {
        continue;
      }
      // Files with this process's own id are kept, because another replacement in the same process
      // may still be using them.
      if (pid <= 0 || pid == ::getpid() || runs(pid)) continue;
      std::error_code gone;
      fs::remove(it->path(), gone);
    }
  }
}

// Memo text of a DBF table is kept in a companion file, which renaming the table alone would not
// bring along.
void refuseMemo(const fs::path& dest, const table::Structure& fields) {
  for (const auto& f : fields)
    if (f.type == table::FieldType::Memo)
      throw table::TableError(table::ErrorKind::WrongType, dest,
                              "表文件“" + dest.filename().string() +
                                  "”有备注字段，不能整表替换。");
}

// Makes the renames themselves durable, since a file's fsync does not cover its directory entry.
// Errors are ignored because the tables are already in place by then.
void syncFolder(const fs::path& file) {
  const int fd = ::open(folderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A failure of the staged table told of the table it replaces: the
// operator knows PER123.DBF, never the hidden file it is staged in.
[[noreturn]] void failAsDestination(const table::TableError& e, const fs::path& dest,
                                    const fs::path& staged) {
  std::string message = e.what();
  const std::string hidden = "“" + staged.filename().string() + "”";
  const std::string known = "“" + dest.filename().string() + "”";
  // The destination's name is shorter than the hidden one and cannot contain it, so resuming at
  // the same position still ends.
  for (auto at = message.find(hidden); at != std::string::npos; at = message.find(hidden, at))
    message.replace(at, hidden.size(), known);
  throw table::TableError(e.kind(), dest, message);
}

}  // namespace

TableReplacement::TableReplacement(fs::path dest, fs::path staged)
    : dest_(std::move(dest)), stagedPath_(std::move(staged)) {}

// A moved-from optional still holds a value and a moved-from path is unspecified, so both are
// cleared. Otherwise the source's destructor could close the table or delete the staged file that
// now belongs to the new object.
TableReplacement::TableReplacement(TableReplacement&& other) noexcept
    : dest_(std::move(other.dest_)),
      stagedPath_(std::move(other.stagedPath_)),
      staged_(std::move(other.staged_)),
      committed_(other.committed_) {
  other.stagedPath_.clear();
  other.staged_.reset();
}

TableReplacement::~TableReplacement() {
  if (staged_) staged_->close();
  if (!committed_ && !stagedPath_.empty()) {
    std::error_code ec;
    fs::remove(stagedPath_, ec);
  }
}

TableReplacement TableReplacement::sameStructure(const table::Table& current) {
  refuseMemo(current.path(), current.structure());
  removeLeftovers(current.path());
  // The object exists before the file does, so when staging throws, its destructor removes
  // whatever was partly written.
  TableReplacement r(current.path(), sidePath(current.path(), ".stage-"));
  try {
    current.copyStructureTo(r.stagedPath_);
    r.staged_ = table::Table::open(r.stagedPath_, table::Access::Exclusive);
  } catch (const table::TableError& e) {
    failAsDestination(e, r.dest_, r.stagedPath_);
  }
  return r;
}

TableReplacement TableReplacement::withStructure(const fs::path& dest,
                                                 const table::Structure& fields) {
  refuseMemo(dest, fields);
  // An existing file whose name differs in case is taken as the destination; otherwise the rename
  // would put a second file beside it instead of replacing it.
  fs::path found = dest;
  if (auto existing = platform::findNoCase(folderOf(dest), dest.filename().string()))
    found = *existing;
  removeLeftovers(found);
  TableReplacement r(found, sidePath(found, ".stage-"));
  try {
    r.staged_ = table::Table::create(r.stagedPath_, fields);
  } catch (const table::TableError& e) {
    failAsDestination(e, r.dest_, r.stagedPath_);
  }
  return r;
}

std::uint32_t TableReplacement::add(const table::Record& from) {
  try {
    table::Record r = staged_->blank();
    r.copyMatchingFields(from);
    return staged_->append(r);
  } catch (const table::TableError& e) {
    failAsDestination(e, dest_, stagedPath_);
  }
}

// Ends the filling stage: the table is closed before its file is reopened for fsync, and staged_
// is empty afterwards, so table() and add() may not be called again.
void TableReplacement::sync() {
  staged_->close();
  staged_.reset();
  const int fd = ::open(stagedPath_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) fail(dest_, "写入", errno);
  const int synced = ::fsync(fd);
  // Saved at once, because close() may overwrite errno.
  const int e = errno;
  ::close(fd);
  if (synced != 0) fail(dest_, "写入", e);
}

void TableReplacement::commit(const std::vector<TableReplacement*>& all) {
  // A failure here or during the backups throws while every destination is still untouched. The
  // pointers must be distinct and each still hold its staged table.
  for (TableReplacement* r : all) r->sync();

  // The old files stay reachable under a second name until every new one
  // is in place.
  std::vector<std::optional<fs::path>> backups;
  auto dropBackups = [&] {
    for (const auto& b : backups) {
      std::error_code ec;
      if (b) fs::remove(*b, ec);
    }
  };
  for (TableReplacement* r : all) {
    std::error_code ec;
    if (!fs::exists(r->dest_, ec)) {
      // An empty entry stands for a destination that did not exist, keeping backups[i] in step
      // with all[i].
      backups.emplace_back();
      continue;
    }
    const fs::path backup = sidePath(r->dest_, ".undo-");
    // A hard link keeps the old contents without copying them; where linking fails, a real copy is
    // made.
    if (::link(r->dest_.c_str(), backup.c_str()) != 0 &&
        !fs::copy_file(r->dest_, backup, fs::copy_options::overwrite_existing, ec)) {
      const int e = ec ? ec.value() : errno;
      dropBackups();
      fail(r->dest_, "备份", e);
    }
    backups.emplace_back(backup);
  }

  for (std::size_t i = 0; i < all.size(); ++i) {
    if (::rename(all[i]->stagedPath_.c_str(), all[i]->dest_.c_str()) == 0) {
      all[i]->committed_ = true;
      continue;
    }
    const int e = errno;
    // Undoes the tables already renamed. If the third of three fails, i is 2, so tables 0 and 1
    // get their backup back, or are removed if there was no old file. The failed table keeps its
    // staged path for the destructor to remove.
    for (std::size_t j = 0; j < i; ++j) {
      std::error_code ec;
      if (backups[j])
        fs::rename(*backups[j], all[j]->dest_, ec);
      else
        fs::remove(all[j]->dest_, ec);
      // With the entry emptied, dropBackups() leaves alone a backup that could not be renamed
      // back.
      backups[j].reset();
      all[j]->committed_ = false;
      all[j]->stagedPath_.clear();
    }
    dropBackups();
    fail(all[i]->dest_, "替换", e);
  }
  // Folders are synced before the backups go, so the new names are flushed before the old contents
  // lose their last name.
  for (TableReplacement* r : all) syncFolder(r->dest_);
  dropBackups();
}

}  // namespace lanshan::data
