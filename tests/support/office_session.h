#pragma once
// An operator at a kit installation, as a form test starts from: the login
// state, the scripted interaction and the context forms open with, the menu
// bar switches the forms asked for, and the installation's tables and
// printed files by name. A fixture inherits it and sets the operator.
//
//   class MyFormTest : public ::testing::Test, protected lanshan::testing::OfficeSession {
//     MyFormTest() { state.mycompcode = "810"; }
//   };
#include <QPrinter>
#include <QString>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/login_state.h"
#include "support/installation.h"
#include "table/record.h"
#include "ui/context.h"
#include "ui/scripted_interaction.h"

namespace lanshan::testing {

struct OfficeSession {
  OfficeSession();

  // A code table of the installation (".\CODE\<file>") and PERBASE.DBF.
  std::filesystem::path code(const char* file);
  std::filesystem::path perbase();
  // Appends a row with these fields to the code table `file`.
  void row(const char* file, const std::vector<std::pair<const char*, std::string>>& fields);
  // The live records of a table, in file order.
  static std::vector<table::Record> records(const std::filesystem::path& file);

  // A printer that writes the PDF file `name` beside the installation.
  std::unique_ptr<QPrinter> pdfPrinter(const std::string& name);
  // The text of that PDF file as pdftotext reads it; empty where it cannot.
  QString printed(const std::string& name);

  Installation inst;
  data::LoginState state;
  ui::ScriptedInteraction interaction;
  ui::Context ctx{state, inst.places(), interaction};
  std::vector<bool> menu;  // each switch of the menu bar a form asked for
};

}  // namespace lanshan::testing
