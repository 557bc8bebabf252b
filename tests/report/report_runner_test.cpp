// Running templates by name: the messages for a missing or malformed
// template, printing through the printer dialog, the preview, the PDF file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include "report/memory_row_source.h"
#include "report/report_fixture.h"
#include "report/report_preview.h"
#include "report/report_runner.h"
#include "support/temp_dir.h"
#include "ui/scripted_interaction.h"

namespace lanshan::report {
namespace {

// A valid template that most runner tests start from: one NAME per row and a closing line with a
// count. The count is the variable TOTALNUM as passed in; it is not worked out from the rows.
const QByteArray kList = R"({
  "page": {"size": "A4"},
  "columnHeader": {"height": 8, "elements": [
    {"type": "text", "text": "姓名", "x": 0, "width": 30, "border": "LTRB"}]},
  "detail": {"height": 7, "elements": [
    {"type": "field", "field": "NAME", "x": 0, "width": 30, "border": "LRB"}]},
  "summary": {"height": 8, "elements": [
    {"type": "variable", "variable": "TOTALNUM", "format": "共 {value} 人", "x": 0, "width": 40}]}
})";

class RunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ensureApplication();
    rows_.addRow({"甲一"});
    rows_.addRow({"乙二"});
  }
  // Puts the template where the runner looks for it by name: the "reports" folder under the
  // directory passed to each call.
  void writeTemplate(const std::string& name, const QByteArray& json) {
    testing::writeFile(dir_ / "reports" / (name + ".json"), json);
  }

  lanshan::testing::TempDir dir_;
  ui::ScriptedInteraction ui_;
  MemoryRowSource rows_{QStringList{"NAME"}};
  // Set by hand to match the two rows that SetUp adds.
  ReportVariables vars_{{"TOTALNUM", "2"}};
};

enum class Run { Preview, Print, Pdf };

// Runs each failure test once per way of output. RunnerTest is already a GoogleTest class, so only
// the parameter interface is added; TestWithParam would bring in a second Test base.
class RunnerFailureTest : public RunnerTest, public ::testing::WithParamInterface<Run> {
 protected:
  // Sends one template name through the output under test, with the same rows and variables, so
  // that the expectations can be shared by all three.
  bool run(const QString& name) {
    ReportRunner runner(ui_);
    switch (GetParam()) {
      case Run::Preview: return runner.preview(name, dir_.path(), rows_, vars_, nullptr);
      case Run::Print: return runner.print(name, dir_.path(), rows_, vars_, nullptr);
      case Run::Pdf: return runner.toPdf(name, dir_.path(), rows_, vars_, dir_ / "x.pdf", nullptr);
    }
    // Not reached for the three enumerators; it gives the function a return value on every path.
    return false;
  }
};

// No template is written, so loading fails first. The operator gets exactly one message, no
// printer dialog opens and no file appears, whichever output was asked for.
TEST_P(RunnerFailureTest, MissingTemplateIsNamedInAMessage) {
  EXPECT_FALSE(run("NOCODE"));
  ASSERT_EQ(ui_.messages().size(), 1u);
  EXPECT_EQ(ui_.lastMessage()->title, "系统信息");
  EXPECT_TRUE(ui_.lastMessage()->text.contains("“NOCODE”不存在")) << ui_.lastMessage()->text.toStdString();
  EXPECT_EQ(ui_.printDialogs(), 0);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "x.pdf"));
}

TEST_P(RunnerFailureTest, MalformedTemplateIsNamedWithWhereItIsWrong) {
  writeTemplate("DETAIL-1", "{\n  \"detail\": {\"height\": 7,,}\n}");
  EXPECT_FALSE(run("DETAIL-1"));
  ASSERT_EQ(ui_.messages().size(), 1u);
  EXPECT_EQ(ui_.lastMessage()->title, "系统信息");
  EXPECT_TRUE(ui_.lastMessage()->text.contains("“DETAIL-1”有误")) << ui_.lastMessage()->text.toStdString();
  EXPECT_TRUE(ui_.lastMessage()->text.contains("第 2 行"));
  EXPECT_EQ(ui_.printDialogs(), 0);
}

TEST_P(RunnerFailureTest, FieldTheWorkTableLacksIsNamed) {
  QByteArray json = kList;
  // The quotes are part of the search text, so only the field's name is replaced. The template
  // stays well-formed and is wrong only against rows_, which has no COMPANY column.
  json.replace("\"NAME\"", "\"COMPANY\"");
  writeTemplate("NOCODE", json);
  EXPECT_FALSE(run("NOCODE"));
  ASSERT_EQ(ui_.messages().size(), 1u);
  EXPECT_TRUE(ui_.lastMessage()->text.contains("COMPANY")) << ui_.lastMessage()->text.toStdString();
  // The missing field has to be found before any output file is made.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "x.pdf"));
}

