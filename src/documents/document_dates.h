#pragma once
// The two dates an issuing run asks for in year, month and day boxes: the
// evaluation date of a committee (ENDDATE), which must be a real day from
// 2003 to the current year, and the signing date of the documents (FDATE),
// any real day; a signing date that is no real day is given back blank.
#include <optional>
#include <string_view>

#include "text/dates.h"

namespace lanshan::documents {

struct DocumentDates {
  static constexpr int kFirstYear = 2003;
  static constexpr const char* kTitle = "系统提示";
  static constexpr const char* kRefused = "输入的日期有误，请重新输入！";
  static constexpr const char* kBlankSigning = "日期错误!";

  // The day the boxes give, or nullopt when they give none (a box that is
  // not digits, a month or day that does not exist).
  static std::optional<text::Date> fromBoxes(std::string_view year, std::string_view month,
                                             std::string_view day);
  // The evaluation date, or nullopt when it is refused.
  static std::optional<text::Date> evaluation(std::string_view year, std::string_view month,
                                              std::string_view day, const text::Date& today);
  // The signing date; blank when the boxes give no day.
  static text::Date signing(std::string_view year, std::string_view month, std::string_view day);
};

}  // namespace lanshan::documents
