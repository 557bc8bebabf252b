#pragma once
// One committee member as the entry and the modification form hold it:
// every field of EXPERT1.DBF that a form shows or chooses, as text, under
// the names of the form's editors (the table's field names). The detail
// texts DSPEC1, DSPEC2 and DSPEC3 are the stored ones, stage mark included;
// what their fields show is the form's to make.
#include <string>

#include "data/draft_fields.h"
#include "table/record.h"
#include "text/dates.h"

namespace lanshan::evaluation {

struct MemberDraft {
  std::string code;
  std::string name, id;
  std::string leader = "3";  // "1" chair, "2" vice-chair, "3" member
  std::string politic, nation, company, ctel, tel, email, ptel;
  std::string college, graddate, educ, sspec1, educ1, specdate, jobdate, position;
  std::string dspec, dspec1, dspeca, dspec2, dspecb, dspec3;
  std::string workage;
  std::string proff, gw, academic, score;

  static const data::DraftFields<MemberDraft>& fields();

  // A stored member; a blank LEADER is "3".
  static MemberDraft of(const table::Record& r);
  // Writes every field but CODE and LEVEL: the texts and codes as they
  // stand, SEX and BIRTHDATE derived from ID, WORKAGE the number of its
  // text (0 for none), the operator and the day of the save.
  void writeTo(table::Record& r, const std::string& usercode, const text::Date& today) const;
};

}  // namespace lanshan::evaluation
