#pragma once
// The rules of the user administration, without a window: adding a user,
// the user list, setting a new password with new rights, deleting a user,
// an operator changing their own password, the document gate's password,
// and each user's receipt list in the TEMP folder (made from the template
// 000.DBF when right 1 is given, erased when it is taken or the user goes).
//
// Nothing is written before every test has passed, and a step that fails
// half way puts back what it had already done. Adding a user tests the code
// and appends under the installation's lock, so two administrators adding
// one code at once store it once. A stored word is never cut: a user table
// too narrow for a hash is widened first, or nothing is stored and the
// operator is told why.
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/draft_fields.h"
#include "data/installation_lock.h"
#include "data/login_state.h"
#include "platform/places.h"

namespace lanshan::admin {

// What a form shows besides its note line: a box with OK (with the stop
// icon unless `stopIcon` is false), or the message window MESSSHOW.
struct AdminNotice {
  enum class Kind { Box, Window };
  std::string text;
  std::string title;
  Kind kind = Kind::Box;
  bool stopIcon = true;
};

struct AdminOutcome {
  bool done = false;                   // the step went through
  std::string note;                    // for the form's note line; may be empty
  std::optional<AdminNotice> notice;   // shown before the note
  bool stageEnds = false;              // PASSMODI: nothing more can be done

  static AdminOutcome success(std::string note);
  static AdminOutcome refusal(std::string note);
  static AdminOutcome box(std::string text, std::string title);
};

struct NewUser {
  std::string code;
  std::string name;
  std::string password;
  std::string confirmation;
  int rights = 0;

  // The typed fields as ADDUSER binds them: "CODE", "NAME", "WORD1" and
  // "WORD2"; the rights are the boxes' to give.
  static const data::DraftFields<NewUser>& fields();
};

// What the password forms PASSRIGH and PASSMODI read from their boxes:
// "OLD" (PASSMODI's present password), "WORD1" and "WORD2" (the new one,
// twice).
struct PasswordEntry {
  std::string old;
  std::string password;
  std::string confirmation;

  static const data::DraftFields<PasswordEntry>& fields();
};

// One row of the user list: the code as stored (3 characters), eight
// spaces, the name as stored (8 bytes).
struct UserRow {
  std::uint32_t recno = 0;
  std::string code;  // trimmed
  std::string text;
};

// The form that the document gate opens by its mode word.
enum class GateTarget { DelFile, IntFile, B2eno, ZhbCombo };

inline constexpr const char* kAdminTitle = "系统提示";
inline constexpr const char* kAdministratorCodeRefusal =
    "‘000’为系统管理员作业号，不可给他人使用，请另定作业号！";

class UserAdmin {
 public:
  struct Files {
    std::filesystem::path pass1;
    std::filesystem::path pass2;
    std::filesystem::path zcPass;
    std::filesystem::path temp;  // the folder of the receipt lists and of 000.DBF
    std::filesystem::path lock;  // the installation's lock file
  };
  static Files filesFor(const platform::Places& places, const data::FolderSettings& folders);

  explicit UserAdmin(Files files);
  const Files& files() const { return files_; }
  // How long adding a user waits for the installation's lock.
  void setLockTimeout(std::chrono::milliseconds timeout) { lockTimeout_ = timeout; }

  // The rights number of the six boxes: box n adds 2 to the power n-1.
  static int rightsOfBoxes(const std::array<bool, 6>& ticked);
  static bool hasRight(int rights, int n) { return ((rights >> (n - 1)) & 1) != 0; }

  // The box for a user code of exactly "000" (after trimming), else nullopt:
  // OK only, without an icon.
  static std::optional<AdminNotice> refuseAdministratorCode(std::string_view code);

  // Whether PASS1.DBF / PASS2.DBF has a live record (TableError when unreadable).
  bool administratorWordPresent() const;
  bool usersPresent() const;

  // ADDUSER's "确定".
  AdminOutcome addUser(const NewUser& user) const;

  // USERCHOI's list, in the order INDEXSTR (TableError when unreadable).
  std::vector<UserRow> userRows() const;

  // PASSRIGH on opening: the record's trimmed code and its rights number,
  // nullopt when its rights word fails the integrity test (TableError when
  // unreadable or past the end).
  struct StoredRights {
    std::string code;
    std::optional<int> rights;
  };
  StoredRights rightsOf(std::uint32_t recno) const;

  // PASSRIGH's "确认": a new password with new rights for the record, which
  // must still hold the user `code` (another copy of the program may have
  // packed the table meanwhile).
  AdminOutcome setPasswordAndRights(std::uint32_t recno, std::string_view code,
                                    std::string_view password, std::string_view confirmation,
                                    int rights) const;

  // USERCHOI's deletion: PASS2.DBF opened exclusively, the record deleted and
  // the table packed, the user's receipt list erased. `code` is the chosen
  // row's code; a record that no longer holds it is not deleted.
  AdminOutcome deleteUser(std::uint32_t recno, std::string_view code) const;

  // PASSMODI, stage 1: the operator's old password.
  AdminOutcome checkOwnPassword(std::string_view usercode, std::string_view oldPassword) const;
  // PASSMODI, stage 2: the new password, keeping the user's rights number
  // (0 when the rights word fails the integrity test).
  AdminOutcome changeOwnPassword(std::string_view usercode, std::string_view newPassword,
                                 std::string_view confirmation) const;

  // ZC_PASSCHK's "确认": the typed password against ZC_PASS.DBF.
  AdminOutcome checkGatePassword(std::string_view typed) const;
  static GateTarget gateTargetFor(std::string_view modeWord);

  // The receipt list of a user: TEMP\<code>.DBF (an existing file found
  // whatever its case); nullopt for a code that is not 1 to 3 digits.
  std::optional<std::filesystem::path> receiptList(std::string_view code) const;
  std::filesystem::path receiptTemplate() const;

 private:
  Files files_;
  std::chrono::milliseconds lockTimeout_ = data::InstallationLock::kDefaultTimeout;
};

}  // namespace lanshan::admin
