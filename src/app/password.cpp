/*
 * Runs the login dialog from the typed code to the installed menu. onConfirm() checks the
 * credentials, stores the user and lets setUpUnit() make sure that the unit's own record exists
 * and load it; closeForm() then leaves the dialog and afterClose() loads the lock state and the
 * rights. The steps share the login state in the context, where menu_token tells closeForm() and
 * afterClose() whether the login succeeded. The form does not wait for an answer, so the outcome
 * is reported by the loginEnded signal.
 */
#include "app/password.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "admin/cinput.h"
#include "admin/receiving_lock.h"
#include "data/login_state.h"
#include "ui/password_field.h"
#include "ui/text_editor.h"

namespace lanshan::app {
namespace {

ui::SystemForm::Options options() {
  ui::SystemForm::Behaviour b;
  b.modal = false;  // start-up does not wait for the login
  return {"PASSWORD", QStringLiteral("身份验证"), b};
}

}  // namespace

Password::Password(ui::Context& ctx, PasswordHooks hooks, QWidget* parent)
    : SystemForm(ctx, options(), parent), ctx_(ctx), hooks_(std::move(hooks)) {
  setAttribute(Qt::WA_DeleteOnClose, false);  // the program owns and deletes the form
  build();
}

QLineEdit* Password::codeField() const { return code_; }
QLineEdit* Password::passwordField() const { return word_; }

void Password::build() {
  // A digit position of either box may also be left blank.
  using Kind = ui::TextEditor::Kind;
  code_ = new ui::TextEditor(QStringLiteral("txtCode"), 3, Kind::DigitsOrBlank, this);
  word_ = new ui::TextEditor(QStringLiteral("txtWord"), 6, Kind::DigitsOrBlank, this);
  ui::showAsStars(word_);
  for (ui::TextEditor* box : {code_, word_}) {
    fields().add(*box);
    // Undoes what fail() did: entering either box makes "确认" usable again and clears the failure
    // note.
    box->onEnter = [this] {
      ok_->setEnabled(true);
      note_->clear();
    };
  }

  ok_ = new QPushButton(QStringLiteral("确认"), this);
  ok_->setObjectName("cmdOk");
  cancel_ = new QPushButton(QStringLiteral("取消"), this);
  cancel_->setObjectName("cmdCancel");
  note_ = new QLabel(this);
  note_->setObjectName("lblNote");

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("作  业  号"), this), 0, 0);
  grid->addWidget(code_, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("用户口令"), this), 1, 0);
  grid->addWidget(word_, 1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);
  layout->addWidget(note_);

  fields().addPassThrough(cancel_);
  connect(ok_, &QPushButton::clicked, this, &Password::onConfirm);
  connect(cancel_, &QPushButton::clicked, this, &Password::onCancel);
  connect(code_, &QLineEdit::returnPressed, this, [this] { word_->setFocus(); });
  connect(word_, &QLineEdit::returnPressed, this, [this] {
    // onConfirm() is called directly, not through the button, so the button's state has to be
    // tested here; otherwise Enter would repeat the check while "确认" is switched off.
    if (ok_->isEnabled()) onConfirm();
  });
}

void Password::showEvent(QShowEvent* event) {
  // The size is settled before centring, since the centred position depends on it.
  adjustSize();
  ui::centreOnScreen(this);
  SystemForm::showEvent(event);
}

void Password::tell(const admin::LoginNotice& notice) {
  ctx_.interaction.message(this, QString::fromStdString(notice.text),
                           QString::fromStdString(notice.title),
                           notice.stopIcon ? ui::Icon::Stop : ui::Icon::None, ui::Buttons::Ok);
}

void Password::onConfirm() {
  const auto files = admin::loginFiles(ctx_.state.folders, ctx_.places);
  const auto check = admin::checkCredentials(files, code_->text().toStdString(),
                                             word_->text().toStdString());
  // Shown before the result is looked at, because a notice is independent of `accepted`.
  if (check.notice) tell(*check.notice);
  if (!check.accepted) {
    // The held user is blanked only if the input was really compared with the table; otherwise the
    // earlier values stay.
    if (check.comparedWithTable) {
      ctx_.state.usercode = std::string(3, ' ');
      ctx_.state.username = std::string(8, ' ');
    }
    fail();
    return;
  }
  // Stored before setUpUnit(), which puts the user name in the window title; afterClose() later
  // looks up the rights by this code.
  ctx_.state.usercode = check.usercode;
  ctx_.state.username = check.username;
  // On false the unit could not be set up: menu_token is not set and the form is not closed from
  // here.
  if (!setUpUnit()) return;
  // Must precede closeForm(), which picks Accepted or Rejected from it.
  ctx_.state.menu_token = true;
  closeForm();
}