INSTANTIATE_TEST_SUITE_P(EveryOutput, RunnerFailureTest,
                         ::testing::Values(Run::Preview, Run::Print, Run::Pdf));

// One broken template and the words its message must contain.
struct Malformed {
  const char* name;
  QByteArray json;
  const char* says;  // part of the message
};

class MalformedTemplateTest : public ::testing::TestWithParam<Malformed> {};

// Loads straight from memory, without runner or dialogs. Besides the particular fault, the message
// has to name the template, so that the operator knows which file to correct.
TEST_P(MalformedTemplateTest, IsRefusedWithItsFault) {
  const LoadResult r = Report::fromJson(GetParam().json, "NOCODE", {});
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error, LoadError::Malformed);
  EXPECT_TRUE(r.message().contains("NOCODE"));
  EXPECT_TRUE(r.message().contains(QString::fromUtf8(GetParam().says))) << r.message().toStdString();
}

// Faults inside a band are located by a path such as detail.elements[0], counted from zero. An
// unknown key is refused, not ignored, so the misspelt "detial" is reported by name. Sizes like
// 1e9 and 1e12 are valid JSON numbers but are refused as too large.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedTemplateTest,
    ::testing::Values(
        Malformed{"NotJson", "detail", "第 1 行"},
        Malformed{"NotAnObject", "[1, 2]", "JSON 对象"},
        Malformed{"NoBand", "{}", "没有任何报表带"},
        Malformed{"UnknownElementType",
                  R"({"detail": {"height": 5, "elements": [{"type": "chart", "width": 5}]}})",
                  "detail.elements[0]：type 的值“chart”不可用"},
        Malformed{"ElementWithoutWidth",
                  R"({"detail": {"height": 5, "elements": [{"type": "text", "text": "x"}]}})",
                  "缺少宽度"},
        Malformed{"FieldWithoutName",
                  R"({"detail": {"height": 5, "elements": [{"type": "field", "width": 5}]}})",
                  "缺少字段名"},
        Malformed{"BandWithoutHeight", R"({"detail": {"elements": []}})", "detail：缺少高度"},
        Malformed{"UnknownPaper", R"({"page": {"size": "B5"}, "detail": {"height": 5}})", "B5"},
        Malformed{"TypoInKey", R"({"detial": {"height": 5}})", "不认识的项“detial”"},
        Malformed{"NumberAsText", R"({"detail": {"height": "5"}})", "height 应为数字"},
        Malformed{"FontSizeOutOfReason",
                  R"({"detail": {"height": 5, "elements": [{"type": "text", "text": "x", "width": 5, "size": 1e9}]}})",
                  "detail.elements[0]：size 过大"},
        Malformed{"LengthOutOfReason", R"({"detail": {"height": 1e12}})", "detail：height 过大"},
        Malformed{"PictureOutsideItsFolder",
                  R"({"detail": {"height": 5, "elements": [{"type": "picture", "file": "../x.png", "width": 5, "height": 5}]}})",
                  "图片文件名"},
        Malformed{"MissingPicture",
                  R"({"detail": {"height": 5, "elements": [{"type": "picture", "file": "LOGO.PNG", "width": 5, "height": 5}]}})",
                  "LOGO.PNG"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunnerTest, PrintGoesThroughThePrinterDialog) {
  writeTemplate("NOCODE", kList);
  QPrinter printer(QPrinter::HighResolution);
  // The printer writes to a PDF file, so the test needs no real device and can read back what was
  // printed.
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString((dir_ / "printed.pdf").string()));
  ReportRunner runner(ui_);
  EXPECT_TRUE(runner.print("NOCODE", dir_.path(), rows_, vars_, nullptr, &printer));
  EXPECT_EQ(ui_.printDialogs(), 1);
  const QString text = testing::pdfText(dir_ / "printed.pdf");
  EXPECT_TRUE(text.contains("甲一") && text.contains("乙二")) << text.toStdString();
  // pdftotext may put spaces around the digit, so the pattern allows them.
  EXPECT_TRUE(text.contains(QRegularExpression("共\\s*2\\s*人"))) << text.toStdString();
}

