/*
 * Sets up the common upload list form for a department's upload through UploadKind::Department.
 */
#include "exchange/toflpy1.h"

namespace lanshan::exchange {

Toflpy1::Toflpy1(ui::Context& ctx, QWidget* parent)
    : UploadListForm(ctx, "TOFLPY1", QStringLiteral("数据上报（本主管部门→上一级主管部门）"),
                     UploadKind::Department, parent) {}

}  // namespace lanshan::exchange
