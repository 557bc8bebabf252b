#pragma once
// A drop-down of the applicant form fed by a code list: it shows the names
// and gives the code at the chosen position (two rows of one name are told
// apart by their position).
#include <QComboBox>
#include <string>

#include "applicants/applicant_form_field.h"
#include "data/code_list.h"

namespace lanshan::applicants {

class ApplicantFormCodeField : public QComboBox {
  Q_OBJECT
 public:
  ApplicantFormCodeField(const char* fieldName, QWidget* parent);

  ApplicantFormField* hooks() const { return hooks_; }
  void setList(data::CodeList list);  // nothing chosen afterwards
  const data::CodeList& list() const { return list_; }

  // The trimmed code of the chosen row; empty when none is chosen.
  std::string chosenCode() const;
  std::string chosenName() const;
  bool hasChoice() const { return currentIndex() >= 0; }
  void clearChoice() { setCurrentIndex(-1); }
  void clearAll() { setList({}); }
  // Chooses the first row of that code, or that name; false when none.
  bool chooseCode(const std::string& code);
  bool chooseName(const std::string& name);
  void showText(const QString& text);  // a text of the form's own in the box

 private:
  ApplicantFormField* hooks_;
  data::CodeList list_;
};

}  // namespace lanshan::applicants
