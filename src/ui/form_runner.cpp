/*
 * Keeps guarded pointers to the forms opened through it, in opening order, so walking open_
 * backwards meets the latest first. A QPointer turns null when its form is destroyed, and prune()
 * drops such entries around each operation.
 */
#include "ui/form_runner.h"

#include "ui/system_form.h"

#include <QDialog>
#include <QTimer>
#include <algorithm>

namespace lanshan::ui {

int FormRunner::run(QDialog& form) {
  // This way out comes before the form is recorded, so neither open_ nor onOpen sees it.
  if (runModal) return runModal(form);
  prune();
  open_.emplace_back(&form);
  if (onOpen) {
    // After the form is shown and its loop runs, as an operator meets it.
    QPointer<QDialog> f(&form);
    // The timer fires later, so it carries its own copy of the hook.
    auto hook = onOpen;
    QTimer::singleShot(0, &form, [f, hook] {
      if (f && f->isVisible()) hook(f);
    });
  }
  const int result = form.exec();
  // The caller owns the form and it still exists here, so its entry stays until it is destroyed;
  // hence lookups also test isVisible().
  prune();
  return result;
}

void FormRunner::show(QWidget* form) {
  prune();
  open_.emplace_back(form);
  form->show();
  form->raise();
  form->activateWindow();
  if (onOpen) onOpen(form);
}

void FormRunner::closeAll() {
  prune();
  // Innermost (latest) first: a modal form's caller waits below it.
  for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
    QWidget* w = *it;
    if (!w) continue;
    if (auto* dialog = qobject_cast<QDialog*>(w))
      dialog->done(QDialog::Rejected);
    else
      w->close();
  }
  prune();
}

bool FormRunner::leaveTableHolders() {
  prune();
  // Gathered before anyone is asked, because a form that leaves may change open_.
  std::vector<QPointer<SystemForm>> holders;
  for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
    auto* form = qobject_cast<SystemForm*>(it->data());
    if (form && form->isVisible() && !form->isModal() && form->holdsTables())
      holders.emplace_back(form);
  }
  for (const auto& form : holders)
    if (form && !form->leaving() && !form->leaveOnRequest()) return false;
  prune();
  return true;
}

std::vector<QWidget*> FormRunner::openForms() const {
  std::vector<QWidget*> out;
  for (const auto& w : open_)
    if (w && w->isVisible()) out.push_back(w);
  return out;
}

QWidget* FormRunner::find(const QString& name) const {
  for (const auto& w : open_)
    if (w && w->isVisible() && w->objectName() == name) return w;
  return nullptr;
}

void FormRunner::prune() {
  open_.erase(std::remove_if(open_.begin(), open_.end(),
                             [](const QPointer<QWidget>& w) { return w.isNull(); }),
              open_.end());
}

}  // namespace lanshan::ui
