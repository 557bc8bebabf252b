#pragma once
// STRECEIVE's work without its window. check() reads the four report
// files at the place once, through the checked readers, and tests them;
// receive() then takes the units' records into ST_DATA.DBF, removing the
// reporter's earlier data in the same step, and merges the level-3 units
// into SSUBCOMP.DBF. A report that is refused, or not taken after its
// check, changes nothing. Table failures are TableErrors for the form.
#include <optional>
#include <string>
#include <vector>

#include "data/exchange_place.h"
#include "data/login_state.h"
#include "platform/places.h"
#include "poststructure/structure_record.h"

namespace lanshan::poststructure {

struct ReceiptCheck {
  bool passed = false;
  std::string message;       // the panel's text when refused
  std::string reporterCode;  // known from test 4 on
  std::string reporterName;  // known from test 5 on
  bool earlierData = false;  // the own table holds data under the reporter's code
};

class StructureReceipt {
 public:
  static constexpr const char* kChecking = "正在检查上报数据的正确性、完整性 ... ...";
  static constexpr const char* kNoFiles = "指定文件夹中并不存在上报文件。";
  static constexpr const char* kNoData = "指定文件夹中并不存在有效数据。";
  static constexpr const char* kBadCode = "上报数据的单位代码有误。";
  static constexpr const char* kUnknownCode = "上报数据的单位代码有误，该单位代码并不存在。";
  static constexpr const char* kWrongData = "上报的结构比例数据有错误。";
  static constexpr const char* kPassed = "上报数据已通过正确性检验，可以接收。";

  StructureReceipt(const platform::Places& places, const data::LoginState& state,
                   data::ExchangePlace place)
      : places_(places), state_(state), place_(place) {}

  ReceiptCheck check();
  // The question when earlier data exists, and the panel's text after No.
  static std::string earlierQuestion(const std::string& name);
  static std::string keptEarlier(const std::string& name);

  // After a passed check: the end message.
  std::string receive();

 private:
  struct UnitRow {
    std::string code, name;
  };
  const platform::Places& places_;
  const data::LoginState& state_;
  data::ExchangePlace place_;
  ReceiptCheck checked_;
  std::vector<StructureRecord> units_;
  std::vector<UnitRow> ssubcomp_;
};

}  // namespace lanshan::poststructure
