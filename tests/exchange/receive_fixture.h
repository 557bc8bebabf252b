#pragma once
// What the tests of the receiving side start from: an installation made by
// the kit, an operator with right 2 at a unit whose code a test sets, a
// scripted interaction and a recorder of what the dispatcher hands to the
// receipt audit; and the files a test lays out: applicants in PERBASE.DBF,
// departments in SUBCOMP.DBF, applicant files at a place as the engine
// writes them, and the city's returns as another program writes them (the
// dbf module).
#include <QString>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/login_state.h"
#include "exchange/receipt_hand_over.h"
#include "support/file_bytes.h"
#include "support/form_driver.h"
#include "support/installation.h"
#include "support/qt_app.h"
#include "table/table.h"
#include "ui/context.h"
#include "ui/scripted_interaction.h"

namespace lanshan::testing {

using Values = std::map<std::string, std::string>;

// A row of a file written by the dbf module.
struct ForeignRow {
  Values values;  // numbers as their digits
  bool deleted = false;
};

struct HandOver {
  std::string sender;
  std::filesystem::path file;
  friend bool operator==(const HandOver&, const HandOver&) = default;
};

inline void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// A table written by the dbf module (tests/exchange/write_city_return.py):
// LAYOUT db3, fp or vfp; FIELDS in the module's notation. Fails the test
// when the module is missing or fails.
void writeForeignTable(const std::filesystem::path& file, const std::string& layout,
                       const std::string& fields, const std::vector<ForeignRow>& rows);

// Puts `bytes` (padded with blanks to the width) into a field of a stored
// record of a table, in place, as a damaged or careless writer leaves
// them: bytes that no writer of the table would let through.
void overwriteField(const std::filesystem::path& table, std::uint32_t recno, const std::string& field,
                    const std::string& bytes);

// Messages shown, as UTF-8 text and title.
using Shown = std::vector<std::pair<std::string, std::string>>;

class ReceiveTest : public ::testing::Test {
 protected:
  ReceiveTest();

  ui::Context ctx() { return ui::Context{state_, inst_.places(), interaction_}; }
  // The audit of the tests: records each file handed over.
  exchange::ReceiptHandOver recordingAudit();

  std::filesystem::path path(const std::string& logical) const { return inst_.path(logical); }
  std::filesystem::path perbase() const { return path(".\\DBF\\PERBASE.DBF"); }

  // Appends applicants to the installation's PERBASE.DBF; returns the last
  // record number.
  std::uint32_t addApplicants(const std::vector<Values>& rows);
  table::Record applicant(std::uint32_t recno) const;
  void setDepartments(const std::vector<std::pair<std::string, std::string>>& codesAndNames);
  // An applicant file with the structure of PERBASE.DBF at a logical path.
  void writeApplicantFile(const std::string& logical, const std::vector<Values>& rows);

  // A file written by the dbf module: LAYOUT db3, fp or vfp; FIELDS in the
  // module's notation. Fails the test when the module is missing or fails.
  void writeForeign(const std::string& logical, const std::string& layout,
                    const std::string& fields, const std::vector<ForeignRow>& rows);

  // Messages shown, as UTF-8 text and title.
  Shown shown() const;

  Installation inst_;
  data::LoginState state_;
  ui::ScriptedInteraction interaction_;
  std::vector<HandOver> handedOver_;
};

}  // namespace lanshan::testing
