/*
 * Shows what this unit's person file holds at a place the user picks. build() lays out the widgets
 * once, and the OK button runs browse(), which derives the file name from the unit code, reads the
 * file through UploadBrowse and refills the list and counts. No file is read before that button is
 * pressed.
 */
#include "exchange/viewdata.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <system_error>

#include "data/exchange_folder.h"
#include "data/upload_file_names.h"
#include "exchange/upload_browse.h"
#include "ui/place_choice.h"
#include "ui/table_error.h"

namespace lanshan::exchange {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

QLabel* named(const char* name, QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  return l;
}

}  // namespace

Viewdata::Viewdata(ui::Context& ctx, QWidget* parent)
    : SystemForm(ctx, {"VIEWDATA", QStringLiteral("上报数据浏览"), {}}, parent) {
  build();
}

void Viewdata::build() {
  place_ = new ui::PlaceChoice(ui::PlaceChoice::browse(), this);
  list_ = new QListWidget(this);
  list_->setObjectName("LIST");
  list_->setSelectionMode(QAbstractItemView::NoSelection);
  QFont mono = list_->font();
  // The rows form columns by padding to fixed widths, which lines up only in a fixed-width font.
  // The style hint guides Qt to a similar font where no family of this name is installed.
  mono.setStyleHint(QFont::TypeWriter);
  mono.setFamily(QStringLiteral("monospace"));
  list_->setFont(mono);
  total_ = named("TOTAL", this);
  // Only the total starts with a figure; the three level labels stay empty until the first
  // successful browse.
  total_->setText(QStringLiteral("0"));
  senior_ = named("SENIOR", this);
  intermediate_ = named("INTERMEDIATE", this);
  junior_ = named("JUNIOR", this);
  auto* ok = new QPushButton(QStringLiteral("确 定"), this);
  ok->setObjectName("cmdOk");
  ok->setAutoDefault(false);
  auto* quit = new QPushButton(QStringLiteral("退 出"), this);
  quit->setObjectName("cmdQuit");
  quit->setAutoDefault(false);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(place_);
  layout->addWidget(new QLabel(QStringLiteral("上报评审人员数据包含：:"), this));
  layout->addWidget(list_);
  auto* counts = new QHBoxLayout;
  counts->addWidget(new QLabel(QStringLiteral("上报人数"), this));
  counts->addWidget(total_);
  counts->addSpacing(24);
  counts->addWidget(new QLabel(QStringLiteral("其中："), this));
  counts->addWidget(senior_);
  counts->addWidget(intermediate_);
  counts->addWidget(junior_);
  counts->addStretch();
  layout->addLayout(counts);
  layout->addWidget(new QLabel(QStringLiteral("（以下清单顺序即为上报数据顺序）"), this));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(quit);
  buttons->addStretch();
  layout->addLayout(buttons);
  setMinimumWidth(640);

  connect(ok, &QPushButton::clicked, this, &Viewdata::browse);
  connect(quit, &QPushButton::clicked, this, [this] { leave(); });
}

void Viewdata::browse() {
  ui::Context& ctx = context();
  // With no place chosen, the EMAIL folder is browsed.
  const data::ExchangePlace place = place_->place().value_or(data::ExchangePlace::Email);
  const auto name = data::UploadFileNames::personFile(ctx.state.mycompcode);
  std::optional<std::filesystem::path> file;
  // A unit code that yields no file name leaves file empty, which ends in the same message as an
  // absent file.
  if (name) file = data::ExchangeFolder::file(ctx.places, ctx.state.folders, place, *name);
  std::error_code ec;
  // With the error code passed in, a path that cannot be examined gives false instead of an
  // exception, so it too is told as missing data.
  if (!file || !std::filesystem::is_regular_file(*file, ec)) {
    ctx.interaction.messshow(this, QStringLiteral("　　指定路径中没有所需的数据！"),
                             QStringLiteral("系统提示信息"));
    return;
  }
  BrowsedUpload shown;
  // Read into a local first: the widgets change only after the whole file has been read, so a
  // failure partway leaves the earlier rows and counts on display.
  if (!ui::guarded(ctx.interaction, this, [&] { shown = UploadBrowse::read(*file); })) return;
  list_->clear();
  for (const std::string& line : shown.lines) {
    QString text = q(line);
    text.chop(1);  // a row of the list box ends where its line feed is
    list_->addItem(text);
  }
  total_->setText(QString::number(shown.total));
  senior_->setText(QStringLiteral("高级 ") + QString::number(shown.senior));
  intermediate_->setText(QStringLiteral("中级 ") + QString::number(shown.intermediate));
  junior_->setText(QStringLiteral("初级 ") + QString::number(shown.junior));
}

}  // namespace lanshan::exchange
