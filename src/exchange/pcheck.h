#pragma once
// PCHECK, the receipt audit: one received applicant file walked through
// record by record, each shown read only with its names and photo, checked,
// judged by the receiving rule, and accepted ("接收"), refused ("拒绝") or
// left ("退出"). After the last record it reports the number received and
// prints the operator's receipt list. The work is ReceiptAudit's; the
// form shows it.
#include <QPointer>
#include <filesystem>
#include <string>

#include "exchange/receipt_audit.h"
#include "ui/system_form.h"

class QLabel;
class QPrinter;
class QPushButton;

namespace lanshan::applicants {
class ApplicantDisplayPanel;
}

namespace lanshan::exchange {

// PCHECK over one received applicant file; returns when the operator leaves it.
void auditReceivedFile(ui::Context& ctx, const std::string& sender,
                       const std::filesystem::path& perbName, QWidget* parent);

class Pcheck : public ui::SystemForm {
  Q_OBJECT
 public:
  Pcheck(ui::Context& ctx, const std::string& sender, const std::filesystem::path& perbName,
         QWidget* parent = nullptr);

  ReceiptAudit& audit() { return audit_; }
  // Tests: the printer the receipt list goes to (a PDF file).
  void setPrinter(QPrinter* printer) { printer_ = printer; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void build();
  void showCurrent();
  void acceptShown();
  void refuseShown();
  void next();
  void end();
  void printList();
  void setVerdict(const QString& verdict, bool canAccept);

  ReceiptAudit audit_;
  bool activated_ = false;
  QPrinter* printer_ = nullptr;
  applicants::ApplicantDisplayPanel* panel_ = nullptr;
  QLabel* photo_ = nullptr;
  QLabel* progress_ = nullptr;
  QLabel* verdict_ = nullptr;
  QLabel* received_ = nullptr;
  QPushButton* accept_ = nullptr;
  QPushButton* refuse_ = nullptr;
  QPushButton* quit_ = nullptr;
};

}  // namespace lanshan::exchange
