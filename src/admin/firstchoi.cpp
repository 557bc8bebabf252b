/*
 * Lists the initial committees and, depending on the mode, opens a modification form for the
 * chosen one or deletes it after a question. rebuild() fills the list in the order of committees_,
 * so the row given to confirmed() is an index into that vector. Modification forms are windows of
 * the list while it is open and pass to its parent when it goes. The list is read again when such
 * a form closes, or when the window is activated and none is visible.
 */
#include "admin/firstchoi.h"

#include <QEvent>

#include "admin/firstmod.h"

namespace lanshan::admin {

namespace {
const QString kTitle = QStringLiteral("系统提示");
}

QString Firstchoi::captionFor(const QString& mode) {
  // Only the beginning of the mode counts; anything else gets the browsing caption.
  if (mode.startsWith(QStringLiteral("MODIFY"))) return QStringLiteral("需要修改的初评会选择");
  if (mode.startsWith(QStringLiteral("DELETE"))) return QStringLiteral("需要删除的初评会选择");
  return QStringLiteral("浏览初评会选择");
}

Firstchoi::Firstchoi(ui::Context& ctx, const QString& mode, QWidget* parent)
    : ListChooser(ctx, {"FIRSTCHOI", captionFor(mode), {}},
                  {QStringLiteral("初评会列表"), QStringLiteral("初评会数:"), "LIST1", "COUNT", "OK",
                   "EXIT"},
                  modeOf(mode), parent),
      ctx_(ctx),
      store_(InitialCommitteeStore::pathsFor(ctx.places, ctx.state.folders)) {
  rebuild();
}

// Qt destroys child widgets with their parent, so forms that are still open must be moved out
// first.
Firstchoi::~Firstchoi() { releaseModifications(); }

bool Firstchoi::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && !modification()) rebuild();
  return ListChooser::event(e);
}

Firstmod* Firstchoi::modification() const {
  // Searches from the newest entry back. A form already deleted has left a null QPointer, and a
  // hidden one does not count as open.
  for (auto it = modifications_.rbegin(); it != modifications_.rend(); ++it)
    if (*it && (*it)->isVisible()) return it->data();
  return nullptr;
}

void Firstchoi::done(int result) {
  releaseModifications();
  ListChooser::done(result);
}

// A modification form is a window of the list only so that the modal list
// does not block it; once the list goes, it belongs to the list's parent.
void Firstchoi::releaseModifications() {
  for (auto& form : modifications_) {
    if (!form) continue;
    const QRect where = form->geometry();
    const bool shown = form->isVisible();
    // setParent() hides the widget and may move it, so geometry and visibility are noted before
    // and restored after. Passing the window flags keeps it a window of its own.
    form->setParent(parentWidget(), form->windowFlags());
    form->setGeometry(where);
    if (shown) form->show();
  }
  modifications_.clear();
}

void Firstchoi::rebuild() {
  try {
    committees_ = store_.committees();
  } catch (const table::TableError& e) {
    // An unreadable table empties the list, so that no outdated row can be chosen.
    committees_.clear();
    ctx_.interaction.stop(this, QString::fromUtf8(e.what()), kTitle);
  }
  std::vector<QString> shown;
  for (const auto& c : committees_) shown.push_back(QString::fromStdString(c.name));
  showRows(shown);
}

void Firstchoi::confirmed(std::size_t row) {
  // A copy, because the question below may end in this window being activated again; event() then
  // rebuilds committees_, and a reference into it would dangle.
  const InitialCommittee committee = committees_.at(row);
  if (mode() == Mode::Modify) return modify(committee);
  if (mode() != Mode::Delete) return;
  if (!ctx_.interaction.confirm(this, QStringLiteral("请确认是否要删除该初评会？"), kTitle)) return;
  const CommitteeOutcome outcome = store_.remove(committee);
  if (!outcome.done()) {
    ctx_.interaction.stop(this, QString::fromStdString(outcome.message), kTitle);
    // The committee no longer exists in the table, so the list is out of date.
    if (outcome.kind == CommitteeOutcome::Kind::Gone) rebuild();
    return;
  }
  ctx_.interaction.stop(this, QStringLiteral("删除成功！"), kTitle);
  rebuild();
}

void Firstchoi::modify(const InitialCommittee& committee) {
  if (Firstmod* open = Firstmod::openOn(committee)) {
    // Left open by an earlier list, it is taken in, so that this modal list
    // does not block it.
    if (open->parentWidget() != this) {
      const QRect where = open->geometry();
      open->setParent(this, open->windowFlags());
      open->setGeometry(where);
      open->show();
      keep(open);
    }
    ctx_.interaction.stop(
        this, QStringLiteral("该初评会正在另一个修改窗口中修改，请在那里完成修改！"), kTitle);
    open->raise();
    open->activateWindow();
    return;
  }
  auto* form = new Firstmod(ctx_, committee, this);
  form->setAttribute(Qt::WA_DeleteOnClose);
  keep(form);
  form->show();
}

void Firstchoi::keep(Firstmod* form) {
  // A form can come back to a list it is already connected to; the unique connection keeps one
  // closing from rebuilding the list twice.
  connect(form, &Firstmod::closed, this, &Firstchoi::rebuild, Qt::UniqueConnection);
  modifications_.emplace_back(form);
}

}  // namespace lanshan::admin
