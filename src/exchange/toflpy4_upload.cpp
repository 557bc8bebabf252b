/*
 * Turns the member register into an upload file in two steps that share one sorted work copy.
 * open() makes the copy, named by process and opening, and derives the list rows and the committee
 * legend from it. confirm() reads that same copy again, so the positions chosen in the list still
 * point to the same records even if the register has changed meanwhile. It must therefore follow
 * open(), and the destructor removes the copy with its memo file.
 */
#include "exchange/toflpy4_upload.h"

#include <atomic>
#include <map>
#include <set>
#include <system_error>
#include <cerrno>
#include <csignal>
#include <unistd.h>

#include "data/exchange_folder.h"
#include "data/upload_file_names.h"
#include "exchange/place_file.h"
#include "data/selection_rows.h"
#include "data/table_catalogue.h"
#include "table/table.h"
#include "text/strings.h"

namespace lanshan::exchange {
namespace fs = std::filesystem;
namespace {

using data::TableCatalogue;

// Counts the openings of this process; with the process number it keeps the work files of two open
// forms apart.
std::atomic<int> openings{0};
constexpr const char* kOwnPrefix = TableCatalogue::kMemberWorkPrefix;

// The own copies of openings whose program has ended (a crash, a power
// cut): "EXPERT2_<pid>_<n>" with its memo file, in TEMP.
void removeAbandoned(const fs::path& folder) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(kOwnPrefix, 0) != 0) continue;
    // For "EXPERT2_4711_3.DBF" the rest is "4711_3.DBF", the cut is at 4 and the process number is
    // 4711. A name without digits before an underscore is left alone.
    const std::string rest = name.substr(std::string(kOwnPrefix).size());
    const std::size_t cut = rest.find('_');
    if (cut == std::string::npos || !text::isAllDigits(rest.substr(0, cut))) continue;
    const long pid = std::stol(rest.substr(0, cut));
    // Files of this process may belong to another form that is still open.
    if (pid <= 0 || pid == ::getpid()) continue;
    // Signal 0 delivers nothing and only tests whether the process exists. Only ESRCH proves that
    // it has ended; a refusal for lack of permission means it is running, so its files stay.
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    fs::remove(entry.path(), ec);
  }
}

fs::path memoOf(const fs::path& table) {
  fs::path memo = table;
  return memo.replace_extension(".FPT");
}

}  // namespace

MemberUpload::MemberUpload(const platform::Places& places, const data::FolderSettings& folders,
                           std::string unitCode)
    : places_(places), folders_(folders), unitCode_(text::trim(unitCode)) {}

MemberUpload::~MemberUpload() {
  // Nothing was created before open(). The error code keeps a missing file, such as a memo that
  // was never written, from throwing in the destructor.
  if (own_.empty()) return;
  std::error_code ec;
  fs::remove(own_, ec);
  fs::remove(memoOf(own_), ec);
}

std::optional<std::string> MemberUpload::precheck(const platform::Places& places,
                                                  const data::FolderSettings& folders) {
  const table::Table company = TableCatalogue::open(places, folders, TableCatalogue::kCompany);
  // The predicate accepts any record, so this finds the first one, which stands for the own unit;
  // no result means an empty table.
  const auto first = company.locate([](const table::Record&) { return true; });
  if (!first) return "主管部门数据还没有输入，不能进行上报！";
  {
    // Shared, so an open member form or list does not make it fail.
    const table::Table members =
        TableCatalogue::open(places, folders, TableCatalogue::kExpert1, table::Access::Shared);
    if (members.count() == 0) return "系统中没有评委数据上报！";
  }
  if (text::trim(company.read(*first).text("DEPART")).empty())
    return "主管部门数据不全，不能进行上报！";
  return std::nullopt;
}

std::optional<std::string> MemberUpload::fileName(const std::string& unitCode) {
  return data::UploadFileNames::memberFile(unitCode);
}

std::string MemberUpload::overwriteQuestion(const std::string& file) {
  return "本系统所在目录下EMAIL文件夹内以前已存在此类数据，\n\n文件名为'" + file + "'， 是否覆盖？";
}

std::string MemberUpload::endMessage(const std::string& file) {
  return "评委数据上报生成完毕！\n\n数据文件名为'" + file +
         "'\n\n位于本系统所在目录下EMAIL文件夹内。\n\n请将上述文件复制上报。";
}

