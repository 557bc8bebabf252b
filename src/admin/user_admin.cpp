/*
 * Maintains the user table PASS2.DBF and checks or changes passwords, reporting results as
 * AdminOutcome values: a refusal note, a notice to show, or success. Typed input is trimmed and
 * tested before tables are opened wherever the test needs no stored data. Operations that also
 * touch a user's receipt list first create it or move it aside, then write the user table, then
 * commit the list change; leaving earlier undoes it. Rows are addressed by record number together
 * with the code, so that a selection gone stale is noticed.
 */
#include "admin/user_admin.h"

#include <stdexcept>
#include <system_error>

#include "admin/password_hash.h"
#include "admin/password_store.h"
#include "admin/rights_word.h"
#include "data/table_catalogue.h"
#include "table/table.h"
#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::admin {

// The function-local static is built once, on the first call. The rights number is not bound to a
// named field here; addUser takes it from the struct directly.
const data::DraftFields<NewUser>& NewUser::fields() {
  using F = data::DraftFields<NewUser>;
  static const F f{F::text("CODE", &NewUser::code), F::text("NAME", &NewUser::name),
                   F::text("WORD1", &NewUser::password),
                   F::text("WORD2", &NewUser::confirmation)};
  return f;
}

const data::DraftFields<PasswordEntry>& PasswordEntry::fields() {
  using F = data::DraftFields<PasswordEntry>;
  static const F f{F::text("OLD", &PasswordEntry::old),
                   F::text("WORD1", &PasswordEntry::password),
                   F::text("WORD2", &PasswordEntry::confirmation)};
  return f;
}
namespace fs = std::filesystem;
using table::Access;
using table::Table;
using table::TableError;

namespace {

constexpr std::size_t kCodeWidth = 3;
// Counted in GBK bytes, not characters: four Chinese characters fill it, and so do eight ASCII
// letters.
constexpr std::size_t kNameWidth = 8;

const char* const kUsersInUse =
    "用户表PASS2.DBF正被其他用户使用，不能删除用户！\n请确认没有其他用户正在使用本系统后再删除。";
// Shown when a record number and code chosen earlier no longer point to the same live record.
const char* const kUserChanged = "该用户已被删除或已改变，请重新选择！";

// The three texts of PASSMODI's message window begin with two full-width spaces.
const char* const kNoUserAtCheck = "\xE3\x80\x80\xE3\x80\x80系统中没有该用户，无法进入系统！";
const char* const kNoUserAtChange = "\xE3\x80\x80\xE3\x80\x80系统中没有该用户，口令修改失败！";
const char* const kRightsAltered = "\xE3\x80\x80\xE3\x80\x80用户权限被非法修改！";

AdminNotice window(std::string text, std::string title) {
  return {std::move(text), std::move(title), AdminNotice::Kind::Window};
}

// Suits the paths on which the change was given up. The password checks, which change nothing,
// show the plain error text instead.
std::string withNothingSaved(const std::string& what) { return what + "\n用户信息未作修改。"; }

// Stays in the file's own directory, so setting it aside is a rename and not a copy across
// volumes. A file "X.DBF" becomes ".X.DBF.erasing".
fs::path asideName(const fs::path& file) {
  return file.parent_path() / ("." + file.filename().string() + ".erasing");
}

// Changes of one user's receipt list that go with a change of PASS2.DBF:
// made or set aside first, then kept or undone once the user table has been
// written.
class ReceiptListChange {
 public:
  ReceiptListChange() = default;
  // Copying is barred because each copy's destructor would undo the same file changes again.
  ReceiptListChange(const ReceiptListChange&) = delete;
  ReceiptListChange& operator=(const ReceiptListChange&) = delete;
  // Undo is the default: any return or exception before commit() puts the files back. After
  // commit() both members are empty and this does nothing.
  ~ReceiptListChange() { undo(); }

  // Copies the template to the list (the caller has made sure it is missing).
  void make(const fs::path& templ, const fs::path& list) {
    data::TableCatalogue::openFile(templ, Access::Shared).copyTo(list);
    // Recorded after the copy has succeeded, so undo() removes a list that this object put there.
    made_ = list;
  }

