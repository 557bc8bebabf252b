#pragma once
// PRINT_K: the test-and-assessment notices of every person in FILE_CKK.DBF,
// one per document number, dated from ZC_FDATE.DBF.
#include "documents/notice_context.h"

namespace lanshan::documents {

class PrintK {
 public:
  explicit PrintK(NoticeContext context) : context_(std::move(context)) {}
  NoticeRunResult run();

 private:
  NoticeContext context_;
};

}  // namespace lanshan::documents
