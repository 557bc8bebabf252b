// The upward file as programs no one here wrote read it: dbfread and the
// dbf module see every field exactly as the engine does.

#include "exchange/upload_candidates.h"
#include "support/command.h"
#include "exchange/upload_fixture.h"
#include "exchange/upward_upload.h"

namespace lanshan::exchange {
namespace {

namespace fs = std::filesystem;

const char* const kPython = lanshan::testing::kSystemPython;
using lanshan::testing::runCommand;
using lanshan::testing::shellQuoted;

// The lines the script prints, as the engine reads the same file.
std::string asTheEngineReadsIt(const fs::path& file) {
  std::string out;
  // The rows are gone through twice, first under dbfread and then under dbf, because the output is
  // compared as one string and the order of its lines counts. A line looks like
  // dbfread|NAME=…|ID=…, with the fields in file order.
  for (const char* reader : {"dbfread", "dbf"}) {
    table::Table::open(file).forEach([&](const table::Record& r) {
      std::string line = reader;
      for (const auto& f : r.fields()) line += "|" + f.name + "=" + r.text(f.name);
      out += line + "\n";
    });
  }
  return out;
}

class UploadInterop : public UploadTest {
 protected:
  void SetUp() override {
    // Skipping in SetUp makes gtest leave out the test body, so a machine without this Python
    // reports a skip and not a failure.
    if (!fs::exists(kPython)) GTEST_SKIP() << "no /usr/bin/python3";
  }
};

TEST_F(UploadInterop, TheUpwardFileIsReadBackExactly) {
  {
    auto t = table::Table::open(perbase());
    auto r = t.blank();
    r.setText("NAME", "欧阳修远");
    r.setText("ID", "11010119850715003X");
    r.setLogical("SEX", true);
    r.setText("BIRTHDATE", "1985.07.15");
    r.setText("COMPANY", "东城区建筑设计院");
    r.setText("LEVEL", "02");
    r.setText("SPECGRP", "203");
    r.setLogical("FENLIU", false);
    r.setText("GRADDATE1", "2007.07");
    r.setText("DSPEC1", "1中学数学");
    r.setNumber("DAGE", 12);
    r.setNumber("EXCELLENT", 2);
    r.setText("NOEDUC", "00");
    r.setLogical("REEDUC", true);
    r.setText("POSITION", "未担任校级领导职务");
    // USERID and RCVDATE are filled in the source on purpose: the checks at the end expect them
    // empty in the upward file.
    r.setText("USERID", "104");
    r.setDate("RCVDATE", text::Date{2025, 3, 4});
    t.append(r);
    // The second applicant has a 15-digit ID, shorter than the field, and nearly everything else
    // blank, which tests how padding and empty values are read back.
    auto s = t.blank();
    s.setText("NAME", "李");
    s.setText("ID", "110101850715003");
    t.append(s);
  }
  UploadRequest req;
  req.kind = UploadKind::BasicUnit;
  req.place = data::ExchangePlace::Email;
  req.shown = UploadCandidates::load(inst.places(), state.folders);
  // Positions in the shown list, not record numbers. 李 has a blank company and sorts first, so
  // position 0 is the second record.
  req.chosen = {0, 1};
  const auto out = UpwardUpload(inst.places(), state.folders, "123")
                       .run(req, [](const std::string&) { return true; });
  ASSERT_EQ(out.kind, UploadOutcome::Kind::Written) << out.message;
  const fs::path file = email("PER000.DBF");
  int status = 0;
  const std::string read =
      runCommand(std::string(kPython) + " " + LANSHAN_SOURCE_DIR +
                     "/tests/exchange/read_exchange_file.py " + shellQuoted(file.string()),
                 &status);
  ASSERT_EQ(status, 0);
  // Agreement alone would also hold if a wrong value were written and then read alike by everyone.
  // The literal fragments below therefore pin some values.
  EXPECT_EQ(read, asTheEngineReadsIt(file));
  EXPECT_NE(read.find("NAME=欧阳修远|ID=11010119850715003X|SEX=T"), std::string::npos) << read;
  EXPECT_NE(read.find("USERID=|RCVDATE=|"), std::string::npos) << "received fields stay empty";
  // Every other field empty as the receiver reads it: false, zero.
  EXPECT_NE(read.find("|PRINTID=F|"), std::string::npos) << read;
  EXPECT_NE(read.find("|PWNO=0|PASSNO=0|FAILNO=0|NONENO=0|"), std::string::npos) << read;
}

}  // namespace
}  // namespace lanshan::exchange
