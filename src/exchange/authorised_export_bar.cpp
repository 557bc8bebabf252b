/*
 * Runs the export from the menu bar as a chain of checks, each of which ends it with a message or
 * a silent return. exportAuthorisedResults() opens the applicants, counts the export set, asks,
 * and lets the user choose a place; exportTo() then tests that place and writes. The table and
 * predicate made at the start are handed through to the write, so the file is selected by the rule
 * that gave the counts.
 */
#include "exchange/authorised_export_bar.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "data/exchange_folder.h"
#include "data/receive_file_names.h"
#include "exchange/authorised_export.h"
#include "exchange/driver.h"
#include "exchange/place_file.h"
#include "platform/received_path.h"
#include "ui/context.h"
#include "ui/table_error.h"

namespace lanshan::exchange {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

void exportTo(ui::Context& ctx, QWidget* parent, const table::Table& perbase,
              const table::Predicate& exportSet, const std::string& driver6Name) {
  ui::Interaction& ia = ctx.interaction;
  const QString title = QString::fromUtf8(ui::kSystemInfo);
  const auto name = data::ReceiveFileNames::authorisedExport(ctx.state.mycompcode);
  if (!name) return ia.stop(parent, QString::fromUtf8(kNoFileName), title);
  // Plain joining, so the place must bring its own closing backslash: "A:\" and the file name make
  // one path. This text is for messages and for receivedPath; the file itself is reached through
  // the path that returns.
  const std::string target = driver6Name + *name;
  const auto path = platform::receivedPath(ctx.places, target);
  if (!path)
    return ia.stop(parent, q(AuthorisedExport::unwritable(driver6Name, target,
                                                          "该位置指向本系统所在目录和A:\\盘以外。")),
                   title);
  // The place is tried before the question, as every upload tries it.
  const data::ExchangePlace place = AuthorisedExport::placeOf(driver6Name);
  const auto folder = data::ExchangeFolder::of(ctx.places, ctx.state.folders, place);
  if (!folder || !data::ExchangeFolder::writable(*folder))
    return ia.stop(parent, q(data::ExchangeFolder::unwritableMessage(place)), title);
  std::error_code ec;
  // With an error code given, exists() answers false instead of throwing when the place cannot be
  // examined. The question is then skipped and the write itself has to report the trouble.
  if (std::filesystem::exists(*path, ec) &&
      !ia.confirm(parent, QStringLiteral("指定位置已存在授权评委会评审结果上报数据，是否覆盖？"), title))
    return;
  try {
    AuthorisedExport::write(perbase, exportSet, *path);
  } catch (const table::TableError& e) {
    // Caught here so that the message can name the place and the target, which the caller's guard
    // is not given.
    return ia.stop(parent, q(AuthorisedExport::unwritable(driver6Name, target, e.what())), title);
  }
  ia.stop(parent, q(AuthorisedExport::endMessage(driver6Name, target)), title);
}

}  // namespace

void exportAuthorisedResults(ui::Context& ctx, QWidget* parent) {
  std::string driver6_name;  // empty until DRIVER returns a place
  ui::Interaction& ia = ctx.interaction;
  const QString title = QString::fromUtf8(ui::kSystemInfo);
  // A return inside the lambda ends the whole export, since nothing follows the guarded call.
  ui::guarded(ia, parent, [&] {
    if (const auto refusal = AuthorisedExport::ownUnitRefusal(ctx.places, ctx.state.folders))
      return ia.stop(parent, q(*refusal), title);
    const table::Table perbase = AuthorisedExport::applicants(ctx.places, ctx.state.folders);
    const table::Predicate exportSet = AuthorisedExport::exportSet(perbase);
    const ExportCounts counts = AuthorisedExport::count(perbase, exportSet);
    // Stopping here also keeps question() from being asked with no level to list.
    if (counts.senior == 0 && counts.intermediate == 0)
      return ia.stop(parent,
                     QStringLiteral("系统中没有经审核的授权评委会评审数据记录，不能上报！"), title);
    if (!ia.confirm(parent, q(AuthorisedExport::question(counts)), title)) return;
    Driver driver(ctx, driver6_name, parent);
    // The string handed to the form is read only after run() has returned, so it has to be
    // declared outside and outlive the form.
    ctx.forms().run(driver);
    if (driver6_name.empty()) return;  // the place choice was cancelled
    exportTo(ctx, parent, perbase, exportSet, driver6_name);
  });
}

}  // namespace lanshan::exchange
