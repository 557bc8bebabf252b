/*
 * Decides whether a code and password may log in, and supplies what the session needs afterwards:
 * the own unit, the user's right flags and the window titles. checkCredentials trims its input and
 * picks the administrator's or the users' table; both paths read one record, test its stored word
 * and, on a match with a word not yet hashed, rewrite it through restoreHashed. Results travel
 * back as values with an optional notice for the caller to show. No state is kept between calls.
 */
#include "admin/login_rules.h"

#include <stdexcept>

#include "admin/password_hash.h"
#include "admin/password_store.h"
#include "admin/rights_word.h"
#include "admin/unit_code.h"
#include "data/table_catalogue.h"
#include "table/table.h"
#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::admin {
namespace {

constexpr const char* kTitleInfo = "系统信息";
constexpr const char* kTitleHint = "系统提示";

// The closing true is stopIcon, so a notice built here is a stop box; lookUpOwnUnit builds its
// plain box by hand.
LoginNotice stopNotice(std::string text, std::string title) {
  return {std::move(text), std::move(title), true};
}

// Leaves accepted false and both names empty. Without a notice the refusal is silent: a plain
// wrong password comes back with compared true, empty input with compared false.
CredentialCheck refused(bool compared, std::optional<LoginNotice> notice = std::nullopt) {
  CredentialCheck c;
  c.comparedWithTable = compared;
  c.notice = std::move(notice);
  return c;
}

// Stores an accepted word of the earlier form again in the hashed form, in
// the same record (widening a table too narrow for it). A failure here does
// not undo the login; the operator is told, and the earlier word stays.
std::optional<LoginNotice> restoreHashed(table::Table& t, std::uint32_t recno,
                                         std::string_view password, bool withRights) {
  // An exception escaping from here would reach the handlers in checkCredentials and turn an
  // already accepted login into a refusal, so the work and the re-read stay inside this try.
  try {
    // This first copy supplies the rights and also the word that the second read is compared with
    // before writing.
    const table::Record before = t.read(recno);
    int rights = 0;
    if (withRights) {
      // putUserWord writes the rights together with the word, so they have to be taken from the
      // old record first. If they cannot be read, nothing is written and no notice is given here;
      // rightsOfUser reports it later.
      const auto stored = recordRights(before);
      if (!stored) return std::nullopt;
      rights = *stored;
    }
    const std::string word = hashPassword(password);
    // Comes before the second read, because a record read earlier could still have the narrower
    // field and no room for the longer word.
    makeRoomForWord(t, word.size());
    table::Record rec = t.read(recno);
    // Another copy of the program may have changed the record meanwhile.
    if (rec.deleted() || storedWord(rec) != storedWord(before)) return std::nullopt;
    if (withRights)
      putUserWord(rec, word, rights);
    else
      putStoredWord(rec, word);
    t.write(rec);
  } catch (const std::exception& e) {
    return stopNotice(std::string("口令未能改存为新的形式（原口令仍可使用）：") + e.what(),
                      kTitleInfo);
  }
  return std::nullopt;
}

LoginNotice damagedWord(bool administrator) {
  return stopNotice(administrator ? "系统管理员的口令记录已损坏，无法校验口令！"
                                  : "该用户的口令记录已损坏，无法校验口令，请系统管理员重新设置！",
                    kTitleInfo);
}

CredentialCheck checkAdministrator(const LoginFiles& files, std::string_view password) {
  // Not const: restoreHashed writes through this same open table.
  auto t = data::TableCatalogue::openFile(files.pass1, table::Access::Shared);
  const auto first = firstRecord(t);
  if (!first) return refused(true, stopNotice("系统的管理员口令被非法删除，无法进入系统！", kTitleInfo));
  const table::Record rec = t.read(*first);
  const std::string word = storedWord(rec);
  const WordCheck check = checkPassword(WordOwner::Administrator, word, password);
  // Tested ahead of the mismatch, so that a word which cannot be checked is reported as damaged
  // and not passed off as a wrong password.
  if (check == WordCheck::Damaged) return refused(true, damagedWord(true));
  if (check != WordCheck::Matches) return refused(true);
  CredentialCheck ok;
  ok.accepted = true;
  ok.usercode = kAdministratorCode;
  ok.username = kAdministratorName;
  // Runs once the result is complete. Whatever happens in it can only add a notice; accepted stays
  // true. The last argument is false because no rights are carried over for the administrator.
  if (!isHashedWord(word)) ok.notice = restoreHashed(t, *first, password, false);
  return ok;
}

CredentialCheck checkUser(const LoginFiles& files, std::string_view code, std::string_view password) {
  auto t = data::TableCatalogue::openFile(files.pass2, table::Access::Shared);
  // An empty user table and an unknown code get different messages, so this test must stand before
  // findUser, which would otherwise lead to the second message in both cases.
  if (!firstRecord(t))
    return refused(true, stopNotice("系统中不存在任何用户，您无法进入系统！", kTitleHint));
  const auto found = findUser(t, code);
  if (!found) return refused(true, stopNotice("系统中没有该用户，您无法进入系统！", kTitleHint));
  const table::Record rec = t.read(*found);
  const std::string word = storedWord(rec);
  const WordCheck check = checkPassword(WordOwner::User, word, password);
  if (check == WordCheck::Damaged) return refused(true, damagedWord(false));
  if (check != WordCheck::Matches) return refused(true);
  CredentialCheck ok;
  ok.accepted = true;
  // The session gets the code and name from the record, not from the input; both are trimmed
  // because table fields are padded to a fixed width.
  ok.usercode = text::trim(rec.raw("CODE"));
  ok.username = text::trim(rec.text("NAME"));
  if (!isHashedWord(word)) ok.notice = restoreHashed(t, *found, password, true);
  return ok;
}

// Gives an empty path for None; lookUpOwnUnit returns before it would ask for that. With no
// default label, a compiler can warn when a new list is not handled.
std::filesystem::path listPath(const LoginFiles& files, UnitList list) {
  switch (list) {
    case UnitList::Compname: return files.compname;
    case UnitList::Subcomp: return files.subcomp;
    case UnitList::Ssubcomp: return files.ssubcomp;
    case UnitList::None: break;
  }
  return {};
}

}  // namespace

