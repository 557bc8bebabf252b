// The person file of an upload, byte for byte: for awkward applicants
// (Chinese text cut at the width, blank and full-width fields, raw bytes
// from another office, numbers, every field set) the whole file the upload
// writes is the one a plain writer makes record by record: a new table of
// the applicant table's structure, each record blank but for false logicals
// and zero numbers, the entry fields copied by name as stored.
#include <algorithm>
#include <fstream>
#include <functional>

#include "exchange/upload_candidates.h"
#include "exchange/upload_fixture.h"
#include "exchange/upward_upload.h"

namespace lanshan::exchange {
namespace {

namespace fs = std::filesystem;
using data::ExchangePlace;

const data::ClockReading kMorning{2026, 1, 5, 9, 7, 3};

// What a plain writer makes of the records `recnos` of `perbase`.
std::string plainPersonFile(const fs::path& perbase, const std::vector<std::uint32_t>& recnos,
                            const fs::path& scratch) {
  const auto source = table::Table::open(perbase);
  {
    auto out = table::Table::create(scratch, source.structure());
    const auto& carried = data::Perbase::entryFields();
    for (std::uint32_t recno : recnos) {
      const auto from = source.read(recno);
      auto to = out.blank();
      for (const auto& f : out.fields()) {
        if (std::find(carried.begin(), carried.end(), f.name) != carried.end())
          to.setRaw(f.name, from.raw(f.name));
        else if (f.type == table::FieldType::Logical)
          to.setLogical(f.name, false);
        else if (f.type == table::FieldType::Numeric || f.type == table::FieldType::Float)
          to.setNumber(f.name, 0);
      }
      out.append(to);
    }
  }
  return fileBytes(scratch);
}

// The header's date of last change (bytes 1-3) is the day's.
std::string withoutDate(std::string bytes) {
  for (std::size_t i = 1; i < 4 && i < bytes.size(); ++i) bytes[i] = '\0';
  return bytes;
}

// Every field of the applicant table set to a value of its kind, the
// character fields filled to their width with full-width characters.
void fillEveryField(table::Record& r) {
  for (const auto& f : r.fields()) {
    switch (f.type) {
      case table::FieldType::Character: {
        std::string full;
        for (int i = 0; i + 2 <= f.length; i += 2) full += "Ｗ";
        if (f.length % 2) full += "9";
        r.setText(f.name, full);
        break;
      }
      case table::FieldType::Numeric:
        r.setNumber(f.name, 7);
        break;
      case table::FieldType::Logical:
        r.setLogical(f.name, true);
        break;
      case table::FieldType::Date:
        r.setDate(f.name, text::Date{2025, 3, 4});
        break;
      default:
        break;
    }
  }
}

class UploadBytesTest : public UploadTest {
 public:
  // The awkward applicants, with a deleted one and a numbered one among
  // them (neither is offered).
  void addAwkward() {
    auto t = table::Table::open(perbase());
    auto r = t.blank();
    r.setText("NAME", "欧阳修远");
    r.setText("ID", "11010119850715003X");
    r.setText("COMPANY", "东城区建筑设计研究院第三分院城市规划与园林景观设计所");  // cut at 40 bytes
    r.setText("LEVEL", "03");
    r.setText("DSPEC1", "ＡＢＣ　全角字段");
    r.setNumber("DAGE", 35);
    r.setNumber("TOTAL1", -1);
    r.setNumber("EXCELLENT", 9);
    r.setLogical("SEX", true);
    r.setText("BIRTHDATE", "1985.07.15");
    t.append(r);

    r = t.blank();  // nothing but the ID
    r.setText("ID", "110101198601010022");
    t.append(r);

    r = t.blank();
    fillEveryField(r);
    r.setText("CODE", "");  // unnumbered, though received: USERID, RCVDATE … set
    r.setText("ID", "110101198702020013");
    r.setText("COMPANY", "甲单位");
    t.append(r);

    r = t.blank();
    r.setText("NAME", "删除者");
    r.setText("ID", "110101198803030014");
    const auto gone = t.append(r);
    t.setDeleted(gone, true);

    r = t.blank();
    r.setText("NAME", "已编码");
    r.setText("ID", "110101198904040015");
    r.setText("CODE", "1233010001");
    t.append(r);

    r = t.blank();  // as another office's program leaves them
    r.setRaw("NAME", std::string("王五\0\0\0\0", 8));
    r.setText("ID", "110101199005050016");
    r.setRaw("DAGE", " x");
    r.setRaw("TOTAL2", "\0\0");
    r.setRaw("SEX", "?");
    r.setRaw("REEDUC", "t");
    r.setRaw("POSITION", "  leading blanks");
    r.setText("COMPANY", "乙单位");
    r.setRaw("PWNO", "12");
    t.append(r);
  }

