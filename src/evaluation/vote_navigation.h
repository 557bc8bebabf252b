#pragma once
// The record navigator of the committee votes, without its window: it
// steps through the numbered applicants that meet the dialog's condition
// in record order, counting the position n from 1 against the dialog's
// total, and reads each applicant afresh when it shows it.
//
// Maintenance shows the four counts in boxes (a stored 0 as an empty box,
// an empty box read as 0) and notes whether the operator typed into any of
// them. Leaving an applicant first checks that the counts add up, for an
// audited applicant's stored counts too: counts that do not add up are
// refused and nothing is written; on "前一位" and "后一位" the applicant
// stays shown with the typed values, on "退出" the navigator closes and
// they are lost. Otherwise, when a box was typed into (also when it now
// holds the stored value again) and the audit field is blank as stored at
// that moment, the counts, the vote result by the two-thirds rule and the
// maintainer's code are written, nothing else. "后一位" on the last
// applicant saves it and closes the navigator.
//
// Audit shows the same counts read-only and writes the audit field at once
// with its button; stepping writes nothing.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "evaluation/result_condition.h"
#include "evaluation/result_store.h"
#include "evaluation/vote_rule.h"
#include "table/record.h"

namespace lanshan::evaluation {

class VoteNavigation {
 public:
  enum class Role { Maintain, Audit };
  enum class Step { Shown, Refused, Closed };
  // The boxes in the order of the form: total, for, against, abstentions.
  using Boxes = std::array<std::string, 4>;
  static constexpr std::array<const char*, 4> kCountFields = {"PWNO", "PASSNO", "FAILNO",
                                                              "NONENO"};

  struct Setup {
    Role role;
    ResultCondition condition;
    std::uint32_t total;  // the dialog's count, shown as the total
    std::string usercode;
  };

  VoteNavigation(const ResultStore& store, Setup setup);

  // Goes to the first applicant; false when nobody meets the condition.
  bool open();

  Role role() const { return setup_.role; }
  std::uint32_t serial() const { return serial_; }
  std::uint32_t total() const { return setup_.total; }
  bool canGoBack() const { return serial_ > 1; }
  // The shown applicant as read when shown; null when it is gone.
  const table::Record* shown() const { return shown_ ? &*shown_ : nullptr; }
  std::uint32_t shownRecno() const { return recno_; }
  bool audited() const;
  bool editable() const { return setup_.role == Role::Maintain && shown_ && !audited(); }

  // What the boxes hold: the stored counts on arrival, then what was typed.
  const Boxes& boxes() const { return boxes_; }
  // The operator typed into box `index`; ignored when not editable.
  void type(std::size_t index, std::string text);
  bool changed() const { return changed_; }

  Step forward();
  Step back();
  // Closes the navigator; Refused when the counts did not add up (and were
  // not written).
  Step quit();
  void toggleAudit();
  bool closed() const { return closed_; }

  // A stored count as its box shows it: empty for 0.
  static std::string box(double stored);
  // The counts the boxes hold, an empty box as 0.
  static VoteCounts counts(const Boxes& boxes);

 private:
  void show(std::uint32_t recno);
  // False when the counts do not add up; otherwise saves when due.
  bool leave();

  const ResultStore& store_;
  Setup setup_;
  std::uint32_t serial_ = 0;
  std::uint32_t recno_ = 0;
  std::optional<table::Record> shown_;
  Boxes boxes_;
  bool changed_ = false;
  bool closed_ = false;
};

}  // namespace lanshan::evaluation
