#pragma once
// What a test of the applicant forms (PINPUT, PMODIFY) starts from: a kit
// installation, a login state, the scripted interaction and pickers that
// answer as an operator would, and helpers that move through the boxes as
// the keyboard would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "applicants/applicant_form_pickers.h"
#include "data/perbase.h"
#include "data/table_catalogue.h"
#include "support/form_driver.h"
#include "support/installation.h"
#include "support/office_session.h"
#include "support/qt_app.h"
#include "support/typing.h"
#include "table/table.h"
#include "ui/context.h"
#include "ui/scripted_interaction.h"

namespace lanshan::applicants {

// Answers the pickers as an operator would, and records what was asked.
class ScriptedPickers : public ApplicantFormPickers {
 public:
  std::string qualifierAnswer = "1";
  std::string stageAnswer = "1";
  int positionAnswer = 1;
  bool courseConfirmed = true;
  int stages = 0, qualifiers = 0, courses = 0;
  std::vector<Dspec1::Choices> asked;  // what each qualifier question was told
  QString policyText;

  void qualifier(ui::Context& ctx, const Dspec1::Choices& choices, QWidget*) override {
    ++qualifiers;
    asked.push_back(choices);
    ctx.state.dspec_1 = qualifierAnswer;
  }
  void stage(ui::Context& ctx, QWidget*) override {
    ++stages;
    ctx.state.dspec_1 = stageAnswer;
  }
  void position(ui::Context& ctx, QWidget*) override { ctx.state.position_1 = positionAnswer; }
  bool course(ui::Context&, const std::vector<Dspec432List::Course>& list, std::string& token,
              std::string& token1, QWidget*) override {
    ++courses;
    if (!courseConfirmed) return false;
    token = list.at(2).name;
    token1 = list.at(2).code1 + list.at(2).name;
    return true;
  }
  void policy(ui::Context&, const QString& text, QWidget*) override { policyText = text; }
};

class ApplicantFormTest : public ::testing::Test,
                          protected lanshan::testing::FormDriver,
                          protected lanshan::testing::OfficeSession {
 protected:
  ApplicantFormTest() { state.mycompcode = "701"; }

  // Shows a form and makes it the active window, as the runner does.
  template <class Form>
  std::unique_ptr<Form> shown(std::unique_ptr<Form> form) {
    showActive(form.get());
    return form;
  }
  void leave(QWidget* form) {
    enter(child<QPushButton>(form, "cmdPolicy")->isEnabled()
              ? static_cast<QWidget*>(child<QLineEdit>(form, "POSITION"))
              : child<QLineEdit>(form, "POSITION"));
  }

  // A junior applicant through the boxes, as an operator types it.
  void fillJunior(QWidget* f) {
    type(f, "NAME", QStringLiteral("张三"));
    type(f, "ID", "110101198507150031");
    type(f, "COMPANY", QStringLiteral("东城区建筑设计院"));
    choose(f, "OWNER", QStringLiteral("事业单位"));
    choose(f, "LEVEL", QStringLiteral("初级"));
    choose(f, "SPECGRP", QStringLiteral("工程技术初级评委会"));
    choose(f, "CLASS", QStringLiteral("正常申报"));
    type(f, "GRADDATE1_YEAR", "2007");
    type(f, "GRADDATE1_MONTH", "07");
    type(f, "COLLEGE1", QStringLiteral("东岭理工大学"));
    type(f, "SSPEC1", QStringLiteral("土木工程"));
    choose(f, "EDUC1", QStringLiteral("大学本科"));
    choose(f, "DSPEC", QStringLiteral("建筑工程"));
    type(f, "DAGE", "8");
    type(f, "OPROFF1", QStringLiteral("技术员"));
    type(f, "TOTAL1", "5");
    choose(f, "NPROFF", QStringLiteral("助理工程师"));
    type(f, "EXCELLENT", "2");
    type(f, "GOOD", "3");
    choose(f, "ENGLISH", QStringLiteral("A级合格"));
    choose(f, "COMPUTER", QStringLiteral("考试合格"));
  }
  void save(QWidget* f) { QTest::mouseClick(child<QPushButton>(f, "cmdSave"), Qt::LeftButton); }

  std::uint32_t count() { return table::Table::open(perbase()).count(); }
  table::Record last() {
    auto t = table::Table::open(perbase());
    return t.read(t.recordCount());
  }
  void addCommittee(const char* code, const char* name, const char* proff, const char* specialties) {
    auto t = table::Table::open(
        data::TableCatalogue::path(inst.places(), state.folders, data::TableCatalogue::kSpecgrp));
    auto r = t.blank();
    r.setText("CODE", code);
    r.setText("NAME", name);
    r.setText("STARTPROFF", std::string(proff).substr(0, 3));
    r.setText("ENDPROFF", std::string(proff).substr(4, 3));
    r.setText("STARTSPEC", std::string(specialties).substr(0, 3));
    r.setText("ENDSPEC", std::string(specialties).substr(4, 3));
    t.append(r);
  }
  // Moves the focus on to `next`, so that the field left runs its cascade.
  void leaveTo(QWidget* form, const char* next) {
    enter(child<QWidget>(form, next));
    QApplication::processEvents();
  }
  void addApplicant(const char* id, const char* company, const char* owner) {
    auto t = table::Table::open(perbase());
    auto r = t.blank();
    r.setText("ID", id);
    r.setText("COMPANY", company);
    r.setText("OWNER", owner);
    t.append(r);
  }

  std::shared_ptr<ScriptedPickers> pickers = std::make_shared<ScriptedPickers>();
};

}  // namespace lanshan::applicants