  // Moves the list (and a memo file beside it) out of the way; refused with
  // TableError Locked while another handle has it open. A list that cannot
  // be read as a table goes all the same.
  void setAside(const fs::path& list) {
    // Opening exclusively and closing at once is a probe for other users. Only Locked is passed
    // on; other table errors are swallowed so that a damaged list can still be moved. The handle
    // is closed before the rename because an open file may not be renamable.
    try {
      data::TableCatalogue::openFile(list, Access::Exclusive).close();
    } catch (const TableError& e) {
      if (e.kind() == table::ErrorKind::Locked) throw;
    }
    moveAside(list);
    fs::path memo = list;
    memo.replace_extension(".FPT");
    // The memo is looked up without regard to case and may be absent. If moving it throws, the
    // list is already recorded in aside_ and will be moved back.
    if (const auto found = platform::findNoCase(memo.parent_path(), memo.filename().string()))
      moveAside(*found);
  }

  // The user table has been written: what was set aside goes for good.
  void commit() {
    // Removal errors are ignored, since the user table is already written and the operation counts
    // as done. A leftover is cleared by moveAside the next time the same file is set aside.
    for (const auto& [original, aside] : aside_) {
      std::error_code ec;
      fs::remove(aside, ec);
    }
    aside_.clear();
    // Forgetting the path is what keeps a newly made list: the destructor would otherwise delete
    // it.
    made_.reset();
  }

 private:
  void moveAside(const fs::path& file) {
    const fs::path aside = asideName(file);
    std::error_code ec;
    // Clears a leftover from an earlier run and ignores its absence. The rename after it uses the
    // throwing form, so a failure reaches the caller as a filesystem_error, and the pair is
    // recorded only once the move has happened.
    fs::remove(aside, ec);
    fs::rename(file, aside);
    aside_.emplace_back(file, aside);
  }

  // Runs from the destructor, so file errors go into an error_code instead of being thrown.
  void undo() {
    std::error_code ec;
    if (made_) fs::remove(*made_, ec);
    for (const auto& [original, aside] : aside_) fs::rename(aside, original, ec);
    made_.reset();
    aside_.clear();
  }

  std::optional<fs::path> made_;
  std::vector<std::pair<fs::path, fs::path>> aside_;
};

bool fileExists(const fs::path& file) {
  std::error_code ec;
  return fs::exists(file, ec);
}

// The failure of a step as the operator is told it.
AdminOutcome failure(const std::exception& e) {
  return AdminOutcome::box(withNothingSaved(e.what()), kAdminTitle);
}

// Names the file from the exception's first path. Its handlers stand before those for
// std::exception, which is the base class and would otherwise take the error first.
AdminOutcome fileFailure(const fs::filesystem_error& e) {
  return AdminOutcome::box(
      withNothingSaved("不能改动用户的临时打印表" + e.path1().filename().string() + "！"),
      kAdminTitle);
}

// Sets an upper length and digits only. An empty code has been refused by addUser before this is
// called.
std::optional<std::string> codeShapeRefusal(const NewUser& u) {
  if (u.code.size() > kCodeWidth || !text::isAllDigits(u.code)) return "作业号应为1至3位数字！";
  return std::nullopt;
}

// Name and password shapes are tested after the duplicate code and the two
// passwords, so that those are reported whatever the name.
std::optional<std::string> shapeRefusal(const NewUser& u) {
  // Encodability comes first because the width below is measured in GBK, which has no byte count
  // for a character it cannot hold.
  if (!text::isGbkEncodable(u.name)) return "用户名中有本系统不能保存的字符！";
  if (text::gbkWidth(u.name) > kNameWidth) return "用户名不能超过8个字节（4个汉字）！";
  if (!isValidPassword(u.password) || !isValidPassword(u.confirmation))
    return "口令应为1至6位数字！";
  return std::nullopt;
}

}  // namespace

AdminOutcome AdminOutcome::success(std::string note) {
  AdminOutcome o;
  o.done = true;
  o.note = std::move(note);
  return o;
}

AdminOutcome AdminOutcome::refusal(std::string note) {
  AdminOutcome o;
  o.note = std::move(note);
  return o;
}

AdminOutcome AdminOutcome::box(std::string text, std::string title) {
  AdminOutcome o;
  o.notice = AdminNotice{std::move(text), std::move(title), AdminNotice::Kind::Box};
  return o;
}

// The lock file comes from the same function the unit list receipt uses, so with the same places
// and folders both contend for one lock.
UserAdmin::Files UserAdmin::filesFor(const platform::Places& places,
                                     const data::FolderSettings& folders) {
  const auto code = [&](const data::CatalogueTable& t) {
    return data::TableCatalogue::path(places, folders, t);
  };
  fs::path temp = places.native(folders.temp_path);
  return {code(data::TableCatalogue::kPass1), code(data::TableCatalogue::kPass2),
          code(data::TableCatalogue::kZcPass), temp,
          data::InstallationLock::fileFor(places, folders)};
}

UserAdmin::UserAdmin(Files files) : files_(std::move(files)) {}

