/*
 * Shows the outcome of one applicant's review in a grid of captioned boxes. The constructor reads
 * the record, has ResultTexts turn it into strings in `shown_`, and then calls `build`, which only
 * lays those strings out and reads no applicant data itself. Box widths come from the table
 * structures where the text is a field or a name, and are given by hand for converted texts.
 */
#include "applicants/resultshow.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "applicants/applicant_form_data.h"
#include "data/perbase.h"
#include "applicants/displayed_record.h"
#include "data/installation_tables.h"
#include "ui/table_error.h"
#include "ui/display_boxes.h"
#include "ui/grid_rows.h"
#include "ui/text_editor.h"

namespace lanshan::applicants {
namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

ui::SystemForm::Options options() {
  ui::SystemForm::Behaviour b;
  b.menuBarOff = true;
  b.maximised = true;
  return {"RESULTSHOW", q("申报人员评审结果显示"), b};
}

}  // namespace

Resultshow::Resultshow(ui::Context& ctx, std::uint32_t recno, QWidget* parent)
    : SystemForm(ctx, options(), parent) {
  bool read = false;
  const auto record = readDisplayedRecord(ctx, this, recno, read);
  if (record) {
    const ApplicantFormData data(ctx.places, ctx.state.folders);
    // The name look-ups run inside `guarded`, so a table error there is reported and leaves `read`
    // false, although the record itself was found.
    read = ui::guarded(ctx.interaction, this, [&] {
      shown_ = ResultTexts::of(*record, ctx.state.mycompcode, data.resultNames());
    });
  }
  // `build` runs in either case; after a failure it lays out the boxes with the empty strings of a
  // default ResultShown.
  setLoaded(read);
  build();
}

// Each `put` makes one row of captions and boxes in the order given, so the order of these calls
// is the order on screen.
void Resultshow::build() {
  const ResultShown& s = shown_;
  const table::Structure& perbase = data::Perbase::structure();
  const ui::DisplayBoxes box(this);
  // Takes the width from the PERBASE field of that name, so `name` must be a real field there;
  // boxes without such a field go through `sized`.
  const auto field = [&](const char* name, const std::string& value) {
    return box.field(perbase, name, value);
  };
  // Boxes that show a name rather than a field of the record.
  const int userName = ui::fieldWidth(data::InstallationTables::pass2(), "NAME");
  const int unitName = ui::fieldWidth(data::InstallationTables::subcomp(), "NAME");
  const auto user = [&](const char* name, const std::string& value) {
    return box.sized(name, userName, value);
  };
  const auto label = [&](const char* caption) { return box.label(caption); };
  // Widths count two columns for a Chinese character: three characters make 6 here, and four
  // digits plus three characters make 10 below.
  const int conclusion = 6;  // "未通过"
  const int test = 10;       // a year and "年合格"

  auto* grid = new QGridLayout;
  ui::GridRows rows(grid);
  rows.put({label("编　号"), field("CODE", s.code), label("姓名"), field("NAME", s.name)});
  rows.put({label("身份证号"), field("ID", s.id), label("工作单位"), field("COMPANY", s.company)});
  rows.put({label("主管部门"), box.sized("DEPARTMENT", unitName, s.department)});
  // The date arrives as converted text, so its width is stated here instead of being taken from
  // the table.
  rows.put({label("签收人"), user("RECEIVER", s.receiver), label("签收日期"),
            box.sized("RCVDATE", 8, s.receiptDate)});
  QLabel* place = label("签收地点");
  // The place has no value in ResultShown: its caption is greyed and its box is passed an empty
  // text.
  place->setEnabled(false);
  rows.put({label("签收时间"), field("RCVTIME", s.receiptTime), place, box.sized("PLACE", unitName, "")});
  rows.put({label("破格结论"), box.sized("PGRESULT", conclusion, s.exceptional), label("破格维护"),
            user("PGINPUT", s.exceptionalBy)});
  rows.put({label("破格审核"), user("PGCHECK", s.exceptionalAuditedBy)});
  rows.put({label("测试结果"), box.sized("DBRESULT", test, s.test), label("测试维护"),
            user("DBINPUT", s.testBy)});
  rows.put({label("测试审核"), user("DBCHECK", s.testAuditedBy)});
  // The counts are already text, with a space for 0, yet their boxes keep the width of the numeric
  // fields.
  rows.put({label("评审结果"), box.sized("TPRESULT", conclusion, s.vote), label("总票数"),
            field("PWNO", s.votes)});
  rows.put({label("赞成数"), field("PASSNO", s.votesFor), label("反对数"), field("FAILNO", s.votesAgainst)});
  rows.put({label("弃权数"), field("NONENO", s.abstentions)});
  rows.put({label("投票维护"), user("TPINPUT", s.voteBy), label("投票审核"),
            user("TPCHECK", s.voteAuditedBy)});
  rows.end();

  ui::DisplayBoxes::layOut(this, grid, q("退出"));
}

}  // namespace lanshan::applicants
