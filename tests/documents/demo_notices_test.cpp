// The demo office's documents compose into notices: the persons of every
// document number issued in the demo, collected into the work tables by
// their committee's notice type, give one notice per number and kind, each
// with its dates.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "data/document_tables.h"
#include "data/notice_store.h"
#include "data/table_catalogue.h"
#include "data/notice_tables.h"
#include "data/recognition_tables.h"
#include "documents/dgprint.h"
#include "documents/notice_layout.h"
#include "documents/print3.h"
#include "documents/print_k.h"
#include "support/installation.h"
#include "table/table.h"
#include "text/strings.h"
#include "ui/scripted_interaction.h"

namespace lanshan::documents {
namespace {

// Holds a demo installation of its own for each test, so the work tables can be filled freely. The
// store is built from the installation's places and the folder settings, so both have to be
// declared before it.
class DemoNotices : public ::testing::Test {
 protected:
  // The notice type of an applicant: for an initial committee that of the
  // first committee whose ranges hold its specialty and title.
  std::string typeOf(const table::Record& p) {
    const auto specgrp = store_.open(data::TableCatalogue::kSpecgrp);
    const std::string committee = p.text("SPECGRP");
    std::string type = "P";
    // The walk stops at the first match, so where ranges overlap the order of the committee
    // records decides the type.
    specgrp.forEachWhile([&](const table::Record& r) {
      // A committee code starting with 4 is matched by specialty and title ranges, both ends
      // included; other codes are compared directly. The "0" put in front lets a blank field read
      // as 0, where std::stoi would throw on empty text; it does not change a number, as 0432 is
      // still 432.
      const bool match =
          committee.starts_with('4')
              ? std::stoi("0" + r.text("STARTSPEC")) <= std::stoi("0" + p.text("DSPEC")) &&
                    std::stoi("0" + p.text("DSPEC")) <= std::stoi("0" + r.text("ENDSPEC")) &&
                    std::stoi("0" + r.text("STARTPROFF")) <= std::stoi("0" + p.text("NPROFF")) &&
                    std::stoi("0" + p.text("NPROFF")) <= std::stoi("0" + r.text("ENDPROFF"))
              : r.text("CODE") == committee;
      // Without a match the type stays P, so such a person is collected for the evaluation
      // notices.
      if (match) type = text::toUpperAscii(r.text("PTYPE"));
      return !match;
    });
    return type;
  }

  lanshan::testing::Installation inst_{lanshan::testing::Installation::Tables::Demo};
  data::FolderSettings folders_;
  data::NoticeStore store_{inst_.places(), folders_};
  ui::ScriptedInteraction ui_;
};

// Collects the numbered applicants into two work tables and the numbers of recognised persons into
// a set, then composes recognition notices one number at a time and the other two kinds from the
// work tables in one run each.
TEST_F(DemoNotices, EveryIssuedNumberComposesWithItsDates) {
  std::set<std::string> applicantNumbers, recognitionNumbers;
  std::map<std::string, int> perType;
  {
    // The block ends the use of both work tables before the notices are composed from them.
    auto chk = store_.open(data::TableCatalogue::kFileChk);
    auto ckk = store_.open(data::TableCatalogue::kFileCkk);
    table::Table::open(inst_.path(".\\DBF\\PERBASE.DBF")).forEach([&](const table::Record& p) {
      if (p.text("ZC_FILENO").empty()) return;
      // Only an applicant who passed may hold a document; a demo record that breaks this is named
      // and the walk goes on.
      EXPECT_EQ(p.text("TPRESULT"), "1") << p.text("NAME");
      applicantNumbers.insert(p.text("ZC_FILENO"));
      const std::string type = typeOf(p);
      ++perType[type];
      // Type K goes to the table PrintK works from, any other type to the one for Print3.
      auto& work = type == "K" ? ckk : chk;
      auto r = work.blank();
      // Fields of the same name are copied first and the differing ones set afterwards, so that a
      // copied value cannot overwrite the title applied for, which the work table keeps as PROFF.
      r.copyMatchingFields(p);
      r.setText("PROFF", p.text("NPROFF"));
      r.setText("PROFF1", p.text("NPROFF1"));
      r.setText("FILENO", p.text("ZC_FILENO"));
      r.setDate("FDATE", p.date("ZC_FDATE"));
      r.setText("SUB_COMP", p.text("SUBCOMP"));
      // The record number leads from the work row back to the applicant it was copied from.
      r.setNumber("PERBRECNO", p.recno());
      work.append(r);
    });
    table::Table::open(store_.path(data::TableCatalogue::kPerb))
        .forEach([&](const table::Record& p) {
          if (!p.text("ZC_FILENO").empty()) recognitionNumbers.insert(p.text("ZC_FILENO"));
        });
  }
  // Without these minimums the loop and the comparisons below could pass on a demo that has
  // nothing to print.
  ASSERT_GE(applicantNumbers.size(), 3u);
  ASSERT_GE(recognitionNumbers.size(), 3u);
  ASSERT_GT(perType["P"], 0);
  ASSERT_GT(perType["K"], 0);

  const NoticeContext context{inst_.places(), folders_, "810", ui_, nullptr};
  int recognitionNotices = 0;
  for (const auto& number : recognitionNumbers) {
    // A number belongs either to applicants or to recognised persons; one found in both tables
    // would stand for two different documents.
    ASSERT_EQ(applicantNumbers.count(number), 0u) << number;
    const auto r = Dgprint(context).run(number);
    ASSERT_TRUE(r.ok);
    recognitionNotices += r.notices;
    const auto text = store_.contents();
    // One text is expected after each pass of the loop, so a run must not leave the notice of the
    // number before it in the store.
    ASSERT_EQ(text.size(), 1u);
    const auto lines = NoticeLayout::split(text[0]);
    // The heading carries the last four digits without zeros: 20260012 ends in 12号.
    EXPECT_TRUE(lines[0].ends_with("西职任〔2026〕" + std::to_string(std::stoi(number.substr(4))) + "号"));
    EXPECT_EQ(lines[3].find("西郊区"), 0u) << "the addressed department: " << lines[3];
  }
  // Recognition gives exactly one notice for each number.
  EXPECT_EQ(recognitionNotices, static_cast<int>(recognitionNumbers.size()));
  const auto evaluation = Print3(context).run();
  ASSERT_TRUE(evaluation.ok);
  const auto assessment = PrintK(context).run();
  ASSERT_TRUE(assessment.ok);
  EXPECT_TRUE(ui_.messages().empty()) << ui_.texts().join("\n").toStdString();
  // A lower bound, because a number whose persons fall under both types gives a notice of each
  // kind.
  EXPECT_GE(evaluation.notices + assessment.notices, static_cast<int>(applicantNumbers.size()));
  // A notice takes at least one page record and may run on to more, so the pages of both tables
  // together are compared with at least.
  const auto pages = store_.open(data::TableCatalogue::kRzfile1).count() +
                     store_.open(data::TableCatalogue::kRzfile2).count();
  EXPECT_GE(pages, static_cast<unsigned>(recognitionNotices + evaluation.notices + assessment.notices));
}

}  // namespace
}  // namespace lanshan::documents
