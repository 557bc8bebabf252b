/*
 * Sets up the common upload list form with UploadKind::BasicUnit, a basic unit's upload.
 */
#include "exchange/toflpy2.h"

namespace lanshan::exchange {

Toflpy2::Toflpy2(ui::Context& ctx, QWidget* parent)
    : UploadListForm(ctx, "TOFLPY2", QStringLiteral("数据上报（基层单位→主管部门）"),
                     UploadKind::BasicUnit, parent) {}

}  // namespace lanshan::exchange
