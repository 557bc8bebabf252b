/*
 * Supplies the report tests with a shared QApplication, a filled sample table and ways to read a
 * PDF back. The application is made on the first request and ended by a GoogleTest environment.
 * The table takes its structure from a text file in the source tree, and its values are computed
 * from row number and field name, so every run gives the same rows. PDF text, page size and page
 * count come from the external programs pdftotext and pdfinfo. Helpers that cannot read, write or
 * run what they need throw std::runtime_error.
 */
#include "report/report_fixture.h"

#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>
#include <QProcess>
#include <QRegularExpression>
#include <memory>
#include <stdexcept>

namespace lanshan::report::testing {

namespace {

// Owns the application for the whole run and ends it before the program's
// static objects go.
class ApplicationEnvironment : public ::testing::Environment {
 public:
  // Does nothing when an application already exists, since Qt allows only one at a time.
  void make() {
    if (!QCoreApplication::instance()) app_ = std::make_unique<QApplication>(argc_, argv_);
  }
  void TearDown() override { app_.reset(); }

 private:
  // QApplication keeps references to argc and argv, so they are members declared before app_ and
  // outlive it.
  int argc_ = 1;
  char name_[12] = "test_report";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> app_;
};

ApplicationEnvironment* environment() {
  // The static local registers the environment once, however many tests ask for it.
  static ApplicationEnvironment* env = static_cast<ApplicationEnvironment*>(
      ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment));  // owned by GoogleTest
  return env;
}

}  // namespace

void ensureApplication() { environment()->make(); }

table::Structure perbase0Structure() {
  QFile file(LANSHAN_SOURCE_DIR "/install/tables/PRINT/PERBASE0.txt");
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("PERBASE0.txt missing");
  table::Structure fields;
  for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
    const QStringList parts = line.simplified().split(' ');
    // A field line needs the word FIELD, a name, a type and a number; a second number is optional
    // and defaults to 0. For example, "FIELD A N 8 2" gives name A, type N, 8 and 2. Other lines
    // are skipped.
    if (parts.size() < 4 || parts[0] != "FIELD") continue;
    fields.push_back({parts[1].toStdString(), static_cast<table::FieldType>(parts[2][0].toLatin1()),
                      parts[3].toInt(), parts.size() > 4 ? parts[4].toInt() : 0});
  }
  return fields;
}

QString sampleValue(int n, const QString& field) {
  static const QStringList surnames{"王", "李", "张", "刘", "陈", "杨", "赵", "黄"};
  static const QStringList given{"建国", "秀英", "志强", "海燕", "文华", "丽娟", "明", "卫东", "春梅"};
  static const QStringList companies{"市第一人民医院", "市建筑设计研究院有限公司", "区教育局",
                                     "市自来水公司", "市第二中学"};
  if (field == "XH") return QString::number(n);
  // The surname changes with every row and the given name every eight rows, so 72 rows in a row
  // have different names. Row 9 is 李秀英.
  if (field == "NAME") return surnames[n % surnames.size()] + given[(n / 8) % given.size()];
  if (field == "SEX") return n % 2 ? "男" : "女";
  // Days stay within 1 to 28, so the date exists in every month. Row 1 gives 1961.02.02.
  if (field == "BIRTHDATE") return QString("19%1.%2.%3").arg(60 + n % 40).arg(1 + n % 12, 2, 10, QChar('0')).arg(1 + n % 28, 2, 10, QChar('0'));
  if (field == "COMPANY") return companies[n % companies.size()];
  if (field == "LEVEL") return n % 3 ? "中级" : "高级";
  if (field == "SPECGRP") return "工程技术中级评审委员会";
  if (field == "CLASS") return "正常申报";
  if (field == "EDUC1") return "大学本科";
  if (field == "GRADDATE1") return "1990.07";
  if (field == "COLLEGE1") return "同济大学";
  if (field == "SSPEC1") return "土木工程";
  if (field == "DSPEC") return "建筑工程";
  if (field == "DAGE") return QString::number(5 + n % 20);
  if (field == "OPROFF1") return "助理工程师";
  if (field == "TOTAL1") return QString::number(3 + n % 10);
  if (field == "TOTAL2") return " ";
  if (field == "NPROFF") return "工程师";
  if (field == "EXCELLENT") return "1";
  if (field == "GOOD") return "4";
  if (field == "PASS") return "0";
  if (field == "ENGLISH") return "职称外语合格";
  if (field == "COMPUTER") return "计算机合格";
  if (field == "NOEDUC") return " ";
  if (field == "REEDUC") return " 合格";
  return {};
}

table::Table makePerbase0(const std::filesystem::path& file, int rows) {
  std::filesystem::create_directories(file.parent_path());
  table::Table t = table::Table::create(file, perbase0Structure());
  for (int n = 1; n <= rows; ++n) {
    table::Record r = t.blank();
    for (const table::Field& f : t.fields())
      r.setText(f.name, sampleValue(n, QString::fromStdString(f.name)).toStdString());
    t.append(r);
  }
  return t;
}

namespace {

QString run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  // Waits up to 60 seconds; a program that cannot be started also ends here.
  if (!p.waitForFinished(60000) || p.exitCode() != 0)
    throw std::runtime_error((program + " failed").toStdString());
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

QString pdfText(const std::filesystem::path& pdf) {
  return run("pdftotext", {"-layout", "-enc", "UTF-8", QString::fromStdString(pdf.string()), "-"});
}

QString pdfPageSize(const std::filesystem::path& pdf) {
  const QString info = run("pdfinfo", {QString::fromStdString(pdf.string())});
  // Stops at an opening bracket, which drops the paper name pdfinfo may add after the size.
  const auto m = QRegularExpression("Page size:\\s+([^\\n(]*)").match(info);
  return m.captured(1).trimmed();
}

int pdfPageCount(const std::filesystem::path& pdf) {
  const QString info = run("pdfinfo", {QString::fromStdString(pdf.string())});
  // Without a match the captured text is empty and the count is 0.
  return QRegularExpression("Pages:\\s+(\\d+)").match(info).captured(1).toInt();
}

void writeFile(const std::filesystem::path& file, const QByteArray& text) {
  // Lets a test name a file in a folder that does not exist yet.
  std::filesystem::create_directories(file.parent_path());
  QFile f(QString::fromStdString(file.string()));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("write failed");
  f.write(text);
}

}  // namespace lanshan::report::testing
