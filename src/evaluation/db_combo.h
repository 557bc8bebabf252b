#pragma once
// DB_COMBO: the condition dialog of the ability test, over the applicants
// who have to sit it (NOEDUC "01"; of an initial committee only the
// numbered ones). "INPUT" opens DBINPUT, "CHECK" opens DBCHECK, "PRINT"
// prints the object list DBMD after the printer dialog.
#include <string_view>

#include "evaluation/result_combo.h"

namespace lanshan::evaluation {

class DbCombo : public ResultCombo {
  Q_OBJECT
 public:
  // A mode word DB_COMBO does not know here gives no dialog (nullopt).
  static std::optional<ResultDialogMode> modeOf(std::string_view word);

  DbCombo(ui::Context& ctx, const ResultDialogMode& mode, QWidget* parent = nullptr);

 protected:
  void act(const ResultChoice& choice) override;
};

}  // namespace lanshan::evaluation
