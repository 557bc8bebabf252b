#pragma once
// TOFLPY2: a basic unit writes the chosen unnumbered applicants to
// PER000.DBF for its department.
#include "exchange/upload_list_form.h"

namespace lanshan::exchange {

class Toflpy2 : public UploadListForm {
  Q_OBJECT
 public:
  explicit Toflpy2(ui::Context& ctx, QWidget* parent = nullptr);
};

}  // namespace lanshan::exchange
