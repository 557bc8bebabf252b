#pragma once
// Documents for the passed applicants of one committee: the applicants
// awaiting a document under the condition of the results dialog, the work
// table FILE_CHK.DBF of the chosen ones, one document number per
// department (the first three characters of CODE; the unnumbered
// applicants make one document of their own) in the work table's order,
// and the issue itself, which writes ZC_FILENO, ZC_FID, ZC_FDATE and
// ZC_MID and nothing else.
//
// The issue runs under the installation's lock: the numbers are looked for
// again in both person tables, every chosen applicant must still be the
// record that was listed (same record number, ID and bytes, still matching
// the condition), and only then are the applicants, the certificate counter
// and the document counter written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/login_state.h"
#include "documents/passed_applicant.h"
#include "evaluation/result_condition.h"
#include "platform/places.h"
#include "text/dates.h"

namespace lanshan::documents {

class ApplicantIssue {
 public:
  static constexpr const char* kTitle = "系统提示";
  static constexpr const char* kChanged =
      "所选人员中有人已被修改或已下文，本次未发文，请重新选择！";

  struct Department {
    std::string fileno;
    std::vector<PassedApplicant> members;  // in the work table's order
  };
  struct Plan {
    std::vector<Department> departments;
    std::string first, last;
    int persons() const;
  };
  struct Issue {
    std::string usercode;
    text::Date signing;
    std::string certificateStart;  // prefix + "X" + the first serial
  };
  enum class Outcome { Issued, Duplicate, Changed };

  ApplicantIssue(const platform::Places& places, const data::FolderSettings& folders,
                 evaluation::ResultCondition condi);

  // The applicants under the condition, in record order. Throws
  // table::TableError.
  std::vector<PassedApplicant> pending() const;
  // The list row: the row number right-aligned in 3, 4 spaces, CODE, 4
  // spaces, NAME.
  static std::string row(int number, const PassedApplicant& a);

  // Empties FILE_CHK.DBF and writes one row per chosen applicant.
  void fillWorkTable(const std::vector<PassedApplicant>& chosen) const;
  // The departments of the chosen applicants in the work table's order,
  // numbered from `start`; nullopt when `start` is no number.
  static std::optional<Plan> plan(const std::vector<PassedApplicant>& chosen,
                                  std::string_view start);
  // Writes each row's document number into FILE_CHK.DBF.
  void markWorkTable(const Plan& plan) const;
  // Whether a person of either table carries a number of the plan.
  bool duplicate(const Plan& plan) const;
  static std::string announcement(const Plan& plan);

  // Throws data::InstallationBusy, table::TableError.
  Outcome issue(const Plan& plan, const Issue& issue) const;

 private:
  const platform::Places& places_;
  const data::FolderSettings& folders_;
  evaluation::ResultCondition condi_;
};

}  // namespace lanshan::documents
