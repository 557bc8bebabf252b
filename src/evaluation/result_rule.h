#pragma once
// The results that the navigators maintain and audit, as rules over the
// stored values: which of the two options a stored result shows, and what
// an option stores. Each result has its field, the field of the operator
// who last changed it and the field of its auditor in PERBASE.DBF.
//
// The ability test (DBRESULT): a 4-digit year is a pass of that year, "F"
// a failure, blank no result. Only a pass of the year of the system date
// shows as "合  格"; any other value, a pass of an earlier year included,
// shows as "不合格". "合  格" stores the year of the system date at the
// moment of saving, "不合格" stores "F".
//
// The exceptional review (PGRESULT): the number at the start of the value
// (0 for a blank) shows neither option for 0, "通　过" for 1 and "未通过" for
// any other; "通　过" stores "1", "未通过" stores "2".
#include <string>
#include <string_view>

namespace lanshan::evaluation {

enum class ResultOption { None, First, Second };

class ResultRule {
 public:
  static const ResultRule& abilityTest();
  static const ResultRule& exceptionalReview();

  const char* resultField() const { return result_; }
  const char* maintainerField() const { return maintainer_; }
  const char* auditField() const { return audit_; }
  // The captions of the two options, as the navigators show them.
  const char* firstCaption() const { return first_; }
  const char* secondCaption() const { return second_; }

  // `year` is the 4-digit year of the system date.
  ResultOption shown(std::string_view stored, std::string_view year) const;
  // None stores nothing: a result is never set back to blank.
  std::string stored(ResultOption option, std::string_view year) const;

 private:
  enum class Kind { Test, Review };
  ResultRule(Kind kind, const char* result, const char* maintainer, const char* audit,
             const char* first, const char* second)
      : kind_(kind),
        result_(result),
        maintainer_(maintainer),
        audit_(audit),
        first_(first),
        second_(second) {}
  Kind kind_;
  const char* result_;
  const char* maintainer_;
  const char* audit_;
  const char* first_;
  const char* second_;
};

}  // namespace lanshan::evaluation
