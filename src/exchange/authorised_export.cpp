/*
 * Selects, counts and writes the applicants whose authorised-committee results go to the city, and
 * words the messages around that. The predicate from exportSet() is the shared piece: count() and
 * write() both take it, so the numbers shown in the question and the records written follow the
 * same rule. ownUnitRefusal() stands apart and looks only at the unit's own record. Nothing is
 * kept between calls; the caller holds the open table and the predicate.
 */
#include "exchange/authorised_export.h"

#include "data/table_catalogue.h"
#include "table/text_match.h"
#include "text/strings.h"

namespace lanshan::exchange {

using table::Record;
using table::TextMatch;

std::optional<std::string> AuthorisedExport::ownUnitRefusal(const platform::Places& places,
                                                            const data::FolderSettings& folders) {
  const table::Table company =
      data::TableCatalogue::open(places, folders, data::TableCatalogue::kCompany);
  // The predicate accepts every record, so this finds the first one there is; none means the
  // unit's data was never entered.
  const auto first = company.locate([](const Record&) { return true; });
  if (!first) return "本主管部门数据还没有输入，不能继续！";
  // Length is taken in bytes after trimming: "12" is refused, "123" is enough.
  if (text::trim(company.read(*first).text("DEPART")).size() < 3)
    return "主管部门数据不全，不能继续！";
  return std::nullopt;
}

table::Table AuthorisedExport::applicants(const platform::Places& places,
                                          const data::FolderSettings& folders) {
  return data::TableCatalogue::open(places, folders, data::TableCatalogue::kPerbase);
}

// The field positions are fixed here, so the predicate fits only records laid out as in this
// table.
table::Predicate AuthorisedExport::exportSet(const table::Table& perbase) {
  const int tpcheck = perbase.fieldIndex("TPCHECK");
  const int code = perbase.fieldIndex("CODE");
  const int tpresult = perbase.fieldIndex("TPRESULT");
  const int pgresult = perbase.fieldIndex("PGRESULT");
  // Checked before the predicate is made, because a position below 0 names no field and could not
  // be read for a record.
  if (tpcheck < 0 || code < 0 || tpresult < 0 || pgresult < 0)
    throw table::TableError(table::ErrorKind::NoSuchField, perbase.path(),
                            perbase.path().filename().string() + "缺少评审结果字段！");
  const auto senior = TextMatch::prefix(perbase, "SPECGRP", "133");
  const auto intermediate = TextMatch::prefix(perbase, "SPECGRP", "5");
  const auto exceptional = TextMatch::prefix(perbase, "CLASS", "04");
  return [=](const Record& r) {
    // With TPCHECK, CODE and TPRESULT filled and committee "133", class "01" is taken whatever
    // PGRESULT holds, while class "04" is taken only once PGRESULT is filled too.
    return !r.isBlank(tpcheck) && (senior(r) || intermediate(r)) && !r.isBlank(code) &&
           !r.isBlank(tpresult) && (!exceptional(r) || !r.isBlank(pgresult));
  };
}

// Both levels test the start of the same field, so a record adds to one of them at most. Chosen
// records with SPECGRP "133", "133" and "51" and TPRESULT "1", "2" and "1" give senior 2 with 1
// passed, and intermediate 1 with 1 passed.
ExportCounts AuthorisedExport::count(const table::Table& perbase,
                                     const table::Predicate& exportSet) {
  const auto senior = TextMatch::prefix(perbase, "SPECGRP", "133");
  const auto intermediate = TextMatch::prefix(perbase, "SPECGRP", "5");
  const auto passed = TextMatch::prefix(perbase, "TPRESULT", "1");
  ExportCounts c;
  perbase.forEach([&](const Record& r) {
    if (!exportSet(r)) return;
    if (senior(r)) {
      ++c.senior;
      if (passed(r)) ++c.seniorPassed;
    }
    if (intermediate(r)) {
      ++c.intermediate;
      if (passed(r)) ++c.intermediatePassed;
    }
  });
  return c;
}

// A level without applicants gets no line, so counts of 3 and 0 mention only the senior level.
std::string AuthorisedExport::question(const ExportCounts& c) {
  std::string text = "经审核的授权评委会评审对象：\n\n";
  if (c.senior > 0)
    text += "高级 " + std::to_string(c.senior) + " 人，评审通过 " + std::to_string(c.seniorPassed) +
            " 人\n\n";
  if (c.intermediate > 0)
    text += "中级 " + std::to_string(c.intermediate) + " 人，评审通过 " +
            std::to_string(c.intermediatePassed) + " 人\n\n";
  return text + "是否上报？";
}

std::uint32_t AuthorisedExport::write(const table::Table& perbase,
                                      const table::Predicate& exportSet,
                                      const std::filesystem::path& target) {
  return perbase.copyTo(target, {{}, exportSet});
}

// The comparison is exact: only "A:\" is the drive, and every other text, "A:" included, counts as
// the e-mail place.
data::ExchangePlace AuthorisedExport::placeOf(const std::string& driver6Name) {
  return driver6Name == "A:\\" ? data::ExchangePlace::DriveA : data::ExchangePlace::Email;
}

std::string AuthorisedExport::endMessage(const std::string& driver6Name,
                                         const std::string& target) {
  return "授权评委会评审结果上报生成完毕！\n\n数据文件名为'" + target + "\n\n位于" +
         data::ExchangePlaces::phrase(placeOf(driver6Name), data::PlacePhrase::EndMessage) +
         "\n\n请将此文件上报。";
}

std::string AuthorisedExport::unwritable(const std::string& driver6Name,
                                         const std::string& target, const std::string& why) {
  return "授权评委会评审结果上报数据无法写入" +
         data::ExchangePlaces::phrase(placeOf(driver6Name), data::PlacePhrase::Question) +
         "（数据文件" + target + "），未生成上报数据！\n\n" + why;
}

}  // namespace lanshan::exchange
