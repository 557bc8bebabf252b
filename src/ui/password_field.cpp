/*
 * Masks a line edit through a style of its own that overrides one hint and passes on the rest.
 */
#include "ui/password_field.h"

#include <QLineEdit>
#include <QProxyStyle>

namespace lanshan::ui {
namespace {

class StarStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* ret) const override {
    if (hint == SH_LineEdit_PasswordCharacter) return '*';
    return QProxyStyle::styleHint(hint, option, widget, ret);
  }
};

}  // namespace

void showAsStars(QLineEdit* field) {
  field->setEchoMode(QLineEdit::Password);
  auto* star = new StarStyle;
  // setStyle takes no ownership; as the field's child, the style is deleted with it.
  star->setParent(field);
  field->setStyle(star);
}

}  // namespace lanshan::ui
