#pragma once
// What the receipt tests start from: a kit installation of a district
// (810) whose operator 7 receives, an applicant file at the folder A
// written with the structure of PERBASE.DBF, and a valid junior applicant
// to vary. Every record made here passes the audit's checks and rule
// unless a test changes it.
#include <gtest/gtest.h>

#include <QPrinter>
#include <QProcess>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/initial_committee_tables.h"
#include "data/login_state.h"
#include "data/perbase.h"
#include "data/table_catalogue.h"
#include "support/installation.h"
#include "support/office_session.h"
#include "support/junior_applicant.h"
#include "support/qt_app.h"
#include "table/table.h"
#include "ui/context.h"
#include "ui/scripted_interaction.h"

namespace lanshan::exchange::testing {

using Change = std::function<void(table::Record&)>;
using lanshan::testing::idOf;

// A junior engineer as a department reports him: every check passes and
// level 03 is eligible whatever the years.
inline void junior(table::Record& r, int n = 1) { lanshan::testing::writeJuniorApplicant(r, idOf(n)); }

class ReceiptTest : public ::testing::Test, protected lanshan::testing::OfficeSession {
 protected:
  ReceiptTest() {
    state.mycompcode = "810";
    state.usercode = "7";
    state.username = "李收";
    state.mycompname = "西郊区人事局";
  }

  std::filesystem::path atA(const std::string& file) const { return inst.path("A:\\" + file); }
  std::filesystem::path list() const { return inst.path(".\\TEMP\\" + state.usercode + ".DBF"); }

  // A received file at A: one record per change, each made from junior().
  std::filesystem::path received(const std::string& file, const std::vector<Change>& records) {
    const auto path = atA(file);
    auto t = table::Table::create(path, data::Perbase::structure());
    int n = 0;
    for (const Change& change : records) {
      auto r = t.blank();
      junior(r, ++n);
      if (change) change(r);
      t.append(r);
    }
    return path;
  }

  void committee(const char* c, const char* name, const char* sub, int counter) {
    row(data::TableCatalogue::kFirstgrp.file, {{"CODE", c}, {"NAME", name}, {"SUBCODE", sub}});
    auto t = table::Table::open(code(data::TableCatalogue::kPointer.file));
    auto r = t.blank();
    r.setText("CODE", c);
    r.setText("NAME", name);
    r.setNumber("POINTER", counter);
    t.append(r);
  }
  void department(const char* c, const char* name) {
    row("SUBCOMP.DBF", {{"CODE", c}, {"NAME", name}});
  }
  int counter(const char* c) {
    const auto t = table::Table::open(code(data::TableCatalogue::kPointer.file));
    return *data::InitialCommitteeTables::counter(t, c);
  }

  std::vector<table::Record> stored() { return records(perbase()); }

  // A receipt of PERBASE.DBF as an earlier audit left it.
  std::uint32_t receipt(const std::string& user, bool printed, const Change& change = nullptr) {
    auto t = table::Table::open(perbase());
    auto r = t.blank();
    junior(r, static_cast<int>(t.recordCount()) + 1);
    r.setText("USERID", user);
    r.setLogical("PRINTID", printed);
    if (change) change(r);
    return t.append(r);
  }
};

}  // namespace lanshan::exchange::testing
