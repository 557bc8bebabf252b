#include "support/qt_app.h"

#include <QApplication>

namespace lanshan::testing {

QApplication& qtApp() {
  if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) return *existing;
  static int argc = 1;
  static char name[] = "lanshan-tests";
  static char* argv[] = {name, nullptr};
  return *new QApplication(argc, argv);  // kept to the end of the process
}

}  // namespace lanshan::testing
