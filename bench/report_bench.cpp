// A 10,000-row applicant list (NOCODE and NOCODE1 over PERBASE0.DBF)
// rendered to PDF.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <cstdlib>
#include <filesystem>

#include "report/report.h"
#include "table/table.h"

namespace {

namespace fs = std::filesystem;
using namespace lanshan;

// The project folder, found from this file (the build passes its path whole).
fs::path sourceDir() { return fs::path(__FILE__).parent_path().parent_path(); }

// Builds the table layout from a text listing: each line whose first word is FIELD gives a name, a
// type letter and a width, and the decimals are set to 0. If the listing cannot be opened, the
// structure comes back empty.
table::Structure perbase0Structure() {
  QFile file(QString::fromStdString((sourceDir() / "install/tables/PRINT/PERBASE0.txt").string()));
  table::Structure fields;
  if (!file.open(QIODevice::ReadOnly)) return fields;
  // simplified() trims the ends, including a carriage return, and collapses runs of blanks, so
  // "FIELD  NAME C  8" splits into exactly four parts.
  for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
    const QStringList parts = line.simplified().split(' ');
    if (parts.size() < 4 || parts[0] != "FIELD") continue;
    fields.push_back({parts[1].toStdString(), static_cast<table::FieldType>(parts[2][0].toLatin1()),
                      parts[3].toInt(), 0});
  }
  return fields;
}

// Makes the table anew at one fixed path for each benchmark. The table object goes out of scope on
// return, before renderList opens the file again.
fs::path workTable(int rows) {
  const fs::path file = fs::temp_directory_path() / "lanshan-report-bench" / "PERBASE0.DBF";
  fs::create_directories(file.parent_path());
  table::Table t = table::Table::create(file, perbase0Structure());
  const QStringList names{"王建国", "李秀英", "张志强", "刘海燕", "陈文华"};
  for (int n = 1; n <= rows; ++n) {
    table::Record r = t.blank();
    r.setText("XH", std::to_string(n));
    // Row 1 takes names[1], and row 5 wraps round to names[0].
    r.setText("NAME", names[n % names.size()].toStdString());
    r.setText("SEX", n % 2 ? "男" : "女");
    r.setText("BIRTHDATE", "1975.06.01");
    r.setText("COMPANY", "市建筑设计研究院有限公司");
    r.setText("LEVEL", "中级");
    r.setText("SPECGRP", "工程技术中级评审委员会");
    r.setText("CLASS", "正常申报");
    r.setText("EDUC1", "大学本科");
    r.setText("GRADDATE1", "1997.07");
    r.setText("COLLEGE1", "同济大学");
    r.setText("SSPEC1", "土木工程");
    r.setText("DSPEC", "建筑工程");
    r.setText("DAGE", "12");
    r.setText("OPROFF1", "助理工程师");
    r.setText("TOTAL1", "6");
    r.setText("NPROFF", "工程师");
    r.setText("ENGLISH", "职称外语合格");
    r.setText("COMPUTER", "计算机合格");
    r.setText("REEDUC", " 合格");
    t.append(r);
  }
  return file;
}

// The table and the report definition are prepared before the loop, so only setting up the printer
// and rendering are timed.
void renderList(benchmark::State& state, const char* name) {
  const int rows = static_cast<int>(state.range(0));
  const fs::path tableFile = workTable(rows);
  const report::LoadResult loaded = report::Report::load(sourceDir() / "reports" /
                                                 (std::string(name) + ".json"));
  if (!loaded.ok()) {
    state.SkipWithError(loaded.message().toStdString().c_str());
    return;
  }
  const table::Table t = table::Table::open(tableFile);
  report::ReportVariables vars{{"TOTALNUM", QString::number(rows)}, {"mycompname", "市人社局"}};
  const QString pdf = QString::fromStdString((tableFile.parent_path() / "list.pdf").string());
  int pages = 0;
  for (auto _ : state) {
    // A fresh printer for each iteration, so each one writes a complete PDF over the same file.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    const report::RenderResult r = loaded.report->render(t, vars, printer);
    if (!r.ok()) state.SkipWithError(r.error.toStdString().c_str());
    pages = r.pages;
  }
  state.counters["pages"] = pages;
  // The rate multiplies the rows by the iterations before dividing by the time: 10,000 rows in 3
  // iterations taking 6 s in all gives 5,000 rows/s.
  state.counters["rows/s"] = benchmark::Counter(rows, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_NocodeToPdf(benchmark::State& state) { renderList(state, "NOCODE"); }
void BM_Nocode1ToPdf(benchmark::State& state) { renderList(state, "NOCODE1"); }

}  // namespace

BENCHMARK(BM_NocodeToPdf)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Nocode1ToPdf)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
  // QApplication picks its platform plugin as it is constructed, so this must come first. With
  // "offscreen" no display is needed, and a value already set is kept.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
