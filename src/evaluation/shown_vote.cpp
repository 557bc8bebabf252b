/*
 * Gathers the display of one applicant's vote into strings, which fields() names for the bound
 * boxes. The texts come from the navigation's current record, while the counts and the audit state
 * come from the navigation itself.
 */
#include "evaluation/shown_vote.h"

#include "evaluation/bag_number.h"
#include "evaluation/result_wording.h"
#include "evaluation/vote_navigation.h"
#include "text/strings.h"

namespace lanshan::evaluation {

ShownVote ShownVote::of(const VoteNavigation& navigation) {
  ShownVote s;
  s.serialno = std::to_string(navigation.serial());
  const table::Record* r = navigation.shown();
  // With no record even the counts stay empty, and only the position is shown.
  if (!r) return s;
  s.bagno = bagNumber(r->text("CODE"));
  s.name = text::trimRight(r->text("NAME"));
  s.review = ResultWording::navigatorReview().words(r->text("PGRESULT"));
  s.test = ResultWording::navigatorTest().words(r->text("DBRESULT"));
  // The order is fixed: total, for, against, abstained. A change to it in the navigation has to be
  // followed here, or counts appear in the wrong boxes.
  const auto& boxes = navigation.boxes();
  s.total = boxes[0];
  s.votesFor = boxes[1];
  s.against = boxes[2];
  s.abstained = boxes[3];
  s.verdict = ResultWording::auditVote().words(r->text("TPRESULT"));
  s.audited = navigation.audited();
  return s;
}

const data::DraftFields<ShownVote>& ShownVote::fields() {
  using F = data::DraftFields<ShownVote>;
  static const F fields{
      F::text("SERIALNO", &ShownVote::serialno), F::text("BAGNO", &ShownVote::bagno),
      F::text("NAME", &ShownVote::name),         F::text("PGRESULT", &ShownVote::review),
      F::text("DBRESULT", &ShownVote::test),     F::text("PWNO", &ShownVote::total),
      F::text("PASSNO", &ShownVote::votesFor),   F::text("FAILNO", &ShownVote::against),
      F::text("NONENO", &ShownVote::abstained),  F::text("TPRESULT", &ShownVote::verdict),
      F::tick("AUDITED", &ShownVote::audited),
  };
  return fields;
}

}  // namespace lanshan::evaluation
