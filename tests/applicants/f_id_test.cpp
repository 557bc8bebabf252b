// F_ID: the first applicant whose ID begins with the typed digits, shown in
// PSHOW; nobody for an empty box, a deleted record never.
#include <QLineEdit>

#include "applicants/applicant_selection.h"
#include "applicants/f_id_lookup.h"
#include "applicants/pshow.h"
#include "selection_fixture.h"
#include "support/typing.h"

namespace lanshan::applicants {
namespace {

// Four applicants serve the prefix search. Record 1 is marked deleted but not packed away, so the
// others keep record numbers 2, 3 and 4. Records 1 and 2 agree in their first 17 characters, so a
// search that overlooked the mark would answer 1 where 2 is expected.
class FidTest : public SelectionTest {
 protected:
  FidTest() {
    addApplicant({{"NAME", "删除"}, {"ID", "110101198507150031"}});
    addApplicant({{"NAME", "王一"}, {"ID", "11010119850715003X"}});
    addApplicant({{"NAME", "王二"}, {"ID", "110101198507150058"}});
    addApplicant({{"NAME", "王三"}, {"ID", "110101850715003"}});
    auto t = table::Table::open(perbase());
    t.setDeleted(1, true);
  }
  std::optional<std::uint32_t> find(const char* typed) {
    return FidLookup::find(inst.places(), state.folders, typed);
  }
  // F_ID typed into and confirmed; the name PSHOW showed, if it opened.
  std::optional<std::string> byBar(const QString& typed) {
    // Stays empty unless the PSHOW handler runs, which is how a miss is told from a hit. That
    // handler keeps a reference to this local after byBar returns, so each call sets a new one
    // before a form opens.
    std::optional<std::string> shown;
    onForm["F_ID"] = [typed](QWidget* f) {
      auto* box = child<QLineEdit>(f, "ID");
      enter(box);
      lanshan::testing::typeText(box, typed);
      click(f, "cmdOk");
    };
    onForm["PSHOW"] = [&shown](QWidget* f) {
      shown = static_cast<Pshow*>(f)->shown().name;
      click(f, "cmdQuit");
    };
    findApplicantById(ctx);
    return shown;
  }
};

TEST_F(FidTest, FindsTheFirstLiveApplicantWhoseIdBeginsWithTheDigits) {
  EXPECT_EQ(find("11010119850715003"), 2u) << "the 18-character ID ending in X, not the deleted one";
  EXPECT_EQ(find("110101198507150058"), 3u);
  EXPECT_EQ(find("1101011985"), 2u) << "fewer digits: the first in record order";
  EXPECT_EQ(find("110101850715003"), 4u) << "a 15-character ID";
  // Blanks around the digits are dropped, so the blank box further down counts as empty and not as
  // a prefix.
  EXPECT_EQ(find("  110101198507150058 "), 3u);
  EXPECT_EQ(find("110101198507150031"), std::nullopt) << "deleted";
  EXPECT_EQ(find("2"), std::nullopt);
  EXPECT_EQ(find(""), std::nullopt) << "an empty box finds nobody";
  EXPECT_EQ(find("   "), std::nullopt);
}

TEST_F(FidTest, FoundApplicantIsShownAndAMissIsTold) {
  EXPECT_EQ(byBar("11010119850715003"), "王一");
  EXPECT_TRUE(interaction.messages().empty());
  EXPECT_EQ(opened, QStringList({"F_ID", "PSHOW"}));

  for (const QString& typed : {QString("9"), QString()}) {
    opened.clear();
    EXPECT_EQ(byBar(typed), std::nullopt);
    ASSERT_NE(interaction.lastMessage(), nullptr);
    EXPECT_EQ(interaction.lastMessage()->text, "没有找到该申报人员的资料！");
    EXPECT_EQ(interaction.lastMessage()->title, "系统信息");
    EXPECT_EQ(interaction.lastMessage()->icon, ui::Icon::Stop);
    EXPECT_EQ(opened, QStringList{"F_ID"});
  }
}

TEST_F(FidTest, BoxTakesEighteenDigitsOnly) {
  onForm["F_ID"] = [](QWidget* f) {
    EXPECT_EQ(f->windowTitle(), "身份证号输入");
    auto* box = child<QLineEdit>(f, "ID");
    enter(box);
    // 22 characters are typed: the X is refused, 21 digits remain and the first 18 stay. An ID
    // ending in X is therefore found by its 17 digits.
    lanshan::testing::typeText(box, "1101X01198507150058999");
    EXPECT_EQ(box->text(), "110101198507150058");
    click(f, "cmdCancel");
  };
  findApplicantById(ctx);
  EXPECT_EQ(opened, QStringList{"F_ID"});
  EXPECT_TRUE(interaction.messages().empty()) << "取消 says nothing";
}

}  // namespace
}  // namespace lanshan::applicants
