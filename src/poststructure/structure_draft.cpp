/*
 * Converts between a structure record and the texts edited in a form. fresh() and of() fill a
 * draft, fields() ties its members to the editor names, and date() and into() turn the texts back
 * into values. Text that is not a plain number becomes 0 on the way back instead of raising an
 * error, so bad input has to be refused before into() is called.
 */
#include "poststructure/structure_draft.h"

#include "text/strings.h"

namespace lanshan::poststructure {
namespace {

// 7 becomes " 7" and 12 stays "12". number() trims the blank off again, so the text converts back
// to the same value.
std::string twoChars(int n) {
  const std::string s = std::to_string(n);
  return s.size() < 2 ? " " + s : s;
}

// Only digits count, after trimming: " 7" gives 7, while an empty text, "-3" and "1.5" give 0.
long long number(const std::string& s) {
  const std::string t = text::trim(s);
  if (t.empty() || !text::isAllDigits(t)) return 0;
  return std::stoll(t);
}

}  // namespace

const data::DraftFields<StructureDraft>& StructureDraft::fields() {
  using F = data::DraftFields<StructureDraft>;
  // Built at the first call and shared afterwards. It holds pointers to members, not values, so
  // one table serves every draft.
  static const F f = {
      F::text("YEAR", &StructureDraft::year),       F::text("MONTH", &StructureDraft::month),
      F::text("DAY", &StructureDraft::day),         F::text("COMPCLASS", &StructureDraft::compclass),
      F::text("FUND", &StructureDraft::fund),       F::text("PCOUNT1", &StructureDraft::pcount1),
      F::text("PCOUNT2", &StructureDraft::pcount2), F::text("PCOUNT3", &StructureDraft::pcount3),
      F::text("TEL1", &StructureDraft::tel1),       F::text("TEL2", &StructureDraft::tel2),
      F::text("TEL3", &StructureDraft::tel3),       F::text("TEL4", &StructureDraft::tel4),
      F::text("TEL5", &StructureDraft::tel5),
  };
  return f;
}

StructureDraft StructureDraft::fresh(const text::Date& today, const std::string& firstType) {
  StructureDraft d;
  d.year = std::to_string(today.year);
  d.month = twoChars(today.month);
  d.day = twoChars(today.day);
  d.compclass = firstType;
  d.fund = "1";
  d.pcount1 = d.pcount2 = d.pcount3 = "0";
  d.tel1 = d.tel2 = d.tel3 = d.tel4 = d.tel5 = "0";
  return d;
}

StructureDraft StructureDraft::of(const StructureRecord& r) {
  StructureDraft d;
  // A blank date leaves the three boxes empty, where number() would later read 0.
  if (!r.fdate.isBlank()) {
    d.year = std::to_string(r.fdate.year);
    d.month = twoChars(r.fdate.month);
    d.day = twoChars(r.fdate.day);
  }
  d.compclass = r.compclass;
  d.fund = r.fund;
  d.pcount1 = std::to_string(r.pcount[0]);
  d.pcount2 = std::to_string(r.pcount[1]);
  d.pcount3 = std::to_string(r.pcount[2]);
  d.tel1 = std::to_string(r.tel[0]);
  d.tel2 = std::to_string(r.tel[1]);
  d.tel3 = std::to_string(r.tel[2]);
  d.tel4 = std::to_string(r.tel[3]);
  d.tel5 = std::to_string(r.tel[4]);
  return d;
}

std::optional<text::Date> StructureDraft::date() const {
  const text::Date d{static_cast<int>(number(year)), static_cast<int>(number(month)),
                     static_cast<int>(number(day))};
  if (!d.isValid()) return std::nullopt;
  return d;
}

// With an invalid date `r` keeps the date it had, while the other fields are overwritten all the
// same.
void StructureDraft::into(StructureRecord& r) const {
  if (const auto d = date()) r.fdate = *d;
  r.compclass = compclass;
  r.fund = fund;
  r.pcount = {number(pcount1), number(pcount2), number(pcount3)};
  r.tel = {number(tel1), number(tel2), number(tel3), number(tel4), number(tel5)};
}

}  // namespace lanshan::poststructure
