#pragma once
// What the tests of the applicant selection (F_COMBO, F_ID, PCHOICE,
// PRNOUT and their bars) start from: a kit installation, a login state, the
// scripted interaction, applicants stored as the entry stores them, and a
// hook that acts on each form as it opens, by its name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "data/perbase.h"
#include "data/print_tables.h"
#include "data/table_catalogue.h"
#include "support/form_driver.h"
#include "support/installation.h"
#include "support/office_session.h"
#include "support/qt_app.h"
#include "table/table.h"
#include "ui/context.h"
#include "ui/scripted_interaction.h"

namespace lanshan::applicants {

using Fields = std::initializer_list<std::pair<const char*, const char*>>;

class SelectionTest : public ::testing::Test,
                      protected lanshan::testing::FormDriver,
                      protected lanshan::testing::OfficeSession {
 protected:
  SelectionTest() {
    state.mycompcode = "810";
    state.mycompname = "西郊区人事局";
    ctx.forms().onOpen = [this](QWidget* form) {
      opened.push_back(form->objectName());
      const auto it = onForm.find(form->objectName());
      if (it != onForm.end()) it->second(form);
    };
  }

  std::filesystem::path print(const char* file) {
    return data::TableCatalogue::path(inst.places(), state.folders, data::TableFolder::Print, file);
  }

  // An applicant as the entry stores it (a junior engineer, unnumbered),
  // with the fields given changed.
  std::uint32_t addApplicant(Fields fields) {
    auto t = table::Table::open(perbase());
    auto r = t.blank();
    for (const auto& [field, value] : std::initializer_list<std::pair<const char*, const char*>>{
             {"SEX", "T"},        {"BIRTHDATE", "1985.07.15"}, {"OWNER", "02"},
             {"LEVEL", "03"},     {"SPECGRP", "301"},          {"CLASS", "01"},
             {"EDUC1", "06"},     {"DSPEC", "103"},            {"DAGE", "8"},
             {"TOTAL1", "5"},     {"NPROFF", "301"},           {"EXCELLENT", "2"},
             {"GOOD", "3"},       {"ENGLISH", "01"},           {"COMPUTER", "01"},
             {"NOEDUC", "00"},    {"REEDUC", "T"}})
      r.setText(field, value);
    for (const auto& [field, value] : fields) r.setText(field, value);
    return t.append(r);
  }
  void addRow(const char* file, Fields fields) {
    auto t = table::Table::open(code(file));
    auto r = t.blank();
    for (const auto& [field, value] : fields) r.setText(field, value);
    t.append(r);
  }
  // An initial committee with its junior sub-committees.
  void addInitialCommittee(const char* committee, const char* name,
                           std::initializer_list<const char*> members) {
    addRow("POINTER.DBF", {{"CODE", committee}, {"NAME", name}, {"POINTER", "0"}});
    for (const char* m : members)
      addRow("FIRSTGRP.DBF", {{"CODE", committee}, {"NAME", name}, {"SUBCODE", m}});
  }
  table::Record applicant(std::uint32_t recno) { return table::Table::open(perbase()).read(recno); }

  static QStringList rowsOf(QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
  }
  static QStringList rowsOf(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
  }

  std::map<QString, std::function<void(QWidget*)>> onForm;
  QStringList opened;
};

}  // namespace lanshan::applicants
