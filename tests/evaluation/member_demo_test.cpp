// The demo office's members are what the member forms would have stored:
// each on a panel its committee has, with a title and specialties its
// lists offer, and the serials as the entry finds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "data/table_catalogue.h"
#include "evaluation/member_committees.h"
#include "evaluation/member_id.h"
#include "evaluation/member_store.h"
#include "support/installation.h"
#include "text/strings.h"

namespace lanshan::evaluation {
namespace {

// Walks the demo member register and holds each record against the rules of the entry form: the
// committee comes from the code, and the panel, title and first specialty must be among those this
// committee offers. The committees and code tables are loaded first and serve the whole walk.
// Afterwards the store is asked for the next code and for one panel's members.
TEST(MemberDemo, EveryMemberIsOneTheFormsCouldHaveStored) {
  lanshan::testing::Installation inst(lanshan::testing::Installation::Tables::Demo);
  const data::FolderSettings folders;
  const auto open = [&](const data::CatalogueTable& t) {
    return data::TableCatalogue::open(inst.places(), folders, t);
  };
  const auto committees = MemberCommittees::load(open(data::TableCatalogue::kCmtspecgrp));
  const auto specgrp = open(data::TableCatalogue::kSpecgrp);
  const auto spefield = open(data::TableCatalogue::kSpefield);
  std::size_t seen = 0;
  std::set<std::string> codes;
  open(data::TableCatalogue::kExpert1).forEach([&](const table::Record& r) {
    const std::string code = r.text("CODE");
    SCOPED_TRACE(code);
    ++seen;
    EXPECT_TRUE(codes.insert(code).second) << "a code held twice";
    const MemberCommittee* c = nullptr;
    // The first three characters of a member's code name the committee, so 123004 belongs to 123.
    for (const auto& m : committees)
      if (m.code == code.substr(0, 3)) c = &m;
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->panels().indexOfCode(r.text("LEVEL")));
    const auto titles = c->titleCodes();
    EXPECT_NE(std::find(titles.begin(), titles.end(), r.text("PROFF")), titles.end());
    const auto list = MemberCommittees::firstSpecialtyList(MemberCommittees::specialties(*c, specgrp, spefield));
    EXPECT_TRUE(list.indexOfCode(r.text("DSPEC")));
    // Birth date and sex are not free entries. They have to agree with what the ID number says.
    EXPECT_EQ(r.text("BIRTHDATE"), MemberId::birthDate(r.text("ID")));
    EXPECT_EQ(r.text("SEX"), MemberId::male(r.text("ID")) ? "T" : "F");
    EXPECT_FALSE(r.text("ACADEMIC").empty());
  });
  // An empty register would pass the walk without a single check, so a minimum is required.
  EXPECT_GE(seen, 30u);
  MemberStore store(inst.places(), folders);
  EXPECT_EQ(store.nextCode("123"), "123013") << "the deleted 123004 is not given again";
  EXPECT_EQ(store.members("245", "02").size(), 4u);
}

}  // namespace
}  // namespace lanshan::evaluation
