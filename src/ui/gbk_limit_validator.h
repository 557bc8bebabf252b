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
  // Why the last input was refused; the box complains only of Unencodable,
  // the others being the box's mask at work.
  enum class Refusal { None, Unencodable, TooWide, NotTaken };

  GbkLimitValidator(int maxBytes, Kind kind, QObject* parent);
  State validate(QString& input, int& pos) const override;

  int maxBytes() const { return maxBytes_; }
  Kind kind() const { return kind_; }
  Refusal lastRefusal() const { return lastRefusal_; }

 private:
  bool takes(QChar c, int position) const;

  int maxBytes_;
  Kind kind_;
  mutable Refusal lastRefusal_ = Refusal::None;
};

}  // namespace lanshan::ui
