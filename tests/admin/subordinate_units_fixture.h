#pragma once
// What the tests of the subordinate units start from: an installation of
// the kit with its own unit, units and committees put straight into its
// tables, and every table of the unit administration read back as bytes.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "admin/admin_forms_fixture.h"
#include "data/subordinate_units.h"
#include "data/table_catalogue.h"
#include "support/installation.h"
#include "table/table.h"

namespace lanshan::admin {

inline std::string bytesOf(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The tables of one installation that the unit administration writes.
struct UnitTables {
  explicit UnitTables(lanshan::testing::Installation& inst) : inst(inst) {}

  std::filesystem::path code(const std::string& file) const {
    return inst.path(".\\CODE\\" + file);
  }
  void setOwnUnit(const std::string& depart) const {
    auto t = table::Table::open(code("COMPANY.DBF"));
    auto r = t.recordCount() ? t.read(1) : t.blank();
    r.setText("DEPART", depart);
    r.setText("ADDRESS", "北大街1号");
    r.setText("PERSON", "王主任");
    if (t.recordCount())
      t.write(r);
    else
      t.append(r);
  }
  std::string depart() const {
    auto t = table::Table::open(code("COMPANY.DBF"));
    return t.count() ? t.read(1).text("DEPART") : std::string();
  }
  void addUnit(const std::string& file, const std::string& unitCode, const std::string& name) const {
    auto t = table::Table::open(code(file));
    auto r = t.blank();
    r.setText("CODE", unitCode);
    r.setText("NAME", name);
    t.append(r);
  }
  void addCommittee(const std::string& committee, const std::string& name,
                    const std::vector<std::string>& members, int counter) const {
    auto grp = table::Table::open(code("FIRSTGRP.DBF"));
    for (const auto& m : members) {
      auto r = grp.blank();
      r.setText("CODE", committee);
      r.setText("NAME", name);
      r.setText("SUBCODE", m);
      grp.append(r);
    }
    auto ptr = table::Table::open(code("POINTER.DBF"));
    auto r = ptr.blank();
    r.setText("CODE", committee);
    r.setText("NAME", name);
    r.setNumber("POINTER", counter);
    ptr.append(r);
  }
  // "CODE|NAME" of each live row, in record order.
  std::vector<std::string> rows(const std::string& file) const {
    std::vector<std::string> out;
    table::Table::open(code(file)).forEach([&](const table::Record& r) {
      std::string row;
      for (const auto& f : r.fields()) row += (row.empty() ? "" : "|") + r.text(f.name);
      out.push_back(row);
    });
    return out;
  }
  // Every table the receipt may write, as bytes.
  std::vector<std::string> snapshot() const {
    std::vector<std::string> out;
    for (const char* f : {"SUBCOMP.DBF", "SSUBCOMP.DBF", "COMPANY.DBF", "FIRSTGRP.DBF",
                          "POINTER.DBF"})
      out.push_back(bytesOf(code(f)));
    return out;
  }

  lanshan::testing::Installation& inst;
};

class SubordinateUnitsTest : public lanshan::testing::AdminFormsTest {
 protected:
  SubordinateUnitsTest() : tables(inst_) {
    state_.mycompcode = "810";
    tables.setOwnUnit("810");
  }
  UnitTables tables;
};

}  // namespace lanshan::admin
