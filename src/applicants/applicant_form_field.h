#pragma once
// The hooks of one field of the applicant form: it tells the form when its
// widget gets the focus (the form writes the field's guidance and runs its
// cascade) and when the widget loses it (the form runs the field's check:
// complaint into the message panel, the one-second pause, focus back).
// Both signals are delivered queued, in the order the focus moved, so a
// field left is handled before the field entered.
#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace lanshan::applicants {

class ApplicantFormField : public QObject {
  Q_OBJECT
 public:
  explicit ApplicantFormField(QWidget* widget);

  QWidget* widget() const { return widget_; }

  std::function<QString()> guidance;  // empty: the panel keeps its text
  std::function<void()> onEnter;
  std::function<void()> onLeave;

  // A click (for the boxes whose guidance follows a click, not the focus).
  std::function<void()> onClick;

 signals:
  void entered(lanshan::applicants::ApplicantFormField* field);
  void left(lanshan::applicants::ApplicantFormField* field);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* widget_;
};

}  // namespace lanshan::applicants
