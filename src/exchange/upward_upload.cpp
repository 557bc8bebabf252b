#include "exchange/upward_upload.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <system_error>

#include "data/exchange_folder.h"
#include "data/exchange_stop.h"
#include "data/perbase.h"
#include "data/photo_folder.h"
#include "data/photo_library.h"
#include "data/table_catalogue.h"
#include "data/table_replacement.h"
#include "data/upward_record.h"
#include "platform/safe_names.h"
#include "table/table.h"
#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::exchange {
namespace fs = std::filesystem;
namespace {

using data::ExchangePlace;
using data::ExchangePlaces;
using data::PlacePhrase;

using data::ExchangeFolder;
using Stop = data::ExchangeStop;

const char* kUnitIncomplete = "主管部门数据不全，不能进行上报！";
const char* kListChanged =
    "所选人员的数据在选择之后已被改变（有人员被编码、删除或录入），本次上报没有生成数据文件！\n\n"
    "请退出后重新进行数据上报。";

// The chosen applicants' records as stored, one after another.
struct Chosen {
  std::string bytes;
  std::vector<std::uint32_t> recnos;
  std::size_t length = 0;  // of a record

  std::string_view record(std::size_t i) const {
    return std::string_view(bytes).substr(i * length, length);
  }
  // Record::text of a field of record i, read from its bytes where the
  // field is text: the same text, and the same failure on bytes that are
  // not GBK.
  std::string text(const table::Table& from, std::size_t i, int index,
                   std::string_view name) const {
    if (index >= 0) {
      const table::Field& f = from.fields()[static_cast<std::size_t>(index)];
      if (f.type == table::FieldType::Character) {
        std::string_view raw = record(i).substr(static_cast<std::size_t>(f.offset),
                                                static_cast<std::size_t>(f.length));
        while (!raw.empty() && (raw.back() == ' ' || raw.back() == '\0')) raw.remove_suffix(1);
        if (auto utf8 = text::fromGbk(raw)) return std::move(*utf8);
      }
    }
    table::Record r = from.blank();
    r.assign(record(i), recnos[i]);
    return index >= 0 ? r.text(index) : r.text(name);
  }
};

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return s;
}

// The chosen applicants, found again by their positions in the same order
// as the list; the list's length bounds every position, and each applicant
// must still be the one shown there. Their IDs as read (for the photos)
// are kept in `ids`.
Chosen chosenRecords(const table::Table& perbase, const UploadRequest& r,
                     std::vector<std::string>& ids) {
  const std::vector<std::uint32_t> now = UploadCandidates::walk(perbase);
  Chosen out;
  std::vector<const std::string*> shown;
  for (std::size_t position : r.chosen) {
    if (position >= r.shown.size()) continue;
    if (position >= now.size()) throw Stop{kListChanged};
    out.recnos.push_back(now[position]);
    shown.push_back(&r.shown[position].id);
  }
  out.bytes = perbase.readManyBytes(out.recnos);
  if (out.recnos.empty()) return out;
  out.length = out.bytes.size() / out.recnos.size();
  const int id = perbase.fieldIndex("ID");
  ids.reserve(out.recnos.size());
  for (std::size_t i = 0; i < out.recnos.size(); ++i) {
    ids.push_back(out.text(perbase, i, id, "ID"));
    if (trimmed(ids.back()) != *shown[i]) throw Stop{kListChanged};
  }
  return out;
}

// Bytes copied from the applicant table's records into the person file's:
// an entry field, or a run of them that lie side by side in both.
struct FieldCopy {
  std::size_t from, fromLength, to, toLength;
};

// The entry fields' places in the applicant table and in the person file,
// found once for all records, fields that follow each other in both
// copied as one; nullopt when one is missing in either (the copy by name
// then says which).
std::optional<std::vector<FieldCopy>> entryFieldPositions(const table::Table& from,
                                                          const table::Table& to) {
  std::vector<FieldCopy> out;
  for (const std::string& field : data::Perbase::entryFields()) {
    const int a = from.fieldIndex(field);
    const int b = to.fieldIndex(field);
    if (a < 0 || b < 0) return std::nullopt;
    const table::Field& f = from.fields()[static_cast<std::size_t>(a)];
    const table::Field& t = to.fields()[static_cast<std::size_t>(b)];
    out.push_back({static_cast<std::size_t>(f.offset), static_cast<std::size_t>(f.length),
                   static_cast<std::size_t>(t.offset), static_cast<std::size_t>(t.length)});
  }
  std::sort(out.begin(), out.end(),
            [](const FieldCopy& x, const FieldCopy& y) { return x.to < y.to; });
  std::vector<FieldCopy> runs;
  for (const FieldCopy& c : out) {
    FieldCopy* last = runs.empty() ? nullptr : &runs.back();
    if (last && last->fromLength == last->toLength && c.fromLength == c.toLength &&
        last->from + last->fromLength == c.from && last->to + last->toLength == c.to) {
      last->fromLength += c.fromLength;
      last->toLength += c.toLength;
    } else {
      runs.push_back(c);
    }
  }
  return runs;
}

