#pragma once
// The committees of the member register (CMTSPECGRP.DBF) and what each
// offers its members: its panels, its titles and its specialties, with the
// lists of the member forms built from them.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/code_list.h"
#include "table/table.h"

namespace lanshan::evaluation {

struct MemberCommittee {
  std::string code;  // trimmed
  std::string name;  // as stored
  std::string code1, code2, code3;
  std::string pwproff;

  static constexpr const char* kSenior = "01";
  static constexpr const char* kIntermediate = "02";

  // "高级" ("01") and "中级" ("02") as the committee has them: only the
  // intermediate panel when CODE1 and CODE2 are both blank, else only the
  // senior one when CODE3 is blank, else both, senior first.
  data::CodeList panels() const;
  // The title codes of PWPROFF: three characters each, one separator
  // between two, at most 100; blank slots are left out.
  std::vector<std::string> titleCodes() const;
};

struct MemberCommittees {
  static constexpr std::size_t kTitles = 100;

  // Every live row, in table order. PWPROFF is read whether the office's
  // table holds it as text or as memo.
  static std::vector<MemberCommittee> load(const table::Table& cmtspecgrp);
  // The row of that code (exact after trimming).
  static std::optional<MemberCommittee> find(const table::Table& cmtspecgrp,
                                             std::string_view code);
  // The committees as a code list (code and name).
  static data::CodeList list(const std::vector<MemberCommittee>& committees);

  // The titles of PWPROFF in their order, each named by PROFF.DBF (a code
  // PROFF.DBF lacks is shown by itself).
  static data::CodeList titles(const MemberCommittee& committee, const table::Table& proff);
  // The SPEFIELD.DBF rows, in table order and each once, whose code read as
  // a number lies in the specialty range of the SPECGRP.DBF row of CODE1,
  // of CODE2 or of CODE3 (a code SPECGRP.DBF lacks gives 0 to 0).
  static data::CodeList specialties(const MemberCommittee& committee,
                                    const table::Table& specgrp, const table::Table& spefield);
  // The first specialty list: the specialties, then "其他(录入)" ("432").
  static data::CodeList firstSpecialtyList(const data::CodeList& specialties);
  // The second and third: "（空）" (blank code), the specialties, "其他(录入)".
  static data::CodeList furtherSpecialtyList(const data::CodeList& specialties);
};

}  // namespace lanshan::evaluation
