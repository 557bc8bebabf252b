#include "table/replace_intent.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include "table/failures.h"
#include "table/lock_wait.h"
#include "table/work_files.h"
#include "table/write_at.h"

namespace lanshan::table::detail {
namespace {

constexpr const char* kSuffix = ".intent";
constexpr const char* kSignature = "LANSHAN-REPLACE 1\n";
constexpr const char* kEnd = "END\n";
constexpr std::size_t kLargestIntent = 4096;

std::string lowerAscii(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return s;
}

// Whether `dest` may be renamed over in a replacement of `table`: the table
// itself or one of its memo files, by name alone.
bool destinationOf(const std::string& table, const std::string& dest) {
  const std::string t = lowerAscii(table);
  const std::string d = lowerAscii(dest);
  if (d == t) return true;
  const std::string stem = lowerAscii(std::filesystem::path(table).stem().string());
  return d == stem + ".fpt" || d == stem + ".dbt";
}

bool plainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

// The renames a whole intent names; nullopt when it names anything it must
// not (only work files of the table and its memo files are ever renamed,
// and only over them).
std::optional<std::vector<std::pair<std::string, std::string>>> parse(const std::string& text,
                                                                     const std::string& table) {
  std::vector<std::pair<std::string, std::string>> out;
  const std::string sig = kSignature;
  if (text.compare(0, sig.size(), sig) != 0) return std::nullopt;
  const std::string body = text.substr(sig.size(), text.size() - sig.size() - std::strlen(kEnd));
  std::size_t at = 0;
  while (at < body.size()) {
    const std::size_t end = body.find('\n', at);
    if (end == std::string::npos) return std::nullopt;
    const std::string line = body.substr(at, end - at);
    at = end + 1;
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) return std::nullopt;
    std::string work = line.substr(0, tab);
    std::string dest = line.substr(tab + 1);
    if (!plainName(work) || !plainName(dest) || !destinationOf(table, dest)) return std::nullopt;
    const std::string prefix = lowerAscii("." + dest + ".new-");
    if (lowerAscii(work).compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    out.emplace_back(std::move(work), std::move(dest));
  }
  return out;
}

bool whole(const std::string& text) {
  const std::string end = kEnd;
  return text.size() >= std::strlen(kSignature) + end.size() &&
         text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Takes the intent's lock, waiting a little for a process that is between
// its renames; false when it is held still.
bool takeLock(int fd) {
  const auto until = std::chrono::steady_clock::now() + lockWait();
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) return false;
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

bool isPlainFile(const std::filesystem::path& p) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

ReplaceIntent::ReplaceIntent(const std::filesystem::path& table,
                             const std::vector<Rename>& renames)
    : path_(intentPath(table)) {
  std::string text = kSignature;
  for (const auto& [work, dest] : renames)
    text += work.filename().string() + "\t" + dest.filename().string() + "\n";
  text += kEnd;
  for (int attempt = 0; fd_ < 0; ++attempt) {
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd_ >= 0) break;
    if (errno != EEXIST) failIo(table, "替换", errno);
    // Another replacement's: finished here if its process has ended.
    if (attempt > 0 || (!rollForward(table) && isPlainFile(path_))) failLockedByOthers(table);
  }
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    const int e = errno;
    ::close(fd_);
    fd_ = -1;
    failIo(table, "替换", e);
  }
  try {
    writeAt(fd_, table, text.data(), text.size(), 0);
    if (::fsync(fd_) != 0) failIo(table, "写入", errno);
  } catch (...) {
    remove();
    throw;
  }
  syncFolder(table);
}

ReplaceIntent::~ReplaceIntent() {
  if (fd_ >= 0) ::close(fd_);
}

void ReplaceIntent::remove() {
  if (fd_ < 0) return;
  ::unlink(path_.c_str());
  ::close(fd_);
  fd_ = -1;
  syncFolder(path_);
}

bool ReplaceIntent::rollForward(const std::filesystem::path& table) {
  const std::filesystem::path found = lookBeside(table).intent;
  return !found.empty() && rollForwardFound(found, table);
}

bool ReplaceIntent::rollForwardFound(const std::filesystem::path& found,
                                     const std::filesystem::path& table) {
  const int fd = ::open(found.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  if (!takeLock(fd)) {
    ::close(fd);
    return false;
  }
  std::string text(kLargestIntent + 1, '\0');
  const ssize_t n = ::pread(fd, text.data(), text.size(), 0);
  text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  // ".T.DBF.intent": the table's name as the intent spells it.
  const std::string intentName = found.filename().string();
  const std::string tableName = intentName.substr(1, intentName.size() - 1 - std::strlen(kSuffix));
  bool rolled = false;
  if (!whole(text)) {
    // Cut short: it was being written, and no rename comes before it is whole.
    ::unlink(found.c_str());
    ::close(fd);
    return false;
  }
  const auto renames = parse(text, tableName);
  if (!renames) {
    ::close(fd);
    return false;
  }
  for (const auto& [work, dest] : *renames) {
    const std::filesystem::path from = table.parent_path() / work;
    if (!isPlainFile(from)) continue;  // renamed already
    // Its writer's lock on the work file went with it; a work file still
    // held belongs to a live process and is not ours to move.
    const int workFd = ::open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    const bool free = workFd >= 0 && ::flock(workFd, LOCK_EX | LOCK_NB) == 0;
    if (workFd >= 0) ::close(workFd);
    if (!free) {
      ::close(fd);
      return rolled;
    }
    if (::rename(from.c_str(), (table.parent_path() / dest).c_str()) != 0) {
      ::close(fd);
      return rolled;
    }
    rolled = true;
  }
  if (rolled) syncFolder(table);
  ::unlink(found.c_str());
  syncFolder(table);
  ::close(fd);
  return rolled;
}

std::filesystem::path ReplaceIntent::intentPath(const std::filesystem::path& table) {
  std::string name(1, '.');
  name += table.filename().string();
  name += kSuffix;
  return std::filesystem::path(table).replace_filename(name);
}

}  // namespace lanshan::table::detail
