#pragma once
// CMTINPUT2: the entry of one committee member for the committee and panel
// chosen in CMT_COMBO. It proposes the next member code when it opens and
// saves at most one member ("保存"); "清除" empties what a clerk types for
// the next person and keeps what members of one committee share.
#include "evaluation/member_form.h"

namespace lanshan::evaluation {

class Cmtinput2 : public MemberForm {
  Q_OBJECT
 public:
  Cmtinput2(ui::Context& ctx, std::string committee, std::string level, QWidget* parent = nullptr)
      : MemberForm(ctx, Mode::Input, {std::move(committee), std::move(level), {}}, parent) {}
};

}  // namespace lanshan::evaluation
