// The upward applicant files as the upload writes them: names, content,
// photos, the overwrite question, places that take no file, and a list
// that changed while it was open.
#include "exchange/upward_upload.h"

#include <sys/resource.h>

#include <csignal>

#include "data/upload_file_names.h"
#include "exchange/upload_candidates.h"
#include "exchange/upload_fixture.h"
#include "text/strings.h"

namespace lanshan::exchange {
namespace {

namespace fs = std::filesystem;
using data::ExchangePlace;

// Month, day, hour, minute and second are all single digits, to show which get a leading zero. The
// folder stamp becomes 202615090703: 2026, 1, 5, then 09, 07, 03.
const data::ClockReading kNoon{2026, 1, 5, 9, 7, 3};

// Runs the upload without any form. Tests add applicants, build a request, run it with a prepared
// answer, then look at the outcome, the files and the recorded questions.
class UpwardUploadTest : public UploadTest {
 protected:
  // Puts the unit code into the session state as well as into the upload, so the two cannot
  // disagree, and fixes the clock so that folder names are known beforehand.
  UpwardUpload upload(const std::string& code = "123") {
    state.mycompcode = code;
    return UpwardUpload(inst.places(), state.folders, code, [] { return kNoon; });
  }
  // The list is loaded at the moment of the call, so applicants must be added first. `chosen`
  // holds positions in that list, not record numbers. Whatever is added between this call and
  // run() makes the list out of date, which one test does deliberately.
  UploadRequest request(UploadKind kind, ExchangePlace place, std::vector<std::size_t> chosen) {
    UploadRequest r;
    r.kind = kind;
    r.place = place;
    r.shown = UploadCandidates::load(inst.places(), state.folders);
    r.chosen = std::move(chosen);
    return r;
  }
  // Answers the overwrite question and records it.
  UpwardUpload::Ask answer(bool ok) {
    // Questions pile up over several uploads in a test until it clears them. An empty vector
    // proves that nothing was asked.
    return [this, ok](const std::string& q) {
      questions.push_back(q);
      return ok;
    };
  }
  // Leaves out the photo library, which is also a folder under EMAIL. Directory order is
  // unspecified, so the tests use the count, or the element when there is just one.
  std::vector<fs::path> photoFolders() {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(email()))
      if (e.is_directory() && e.path().filename() != "照片库") out.push_back(e.path());
    return out;
  }
  std::vector<std::string> questions;
};

// Sets every field of a record to a value of its kind.
void fillEveryField(table::Record& r) {
  for (const auto& f : data::Perbase::structure()) {
    switch (f.type) {
      case table::FieldType::Character:
        // At most three characters, and fewer where the field is narrower: a length of 18 gets
        // 777, a length of 2 gets 77. No value is too long for its field.
        r.setText(f.name, std::string(static_cast<std::size_t>(std::min(f.length, 3)), '7'));
        break;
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

// Starts from a record with every field filled, so a field that should not be carried shows up as
// a leftover value and cannot pass by being empty from the start.
TEST_F(UpwardUploadTest, TheFileCarriesTheThirtyFiveFieldsAndNothingElse) {
  {
    auto t = table::Table::open(perbase());
    auto r = t.blank();
    fillEveryField(r);
    // With the 7s left in CODE the applicant would count as numbered and would not be offered at
    // all.
    r.setText("CODE", "");  // an unnumbered applicant that was received: USERID, RCVDATE … set
    r.setText("NAME", "欧阳修远");
    r.setText("ID", "110101198507150031");
    t.append(r);
  }
  // The applicant table says it has a structural index; the upload's file must not.
  {
    // Opened for reading and writing so that the table is not truncated. Byte 28 of a DBF header
    // holds the table flags, and its lowest bit marks a structural index. The block closes the
    // stream, so the byte is on disk before the file is read below.
    std::fstream f(perbase(), std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(28);
    f.put('\x01');
  }
  // Taken after the flag is patched, so that a later difference could come from nothing but the
  // upload.
  const std::string before = fileBytes(perbase());
  const auto out = upload().run(request(UploadKind::Department, ExchangePlace::Email, {0}),
                                answer(true));
  ASSERT_EQ(out.kind, UploadOutcome::Kind::Written) << out.message;
  EXPECT_EQ(fileBytes(perbase()), before) << "the upload writes nothing into PERBASE.DBF";

  const fs::path file = email("PER123.DBF");
  EXPECT_EQ(fileBytes(file).at(28) & 0x01, 0) << "no structural-index flag";
  auto t = table::Table::open(file);
  const auto source = table::Table::open(perbase());
  // The upload's file has the full applicant structure, including the fields whose values are not
  // carried. The assertion also protects the indexing in the loop.
  ASSERT_EQ(t.structure().size(), source.structure().size());
  for (std::size_t i = 0; i < source.structure().size(); ++i) {
    EXPECT_EQ(t.structure()[i].name, source.structure()[i].name);
    EXPECT_EQ(t.structure()[i].length, source.structure()[i].length);
  }
  ASSERT_EQ(t.count(), 1u);
  const auto written = t.read(1);
  const auto original = source.read(1);
  const auto& set = data::Perbase::entryFields();
  for (const auto& f : data::Perbase::structure()) {
    // Carried fields must match byte for byte, padding included. The rest depend on their type: a
    // logical field holds F, a numeric one a right-aligned zero (two spaces and 0 for a length of
    // 3), others are blank.
    const bool carried = std::find(set.begin(), set.end(), f.name) != set.end();
    if (carried)
      EXPECT_EQ(written.raw(f.name), original.raw(f.name)) << f.name;
    else if (f.type == table::FieldType::Logical)
      EXPECT_EQ(written.raw(f.name), "F") << f.name << " must be false";
    else if (f.type == table::FieldType::Numeric)
      EXPECT_EQ(written.raw(f.name), std::string(static_cast<std::size_t>(f.length) - 1, ' ') + "0")
          << f.name << " must be zero";
    else
      EXPECT_TRUE(written.isBlank(f.name)) << f.name << " must stay empty";
  }
}

// A three-digit code gives PER and COMP names, and a six-digit code ending in 000 is shortened to
// the same ones. Other codes keep all their digits behind P or C: in 123000789 the zeros are in
// the middle and stay.
TEST_F(UpwardUploadTest, FileNamesFollowTheUnitCode) {
  add("张三", "110101198507150031");
  struct Case {
    const char* code;
    const char* person;
    const char* companion;
  };
  for (const Case& c : {Case{"123", "PER123.DBF", "COMP123.DBF"},
                        Case{"123000", "PER123.DBF", "COMP123.DBF"},
                        Case{"123456", "P123456.DBF", "C123456.DBF"},
                        Case{"123000789", "P123000789.DBF", "C123000789.DBF"}}) {
    // The unit record is rewritten for each case, so the DEPART read from the companion shows that
    // the file is this run's and not the last one's. 123 and 123000 share their file names, so the
    // second run meets the overwrite question and needs the yes.
    setOwnUnit(c.code);
    const auto out = upload(c.code).run(request(UploadKind::Department, ExchangePlace::DriveA, {0}),
                                        answer(true));
    ASSERT_EQ(out.kind, UploadOutcome::Kind::Written) << c.code << out.message;
    EXPECT_TRUE(fs::exists(driveA(c.person))) << c.code;
    EXPECT_EQ(ids(driveA(c.person)), std::vector<std::string>{"110101198507150031"});
    // The companion is the whole own-unit table.
    auto companion = table::Table::open(driveA(c.companion));
    ASSERT_EQ(companion.count(), 1u) << c.code;
    EXPECT_EQ(companion.read(1).text("DEPART"), c.code);
    EXPECT_EQ(companion.read(1).text("PERSON"), "王主任");
  }
  // A code that cannot make a name is refused before anything is written.
  const auto refused = upload("12A").run(
      request(UploadKind::Department, ExchangePlace::Email, {0}), answer(true));
  // 12A contains a letter and cannot make a name. The message is the one the TOFLPY1 bar shows for
  // a unit without a code.
  EXPECT_EQ(refused.kind, UploadOutcome::Kind::Failed);
  EXPECT_EQ(refused.message, "主管部门数据不全，不能进行上报！");
}

// By company in GBK order the list is 王五 (丙 B1FB), 李四 (甲 BCD7), 张三 (乙 D2D2). Choosing 0 and 2
// takes 王五, who has a photo, and 张三, who has none, and passes over 李四, whose photo must not be
// copied.
TEST_F(UpwardUploadTest, ChosenApplicantsInListOrderWithTheirPhotos) {
  add("张三", "110101198507150031", "乙单位");
  add("李四", "110101198601010022", "甲单位");
  add("王五", "110101198702020013", "丙单位");
  add("已编码", "110101198803030014", "甲单位", "03", "1233010001");
  addPhoto("110101198601010022", "李四", "JPEG-LISI");
  addPhoto("110101198702020013", "王五", "JPEG-WANGWU");
  const auto shown = UploadCandidates::load(inst.places(), state.folders);
  ASSERT_EQ(shown.size(), 3u) << "numbered applicants are not offered";
  std::vector<std::string> order;
  for (const auto& c : shown) order.push_back(c.id);
  auto t = table::Table::open(perbase());
  std::vector<std::string> expected;
  for (auto recno : t.order(data::Perbase::indexStr(),
                            [](const table::Record& r) { return r.isBlank("CODE"); }))
    expected.push_back(t.read(recno).text("ID"));
  // The offered order is compared with the one the engine computes from the index expression, so
  // the test does not rest on a hand-made order.
  EXPECT_EQ(order, expected);

  const auto out = upload().run(request(UploadKind::Department, ExchangePlace::DriveA, {0, 2}),
                                answer(true));
  ASSERT_EQ(out.kind, UploadOutcome::Kind::Written) << out.message;
  EXPECT_EQ(ids(driveA("PER123.DBF")), (std::vector<std::string>{order[0], order[2]}));
  ASSERT_TRUE(out.photoFolder);
  // Compares the folders themselves and not their spelling, so two different paths to one folder
  // count as equal.
  EXPECT_TRUE(fs::equivalent(out.photoFolder->parent_path(), inst.root() / "EMAIL"))
      << "the photos go to the EMAIL folder even when the file goes to A";
  EXPECT_EQ(out.photoFolder->filename().string(), "123_202615090703选照片");
  std::size_t photos = 0;
  for (std::size_t p : {0u, 2u}) {
    const auto& c = shown[p];
    auto r = t.read(c.recno);
    const fs::path photo = *out.photoFolder / (c.id + r.text("NAME") + ".JPG");
    const fs::path library = email() / "照片库" / (c.id + r.text("NAME") + ".JPG");
    // The library decides what to expect: a photo found there must arrive with the same bytes, a
    // missing one must leave no file behind.
    if (fs::exists(library)) {
      ++photos;
      EXPECT_EQ(fileBytes(photo), fileBytes(library));
    } else {
      EXPECT_FALSE(fs::exists(photo)) << "no photo, none copied, no message";
    }
  }
  EXPECT_EQ(out.photos, photos);
  std::size_t inFolder = 0;
  for (const auto& e : fs::directory_iterator(*out.photoFolder)) {
    (void)e;
    ++inFolder;
  }
  // Counts everything in the folder, so a stray work file or 李四's photo would make it 2 instead of
  // 1.
  EXPECT_EQ(inFolder, photos) << "only the chosen applicants' photos, and no work files";
}

// The slash in ../张 would turn ID plus name into a path with folders in it. The record is still
// uploaded and the photo is left out, so the folder exists but is empty. The last check makes sure
// that no copy landed beside it in EMAIL.
TEST_F(UpwardUploadTest, AnApplicantWhoseNameCannotNameAFileGoesWithoutHisPhoto) {
  add("../张", "110101198507150031");
  addPhoto("110101198507150031", "张", "JPEG");
  const auto out = upload().run(request(UploadKind::Department, ExchangePlace::Email, {0}),
                                answer(true));
  ASSERT_EQ(out.kind, UploadOutcome::Kind::Written) << out.message;
  EXPECT_EQ(ids(email("PER123.DBF")), std::vector<std::string>{"110101198507150031"});
  EXPECT_EQ(out.photos, 0u);
  EXPECT_TRUE(fs::is_empty(*out.photoFolder));
  EXPECT_FALSE(fs::exists(email() / "张.JPG"));
}

TEST_F(UpwardUploadTest, APhotoFolderOfTheSameSecondIsNeverShared) {
  add("张三", "110101198507150031");
  addPhoto("110101198507150031", "张三", "JPEG");
  // Creates the very folder name the fixed clock leads to, with a file of its own inside. The
  // upload must step aside to the suffix _2 and add nothing to the folder that was there.
  fs::create_directory(email("123_202615090703选照片"));
  std::ofstream(email("123_202615090703选照片/其他.JPG")) << "other";
  const auto out = upload().run(request(UploadKind::Department, ExchangePlace::Email, {0}),
                                answer(true));
  ASSERT_EQ(out.kind, UploadOutcome::Kind::Written) << out.message;
  EXPECT_EQ(out.photoFolder->filename().string(), "123_202615090703选照片_2");
  EXPECT_TRUE(fs::exists(*out.photoFolder / "110101198507150031张三.JPG"));
  EXPECT_FALSE(fs::exists(email("123_202615090703选照片/110101198507150031张三.JPG")));
}

// A no protects the applicant file alone. By the time the question is asked, the department's
// upload goes on to replace the companion and make its photo folder regardless; the basic unit has
// neither.
TEST_F(UpwardUploadTest, CancelAtTheOverwriteQuestion) {
  add("张三", "110101198507150031");
  std::ofstream(driveA("PER123.DBF")) << "old person file";
  std::ofstream(driveA("COMP123.DBF")) << "old companion";
  std::ofstream(driveA("PER000.DBF")) << "old basic file";

  const auto dept = upload().run(request(UploadKind::Department, ExchangePlace::DriveA, {0}),
                                 answer(false));
  EXPECT_EQ(dept.kind, UploadOutcome::Kind::Cancelled);
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0], "软盘A:\\内以前已存在此类数据，\n\n文件名为'PER123.DBF'， 是否覆盖？");
  EXPECT_EQ(fileBytes(driveA("PER123.DBF")), "old person file");
  // The old companion was plain text, so opening it as a table with one record proves that it was
  // replaced.
  EXPECT_EQ(table::Table::open(driveA("COMP123.DBF")).count(), 1u)
      << "the companion file is replaced whatever the answer";
  ASSERT_EQ(photoFolders().size(), 1u) << "the photo folder is made, and stays empty";
  EXPECT_TRUE(fs::is_empty(photoFolders()[0]));

  questions.clear();
  const auto basic = upload().run(request(UploadKind::BasicUnit, ExchangePlace::DriveA, {0}),
                                  answer(false));
  EXPECT_EQ(basic.kind, UploadOutcome::Kind::Cancelled);
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0], "软盘A:\\内以前已存在此类数据，\n\n文件名为 PER000.DBF ， 是否覆盖？");
  EXPECT_EQ(fileBytes(driveA("PER000.DBF")), "old basic file");
  // The one folder is still the department's from the first half of the test.
  EXPECT_EQ(photoFolders().size(), 1u) << "the basic unit makes no photo folder";
}

TEST_F(UpwardUploadTest, OverwriteAskedOnlyWhenTheFileIsThere) {
  add("张三", "110101198507150031");
  // Answers no on purpose: were the question asked, the upload would end as cancelled. Written
  // shows that a missing file raises no question.
  const auto first = upload().run(request(UploadKind::BasicUnit, ExchangePlace::Email, {0}),
                                  answer(false));
  EXPECT_EQ(first.kind, UploadOutcome::Kind::Written);
  EXPECT_TRUE(questions.empty());
  const auto second = upload().run(request(UploadKind::BasicUnit, ExchangePlace::Email, {0}),
                                   answer(true));
  EXPECT_EQ(second.kind, UploadOutcome::Kind::Written);
  ASSERT_EQ(questions.size(), 1u);
  // Takes just the first line, the one that names the place.
  EXPECT_EQ(questions[0].substr(0, questions[0].find('\n')),
            "本系统所在目录下EMAIL文件夹内以前已存在此类数据，");
  EXPECT_EQ(ids(email("PER000.DBF")), std::vector<std::string>{"110101198507150031"})
      << "both uploads carry the applicant";
  // Uploading neither numbers nor marks an applicant, so the same person can be sent again.
  EXPECT_EQ(UploadCandidates::load(inst.places(), state.folders).size(), 1u)
      << "the applicant is offered again";
}

TEST_F(UpwardUploadTest, APlaceThatTakesNoFileIsNamedAndNothingIsWritten) {
  add("张三", "110101198507150031");
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> spoil;
  };
  for (const Case& c : {Case{"no medium", [](const fs::path& a) { fs::remove_all(a); }},
                        Case{"write-protected", [](const fs::path& a) { makeUnwritable(a); }}}) {
    // Spoils A for both kinds of upload. The expected message is the same whether the folder is
    // gone or takes no file.
    c.spoil(inst.root() / "A");
    for (UploadKind kind : {UploadKind::Department, UploadKind::BasicUnit}) {
      const auto out = upload().run(request(kind, ExchangePlace::DriveA, {0}), answer(true));
      EXPECT_EQ(out.kind, UploadOutcome::Kind::Failed) << c.what;
      EXPECT_EQ(out.message, "软盘A:\\内无法写入数据！\n\n请确认软盘已经插入，并且没有写保护。")
          << c.what;
      EXPECT_TRUE(photoFolders().empty()) << c.what << ": nothing is written anywhere";
    }
    const fs::path a = inst.root() / "A";
    std::error_code ec;
    // makeUnwritable may have put a link to another file system in place of the folder, and
    // changing permissions would follow that link. remove_all takes away the link itself and not
    // what it points to. The new folder gives the next case a clean start.
    if (!fs::is_symlink(a, ec)) fs::permissions(a, fs::perms::owner_all, ec);
    fs::remove_all(a);
    fs::create_directory(a);
  }
  // The department's photos need the EMAIL folder: without it nothing goes to A either.
  makeUnwritable(inst.root() / "EMAIL");
  const auto out = upload().run(request(UploadKind::Department, ExchangePlace::DriveA, {0}),
                                answer(true));
  EXPECT_EQ(out.kind, UploadOutcome::Kind::Failed);
  EXPECT_EQ(out.message.substr(0, out.message.find('\n')),
            "本系统所在目录下EMAIL文件夹内无法写入数据！");
  // A was created anew above, so an empty folder means that not even the companion was written
  // before the failure.
  EXPECT_TRUE(fs::is_empty(driveA()));
}