int UserAdmin::rightsOfBoxes(const std::array<bool, 6>& ticked) {
  int rights = 0;
  // Box i sets bit i, so ticking the first and third boxes gives 1 + 4 = 5, and all six give 63.
  for (std::size_t i = 0; i < ticked.size(); ++i)
    if (ticked[i]) rights |= 1 << i;
  return rights;
}

// The code is trimmed before the comparison, so "000" with blanks around it is refused too. The
// same code selects the administrator's table in the own-password methods.
std::optional<AdminNotice> UserAdmin::refuseAdministratorCode(std::string_view code) {
  if (text::trim(code) != "000") return std::nullopt;
  return AdminNotice{kAdministratorCodeRefusal, kAdminTitle, AdminNotice::Kind::Box, false};
}

// Errors in opening the table are not caught here or in usersPresent; they reach the caller, which
// must not take them for an empty table.
bool UserAdmin::administratorWordPresent() const {
  return firstRecord(data::TableCatalogue::openFile(files_.pass1, Access::Shared)).has_value();
}

bool UserAdmin::usersPresent() const {
  return firstRecord(data::TableCatalogue::openFile(files_.pass2, Access::Shared)).has_value();
}

// Gives nullopt when the code yields no file name. Otherwise the path is an existing file in
// whatever case it is spelled, or the place where one would be created, so callers must still test
// for existence.
std::optional<fs::path> UserAdmin::receiptList(std::string_view code) const {
  const auto name = data::TableCatalogue::receiptListFile(code);
  if (!name) return std::nullopt;
  if (auto found = platform::findNoCase(files_.temp, *name)) return found;
  return files_.temp / *name;
}

fs::path UserAdmin::receiptTemplate() const {
  const char* name = data::TableCatalogue::kListTemplate.file;
  if (auto found = platform::findNoCase(files_.temp, name)) return *found;
  return files_.temp / name;
}

// The order of the tests decides which message the operator sees: completeness, the
// administrator's code, the code's shape, then under the lock the duplicate, the two passwords and
// the remaining shapes.
AdminOutcome UserAdmin::addUser(const NewUser& typed) const {
  const NewUser u{text::trim(typed.code), text::trim(typed.name), text::trim(typed.password),
                  text::trim(typed.confirmation), typed.rights};
  if (u.code.empty() || u.name.empty() || u.password.empty() || u.confirmation.empty())
    return AdminOutcome::refusal("用户信息不完整！");
  if (auto refusal = refuseAdministratorCode(u.code)) {
    AdminOutcome o;
    o.notice = *refusal;
    return o;
  }
  if (auto refusal = codeShapeRefusal(u)) return AdminOutcome::refusal(*refusal);
  // A rights number out of range is a caller's mistake, not the operator's. It is thrown outside
  // the try block, so it leaves this method instead of turning into a message box.
  if (u.rights < 0 || u.rights > kMaxRightsNumber) throw std::invalid_argument("rights number");
  try {
    // Held from the duplicate test to the append, so two additions that both take this lock cannot
    // each find the code free.
    const data::InstallationLock lock(files_.lock, "增加用户", lockTimeout_);
    auto pass2 = data::TableCatalogue::openFile(files_.pass2, Access::Shared);
    if (findUser(pass2, u.code)) return AdminOutcome::refusal("该作业号已存在！");
    if (u.password != u.confirmation) return AdminOutcome::refusal("口令不一致！");
    if (auto refusal = shapeRefusal(u)) return AdminOutcome::refusal(*refusal);

    const std::string word = hashPassword(u.password);
    // Called before the blank record is made, so that the record is built on the table as it
    // stands once the word fits.
    makeRoomForWord(pass2, word.size());
    table::Record rec = pass2.blank();
    rec.setText("CODE", u.code);
    rec.setText("NAME", u.name);
    putUserWord(rec, word, u.rights);

    ReceiptListChange list;
    const fs::path file = *receiptList(u.code);
    // An existing list is kept as it is. A new one is made before the append, so if the append
    // throws, the destructor removes it and no list is left for a user who was not added.
    if (hasRight(u.rights, 1) && !fileExists(file)) list.make(receiptTemplate(), file);
    pass2.append(rec);
    list.commit();
  } catch (const fs::filesystem_error& e) {
    return fileFailure(e);
  } catch (const std::exception& e) {
    return failure(e);
  }
  return AdminOutcome::success("增加用户成功！");
}

