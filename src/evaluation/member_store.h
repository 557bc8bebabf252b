#pragma once
// The member register EXPERT1.DBF: the serial of a committee's next member,
// the members of a panel, and the save, rewrite and deletion of a member.
//
// A member code is the committee's code and a 3-digit serial, one sequence
// for both panels: the next serial is that of the committee's last record
// in table order plus 1 (deleting an earlier member frees nothing; deleting
// the last lets its serial be taken again). The form shows the code it
// proposes when it opens; the save finds the serial again under the
// installation's lock and takes the new one when the shown code was taken
// meanwhile, so no two members ever hold one code. Past 999 nobody more is
// registered in a committee.
//
// The list, the entry and the modification open the table shared; the
// deletion opens it for exclusive use and packs it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/login_state.h"
#include "evaluation/member_draft.h"
#include "platform/places.h"
#include "table/table.h"
#include "text/dates.h"

namespace lanshan::evaluation {

struct MemberRow {
  std::string code;  // trimmed
  std::string name;
  // The row of the member list: the code, four blanks and the name.
  std::string row() const { return code + "    " + name; }
};

struct MemberOutcome {
  enum class Kind {
    Done,
    Renumbered,  // saved under `code`, not under the code shown
    Full,        // the committee has used serial 999
    Gone,        // the member to rewrite or delete is no longer there
    Busy,        // the lock or the exclusive open could not be had: `message`
  };
  Kind kind = Kind::Done;
  std::string code;
  std::string message;
};

class MemberStore {
 public:
  static constexpr int kLastSerial = 999;
  static constexpr const char* kTitle = "系统提示";
  static constexpr const char* kFull = "本评委会的评委序号已用到999，不能再登记新的评委！";
  static constexpr const char* kGoneOnSave = "该评委已被其他用户删除，修改的内容没有保存！";
  static constexpr const char* kGoneOnDelete = "该评委已被其他用户删除！";
  static constexpr const char* kHeld =
      "评委表正被其他用户使用，不能删除！\n请在其他用户不再使用评委表时再删除。";

  MemberStore(const platform::Places& places, const data::FolderSettings& folders);

  // The last serial of the committee in the table (0 without members).
  static int lastSerial(const table::Table& expert1, std::string_view committee);
  // The committee's code followed by the serial in three digits.
  static std::string codeOf(std::string_view committee, int serial);
  // The code the next member would get; nullopt when serial 999 is used.
  std::optional<std::string> nextCode(std::string_view committee) const;

  // The members of the committee on the panel, in table order.
  std::vector<MemberRow> members(std::string_view committee, std::string_view level) const;
  // The first member of that code (exact after trimming).
  std::optional<MemberDraft> find(std::string_view code) const;

  // Appends the member with the next serial of the committee, `shownCode`
  // being what the form proposed. Throws table::TableError.
  MemberOutcome add(const MemberDraft& draft, std::string_view committee, std::string_view level,
                    std::string_view shownCode, const std::string& usercode,
                    const text::Date& today) const;
  // Rewrites the first member of that code, every field but CODE and LEVEL.
  MemberOutcome rewrite(std::string_view code, const MemberDraft& draft,
                        const std::string& usercode, const text::Date& today) const;
  // Deletes the first member of that code and packs the table.
  MemberOutcome remove(std::string_view code) const;

  std::filesystem::path path() const;

 private:
  table::Table open(table::Access access) const;
  static std::optional<std::uint32_t> locate(const table::Table& expert1, std::string_view code);

  const platform::Places& places_;
  const data::FolderSettings& folders_;
};

}  // namespace lanshan::evaluation
