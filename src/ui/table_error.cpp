/*
 * Decodes the error text as UTF-8 and hands it to the interaction's stop.
 */
#include "ui/table_error.h"

namespace lanshan::ui {

void reportTableError(Interaction& interaction, QWidget* parent, const table::TableError& error,
                      const QString& title) {
  interaction.stop(parent, QString::fromUtf8(error.what()), title);
}

}  // namespace lanshan::ui
