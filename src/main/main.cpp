/*
 * Starts the program on top of a QApplication, which must exist before any widget, and returns the
 * event loop's exit code.
 */
#include <QApplication>
#include <filesystem>

#include "app/program.h"
#include "platform/places.h"
#include "ui/qt_interaction.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  lanshan::ui::QtInteraction interaction;
  // The installation is the current folder at start-up.
  lanshan::platform::Places places(std::filesystem::current_path());
  lanshan::app::Program program(places, interaction);
  program.start();
  return app.exec();
}
