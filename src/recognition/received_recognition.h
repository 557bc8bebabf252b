#pragma once
// A recognition report file received from a department below (RCVDIR and
// DGRECEIVE1): found at the chosen place, checked, and read once, whole,
// into memory; the file itself is never changed, so it can be received
// again (its persons then meet the duplicate test).
//
// Each record keeps the values of the fields the receipt takes, read by the
// checked readers; a value that cannot be stored as it stands is named in
// `faults`, and such a record can only be refused.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/exchange_place.h"
#include "data/login_state.h"
#include "platform/places.h"

namespace lanshan::recognition {

struct ReceivedPerson {
  std::uint32_t recno = 0;                    // in the received file
  std::map<std::string, std::string> values;  // taken field -> text (SEX "T"/"F", DAGE digits)
  std::vector<std::string> faults;
  const std::string& operator[](const std::string& field) const;
};

struct RecognitionLocate {
  enum class Kind { NoFile, NoPersons, Faulty, AskTopLevel, Found };
  Kind kind = Kind::NoFile;
  std::string message;  // Faulty: names the file and what is wrong
  std::filesystem::path path;
};

class ReceivedRecognition {
 public:
  static constexpr const char* kNoFile =
      "指定的文件夹中不存在上报数据，请更正上报数据所在位置";
  static constexpr const char* kNoPersons =
      "上报文件中不存在认定人员的数据，请更正上报数据所在位置";
  static constexpr const char* kTopLevelQuestion =
      "待接收的认定人员数据不是来自下级主管部门，\n\n接收后系统无法下文。请考虑是否接收？";

  // What RCVDIR finds at the place. A top-level installation is asked
  // (AskTopLevel) before it takes persons reported by a top-level unit.
  static RecognitionLocate locate(const platform::Places& places, const data::LoginState& state,
                                  data::ExchangePlace place);

  // Reads the live records of the file (table::TableError, or a fault
  // message through locate(), when it cannot be read).
  static std::vector<ReceivedPerson> read(const std::filesystem::path& file);

  // A record reported by a top-level unit: blanks at characters 4-5 of
  // CODE, or "000" at 4-6.
  static bool fromTopLevel(std::string_view code);
  // Characters 1-6 of CODE are kept; a CODE that another installation
  // widened by three places (blank character 7, class "1" to "3" at
  // character 10) is written with its class and the trimmed LEVEL in
  // their places.
  static std::string repairedCode(std::string_view code, std::string_view level);
};

}  // namespace lanshan::recognition
