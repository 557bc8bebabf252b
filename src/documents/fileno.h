#pragma once
// FILENO "发文起始文号设定": the first document number of a run of the
// applicant road, preset with the next free number. "确认" hands the
// number to the road; "取消" ends the run.
#include <optional>
#include <string>

#include "documents/document_number_form.h"

namespace lanshan::documents {

class Fileno : public DocumentNumberForm {
  Q_OBJECT
 public:
  Fileno(ui::Context& ctx, const std::string& nextFree, QWidget* parent = nullptr);

  const std::optional<std::string>& start() const { return start_; }

 private:
  std::optional<std::string> start_;
};

}  // namespace lanshan::documents
