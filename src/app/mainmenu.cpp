/*
 * Builds the menu bar from the menu table and runs the action of a chosen entry. Each table entry
 * is tied to its QAction by address, and the enabled states are worked out from the login state
 * when the bar is painted, when a popup is about to open and after an action. A chosen entry goes
 * through choose, which tests its condition again, looks the action up among the built-ins first
 * and then in the registry, and restores the bar and the help topic afterwards.
 */
#include "app/mainmenu.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <exception>

#include "app/menu_table.h"

namespace lanshan::app {

namespace {

QString qtText(const MenuEntry& entry) {
  return QString::fromStdString(qtCaption(entry.caption));
}

// The position without its last part: "2.3.1" gives "2.3", and "2" gives the empty string, which
// build uses as the key of the pad's own menu.
std::string parentOf(const std::string& position) {
  const auto dot = position.rfind('.');
  return dot == std::string::npos ? std::string() : position.substr(0, dot);
}

}  // namespace

MainMenu::MainMenu(const ui::Context& ctx, QMainWindow& window, const ui::ActionRegistry& actions,
                   MainMenuHooks hooks)
    : QObject(&window),
      ctx_(ctx),
      window_(window),
      bar_(window.menuBar()),
      actions_(actions),
      hooks_(std::move(hooks)) {
  setObjectName(QStringLiteral("MAINMENU"));
  registerBuiltIns();
  build();
  bar_->installEventFilter(this);
  // Sets the entries' states before any popup has been opened. updatePopup looks up popupEntries_
  // by a key that is already there, so the map does not change during this loop.
  for (const auto& [menu, entries] : popupEntries_) updatePopup(menu);
  refresh();
}

MainMenu::~MainMenu() {
  if (bar_) bar_->removeEventFilter(this);
  // Clearing the menu bar removes the pads' actions but does not delete their menus, so they are
  // deleted here. A menu that is already gone has left a null QPointer, and deleting null does
  // nothing.
  for (const QPointer<QMenu>& pad : pads_) delete pad.data();
}

void MainMenu::registerBuiltIns() {
  // Hooks left empty are not registered, so choose then turns to the registry passed in for that
  // action.
  if (hooks_.quit) builtIns_.add(kActionQuit, hooks_.quit);
  if (hooks_.relogin) {
    builtIns_.add(kActionRelogin, [this] {
      // The bar stays off until the next login installs a new menu. The
      // start-up runs after this click has been handled, since it clears
      // the menu bar this action sits on.
      setBarOn(false);
      // The queued call holds its own copy of the hook and has the window as its context, so it
      // does not depend on this menu still existing.
      QMetaObject::invokeMethod(&window_, hooks_.relogin, Qt::QueuedConnection);
    });
  }
  if (hooks_.showHelp) builtIns_.add(kActionHelp, hooks_.showHelp);
  if (hooks_.showAbout) builtIns_.add(kActionAbout, hooks_.showAbout);
  if (hooks_.writeReceivingLock) {
    builtIns_.add(kActionReceivingLock, [this] {
      switchReceivingLock(ctx_.state, ctx_.interaction, &window_, hooks_.writeReceivingLock,
                          hooks_.receivingLockEmpty);
    });
  }
}

// The table must list a pad before its entries and a popup before what it contains: an entry at
// "2.1" needs the popup "2" earlier under the same pad, or menuOf.at throws. The maps and the
// connections keep addresses of table entries, so the table has to stay in place as long as the
// menu lives.
void MainMenu::build() {
  std::map<std::string, QMenu*> menuOf;  // position of a popup bar -> its menu
  QMenu* padMenu = nullptr;
  for (const MenuEntry& entry : mainMenuTable()) {
    if (entry.isPad()) {
      padMenu = bar_->addMenu(qtText(entry));
      padMenu->setSeparatorsCollapsible(false);
      pads_.emplace_back(padMenu);
      // Positions start afresh under each pad, so the popups of the previous one must be
      // forgotten.
      menuOf.clear();
      menuOf[""] = padMenu;
      entryActions_[&entry] = padMenu->menuAction();
      popups_[&entry] = padMenu;
      connect(padMenu, &QMenu::aboutToShow, this, [this, padMenu] { updatePopup(padMenu); });
      continue;
    }
    QMenu* parent = menuOf.at(parentOf(entry.position));
    popupEntries_[parent].push_back(&entry);
    if (entry.isSeparator()) {
      entryActions_[&entry] = parent->addSeparator();
    } else if (entry.kind == EntryKind::Popup) {
      QMenu* sub = parent->addMenu(qtText(entry));
      sub->setSeparatorsCollapsible(false);
      menuOf[entry.position] = sub;
      entryActions_[&entry] = sub->menuAction();
      popups_[&entry] = sub;
      connect(sub, &QMenu::aboutToShow, this, [this, sub] { updatePopup(sub); });
    } else {
      QAction* a = parent->addAction(qtText(entry));
      entryActions_[&entry] = a;
      const MenuEntry* e = &entry;
      connect(a, &QAction::triggered, this, [this, e] { choose(*e); });
    }
  }
}

QAction* MainMenu::action(int pad, std::string_view position) const {
  const MenuEntry* entry = findEntry(pad, position);
  if (entry == nullptr) return nullptr;
  const auto it = entryActions_.find(entry);
  return it == entryActions_.end() ? nullptr : it->second.data();
}

QMenu* MainMenu::popup(int pad, std::string_view position) const {
  const MenuEntry* entry = findEntry(pad, position);
  if (entry == nullptr) return nullptr;
  const auto it = popups_.find(entry);
  return it == popups_.end() ? nullptr : it->second.data();
}

void MainMenu::refresh() {
  for (const MenuEntry& entry : mainMenuTable()) {
    if (!entry.isPad()) continue;
    if (QAction* a = entryActions_[&entry]) a->setEnabled(entry.condition.holds(ctx_.state));
  }
}

void MainMenu::updatePopup(QMenu* menu) {
  refresh();
  for (const MenuEntry* entry : popupEntries_[menu]) {
    if (entry->isSeparator()) continue;
    if (QAction* a = entryActions_[entry]) a->setEnabled(entryEnabled(*entry, ctx_.state));
  }
}

void MainMenu::setBarOn(bool on) {
  if (bar_) bar_->setEnabled(on);
}

bool MainMenu::eventFilter(QObject* watched, QEvent* event) {
  // Drawing the menu bar evaluates the pads' conditions first.
  if (watched == bar_ && event->type() == QEvent::Paint) refresh();
  return QObject::eventFilter(watched, event);
}

bool MainMenu::choose(const MenuEntry& entry) {
  if (entry.opensPopup() || entry.isSeparator() || entry.action.empty()) return false;
  // The state may have changed since the entry was last enabled, so the condition is tested again
  // at the moment of the choice.
  if (!entryEnabled(entry, ctx_.state)) return false;
  const ui::ActionRegistry& registry = builtIns_.has(entry.action) ? builtIns_ : actions_;
  if (!registry.has(entry.action)) return false;

  // The action may destroy this menu. The guard turns null then, and no member may be touched
  // after the run without asking it first.
  QPointer<MainMenu> self(this);
  data::LoginState& state = ctx_.state;
  if (entry.barOffMeanwhile) setBarOn(false);
  if (!entry.helpTopic.empty()) state.syshelpcode = entry.helpTopic;
  try {
    registry.run(entry.action);
  } catch (const std::exception& e) {
    // Forms report their own failures; this only keeps an escaped one from
    // ending the program.
    if (self) ctx_.interaction.stop(&window_, QString::fromStdString(e.what()),
                                    QStringLiteral("系统信息"));
  }
  if (!self) return true;  // the action ended this menu (re-login)
  // Reached after an exception too, so a failed action does not leave the bar off or its own help
  // topic set.
  if (!entry.helpTopic.empty()) state.syshelpcode = "001";
  if (entry.barOffMeanwhile) setBarOn(true);
  refresh();
  return true;
}

}  // namespace lanshan::app
