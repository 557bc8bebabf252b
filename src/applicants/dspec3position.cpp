/*
 * Offers the leadership positions as options and stores the checked id as a number in position_1,
 * leaving the state alone until the operator confirms.
 */
#include "applicants/dspec3position.h"

#include <QButtonGroup>
#include <QPushButton>

namespace lanshan::applicants {

QString Dspec3Position::positionText(int position) {
  static const char* const kTexts[kPositions] = {
      "学校党政领导正职（校长、园长、党组织书记）",
      "学校党政领导副职（副校长、副园长、党组织副书记）",
      "教研机构领导正职（教科院院长、教研室主任、党组织书记）",
      "教研机构领导副职（教科院副院长、教研室副主任、党组织副书记）",
      "未担任校级领导职务（未担任学校和教研机构党政领导职务）",
  };
  // Positions count from 1 and the array from 0; a number outside 1 to 5 gives an empty text.
  if (position < 1 || position > kPositions) return {};
  return kTexts[position - 1];
}

Dspec3Position::Dspec3Position(ui::Context& ctx, QWidget* parent)
    : ModalPicker(ctx, "DSPEC3-POSITION", parent), ctx_(ctx), options_(new QButtonGroup(this)) {
  setWindowTitle("中小学行政（党政）职务选择");
  QStringList positions;
  // Added in ascending order because the checked id is stored as the position itself.
  for (int i = 1; i <= kPositions; ++i) positions << positionText(i);
  QPushButton* ok = addOptions(options_, positions);
  connect(ok, &QPushButton::clicked, this, &Dspec3Position::confirm);
}

void Dspec3Position::confirm() {
  ctx_.state.position_1 = options_->checkedId();
  accept();
}

}  // namespace lanshan::applicants
