#pragma once
// A text box's limit in GBK bytes: refuses a character GBK cannot hold and
// any input wider than the field.
#include <QValidator>

namespace lanshan::admin {

class GbkLimitValidator : public QValidator {
  Q_OBJECT
 public:
  GbkLimitValidator(int maxBytes, bool digitsOnly, QObject* parent);
  State validate(QString& input, int& pos) const override;

 private:
  int maxBytes_;
  bool digitsOnly_;
};

}  // namespace lanshan::admin
