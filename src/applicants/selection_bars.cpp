/*
 * Guards the way into the applicant selection. Each bar counts the applicants afresh, stops with
 * its own message when there are none of the kind it needs, and otherwise opens the selection with
 * the mode that tells it what to do. `checked` holds the shared part, count and refusal; the bars
 * supply the test and the text.
 */
#include "applicants/selection_bars.h"

#include <functional>
#include <optional>

#include "applicants/applicant_counts.h"
#include "applicants/applicant_selection.h"
#include "ui/table_error.h"

namespace lanshan::applicants {
namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

// The counts, or nullopt when the table could not be read (the operator
// has been told).
std::optional<ApplicantCounts> counts(ui::Context& ctx, QWidget* parent) {
  // Stays empty when the count throws, which is how the caller tells a failed read from a table
  // with zero applicants.
  std::optional<ApplicantCounts> out;
  ui::guarded(ctx.interaction, parent,
              [&] { out = ApplicantCounts::of(ctx.places, ctx.state.folders); });
  return out;
}

// Opens F_COMBO with `mode` when the table holds what `enough` asks for;
// otherwise shows `refusal`.
bool checked(ui::Context& ctx, QWidget* parent,
             const std::function<bool(const ApplicantCounts&)>& enough, const char* refusal) {
  const auto c = counts(ctx, parent);
  // No second message here: the read error has been reported, and the refusal text would wrongly
  // claim that there are no applicants.
  if (!c) return false;
  if (enough(*c)) return true;
  ctx.interaction.stop(parent, q(refusal), q(ui::kSystemInfo));
  return false;
}

}  // namespace

void modifyApplicantsBar(ui::Context& ctx, QWidget* parent) {
  if (checked(
          ctx, parent, [](const ApplicantCounts& c) { return c.unnumbered > 0; },
          "系统中没有未编码的市内评审人员数据可以修改！"))
    selectApplicants(ctx, "MODIFY", parent);
}

void deleteUnnumberedBar(ui::Context& ctx, QWidget* parent) {
  if (checked(
          ctx, parent, [](const ApplicantCounts& c) { return c.unnumbered > 0; },
          "系统中没有未编码的申报人员数据可以删除！"))
    selectApplicants(ctx, "DELETE", parent);
}

// Counts first and asks second, so the operator is not asked to confirm a deletion with nothing to
// delete. The selection opens only after a yes.
void deleteNumberedBar(ui::Context& ctx, QWidget* parent) {
  if (!checked(
          ctx, parent, [](const ApplicantCounts& c) { return c.numbered > 0; },
          "系统中没有已编码的个人，不能进行数据删除！"))
    return;
  if (!ctx.interaction.confirm(
          parent, q("在删除已编码的个人数据时，请确保没有其他用户正在使用本系统！\n真的删除吗？"),
          q(ui::kSystemInfo)))
    return;
  selectApplicants(ctx, "DEL_FIRST_ONE", parent);
}

// `mode` is handed on unchanged, and numbered and unnumbered applicants both count towards the
// check.
void printApplicantsBar(ui::Context& ctx, const char* mode, QWidget* parent) {
  if (checked(
          ctx, parent, [](const ApplicantCounts& c) { return c.total() > 0; },
          "个人数据还没有输入，不能进行打印！"))
    selectApplicants(ctx, mode, parent);
}

}  // namespace lanshan::applicants
