#pragma once
// A text box's limit in GBK bytes: refuses a character GBK cannot hold, any
// input wider than the field and, by kind, what the field does not take:
// Digits takes digits only; DigitsOrBlank takes digits and blanks (a digit
// "or nothing" in each position); Id takes 17 digits and a last digit or
// letter.
#include <QValidator>

namespace lanshan::ui {

class GbkLimitValidator : public QValidator {
  Q_OBJECT
 public:
  enum class Kind { Text, Digits, DigitsOrBlank, Id };
  GbkLimitValidator(int maxBytes, Kind kind, QObject* parent);
  State validate(QString& input, int& pos) const override;

 private:
  bool takes(QChar c, int position) const;

  int maxBytes_;
  Kind kind_;
};

}  // namespace lanshan::ui
