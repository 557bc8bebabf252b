#pragma once
// The code-table lists of the applicant forms: which rows of which table a
// drop-down offers, with the extra and removed rows each list has.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "data/code_list.h"
#include "table/table.h"

namespace lanshan::data {

// The foreign-language or computer list: the table's rows and "无合格成绩"
// (code "07"), with the position of the age-exemption row, which the entry
// drops for younger applicants.
struct ResultList {
  CodeList list;
  std::optional<std::size_t> ageExemption;  // the last row whose name begins "年龄免试"
};

// A committee's ranges of titles and specialties, read as whole numbers.
struct CommitteeRange {
  long startProff = 0;
  long endProff = 0;
  long startSpec = 0;
  long endSpec = 0;
};

struct CodeLists {
  // What the list slots of the forms were sized for. The lists here hold
  // every row they select; these are kept for callers that must say when
  // a list has gone past what an office can expect.
  static constexpr std::size_t kCommitteesPerLevel = 200;
  static constexpr std::size_t kInitialCommitteeTitles = 100;
  static constexpr std::size_t kInitialCommitteeSpecialties = 600;
  static constexpr std::size_t kMembersPerInitialCommittee = 50;

  static constexpr const char* kNoPassCode = "07";
  static constexpr const char* kNoPassName = "无合格成绩";
  static constexpr const char* kAgeExemption = "年龄免试";

  // Every live row of a code table (CODE, NAME) that satisfies `where`.
  static CodeList load(const table::Table& codeTable, const table::Predicate& where = {});

  static ResultList languages(const table::Table& english);
  static ResultList computers(const table::Table& computer);

  // The committees of a level: the second character of the level code picks
  // "0" committees beginning "0", "1" senior ("1"), "2" intermediate ("2" and
  // "5"), "3" junior ("3", then every row of POINTER.DBF when given).
  // `leaveOutReceived` leaves out the RCVTOKEN rows of the senior and
  // intermediate lists (result dialogs and two selection modes).
  static CodeList committees(const table::Table& specgrp, std::string_view levelCode,
                             const table::Table* pointer, bool leaveOutReceived = false);

  // The SPECGRP.DBF row of a committee by exact code.
  static std::optional<CommitteeRange> range(const table::Table& specgrp,
                                             std::string_view committee);
  // Titles of a committee of SPECGRP.DBF: PROFF.DBF rows whose code lies in
  // its range.
  static CodeList titles(const table::Table& specgrp, const table::Table& proff,
                         std::string_view committee);
  // Specialties of a committee: SPEFIELD.DBF rows in its range; for "109"
  // then the rows "751" to "758".
  static CodeList specialties(const table::Table& specgrp, const table::Table& spefield,
                              std::string_view committee);
  // Titles of an initial committee: for each member in FIRSTGRP.DBF order the
  // titles in its range, a name already listed (trimmed) being skipped.
  static CodeList initialCommitteeTitles(const table::Table& firstgrp,
                                         const table::Table& specgrp,
                                         const table::Table& proff, std::string_view committee);
  // Specialties of an initial committee: each member's range, repeats kept.
  static CodeList initialCommitteeSpecialties(const table::Table& firstgrp,
                                              const table::Table& specgrp,
                                              const table::Table& spefield,
                                              std::string_view committee);
  // Second titles: every PROFF1.DBF row except the first title's.
  static CodeList secondTitles(const table::Table& proff1, std::string_view firstTitle);
  // Courses of specialty 432: codes are CODE1, names NAME.
  static CodeList courses(const table::Table& courseTable);
  // What the course list shows and returns: CODE1 followed by NAME.
  static std::string courseText(std::string_view code1, std::string_view name);

  // A text holding a whole number, read as the old programs read it: leading
  // blanks skipped, digits up to the first other character, 0 for none.
  static long wholeNumber(std::string_view text);
};

}  // namespace lanshan::data
