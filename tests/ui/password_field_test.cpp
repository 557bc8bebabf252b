/*
 * Checks that showAsStars sets password echo mode and makes the field's style answer '*' as the
 * mask character.
 */
#include "ui/password_field.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QStyle>

#include "support/qt_app.h"

TEST(PasswordField, ShowsTypedCharactersAsStars) {
  lanshan::testing::qtApp();
  QLineEdit field;
  lanshan::ui::showAsStars(&field);
  EXPECT_EQ(field.echoMode(), QLineEdit::Password);
  EXPECT_EQ(field.style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, &field),
            '*');
}
