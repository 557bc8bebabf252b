// The report of a department and its receipt by the district above,
// across two installation folders.
#include <filesystem>

#include "data/post_structure_tables.h"
#include "poststructure/structure_receipt.h"
#include "poststructure/structure_report.h"
#include "post_structure_fixture.h"
#include "support/command.h"

namespace lanshan::poststructure::testing {

namespace fs = std::filesystem;
using data::ExchangePlace;
using data::TableCatalogue;

// Enters both units of the department, passes the pretests and writes the report to the given
// place. The question about missing units is answered with no, so ready also proves that no unit
// was missing. A failed ASSERT ends only this helper, not the test that called it.
void TwoOffices::departmentReports(ExchangePlace place) {
  auto store = department.store();
  ASSERT_FALSE(store.save(unitRecord("810001001", "1"), "810001", false));
  ASSERT_FALSE(store.save(unitRecord("810001002", "3", 2), "810001", false));
  StructureReport report(department.inst.places(), department.state);
  const auto pre = report.pretest([](const auto&) { return false; });
  ASSERT_TRUE(pre.ready) << pre.message;
  const auto written = report.write(place, {2026, 12, 20});
  ASSERT_TRUE(written.written) << written.message;
}

// Needs a report already written to A: in the department, because directory_iterator throws when
// the folder is not there. The district's folder is created if needed, and files of the same name
// are replaced.
void TwoOffices::carryDisk() {
  const fs::path from = department.inst.path("A:\\");
  const fs::path to = district.inst.path("A:\\");
  fs::create_directories(to);
  for (const auto& e : fs::directory_iterator(from))
    fs::copy_file(e.path(), to / e.path().filename(), fs::copy_options::overwrite_existing);
}

namespace {

TEST_F(TwoOffices, StoringAUnitRemovesTheRecordOfTheOwnCodeOnly) {
  auto store = department.store();
  ASSERT_FALSE(store.save(unitRecord("810001", "1"), "810002", false));  // another's own record
  ASSERT_FALSE(store.save(unitRecord("810001001", "1"), "810001", false));
  {
    auto t = department.open(TableCatalogue::kStData);
    table::Record r = t.blank();
    ASSERT_FALSE(StructureRecordIo::write(unitRecord("810001", "1"), r));
    t.append(r);
  }
  ASSERT_FALSE(store.save(unitRecord("810001002", "1"), "810001", false));
  // The second argument of save() is the office's own code. Its record 810001 is gone after the
  // save, and the record of the other unit has stayed.
  EXPECT_EQ(department.codes(), (std::vector<std::string>{"810001001", "810001002"}));
  // An update changes the unit's record in place.
  StructureRecord changed = unitRecord("810001001", "2");
  changed.correct = false;
  // With true as the last argument save() replaces the record of the same code, so the count stays
  // at two. The correct flag is stored as it is given, here false.
  ASSERT_FALSE(store.save(changed, "810001", true));
  const auto back = store.find("810001001");
  ASSERT_TRUE(back.record);
  EXPECT_EQ(back.record->fund, "2");
  EXPECT_FALSE(back.record->correct);
  EXPECT_EQ(department.codes().size(), 2u);
}

TEST_F(TwoOffices, ReportWritesFourFilesWithSummariesInOrderOneThreeTwo) {
  departmentReports();
  const auto at = [&](const char* name) { return department.inst.path(std::string("A:\\") + name); };
  for (const char* f : {"SUBCOMP.DBF", "SSUBCOMP.DBF", "ST_RPT81.DBF", "ST_RPT82.DBF"})
    EXPECT_TRUE(fs::exists(at(f))) << f;
  // ST_RPT81 carries the records of the units, ST_RPT82 one summary for each funding kind.
  const auto units = table::Table::open(at("ST_RPT81.DBF"));
  EXPECT_EQ(units.count(), 2u);
  const auto sums = table::Table::open(at("ST_RPT82.DBF"));
  std::vector<StructureRecord> read;
  sums.forEach([&](const table::Record& r) {
    StructureRecord s;
    // ASSERT inside the lambda leaves only this one call, so a bad row is skipped and the size
    // check below fails as well.
    ASSERT_FALSE(StructureRecordIo::read(r, "ST_RPT82.DBF", s));
    read.push_back(s);
  });
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[0].fund, "1");
  EXPECT_EQ(read[1].fund, "3");
  EXPECT_EQ(read[2].fund, "2");
  // A summary belongs to the department, not to a unit: it has the department's code, no unit
  // type, and a correct flag that stays false although the figures are good.
  for (const auto& s : read) {
    EXPECT_EQ(s.compcode, "810001");
    EXPECT_EQ(s.compclass, "");
    EXPECT_FALSE(s.correct);
  }
  EXPECT_EQ(read[0].figure(1, 3), 3);  // the 全额 unit alone
  EXPECT_EQ(read[1].figure(1, 3), 2);  // the 差额 unit alone
  // figure() counts series and figures from 1, so this is the sum in series[0][13]: 4 + 5 + 2 + 6
  // + 2 + 1 = 20.
  EXPECT_EQ(read[1].figure(1, 14), 20);
  // No unit has funding kind 2, yet its summary is written, filled with zeros, so the file holds
  // three rows in any case.
  EXPECT_EQ(read[2].figure(1, 3), 0);
  EXPECT_EQ(read[2].tel, (TelCounts{0, 0, 0, 0, 0}));
  EXPECT_EQ(read[0].pcount[0], 40);
}

TEST_F(TwoOffices, PretestsStopInTheirOrder) {
  StructureReport report(department.inst.places(), department.state);
  // An empty store stops the report before the question about missing units, so the yes of the
  // callback does not help.
  EXPECT_EQ(report.pretest([](const auto&) { return true; }).message, StructureReport::kNoData);
  auto store = department.store();
  ASSERT_FALSE(store.save(unitRecord("810001001", "1"), "810001", false));
  std::vector<NamedUnit> asked;
  // The callback receives the units of the list that have no record; its answer decides whether
  // the report may go on without them.
  const auto no = report.pretest([&](const auto& missing) {
    asked = missing;
    return false;
  });
  EXPECT_EQ(no.message, StructureReport::kIncomplete);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].code, "810001002");
  EXPECT_TRUE(report.pretest([](const auto&) { return true; }).ready);
  // Unit 810001002 now has a record, so nothing is missing any more and the test of correctness is
  // the one that stops the report.
  StructureRecord wrong = unitRecord("810001002", "1");
  wrong.correct = false;
  ASSERT_FALSE(store.save(wrong, "810001", false));
  EXPECT_EQ(report.pretest([](const auto&) { return true; }).message, StructureReport::kWrong);
}

