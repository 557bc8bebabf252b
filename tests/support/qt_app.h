#pragma once
class QApplication;

namespace lanshan::testing {

// The one application object of a test program, made on first use and kept
// to the end of the process: destroying it among the other statics at exit
// would tear Qt down under windows that still exist.
QApplication& qtApp();

}  // namespace lanshan::testing
