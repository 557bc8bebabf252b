#pragma once
// Documents for recognised persons chosen from one department's list:
// graduates chosen together share one document number; the other classes
// get one number per evaluation group (equal EDATE and trimmed OSPECGRP),
// in the order the groups are met in the list. Every person gets a
// certificate number, by document number and then by title and work unit.
//
// The issue runs under the installation's lock: the numbers are looked for
// again in both person tables, every chosen person must still be the record
// that was listed, and only then are ZC_FILENO, ZC_FDATE and ZC_MID, the
// certificate counter and the document counter written.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/login_state.h"
#include "documents/recognised_person.h"
#include "platform/places.h"
#include "text/dates.h"

namespace lanshan::documents {

class RecognisedIssue {
 public:
  static constexpr const char* kTitle = "系统提示";
  static constexpr const char* kWrongStart = "输入的文号有误！";

  struct Assignment {
    RecognisedPerson person;
    std::string fileno;
  };
  struct Plan {
    std::vector<Assignment> persons;  // in list order
    std::string first, last;
    // Positions in `persons`, in the order the certificates are issued.
    std::vector<std::size_t> certificateOrder() const;
  };
  enum class Outcome { Issued, Duplicate, Changed };

  RecognisedIssue(const platform::Places& places, const data::FolderSettings& folders);

  // Whether the start number typed into the dialog is accepted: 8
  // characters after trimming, beginning with "20", not below the next free
  // number read when the dialog opened.
  static bool acceptsStart(std::string_view typed, std::string_view nextFree);

  // The numbers of the chosen persons (positions in `list`), from `start`.
  static Plan plan(const std::vector<RecognisedPerson>& list,
                   const std::vector<std::size_t>& chosen, std::string_view start,
                   bool graduates);
  // "已使用文号：" + first, then a blank for one number or "--" + last.
  static std::string usedMessage(const Plan& plan);

  // Throws data::InstallationBusy, table::TableError.
  Outcome issue(const Plan& plan, const text::Date& signing,
                const std::string& certificateStart) const;

 private:
  const platform::Places& places_;
  const data::FolderSettings& folders_;
};

}  // namespace lanshan::documents