void Password::fail() {
  if (hooks_.setWindowTitle) hooks_.setWindowTitle(QStringLiteral("澜杉"));
  ok_->setEnabled(false);
  note_->setText(QStringLiteral("校验失败"));
}

bool Password::setUpUnit() {
  const auto files = admin::loginFiles(ctx_.state.folders, ctx_.places);
  try {
    if (!admin::companyHasRecord(files.company)) {
      if (hooks_.runOwnUnitEntry) {
        hooks_.runOwnUnitEntry();
      } else {
        // The entry switches the menu bar as the login was told to.
        ui::Context entryCtx = ctx_;
        // Changes only the local copy; the form's own context keeps its menu-bar function.
        if (hooks_.menuBar) entryCtx.setMenuBar = hooks_.menuBar;
        admin::Cinput entry(entryCtx, QStringLiteral("1"));
        entry.run();
      }
      // Asked again because the entry may have ended without writing a record.
      if (!admin::companyHasRecord(files.company)) {
        ctx_.interaction.message(this, QStringLiteral("本单位有关信息尚未设置,系统不能工作!"),
                                 QString(), ui::Icon::None, ui::Buttons::Ok);
        if (hooks_.endProgram) hooks_.endProgram();
        return false;
      }
    }
    const auto unit = admin::lookUpOwnUnit(files);
    // Reached only when the company table has a record. Both values are set before the title below
    // is composed from the name.
    ctx_.state.mycompcode = unit.code;
    ctx_.state.mycompname = unit.name;
    if (unit.notice) tell(*unit.notice);
  } catch (const table::TableError& e) {
    // Covers the lookups as well as the entry: a table error at any of these steps is shown and
    // ends the login through the same hook.
    ctx_.interaction.stop(this, QString::fromUtf8(e.what()), QStringLiteral("系统信息"));
    if (hooks_.endProgram) hooks_.endProgram();
    return false;
  }
  // An empty hook value means the installation folder, written with the platform's separators.
  const QString folder = hooks_.currentFolder.isEmpty()
                             ? QDir::toNativeSeparators(QString::fromStdString(
                                   ctx_.places.installation().string()))
                             : hooks_.currentFolder;
  const text::Date today = hooks_.today ? hooks_.today() : text::today();
  if (hooks_.setWindowTitle)
    hooks_.setWindowTitle(QString::fromStdString(admin::loginWindowTitle(
        ctx_.state.mycompname, today, folder.toStdString(), ctx_.state.username)));
  return true;
}

void Password::onCancel() {
  // Makes closeForm() reject the dialog and afterClose() take its early exit.
  ctx_.state.menu_token = false;
  closeForm();
}

void Password::closeForm() {
  // Only a successful check or "取消" closes the form.
  leave(ctx_.state.menu_token ? QDialog::Accepted : QDialog::Rejected);
  afterClose();
}

void Password::afterClose() {
  // Cleared on both outcomes, so no flags of an earlier user remain. An administrator's stay at
  // zero, as the lookup below is for other users only.
  ctx_.state.right_str = std::array<int, 8>{};
  if (!ctx_.state.menu_token) {
    if (hooks_.endProgram) hooks_.endProgram();
    emit loginEnded(false);
    return;
  }
  const auto files = admin::loginFiles(ctx_.state.folders, ctx_.places);
  // The lock state and the rights must be in place before installMenu runs, because the menu's
  // conditions read them.
  ctx_.state.rcvlock_token = admin::readReceivingLock(files.rcvlock);
  if (!ctx_.state.isAdministrator()) {
    const auto rights = admin::rightsOfUser(files.pass2, ctx_.state.usercode);
    if (rights.notice) tell(*rights.notice);
    ctx_.state.right_str = rights.flags;
  }
  if (hooks_.installMenu) hooks_.installMenu();
  // Comes last, so that receivers find the state filled in and the menu hook already run.
  emit loginEnded(true);
}

}  // namespace lanshan::app
