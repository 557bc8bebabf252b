#pragma once
// The main window of the program, dressed by start-up: grey, with the
// wallpaper of the program folder, maximised at the top left, with only a
// maximise box. The login and the main menu put their title and menu on it.
#include <QImage>
#include <QMainWindow>
#include <filesystem>
#include <optional>

namespace lanshan::app {

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);

  // At start-up: a fresh, empty work surface.
  void clearContents();
  // The dressing of start-up: title "澜杉", an empty menu bar, no status bar; the grey
  // background, the window boxes and border, and the wallpaper picture
  // (none when the file is missing or unreadable).
  void dress(const std::optional<std::filesystem::path>& wallpaper);

  // The menu bar switched off (its pads cannot be chosen) and on.
  void menuBarOff();
  void menuBarOn();
  bool menuBarIsOn() const;

  // The login takes the maximise box away once an operator is in.
  void removeMaximiseBox();

  // MAX: gives back the close, maximise and minimise boxes, the window menu
  // and movability, keeps the single fixed border and maximises.
  void max();

  bool closable() const { return closable_; }
  const QImage& wallpaper() const { return wallpaper_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QImage wallpaper_;
  bool closable_ = false;
};

}  // namespace lanshan::app
