/*
 * Looks a help topic up in the SYSHELP table, which is opened anew for each call. find() settles
 * the code column first, then takes the first record that matches and copies its heading and body
 * out as plain strings.
 */
#include "data/help_topics.h"

#include "data/table_catalogue.h"
#include "table/table.h"
#include "text/strings.h"

namespace lanshan::data {
namespace {

// CODEH wins when a table has both columns; a negative index means the column is absent.
int codeField(const table::Table& t) {
  int index = t.fieldIndex("CODEH");
  if (index < 0) index = t.fieldIndex("CODE");
  if (index < 0) {
    throw table::TableError(table::ErrorKind::NoSuchField, t.path(),
                            "表文件 " + t.path().filename().string() + " 缺少字段 CODEH。");
  }
  return index;
}

// Both CR LF and a lone CR become one line feed: "a\r\nb\rc" gives "a\nb\nc".
std::string lineFeeds(std::string text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

std::optional<HelpTopicText> HelpTopics::find(const platform::Places& places,
                                              const FolderSettings& folders,
                                              std::string_view code) {
  const auto t = TableCatalogue::open(places, folders, TableCatalogue::kSyshelp);
  const int codeIndex = codeField(t);
  const std::string wanted(code);
  const auto recno = t.locate(
      [&](const table::Record& r) { return text::prefixEquals(r.text(codeIndex), wanted); });
  if (!recno) return std::nullopt;
  const auto r = t.read(*recno);
  HelpTopicText topic;
  // A table without this column still yields a topic, with the heading left empty; the body is
  // treated alike.
  if (r.hasField("HTOPIC")) topic.heading = text::trim(r.text("HTOPIC"));
  if (r.hasField("HCONTENT")) topic.body = lineFeeds(r.text("HCONTENT"));
  return topic;
}

}  // namespace lanshan::data
