/*
 * Builds a throwaway installation folder for the admin tests: the constructor creates seven empty
 * tables under CODE, and the add and set methods append records to them. Each method opens its
 * table by path and holds it only for the call, so a test may open, alter or replace the same
 * files in between. User records go in either raw, to imitate legacy or damaged words, or hashed
 * through storeUserPassword. The record numbers returned by the user methods are what user() takes
 * to read a record back.
 */
#pragma once
// A CODE folder with the user, own-unit and lock tables, made through the
// engine, for the login and own-unit tests.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "admin/login_rules.h"
#include "admin/password_hash.h"
#include "admin/password_store.h"
#include "admin/receiving_lock.h"
#include "admin/rights_word.h"
#include "admin/unit_code.h"
#include "data/installation_tables.h"
#include "support/temp_dir.h"
#include "table/table.h"

namespace lanshan::testing {

class LoginFolder {
 public:
  LoginFolder() {
    // Hashing is slow by design, so the lowest cost keeps the tests quick. The setting is global,
    // not per folder, and stays in force after this object is gone.
    admin::setHashCost(admin::minimumHashCost());
    std::filesystem::create_directories(code());
    table::Table::create(file("PASS1.DBF"), data::InstallationTables::pass1());
    table::Table::create(file("PASS2.DBF"), data::InstallationTables::pass2());
    table::Table::create(file("COMPANY.DBF"), data::InstallationTables::company());
    table::Table::create(file("COMPNAME.DBF"), data::InstallationTables::compname());
    // Codes here take six characters, as in 724001, while the next table takes nine, as in
    // 810001001.
    table::Table::create(file("SUBCOMP.DBF"), listStructure(6));
    table::Table::create(file("SSUBCOMP.DBF"), listStructure(9));
    table::Table::create(file("RCVLOCK.DBF"), data::InstallationTables::rcvlock());
  }

  std::filesystem::path root() const { return dir_.path(); }
  std::filesystem::path code() const { return dir_ / "CODE"; }
  std::filesystem::path file(const std::string& name) const { return code() / name; }
  // The paths are matched to the members of LoginFiles by position; swapping two of them would
  // still compile.
  admin::LoginFiles files() const {
    return {file("PASS1.DBF"),   file("PASS2.DBF"),    file("COMPANY.DBF"), file("COMPNAME.DBF"),
            file("SUBCOMP.DBF"), file("SSUBCOMP.DBF"), file("RCVLOCK.DBF")};
  }

  // A raw WORD (and RIGHT) as an older installation may hold them.
  void setAdminWord(std::string_view word) {
    // The record is appended, not rewritten, so the word lands in record 1, where the tests look
    // for it, only while PASS1 is still empty.
    auto t = table::Table::open(file("PASS1.DBF"));
    auto rec = t.blank();
    rec.setRaw("WORD", word);
    t.append(rec);
  }
  std::uint32_t addUserRaw(std::string_view code, std::string_view name, std::string_view word,
                           std::string_view right) {
    auto t = table::Table::open(file("PASS2.DBF"));
    auto rec = t.blank();
    rec.setText("CODE", code);
    rec.setText("NAME", name);
    rec.setRaw("WORD", word);
    rec.setRaw("RIGHT", right);
    return t.append(rec);
  }
  std::uint32_t addUser(std::string_view code, std::string_view name, std::string_view password,
                        int rights) {
    auto t = table::Table::open(file("PASS2.DBF"));
    auto rec = t.blank();
    rec.setText("CODE", code);
    rec.setText("NAME", name);
    admin::storeUserPassword(rec, password, rights);
    return t.append(rec);
  }
  std::uint32_t addLegacyUser(std::string_view code, std::string_view name,
                              std::string_view password, int rights) {
    // RIGHT is made from the encoded word, not from the password, because the two fields are later
    // checked against each other.
    const std::string word = admin::legacyEncode(admin::WordOwner::User, password);
    return addUserRaw(code, name, word, admin::makeRightsWord(word, rights));
  }
  table::Record user(std::uint32_t recno) const {
    return table::Table::open(file("PASS2.DBF")).read(recno);
  }

  void addRow(const std::string& list, std::string_view code, std::string_view name) {
    auto t = table::Table::open(file(list));
    auto rec = t.blank();
    rec.setText("CODE", code);
    rec.setText("NAME", name);
    t.append(rec);
  }
  void setCompany(std::string_view depart, std::string_view address = "中山路1号",
                  std::string_view post = "430000", std::string_view tel = "12345678",
                  std::string_view person = "张三") {
    auto t = table::Table::open(file("COMPANY.DBF"));
    auto rec = t.blank();
    rec.setText("DEPART", depart);
    rec.setText("ADDRESS", address);
    rec.setText("POST", post);
    rec.setText("TEL", tel);
    rec.setText("PERSON", person);
    t.append(rec);
  }
  std::uint32_t companyCount() const {
    return table::Table::open(file("COMPANY.DBF")).count();
  }
  table::Record company() const {
    const auto t = table::Table::open(file("COMPANY.DBF"));
    // The result of firstRecord is dereferenced unchecked, so COMPANY must already have a record,
    // normally through setCompany.
    return t.read(*admin::firstRecord(t));
  }

 private:
  static table::Structure listStructure(int codeWidth) {
    return {{"CODE", table::FieldType::Character, codeWidth},
            {"NAME", table::FieldType::Character, 24}};
  }
  TempDir dir_;
};

}  // namespace lanshan::testing
