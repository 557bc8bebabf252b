/*
 * Lists the units below the installation and opens the entry form for the chosen one. rebuild
 * reads the units and the stored codes, derives each mark and fills rows_ and the tree in the same
 * order, so a tree index is also an index into rows_. choose turns such an index into chosen_ and
 * the state of the ok button; after each entry rebuild runs again, since saving may change a mark.
 */
#include "poststructure/stlist.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "data/subordinate_units.h"
#include "poststructure/stinput.h"
#include "poststructure/structure_store.h"
#include "poststructure/unit_marks.h"
#include "ui/table_error.h"

namespace lanshan::poststructure {

Stlist::Stlist(ui::Context& ctx, QWidget* parent)
    : SystemForm(ctx, {"STLIST", QStringLiteral("下属单位列表"), {.helpTopic = "151"}}, parent) {
  auto* layout = new QVBoxLayout(this);
  list_ = new QTreeWidget(this);
  list_->setObjectName("lstUnits");
  list_->setRootIsDecorated(false);
  list_->setColumnCount(3);
  // The heading "标记  编码" stands over the mark and the code together.
  list_->setHeaderLabels({QStringLiteral("标记  编码"), QString(), QStringLiteral("单    位    名    称")});
  list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  layout->addWidget(list_);
  for (const char* line : UnitMarks::kLegend) layout->addWidget(new QLabel(QString::fromUtf8(line), this));
  ok_ = new QPushButton(QStringLiteral("确  定"), this);
  ok_->setObjectName("cmdOk");
  ok_->setEnabled(false);
  cancel_ = new QPushButton(QStringLiteral("放  弃"), this);
  cancel_->setObjectName("cmdCancel");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  buttons->addStretch();
  layout->addLayout(buttons);

  // A replaceable member, so a caller can put something else in place of the entry form.
  openEntry = [this](const UnitChoice& unit) {
    Stinput form(context(), unit, this);
    context().forms().run(form);
  };
  connect(list_, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* item) { choose(item ? list_->indexOfTopLevelItem(item) : -1); });
  // Clicking the row that is already current sends no currentItemChanged, so clicks are handled as
  // well.
  connect(list_, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item) { choose(list_->indexOfTopLevelItem(item)); });
  connect(ok_, &QPushButton::clicked, this, [this] {
    if (!chosen_ || chosen_->mark == 'R') return;
    // A copy, because openEntry gets a reference and chosen_ may be reset or replaced by choose.
    const UnitChoice unit = *chosen_;
    openEntry(unit);
    rebuild();
  });
  connect(cancel_, &QPushButton::clicked, this, [this] {
    chosen_.reset();
    leave(QDialog::Rejected);
  });
  rebuild();
}

void Stlist::rebuild() {
  const auto& state = context().state;
  const std::string own = state.mycompcode;
  std::vector<CodeAndFlag> codes;
  std::vector<data::SubordinateUnit> units;
  // Everything is read into locals first: if that fails, the old rows and tree remain as they
  // were.
  const bool ok = ui::guarded(context().interaction, this, [&] {
    const auto list = own.size() == 3 ? data::SubordinateList::Subcomp : data::SubordinateList::Ssubcomp;
    const auto t = data::TableCatalogue::open(context().places, state.folders,
                                              data::SubordinateUnits::table(list));
    for (auto& u : data::SubordinateUnits::rows(t)) {
      // A three-character own code takes the units that begin with it ("101" takes "101005"), a
      // six-character one those whose first six characters equal it; with any other length no unit
      // qualifies.
      const bool below = own.size() == 3 ? u.code.compare(0, 3, own) == 0
                                         : u.code.substr(0, 6) == own && own.size() == 6;
      if (below) units.push_back(std::move(u));
    }
    codes = StructureStore(context().places, state.folders).codes();
  });
  if (!ok) {
    setLoaded(false);
    return;
  }
  // The selection is remembered by position, not by unit code.
  const int selected = list_->currentItem() ? list_->indexOfTopLevelItem(list_->currentItem()) : -1;
  rows_.clear();
  // clear and setCurrentItem would otherwise call choose while rows_ and the tree differ; choose
  // is called once at the end instead.
  list_->blockSignals(true);
  list_->clear();
  for (const auto& u : units) {
    Row row{{UnitMarks::mark(codes, u.code), u.code, u.name}};
    auto* item = new QTreeWidgetItem(list_);
    item->setText(0, QString(QChar(row.unit.mark)));
    item->setText(1, QString::fromStdString(row.unit.code));
    item->setText(2, QString::fromStdString(row.unit.name));
    rows_.push_back(std::move(row));
  }
  if (selected >= 0 && selected < static_cast<int>(rows_.size()))
    list_->setCurrentItem(list_->topLevelItem(selected));
  list_->blockSignals(false);
  choose(selected < static_cast<int>(rows_.size()) ? selected : -1);
}

// Accepts any index; -1 or one past the end clears the choice, so chosen_ and the button always
// change together.
void Stlist::choose(int row) {
  if (row < 0 || row >= static_cast<int>(rows_.size())) {
    chosen_.reset();
    ok_->setEnabled(false);
    return;
  }
  chosen_ = rows_[static_cast<std::size_t>(row)].unit;
  ok_->setEnabled(chosen_->mark != 'R');
}

}  // namespace lanshan::poststructure
