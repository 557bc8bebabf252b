#pragma once
// Arrow keys over a column or row of option buttons: the key moves the focus
// to the next option (round the end) and chooses it, so that what the
// operator sees marked is what the focus stands on. Options switched off are
// passed over.
#include <QObject>
#include <vector>

class QRadioButton;

namespace lanshan::ui {

class ArrowChoice : public QObject {
  Q_OBJECT
 public:
  explicit ArrowChoice(QObject* parent) : QObject(parent) {}
  void add(QRadioButton* option);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<QRadioButton*> options_;
};

}  // namespace lanshan::ui
