#pragma once
// What the applicant forms read from the installation's tables: the lists
// loaded when a form opens, the lists built when a list is entered, the
// last applicant's company, the members of an initial committee, the
// policy text and the photo. A plain class: every call opens its tables
// shared, reads and closes them; a table that cannot be read throws
// table::TableError, which the form shows.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "applicants/applicant_form_rules.h"
#include "applicants/applicant_texts.h"
#include "applicants/result_texts.h"
#include "applicants/dspec432list.h"
#include "applicants/eligibility_thresholds.h"
#include "data/code_list.h"
#include "data/code_lists.h"
#include "data/login_state.h"
#include "data/photo_lookup.h"
#include "platform/places.h"

namespace lanshan::applicants {

// The lists a form loads when it opens.
struct ApplicantLists {
  Thresholds thresholds;
  data::CodeList owners, levels, classes, educs, noans;
  data::CodeList committees[4];  // by the second character of the level code
  data::ResultList languages, computers;
  std::vector<Dspec432List::Course> courses;
  // NAME widths of the tables whose lists are built later.
  int specialtyNameWidth = 0;
  int titleNameWidth = 0;
  int secondTitleNameWidth = 0;
};

struct LastApplicant {
  std::string company;
  std::string ownercode;
};

class ApplicantFormData {
 public:
  ApplicantFormData(const platform::Places& places, const data::FolderSettings& folders)
      : places_(places), folders_(folders) {}

  ApplicantLists load() const;
  // The committee list of a level: the second character of its code.
  static const data::CodeList& committeesOf(const ApplicantLists& lists, std::string_view level);

  std::optional<LastApplicant> lastApplicant() const;
  std::vector<std::string> members(std::string_view committee) const;
  // The name of a stored committee code: POINTER.DBF for a code beginning
  // "4", SPECGRP.DBF otherwise, by exact code; empty when not found.
  std::string committeeName(std::string_view committee) const;

  // The NAME of the first row of a code table whose CODE begins with the
  // stored code; empty for a blank code or none.
  std::string nameIn(std::string_view table, std::string_view storedCode) const;

  // Names of stored codes as the displays show them; each look-up opens its
  // table shared and closes it again. Initial committees are named from
  // POINTER.DBF, or for the receipt audit from FIRSTGRP.DBF.
  CodeNameLookup names() const;
  CodeNameLookup names(std::string_view initialCommittees) const;
  // Names of users, level-1 units and departments for the result display.
  ResultNameLookup resultNames() const;

  data::CodeList specialties(SpecialtySource source, std::string_view committee,
                             char stage) const;
  data::CodeList titles(std::string_view committee) const;
  data::CodeList secondTitles(std::string_view firstTitle) const;
  std::string policy(std::string_view nproffcode, std::string_view specgrpcode,
                     const char* heading) const;
  data::Photo photo(std::string_view id, std::string_view name) const;

 private:
  std::filesystem::path code(std::string_view file) const;

  const platform::Places& places_;
  const data::FolderSettings& folders_;
};

}  // namespace lanshan::applicants