LoginFiles loginFiles(const data::FolderSettings& folders, const platform::Places& places) {
  const auto at = [&](const data::CatalogueTable& t) {
    return data::TableCatalogue::path(places, folders, t);
  };
  // Filled by position, so the order must match the members of LoginFiles. All of them are paths,
  // and a swapped pair would compile without complaint.
  return {at(data::TableCatalogue::kPass1),   at(data::TableCatalogue::kPass2),
          at(data::TableCatalogue::kCompany), at(data::TableCatalogue::kCompname),
          at(data::TableCatalogue::kSubcomp), at(data::TableCatalogue::kSsubcomp),
          at(data::TableCatalogue::kRcvlock)};
}

CredentialCheck checkCredentials(const LoginFiles& files, std::string_view code,
                                 std::string_view password) {
  // Trimming comes first: input of blanks alone counts as empty, and " 000 " still reaches the
  // administrator's check.
  const std::string c = text::trim(code);
  const std::string p = text::trim(password);
  if (c.empty() || p.empty()) return refused(false);
  try {
    return c == kAdministratorCode ? checkAdministrator(files, p) : checkUser(files, c, p);
  } catch (const table::TableError& e) {
    // A table failure ends as a refusal that shows the error's own text. Exceptions other than
    // TableError and std::runtime_error go on to the caller.
    return refused(true, stopNotice(e.what(), kTitleInfo));
  } catch (const std::runtime_error& e) {
    return refused(true, stopNotice(e.what(), kTitleInfo));
  }
}