TEST_F(UpwardUploadTest, AnUploadThatFailsHalfWayLeavesTheOldFileWhole) {
  for (int i = 0; i < 200; ++i)
    add("张三", "1101011985071" + std::to_string(10000 + i));
  std::ofstream(driveA("PER000.DBF")) << "the last complete upload";
  std::vector<std::size_t> all(200);
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
  // Built before the limit is set, so that loading the list is not affected by it.
  auto req = request(UploadKind::BasicUnit, ExchangePlace::DriveA, all);

  // No file may grow beyond 64 KB now: the 200 records do not fit.
  std::signal(SIGXFSZ, SIG_IGN);
  // The default action of SIGXFSZ would end the test process; ignored, an oversized write fails
  // with an error the upload can report. 64 KB is 65536 bytes, which 200 records pass once each
  // takes 328 bytes or more.
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  // Lowers the soft limit alone, so the old value can be set again without special rights. The
  // limit holds for the whole process, which is why it is lifted right after the run.
  small.rlim_cur = 64 * 1024;
  ::setrlimit(RLIMIT_FSIZE, &small);
  const auto out = upload().run(req, answer(true));
  ::setrlimit(RLIMIT_FSIZE, &old);

  EXPECT_EQ(out.kind, UploadOutcome::Kind::Failed);
  EXPECT_FALSE(out.message.empty());
  // The overwrite was agreed to, yet the old content must survive, so the target may not be
  // touched until the new file is complete.
  EXPECT_EQ(fileBytes(driveA("PER000.DBF")), "the last complete upload");
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(driveA())) left.push_back(e.path().filename());
  EXPECT_EQ(left, std::vector<std::string>{"PER000.DBF"}) << "no work file is left at the place";
}