TEST_F(RunnerTest, CancelledPrinterDialogPrintsNothing) {
  writeTemplate("NOCODE", kList);
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString((dir_ / "printed.pdf").string()));
  // Makes the scripted printer dialog answer as if the operator had cancelled.
  ui_.confirmPrinting(false);
  ReportRunner runner(ui_);
  EXPECT_FALSE(runner.print("NOCODE", dir_.path(), rows_, vars_, nullptr, &printer));
  EXPECT_EQ(ui_.printDialogs(), 1);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "printed.pdf"));
  // Cancelling returns false like a failure does, but it is the operator's own choice and must not
  // bring up a message.
  EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(RunnerTest, TemplateIsFoundWhateverTheCaseOfItsName) {
  // Folder, name and extension all differ in case from "reports/NOCODE.json", which matters on
  // file systems that tell case apart.
  testing::writeFile(dir_ / "REPORTS" / "nocode.JSON", kList);
  ReportRunner runner(ui_);
  EXPECT_TRUE(runner.toPdf("NOCODE", dir_.path(), rows_, vars_, dir_ / "x.pdf", nullptr))
      << ui_.texts().join("\n").toStdString();
}

TEST_F(RunnerTest, NameThatIsNotAPlainFileNameIsRefused) {
  testing::writeFile(dir_ / "secret.json", kList);
  ReportRunner runner(ui_);
  EXPECT_FALSE(runner.toPdf("reports/../secret", dir_.path(), rows_, vars_, dir_ / "x.pdf", nullptr));
  ASSERT_EQ(ui_.messages().size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "x.pdf"));
}

TEST_F(RunnerTest, PdfThatCannotBeWrittenIsToldAndLeavesNoFile) {
  writeTemplate("NOCODE", kList);
  ReportRunner runner(ui_);
  // The template is sound; only the target's missing parent folder makes the writing fail, so the
  // message must be about writing and the folder must not be created on the way.
  const auto target = dir_ / "no-such-folder" / "x.pdf";
  EXPECT_FALSE(runner.toPdf("NOCODE", dir_.path(), rows_, vars_, target, nullptr));
  ASSERT_EQ(ui_.messages().size(), 1u);
  EXPECT_TRUE(ui_.lastMessage()->text.contains("无法写入"));
  EXPECT_FALSE(std::filesystem::exists(target));
}

TEST_F(RunnerTest, PreviewShowsThePagesAndPrintsFromThem) {
  writeTemplate("NOCODE", kList);
  int pages = -1;
  // preview() blocks while its dialog is open, so the clicks are queued beforehand and run inside
  // the dialog's own event loop.
  QTimer::singleShot(0, [&] {
    auto* preview = qobject_cast<ReportPreview*>(QApplication::activeModalWidget());
    // If no preview is open, pages keeps its -1 and the check after the call fails.
    if (!preview) return;
    pages = preview->pageCount();
    ui_.confirmPrinting(false);  // the operator cancels the printer dialog
    preview->findChild<QPushButton*>("printButton")->click();
    // Closing the dialog is what lets preview() return; without this click the test would hang.
    preview->findChild<QPushButton*>("closeButton")->click();
  });
  ReportRunner runner(ui_);
  // Showing the preview counts as success even though the printing started from it was cancelled.
  EXPECT_TRUE(runner.preview("NOCODE", dir_.path(), rows_, vars_, nullptr));
  EXPECT_EQ(pages, 1);
  EXPECT_EQ(ui_.printDialogs(), 1);
  EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(RunnerTest, PreviewPrintsOnThePrinterChosenInTheDialog) {
  writeTemplate("NOCODE", kList);
  // The render callback below refers to this result, so it is declared before the preview and
  // outlives it.
  const LoadResult loaded = ReportRunner::load("NOCODE", dir_.path());
  ASSERT_TRUE(loaded.ok());
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString((dir_ / "p.pdf").string()));
  // Built directly and never run as a dialog, so no timer is needed. The callback draws the same
  // report on whatever printer it is handed, for the pages on screen as well as for the printout.
  ReportPreview preview(
      ui_, printer,
      [&](QPrinter& p) { return loaded.report->render(rows_, vars_, p).ok(); }, "NOCODE");
  EXPECT_EQ(preview.pageCount(), 1);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "p.pdf")) << "previewing prints nothing";
  // The scripted dialog confirms unless told otherwise, so this call prints and the file appears
  // only now.
  EXPECT_TRUE(preview.printReport());
  EXPECT_EQ(ui_.printDialogs(), 1);
  EXPECT_TRUE(testing::pdfText(dir_ / "p.pdf").contains("乙二"));
}

}  // namespace
}  // namespace lanshan::report