bool companyHasRecord(const std::filesystem::path& company) {
  try {
    const auto t = data::TableCatalogue::openFile(company, table::Access::Shared);
    return firstRecord(t).has_value();
  } catch (const table::TableError& e) {
    // Only a missing table means "no record". Other failures are passed on, so that an unreadable
    // table is not mistaken for an empty one.
    if (e.kind() == table::ErrorKind::NotFound) return false;
    throw;
  }
}

// Works in two steps with different failure rules: an error on the company table leaves this
// function as an exception, while one on the unit list ends in the notice. A company table without
// a record goes on with an empty code.
OwnUnit lookUpOwnUnit(const LoginFiles& files) {
  OwnUnit unit;
  const LoginNotice wrong{"系统设置有错误,请重新设置系统!", "", false};
  {
    // The inner block ends the life of the company table before the list is opened.
    const auto company = data::TableCatalogue::openFile(files.company, table::Access::Shared);
    const auto first = firstRecord(company);
    if (first) unit.code = text::trim(company.read(*first).text("DEPART"));
  }
  const UnitList list = loginUnitList(unit.code);
  if (list == UnitList::None) {
    unit.notice = wrong;
    return unit;
  }
  try {
    const auto t = data::TableCatalogue::openFile(listPath(files, list), table::Access::Shared);
    // Uses the same row test as rowForCode, so the login and the own-unit forms match codes by one
    // rule.
    const auto row = t.locate([&](const table::Record& r) { return rowFitsCode(r.raw("CODE"), unit.code); });
    if (row) {
      // A name that does not convert from GBK becomes empty, but the unit still counts as found
      // and no notice is set.
      unit.name = text::fromGbk(t.read(*row).raw("NAME")).value_or("");
      return unit;
    }
  } catch (const table::TableError&) {
    // A list that cannot be read finds no unit: the same message follows.
  }
  unit.notice = wrong;
  return unit;
}

// The flags start at zero and are filled only after the rights word has passed its test, so each
// early return and each table failure means no rights.
LoginRights rightsOfUser(const std::filesystem::path& pass2, std::string_view usercode) {
  LoginRights result;
  const LoginNotice altered{"用户权限被非法修改！", kTitleInfo, true};
  try {
    const auto t = data::TableCatalogue::openFile(pass2, table::Access::Shared);
    const auto found = findUser(t, usercode);
    if (!found) return result;  // the user was deleted meanwhile: no rights
    const auto rights = recordRights(t.read(*found));
    if (!rights) {
      result.notice = altered;
      return result;
    }
    result.flags = rightFlags(*rights);
  } catch (const table::TableError& e) {
    result.notice = LoginNotice{e.what(), kTitleInfo, true};
  }
  return result;
}

// For 5 March 2024 this gives "2024.3.5".
std::string dottedDate(const text::Date& date) {
  return std::to_string(date.year) + "." + std::to_string(date.month) + "." +
         std::to_string(date.day);
}

std::string loginWindowTitle(std::string_view mycompname, const text::Date& today,
                             std::string_view currentFolder, std::string_view username) {
  std::string t = "澜杉";
  t += "  使用单位： ";
  // Unit names may carry trailing blanks, which would leave a gap in the middle of the title.
  t += text::trim(mycompname);
  t += "  系统日期已设为：";
  t += "   [" + dottedDate(today) + "]";
  t += "  当前数据文件夹：";
  t += currentFolder;
  // A folder given as D:\DATA is shown as D:\DATA\... in the title.
  t += "\\...";
  t += "  当前操作员:";
  t += username;
  return t;
}

// Takes the name as it is given, without trimming, and shows no data folder; the date stands last
// here.
std::string ownUnitWindowTitle(std::string_view mycompname, std::string_view username,
                               const text::Date& today) {
  std::string t = "澜杉";
  t += "      使用单位： ";
  t += mycompname;
  t += "  当前操作员:";
  t += username;
  t += "   [" + dottedDate(today) + "]";
  return t;
}

}  // namespace lanshan::admin