TEST_F(UpwardUploadTest, AListThatChangedMeanwhileWritesNothing) {
  add("张三", "110101198507150031", "乙单位");
  add("李四", "110101198601010022", "乙单位");
  // 张三 and 李四 have the same sort key and stay in record order, so position 1 is 李四. 王五's 丁 (B6A1)
  // then sorts before 乙 (D2D2) and moves everyone down by one: position 1 becomes 张三, and going by
  // position alone would send the wrong person.
  auto req = request(UploadKind::Department, ExchangePlace::Email, {1});
  // Another operator enters an applicant who sorts first.
  add("王五", "110101198702020013", "丁单位");
  ASSERT_NE(UploadCandidates::load(inst.places(), state.folders)[1].id, req.shown[1].id);
  const auto out = upload().run(req, answer(true));
  EXPECT_EQ(out.kind, UploadOutcome::Kind::Failed);
  EXPECT_NE(out.message.find("已被改变"), std::string::npos) << out.message;
  EXPECT_FALSE(fs::exists(email("PER123.DBF")));
  // Unlike a cancelled question, a changed list stops the upload before the companion and the
  // photo folder are made.
  EXPECT_FALSE(fs::exists(email("COMP123.DBF")));
  EXPECT_TRUE(photoFolders().empty());

  // Positions beyond the list's length are never taken.
  auto beyond = request(UploadKind::BasicUnit, ExchangePlace::Email, {0, 3, 7});
  // Shortens the shown list to one entry, so 3 and 7 point past its end. They are dropped without
  // failing the upload, and position 0 is still written.
  beyond.shown.resize(1);
  const auto kept = upload().run(beyond, answer(true));
  ASSERT_EQ(kept.kind, UploadOutcome::Kind::Written) << kept.message;
  EXPECT_EQ(ids(email("PER000.DBF")), std::vector<std::string>{beyond.shown[0].id});
}