  // An applicant table of the same fields in another order, with one more.
  void reorderPerbase() {
    table::Structure fields = data::Perbase::structure();
    std::reverse(fields.begin(), fields.end());
    fields.insert(fields.begin() + 5, {"EXTRA", table::FieldType::Character, 11});
    table::Table::create(perbase(), fields);
    auto t = table::Table::open(perbase());
    auto r = t.blank();
    r.setText("EXTRA", "not carried");
    r.setText("NAME", "李四");
    r.setText("ID", "110101199106060017");
    r.setText("COMPANY", "丙单位");
    r.setNumber("GOOD", 3);
    t.append(r);
  }

  // An applicant table with a field whose name another took first: only
  // the first is read, and the table's records are longer than the person
  // file's.
  void shadowPerbaseField() {
    table::Structure fields = data::Perbase::structure();
    fields.push_back({"EXTRA", table::FieldType::Character, 5});
    fields.push_back({"EXTRB", table::FieldType::Character, 7});
    table::Table::create(perbase(), fields);
    {
      std::string header = fileBytes(perbase()).substr(0, 32 * (fields.size() + 1) + 1);
      const auto at = header.find("EXTRB");
      ASSERT_NE(at, std::string::npos);
      std::fstream f(perbase(), std::ios::in | std::ios::out | std::ios::binary);
      f.seekp(static_cast<std::streamoff>(at) + 4);
      f.put('A');
    }
    ASSERT_EQ(table::Table::open(perbase()).structure().size(), fields.size() - 1);
    addAwkward();
  }
};

TEST_F(UploadBytesTest, ThePersonFileIsThePlainWritersByteForByte) {
  struct Case {
    const char* name;
    std::function<void(UploadBytesTest&)> setUp;
    UploadKind kind;
    ExchangePlace place;
    std::size_t offered;
    std::vector<std::size_t> chosen;  // empty: every one offered
    const char* file;
  };
  const std::vector<Case> cases = {
      {"all, department to EMAIL", [](UploadBytesTest& t) { t.addAwkward(); },
       UploadKind::Department, ExchangePlace::Email, 4, {}, "EMAIL/PER123.DBF"},
      {"some, basic unit to A", [](UploadBytesTest& t) { t.addAwkward(); },
       UploadKind::BasicUnit, ExchangePlace::DriveA, 4, {0, 2, 3}, "A/PER000.DBF"},
      {"the last alone", [](UploadBytesTest& t) { t.addAwkward(); }, UploadKind::Department,
       ExchangePlace::DriveA, 4, {3}, "A/PER123.DBF"},
      {"fields in another order",
       [](UploadBytesTest& t) {
         t.reorderPerbase();
         t.addAwkward();
       },
       UploadKind::Department, ExchangePlace::DriveA, 5, {}, "A/PER123.DBF"},
      {"records longer than the person file's", [](UploadBytesTest& t) { t.shadowPerbaseField(); },
       UploadKind::Department, ExchangePlace::Email, 4, {}, "EMAIL/PER123.DBF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an applicant table of its own.
    table::Table::create(perbase(), data::Perbase::structure());
    c.setUp(*this);
    UploadRequest request;
    request.kind = c.kind;
    request.place = c.place;
    request.shown = UploadCandidates::load(inst.places(), state.folders);
    ASSERT_EQ(request.shown.size(), c.offered) << "the deleted and the numbered are not offered";
    request.chosen = c.chosen;
    if (request.chosen.empty())
      for (std::size_t i = 0; i < request.shown.size(); ++i) request.chosen.push_back(i);
    std::vector<std::uint32_t> recnos;
    for (std::size_t p : request.chosen) recnos.push_back(request.shown[p].recno);

    const auto out = UpwardUpload(inst.places(), state.folders, "123", [] { return kMorning; })
                         .run(request, [](const std::string&) { return true; });
    ASSERT_EQ(out.kind, UploadOutcome::Kind::Written) << out.message;
    EXPECT_EQ(out.records, recnos.size());
    const std::string written = fileBytes(inst.root() / c.file);
    const std::string plain = plainPersonFile(perbase(), recnos, inst.root() / "PLAIN.DBF");
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(written.size(), plain.size());
    EXPECT_TRUE(withoutDate(written) == withoutDate(plain)) << "the written bytes moved";
  }
}

}  // namespace
}  // namespace lanshan::exchange
