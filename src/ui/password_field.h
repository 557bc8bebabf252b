#pragma once
// Password fields show every typed character as "*", whatever character the
// platform's style would use.
class QLineEdit;

namespace lanshan::ui {

void showAsStars(QLineEdit* field);

}  // namespace lanshan::ui
