/*
 * Makes, finds and clears the hidden files in which a table is built before a rename puts it in
 * place. Ownership rests on one test, used when making a file and when taking over an old one: an
 * flock got without waiting, then a check that the name still leads to the locked inode. Searches
 * compare names in lower case, so a leftover is found whatever the case of its letters. Clearing
 * first rolls an unfinished replacement forward and only then lists what may be deleted.
 */
#include "table/work_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <string>
#include <vector>

#include "table/byte_order.h"
#include "table/failures.h"
#include "table/replace_intent.h"

namespace lanshan::table::detail {
namespace {

constexpr const char* kWorkSuffix = ".new-";

// Bytes outside A to Z stay as they are, whatever the locale.
std::string lowerAscii(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return s;
}

std::filesystem::path folderOf(const std::filesystem::path& file) {
  std::filesystem::path dir = file.parent_path();
  // A bare file name has an empty parent, which cannot be opened as a folder.
  return dir.empty() ? std::filesystem::path(".") : dir;
}

// The lower-case beginnings of the names of the work files of `file`.
std::string workName(const std::filesystem::path& file) {
  // Appended piece by piece: g++ 12 warns (wrongly) of an overlap in
  // "." + name.
  std::string name(1, '.');
  name += file.filename().string();
  name += kWorkSuffix;
  return name;
}

std::string workPrefix(const std::filesystem::path& file) { return lowerAscii(workName(file)); }

// Uses lstat, so a symbolic link put at the path is compared by its own inode and does not pass
// for its target.
bool sameFile(int fd, const std::filesystem::path& path) {
  struct stat byFd {}, byPath {};
  return ::fstat(fd, &byFd) == 0 && ::lstat(path.c_str(), &byPath) == 0 &&
         byFd.st_dev == byPath.st_dev && byFd.st_ino == byPath.st_ino;
}

// Opens a work file and takes its lock: -1 when it is held (its process is
// at work) or cannot be opened.
int takeAbandoned(const std::filesystem::path& path, int flags) {
  int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return -1;
  // The name may have been unlinked or renamed between the open and the lock; the lock would then
  // be on a file no longer found there.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !sameFile(fd, path)) {
    ::close(fd);
    return -1;
  }
  // The lock lasts as long as this descriptor, so the caller closes it only when done with the
  // file.
  return fd;
}

// Work files of `table` (and of its memo files) in its folder.
std::vector<std::filesystem::path> workFilesOf(const std::filesystem::path& table,
                                               bool withMemos) {
  std::vector<std::string> prefixes = {workPrefix(table)};
  if (withMemos) {
    for (const char* ext : {".FPT", ".DBT"})
      prefixes.push_back(workPrefix(std::filesystem::path(table).replace_extension(ext)));
  }
  std::vector<std::filesystem::path> out;
  std::error_code ec;
  const std::filesystem::path dir = folderOf(table);
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = lowerAscii(it->path().filename().string());
    for (const std::string& p : prefixes)
      if (name.size() > p.size() && name.compare(0, p.size(), p) == 0) {
        // Built from parent_path(), not dir, so a table given as a bare name yields bare names
        // without "./".
        out.push_back(table.parent_path() / it->path().filename());
        break;
      }
  }
  return out;
}

}  // namespace

int createWorkFile(const std::filesystem::path& dest, std::filesystem::path* path) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    // For T.DBF, process 812, counter 0 and a stamp of 1245678 the name is
    // ".T.DBF.new-812-0-45678"; the counter keeps threads of one process apart.
    std::string name = workName(dest);
    name += std::to_string(::getpid());
    name += '-';
    name += std::to_string(counter++);
    name += '-';
    name += std::to_string(stamp % 100000);
    std::filesystem::path p = dest;
    p.replace_filename(name);
    int fd = ::open(p.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      // A taken name leads to another attempt with the next counter value; other errors are
      // reported at once.
      if (errno != EEXIST) failIo(dest, "新建", errno);
      continue;
    }
    // Another process clearing leftovers may have taken the file between
    // its making and its locking; then it is not ours to write.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && sameFile(fd, p)) {
      *path = p;
      return fd;
    }
    ::close(fd);
  }
  failIo(dest, "新建", EEXIST);
}

void removeLeftovers(const std::filesystem::path& table) {
  ReplaceIntent::rollForward(table);
  removeAbandoned(lookBeside(table).work);
}

Beside lookBeside(const std::filesystem::path& table) {
  Beside out;
  const std::string intent = lowerAscii("." + table.filename().string() + ".intent");
  std::vector<std::string> prefixes = {workPrefix(table)};
  for (const char* ext : {".FPT", ".DBT"})
    prefixes.push_back(workPrefix(std::filesystem::path(table).replace_extension(ext)));
  // Read at every open, so read plainly: only hidden names can be ours.
  DIR* dir = ::opendir(folderOf(table).c_str());
  // A folder that cannot be read gives the same empty result as one with nothing beside the table.
  if (!dir) return out;
  while (const dirent* entry = ::readdir(dir)) {
    if (entry->d_name[0] != '.') continue;
    const std::string name = lowerAscii(entry->d_name);
    if (name == intent) {
      out.intent = table.parent_path() / entry->d_name;
      continue;
    }
    for (const std::string& p : prefixes)
      if (name.size() > p.size() && name.compare(0, p.size(), p) == 0) {
        out.work.push_back(table.parent_path() / entry->d_name);
        break;
      }
  }
  ::closedir(dir);
  return out;
}

void removeAbandoned(const std::vector<std::filesystem::path>& work) {
  for (const auto& p : work) {
    // The unlink comes before the close, so the file is still locked while its name goes.
    int fd = takeAbandoned(p, O_RDONLY);
    if (fd < 0) continue;
    ::unlink(p.c_str());
    ::close(fd);
  }
}

bool completeInterruptedReplace(const std::filesystem::path& table, const PairMark& memoMark) {
  for (const auto& p : workFilesOf(table, false)) {
    int fd = takeAbandoned(p, O_RDONLY);
    if (fd < 0) continue;
    char head[32];
    struct stat st {};
    bool whole = ::pread(fd, head, sizeof head, 0) == static_cast<ssize_t>(sizeof head) &&
                 ::fstat(fd, &st) == 0;
    if (whole) {
      // A header of 296 bytes and 10 records of 50 need 796 bytes: a file of 795 is passed over, a
      // longer one accepted. Widening to 64 bits first keeps the product from wrapping.
      const std::uint64_t needed =
          getLe16(head + 8) + std::uint64_t(getLe32(head + 4)) * getLe16(head + 10);
      whole = static_cast<std::uint64_t>(st.st_size) >= needed;
    }
    auto mark = PairMark::inTable(std::string_view(head, sizeof head));
    if (whole && mark && *mark == memoMark && ::rename(p.c_str(), table.c_str()) == 0) {
      // The rename is in the folder's entries, so the folder is synced before success is reported.
      syncFolder(table);
      ::close(fd);
      return true;
    }
    ::close(fd);
  }
  return false;
}

void syncFolder(const std::filesystem::path& file) {
  int fd = ::open(folderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace lanshan::table::detail
