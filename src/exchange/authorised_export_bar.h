#pragma once
// The bar "授权评委会评审结果上报" of the pad "数据上报": its checks, its
// question with the counts of the export set, the place chosen in DRIVER
// (mode 6), the overwrite question, the write of SPERBnnn.DBF and the end
// message, shown only when the whole file stands under its name.
class QWidget;

namespace lanshan::ui {
struct Context;
}

namespace lanshan::exchange {

void exportAuthorisedResults(ui::Context& ctx, QWidget* parent);

}  // namespace lanshan::exchange
