/*
 * Fetches one applicant record by number for a display, keeping a failed read apart from a read
 * that works but finds no live record.
 */
#include "applicants/displayed_record.h"

#include "data/perbase_store.h"
#include "ui/table_error.h"

namespace lanshan::applicants {

std::optional<table::Record> readDisplayedRecord(ui::Context& ctx, QWidget* parent,
                                                std::uint32_t recno, bool& loaded) {
  std::optional<table::Record> record;
  loaded = ui::guarded(ctx.interaction, parent, [&] {
    record = data::PerbaseStore(ctx.places, ctx.state.folders).live(recno);
  });
  // Both cases end with loaded false, but only the missing record gets its box here.
  if (loaded && !record) {
    ctx.interaction.stop(parent, QStringLiteral("该申报人员已被删除或改变，请重新选择！"),
                         QString::fromUtf8(ui::kSystemInfo));
    loaded = false;
  }
  return record;
}

}  // namespace lanshan::applicants
