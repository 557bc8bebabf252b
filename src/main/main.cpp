#include <QApplication>
#include <filesystem>

#include "app/shell.h"
#include "platform/places.h"
#include "ui/qt_interaction.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  lanshan::ui::QtInteraction interaction;
  // The installation is the current folder at start-up.
  lanshan::platform::Places places(std::filesystem::current_path());
  lanshan::app::Shell shell(places, interaction);
  shell.start();
  return app.exec();
}