MemberUploadList MemberUpload::open() {
  const std::string own = TableCatalogue::memberWorkFile(::getpid(), static_cast<unsigned long>(++openings));
  // own_ is set before the file is written, so the destructor also clears what a failed sort
  // leaves behind.
  own_ = TableCatalogue::path(places_, folders_, data::TableFolder::Temp, own);
  removeAbandoned(own_.parent_path());
  {
    const table::Table members =
        TableCatalogue::open(places_, folders_, TableCatalogue::kExpert1, table::Access::Shared);
    members.sortTo(own_, [](const table::Record& r) { return std::string(r.raw("CODE")); });
  }
  const table::Table copy = TableCatalogue::openFile(own_, table::Access::Shared);
  // EXPERT2 holds all members for now; confirm() replaces it with the chosen ones.
  copy.copyTo(TableCatalogue::path(places_, folders_, TableCatalogue::kExpert2));

  std::map<std::string, std::string> names;
  TableCatalogue::open(places_, folders_, TableCatalogue::kCmtspecgrp)
      .forEach([&](const table::Record& r) {
        // emplace keeps the first name when a code occurs twice.
        names.emplace(text::trim(r.text("CODE")), text::trim(r.text("NAME")));
      });
  MemberUploadList out;
  std::optional<std::string> committee;
  // names.at() throws for an unknown code, so callers test names.count() first.
  const auto line = [&](const std::string& code) { return code + "  →→  " + names.at(code) + "\n"; };
  copy.forEach([&](const table::Record& r) {
    const std::string code = text::trim(r.text("CODE"));
    const std::string part = code.substr(0, 3);
    // The copy is sorted by CODE, so members of one committee stand together and comparing with
    // the previous prefix gives one line per committee. Prefixes 001, 001, 002 give two lines. An
    // unknown prefix is reported only when it comes first; later ones add nothing.
    if (!committee) {
      out.legend = names.count(part) ? "注：以上编号的前３位对应评委会：\n" + line(part)
                                     : std::string("评委会代码出错。\n");
    } else if (*committee != part && names.count(part)) {
      out.legend += line(part);
    }
    committee = part;
    out.rows.push_back(code + "    " + data::SelectionRows::filledName(r.text("NAME")));
  });
  return out;
}

MemberUploadOutcome MemberUpload::confirm(const std::vector<std::size_t>& chosen,
                                          const Ask& overwrite) const {
  using Kind = MemberUploadOutcome::Kind;
  // A code of another length is Refused, as the unit may not upload members; three characters that
  // are not all digits are Failed, as the unit's data is incomplete.
  if (unitCode_.size() != 3) return {Kind::Refused, kRefused};
  if (!text::isAllDigits(unitCode_)) return {Kind::Failed, "主管部门数据不全，不能进行上报！"};
  if (own_.empty()) return {Kind::Failed, "评委数据没有读出，本次上报没有生成数据文件！"};

  const table::Table copy = TableCatalogue::openFile(own_, table::Access::Shared);
  std::set<std::uint32_t> keep;
  // List positions start at 0 and record numbers at 1: positions 0 and 2 keep records 1 and 3.
  for (std::size_t position : chosen) keep.insert(static_cast<std::uint32_t>(position + 1));
  const table::CopyOptions chosenOnly{{}, [&](const table::Record& r) {
                                        return keep.count(r.recno()) > 0;
                                      }};
  // This comes before the folder check and the overwrite question, so EXPERT2 holds the chosen
  // members even when the upload is then cancelled or fails.
  copy.copyTo(TableCatalogue::path(places_, folders_, TableCatalogue::kExpert2), chosenOnly);

  const auto named = fileName(unitCode_);
  if (!named) return {Kind::Failed, kNoFileName};
  const std::string& file = *named;
  const auto folder = data::ExchangeFolder::of(places_, folders_, data::ExchangePlace::Email);
  const auto dest =
      data::ExchangeFolder::file(places_, folders_, data::ExchangePlace::Email, file);
  if (!folder || !dest || !data::ExchangeFolder::writable(*folder))
    return {Kind::Failed, data::ExchangeFolder::unwritableMessage(data::ExchangePlace::Email)};
  std::error_code ec;
  // The question is put only when the file already exists; a no leaves that file as it was.
  if (fs::exists(*dest, ec) && !overwrite(overwriteQuestion(file))) return {Kind::Cancelled};
  // The same filter as for EXPERT2 applies, so both files receive the same records; n is the
  // number reported to the caller.
  const std::uint32_t n = copy.copyTo(*dest, chosenOnly);
  return {Kind::Written, endMessage(file), file, n};
}

}  // namespace lanshan::exchange
