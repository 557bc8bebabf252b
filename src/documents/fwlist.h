#pragma once
// FWLIST "初级任职资格认定下文人员选择": the recognised persons of one class
// in one department awaiting a document, chosen from a multi-select list.
// "确定" asks for the signing date (FDATE) and the start number
// (DGFILENO), then the first certificate serial (ZSSTART), and issues.
#include <string>
#include <vector>

#include <QWidget>

#include "documents/document_choice_form.h"
#include "documents/recognised_person.h"
#include "text/dates.h"
#include "ui/context.h"

namespace lanshan::documents {

class Fwlist : public DocumentChoiceForm {
  Q_OBJECT
 public:
  Fwlist(ui::Context& ctx, std::string cls, std::string department, QWidget* parent = nullptr);

  const std::vector<RecognisedPerson>& persons() const { return persons_; }
  void setToday(const text::Date& today) { today_ = today; }

 private:
  void issue() override;

  std::string cls_;
  std::string department_;
  text::Date today_;
  std::vector<RecognisedPerson> persons_;
};

}  // namespace lanshan::documents
