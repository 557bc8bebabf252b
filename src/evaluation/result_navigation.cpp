/*
 * Walks through matching applicants while keeping one record and the operator's choice for it.
 * Call open() first; forward() and back() then save, search from recno_ and show what they find.
 * show() resets the choice, so saving has to come before it.
 */
#include "evaluation/result_navigation.h"

#include "text/strings.h"

namespace lanshan::evaluation {

ResultNavigation::ResultNavigation(const ResultStore& store, Setup setup)
    : store_(store), setup_(std::move(setup)) {}

bool ResultNavigation::open() {
  const auto first = store_.first(setup_.condition, setup_.order);
  if (!first) {
    closed_ = true;
    return false;
  }
  serial_ = 1;
  show(*first);
  return true;
}

void ResultNavigation::show(std::uint32_t recno) {
  recno_ = recno;
  shown_ = store_.live(recno);
  arrival_ = shown_ ? setup_.rule->shown(shown_->text(setup_.rule->resultField()), setup_.year())
                    : ResultOption::None;
  // Equal values mean nothing to save, so merely stepping past an applicant writes nothing.
  chosen_ = arrival_;
}

bool ResultNavigation::audited() const {
  return shown_ && !text::trim(shown_->text(setup_.rule->auditField())).empty();
}

void ResultNavigation::choose(ResultOption option) {
  if (editable() && option != ResultOption::None) chosen_ = option;
}

void ResultNavigation::save() {
  if (setup_.role != Role::Maintain || closed_ || chosen_ == arrival_ ||
      chosen_ == ResultOption::None)
    return;
  // Reads the record again because shown_ may be out of date; a record now gone or audited is left
  // alone.
  const auto now = store_.live(recno_);
  if (!now || !text::trim(now->text(setup_.rule->auditField())).empty()) return;
  store_.replace(recno_, {{setup_.rule->resultField(), setup_.rule->stored(chosen_, setup_.year())},
                          {setup_.rule->maintainerField(), setup_.usercode}});
}

ResultNavigation::Step ResultNavigation::forward() {
  if (closed_) return Step::Closed;
  save();
  const auto next = store_.next(setup_.condition, setup_.order, recno_);
  if (!next) {
    closed_ = true;
    return Step::Closed;
  }
  ++serial_;
  show(*next);
  return Step::Shown;
}

void ResultNavigation::back() {
  if (closed_ || !canGoBack()) return;
  save();
  const auto previous = store_.previous(setup_.condition, setup_.order, recno_);
  if (!previous) {
    // Renews arrival_ from the stored record, so the choice just saved is not written a second
    // time; the serial stays.
    show(recno_);  // saved and shown again as stored
    return;
  }
  --serial_;
  show(*previous);
}

void ResultNavigation::quit() {
  save();
  closed_ = true;
}

void ResultNavigation::toggleAudit() {
  if (setup_.role != Role::Audit || closed_ || !shown_) return;
  // Three blanks trim to empty, so audited() is false after the reread below.
  const std::string mark = audited() ? std::string("   ") : setup_.usercode;
  store_.replace(recno_, {{setup_.rule->auditField(), mark}});
  shown_ = store_.live(recno_);
}

}  // namespace lanshan::evaluation
