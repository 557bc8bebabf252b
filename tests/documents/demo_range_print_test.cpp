// What a newcomer meets on the demo office: the whole range of issued
// documents prints notices of every kind, and the default range of the
// certificate form prints a certificate for every document holder.
#include <gtest/gtest.h>

#include "data/login_state.h"
#include "data/table_catalogue.h"
#include "documents/b3eno_run.h"
#include "documents/certificate_print_run.h"
#include "documents/document_counter.h"
#include "support/installation.h"
#include "support/qt_app.h"
#include "ui/scripted_interaction.h"

namespace lanshan::documents {
namespace {

// Runs the two prints as an operator would with the proposed ranges, against a demo installation,
// and compares the results with counts taken directly from the tables.
TEST(DemoRangePrint, TheIssuedDocumentsAndCertificatesPrint) {
  lanshan::testing::qtApp();
  lanshan::testing::Installation inst{lanshan::testing::Installation::Tables::Demo};
  data::FolderSettings folders;
  ui::ScriptedInteraction ui;
  // This is the next free number, not the last one issued, so the range below ends one before it.
  const auto next = DocumentCounter(inst.places(), folders).next();
  ASSERT_TRUE(next);
  B3enoRun run(NoticeContext{inst.places(), folders, "810", ui, nullptr},
               report::ReportOutput::pdfSeries(inst.root() / "demo"));
  // Both ends are printed. If the next free number were 20260010, the run would cover 20260001 to
  // 20260009, and the nine numbers equal the difference checked below.
  const auto c = run.run(20260001, std::stoll(*next) - 1);
  ASSERT_TRUE(c.ok) << ui.texts().join("\n").toStdString();
  EXPECT_EQ(c.numbers, std::stoll(*next) - 20260001);
  EXPECT_GT(c.evaluation, 0);
  EXPECT_GT(c.assessment, 0);
  EXPECT_GT(c.recognition, 0);
  EXPECT_FALSE(run.output().runs().empty());

  // Counted from the two person tables without the print code, so that the expected figure does
  // not depend on the rules under test.
  long long holders = 0;
  const auto perbase = data::TableCatalogue::open(inst.places(), folders, data::TableCatalogue::kPerbase);
  holders += perbase.count([](const table::Record& r) { return !r.isBlank("ZC_MID"); });
  const auto perb = data::TableCatalogue::open(inst.places(), folders, data::TableCatalogue::kPerb);
  holders += perb.count([](const table::Record& r) { return !r.isBlank("ZC_MID"); });
  const auto counter = data::TableCatalogue::open(inst.places(), folders, data::TableCatalogue::kPrzc1)
                           .read(1)
                           .text("NAME");
  const CertificatePrintRun certificates(inst.places(), folders, counter);
  // The whole range of serials is asked for, so every person with a certificate number has to give
  // a row; one skipped for its year or document would show as a difference.
  const auto filled =
      certificates.fill(CertificatePrintRun::Table::Certificates, 1, 99999, {2026, 12, 1});
  EXPECT_EQ(filled.rows, holders);
  EXPECT_GT(filled.rows, 0);
  // A warning here would mean that two persons of the demo carry the same serial.
  EXPECT_TRUE(filled.sharedWarnings.empty());
}

}  // namespace
}  // namespace lanshan::documents
