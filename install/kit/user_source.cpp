/*
 * Turns text with one user a line into checked records and later adds them to an installation.
 * read() loads the file whole and hands it to parse(), which throws SourceError at the first
 * faulty line, so a UserSource comes back only when the whole text has passed. addTo() then gives
 * the stored users one by one to the user administration and turns a refusal into the same kind of
 * error, using the line number kept with each user.
 */
#include "kit/user_source.h"

#include <fstream>
#include <set>
#include <sstream>

#include "admin/password_store.h"
#include "admin/rights_word.h"
#include "admin/user_admin.h"
#include "data/login_state.h"
#include "kit/source_error.h"
#include "platform/places.h"
#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::kit {
namespace {

constexpr std::size_t kCodeWidth = 3;
constexpr std::size_t kNameWidth = 8;

// Starts with one empty field, so a line with three bars gives four fields even when some are
// empty. A bar cannot be part of a value.
std::vector<std::string> split(std::string_view line) {
  std::vector<std::string> out(1);
  for (const char c : line) {
    if (c == '|')
      out.emplace_back();
    else
      out.back() += c;
  }
  for (auto& v : out) v = text::trim(v);
  return out;
}

// Right n sets bit n-1: "1, 3" gives 1 + 4 = 5, and an empty list gives 0 because the loop never
// runs.
int rightsNumber(const std::string& list, const std::string& file, int line) {
  int rights = 0;
  std::istringstream in(list);
  std::string item;
  while (std::getline(in, item, ',')) {
    item = text::trim(item);
    // The length is tested first, so item[0] is read only from a single character; this also
    // refuses "13" and the gap in "1,,2".
    if (item.size() != 1 || item[0] < '1' || item[0] > '0' + admin::kRightCount)
      throw SourceError(file, line, "rights: \"" + item + "\" is not a right from 1 to 6");
    const int bit = 1 << (item[0] - '1');
    if (rights & bit) throw SourceError(file, line, "rights: right " + item + " is given twice");
    rights |= bit;
  }
  return rights;
}

}  // namespace

UserSource UserSource::parse(std::string_view text, const std::string& fileName) {
  UserSource source;
  source.fileName_ = fileName;
  std::set<std::string> codes;
  int lineNo = 0;
  std::size_t pos = 0;
  // A byte order mark left in place would become part of the first line and hide a leading # or
  // spoil the first code.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;
  while (pos <= text.size()) {
    auto end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    // After the last line this is one past the size, which ends the loop.
    pos = end + 1;
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (text::trim(line).empty() || line.front() == '#') continue;
    const auto fail = [&](const std::string& problem) { throw SourceError(fileName, lineNo, problem); };

    const auto values = split(line);
    // Must come before values[0] to values[3] are read; fail() leaves by throwing.
    if (values.size() != 4) fail("a user is code|name|password|rights");
    SourceUser u{lineNo, values[0], values[1], values[2], 0};
    if (u.code.empty() || u.code.size() > kCodeWidth || !text::isAllDigits(u.code))
      fail("code \"" + u.code + "\" is not 1 to 3 digits");
    if (u.code == "000") fail("code 000 is the administrator's");
    if (!codes.insert(u.code).second) fail("code " + u.code + " is given twice");
    if (u.name.empty()) fail("the name is empty");
    if (!text::isGbkEncodable(u.name)) fail("name \"" + u.name + "\" has a character GBK cannot hold");
    // GBK takes two bytes for a Chinese character and one for an ASCII letter, so four Chinese
    // characters just fit and a fifth makes 10.
    if (text::gbkWidth(u.name) > kNameWidth)
      fail("name \"" + u.name + "\" is " + std::to_string(text::gbkWidth(u.name)) + " bytes wide, the field 8");
    if (!admin::isValidPassword(u.password)) fail("the password is not 1 to 6 digits");
    u.rights = rightsNumber(values[3], fileName, lineNo);
    source.users_.push_back(std::move(u));
  }
  return source;
}

UserSource UserSource::read(const std::filesystem::path& file, const std::string& fileName) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SourceError(fileName, 0, "cannot be read");
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) throw SourceError(fileName, 0, "cannot be read");
  return parse(content.str(), fileName);
}

void UserSource::addTo(const std::filesystem::path& root) const {
  const platform::Places places(root);
  const admin::UserAdmin users(admin::UserAdmin::filesFor(places, data::FolderSettings{}));
  for (const auto& u : users_) {
    // Users go in by source order; a refusal ends the loop, and those added before it stay.
    const auto outcome = users.addUser({u.code, u.name, u.password, u.password, u.rights});
    if (outcome.done) continue;
    const std::string why = !outcome.note.empty() ? outcome.note
                            : outcome.notice     ? outcome.notice->text
                                                 : std::string("refused");
    throw SourceError(fileName_, u.line, "user " + u.code + ": " + why);
  }
}

}  // namespace lanshan::kit
