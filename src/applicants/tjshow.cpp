/*
 * Shows a memo text read only in a modal window with one button to leave. The text gets uniform
 * line ends before it is put in the box, and the button takes the focus each time the window is
 * shown.
 */
#include "applicants/tjshow.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lanshan::applicants {

namespace {

// Memo texts of other offices may end their lines with CR LF or CR alone.
QString withLineFeeds(QString text) {
  // The pair must go first: replacing single CRs first would turn CR LF into two line feeds and
  // add blank lines. "a\r\nb\rc" ends as "a\nb\nc".
  text.replace("\r\n", "\n");
  text.replace('\r', '\n');
  return text;
}

}  // namespace

Tjshow::Tjshow(ui::Context& ctx, const QString& content, const QString& title, QWidget* parent)
    : ModalPicker(ctx, "TJSHOW", parent), ctx_(ctx), quit_(new QPushButton("退   出", this)) {
  setWindowTitle(title);
  auto* text = new QPlainTextEdit(this);
  text->setObjectName("content");
  text->setReadOnly(true);
  text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text->setPlainText(withLineFeeds(content));
  auto* note = new QLabel(" 注：用若文本框内出现奇怪字符，可用鼠标点击文本框或其右侧竖条。", this);
  note->setObjectName("note");
  quit_->setObjectName("quit");
  quit_->setDefault(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addWidget(note);
  layout->addWidget(quit_, 0, Qt::AlignHCenter);
  resize(640, 480);
  connect(quit_, &QPushButton::clicked, this, &QDialog::accept);
}

void Tjshow::showEvent(QShowEvent* event) {
  ModalPicker::showEvent(event);
  // Set after the base class has handled the event, so that this choice of focus is the later one.
  quit_->setFocus();
}

}  // namespace lanshan::applicants
