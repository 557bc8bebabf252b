/*
 * Builds a row of two radio buttons from a Member, which fixes the captions, the opening choice
 * and the place of option 1; option 2 stands for the remaining place. A click goes out through the
 * chosen signal, while place() reads the buttons themselves, so no second copy of the choice has
 * to be kept in step.
 */
#include "ui/place_choice.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace lanshan::ui {
namespace {

// Lets a Member store one place only: with DriveA as option 1, option 2 yields Email, and the
// reverse.
data::ExchangePlace other(data::ExchangePlace p) {
  return p == data::ExchangePlace::DriveA ? data::ExchangePlace::Email
                                          : data::ExchangePlace::DriveA;
}

}  // namespace

PlaceChoice::Member PlaceChoice::upload() {
  return {QStringLiteral("存入："), QStringLiteral("A盘"), QStringLiteral("Email文件夹"),
          data::ExchangePlace::DriveA, 1};
}

PlaceChoice::Member PlaceChoice::browse() {
  return {QStringLiteral("数据路径"), QStringLiteral("A"), QStringLiteral("EMAIL"),
          data::ExchangePlace::DriveA, 2};
}

PlaceChoice::Member PlaceChoice::receive() {
  return {QString(), QStringLiteral("A盘"), QStringLiteral("Email文件夹"),
          data::ExchangePlace::DriveA, 1};
}

PlaceChoice::Member PlaceChoice::distribution(const QString& label) {
  return {label, QStringLiteral("A"), QStringLiteral("Email"), data::ExchangePlace::DriveA, 1};
}

PlaceChoice::PlaceChoice(const Member& member, QWidget* parent)
    : QWidget(parent), member_(member) {
  setObjectName(QStringLiteral("PLACE"));
  first_ = new QRadioButton(member_.first, this);
  first_->setObjectName(QStringLiteral("PLACE1"));
  second_ = new QRadioButton(member_.second, this);
  second_->setObjectName(QStringLiteral("PLACE2"));
  auto* group = new QButtonGroup(this);
  // The ids match the option numbers that the click handler tests; Qt would otherwise assign
  // negative ones.
  group->addButton(first_, 1);
  group->addButton(second_, 2);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  if (!member_.label.isEmpty()) row->addWidget(new QLabel(member_.label, this));
  row->addWidget(first_);
  row->addWidget(second_);
  row->addStretch();
  // An empty chosenAtOpening equals neither number, so both buttons stay unchecked and place()
  // gives nullopt.
  if (member_.chosenAtOpening == 1) first_->setChecked(true);
  if (member_.chosenAtOpening == 2) second_->setChecked(true);
  // idClicked follows clicks, not setChecked, so neither the opening choice nor choose() emits
  // chosen.
  connect(group, &QButtonGroup::idClicked, this, [this](int id) {
    emit chosen(id == 1 ? member_.firstPlace : other(member_.firstPlace));
  });
}

std::optional<data::ExchangePlace> PlaceChoice::place() const {
  if (first_->isChecked()) return member_.firstPlace;
  if (second_->isChecked()) return other(member_.firstPlace);
  return std::nullopt;
}

void PlaceChoice::choose(data::ExchangePlace place) {
  (place == member_.firstPlace ? first_ : second_)->setChecked(true);
}

}  // namespace lanshan::ui
