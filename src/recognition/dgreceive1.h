#pragma once
// DGRECEIVE1 ("认定人员数据接收"): the received recognised persons one at a
// time, read-only, with the checks of each in the panel "系统提示". Each is
// accepted or refused in two steps ("接  收" or "拒  绝", then "确  认"; "取  消"
// goes back); an accepted person is written to PERB.DBF at once. The form
// is left by "结  束" only, once every person is decided.
#include <QString>
#include <map>
#include <memory>

#include "recognition/received_person_view.h"
#include "recognition/recognition_receipt.h"
#include "ui/system_form.h"

class QLabel;
class QPushButton;

namespace lanshan::ui {
class TextEditor;
}

namespace lanshan::recognition {

class Dgreceive1 : public ui::SystemForm {
  Q_OBJECT
 public:
  Dgreceive1(ui::Context& ctx, std::unique_ptr<RecognitionReceipt> receipt,
             ReceiptCodeNames names, QWidget* parent = nullptr);
  ~Dgreceive1() override;

  const RecognitionReceipt& receipt() const { return *receipt_; }

 private:
  enum class Pending { None, Accept, Refuse };
  void build();
  void showCurrent();
  void firstStep(Pending what);
  void cancelStep();
  void confirmStep();
  void showCounters();
  void setMessage(const QString& text);

  std::unique_ptr<RecognitionReceipt> receipt_;
  ReceiptCodeNames names_;
  std::map<std::string, ui::TextEditor*> boxes_;
  std::map<std::string, QLabel*> labels_;
  QLabel* message_ = nullptr;
  QPushButton* accept_ = nullptr;
  QPushButton* refuse_ = nullptr;
  QPushButton* end_ = nullptr;
  Pending pending_ = Pending::None;
  bool acceptable_ = false;
};

}  // namespace lanshan::recognition
