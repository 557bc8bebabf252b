// An element outside its band or outside the page's width would print
// nowhere, or over another band: such a template is refused when it is
// read, naming the element; one that reaches the edges exactly is read.
#include <gtest/gtest.h>

#include <filesystem>

#include "report/report.h"
#include "report/report_fixture.h"

namespace lanshan::report {
namespace {

struct Place {
  const char* name;
  const char* element;  // in a 6 mm detail band on A4 portrait, 190 mm between the margins
  const char* named;    // in the refusal; empty: read
};

void PrintTo(const Place& p, std::ostream* os) { *os << p.name; }

const Place kPlaces[] = {
    {"below_its_band", R"({"type": "text", "text": "丢失", "x": 0, "y": 400, "width": 30})",
     "detail.elements[1]（文字“丢失”）"},
    {"right_of_the_page", R"({"type": "field", "field": "NAME", "x": 300, "width": 30})",
     "detail.elements[1]（字段 NAME）"},
    {"running_past_the_page", R"({"type": "field", "field": "NAME", "x": 150, "width": 200})",
     "detail.elements[1]（字段 NAME）"},
    {"taller_than_its_band",
     R"({"type": "variable", "variable": "TOTAL", "x": 0, "y": 2, "width": 30, "height": 8})",
     "detail.elements[1]（变量 TOTAL）"},
    {"line_past_the_page", R"({"type": "line", "x": 0, "y": 6, "x2": 250, "y2": 6})",
     "detail.elements[1]（线条）"},
    {"line_below_its_band", R"({"type": "line", "x": 0, "y": 0, "x2": 0, "y2": 9})",
     "detail.elements[1]（线条）"},
    {"at_the_right_edge", R"({"type": "field", "field": "NAME", "x": 150, "width": 40})", ""},
    {"rule_on_the_bottom_edge", R"({"type": "line", "x": 0, "y": 6, "x2": 190, "y2": 6})", ""},
    {"to_the_bottom_of_its_band",
     R"({"type": "text", "text": "满", "x": 0, "y": 2, "width": 30, "height": 4})", ""},
};

class ElementPlace : public ::testing::TestWithParam<Place> {
 protected:
  void SetUp() override { testing::ensureApplication(); }
};

TEST_P(ElementPlace, OutsideItsBandOrPageIsRefusedNamingIt) {
  const Place& p = GetParam();
  const QByteArray json = QByteArray(R"({"page": {"size": "A4"}, "detail": {"height": 6, "elements": [
      {"type": "text", "text": "在", "x": 0, "width": 20}, )") +
                          p.element + "]}}";
  const LoadResult loaded = Report::fromJson(json, "TEST", {});
  if (*p.named == '\0') {
    EXPECT_TRUE(loaded.ok()) << loaded.message().toStdString();
    return;
  }
  ASSERT_FALSE(loaded.ok()) << "a template printing without one of its elements was read";
  const std::string message = loaded.message().toStdString();
  EXPECT_NE(message.find(p.named), std::string::npos) << message;
  EXPECT_NE(message.find("“TEST”"), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(Places, ElementPlace, ::testing::ValuesIn(kPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

// The templates the installation ships are read whole: none has an element
// that would print nowhere.
TEST(ShippedTemplates, EveryTemplateOfTheReportsFolderIsRead) {
  testing::ensureApplication();
  int read = 0;
  for (const auto& e :
       std::filesystem::directory_iterator(std::filesystem::path(LANSHAN_SOURCE_DIR) / "reports")) {
    if (e.path().extension() != ".json") continue;
    const LoadResult loaded = Report::load(e.path());
    EXPECT_TRUE(loaded.ok()) << loaded.message().toStdString();
    ++read;
  }
  EXPECT_GE(read, 4);
}

}  // namespace
}  // namespace lanshan::report
