#pragma once
// DGPRINT: the recognition notice of the recognised persons of PERB.DBF who
// bear one document number. The persons are copied into the scratch table
// of the DEGREE folder in the order of their title and unit; CONTENT.DBF is
// emptied and holds this one notice; its pages are appended to the page
// tables. A number that nobody bears produces nothing.
#include <string>

#include "documents/notice_context.h"

namespace lanshan::documents {

class Dgprint {
 public:
  explicit Dgprint(NoticeContext context) : context_(std::move(context)) {}
  NoticeRunResult run(const std::string& fileno);

  // Whether a stored ZC_FILENO is the number asked for: equal as whole
  // numbers when both are digits, else equal after trimming.
  static bool sameNumber(std::string_view stored, std::string_view wanted);

 private:
  NoticeContext context_;
};

}  // namespace lanshan::documents