// The flag in the table still says correct, so the pretest has to add the figures up again to find
// the change. It also writes its finding back to the store.
TEST_F(TwoOffices, AFigureAlteredOutsideTheEntryFailsTheSumTestAndIsMarked) {
  auto store = department.store();
  ASSERT_FALSE(store.save(unitRecord("810001001", "1"), "810001", false));
  ASSERT_FALSE(store.save(unitRecord("810001002", "1"), "810001", false));
  {
    auto t = department.open(TableCatalogue::kStData);
    table::Record r = t.read(2);
    std::string field(r.raw("DATA25"));
    // The first slot of DATA25 goes from 4 to 99, so the figures add up to 116 while the stored
    // sum stays 21. The slot keeps its six characters, or all later figures would shift.
    field.replace(0, 6, "    99");
    r.setRaw("DATA25", field);
    t.write(r);
  }
  StructureReport report(department.inst.places(), department.state);
  EXPECT_EQ(report.pretest([](const auto&) { return true; }).message, StructureReport::kWrong);
  EXPECT_FALSE(store.find("810001002").record->correct);
  EXPECT_TRUE(store.find("810001001").record->correct);
}

TEST_F(TwoOffices, ReceiptTakesTheUnitsAndMarksTheDepartmentReceived) {
  departmentReports();
  carryDisk();
  StructureReceipt receipt(district.inst.places(), district.state, ExchangePlace::DriveA);
  // check() comes first and fills in the name of the reporting department; receive() then does the
  // storing.
  const auto c = receipt.check();
  ASSERT_TRUE(c.passed) << c.message;
  EXPECT_EQ(c.reporterName, "西郊区教育局");
  EXPECT_FALSE(c.earlierData);
  EXPECT_EQ(receipt.receive(), "数据接收完毕！");
  EXPECT_EQ(district.codes(), (std::vector<std::string>{"810001001", "810001002"}));
  // The district has no record for 810001 itself. The mark R comes from the codes of the units
  // below it.
  EXPECT_EQ(UnitMarks::mark(district.store().codes(), "810001"), 'R');
  const auto ss = district.open(TableCatalogue::kSsubcomp);
  // The names of the units travel too: the district's own list was empty and now holds both.
  EXPECT_EQ(ss.count(), 2u);
}