// The copy by name, for an applicant table that lacks an entry field: it
// names the field.
std::string upwardRecordsByName(const table::Table& perbase, const Chosen& chosen,
                                const table::Record& empty) {
  std::string records;
  table::Record from = perbase.blank();
  for (std::size_t i = 0; i < chosen.recnos.size(); ++i) {
    from.assign(chosen.record(i), chosen.recnos[i]);
    table::Record to = empty;
    for (const std::string& field : data::Perbase::entryFields())
      to.setRaw(field, from.raw(field));
    records += to.bytes();
  }
  return records;
}

// The person file's records, each the empty upward record with the entry
// fields copied as stored (cut or padded with blanks to the width); made
// over the chosen records' own bytes, record i where the chosen record i
// began or before it, unless the person file's records are the longer.
std::string upwardRecords(Chosen&& chosen, const std::vector<FieldCopy>& positions,
                          const table::Record& empty) {
  const std::string& blank = empty.bytes();
  const std::size_t n = chosen.recnos.size();
  const bool over = blank.size() <= chosen.length;
  std::string fresh;
  std::string& records = over ? chosen.bytes : fresh;
  if (!over) fresh.resize(n * blank.size());
  std::string one;
  for (std::size_t i = 0; i < n; ++i) {
    const char* from = chosen.bytes.data() + i * chosen.length;
    one = blank;
    for (const FieldCopy& c : positions) {
      const std::size_t k = std::min(c.fromLength, c.toLength);
      std::memcpy(one.data() + c.to, from + c.from, k);
      if (k < c.toLength) std::memset(one.data() + c.to + k, ' ', c.toLength - k);
    }
    std::memcpy(records.data() + i * blank.size(), one.data(), one.size());
  }
  records.resize(n * blank.size());
  return std::move(records);
}

void copyPhoto(const platform::Places& places, const data::FolderSettings& folders,
               const fs::path& from, const fs::path& folder, const std::string& name) {
  if (data::PhotoFolder::copyInto(places, folders, from, folder, name)) return;
  throw Stop{"照片文件“" + name + "”不能复制到" +
             ExchangePlaces::phrase(ExchangePlace::Email, PlacePhrase::Question) +
             "的照片文件夹中，本次上报没有完成！"};
}

}  // namespace

UpwardUpload::UpwardUpload(const platform::Places& places, const data::FolderSettings& folders,
                           std::string unitCode, Clock clock)
    : places_(places), folders_(folders), unitCode_(std::move(unitCode)), clock_(std::move(clock)) {}

data::ClockReading UpwardUpload::systemClock() { return data::ClockReading::now(); }

std::string UpwardUpload::overwriteQuestion(UploadKind kind, ExchangePlace place,
                                            const std::string& personFile) {
  const std::string first =
      ExchangePlaces::phrase(place, PlacePhrase::Question) + "以前已存在此类数据，";
  if (kind == UploadKind::BasicUnit) return first + "\n\n" + "文件名为 PER000.DBF ， 是否覆盖？";
  return first + "\n\n" + "文件名为'" + personFile + "'， 是否覆盖？";
}

std::string UpwardUpload::endMessage(UploadKind kind, ExchangePlace place,
                                     const std::string& companionFile,
                                     const std::string& personFile) {
  if (kind == UploadKind::BasicUnit)
    return std::string("基层单位向主管部门的数据上报盘生成完毕！") + "\n\n" +
           "数据文件名为'PER000.DBF' " + "\n\n" + "位于" +
           ExchangePlaces::phrase(place, PlacePhrase::UploadEndMessage);
  return std::string("本主管部门向上一级主管部门的数据上报生成完毕！") + "\n\n" + "数据文件名为'" +
         companionFile + "' 和 '" + personFile + "'" + "\n\n" +
         "另有本次所选人员对应照片的文件夹， " + "\n\n" + "位于" +
         ExchangePlaces::phrase(place, PlacePhrase::EndMessage) + "\n\n" +
         "请将上述文件一并上报。";
}