// The texts are checked without running an upload. The department's message names both files and
// the photo folder, and its place varies with the target.
TEST_F(UpwardUploadTest, EndMessages) {
  EXPECT_EQ(UpwardUpload::endMessage(UploadKind::Department, ExchangePlace::DriveA, "COMP123.DBF",
                                     "PER123.DBF"),
            "本主管部门向上一级主管部门的数据上报生成完毕！\n\n"
            "数据文件名为'COMP123.DBF' 和 'PER123.DBF'\n\n"
            "另有本次所选人员对应照片的文件夹， \n\n"
            "位于软盘A:\\内。\n\n"
            "请将上述文件一并上报。");
  EXPECT_EQ(UpwardUpload::endMessage(UploadKind::Department, ExchangePlace::Email, "C123456.DBF",
                                     "P123456.DBF"),
            "本主管部门向上一级主管部门的数据上报生成完毕！\n\n"
            "数据文件名为'C123456.DBF' 和 'P123456.DBF'\n\n"
            "另有本次所选人员对应照片的文件夹， \n\n"
            "位于本系统所在目录下EMAIL文件夹内。\n\n"
            "请将上述文件一并上报。");
  // The basic unit has no companion file, so that name is passed empty and the message mentions
  // the applicant file alone.
  EXPECT_EQ(UpwardUpload::endMessage(UploadKind::BasicUnit, ExchangePlace::Email, "", "PER000.DBF"),
            "基层单位向主管部门的数据上报盘生成完毕！\n\n"
            "数据文件名为'PER000.DBF' \n\n"
            "位于本系统所在目录下的EMAIL文件夹内。");
}

}  // namespace
}  // namespace lanshan::exchange
