#pragma once
// The record navigator of the results, without its window: it steps one
// applicant at a time through those that meet the dialog's condition,
// counts the position n from 1 against the dialog's total, and shows each
// applicant as stored at the moment it is shown.
//
// Maintenance saves the shown applicant when it is left ("前一位", "后一位",
// "退出"): only while its audit field is blank (as stored at that moment,
// so an audit made meanwhile by another operator holds) and only when the
// option chosen differs from the one shown on arrival; the result and the
// maintainer's code are then replaced, nothing else. A result is never
// set back to blank. "后一位" past the last applicant closes the navigator
// after the save; "退出" then has nothing left to save.
//
// Audit writes the audit field at once with its button (the operator's
// code, or three blanks to clear it) and never writes a result; stepping
// through an audit writes nothing.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "evaluation/result_condition.h"
#include "evaluation/result_rule.h"
#include "evaluation/result_store.h"
#include "table/record.h"

namespace lanshan::evaluation {

class ResultNavigation {
 public:
  enum class Role { Maintain, Audit };
  enum class Step { Shown, Closed };

  struct Setup {
    const ResultRule* rule;
    Role role;
    ApplicantOrder order;
    ResultCondition condition;
    std::uint32_t total;  // the dialog's count, shown as the total
    std::string usercode;
    // The 4-digit year of the system date, asked whenever it is needed.
    std::function<std::string()> year;
  };

  ResultNavigation(const ResultStore& store, Setup setup);

  // Goes to the first applicant; false when nobody meets the condition any
  // more (the navigator then has nothing to show).
  bool open();

  std::uint32_t serial() const { return serial_; }
  std::uint32_t total() const { return setup_.total; }
  bool canGoBack() const { return serial_ > 1; }
  // The shown applicant as read when shown; null when it was gone (packed
  // away by another operator), which shows as blank and writes nothing.
  const table::Record* shown() const { return shown_ ? &*shown_ : nullptr; }
  std::uint32_t shownRecno() const { return recno_; }

  bool audited() const;
  // Whether the operator may change the result of the shown applicant.
  bool editable() const { return setup_.role == Role::Maintain && shown_ && !audited(); }
  ResultOption arrival() const { return arrival_; }
  ResultOption chosen() const { return chosen_; }
  // Ignored when the result is not editable.
  void choose(ResultOption option);

  Step forward();
  void back();
  void quit();
  // Audit: sets or clears the audit mark of the shown applicant.
  void toggleAudit();
  bool closed() const { return closed_; }

 private:
  void show(std::uint32_t recno);
  void save();

  const ResultStore& store_;
  Setup setup_;
  std::uint32_t serial_ = 0;
  std::uint32_t recno_ = 0;
  std::optional<table::Record> shown_;
  ResultOption arrival_ = ResultOption::None;
  ResultOption chosen_ = ResultOption::None;
  bool closed_ = false;
};

}  // namespace lanshan::evaluation
