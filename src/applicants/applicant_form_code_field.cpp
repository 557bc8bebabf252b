/*
 * Keeps a combo box and its code list in step. setList() adds one row for each list entry, in list
 * order, so the combo's current index is also the position in list_. The choose methods turn a
 * code or a name into that index, and the chosen methods turn the index back into trimmed text.
 */
#include "applicants/applicant_form_code_field.h"

#include <QLineEdit>

#include "text/strings.h"

namespace lanshan::applicants {

ApplicantFormCodeField::ApplicantFormCodeField(const char* fieldName, QWidget* parent)
    : QComboBox(parent), hooks_(new ApplicantFormField(this)) {
  setObjectName(QString::fromLatin1(fieldName));
  // Editable only so that the form can show a text of its own (the
  // education with its college length); typing is not offered.
  setEditable(true);
  lineEdit()->setReadOnly(true);
  setInsertPolicy(QComboBox::NoInsert);
  lineEdit()->installEventFilter(hooks_);
}

void ApplicantFormCodeField::setList(data::CodeList list) {
  list_ = std::move(list);
  clear();
  for (const auto& name : list_.names()) addItem(QString::fromStdString(text::trimRight(name)));
  // Qt selects the first row added to an empty combo box, so the choice is taken back here;
  // otherwise hasChoice() would be true at once.
  setCurrentIndex(-1);
  setEditText({});
}

std::string ApplicantFormCodeField::chosenCode() const {
  const int i = currentIndex();
  if (i < 0 || static_cast<std::size_t>(i) >= list_.size()) return {};
  return text::trim(list_.codeAt(static_cast<std::size_t>(i)));
}

std::string ApplicantFormCodeField::chosenName() const {
  const int i = currentIndex();
  if (i < 0 || static_cast<std::size_t>(i) >= list_.size()) return {};
  return text::trim(list_.nameAt(static_cast<std::size_t>(i)));
}

bool ApplicantFormCodeField::chooseCode(const std::string& code) {
  // An unknown code also removes an earlier choice.
  const auto i = list_.indexOfCode(code);
  setCurrentIndex(i ? static_cast<int>(*i) : -1);
  return i.has_value();
}

bool ApplicantFormCodeField::chooseName(const std::string& name) {
  const auto i = list_.indexOfName(name);
  setCurrentIndex(i ? static_cast<int>(*i) : -1);
  return i.has_value();
}

// The current index stays as it is, so chosenCode() still answers for the row chosen before.
void ApplicantFormCodeField::showText(const QString& text) { setEditText(text); }

}  // namespace lanshan::applicants
