#pragma once
// What the result display RESULTSHOW shows of one applicant: the number and
// identity, the department in charge, who received the record and when, and
// the three results with the users who maintained and audited each.
// Plain functions of the record, the own unit code and look-ups of names.
#include <functional>
#include <string>
#include <string_view>

namespace lanshan::table {
class Record;
}

namespace lanshan::applicants {

struct ResultNameLookup {
  // The name of a user by exact code; "" for a blank code or a user gone.
  std::function<std::string(std::string_view usercode)> user;
  // COMPNAME.DBF: a level-1 unit's name by its 3-digit code.
  std::function<std::string(std::string_view code)> unit;
  // SUBCOMP.DBF: a department's name by its 6-digit code.
  std::function<std::string(std::string_view code)> department;
};

struct ResultShown {
  std::string code, name, id, company;
  std::string department;  // "主管部门"
  std::string receiver, receiptDate, receiptTime;
  std::string exceptional, exceptionalBy, exceptionalAuditedBy;  // 破格
  std::string test, testBy, testAuditedBy;                       // 测试
  std::string vote, votes, votesFor, votesAgainst, abstentions, voteBy, voteAuditedBy;
};

class ResultTexts {
 public:
  static ResultShown of(const table::Record& record, std::string_view mycompcode,
                        const ResultNameLookup& names);
  // A vote count as a whole number; 0 shows as a single space.
  static std::string count(double n);
  // "1" 通过, "2" 未通过, anything else a single space.
  static std::string conclusion(std::string_view result);
  // "F…" 不合格, "20…" the trimmed year and "年合格", anything else a space.
  static std::string testResult(std::string_view result);
};

}  // namespace lanshan::applicants