std::vector<UserRow> UserAdmin::userRows() const {
  const auto pass2 = data::TableCatalogue::openFile(files_.pass2, Access::Shared);
  std::vector<UserRow> rows;
  // Each row carries the record number and trimmed code for later operations, and a separate
  // display text with the untrimmed code, eight blanks and the name. A code that cannot be
  // converted from GBK is shown by its raw bytes, a name as empty.
  for (const std::uint32_t recno : indexStrOrder(pass2)) {
    const table::Record r = pass2.read(recno);
    const std::string code = text::fromGbk(r.raw("CODE")).value_or(std::string(r.raw("CODE")));
    const std::string name = text::fromGbk(r.raw("NAME")).value_or("");
    rows.push_back({recno, text::trim(code), code + std::string(8, ' ') + name});
  }
  return rows;
}

// Reads the record without a range or identity test, so the number must come from a current
// listing. The rights part can be without a value, as changeOwnPassword shows.
UserAdmin::StoredRights UserAdmin::rightsOf(std::uint32_t recno) const {
  const table::Record rec =
      data::TableCatalogue::openFile(files_.pass2, Access::Shared).read(recno);
  return {text::trim(rec.raw("CODE")), recordRights(rec)};
}

AdminOutcome UserAdmin::setPasswordAndRights(std::uint32_t recno, std::string_view code,
                                             std::string_view password,
                                             std::string_view confirmation, int rights) const {
  const std::string p = text::trim(password);
  const std::string c = text::trim(confirmation);
  if (p.empty() || c.empty()) return AdminOutcome::refusal("口令不完整！");
  if (p != c) return AdminOutcome::refusal("口令不一致！");
  if (!isValidPassword(p)) return AdminOutcome::refusal("口令应为1至6位数字！");
  if (rights < 0 || rights > kMaxRightsNumber) throw std::invalid_argument("rights number");
  try {
    auto pass2 = data::TableCatalogue::openFile(files_.pass2, Access::Shared);
    // Record numbers start at 1. The range is tested before the read because the table may have
    // shrunk since the rows were listed.
    if (recno == 0 || recno > pass2.recordCount()) return AdminOutcome::box(kUserChanged, kAdminTitle);
    const std::string word = hashPassword(p);
    makeRoomForWord(pass2, word.size());
    table::Record rec = pass2.read(recno);
    // A pack can put another user at the same number, so the code is compared as well. Without
    // this the new password could land on the wrong user.
    if (rec.deleted() || !text::sameIdentity(text::trim(rec.raw("CODE")), text::trim(code)))
      return AdminOutcome::box(kUserChanged, kAdminTitle);
    putUserWord(rec, word, rights);

    ReceiptListChange change;
    // Brings the list into line with the new rights: missing but needed, it is made; present but
    // no longer allowed, it is set aside. The two conditions exclude each other.
    if (const auto file = receiptList(rec.raw("CODE"))) {
      if (hasRight(rights, 1) && !fileExists(*file)) change.make(receiptTemplate(), *file);
      if (!hasRight(rights, 1) && fileExists(*file)) change.setAside(*file);
    }
    // The list change is committed only after this write. If the write throws, a new list is
    // removed or the old one moved back.
    pass2.write(rec);
    change.commit();
  } catch (const fs::filesystem_error& e) {
    return fileFailure(e);
  } catch (const std::exception& e) {
    return failure(e);
  }
  return AdminOutcome::success("用户口令和权限修改成功！");
}

AdminOutcome UserAdmin::deleteUser(std::uint32_t recno, std::string_view code) const {
  try {
    std::optional<Table> pass2;
    try {
      // Exclusive access is needed because pack() below rewrites the table and moves records.
      // Locked gets a message of its own; other errors go to the outer handlers.
      pass2 = data::TableCatalogue::openFile(files_.pass2, Access::Exclusive);
    } catch (const TableError& e) {
      if (e.kind() == table::ErrorKind::Locked) return AdminOutcome::box(kUsersInUse, kAdminTitle);
      throw;
    }
    if (recno == 0 || recno > pass2->recordCount()) return AdminOutcome::box(kUserChanged, kAdminTitle);
    const table::Record rec = pass2->read(recno);
    if (rec.deleted() || !text::sameIdentity(text::trim(rec.raw("CODE")), text::trim(code)))
      return AdminOutcome::box(kUserChanged, kAdminTitle);

    ReceiptListChange change;
    const auto file = receiptList(rec.raw("CODE"));
    if (file && fileExists(*file)) change.setAside(*file);
    pass2->setDeleted(recno, true);
    // If packing fails, the deletion mark is taken off again before the error travels on, and the
    // list set aside is restored on the way out. The user then stands as before.
    try {
      pass2->pack();
    } catch (...) {
      pass2->setDeleted(recno, false);
      throw;
    }
    change.commit();
  } catch (const fs::filesystem_error& e) {
    return fileFailure(e);
  } catch (const std::exception& e) {
    return failure(e);
  }
  return AdminOutcome::success("删除成功！");
}

