#pragma once
// One print run of a range of document numbers: the page tables and the
// work tables are emptied; the numbers of the range that somebody bears
// are walked in ascending order, the applicants of each sorted by notice
// type into FILE_CHK.DBF and FILE_CKK.DBF, a number borne only by
// recognised persons laid out at once as a recognition notice; then the
// evaluation and the test-and-assessment notices are laid out. The
// one-page notices are printed first and the longer ones after, each after
// the message that tells how to load the paper. Nothing but the work and
// page tables is written.
#include "data/table_catalogue.h"
#include "documents/notice_context.h"
#include "report/report_output.h"

namespace lanshan::documents {

class B3enoRun {
 public:
  static constexpr const char* kTitle = "系统提示";
  static constexpr const char* kSinglePages =
      "将要打印单页,可自动走纸连续打印。请确认A4幅面打印机,并多张式上纸。";
  static constexpr const char* kTwoSided =
      "将要打印正反页,需单张打印。请在A4幅面打印机为待机状态时点击“确认”,并单张式手动上纸。";
  static constexpr const char* kTemplate = "ZC_FILE1";

  struct Collected {
    bool ok = true;         // false: a table failed and the operator was told
    int numbers = 0;        // numbers of the range borne by somebody
    int evaluation = 0;     // persons put into FILE_CHK.DBF
    int assessment = 0;     // persons put into FILE_CKK.DBF
    int recognition = 0;    // recognition notices laid out
  };

  B3enoRun(NoticeContext context, report::ReportOutput output)
      : context_(std::move(context)), output_(std::move(output)) {}

  // Lays out the notices of the range onto RZFILE1.DBF and RZFILE2.DBF.
  Collected collect(long long first, long long last);
  // Prints the page tables that hold pages; false when a print failed.
  bool print();
  // Both.
  Collected run(long long first, long long last);

  const report::ReportOutput& output() const { return output_; }

 private:
  bool printPages(const data::CatalogueTable& pages, const char* message);

  NoticeContext context_;
  report::ReportOutput output_;
};

}  // namespace lanshan::documents