UploadOutcome UpwardUpload::run(const UploadRequest& request, const Ask& overwrite) const {
  UploadOutcome outcome;
  const bool department = request.kind == UploadKind::Department;
  try {
    if (department) {
      auto person = data::UploadFileNames::personFile(unitCode_);
      auto companion = data::UploadFileNames::companionFile(unitCode_);
      if (!person || !companion) throw Stop{kUnitIncomplete};
      outcome.personFile = *person;
      outcome.companionFile = *companion;
    } else {
      outcome.personFile = data::UploadFileNames::kBasicUnitFile;
    }
    const fs::path placeFolder = ExchangeFolder::requireWritable(places_, folders_, request.place);
    // The department's photos go to the EMAIL folder, wherever the files go.
    std::optional<fs::path> emailFolder;
    if (department)
      emailFolder = request.place == ExchangePlace::Email
                        ? placeFolder
                        : ExchangeFolder::requireWritable(places_, folders_, ExchangePlace::Email);

    const table::Table perbase = data::TableCatalogue::open(
        places_, folders_, data::TableCatalogue::kPerbase, table::Access::Shared);
    std::vector<std::string> ids;
    Chosen chosen = chosenRecords(perbase, request, ids);

    if (department) {
      // The companion file is replaced whatever the answer to the question.
      data::TableCatalogue::open(places_, folders_, data::TableCatalogue::kCompany)
          .copyTo(ExchangeFolder::requireFile(places_, folders_, request.place, outcome.companionFile));
    }
    const fs::path personPath = ExchangeFolder::requireFile(places_, folders_, request.place, outcome.personFile);
    std::error_code ec;
    const bool go =
        !fs::exists(personPath, ec) || overwrite(overwriteQuestion(request.kind, request.place, outcome.personFile));
    if (department) {
      // The photo folder is made in the EMAIL folder, never at drive A:.
      auto name = data::UploadFileNames::photoFolder(unitCode_, clock_());
      if (!name) throw Stop{kUnitIncomplete};
      // A folder that takes no folder now is told as one that takes no file.
      outcome.photoFolder = data::PhotoFolder::make(*emailFolder, *name);
    }
    if (!go) {
      outcome.kind = UploadOutcome::Kind::Cancelled;
      return outcome;
    }

    // Written beside its place under another name, and put there whole.
    auto person = data::TableReplacement::withStructure(personPath, perbase.structure());
    {
      table::Table& out = person.table();
      const table::Record empty = data::UpwardRecord::empty(out);
      const auto positions = entryFieldPositions(perbase, out);
      const std::size_t n = chosen.recnos.size();
      std::vector<std::string> names;
      if (department) {
        const int nameField = perbase.fieldIndex("NAME");
        names.reserve(n);
        for (std::size_t i = 0; i < n; ++i)
          names.push_back(chosen.text(perbase, i, nameField, "NAME"));
      }
      // The records go to the disc while the photos are copied; the file is
      // synced whole before it is put in place.
      out.appendRun(positions ? upwardRecords(std::move(chosen), *positions, empty)
                              : upwardRecordsByName(perbase, chosen, empty));
      out.beginWriteback();
      outcome.records = n;
      if (department) {
        data::PhotoLibrary photos(places_, folders_);
        for (std::size_t i = 0; i < n; ++i) {
          // Most applicants have no photo: its path is made only for one there.
          if (!photos.exists(ids[i], names[i])) continue;
          const data::Photo photo = photos.find(ids[i], names[i]);
          if (!photo.path || !photo.exists) continue;
          copyPhoto(places_, folders_, *photo.path, *outcome.photoFolder,
                    *platform::photoFileName(ids[i], names[i]));
          ++outcome.photos;
        }
      }
    }
    data::TableReplacement::commit({&person});
    outcome.kind = UploadOutcome::Kind::Written;
    outcome.message =
        endMessage(request.kind, request.place, outcome.companionFile, outcome.personFile);
  } catch (const Stop& stop) {
    outcome.kind = UploadOutcome::Kind::Failed;
    outcome.message = stop.message;
  } catch (const table::TableError& e) {
    outcome.kind = UploadOutcome::Kind::Failed;
    outcome.message = e.what();
  }
  return outcome;
}

}  // namespace lanshan::exchange
