/*
 * Runs the receipt in three steps, each needing the one before: choose the file, open the code
 * names and the receipt, then let the operator decide in the form.
 */
#include "recognition/receipt_bar.h"

#include "exchange/received_file_fault.h"
#include "recognition/dgreceive1.h"
#include "recognition/rcvdir.h"
#include "ui/table_error.h"

namespace lanshan::recognition {

void receiveRecognisedBar(ui::Context& ctx, QWidget* parent) {
  std::optional<std::filesystem::path> file;
  {
    // The inner scope destroys this form before the tables are opened; the path is copied out
    // because `chosen()` returns a reference into the form.
    Rcvdir place(ctx, parent);
    place.run();
    file = place.chosen();
  }
  if (!file) return;
  std::unique_ptr<RecognitionReceipt> receipt;
  ReceiptCodeNames names;
  bool busy = false;
  try {
    if (!ui::guarded(ctx.interaction, parent, [&] {
          names = ReceiptCodeNames(ctx.places, ctx.state.folders);
          receipt = RecognitionReceipt::open(ctx.places, ctx.state.folders, *file, &busy);
        }))
      return;
  } catch (const exchange::ReceivedFileFault& fault) {
    ctx.interaction.stop(parent, QString::fromStdString(fault.what()),
                         QString::fromUtf8(ui::kSystemInfo));
    return;
  }
  // `busy` separates the two reasons for a null receipt; without it the bar ends silently.
  if (!receipt) {
    if (busy)
      ctx.interaction.stop(parent, QString::fromUtf8(RecognitionReceipt::kBusy),
                           QString::fromUtf8(ui::kSystemInfo));
    return;
  }
  Dgreceive1 form(ctx, std::move(receipt), std::move(names), parent);
  form.run();
}

}  // namespace lanshan::recognition
