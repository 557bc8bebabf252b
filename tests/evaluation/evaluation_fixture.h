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
#include "support/file_bytes.h"
#include "support/form_driver.h"
#include "support/installation.h"
#include "support/office_session.h"
#include "support/junior_applicant.h"
#include "support/qt_app.h"
#include "table/table.h"
#include "text/strings.h"
#include "ui/context.h"
#include "ui/scripted_interaction.h"

namespace lanshan::evaluation::testing {

using Fields = std::vector<std::pair<const char*, std::string>>;
using lanshan::testing::idOf;

class EvaluationTest : public ::testing::Test,
                       protected lanshan::testing::FormDriver,
                       protected lanshan::testing::OfficeSession {
 protected:
  EvaluationTest() {
    state.mycompcode = "810";
    state.usercode = "101";
    state.username = "王评";
    state.mycompname = "西郊区人事局";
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
    return lanshan::testing::fileBytes(file);
  }

  // Chooses a level and a committee and leaves the committee list.
  static void chooseCommittee(QWidget* form, const QString& level, const QString& committee) {
    choose(form, "LEVEL", level);
    choose(form, "SPECGRP", committee);
    enter(child<QPushButton>(form, "cmdOk"));
  }
};

}  // namespace lanshan::evaluation::testing
