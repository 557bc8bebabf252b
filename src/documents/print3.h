#pragma once
// PRINT3: the evaluation notices of every person in FILE_CHK.DBF, one per
// document number, composed into CONTENT.DBF and laid out onto the page
// tables RZFILE1.DBF and RZFILE2.DBF (which the caller has emptied).
#include "documents/notice_context.h"

namespace lanshan::documents {

class Print3 {
 public:
  explicit Print3(NoticeContext context) : context_(std::move(context)) {}
  NoticeRunResult run();

 private:
  NoticeContext context_;
};

}  // namespace lanshan::documents
