// The text layer of written PDFs: radicals that share a glyph with an
// ideograph are named by the ideograph, so copied text reads as printed.
#include <gtest/gtest.h>

#include "report/pdf_text_layer.h"
#include "report/report_fixture.h"

namespace lanshan::report {
namespace {

struct RadicalCase {
  const char* name;
  char16_t radical;
  char16_t ideograph;  // 0: none
};

class IdeographOfTest : public ::testing::TestWithParam<RadicalCase> {
 protected:
  void SetUp() override { testing::ensureApplication(); }
};

TEST_P(IdeographOfTest, NamesTheIdeographARadicalStandsFor) {
  EXPECT_EQ(PdfTextLayer::ideographOf(GetParam().radical), GetParam().ideograph);
}

INSTANTIATE_TEST_SUITE_P(
    Radicals, IdeographOfTest,
    ::testing::Values(RadicalCase{"KangxiPerson", 0x2F08, 0x4EBA},     // ⼈ 人
                      RadicalCase{"KangxiOne", 0x2F00, 0x4E00},        // ⼀ 一
                      RadicalCase{"KangxiStrength", 0x2F12, 0x529B},   // ⼒ 力
                      RadicalCase{"SupplementPeople", 0x2EA0, 0x6C11}, // ⺠ 民 (shared glyph)
                      RadicalCase{"SupplementYellow", 0x2EE9, 0x9EC4}, // ⻩ 黄 (shared glyph)
                      RadicalCase{"IdeographItself", 0x4EBA, 0},
                      RadicalCase{"Latin", 'A', 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PdfTextLayerTest, MendsSingleEntriesAndArraysInsideToUnicodeMapsOnly) {
  testing::ensureApplication();
  const QByteArray before =
      "stream\n<0005> <0005> <2F08>\nendstream\n"  // not a map: left alone
      "/CIDInit /ProcSet findresource begin\nbegincmap\n2 beginbfrange\n"
      "<0000> <0000> <0000>\n"
      "<0001> <0004> [<5E02> <2F08> <2F12> <0041> ]\n"
      "<0005> <0005> <2F08>\n"
      "<0010> <0019> <2F00>\n"  // a counted run: its codes follow on, left alone
      "endbfrange\nendcmap\n";
  QByteArray pdf = before;
  EXPECT_EQ(PdfTextLayer::restoreIdeographs(pdf), 3);
  EXPECT_EQ(pdf.size(), before.size()) << "nothing else in the file moves";
  EXPECT_TRUE(pdf.startsWith("stream\n<0005> <0005> <2F08>\n"));
  EXPECT_TRUE(pdf.contains("<0001> <0004> [<5E02> <4EBA> <529B> <0041> ]\n"));
  EXPECT_TRUE(pdf.contains("\n<0005> <0005> <4EBA>\n"));
  EXPECT_TRUE(pdf.contains("<0010> <0019> <2F00>\n"));
}

TEST(PdfTextLayerTest, FileWithoutRadicalsIsLeftAsItIs) {
  QByteArray pdf = "begincmap\n1 beginbfrange\n<0001> <0001> <4EBA>\nendbfrange\nendcmap\n";
  const QByteArray before = pdf;
  EXPECT_EQ(PdfTextLayer::restoreIdeographs(pdf), 0);
  EXPECT_EQ(pdf, before);
}

TEST(PdfTextLayerTest, UnreadableFileIsReported) {
  EXPECT_FALSE(PdfTextLayer::restoreIdeographs(std::filesystem::path("/no/such/file.pdf")));
}

}  // namespace
}  // namespace lanshan::report
