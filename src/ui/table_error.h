#pragma once
// The one way a form reports a table that could not be read or written:
// the engine's message, which names the file and what is wrong, in a stop
// box titled as the form's other messages.
//
//   if (!ui::guarded(ctx.interaction, this, [&] { lists_ = data::loadLists(...); }))
//     return;  // the operator has been told
#include <QString>
#include <utility>

#include "table/error.h"
#include "ui/interaction.h"

class QWidget;

namespace lanshan::ui {

inline constexpr const char* kSystemInfo = "系统信息";

void reportTableError(Interaction& interaction, QWidget* parent, const table::TableError& error,
                      const QString& title = QString::fromUtf8(kSystemInfo));

// Runs `work`; a TableError it throws is reported and gives false.
template <class Work>
bool guarded(Interaction& interaction, QWidget* parent, Work&& work,
             const QString& title = QString::fromUtf8(kSystemInfo)) {
  try {
    std::forward<Work>(work)();
    return true;
  } catch (const table::TableError& e) {
    reportTableError(interaction, parent, e, title);
    return false;
  }
}

}  // namespace lanshan::ui
