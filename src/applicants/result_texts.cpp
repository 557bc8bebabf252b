/*
 * Turns one applicant record into the strings the result display shows, without touching a table
 * itself: names come through the look-ups the caller passes in. `of` collects the fields and uses
 * the small converters for verdicts and counts, which give a single space where there is nothing
 * to show.
 */
#include "applicants/result_texts.h"

#include "table/record.h"
#include "text/dates.h"
#include "text/strings.h"

namespace lanshan::applicants {
namespace {

// The length test matters because `substr` throws when `from` lies beyond the end; an `n` that is
// too large merely gives what is left.
std::string part(const std::string& s, std::size_t from, std::size_t n) {
  return s.size() > from ? s.substr(from, n) : std::string();
}

}  // namespace

std::string ResultTexts::count(double n) {
  // The cast drops any fraction, so 12.0 gives "12" and 0.4 counts as 0 and gives a space.
  const long whole = static_cast<long>(n);
  return whole == 0 ? " " : std::to_string(whole);
}

std::string ResultTexts::conclusion(std::string_view result) {
  const std::string r = text::trim(result);
  if (r == "1") return "通过";
  if (r == "2") return "未通过";
  return " ";
}

std::string ResultTexts::testResult(std::string_view result) {
  const std::string r(result);
  if (text::prefixEquals(r, "F")) return "不合格";
  // "2003 " is trimmed and becomes "2003年合格".
  if (text::prefixEquals(r, "20")) return text::trim(r) + "年合格";
  return " ";
}

ResultShown ResultTexts::of(const table::Record& r, std::string_view mycompcode,
                           const ResultNameLookup& names) {
  ResultShown s;
  s.code = r.text("CODE");
  s.name = r.text("NAME");
  s.id = r.text("ID");
  s.company = r.text("COMPANY");
  const std::string level = text::trim(r.text("LEVEL"));
  const std::string unitPart = part(s.code, 0, 3);
  // For these two levels the first three characters of CODE are looked up as a unit; the other
  // levels need a six-character department code.
  if (level == "01" || level == "02") {
    s.department = text::trim(names.unit(unitPart));
  } else {
    // A number given on receipt carries the sending department's own three
    // digits first; the department's code is the own unit's and those.
    const std::string own = part(std::string(mycompcode), 0, 3);
    // With own code "101" and a CODE starting "005" the key is "101005". A blank CODE is stopped
    // here, as the own three digits alone would otherwise be looked up.
    s.department = unitPart.empty() ? "" : text::trim(names.department(own + unitPart));
  }
  // User codes are passed on as stored, padding included; it is the returned name that is trimmed.
  s.receiver = text::trim(names.user(r.text("USERID")));
  s.receiptDate = text::toMdy(r.date("RCVDATE"));
  s.receiptTime = r.text("RCVTIME");
  s.exceptional = conclusion(r.text("PGRESULT"));
  s.exceptionalBy = text::trim(names.user(r.text("PGINPUT")));
  s.exceptionalAuditedBy = text::trim(names.user(r.text("PGCHECK")));
  s.test = testResult(r.text("DBRESULT"));
  s.testBy = text::trim(names.user(r.text("DBINPUT")));
  s.testAuditedBy = text::trim(names.user(r.text("DBCHECK")));
  s.vote = conclusion(r.text("TPRESULT"));
  s.votes = count(r.number("PWNO"));
  s.votesFor = count(r.number("PASSNO"));
  s.votesAgainst = count(r.number("FAILNO"));
  s.abstentions = count(r.number("NONENO"));
  s.voteBy = text::trim(names.user(r.text("TPINPUT")));
  s.voteAuditedBy = text::trim(names.user(r.text("TPCHECK")));
  return s;
}

}  // namespace lanshan::applicants
