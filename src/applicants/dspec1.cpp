/*
 * Asks a question with two answers whose wording depends on the codes chosen in the calling form,
 * and stores the answer in the shared dspec_1. The static functions work out the wording and the
 * stored text from their arguments alone; the dialog only connects them to the buttons and the
 * state.
 */
#include "applicants/dspec1.h"

#include <QButtonGroup>
#include <QPushButton>

#include "text/strings.h"

namespace lanshan::applicants {

namespace {

using text::prefixEquals;

bool isAnswerDigit(const std::string& s) { return prefixEquals(s, "1") || prefixEquals(s, "2"); }

}  // namespace

// Later tests overwrite earlier ones, so their order matters: nproffcode 249 with dspeccode 351
// ends with the acrobatics question, not the school stage.
Dspec1::Wording Dspec1::wordingFor(const Choices& c) {
  Wording w{"是否武功演员?", "武功类", "非武功类"};
  if ((prefixEquals(c.nproffcode, "149") && prefixEquals(c.specgrpcode, "123")) ||
      prefixEquals(c.nproffcode, "249"))
    w = {"任教学段选择", "高中", "初中、小学"};
  if (prefixEquals(c.specgrpcode, "236") || prefixEquals(c.specgrpcode, "237"))
    w = {"大专所学专业是否为法律专业?", "是", "不是"};
  if (prefixEquals(c.nproffcode, "187") || prefixEquals(c.nproffcode, "259") ||
      prefixEquals(c.nproffcode, "243"))
    w = {"大专学历的学制选择", "三年制", "二年制"};
  if (prefixEquals(c.dspeccode, "351")) w = {"是否杂技、舞蹈、戏曲武功演员？", "是", "不是"};
  return w;
}

std::string Dspec1::answer(int option, const Choices& c, const std::string& before) {
  std::string result = option == 1 ? "1" : "2";
  // The laboratory committees keep the specialty detail behind the digit.
  const bool laboratory = prefixEquals(c.specgrpcode, "144") || prefixEquals(c.specgrpcode, "244");
  // With committee 144, option 2 and "1ABC" held before, the result is "2ABC"; any other committee
  // gives plain "2".
  if (laboratory && isAnswerDigit(before)) result += before.substr(1);
  return result;
}

Dspec1::Dspec1(ui::Context& ctx, Choices choices, QWidget* parent)
    : ModalPicker(ctx, "DSPEC1", parent), ctx_(ctx), choices_(std::move(choices)),
      options_(new QButtonGroup(this)) {
  // Reads the member because the parameter has already been moved from.
  const Wording w = wordingFor(choices_);
  setWindowTitle(w.caption);
  QPushButton* ok = addOptions(options_, {w.option1, w.option2});
  connect(ok, &QPushButton::clicked, this, &Dspec1::confirm);
}

void Dspec1::confirm() {
  ctx_.state.dspec_1 = answer(options_->checkedId(), choices_, ctx_.state.dspec_1);
  accept();
}

}  // namespace lanshan::applicants
