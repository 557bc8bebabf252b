#pragma once
// The document parameters of SETFILE.DBF: the prefix word of document
// numbers, the authority that signs the notices (with a continuation line
// when it is too long for one), and the issuing body of the junior
// certificates. Record 1 holds the first three; record 2, when there is
// one, repeats the prefix word and holds the continuation.
#include <optional>
#include <string>
#include <vector>

#include "data/login_state.h"
#include "platform/places.h"

namespace lanshan::documents {

struct DocumentParameters {
  static constexpr const char* kDefaultPrefix = "青职任";
  static constexpr const char* kDefaultAuthority = "青禾市职称改革工作领导小组办公室";
  static constexpr const char* kNotSet = "下文的文件参数还未设定，不能打印文件！";
  static constexpr const char* kBusy = "文件参数表正被其他用户使用，请稍后再设定！";
  static constexpr const char* kDone = "文件参数设定完成！";

  bool present = false;     // the table holds a record
  std::string prefixWord;   // TITLE of record 1
  std::string authority;    // FOOT of record 1
  std::optional<std::string> secondLine;  // FOOT of record 2, only with exactly two records
  std::string issuingBody;  // ZGB of record 1

  // The authority lines as the notices sign them.
  std::vector<std::string> authorities() const;

  // Read shared; the table is closed again at once. Texts are trimmed.
  static DocumentParameters read(const platform::Places& places,
                                 const data::FolderSettings& folders);

  // The refusal of the notice printing while no parameters are set.
  static std::optional<std::string> printRefusal(const platform::Places& places,
                                                 const data::FolderSettings& folders);

  // A continuation line counts when, trimmed, it holds more than one byte.
  static bool countsAsLine(const std::string& secondLine);

  enum class Written { Done, Busy };
  // Stores record 1 and, when `second` counts as a line, record 2; a record
  // 2 no longer wanted is deleted and the table packed. The table is opened
  // for exclusive use: Busy, with nothing written, while anyone has it open.
  static Written write(const platform::Places& places, const data::FolderSettings& folders,
                       const std::string& prefixWord, const std::string& authority,
                       const std::optional<std::string>& second);
};

}  // namespace lanshan::documents
