#pragma once
// The member upload: the chosen committee members, whole records in CODE
// order, into EXPnnn.DBF (with its .FPT) of the EMAIL folder, nnn the
// first three characters of the own unit's code. Only a unit of a
// 3-character code uploads members.
//
// Opening sorts EXPERT1.DBF (opened shared) on CODE into a work copy of
// this opening's own in TEMP, from which the list and the legend are made,
// and puts it in place as EXPERT2.DBF; the confirmation writes the chosen
// positions of that own copy, whole, to EXPERT2.DBF and to the upload, so
// two openings at once never mix their members. Each table goes in place
// together with its memo file.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/login_state.h"
#include "platform/places.h"

namespace lanshan::exchange {

struct MemberUploadList {
  std::vector<std::string> rows;  // trimmed CODE, four blanks, the filled name
  std::string legend;             // lines separated by line feeds
};

struct MemberUploadOutcome {
  enum class Kind { Written, Cancelled, Refused, Failed };
  Kind kind = Kind::Failed;
  std::string message{};
  std::string file{};
  std::size_t records = 0;
};

class MemberUpload {
 public:
  using Ask = std::function<bool(const std::string& question)>;
  static constexpr const char* kRefused = "本系统评委数据上报功能仅限各区职改办和市直单位使用。\n";

  MemberUpload(const platform::Places& places, const data::FolderSettings& folders,
               std::string unitCode);
  ~MemberUpload();  // the own work copy goes
  MemberUpload(const MemberUpload&) = delete;
  MemberUpload& operator=(const MemberUpload&) = delete;

  // The bar's checks: the own unit is set up, a member is registered, the
  // own unit has a code; the refusal of the first that fails.
  static std::optional<std::string> precheck(const platform::Places& places,
                                             const data::FolderSettings& folders);

  // Makes the work copies and reads the list. Throws table::TableError.
  MemberUploadList open();
  // Writes the chosen positions (from 0, in list order). Throws
  // table::TableError when a table cannot be read or written.
  MemberUploadOutcome confirm(const std::vector<std::size_t>& chosen, const Ask& overwrite) const;

  // The upload's file, named from the unit code by data/'s upload file
  // names; nullopt when its first three characters are not digits.
  static std::optional<std::string> fileName(const std::string& unitCode);
  static std::string overwriteQuestion(const std::string& file);
  static std::string endMessage(const std::string& file);

 private:
  const platform::Places& places_;
  const data::FolderSettings& folders_;
  std::string unitCode_;
  std::filesystem::path own_;  // this opening's sorted copy; empty before open()
};

}  // namespace lanshan::exchange
