#pragma once
// How the applicant form asks its pickers and shows the policy text. The
// dialogs themselves by default; tests put answers of their own in their
// place, as an operator would give them.
#include <QString>
#include <string>
#include <vector>

#include "applicants/dspec1.h"
#include "applicants/dspec432list.h"
#include "ui/context.h"

class QWidget;

namespace lanshan::applicants {

class ApplicantFormPickers {
 public:
  virtual ~ApplicantFormPickers() = default;
  // DSPEC1: writes dspec_1.
  virtual void qualifier(ui::Context& ctx, const Dspec1::Choices& choices, QWidget* parent);
  // DSPEC2: writes dspec_1 ("1" to "4").
  virtual void stage(ui::Context& ctx, QWidget* parent);
  // DSPEC3-POSITION: writes position_1.
  virtual void position(ui::Context& ctx, QWidget* parent);
  // DSPEC432LIST: true with both results set on "确认"; false on "退出".
  virtual bool course(ui::Context& ctx, const std::vector<Dspec432List::Course>& courses,
                      std::string& token, std::string& token1, QWidget* parent);
  // TJSHOW with the title "政策查询".
  virtual void policy(ui::Context& ctx, const QString& text, QWidget* parent);
};

}  // namespace lanshan::applicants
