#pragma once
// DRIVER ("驱动器路径选择"): the place choice behind every bar that receives
// applicant data, and behind the export of the authorised committees'
// results. "确定" takes the place ("A盘" or "Email文件夹") and, by mode:
//   1  hands PER000.DBF from basic units to the receipt audit;
//   2  hands the file of one department of SUBCOMP.DBF to the audit (the one
//      chosen in COMPLIST when two or more lie there), or failing any, after
//      a warning, the unit's own upward file;
//   3, 4, 5  merges the city's return of numbers, test results or evaluation
//      results into PERBASE.DBF after the operator's yes;
//   6  only sets driver6_name to the place chosen ("A:\" or the EMAIL
//      folder) and closes; "取消" leaves it as the caller set it.
// A message that ends a mode without a hand-over, and every run of modes 3
// to 5, leave "确定" disabled until a place option is chosen again. A
// hand-over closes the dialog once the audit has closed. The help topic is
// "999" while the dialog is open.
#include <QString>
#include <string>

#include "data/exchange_place.h"
#include "exchange/city_return.h"
#include "exchange/receipt_hand_over.h"
#include "ui/system_form.h"

class QPushButton;

namespace lanshan::ui {
class PlaceChoice;
}

namespace lanshan::exchange {

struct LocatedFile;

enum class DriverMode {
  BasicUnits = 1,
  Departments = 2,
  Numbers = 3,
  TestResults = 4,
  EvaluationResults = 5,
  ExportPlace = 6,
};

class Driver : public ui::SystemForm {
  Q_OBJECT
 public:
  // Modes 1 to 5; `audit` receives the files of modes 1 and 2.
  Driver(ui::Context& ctx, DriverMode mode, ReceiptHandOver audit, QWidget* parent = nullptr);
  // Mode 6: "确定" writes the place into `driver6Name`.
  Driver(ui::Context& ctx, std::string& driver6Name, QWidget* parent = nullptr);

  DriverMode mode() const { return mode_; }
  QPushButton* okButton() const { return ok_; }
  ui::PlaceChoice* placeChoice() const { return place_; }

 private:
  Driver(ui::Context& ctx, DriverMode mode, ReceiptHandOver audit, std::string* driver6Name,
         QWidget* parent);
  void confirm();
  void run(data::ExchangePlace place);
  void receiveFromBasicUnits(data::ExchangePlace place);
  void receiveFromDepartments(data::ExchangePlace place);
  void receiveOwnUpwardFile(data::ExchangePlace place, bool noDepartments);
  void mergeCityReturn(data::ExchangePlace place, CityReturnKind kind);
  void handOver(const std::string& sender, const LocatedFile& file);
  // A message that ends the run; "确定" stays disabled.
  void stop(const std::string& text, const char* title);

  DriverMode mode_;
  ReceiptHandOver audit_;
  std::string* driver6Name_ = nullptr;
  ui::PlaceChoice* place_;
  QPushButton* ok_;
  bool handedOver_ = false;
};

}  // namespace lanshan::exchange
