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
#include "support/junior_applicant.h"
#include "support/qt_app.h"
#include "table/table.h"
#include "ui/context.h"
#include "ui/scripted_interaction.h"

namespace lanshan::exchange::testing {

using Change = std::function<void(table::Record&)>;

// An 18-character ID of a man born on 15 July 1985, told apart by n. (Its
// last character is a digit: the PDF writer's text layer loses the digits
// of an ID that ends in "X", which the tests read back with pdftotext.)
inline std::string idOf(int n) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "11010119850715%02d11", n);
  return buf;
}

// A junior engineer as a department reports him: every check passes and
// level 03 is eligible whatever the years.
inline void junior(table::Record& r, int n = 1) { lanshan::testing::writeJuniorApplicant(r, idOf(n)); }

class ReceiptTest : public ::testing::Test {
 protected:
  ReceiptTest() {
    lanshan::testing::qtApp();
    state.mycompcode = "810";
    state.usercode = "7";
    state.username = "李收";
    state.mycompname = "西郊区人事局";
    ctx.setMenuBar = [this](bool on) { menu.push_back(on); };
  }

  std::filesystem::path code(const char* file) {
    return data::TableCatalogue::path(inst.places(), state.folders, data::TableFolder::Code, file);
  }
  std::filesystem::path perbase() {
    return data::TableCatalogue::path(inst.places(), state.folders, data::TableCatalogue::kPerbase);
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

  void row(const char* file, std::initializer_list<std::pair<const char*, std::string>> fields) {
    auto t = table::Table::open(code(file));
    auto r = t.blank();
    for (const auto& [field, value] : fields) r.setText(field, value);
    t.append(r);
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

  // The live records of a table.
  std::vector<table::Record> records(const std::filesystem::path& file) const {
    const auto t = table::Table::open(file);
    std::vector<table::Record> out;
    t.forEach([&](const table::Record& r) { out.push_back(r); });
    return out;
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

  // A printer that writes the PDF file `name` beside the installation.
  std::unique_ptr<QPrinter> pdfPrinter(const std::string& name) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString((inst.root() / name).string()));
    return printer;
  }
  // The text of a printed PDF file as pdftotext reads it.
  QString printed(const std::string& name) {
    QProcess p;
    p.start("pdftotext", {"-layout", "-enc", "UTF-8",
                          QString::fromStdString((inst.root() / name).string()), "-"});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
  }

  lanshan::testing::Installation inst;
  data::LoginState state;
  ui::ScriptedInteraction interaction;
  ui::Context ctx{state, inst.places(), interaction};
  std::vector<bool> menu;
};

}  // namespace lanshan::exchange::testing
