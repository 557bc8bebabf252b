#pragma once
// What a test of a picker window (DSPEC1, DSPEC2, DSPEC3-POSITION,
// DSPEC432LIST, TJSHOW) starts from: the application, a login state, the
// places of the working folder and a scripted interaction, as one context.
#include <gtest/gtest.h>

#include "data/login_state.h"
#include "platform/places.h"
#include "support/qt_app.h"
#include "ui/context.h"
#include "ui/scripted_interaction.h"

namespace lanshan::applicants {

template <typename Base = ::testing::Test>
class PickerTest : public Base {
 protected:
  void SetUp() override { lanshan::testing::qtApp(); }

  data::LoginState state;
  platform::Places places{"."};
  ui::ScriptedInteraction interaction;
  ui::Context ctx{state, places, interaction};
};

}  // namespace lanshan::applicants
