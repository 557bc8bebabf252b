// The texts of a printed certificate and who holds a serial, without a
// table.
#include <gtest/gtest.h>

#include <string>

#include "documents/certificate_print_holders.h"
#include "documents/certificate_print_layout.h"
#include "text/gbk.h"

namespace lanshan::documents {
namespace {

using L = CertificatePrintLayout;
// Full-width in GBK means two bytes against one for an ASCII blank, so the expected indents below
// are counted as two columns for each F and one for each " ".
const std::string F = "\u3000";  // a full-width space

// Blanks round the stored name are dropped before its characters are counted, as the padded 李明
// shows. One, two and three characters get a full-width space in front, two also get one in
// between, and four characters get a half-width space.
TEST(CertificatePrintLayout, NamesAreSpreadByTheirLength) {
  const struct {
    const char* name;
    std::string laid;
  } cases[] = {{"李明", F + "李" + F + "明"},
               {"李", F + "李"},
               {"王小红", F + "王小红"},
               {"欧阳小红", " 欧阳小红"},
               {"  李明  ", F + "李" + F + "明"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(L::name(c.name), c.laid);
  }
}

// The indent in half-width columns is nine less the number of characters, and nothing once that is
// used up. 西郊人社 has 4 characters, so 5 columns: two full-width spaces and one half-width, 5 + 8 =
// 13 bytes. 西郊区人力社保局 has 8, so 1 + 16 = 17. The 13 characters of the longest name get no indent
// and fill 26 bytes.
TEST(CertificatePrintLayout, IssuerLinesAreIndentedToTheirWidth) {
  const struct {
    const char* zgb;
    std::string laid;
    std::size_t bytes;
  } cases[] = {{"西郊人社", F + F + " 西郊人社", 13},
               {"西郊区人社", F + F + "西郊区人社", 14},
               {"西郊区人社局", F + " 西郊区人社局", 15},
               {"西郊区人力社保局", " 西郊区人力社保局", 17},
               {"西郊区人力资源和社会保障局", "西郊区人力资源和社会保障局", 26},
               {"人社", F + F + F + " 人社", 11}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zgb);
    EXPECT_EQ(L::issuer(c.zgb), c.laid);
    // Bytes are counted in GBK, where a Chinese character takes two; the UTF-8 strings held here
    // would give three for each and hide a wrong indent.
    EXPECT_EQ(text::gbkWidth(L::issuer(c.zgb)), c.bytes);
  }
}

// The issue date drops leading zeros while the evaluation date keeps two digits, whether it comes
// as a date or as text with slashes.
TEST(CertificatePrintLayout, DatesAndReferences) {
  EXPECT_EQ(L::issueDate({2026, 3, 7}), "2026年3月7日");
  EXPECT_EQ(L::issueDate({2026, 12, 27}), "2026年12月27日");
  EXPECT_EQ(L::evaluationDate(text::Date{2026, 8, 5}), "2026年08月05日");
  EXPECT_EQ(L::evaluationDate(text::Date{}), "");
  EXPECT_EQ(L::evaluationDate(std::string_view("2015/05/03")), "2015年05月03日");
  // Ten blanks are a date field left empty and print as nothing, like the blank date above.
  EXPECT_EQ(L::evaluationDate(std::string_view("          ")), "");
  // The first four digits become the bracketed year and the last four lose their zeros: 20260012
  // gives [2026]12.
  EXPECT_EQ(L::documentReference("西职任  ", "20260012"), "西职任[2026]12号");
  EXPECT_EQ(L::documentReference("西职任", "20261234"), "西职任[2026]1234号");
  // The ninth character, here the 4 between year and serial, is taken out, so certificates sort by
  // serial whatever that digit is.
  EXPECT_EQ(L::sortKey("A8102026400012"), "A810202600012");
  EXPECT_EQ(L::committeeBody("西郊区工程技术初评会 "), "西郊区工程技术初评会初级职务评审委员会");
}

// For 432, 411 and 716 the text comes from the second argument without its leading digit, if it
// has one. When nothing is left after the digit, as with "1", the code's name stands in. Code 101
// prints the code's name although a qualifier is given.
TEST(CertificatePrintLayout, SpecialtiesTakeTheQualifierOfThreeCodesOnly) {
  const struct {
    const char* dspec;
    const char* dspec1;
    const char* codeName;
    const char* text;
  } cases[] = {{"432", "1汉语言文学", "其他教育", "汉语言文学"},
               {"411", "2机电一体化  ", "其他", "机电一体化"},
               {"716", "音乐", "其他", "音乐"},
               {"716", "1", "其他艺术", "其他艺术"},
               {"101", "1机械设计", "机械工程   ", "机械工程"},
               {"999", "", "", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dspec1);
    EXPECT_EQ(L::specialty(c.dspec, c.dspec1, c.codeName), c.text);
  }
}

// The serial is read from the last five places, where a blank may stand for a leading zero: "
// 0012" and "00012" are both 12. The year is compared at the fifth to eighth places; the letter
// and digits before it and the level digit after it do not matter. A document number must start
// with 20.
TEST(CertificatePrintHolders, AHolderHasADocumentAndTheYearOfTheCounter) {
  const struct {
    const char* fileno;
    const char* mid;
    std::optional<int> serial;
  } cases[] = {{"20260003", "A8102026400012", 12},
               {"20260003", "A81020265 0012", 12},
               {"20260003", "B99920264 0012", 12},
               {"20260003", "A81020254 0012", std::nullopt},  // another year
               {"        ", "A81020264 0012", std::nullopt},  // no document
               {"10260003", "A81020264 0012", std::nullopt},
               {"20260003", "", std::nullopt},
               {"20260003", "A8102026", std::nullopt},
               {"20260003", "A81020264ABCDE", std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.fileno) + "/" + c.mid);
    EXPECT_EQ(CertificatePrintHolders::serialOf(c.fileno, c.mid, "2026"), c.serial);
  }
}

// Both ends of the range 2 to 5 count. Records come out by serial, and those with equal serials in
// the order they were added, hence 7 before 2. Sharing is counted across both lists: serial 3 has
// two applicants, serial 5 an applicant and a recognised person.
TEST(CertificatePrintHolders, EveryHolderOfASharedSerialIsKeptAndNamed) {
  CertificatePrintHolders h(2, 5);
  h.addApplicant(3, 7);
  h.addApplicant(3, 2);
  h.addApplicant(1, 9);  // outside
  h.addApplicant(5, 4);
  h.addRecognised(5, 1);
  h.addRecognised(2, 6);
  h.addRecognised(6, 8);  // outside
  EXPECT_EQ(h.applicants(), (std::vector<std::uint32_t>{7, 2, 4}));
  EXPECT_EQ(h.recognised(), (std::vector<std::uint32_t>{6, 1}));
  EXPECT_EQ(h.sharedWarnings("A8102026"),
            (std::vector<std::string>{"证书号A8102026X00003有2人同时持有，均已打印，请核查！",
                                      "证书号A8102026X00005有2人同时持有，均已打印，请核查！"}));
  // Record 1 appears in both lists but under different serials, and those are two persons of two
  // tables, so nothing is shared.
  CertificatePrintHolders single(1, 9);
  single.addApplicant(1, 1);
  single.addRecognised(2, 1);
  EXPECT_TRUE(single.sharedWarnings("A8102026").empty());
}

}  // namespace
}  // namespace lanshan::documents
