/*
 * Turns stored structure records into up to eight printed forms. run() reads its tables, settles
 * which unit's records count, sums them in AnnualSums and packs the figures of each form into text
 * lines before the first form goes out. Each prepared form is then written to a work table, read
 * back from it and handed to output_ with its report variables. A fault or a refusal at any stage
 * ends the run, and forms already handed out are not taken back.
 */
#include "poststructure/stprint.h"

#include <algorithm>
#include <map>

#include "data/subordinate_units.h"
#include "data/table_catalogue.h"
#include "poststructure/annual_form_rows.h"
#include "poststructure/annual_sums.h"
#include "poststructure/annual_unit_list.h"
#include "poststructure/series_names.h"
#include "poststructure/stlist1.h"
#include "poststructure/structure_rules.h"
#include "poststructure/summary_records.h"
#include "report/report_runner.h"
#include "text/strings.h"
#include "ui/context.h"
#include "ui/table_error.h"

namespace lanshan::poststructure {

using data::TableCatalogue;

namespace {

struct FormRun {
  int form;
  FundingScope scope;
};

// The order here is the printing order: form 1 for the four scopes, then form 2 for the same four.
// Combinations for which sums.prints is false are skipped.
constexpr FormRun kRuns[8] = {
    {1, FundingScope::Full}, {1, FundingScope::Partial}, {1, FundingScope::SelfFinanced},
    {1, FundingScope::Combination}, {2, FundingScope::Full}, {2, FundingScope::Partial},
    {2, FundingScope::SelfFinanced}, {2, FundingScope::Combination}};

// emplace keeps the first name when a code occurs twice in the table.
std::map<std::string, std::string> names(const table::Table& t) {
  std::map<std::string, std::string> out;
  for (const auto& u : data::SubordinateUnits::rows(t)) out.emplace(u.code, u.name);
  return out;
}

// One number that does not fit voids the whole line, so a caller never gets a shortened one.
// Numbers keep their array order: 26 of them make a line of 156 characters.
template <std::size_t N>
std::optional<std::string> packLine(const std::array<long long, N>& numbers) {
  std::string out;
  for (long long n : numbers) {
    const auto slot = FigurePacking::rightAligned(n, 6);
    if (!slot) return std::nullopt;
    out += *slot;
  }
  return out;
}

}  // namespace

Stprint::Stprint(ui::Context& ctx, QWidget* parent) : ctx_(ctx), parent_(parent) {
  // The default output reads ctx_ and parent_ through `this` at each call, so this object must
  // outlive its use. setOutput replaces it as a whole; a substitute must return true for the run
  // to go on to the next form.
  output_ = [this](const QString& name, const report::RowSource& rows,
                   const report::ReportVariables& vars) {
    report::ReportRunner runner(ctx_.interaction);
    return runner.preview(name, ctx_.places.installation(), rows, vars, parent_);
  };
}

void Stprint::run() {
  auto& ui = ctx_.interaction;
  const QString title = QString::fromUtf8(StructureRules::kTitle);
  const auto& state = ctx_.state;
  const bool wide = ui.message(parent_, QStringLiteral("是否使用宽行打印机?"), title,
                               ui::Icon::Question, ui::Buttons::YesNo) == ui::Answer::Yes;
  const std::string own = text::trim(state.mycompcode);

  std::vector<StructureRecord> records;  // under the using unit, in code order
  std::vector<std::string> seriesNames;
  std::vector<UnitType> types;
  std::map<std::string, std::string> departments, level3;
  std::optional<std::string> fault;
  // A bad record ends only the lambda. Its message travels out in `fault` and is shown below,
  // apart from the failures that make guarded return false.
  const bool read = ui::guarded(ui, parent_, [&] {
    const auto t = TableCatalogue::open(ctx_.places, state.folders, TableCatalogue::kStData);
    const auto order = t.order([](const table::Record& r) { return std::string(r.raw("COMPCODE")); });
    for (const auto& r : t.readMany(order)) {
      // Prefix test over the length of the own code: with own "001", the codes "001" and "001002"
      // pass and "002" does not. A code that cannot be read counts as empty and is skipped,
      // without a message, as long as own is not empty.
      if (StructureRecordIo::code(r).value_or("").compare(0, own.size(), own) != 0) continue;
      StructureRecord rec;
      if ((fault = StructureRecordIo::read(r, TableCatalogue::kStData.file, rec))) return;
      records.push_back(std::move(rec));
    }
    seriesNames = SeriesNames::load(ctx_.places, state.folders);
    types = SeriesNames::unitTypes(ctx_.places, state.folders);
    departments = names(TableCatalogue::open(ctx_.places, state.folders, TableCatalogue::kSubcomp));
    level3 = names(TableCatalogue::open(ctx_.places, state.folders, TableCatalogue::kSsubcomp));
  }, title);
  if (!read) return;
  if (fault) {
    ui.stop(parent_, QString::fromStdString(*fault), title);
    return;
  }
  if (records.empty()) {
    ui.message(parent_, QString::fromUtf8(kNoData), title, ui::Icon::Information, ui::Buttons::Ok);
    return;
  }

  std::vector<std::string> codes;
  for (const auto& r : records) codes.push_back(r.compcode);
  NamedUnit unit{own, state.mycompname};
  // When ownUnitAtOnce holds, the list is not shown and `unit` stays the using unit. Otherwise
  // leaving the list without a choice ends the run without a message.
  if (!AnnualUnitList::ownUnitAtOnce(codes, own)) {
    Stlist1 list(ctx_, AnnualUnitList::build(codes, own, state.mycompname, departments, level3),
                 parent_);
    ctx_.forms().run(list);
    if (!list.chosen()) return;
    unit = *list.chosen();
  }
  const std::string chosen = text::trim(unit.code);

  AnnualSums sums;
  for (const auto& r : records) {
    // The same prefix test, now with the chosen unit: for "001002" the record "001002005" is
    // summed, while "001" and "001003" are left out.
    if (r.compcode.compare(0, chosen.size(), chosen) != 0) continue;
    if (const auto stop = sums.add(r)) {
      ui.stop(parent_, QString::fromStdString(*stop), title);
      return;
    }
  }
  // The sums are closed once, after the last add and before prints, sums and fundingText are asked
  // below.
  sums.close();

  // Every line of every form that prints is made before the first prints,
  // so that a sum too wide for its six characters stops the whole run.
  struct Prepared {
    FormRun run;
    std::vector<std::string> lines;
  };
  std::vector<Prepared> prepared;
  for (const FormRun& run : kRuns) {
    if (!sums.prints(run.form, run.scope)) continue;
    const FundingSums& s = sums.sums(run.scope);
    Prepared p{run, {}};
    const std::string who = unit.name + "(" + sums.fundingText(run.form, run.scope) + ")";
    if (run.form == 1) {
      const auto lines = s.form1();
      for (const auto& line : lines) {
        const auto packed = packLine(line);
        if (!packed) {
          // Tests the numbers again one by one to find the first that does not fit. Column 0
          // stands for all series and column n for seriesNames[n - 1], so column 3 takes the third
          // name, or is called "第3系列" when fewer than three names were loaded.
          int column = 0;
          while (column < 26 && FigurePacking::rightAligned(line[column], 6)) ++column;
          const std::string what = column == 0 ? std::string("全部系列")
                                   : column - 1 < static_cast<int>(seriesNames.size())
                                       ? seriesNames[column - 1] + "系列"
                                       : "第" + std::to_string(column) + "系列";
          ui.stop(parent_, QString::fromStdString(sumTooLarge(who, what)), title);
          return;
        }
        p.lines.push_back(*packed);
      }
    } else {
      const auto lines = s.form2();
      for (std::size_t k = 0; k < lines.size(); ++k) {
        const auto packed = packLine(lines[k]);
        if (!packed) {
          const std::string what = k == 13 ? std::string("各单位类型")
                                   : k < types.size() ? types[k].name + "类单位"
                                                      : "第" + std::to_string(k + 1) + "类单位";
          ui.stop(parent_, QString::fromStdString(sumTooLarge(who, what)), title);
          return;
        }
        p.lines.push_back(*packed);
      }
    }
    prepared.push_back(std::move(p));
  }

  std::vector<std::string> typeNames;
  for (const auto& t : types) typeNames.push_back(t.name);
  // From here on forms go out one at a time: if the third fails, the first two have already been
  // handed to output_.
  for (const Prepared& p : prepared) {
    const FundingSums& s = sums.sums(p.run.scope);
    const auto& table = p.run.form == 1 ? TableCatalogue::kStprint1 : TableCatalogue::kStprint2;
    const std::string fundText = sums.fundingText(p.run.form, p.run.scope);
    std::optional<table::Record> work;
    if (!ui::guarded(ui, parent_, [&] {
          // The work table is created anew for each form and gets a single record. It is closed
          // before it is opened again for reading, and `work` is filled last, so the code below
          // may use it once guarded has returned true.
          auto t = TableCatalogue::create(ctx_.places, state.folders, table);
          table::Record r = t.blank();
          r.setText("ST01", unit.name);
          r.setText(p.run.form == 1 ? "STFUND" : "ST02", fundText);
          // Form 1 keeps its funding text in STFUND, so its lines start at ST02. Form 2 keeps that
          // text in ST02, so its lines start at ST03. Line i = 10 therefore lands in ST12 for form
          // 1 and in ST13 for form 2.
          const int first = p.run.form == 1 ? 2 : 3;
          for (std::size_t i = 0; i < p.lines.size(); ++i)
            r.setRaw(QString::asprintf("ST%02d", first + static_cast<int>(i)).toStdString(), p.lines[i]);
          t.append(r);
          t.close();
          work = TableCatalogue::open(ctx_.places, state.folders, table).read(1);
        }, title))
      return;
    ui.message(parent_, QString::fromStdString(sums.announcement(p.run.form, p.run.scope)), title,
               ui::Icon::None, ui::Buttons::Ok);
    report::ReportVariables vars = report::ReportVariables::programWide(state);
    vars.set("STCOMPNAME", QString::fromStdString(work->text("ST01")));
    vars.set("STFUND", QString::fromStdString(work->text(p.run.form == 1 ? "STFUND" : "ST02")));
    // Each ITEM variable up to kSeriesCount is set, with an empty text where no series name was
    // loaded.
    for (int n = 1; n <= kSeriesCount; ++n)
      vars.set(QString::asprintf("ITEM%02d", n),
               n <= static_cast<int>(seriesNames.size()) ? QString::fromStdString(seriesNames[n - 1])
                                                         : QString());
    for (int line = 0; line < 14; ++line)
      for (int c = 0; c < 5; ++c)
        vars.set(QString::asprintf("STEL_%d_%d", line + 1, c + 1), s.tel[line][c]);
    for (int c = 0; c < 3; ++c) vars.set(QString::asprintf("STEL_15_%d", c + 1), s.pcount[c]);
    // The templates ending in A are used when the question about the wide printer was not answered
    // with yes.
    const QString templ = QString::fromLatin1(p.run.form == 1 ? (wide ? "STRUCT1" : "STRUCT1A")
                                                              : (wide ? "STRUCT2" : "STRUCT2A"));
    const bool printed = p.run.form == 1
                             ? output_(templ, AnnualFormRows::form1(*work), vars)
                             : output_(templ, AnnualFormRows::form2(*work, typeNames, s.tel), vars);
    if (!printed) return;
  }
}

}  // namespace lanshan::poststructure
