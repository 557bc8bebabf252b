#pragma once
// The input limit of an applicant-form box in GBK bytes. A digit box
// accepts digits and blanks (a digit "or nothing" in each position); the ID
// box accepts 17 digits and a last digit or letter.
#include <QValidator>

namespace lanshan::applicants {

class ApplicantFormValidator : public QValidator {
  Q_OBJECT
 public:
  enum class Kind { Text, Digits, Id };
  ApplicantFormValidator(int maxBytes, Kind kind, QObject* parent);
  State validate(QString& input, int& pos) const override;

 private:
  int maxBytes_;
  Kind kind_;
};

}  // namespace lanshan::applicants
