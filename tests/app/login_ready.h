#pragma once
// An installation the program can be logged in to at once: the
// administrator "000" with the password 123456, the own unit 724, and
// password hashing at its cheapest so that each login is quick; and the
// login itself.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "admin/password_hash.h"
#include "admin/password_store.h"
#include "app/password.h"
#include "app/program.h"
#include "support/installation.h"
#include "table/table.h"

namespace lanshan::app {

inline void makeReadyForLogin(lanshan::testing::Installation& inst) {
  admin::setHashCost(admin::minimumHashCost());
  admin::setAdministratorPassword(inst.path(".\\CODE\\PASS1.DBF"), "123456");
  auto company = table::Table::open(inst.path(".\\CODE\\COMPANY.DBF"), table::Access::Exclusive);
  auto r = company.blank();
  r.setText("DEPART", "724");
  company.append(r);
}

// Types the code and the password into the program's login form and
// confirms, as the operator would.
inline void enterLogin(Program& program, const char* code, const char* password) {
  Password* form = program.login();
  ASSERT_NE(form, nullptr);
  QTest::keyClicks(form->codeField(), code);
  QTest::keyClicks(form->passwordField(), password);
  QTest::mouseClick(form->confirmButton(), Qt::LeftButton);
}

}  // namespace lanshan::app
