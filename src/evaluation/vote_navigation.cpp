/*
 * Steps through the applicants by record number: open() finds the first match, forward() and
 * back() ask the store for the neighbour of recno_, and show() refills shown_ and the boxes. Both
 * moves call leave() first, which checks and saves, so a refused step leaves recno_, serial_ and
 * the typed text as they were. Once closed_ is set, the steps return Closed without touching the
 * store.
 */
#include "evaluation/vote_navigation.h"

#include <charconv>
#include <cmath>

#include "text/strings.h"

namespace lanshan::evaluation {
namespace {

// from_chars leaves n alone when it finds no number or one too large for int, so such a box counts
// as 0. Parsing stops at the first other character: "12a" gives 12.
int whole(const std::string& box) {
  const std::string t = text::trim(box);
  int n = 0;
  std::from_chars(t.data(), t.data() + t.size(), n);
  return n;
}

}  // namespace

VoteNavigation::VoteNavigation(const ResultStore& store, Setup setup)
    : store_(store), setup_(std::move(setup)) {}

std::string VoteNavigation::box(double stored) {
  const long long n = std::llround(stored);
  return n == 0 ? std::string() : std::to_string(n);
}

VoteCounts VoteNavigation::counts(const Boxes& b) {
  return {whole(b[0]), whole(b[1]), whole(b[2]), whole(b[3])};
}

bool VoteNavigation::open() {
  const auto first = store_.first(setup_.condition, ApplicantOrder::Record);
  if (!first) {
    closed_ = true;
    return false;
  }
  serial_ = 1;
  show(*first);
  return true;
}

// When the record is gone, shown_ is empty, the boxes are cleared and editable() is false, so
// nothing can be typed or saved.
void VoteNavigation::show(std::uint32_t recno) {
  recno_ = recno;
  shown_ = store_.live(recno);
  for (std::size_t i = 0; i < boxes_.size(); ++i)
    boxes_[i] = shown_ ? box(shown_->number(kCountFields[i])) : std::string();
  changed_ = false;
}

bool VoteNavigation::audited() const {
  return shown_ && !text::trim(shown_->text("TPCHECK")).empty();
}

void VoteNavigation::type(std::size_t index, std::string text) {
  if (!editable() || index >= boxes_.size()) return;
  boxes_[index] = std::move(text);
  changed_ = true;
}

bool VoteNavigation::leave() {
  if (setup_.role != Role::Maintain || !shown_) return true;
  const VoteCounts c = counts(boxes_);
  if (VoteRule::refusal(c)) return false;
  if (!changed_ || audited()) return true;
  // Read again because shown_ dates from arrival: if the record has gone or been audited since,
  // the typed counts are dropped and the step still goes on.
  const auto now = store_.live(recno_);
  if (!now || !text::trim(now->text("TPCHECK")).empty()) return true;
  store_.replace(recno_, {{"TPRESULT", VoteRule::result(c)}, {"TPINPUT", setup_.usercode}},
                 {{"PWNO", double(c.total)},
                  {"PASSNO", double(c.votesFor)},
                  {"FAILNO", double(c.against)},
                  {"NONENO", double(c.abstained)}});
  changed_ = false;
  return true;
}

VoteNavigation::Step VoteNavigation::forward() {
  if (closed_) return Step::Closed;
  if (!leave()) return Step::Refused;
  const auto next = store_.next(setup_.condition, ApplicantOrder::Record, recno_);
  if (!next) {
    closed_ = true;
    return Step::Closed;
  }
  ++serial_;
  show(*next);
  return Step::Shown;
}

VoteNavigation::Step VoteNavigation::back() {
  if (closed_) return Step::Closed;
  if (!canGoBack()) return Step::Shown;
  if (!leave()) return Step::Refused;
  const auto previous = store_.previous(setup_.condition, ApplicantOrder::Record, recno_);
  if (!previous) {
    // Reached when no earlier applicant meets the condition any more although serial_ is above 1;
    // the current one is reread and keeps its number.
    show(recno_);
    return Step::Shown;
  }
  --serial_;
  show(*previous);
  return Step::Shown;
}

VoteNavigation::Step VoteNavigation::quit() {
  if (closed_) return Step::Closed;
  const bool kept = leave();
  closed_ = true;
  return kept ? Step::Closed : Step::Refused;
}

void VoteNavigation::toggleAudit() {
  if (setup_.role != Role::Audit || closed_ || !shown_) return;
  // Three blanks trim to nothing, so audited() is false once the record is reread below.
  const std::string mark = audited() ? std::string("   ") : setup_.usercode;
  store_.replace(recno_, {{"TPCHECK", mark}});
  shown_ = store_.live(recno_);
}

}  // namespace lanshan::evaluation
