/*
 * Takes a chosen place to one of three ends: a file passed to the audit callback, a merge into the
 * applicants' table, or a folder name written into the caller's string. confirm is where the
 * button's click arrives; it lets run pick the work by mode, turns the exceptions thrown there
 * into messages, and closes the dialog if handOver has set handedOver_. Work that ends in stop
 * leaves the dialog open with the button disabled, and the place choice's chosen signal enables it
 * again.
 */
#include "exchange/driver.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "data/installation_lock.h"
#include "data/table_catalogue.h"
#include "exchange/city_return_merge.h"
#include "exchange/complist.h"
#include "exchange/receive_locator.h"
#include "exchange/received_file_fault.h"
#include "ui/place_choice.h"
#include "ui/table_error.h"

namespace lanshan::exchange {
namespace {

constexpr const char* kInfo = "系统信息";
constexpr const char* kNotice = "系统提示";
constexpr const char* kNothingThere = "指定位置没有所需的数据！";

QString q(const std::string& s) { return QString::fromStdString(s); }

// True means no departments are set up at all; false means they are, but none of their files was
// found. Both texts warn that self-evaluated junior staff will get no codes.
std::string fallbackWarning(bool noDepartments) {
  if (noDepartments)
    return "系统尚未设置下级主管部门数据，\n\n但发现与本系统所设主管部门相同的单位上报数据！\n"
           "请核实。\n如想接收，请不要接收区局自评初级人员数据，因为系统将不作编码！";
  return "指定位置未发现下级单位报来的数据，\n\n只发现与本系统所设主管部门相同的单位上报数据！\n\n"
         "请核实。\n\n请谨慎接收，系统对区局自评初级人员不作编码！";
}

CityReturnKind kindOf(DriverMode mode) {
  switch (mode) {
    case DriverMode::TestResults:
      return CityReturnKind::TestResults;
    case DriverMode::EvaluationResults:
      return CityReturnKind::EvaluationResults;
    // run calls this for the three merging modes alone, so what falls through to here is
    // DriverMode::Numbers.
    default:
      return CityReturnKind::Numbers;
  }
}

}  // namespace

Driver::Driver(ui::Context& ctx, DriverMode mode, ReceiptHandOver audit, QWidget* parent)
    : Driver(ctx, mode, std::move(audit), nullptr, parent) {}

// Only the string's address is kept, and confirm writes through it later, so the string must
// outlive the dialog.
Driver::Driver(ui::Context& ctx, std::string& driver6Name, QWidget* parent)
    : Driver(ctx, DriverMode::ExportPlace, {}, &driver6Name, parent) {}

Driver::Driver(ui::Context& ctx, DriverMode mode, ReceiptHandOver audit, std::string* driver6Name,
               QWidget* parent)
    : SystemForm(ctx, {"DRIVER", QStringLiteral("驱动器路径选择"), {.helpTopic = "999"}}, parent),
      mode_(mode),
      audit_(std::move(audit)),
      driver6Name_(driver6Name) {
  auto* layout = new QVBoxLayout(this);
  place_ = new ui::PlaceChoice(ui::PlaceChoice::receive(), this);
  layout->addWidget(place_);
  auto* buttons = new QHBoxLayout;
  ok_ = new QPushButton(QStringLiteral("确定"), this);
  ok_->setObjectName(QStringLiteral("cmdOk"));
  auto* cancel = new QPushButton(QStringLiteral("取消"), this);
  cancel->setObjectName(QStringLiteral("cmdCancel"));
  buttons->addWidget(ok_);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  connect(place_, &ui::PlaceChoice::chosen, this, [this] { ok_->setEnabled(true); });
  connect(ok_, &QPushButton::clicked, this, &Driver::confirm);
  connect(cancel, &QPushButton::clicked, this, [this] { leave(QDialog::Rejected); });
}

void Driver::confirm() {
  const auto place = place_->place();
  // The constructor leaves the button enabled, so a click may come before a place is chosen.
  if (!place) return;
  if (mode_ == DriverMode::ExportPlace) {
    if (driver6Name_) *driver6Name_ = data::ExchangePlaces::folder(*place, context().state.folders);
    leave(QDialog::Accepted);
    return;
  }
  try {
    run(*place);
  } catch (const table::TableError& e) {
    ui::reportTableError(context().interaction, this, e);
    ok_->setEnabled(false);
  } catch (const ReceivedFileFault& e) {
    stop(e.what(), kInfo);
  } catch (const data::InstallationBusy& e) {
    stop(e.what(), kInfo);
  } catch (const MergeFailure& e) {
    stop(e.what(), kInfo);
  }
  if (handedOver_) leave(QDialog::Accepted);
}

void Driver::run(data::ExchangePlace place) {
  switch (mode_) {
    case DriverMode::BasicUnits:
      receiveFromBasicUnits(place);
      break;
    case DriverMode::Departments:
      receiveFromDepartments(place);
      break;
    case DriverMode::Numbers:
    case DriverMode::TestResults:
    case DriverMode::EvaluationResults:
      mergeCityReturn(place, kindOf(mode_));
      break;
    case DriverMode::ExportPlace:
      break;
  }
}

void Driver::receiveFromBasicUnits(data::ExchangePlace place) {
  const ReceiveLocator locator(context().places, context().state, place);
  const auto file = locator.basicUnitFile();
  if (!file)
    return stop(std::string(kNothingThere) +
                    "\n\n请确认A:\\盘或EMAIL文件夹内是否存在‘PER000.DBF’文件。",
                kInfo);
  if (file->count == 0) return stop("上报数据中只有库的结构，没有申报人员的记录！", kInfo);
  handOver(kSenderNone, *file);
}

void Driver::receiveFromDepartments(data::ExchangePlace place) {
  const ReceiveLocator locator(context().places, context().state, place);
  const DepartmentScan scan = locator.departments();
  // Uses the context's own stop, not Driver::stop: each unreadable file is reported, the button
  // stays enabled, and the departments that could be read are still offered.
  for (const std::string& passedOver : scan.unreadable)
    context().interaction.stop(this, q(passedOver), QString::fromUtf8(kInfo));
  if (scan.found.empty()) return receiveOwnUpwardFile(place, scan.noDepartments);
  std::size_t chosen = 0;  // comp_token: the first department found
  if (scan.found.size() >= 2) {
    std::vector<QString> names;
    for (const FoundDepartment& d : scan.found) names.push_back(q(d.name));
    Complist list(context(), names, this);
    context().forms().run(list);
    // names was filled in the order of scan.found, so a row is also an index there: row 1 takes
    // found[1]. With no row confirmed, chosen stays 0 and the receipt goes on.
    if (const auto row = list.confirmedRow(); row && *row < scan.found.size()) chosen = *row;
  }
  const FoundDepartment& d = scan.found[chosen];
  handOver(d.code, d.received);
}

void Driver::receiveOwnUpwardFile(data::ExchangePlace place, bool noDepartments) {
  const ReceiveLocator locator(context().places, context().state, place);
  const auto own = locator.ownUpwardFile();
  if (!own || own->count == 0) return stop(kNothingThere, kNotice);
  // This warning asks nothing: once it is closed, the file is handed over.
  context().interaction.stop(this, q(fallbackWarning(noDepartments)), QString::fromUtf8(kInfo));
  handOver(kSenderNone, *own);
}

void Driver::mergeCityReturn(data::ExchangePlace place, CityReturnKind kind) {
  // Disabled before any work, because the return after a refused question does not pass through
  // stop and would otherwise leave the button enabled.
  ok_->setEnabled(false);
  const auto name = CityReturn::fileName(kind, context().state.mycompcode);
  if (!name) return stop(kNoFileName, kInfo);
  const PlaceFile file = PlaceFile::at(context().places, context().state.folders, place, *name);
  if (!file.exists()) return stop(kNothingThere, kInfo);
  const CityReturn received = CityReturn::read(file, kind);
  if (received.takenCount() == 0) return stop(CityReturn::nothingTaken(kind), kNotice);
  if (!context().interaction.confirm(this, q(received.question()), QString::fromUtf8(kInfo)))
    return;
  const auto& folders = context().state.folders;
  const MergeOutcome outcome = CityReturnMerge::run(
      received,
      data::TableCatalogue::path(context().places, folders, data::TableCatalogue::kPerbase),
      data::InstallationLock::fileFor(context().places, folders));
  // A finished merge ends in stop too, so handedOver_ stays false and the dialog remains open
  // after the report.
  stop(CityReturnMerge::report(kind, outcome), kNotice);
}

void Driver::handOver(const std::string& sender, const LocatedFile& file) {
  // Set before the audit runs, so if the audit throws an error that confirm catches, the dialog
  // still closes after the message.
  handedOver_ = true;
  if (audit_) audit_(sender, file.file.path);
}

void Driver::stop(const std::string& text, const char* title) {
  context().interaction.stop(this, q(text), QString::fromUtf8(title));
  ok_->setEnabled(false);
}

}  // namespace lanshan::exchange
