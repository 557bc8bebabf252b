/*
 * Watches one widget's events and turns them into signals for focus gained and lost and a callback
 * for clicks. The object is a child of the widget it watches and is deleted with it.
 */
#include "applicants/applicant_form_field.h"

#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

namespace lanshan::applicants {

ApplicantFormField::ApplicantFormField(QWidget* widget) : QObject(widget), widget_(widget) {
  widget->installEventFilter(this);
}

bool ApplicantFormField::eventFilter(QObject* watched, QEvent* event) {
  if (watched != widget_) return false;
  switch (event->type()) {
    case QEvent::FocusIn: {
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      // Switching windows or opening a drop-down list also moves the focus, though the user has
      // not changed fields; those moves must not start a field's check or cascade.
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        emit entered(this);
      break;
    }
    case QEvent::FocusOut: {
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        emit left(this);
      break;
    }
    case QEvent::MouseButtonPress:
      if (onClick) onClick();
      break;
    default:
      break;
  }
  // False lets the widget handle the event itself; true would swallow it.
  return false;
}

}  // namespace lanshan::applicants
