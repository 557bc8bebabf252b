#pragma once
// TOPRN "审定下文人员选择": the passed applicants of one committee awaiting a
// document, chosen from a multi-select list. "确定" runs the issue: the
// committee's evaluation date when it has none (ENDDATE; a
// test-and-assessment committee is asked every time), the signing date
// (FDATE, until it is a real day), the start number (FILENO), the first
// certificate serial (ZSSTART), and the issue itself; then the list closes.
#include <vector>

#include <QWidget>

#include "documents/document_choice_form.h"
#include "documents/passed_applicant.h"
#include "documents/toprn_hand_over.h"
#include "text/dates.h"
#include "ui/context.h"

namespace lanshan::documents {

class Toprn : public DocumentChoiceForm {
  Q_OBJECT
 public:
  Toprn(ui::Context& ctx, ToprnHandOver handOver, QWidget* parent = nullptr);

  static QString caption(const ToprnHandOver& handOver);

  const std::vector<PassedApplicant>& applicants() const { return applicants_; }
  // The day the date dialogs propose (tests fix it).
  void setToday(const text::Date& today) { today_ = today; }

 private:
  void issue() override;
  bool askEvaluationDate(const std::string& committee);
  text::Date askSigningDate();

  ToprnHandOver handOver_;
  text::Date today_;
  std::vector<PassedApplicant> applicants_;
};

}  // namespace lanshan::documents
