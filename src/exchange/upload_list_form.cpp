/*
 * Loads the applicants once, when the form is built, and keeps them for two uses: as the rows of
 * the list and as the state an upload is checked against. A confirmed choice reaches write() as
 * positions in that list. UpwardUpload walks the table again and stops if a chosen position now
 * holds another ID.
 */
#include "exchange/upload_list_form.h"

#include "ui/table_error.h"

namespace lanshan::exchange {
namespace {

ui::SystemForm::Options options(const char* name, const QString& title) {
  return {name, title, {}};
}

}  // namespace

UploadListForm::UploadListForm(ui::Context& ctx, const char* name, const QString& title,
                               UploadKind kind, QWidget* parent)
    : PlaceListForm(ctx, options(name, title), parent), kind_(kind) {
  setLoaded(ui::guarded(ctx.interaction, this, [&] {
    candidates_ = UploadCandidates::load(ctx.places, ctx.state.folders);
  }));
  ui::MultiSelectList::Member member;
  member.confirmStaysEnabled = kind_ == UploadKind::BasicUnit;
  std::vector<QString> rows;
  rows.reserve(candidates_.size());
  // Rows must keep the order of candidates_, because the chosen positions index it.
  for (const UploadCandidate& c : candidates_) rows.push_back(QString::fromStdString(c.row));
  build(member, rows);
}

std::optional<std::string> UploadListForm::write(data::ExchangePlace place,
                                                 const std::vector<std::size_t>& chosen,
                                                 const Ask& overwrite) {
  UploadRequest request;
  request.kind = kind_;
  request.place = place;
  request.shown = candidates_;
  request.chosen = chosen;
  const UpwardUpload upload(context().places, context().state.folders,
                            context().state.mycompcode, clock_);
  outcome_ = upload.run(request, overwrite);
  // A failed upload returns its message just as a written one does, so outcome_ is what tells them
  // apart.
  if (outcome_->kind == UploadOutcome::Kind::Cancelled) return std::nullopt;
  return outcome_->message;
}

}  // namespace lanshan::exchange