TEST_F(TwoOffices, ASecondReceiptReplacesTheFirstAndCountsDuplicates) {
  departmentReports();
  carryDisk();
  {
    StructureReceipt first(district.inst.places(), district.state, ExchangePlace::DriveA);
    ASSERT_TRUE(first.check().passed);
    first.receive();
  }
  // A record entered at the district for the department goes as well.
  {
    auto t = district.open(TableCatalogue::kStData);
    table::Record r = t.blank();
    ASSERT_FALSE(StructureRecordIo::write(unitRecord("810001", "1"), r));
    t.append(r);
  }
  StructureReceipt again(district.inst.places(), district.state, ExchangePlace::DriveA);
  const auto c = again.check();
  ASSERT_TRUE(c.passed);
  EXPECT_TRUE(c.earlierData);
  // Three records are the two received units and the one added above. check() reports the earlier
  // data but deletes none of it; the replacement is left to receive().
  EXPECT_EQ(district.codes().size(), 3u);  // nothing goes before the receipt
  EXPECT_EQ(again.receive(),
            "上报数据已接收。\n\n报来单位代码中有2个已存在于本系统内，系统已剔除重复代码。");
  EXPECT_EQ(district.codes(), (std::vector<std::string>{"810001001", "810001002"}));
}

TEST_F(TwoOffices, ARefusedReceiptKeepsTheEarlierOne) {
  departmentReports();
  carryDisk();
  {
    StructureReceipt first(district.inst.places(), district.state, ExchangePlace::DriveA);
    ASSERT_TRUE(first.check().passed);
    first.receive();
  }
  // The next report holds a record that is not correct.
  {
    auto t = table::Table::open(district.inst.path("A:\\ST_RPT81.DBF"));
    table::Record r = t.read(1);
    // The figures still add up, so the flag alone is enough for a refusal. The first receipt stays
    // because check() fails before anything is replaced.
    r.setLogical("CORRECT", false);
    t.write(r);
  }
  StructureReceipt again(district.inst.places(), district.state, ExchangePlace::DriveA);
  EXPECT_EQ(again.check().message, StructureReceipt::kWrongData);
  EXPECT_EQ(district.codes(), (std::vector<std::string>{"810001001", "810001002"}));
}

TEST_F(TwoOffices, FilesMixedFromTwoDepartmentsAreRefusedNamingTheForeignCode) {
  departmentReports();
  carryDisk();
  {
    auto t = table::Table::open(district.inst.path("A:\\ST_RPT81.DBF"));
    table::Record r = t.blank();
    // Unit 810002005 has a correct record and lies below a department the district knows. It is
    // refused because the summaries name 810001 as the reporter, and its code does not begin with
    // that.
    ASSERT_FALSE(StructureRecordIo::write(unitRecord("810002005", "1"), r));
    t.append(r);
  }
  StructureReceipt receipt(district.inst.places(), district.state, ExchangePlace::DriveA);
  const auto c = receipt.check();
  EXPECT_FALSE(c.passed);
  EXPECT_EQ(c.message, "上报数据中含有不属于<西郊区教育局>单位的代码810002005，不能接收。");
  EXPECT_TRUE(district.codes().empty());
}

