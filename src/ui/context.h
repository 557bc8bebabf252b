#pragma once
// What every form receives: the login state, the installation's places,
// the interaction service, the switch of the main menu bar and the form
// runner through which every form is opened.
#include <functional>
#include <memory>

#include "data/login_state.h"
#include "platform/places.h"
#include "ui/form_runner.h"
#include "ui/interaction.h"

namespace lanshan::ui {

struct Context {
  data::LoginState& state;
  const platform::Places& places;
  Interaction& interaction;
  // Switches the main menu bar off (false) and on again (true); forms that
  // hold the menu bar off while open call it. Empty where there is no menu.
  std::function<void(bool)> setMenuBar = {};
  std::shared_ptr<FormRunner> runner = std::make_shared<FormRunner>();

  void menuBar(bool on) const {
    if (setMenuBar) setMenuBar(on);
  }
  FormRunner& forms() const { return *runner; }
};

}  // namespace lanshan::ui
