#pragma once
// What TOFLPY1, TOFLPY2 and TOFLPY3 share: the persons in a multi-select
// list, the place choice "存入：", "确定" and "退出". "确定" writes the
// chosen persons to the place once, asking before a file there is
// overwritten, and tells what it did unless the operator kept the file;
// afterwards only "退出" works, whether or not a file was written, and a
// second file needs a new opening.
#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/exchange_place.h"
#include "ui/multi_select_list.h"
#include "ui/system_form.h"

class QPushButton;

namespace lanshan::ui {
class PlaceChoice;
}  // namespace lanshan::ui

namespace lanshan::exchange {

class PlaceListForm : public ui::SystemForm {
  Q_OBJECT
 public:
  using Ask = std::function<bool(const std::string& question)>;

  ui::MultiSelectList* selection() const { return list_; }
  ui::PlaceChoice* place() const { return place_; }
  QPushButton* confirmButton() const { return ok_; }

 protected:
  using SystemForm::SystemForm;
  // The list, the place choice, the buttons and the frame; once, after the
  // form has loaded its persons.
  void build(const ui::MultiSelectList::Member& member, const std::vector<QString>& rows);
  // Writes the persons chosen (their positions in the list); what the
  // operator is told, nullopt when the operator kept the file there.
  virtual std::optional<std::string> write(data::ExchangePlace place,
                                           const std::vector<std::size_t>& chosen,
                                           const Ask& overwrite) = 0;

 private:
  void confirm();

  ui::MultiSelectList* list_ = nullptr;
  ui::PlaceChoice* place_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace lanshan::exchange
