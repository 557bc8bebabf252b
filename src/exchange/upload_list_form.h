#pragma once
// What TOFLPY1 and TOFLPY2 share: the unnumbered applicants in the list of
// persons to write to a place; "确定" writes the upload of the form's kind.
#include <optional>
#include <vector>

#include "exchange/place_list_form.h"
#include "exchange/upload_candidates.h"
#include "exchange/upward_upload.h"

namespace lanshan::exchange {

class UploadListForm : public PlaceListForm {
  Q_OBJECT
 public:
  const std::vector<UploadCandidate>& candidates() const { return candidates_; }

  // The clock that names the photo folder (tests fix it).
  void setClock(UpwardUpload::Clock clock) { clock_ = std::move(clock); }
  // What the last "确定" did; nullopt before it.
  const std::optional<UploadOutcome>& outcome() const { return outcome_; }

 protected:
  UploadListForm(ui::Context& ctx, const char* name, const QString& title, UploadKind kind,
                 QWidget* parent);

 private:
  std::optional<std::string> write(data::ExchangePlace place,
                                   const std::vector<std::size_t>& chosen,
                                   const Ask& overwrite) override;

  UploadKind kind_;
  std::vector<UploadCandidate> candidates_;
  UpwardUpload::Clock clock_ = UpwardUpload::systemClock;
  std::optional<UploadOutcome> outcome_;
};

}  // namespace lanshan::exchange
