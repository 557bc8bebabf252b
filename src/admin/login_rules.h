#pragma once
// The rules of the login, without a window: the check of user code and
// password against the user tables, the own unit's code and name, the
// rights of the logged-in user and the main window's title.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "data/login_state.h"
#include "platform/places.h"
#include "text/dates.h"

namespace lanshan::admin {

struct LoginFiles {
  std::filesystem::path pass1;
  std::filesystem::path pass2;
  std::filesystem::path company;
  std::filesystem::path compname;
  std::filesystem::path subcomp;
  std::filesystem::path ssubcomp;
  std::filesystem::path rcvlock;
};

LoginFiles loginFiles(const data::FolderSettings& folders, const platform::Places& places);

// A box to show: a stop box with a title, or a plain OK box without one.
struct LoginNotice {
  std::string text;
  std::string title;  // empty: no title of its own
  bool stopIcon = true;
};

struct CredentialCheck {
  bool accepted = false;
  // True when the failure came after comparing with a table (the login
  // state then holds blanks for the operator).
  bool comparedWithTable = false;
  std::string usercode;
  std::string username;
  std::optional<LoginNotice> notice;
};

inline constexpr const char* kAdministratorCode = "000";
inline constexpr const char* kAdministratorName = "系统管理员";

// The check of the code and password. The code "000" is tested against PASS1.DBF only;
// any other code against the PASS2.DBF record whose trimmed CODE equals it
// exactly. An accepted word of the earlier encoded form is stored again,
// hashed, with its rights word (a user whose rights word fails the test
// keeps the old form, so that the failure is still seen).
CredentialCheck checkCredentials(const LoginFiles& files, std::string_view code,
                                 std::string_view password);

// Whether COMPANY.DBF has a live record (a missing table has none).
bool companyHasRecord(const std::filesystem::path& company);

struct OwnUnit {
  std::string code;             // trimmed DEPART of the first record
  std::string name;             // NAME as stored in its list, trailing blanks kept
  std::optional<LoginNotice> notice;  // set when the unit cannot be found
};

// The own unit's code and its name, from the list its shape names.
OwnUnit lookUpOwnUnit(const LoginFiles& files);

struct LoginRights {
  std::array<int, 8> flags{};
  std::optional<LoginNotice> notice;  // set when the rights word fails the test
};

// The rights of a user other than "000", from PASS2.DBF.
LoginRights rightsOfUser(const std::filesystem::path& pass2, std::string_view usercode);

// "3.5" style date parts: year.month.day without leading zeros.
std::string dottedDate(const text::Date& date);

// The main window's title after a successful login.
std::string loginWindowTitle(std::string_view mycompname, const text::Date& today,
                             std::string_view currentFolder, std::string_view username);

// The title after the own unit was modified.
std::string ownUnitWindowTitle(std::string_view mycompname, std::string_view username,
                               const text::Date& today);

}  // namespace lanshan::admin
