#pragma once
// The place choice: an option group of two buttons, one for drive "A:\" and
// one for the EMAIL folder, with the captions, the order and the option
// chosen at opening of its member form.
#include <QWidget>
#include <optional>

#include "data/exchange_place.h"

class QRadioButton;

namespace lanshan::ui {

class PlaceChoice : public QWidget {
  Q_OBJECT
 public:
  struct Member {
    QString label;                           // "存入：", "数据路径" …
    QString first, second;                   // the captions of options 1 and 2
    data::ExchangePlace firstPlace = data::ExchangePlace::DriveA;  // option 1's place
    std::optional<int> chosenAtOpening = 1;  // 1, 2 or none
  };
  // The members' captions and orders.
  static Member upload();        // TOFLPY1-3: "A盘", "Email文件夹", option 1
  static Member browse();        // VIEWDATA: "A", "EMAIL", option 2
  static Member receive();       // DRIVER: "A盘", "Email文件夹", option 1
  static Member distribution(const QString& label);  // COMPDIST, COMPRECV: "A", "Email"

  PlaceChoice(const Member& member, QWidget* parent);

  // The place of the option chosen; nullopt while none is.
  std::optional<data::ExchangePlace> place() const;
  void choose(data::ExchangePlace place);
  QRadioButton* option(int n) const { return n == 1 ? first_ : second_; }

 signals:
  void chosen(data::ExchangePlace place);

 private:
  Member member_;
  QRadioButton* first_;
  QRadioButton* second_;
};

}  // namespace lanshan::ui
