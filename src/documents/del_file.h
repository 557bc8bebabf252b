#pragma once
// DEL_FILE: the administrator takes a document number back from the persons
// who carry it. The dialog stays open for a further number until "取消".
#include "documents/document_number_form.h"

namespace lanshan::documents {

class DelFile : public DocumentNumberForm {
  Q_OBJECT
 public:
  explicit DelFile(ui::Context& ctx, QWidget* parent = nullptr);

 private:
  void confirm();
};

}  // namespace lanshan::documents
