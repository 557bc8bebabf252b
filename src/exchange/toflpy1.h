#pragma once
// TOFLPY1: a department, district or bureau writes the chosen unnumbered
// applicants upward, with the copy of its own-unit table and their photos.
#include "exchange/upload_list_form.h"

namespace lanshan::exchange {

class Toflpy1 : public UploadListForm {
  Q_OBJECT
 public:
  explicit Toflpy1(ui::Context& ctx, QWidget* parent = nullptr);
};

}  // namespace lanshan::exchange
