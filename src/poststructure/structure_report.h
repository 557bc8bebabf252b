#pragma once
// STREPORT's work without its window: the pre-tests that decide whether
// the unit's records may go upward, and the writing of the four report
// files (copies of SUBCOMP.DBF and SSUBCOMP.DBF, the units' records in
// ST_RPT81.DBF, the three summary records in ST_RPT82.DBF) to the place.
// Table failures are TableErrors for the form to tell.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/exchange_place.h"
#include "data/login_state.h"
#include "platform/places.h"
#include "text/dates.h"

namespace lanshan::poststructure {

struct NamedUnit {
  std::string code;  // trimmed
  std::string name;
};

struct ReportPretest {
  bool ready = false;
  std::string message;  // the panel's text
};

struct ReportWritten {
  bool written = false;
  std::string message;  // the end message, or what stopped the writing
};

class StructureReport {
 public:
  static constexpr const char* kNoData = "系统中没有待上报的专业技术人员聘任年报数据！";
  static constexpr const char* kIncomplete =
      "尚有下属单位专业技术人员聘任年报数据不齐全，请先录入或接收相关数据再上报！";
  static constexpr const char* kWrong = "系统中专业技术人员聘任年报数据有错误，请用数据录入功能检查修改。";
  static constexpr const char* kReady = "专业技术人员聘任年报数据检查完毕，可以上报！";

  StructureReport(const platform::Places& places, const data::LoginState& state)
      : places_(places), state_(state) {}

  // The pre-tests in order. `reportAnyway` is asked with the units without
  // data, in code order (STLIST2), and answers whether to go on. A record
  // that fails the sum test is stored as not correct.
  ReportPretest pretest(const std::function<bool(const std::vector<NamedUnit>&)>& reportAnyway) const;

  // Writes the four files, overwriting what lies there. Nothing is written
  // when a summary sum would not fit its field.
  ReportWritten write(data::ExchangePlace place, const text::Date& today) const;

  static std::string endMessage(data::ExchangePlace place);

 private:
  const platform::Places& places_;
  const data::LoginState& state_;
};

}  // namespace lanshan::poststructure
