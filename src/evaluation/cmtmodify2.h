#pragma once
// CMTMODIFY2: the modification of the member chosen in CMTCHOICE. It
// rewrites every field but the member code and the panel; a member deleted
// meanwhile is reported and nothing is written.
#include "evaluation/member_form.h"

namespace lanshan::evaluation {

class Cmtmodify2 : public MemberForm {
  Q_OBJECT
 public:
  Cmtmodify2(ui::Context& ctx, std::string committee, std::string level, std::string member,
             QWidget* parent = nullptr)
      : MemberForm(ctx, Mode::Modify, {std::move(committee), std::move(level), std::move(member)},
                   parent) {}
};

}  // namespace lanshan::evaluation
