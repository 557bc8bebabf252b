#pragma once
// What the evaluation tests start from: a kit installation with the sample
// code tables, an operator of code "101", and applicants appended to
// PERBASE.DBF as the junior engineer every test shares, each changed in
// the fields its case is about.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "data/initial_committee_tables.h"
#include "data/login_state.h"
#include "data/perbase.h"
#include "data/table_catalogue.h"
#include "support/form_driver.h"
#include "support/installation.h"
#include "support/junior_applicant.h"
#include "support/qt_app.h"
#include "table/table.h"
#include "text/strings.h"
#include "ui/context.h"
#include "ui/scripted_interaction.h"

namespace lanshan::evaluation::testing {

using Fields = std::vector<std::pair<const char*, std::string>>;

inline std::string idOf(int n) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "11010119850715%02d11", n);
  return buf;
}

class EvaluationTest : public ::testing::Test, protected lanshan::testing::FormDriver {
 protected:
  EvaluationTest() {
    lanshan::testing::qtApp();
    state.mycompcode = "810";
    state.usercode = "101";
    state.username = "王评";
    state.mycompname = "西郊区人事局";
    ctx.setMenuBar = [this](bool on) { menu.push_back(on); };
  }

  std::filesystem::path code(const char* file) {
    return data::TableCatalogue::path(inst.places(), state.folders, data::TableFolder::Code, file);
  }
  std::filesystem::path perbase() {
    return data::TableCatalogue::path(inst.places(), state.folders, data::TableCatalogue::kPerbase);
  }
  std::filesystem::path print(const char* file) {
    return inst.path(std::string(".\\PRINT\\") + file);
  }

  // Appends an applicant: the shared junior applicant with these fields.
  std::uint32_t applicant(const Fields& fields) {
    auto t = table::Table::open(perbase());
    auto r = t.blank();
    lanshan::testing::writeJuniorApplicant(r, idOf(static_cast<int>(t.recordCount()) + 1));
    for (const auto& [field, value] : fields) r.setText(field, value);
    return t.append(r);
  }
  table::Record stored(std::uint32_t recno) { return table::Table::open(perbase()).read(recno); }
  std::string field(std::uint32_t recno, const char* name) { return stored(recno).text(name); }
  void change(std::uint32_t recno, const Fields& fields) {
    auto t = table::Table::open(perbase());
    auto r = t.read(recno);
    for (const auto& [f, value] : fields) r.setText(f, value);
    t.write(r);
  }

  void row(const char* file, const Fields& fields) {
    auto t = table::Table::open(code(file));
    auto r = t.blank();
    for (const auto& [f, value] : fields) r.setText(f, value);
    t.append(r);
  }
  void committee(const char* c, const char* name, bool received = false) {
    auto t = table::Table::open(code("SPECGRP.DBF"));
    auto r = t.blank();
    r.setText("CODE", c);
    r.setText("NAME", name);
    r.setLogical("RCVTOKEN", received);
    t.append(r);
  }
  void initialCommittee(const char* c, const char* name) {
    row(data::TableCatalogue::kPointer.file, {{"CODE", c}, {"NAME", name}});
  }

  static std::string bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::vector<table::Record> records(const std::filesystem::path& file) const {
    const auto t = table::Table::open(file);
    std::vector<table::Record> out;
    t.forEach([&](const table::Record& r) { out.push_back(r); });
    return out;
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

  // Chooses a level and a committee and leaves the committee list.
  static void chooseCommittee(QWidget* form, const QString& level, const QString& committee) {
    choose(form, "LEVEL", level);
    choose(form, "SPECGRP", committee);
    enter(child<QPushButton>(form, "cmdOk"));
  }

  lanshan::testing::Installation inst;
  data::LoginState state;
  ui::ScriptedInteraction interaction;
  ui::Context ctx{state, inst.places(), interaction};
  std::vector<bool> menu;
};

}  // namespace lanshan::evaluation::testing
