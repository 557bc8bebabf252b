#pragma once
// The installation's lock: one lock for the whole installation, held while
// a test of a unique key or a counter and the write that depends on it run,
// so that two operators (two copies of the program, or two windows of one)
// can never both pass the test. Every such test-and-write takes it: the
// applicant save (duplicate ID, append or rewrite), the initial committees'
// add, modify and delete, the user administration's add, and the numbering
// on receipt, member serials and document numbers that follow.
//
//   try {
//     data::InstallationLock lock(data::InstallationLock::fileFor(places, folders),
//                                 "保存申报人员数据");
//     ... test, then write ...
//   } catch (const data::InstallationBusy& busy) {
//     interaction.stop(form, busy.what(), "系统信息");
//   }
//
// The lock is an OFD lock (F_OFD_SETLK) on the file CODE\LANSHAN.LCK, made
// on first use. It belongs to the guard's own open of the file, so it holds
// between processes and between two guards of one process alike; it goes
// when the guard goes (or the process ends). A guard waits for the lock up
// to its timeout, trying again every few milliseconds; the holder writes
// what it is doing into the file, so that whoever must wait is told.
// The lock file is only ever a plain file of the installation: a link (even
// one to a table of the installation), a folder, a device or a pipe under
// its name is refused with a message naming it, and left as it is; the file
// is never followed through a link and never cut short.
//
// Hold it only across the test and the write, never while a question is
// open, and never take it again while holding it: the second guard would
// wait for the first and fail.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "data/installation_busy.h"
#include "data/login_state.h"
#include "platform/places.h"

namespace lanshan::data {

class InstallationLock;

// The lock file opened once for many takes of the lock, by work that takes
// it again and again (an audit's receipts, one take for each): each take
// then costs the lock and a look at the name, not an open. Once a take
// holds the lock it looks whether the name still leads to the file it has
// open; a file removed or put in its place meanwhile is opened afresh (and
// refused, as every open refuses a name that is not a plain file), so the
// lock is never held on a file no one else would lock. One take at a time:
// a second take while the first holds it is refused as busy.
class InstallationLockFile {
 public:
  explicit InstallationLockFile(std::filesystem::path file);
  ~InstallationLockFile();
  InstallationLockFile(const InstallationLockFile&) = delete;
  InstallationLockFile& operator=(const InstallationLockFile&) = delete;

 private:
  friend class InstallationLock;
  void open(const std::string& doing);
  void close();
  // Whether the name leads, as a plain file, to the file open.
  bool stillNamed() const;

  std::filesystem::path named_;  // as asked for
  std::filesystem::path path_;   // as found, whatever the case of its name
  int fd_ = -1;
  std::uint64_t device_ = 0, inode_ = 0;
  bool held_ = false;
};

class InstallationLock {
 public:
  static constexpr const char* kFileName = "LANSHAN.LCK";
  static constexpr std::chrono::milliseconds kDefaultTimeout{3000};

  // The lock file of the installation: LANSHAN.LCK in the CODE folder.
  static std::filesystem::path fileFor(const platform::Places& places,
                                       const FolderSettings& folders);

  // Takes the lock, waiting up to `timeout`. `doing` names the work the
  // lock is taken for, as the object of a sentence ("保存申报人员数据",
  // "增加初评会", "增加用户"). Throws InstallationBusy when the lock cannot be
  // had in time, or the lock file cannot be opened or made or is not a
  // plain file of its own.
  InstallationLock(const std::filesystem::path& file, std::string doing,
                   std::chrono::milliseconds timeout = kDefaultTimeout);
  // The same, through a lock file kept open (which must outlive the guard).
  InstallationLock(InstallationLockFile& file, std::string doing,
                   std::chrono::milliseconds timeout = kDefaultTimeout);
  ~InstallationLock();
  InstallationLock(const InstallationLock&) = delete;
  InstallationLock& operator=(const InstallationLock&) = delete;

  const std::string& doing() const { return doing_; }

 private:
  void take(std::chrono::milliseconds timeout);
  std::string holderText() const;

  std::unique_ptr<InstallationLockFile> own_;
  InstallationLockFile* file_ = nullptr;
  std::string doing_;
};

}  // namespace lanshan::data
