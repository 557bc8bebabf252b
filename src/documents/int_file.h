#pragma once
// INT_FILE: the administrator sets the next free document number. The box
// shows the counter; "确认" is enabled only once the box has been changed,
// and writes the number as typed, lower or shorter than before.
#include "documents/document_number_form.h"

namespace lanshan::documents {

class IntFile : public DocumentNumberForm {
  Q_OBJECT
 public:
  explicit IntFile(ui::Context& ctx, QWidget* parent = nullptr);

 private:
  void confirm();
};

}  // namespace lanshan::documents
