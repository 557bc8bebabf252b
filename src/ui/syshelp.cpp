/*
 * Looks up a help topic and shows it in a modeless window, while sysh in the shared state tells
 * whether help is open. open() sets sysh before the lookup and clears it itself when no window
 * results; after that the window clears it through markClosed(). syshelpcode serves one lookup and
 * then falls back to "001", whatever the outcome.
 */
#include "ui/syshelp.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "data/help_topics.h"

namespace lanshan::ui {

QString helpClosingLine() {
  return QStringLiteral("         ----  更多细节，请查阅界面内“系统提示”框 ----");
}

std::optional<HelpTopic> findHelpTopic(const platform::Places& places,
                                       const data::FolderSettings& folders,
                                       std::string_view code) {
  // A TableError passes through here; open() catches it.
  const auto found = data::HelpTopics::find(places, folders, code);
  if (!found) return std::nullopt;
  HelpTopic topic;
  topic.heading = QString::fromStdString(found->heading);
  topic.body = QString::fromStdString(found->body) + QChar('\n') + helpClosingLine();
  return topic;
}

Syshelp::Syshelp(const Context& ctx, const HelpTopic& topic, QWidget* parent)
    : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("SYSHELP"));
  setWindowTitle(QStringLiteral("系统帮助"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setModal(false);
  // The window deletes itself after closing, so the pointer from open() must not be used beyond
  // that.
  setAttribute(Qt::WA_DeleteOnClose);

  heading_ = new QLabel(topic.heading, this);
  heading_->setObjectName(QStringLiteral("HTOPIC"));
  heading_->setAlignment(Qt::AlignCenter);

  body_ = new QPlainTextEdit(this);
  body_->setObjectName(QStringLiteral("HCONTENT"));
  body_->setReadOnly(true);
  body_->setPlainText(topic.body);

  back_ = new QPushButton(QStringLiteral(" 返    回"), this);
  back_->setObjectName(QStringLiteral("RETURN"));
  connect(back_, &QPushButton::clicked, this, &QDialog::accept);

  // Whichever way the window closes, a help window is no longer open.
  connect(this, &QDialog::finished, this, &Syshelp::markClosed);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(back_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading_);
  layout->addWidget(body_, 1);
  layout->addLayout(buttons);
  setFixedSize(560, 420);
}

// A help window also goes when the form it was opened above goes; sysh must
// not stay 1 then, or Ctrl+H would never work again.
Syshelp::~Syshelp() {
  // Deletion comes later than closing. Without this test, a window closed earlier could reset sysh
  // while a newer help window is already open.
  if (!closed_) markClosed();
}

void Syshelp::markClosed() {
  closed_ = true;
  ctx_.state.sysh = 0;
}

void Syshelp::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // On an available area of 1920 by 1080 at 0,0 the centres are 959,539 and 279,209, which puts
  // the window at 680,330.
  if (auto* s = screen()) move(s->availableGeometry().center() - rect().center());
}

Syshelp* Syshelp::open(const Context& ctx, QWidget* parent) {
  ctx.state.sysh = 1;
  std::optional<HelpTopic> topic;
  try {
    topic = findHelpTopic(ctx.places, ctx.state.folders, ctx.state.syshelpcode);
  } catch (const table::TableError& e) {
    // The state is put back before the box goes up, so code running meanwhile finds no help window
    // open.
    ctx.state.syshelpcode = "001";
    ctx.state.sysh = 0;
    ctx.interaction.stop(parent, QString::fromStdString(e.what()), QStringLiteral("系统信息"));
    return nullptr;
  }
  // Only after the lookup, which reads this code.
  ctx.state.syshelpcode = "001";
  if (!topic) {
    ctx.state.sysh = 0;
    return nullptr;
  }
  auto* window = new Syshelp(ctx, *topic, parent);
  window->show();
  return window;
}

}  // namespace lanshan::ui
