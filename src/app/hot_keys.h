#pragma once
// The program-wide hot keys Ctrl+Q, Ctrl+S and Ctrl+H. An event filter on
// the application sees every key press before any window does, so the keys
// work before the login, above modal forms and above open questions.
#include <QObject>
#include <functional>
#include <optional>

class QKeyEvent;

namespace lanshan::app {

enum class HotKey { Quit, ScreenLock, Help };  // DOQUIT, SCRLOCK, SYSHELP

// The hot key a key press stands for; nullopt for any other key.
std::optional<HotKey> hotKeyOf(const QKeyEvent& event);

class HotKeys : public QObject {
  Q_OBJECT
 public:
  using Handler = std::function<void(HotKey)>;
  explicit HotKeys(Handler handler, QObject* parent = nullptr);

  // Installs the filter on the application (once).
  void install();
  bool installed() const { return installed_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Handler handler_;
  bool installed_ = false;
};

}  // namespace lanshan::app
