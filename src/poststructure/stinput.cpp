/*
 * Lets the user edit one unit's record. figures_ holds the 13 categories of all series, while the
 * grid boxes show just the five series from first_ on. The constructor reads the lists, then build
 * makes the widgets and load fills them, in that order. Leaving a grid box runs takeBox, which
 * stores the number in figures_ and renews the sums; the other fields travel through binding_ and
 * draft_ instead. save joins both into one StructureRecord, tests it and hands it to
 * StructureStore.
 */
#include "poststructure/stinput.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "poststructure/funding_kind.h"
#include "poststructure/series_heading.h"
#include "poststructure/structure_rules.h"
#include "poststructure/structure_store.h"
#include "ui/code_list_editor.h"
#include "ui/table_error.h"
#include "ui/text_editor.h"

namespace lanshan::poststructure {
namespace {

using Kind = ui::TextEditor::Kind;

// In category order, three to each of the first three levels and four to the last; levelRows in
// build must span the same rows.
constexpr const char* kCategoryLabels[kCategoryCount] = {
    "设置岗位数", "具备资格人数", "已聘数",       "设置岗位数",   "具备资格人数",
    "已聘数",     "设置岗位数",   "具备资格人数", "已聘数",       "设置岗位数",
    "具备资格人数", "已聘助理级数", "已聘员级数"};
constexpr const char* kLevels[4] = {"正\n高", "副\n高", "中\n级", "初\n级"};
// Category numbers counted from 1, so users subtract 1 to index. The lowest level has two
// appointed rows, 12 and 13, where the others have one.
constexpr int kAppointed[5] = {3, 6, 9, 12, 13};

QString q(const std::string& s) { return QString::fromStdString(s); }

// An empty box counts as 0, and so does text that toLongLong cannot convert.
long long boxNumber(const ui::TextEditor* box) {
  const QString t = box->text().trimmed();
  return t.isEmpty() ? 0 : t.toLongLong();
}

}  // namespace

Stinput::Stinput(ui::Context& ctx, const UnitChoice& unit, QWidget* parent)
    : SystemForm(ctx, {"STINPUT", QString(), {.helpTopic = "152"}}, parent),
      unit_(unit),
      binding_(StructureDraft::fields()) {
  bool ok = ui::guarded(ctx.interaction, parent, [&] {
    series_ = SeriesNames::load(ctx.places, ctx.state.folders);
    types_ = SeriesNames::unitTypes(ctx.places, ctx.state.folders);
  }, QString::fromUtf8(StructureRules::kTitle));
  // Testing ok first avoids a second message after a failed read. The count must be a multiple of
  // 5 because showPage reads five series without a bounds check: with 23 the page starting at 21
  // would run past the end. load needs at least one type for types_.front().
  if (ok && (series_.empty() || series_.size() > kSeriesCount || series_.size() % 5 != 0 ||
             types_.empty())) {
    ctx.interaction.stop(parent, QStringLiteral("专业系列表或单位类型表的内容不完整，不能录入！"),
                         QString::fromUtf8(StructureRules::kTitle));
    ok = false;
  }
  // Leaves before build, so the widget pointers stay null in a form that did not load.
  if (!ok) {
    setLoaded(false);
    return;
  }
  // One row of 13 zeros per series; load and showPage index these rows, so they must exist first.
  figures_.assign(series_.size(), {});
  build();
  load();
}

Stinput::~Stinput() = default;

ui::TextEditor* Stinput::gridBox(int category, int column) const {
  return grid_[category - 1][column - 1];
}

// Makes the widgets and wires them, without filling in any figures; load does that afterwards.
// Runs once, from the constructor, when series_ and types_ are known to be usable.
void Stinput::build() {
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel(unit_.hasRecord() ? QStringLiteral("事业单位专业技术人员岗位结构年报表(数据修改)")
                                             : QStringLiteral("事业单位专业技术人员岗位结构年报表(数据录入)"),
                           this);
  title->setObjectName("TITLE");
  title->setAlignment(Qt::AlignCenter);
  layout->addWidget(title);

  auto* head = new QGridLayout;
  auto* unitName = new QLabel(q(unit_.name), this);
  unitName->setObjectName("COMPNAME");
  head->addWidget(new QLabel(QStringLiteral("填报单位"), this), 0, 0);
  head->addWidget(unitName, 0, 1, 1, 3);
  year_ = new ui::TextEditor(QStringLiteral("YEAR"), 4, Kind::Digits, this);
  month_ = new ui::TextEditor(QStringLiteral("MONTH"), 2, Kind::DigitsOrBlank, this);
  day_ = new ui::TextEditor(QStringLiteral("DAY"), 2, Kind::DigitsOrBlank, this);
  auto* date = new QHBoxLayout;
  date->addWidget(year_);
  date->addWidget(new QLabel(QStringLiteral("年"), this));
  date->addWidget(month_);
  date->addWidget(new QLabel(QStringLiteral("月"), this));
  date->addWidget(day_);
  date->addWidget(new QLabel(QStringLiteral("日"), this));
  head->addWidget(new QLabel(QStringLiteral("填报日期"), this), 0, 4);
  head->addLayout(date, 0, 5);

  compclass_ = new ui::CodeListEditor(QStringLiteral("COMPCLASS"), this);
  data::CodeList types;
  for (const auto& t : types_) types.add(t.code, t.name);
  types.setNameWidth(30);
  compclass_->setList(std::move(types));
  fund_ = new ui::CodeListEditor(QStringLiteral("FUND"), this);
  data::CodeList funds;
  for (const auto& f : kFundingKinds) funds.add(f.code, f.name);
  fund_->setList(std::move(funds));
  head->addWidget(new QLabel(QStringLiteral("单位类型"), this), 1, 0);
  head->addWidget(compclass_, 1, 1);
  head->addWidget(new QLabel(QStringLiteral("拨款情况"), this), 1, 2);
  head->addWidget(fund_, 1, 3);

  const char* counts[3] = {"编制数", "编制内实有总人数", "其中专技人员数"};
  for (int k = 0; k < 3; ++k) {
    pcount_[k] = new ui::TextEditor(QStringLiteral("PCOUNT%1").arg(k + 1), 6, Kind::Digits, this);
    head->addWidget(new QLabel(QString::fromUtf8(counts[k]), this), 2, 2 * k);
    head->addWidget(pcount_[k], 2, 2 * k + 1);
  }
  for (int k = 0; k < 5; ++k)
    tel_[k] = new ui::TextEditor(QStringLiteral("TEL%1").arg(k + 1), 4, Kind::Digits, this);
  auto* tel1 = new QHBoxLayout;
  tel1->addWidget(new QLabel(QStringLiteral("附报：已聘专技职务现执行管理工资的高级"), this));
  tel1->addWidget(tel_[0]);
  tel1->addWidget(new QLabel(QStringLiteral("人、中级"), this));
  tel1->addWidget(tel_[1]);
  tel1->addWidget(new QLabel(QStringLiteral("人。"), this));
  tel1->addStretch();
  auto* tel2 = new QHBoxLayout;
  tel2->addWidget(new QLabel(QStringLiteral("编外聘用具备专技资格的高级"), this));
  tel2->addWidget(tel_[2]);
  tel2->addWidget(new QLabel(QStringLiteral("人、中级"), this));
  tel2->addWidget(tel_[3]);
  tel2->addWidget(new QLabel(QStringLiteral("人、初级"), this));
  tel2->addWidget(tel_[4]);
  tel2->addWidget(new QLabel(QStringLiteral("人。"), this));
  tel2->addStretch();
  layout->addLayout(head);

  auto* grid = new QGridLayout;
  auto* corner = new QLabel(QStringLiteral("系列\n类别\n数量"), this);
  grid->addWidget(corner, 0, 0, 1, 2);
  for (int c = 0; c < 5; ++c) {
    headings_[c] = new QLabel(this);
    headings_[c]->setObjectName(QStringLiteral("HEAD%1").arg(c + 1));
    headings_[c]->setAlignment(Qt::AlignCenter);
    grid->addWidget(headings_[c], 0, 2 + c);
  }
  grid->addWidget(new QLabel(QStringLiteral("总  计"), this), 0, 7);
  // First grid row and number of rows of each level. Row 0 holds the headings, so category n
  // stands in row n, and {10, 4} covers categories 10 to 13.
  const int levelRows[4][2] = {{1, 3}, {4, 3}, {7, 3}, {10, 4}};
  for (int l = 0; l < 4; ++l)
    grid->addWidget(new QLabel(QString::fromUtf8(kLevels[l]), this), levelRows[l][0],
                    0, levelRows[l][1], 1);
  for (int k = 0; k < kCategoryCount; ++k) {
    grid->addWidget(new QLabel(QString::fromUtf8(kCategoryLabels[k]), this), k + 1, 1);
    for (int c = 0; c < 5; ++c) {
      // The category is padded to two digits, the column is not: k = 2 and c = 0 give "C03_1".
      auto* box = new ui::TextEditor(QStringLiteral("C%1_%2").arg(k + 1, 2, 10, QChar('0')).arg(c + 1),
                                     6, Kind::Digits, this);
      // The box knows its category and column only; takeBox works out the series from first_ when
      // the box is left, since the same box serves every page.
      box->onLeave = [this, k, c] { takeBox(k + 1, c + 1); };
      grid_[k][c] = box;
      grid->addWidget(box, k + 1, 2 + c);
    }
    totals_[k] = new QLabel(this);
    totals_[k]->setObjectName(QStringLiteral("TOTAL%1").arg(k + 1));
    totals_[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(totals_[k], k + 1, 7);
  }
  grid->addWidget(new QLabel(QStringLiteral("合计 (已聘数)"), this), 14, 0, 1, 2);
  for (int c = 0; c < 5; ++c) {
    appointed_[c] = new QLabel(this);
    appointed_[c]->setObjectName(QStringLiteral("APPOINTED%1").arg(c + 1));
    appointed_[c]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(appointed_[c], 14, 2 + c);
  }
  appointedAll_ = new QLabel(this);
  appointedAll_->setObjectName("APPOINTED");
  appointedAll_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  grid->addWidget(appointedAll_, 14, 7);
  layout->addLayout(grid);
  layout->addLayout(tel1);
  layout->addLayout(tel2);

  save_ = new QPushButton(QStringLiteral("存  盘"), this);
  save_->setObjectName("cmdSave");
  cancel_ = new QPushButton(QStringLiteral("放  弃"), this);
  cancel_->setObjectName("cmdCancel");
  left_ = new QPushButton(QStringLiteral("系列左移"), this);
  left_->setObjectName("cmdLeft");
  right_ = new QPushButton(QStringLiteral("系列右移"), this);
  right_->setObjectName("cmdRight");
  auto* buttons = new QHBoxLayout;
  // In a QDialog, push buttons are auto-default, and Enter typed in a field could otherwise press
  // one of them.
  for (QPushButton* b : {save_, cancel_, left_, right_}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  layout->addLayout(buttons);

  // The tab order: head fields, the grid row by row, the TEL counts, then the buttons. The same
  // list registers the editors with fields(), the cast passing over the buttons.
  std::vector<QWidget*> order = {year_, month_, day_, compclass_, fund_,
                                 pcount_[0], pcount_[1], pcount_[2]};
  for (int k = 0; k < kCategoryCount; ++k)
    for (int c = 0; c < 5; ++c) order.push_back(grid_[k][c]);
  for (auto* t : tel_) order.push_back(t);
  for (QWidget* b : {save_, cancel_, left_, right_}) order.push_back(b);
  ui::FieldFocus::tabOrder(order);
  for (QWidget* w : order)
    if (auto* e = dynamic_cast<ui::FieldEditor*>(w)) fields().add(*e);
  fields().addPassThrough(cancel_);
  fields().guardButtons();

  // The grid boxes are not bound: their contents change with the page, so their numbers live in
  // figures_.
  for (ui::FieldEditor* e : std::initializer_list<ui::FieldEditor*>{
           year_, month_, day_, compclass_, fund_, pcount_[0], pcount_[1], pcount_[2], tel_[0],
           tel_[1], tel_[2], tel_[3], tel_[4]})
    binding_.bind(*e);

  connect(save_, &QPushButton::clicked, this, &Stinput::save);
  connect(cancel_, &QPushButton::clicked, this, [this] { leave(QDialog::Rejected); });
  // No range check here: showPage enables a button only when there is a page on its side. With 25
  // series the last page starts at 21, and 21 + 4 < 25 is false, so this button is off.
  connect(right_, &QPushButton::clicked, this, [this] {
    first_ += 5;
    showPage();
  });
  connect(left_, &QPushButton::clicked, this, [this] {
    first_ -= 5;
    showPage();
  });
}

// Starts from a fresh draft with today's date and the first unit type, so a unit without a record,
// or one whose record is not found, opens with zero figures. A read error or a reported fault
// marks the form as not loaded.
void Stinput::load() {
  draft_ = StructureDraft::fresh(text::today(), types_.front().code);
  if (unit_.hasRecord()) {
    LoadedRecord loaded;
    if (!ui::guarded(context().interaction, parentWidget(), [&] {
          loaded = StructureStore(context().places, context().state.folders).find(unit_.code);
        })) {
      setLoaded(false);
      return;
    }
    if (loaded.fault) {
      context().interaction.stop(parentWidget(), q(*loaded.fault),
                                 QString::fromUtf8(StructureRules::kTitle));
      setLoaded(false);
      return;
    }
    if (loaded.record) {
      draft_ = StructureDraft::of(*loaded.record);
      // Takes numbers 1 to 13 only; the 14th is their sum and is worked out again in save. The
      // constructor's limit of kSeriesCount keeps s within the record.
      for (std::size_t s = 0; s < figures_.size(); ++s)
        for (int k = 0; k < kCategoryCount; ++k) figures_[s][k] = loaded.record->series[s][k];
    }
  }
  binding_.load(draft_);
  // A type or funding kind that is not in the lists opens as the first.
  if (!compclass_->hasChoice()) compclass_->setCurrentIndex(0);
  if (!fund_->hasChoice()) fund_->setCurrentIndex(0);
  first_ = 1;
  showPage();
  refreshTotals();
  year_->setFocus();
}

// Overwrites all the grid boxes from figures_, so a number typed into a box must have gone through
// takeBox before the page changes, or it is lost. first_ must be the first series of a full group
// of five.
void Stinput::showPage() {
  for (int c = 0; c < 5; ++c) {
    const int s = first_ + c;
    headings_[c]->setText(q(SeriesHeading::text(series_[s - 1])));
    for (int k = 0; k < kCategoryCount; ++k)
      grid_[k][c]->setText(QString::number(figures_[s - 1][k]));
    appointed_[c]->setText(QString::number(appointedOfSeries(s)));
  }
  left_->setEnabled(first_ > 1);
  right_->setEnabled(first_ + 4 < static_cast<int>(series_.size()));
}

// s is the series number from 1, not the column shown. Adds categories 3, 6, 9, 12 and 13.
long long Stinput::appointedOfSeries(int s) const {
  long long sum = 0;
  for (int k : kAppointed) sum += figures_[s - 1][k - 1];
  return sum;
}

// Both arguments count from 1. With first_ = 6, column 2 is series 7, kept in figures_[6]. Only
// this column's appointed sum can have changed, but the totals run over all series and are renewed
// too.
void Stinput::takeBox(int category, int column) {
  const int s = first_ + column - 1;
  figures_[s - 1][category - 1] = boxNumber(grid_[category - 1][column - 1]);
  appointed_[column - 1]->setText(QString::number(appointedOfSeries(s)));
  refreshTotals();
}

// Sums over figures_ and not over the boxes, so series on other pages count as well.
void Stinput::refreshTotals() {
  long long all = 0;
  for (int k = 0; k < kCategoryCount; ++k) {
    long long sum = 0;
    for (const auto& f : figures_) sum += f[k];
    totals_[k]->setText(QString::number(sum));
  }
  for (int k : kAppointed)
    for (const auto& f : figures_) all += f[k - 1];
  appointedAll_->setText(QString::number(all));
}

// GridTopLeft keeps the preset target, category 1 in the first column of whatever page is shown;
// the page is not turned.
void Stinput::focusOn(RuleFocus focus) {
  ui::FieldEditor* target = grid_[0][0];
  switch (focus) {
    case RuleFocus::Year: target = year_; break;
    case RuleFocus::Pcount1: target = pcount_[0]; break;
    case RuleFocus::Pcount2: target = pcount_[1]; break;
    case RuleFocus::Pcount3: target = pcount_[2]; break;
    case RuleFocus::GridTopLeft: break;
  }
  fields().moveTo(*target);
}

// Every return before the end leaves the form open with the user's input in place, so it can be
// corrected and saved again. The rules run before the doubt question, and nothing is written until
// both are passed.
void Stinput::save() {
  // The box the focus is in keeps what was typed into it.
  if (!fields().leaveCurrent()) return;
  // Must follow leaveCurrent: leaving a grid box is what puts its number into figures_, which is
  // copied below.
  binding_.read(draft_);
  StructureRecord record;
  record.compcode = unit_.code;
  draft_.into(record);
  for (std::size_t s = 0; s < figures_.size(); ++s)
    for (int k = 0; k < kCategoryCount; ++k) record.series[s][k] = figures_[s][k];
  const QString title = QString::fromUtf8(StructureRules::kTitle);
  auto& ui = context().interaction;
  if (const auto failure = StructureRules::firstFailure(record, draft_.date().has_value(), series_)) {
    ui.stop(this, q(failure->message), title);
    focusOn(failure->focus);
    return;
  }
  // Stays true unless the figures are doubtful and the user still answers Yes; then the record is
  // stored with the mark set to false. Any other answer stores nothing.
  record.correct = true;
  if (StructureRules::doubtful(record)) {
    if (ui.message(this, QString::fromUtf8(StructureRules::doubtfulQuestion()), title,
                   ui::Icon::Question, ui::Buttons::YesNo) != ui::Answer::Yes) {
      focusOn(RuleFocus::Pcount3);
      return;
    }
    ui.message(this, QString::fromUtf8(StructureRules::kStoredAsWrong), title, ui::Icon::Exclamation,
               ui::Buttons::Ok);
    record.correct = false;
  }
  // Number 14 (index 13) is set from the first 13, for every series of the record. The loop ends
  // at index 12, so an earlier sum is never added in.
  for (auto& series : record.series) {
    long long sum = 0;
    for (int k = 0; k < kCategoryCount; ++k) sum += series[k];
    series[13] = sum;
  }
  // Saving can fail in two ways: guarded returns false on a table error, while tooWide names a
  // field whose sum does not fit. Figures that fit six characters can still have too wide a sum:
  // 600000 + 500000 is 1100000, seven digits.
  std::optional<std::string> tooWide;
  const bool written = ui::guarded(ui, this, [&] {
    tooWide = StructureStore(context().places, context().state.folders)
                  .save(record, context().state.mycompcode, unit_.hasRecord());
  }, title);
  if (!written) return;
  if (tooWide) {
    ui.stop(this, QStringLiteral("数据错误：字段%1的合计数超出了数据的宽度，不能存盘！").arg(q(*tooWide)),
            title);
    return;
  }
  // Set before leaving, so that stored() already tells the caller the truth once the form has
  // closed.
  stored_ = true;
  leave(QDialog::Accepted);
}

}  // namespace lanshan::poststructure
