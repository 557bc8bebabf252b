#include "admin/password_store.h"
#include "data/installation_tables.h"

#include <stdexcept>

#include "admin/rights_word.h"
#include "text/strings.h"

namespace lanshan::admin {
namespace {

void setFirstRecordWord(const std::filesystem::path& file, std::string_view password,
                        std::size_t maxDigits) {
  if (!isValidPassword(password, maxDigits))
    throw std::invalid_argument("a password is 1 to " + std::to_string(maxDigits) + " digits");
  const std::string word = hashPassword(password);
  auto t = table::Table::open(file, table::Access::Shared);
  const auto first = firstRecord(t);
  table::Record rec = first ? t.read(*first) : t.blank();
  rec.setRaw("WORD", word);
  if (rec.hasField("RIGHT")) rec.setRaw("RIGHT", makeRightsWord(word, 0));
  if (first)
    t.write(rec);
  else
    t.append(rec);
}

}  // namespace

void setAdministratorPassword(const std::filesystem::path& pass1Dbf, std::string_view password) {
  setFirstRecordWord(pass1Dbf, password, kMaxUserPassword);
}

void setGatePassword(const std::filesystem::path& zcPassDbf, std::string_view password) {
  setFirstRecordWord(zcPassDbf, password, kMaxGatePassword);
}

bool isValidPassword(std::string_view password, std::size_t maxDigits) {
  return !password.empty() && password.size() <= maxDigits && text::isAllDigits(password);
}

std::string storedWord(const table::Record& record) {
  return text::trimRight(record.raw("WORD"));
}

void storeUserPassword(table::Record& record, std::string_view password, int rights) {
  const std::string word = hashPassword(password);
  record.setRaw("WORD", word);
  record.setRaw("RIGHT", makeRightsWord(word, rights));
}

std::optional<int> recordRights(const table::Record& record) {
  return rightsNumber(storedWord(record), record.raw("RIGHT"));
}

std::optional<std::uint32_t> firstRecord(const table::Table& table) {
  return table.locate([](const table::Record&) { return true; });
}

std::optional<std::uint32_t> findUser(const table::Table& pass2, std::string_view code) {
  const std::string wanted = text::trim(code);
  return pass2.locate([&](const table::Record& r) {
    return text::sameIdentity(text::trim(r.raw("CODE")), wanted);
  });
}

std::vector<std::uint32_t> indexStrOrder(const table::Table& pass2) {
  return pass2.order([](const table::Record& r) { return std::string(r.raw("CODE")); });
}

table::Structure pass1Structure() { return data::InstallationTables::pass1(); }
table::Structure pass2Structure() { return data::InstallationTables::pass2(); }
table::Structure zcPassStructure() { return data::InstallationTables::zcPass(); }

}  // namespace lanshan::admin