AdminOutcome UserAdmin::checkOwnPassword(std::string_view usercode,
                                         std::string_view oldPassword) const {
  const std::string typed = text::trim(oldPassword);
  if (typed.empty()) return AdminOutcome::refusal("口令错误");
  try {
    bool matches = false;
    if (text::trim(usercode) == "000") {
      const auto pass1 = data::TableCatalogue::openFile(files_.pass1, Access::Shared);
      const auto first = firstRecord(pass1);
      // An administrator table without a record leaves matches false and ends in the same refusal
      // as a wrong password.
      matches = first && passwordMatches(WordOwner::Administrator, storedWord(pass1.read(*first)), typed);
    } else {
      const auto pass2 = data::TableCatalogue::openFile(files_.pass2, Access::Shared);
      const auto found = findUser(pass2, usercode);
      if (!found) {
        AdminOutcome o;
        o.notice = window(kNoUserAtCheck, "系统提示信息");
        return o;
      }
      matches = passwordMatches(WordOwner::User, storedWord(pass2.read(*found)), typed);
    }
    if (!matches) return AdminOutcome::refusal("口令错误");
  } catch (const std::exception& e) {
    return AdminOutcome::box(e.what(), kAdminTitle);
  }
  return AdminOutcome::success("");
}

AdminOutcome UserAdmin::changeOwnPassword(std::string_view usercode, std::string_view newPassword,
                                          std::string_view confirmation) const {
  const std::string p = text::trim(newPassword);
  const std::string c = text::trim(confirmation);
  if (p.empty() || p != c || !isValidPassword(p)) return AdminOutcome::refusal("口令不正确");
  // The success outcome is prepared in advance because a notice about altered rights may be added
  // to it further down.
  AdminOutcome done = AdminOutcome::success("口令已修改");
  done.stageEnds = true;
  try {
    if (text::trim(usercode) == "000") {
      setAdministratorPassword(files_.pass1, p);
      return done;
    }
    auto pass2 = data::TableCatalogue::openFile(files_.pass2, Access::Shared);
    // Looked up before makeRoomForWord so that the table is not touched for a user who does not
    // exist. The second lookup below fetches the record number anew, as the table may have been
    // reworked in between.
    if (!findUser(pass2, usercode)) {
      AdminOutcome o;
      o.notice = window(kNoUserAtChange, kAdminTitle);
      o.stageEnds = true;
      return o;
    }
    const std::string word = hashPassword(p);
    makeRoomForWord(pass2, word.size());
    const auto found = findUser(pass2, usercode);
    if (!found) throw table::TableError(table::ErrorKind::OutOfRange, files_.pass2, kNoUserAtChange);
    table::Record rec = pass2.read(*found);
    // Read before putUserWord replaces the stored word. When no rights can be obtained, the
    // password is still changed, the rights are written as 0 and a notice goes out with the
    // success.
    const auto rights = recordRights(rec);
    if (!rights) done.notice = window(kRightsAltered, kAdminTitle);
    putUserWord(rec, word, rights.value_or(0));
    pass2.write(rec);
  } catch (const std::exception& e) {
    return failure(e);
  }
  return done;
}

// One shared password guards the gate: the first record of its table. A missing record and a wrong
// password give the same refusal.
AdminOutcome UserAdmin::checkGatePassword(std::string_view typed) const {
  const std::string p = text::trim(typed);
  if (p.empty()) return AdminOutcome::refusal("口令错误");
  try {
    const auto zc = data::TableCatalogue::openFile(files_.zcPass, Access::Shared);
    const auto first = firstRecord(zc);
    if (!first || !passwordMatches(WordOwner::Gate, storedWord(zc.read(*first)), p))
      return AdminOutcome::refusal("口令错误");
  } catch (const std::exception& e) {
    return AdminOutcome::box(e.what(), kAdminTitle);
  }
  return AdminOutcome::success("");
}

GateTarget UserAdmin::gateTargetFor(std::string_view modeWord) {
  if (text::prefixEquals(modeWord, "DEL_FILE")) return GateTarget::DelFile;
  if (text::prefixEquals(modeWord, "INT_FILE")) return GateTarget::IntFile;
  if (text::prefixEquals(modeWord, "FILE_PRINT")) return GateTarget::B2eno;
  // A word that matches none of the three ends here, so there is no value for an unknown mode.
  return GateTarget::ZhbCombo;
}

}  // namespace lanshan::admin