// One way of spoiling a good report. apply gets the district's A: folder, so the damage is done to
// the carried copy and the department's files stay whole.
struct Damage {
  const char* name;
  std::function<void(const fs::path& a)> apply;
  const char* message;  // the start of the panel's text
};

// TwoOffices is a plain fixture, so the parameter comes in through WithParamInterface.
class ReceiptRefusals : public TwoOffices, public ::testing::WithParamInterface<Damage> {};

TEST_P(ReceiptRefusals, NothingChanges) {
  departmentReports();
  carryDisk();
  // The damage has to follow carryDisk(), which would otherwise overwrite it with good files.
  GetParam().apply(district.inst.path("A:\\"));
  const auto before = district.codes();
  StructureReceipt receipt(district.inst.places(), district.state, ExchangePlace::DriveA);
  const auto c = receipt.check();
  EXPECT_FALSE(c.passed);
  // rfind with position 0 tests whether the text starts with the message, so a case may give just
  // the beginning. The full text is shown on failure.
  EXPECT_EQ(c.message.rfind(GetParam().message, 0), 0u) << c.message;
  EXPECT_EQ(district.codes(), before);
  EXPECT_EQ(district.open(TableCatalogue::kSsubcomp).count(), 0u);
}

// Changes one record of a file in place, past the code that writes reports. Record numbers count
// from 1.
void editRecord(const fs::path& file, std::uint32_t recno,
                const std::function<void(table::Record&)>& edit) {
  auto t = table::Table::open(file);
  table::Record r = t.read(recno);
  edit(r);
  t.write(r);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReceiptRefusals,
    ::testing::Values(
        Damage{"MissingFile", [](const fs::path& a) { fs::remove(a / "SSUBCOMP.DBF"); },
               StructureReceipt::kNoFiles},
        Damage{"NoUnits",
               [](const fs::path& a) {
                 // The file stays where it is but loses its rows, so this is refused as holding no
                 // data and not as a missing file. The table is opened exclusively for zap().
                 auto t = table::Table::open(a / "ST_RPT81.DBF", table::Access::Exclusive);
                 t.zap();
               },
               StructureReceipt::kNoData},
        Damage{"FourSummaries",
               [](const fs::path& a) {
                 auto t = table::Table::open(a / "ST_RPT82.DBF");
                 // The extra row is a copy of a good one, so the number of summaries is what is
                 // wrong here: four where a report has three.
                 t.append(t.read(1));
               },
               StructureReceipt::kNoData},
        Damage{"TwoLevelsBelow",
               [](const fs::path& a) {
                 // A reporter has to lie directly below the district 810. This code is one level
                 // too deep, being that of a unit.
                 editRecord(a / "ST_RPT82.DBF", 1,
                            [](table::Record& r) { r.setText("COMPCODE", "810001001"); });
               },
               StructureReceipt::kBadCode},
        Damage{"UnknownDepartment",
               [](const fs::path& a) {
                 // This code has the right length and lies below 810, but the district's list
                 // holds only 810001 and 810002.
                 editRecord(a / "ST_RPT82.DBF", 1,
                            [](table::Record& r) { r.setText("COMPCODE", "810009"); });
               },
               StructureReceipt::kUnknownCode},
        Damage{"SumAltered",
               [](const fs::path& a) {
                 // The first figure of the second unit goes from 4 to 77, making 93 against a
                 // stored sum of 20. Its flag still says correct, so the district has to add up
                 // for itself.
                 editRecord(a / "ST_RPT81.DBF", 2, [](table::Record& r) {
                   std::string f(r.raw("DATA01"));
                   f.replace(0, 6, "    77");
                   r.setRaw("DATA01", f);
                 });
               },
               StructureReceipt::kWrongData},
        Damage{"LettersInAFigure",
               [](const fs::path& a) {
                 // The six characters keep the length of the slot. Text that cannot be read as a
                 // number is reported with file, record and field, unlike a wrong sum, which gets
                 // the general message.
                 editRecord(a / "ST_RPT81.DBF", 1, [](table::Record& r) {
                   std::string f(r.raw("DATA03"));
                   f.replace(0, 6, "   1x ");
                   r.setRaw("DATA03", f);
                 });
               },
               "A:\\ST_RPT81.DBF中第1条记录的字段DATA03含有非数字的数据"},
        Damage{"ControlCharacterInAUnitName",
               [](const fs::path& a) {
                 // The unit list is examined as well as the figures: one control character in a
                 // name refuses the whole report.
                 editRecord(a / "SSUBCOMP.DBF", 1,
                            [](table::Record& r) { r.setRaw("NAME", std::string("ab\x01c")); });
               },
               "A:\\SSUBCOMP.DBF中第1条记录的字段NAME"},
        Damage{"UnitTypeOutsideOneToThirteen",
               [](const fs::path& a) {
                 // 14 is the first value past the upper end of the range 1 to 13.
                 editRecord(a / "ST_RPT81.DBF", 1,
                            [](table::Record& r) { r.setText("COMPCLASS", "14"); });
               },
               "上报数据中单位810001001的单位类型代码(14)不正确"},
        Damage{"BlankUnitType",
               [](const fs::path& a) {
                 // Blank is refused for a unit, and the message then shows empty brackets. The
                 // summaries have a blank type too and pass, so this rule is for the rows of units
                 // alone.
                 editRecord(a / "ST_RPT81.DBF", 2,
                            [](table::Record& r) { r.setText("COMPCLASS", ""); });
               },
               "上报数据中单位810001002的单位类型代码()不正确"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TwoOffices, DeletedRowsOfTheUnitListAreMergedAndForeignOnesAreSurplus) {
  departmentReports();
  carryDisk();
  {
    auto t = table::Table::open(district.inst.path("A:\\SSUBCOMP.DBF"));
    table::Record r = t.blank();
    r.setText("CODE", "810001003");
    r.setText("NAME", "已撤销的学校");
    const auto recno = t.append(r);
    // A row marked as deleted still goes into the district's list, which makes three with the two
    // units of the report. The foreign code 810002001 is left out and gives the surplus of 1 in
    // the message.
    t.setDeleted(recno, true);
    r.setText("CODE", "810002001");
    r.setText("NAME", "别处的学校");
    t.append(r);
  }
  StructureReceipt receipt(district.inst.places(), district.state, ExchangePlace::DriveA);
  ASSERT_TRUE(receipt.check().passed);
  EXPECT_EQ(receipt.receive(), "上报数据已接收。\n\n报来单位代码多余1个，系统已剔除多余代码。");
  const auto ss = district.open(TableCatalogue::kSsubcomp);
  EXPECT_EQ(ss.count(), 3u);
}

// A report written by another program (the dbf module) with fields of
// its own and wider ones is read by name.
TEST_F(TwoOffices, ReceivesFilesWrittenByAnotherProgram) {
  // departmentReports() is not called here; the script alone fills the folder, which therefore has
  // to be created first.
  const fs::path a = district.inst.path("A:\\");
  fs::create_directories(a);
  int status = 0;
  const std::string script = std::string(LANSHAN_SOURCE_DIR) + "/tests/poststructure/write_foreign_report.py";
  // Error output is joined to the normal output, so a failing script shows its reason in the
  // message of the check below.
  const std::string out = lanshan::testing::runCommand(
      std::string(lanshan::testing::kSystemPython) + " " + lanshan::testing::shellQuoted(script) +
          " " + lanshan::testing::shellQuoted(a.string()) + " 2>&1",
      &status);
  ASSERT_EQ(status, 0) << out;
  StructureReceipt receipt(district.inst.places(), district.state, ExchangePlace::DriveA);
  const auto c = receipt.check();
  ASSERT_TRUE(c.passed) << c.message;
  EXPECT_EQ(receipt.receive(), "数据接收完毕！");
  const auto back = district.store().find("810001001");
  ASSERT_TRUE(back.record);
  // These values come from the script and differ from those of unitRecord(), which leaves series 2
  // at zero and gives unit type 2.
  EXPECT_EQ(back.record->figure(2, 3), 7);
  EXPECT_EQ(back.record->tel[0], 12);
  EXPECT_EQ(back.record->compclass, "3");
}

}  // namespace
}  // namespace lanshan::poststructure::testing
