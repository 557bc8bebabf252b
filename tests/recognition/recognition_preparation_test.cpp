/*
 * Checks what P::prepare does with PERB: an empty table is refused in words that depend on the
 * purpose, deleted records are packed away before the rest are counted, and a table open elsewhere
 * is left as it is.
 */
#include "recognition/recognition_preparation.h"

#include <gtest/gtest.h>

#include "data/table_catalogue.h"
#include "support/installation.h"
#include "table/table.h"
#include "text/strings.h"

namespace lanshan::recognition {
namespace {

using C = data::TableCatalogue;
using P = RecognitionPreparation;

class Preparation : public ::testing::Test {
 protected:
  table::Table perb(table::Access a = table::Access::Shared) {
    return C::open(inst.places(), folders, C::kPerb, a);
  }
  void add(int n) {
    auto t = perb();
    for (int i = 0; i < n; ++i) t.append(t.blank());
  }
  lanshan::testing::Installation inst;
  data::FolderSettings folders;
};

TEST_F(Preparation, EmptyTableIsRefusedInTheWordsOfItsPurpose) {
  auto out = P::prepare(inst.places(), folders, P::Purpose::Modify);
  EXPECT_FALSE(out.prepared);
  EXPECT_EQ(out.message, P::kEmptyForModify);
  out = P::prepare(inst.places(), folders, P::Purpose::Report);
  EXPECT_EQ(out.message, P::kEmptyForReport);
}

TEST_F(Preparation, PacksAndCountsWithTheListsLoaded) {
  add(3);
  // The handles of add() and of this statement are closed before prepare() runs, so the test
  // itself does not keep the table busy. Three records less the deleted second give 2.
  perb().setDeleted(2, true);
  const auto out = P::prepare(inst.places(), folders, P::Purpose::Modify);
  ASSERT_TRUE(out.prepared) << out.message;
  EXPECT_EQ(out.prepared->recnum, 2u);
  EXPECT_EQ(perb().recordCount(), 2u);
  EXPECT_EQ(out.prepared->lists.classnum(), 4);
  EXPECT_EQ(out.prepared->lists.levelnum(), 5);
  EXPECT_EQ(text::trim(out.prepared->lists.changeClass("1")), "毕业生考核认定");
}

TEST_F(Preparation, TableHeldElsewhereIsNotPacked) {
  add(2);
  perb().setDeleted(1, true);
  // Stays open across prepare(), which is what makes it answer kBusy. The count of 2 afterwards
  // shows that the deleted record was not packed.
  const auto held = perb();
  const auto out = P::prepare(inst.places(), folders, P::Purpose::Report);
  EXPECT_FALSE(out.prepared);
  EXPECT_EQ(out.message, P::kBusy);
  EXPECT_EQ(held.recordCount(), 2u);
}

}  // namespace
}  // namespace lanshan::recognition
