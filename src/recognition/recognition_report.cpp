/*
 * Writes the chosen records and their photos out for the next level up. write checks the folder
 * name and the target folders, asks before overwriting, sorts the chosen records into a work file,
 * rewrites the codes there at a top-level unit, copies the result into place and then copies the
 * photos. The photo step reads the finished report file, so it must come last. Helpers break off
 * by throwing Stop, which write turns into a Failed outcome, as it does table errors.
 */
#include "recognition/recognition_report.h"

#include <unistd.h>

#include <system_error>
#include <unordered_map>

#include "data/exchange_folder.h"
#include "data/exchange_stop.h"
#include "data/photo_folder.h"
#include "data/photo_library.h"
#include "data/table_catalogue.h"
#include "platform/safe_names.h"
#include "text/strings.h"

namespace lanshan::recognition {
namespace fs = std::filesystem;
namespace {

using data::ExchangePlace;
using data::ExchangePlaces;
using data::PlacePhrase;

using data::ExchangeFolder;
using Stop = data::ExchangeStop;

const char* kNoUnitCode = "本部门(单位)代码不是数字，无法确定认定照片文件夹的名称！";

// The work files of a composition, removed however it ends.
struct WorkFiles {
  // The error_code form of remove keeps the destructor from throwing while another exception is on
  // its way; a file that was never made is no error.
  fs::path table, memo;
  ~WorkFiles() {
    std::error_code ec;
    fs::remove(table, ec);
    fs::remove(memo, ec);
  }
};

void copyPhoto(const platform::Places& places, const data::FolderSettings& folders,
               const fs::path& from, const fs::path& folder, const std::string& name) {
  // A false result becomes a Stop, so the first photo that cannot be copied ends the whole report.
  if (data::PhotoFolder::copyInto(places, folders, from, folder, name)) return;
  throw Stop{"照片文件“" + name + "”不能复制到" +
             ExchangePlaces::phrase(ExchangePlace::Email, PlacePhrase::Question) +
             "的认定照片文件夹中，认定人员上报没有完成！"};
}

}  // namespace

RecognitionReport::RecognitionReport(const platform::Places& places,
                                     const data::FolderSettings& folders, std::string unitCode,
                                     Clock clock)
    : places_(places), folders_(folders), unitCode_(std::move(unitCode)), clock_(std::move(clock)) {}

data::ClockReading RecognitionReport::systemClock() { return data::ClockReading::now(); }

bool RecognitionReport::isTopLevel(std::string_view unitCode) {
  const std::string code = text::trim(unitCode);
  // "110" and "110000" are top-level, "110101" is not; a code of four or five characters never is.
  return code.size() == 3 || (code.size() >= 6 && code.substr(3, 3) == "000");
}

std::string RecognitionReport::reportedCode(std::string_view code, std::string_view unitCode) {
  std::string unit = text::trim(unitCode).substr(0, 3);
  unit.resize(3, ' ');
  // Characters 7 on are kept with their blanks: "110101A1" reported by unit "110000" becomes
  // "110000A1". A code of six characters or fewer has no rest.
  const std::string rest = code.size() > 6 ? std::string(code.substr(6)) : std::string();
  return unit + "000" + rest;
}

std::optional<std::string> RecognitionReport::photoFolderName(std::string_view unitCode,
                                                              const data::ClockReading& now) {
  const std::string code = text::trim(unitCode);
  if (code.size() < 3) return std::nullopt;
  for (int i = 0; i < 3; ++i)
    if (code[static_cast<std::size_t>(i)] < '0' || code[static_cast<std::size_t>(i)] > '9')
      return std::nullopt;
  const auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  // Only the time is padded: unit "110000" on 5 March 2024 at 14:07:09 gives
  // "110_202435140709认定照片".
  return code.substr(0, 3) + "_" + std::to_string(now.year) + std::to_string(now.month) +
         std::to_string(now.day) + two(now.hour) + two(now.minute) + two(now.second) + "认定照片";
}

std::string RecognitionReport::overwriteQuestion(ExchangePlace place) {
  return ExchangePlaces::phrase(place, PlacePhrase::Question) + "以前已存在此类数据，" + "\n\n" +
         "文件名为 PERBRT.DBF  和 PERBRT.FPT ， 是否覆盖？";
}

std::string RecognitionReport::endMessage() {
  // The photo folder is under the EMAIL folder whichever place the file
  // went to, and so is the place this names.
  return std::string("认定人员上报数据生成完毕！") + "\n\n" + "文件名为 PERBRT.DBF  和 PERBRT.FPT ， " +
         "\n\n" + "另有本次所选认定人员对应照片的文件夹， " + "\n\n" + "位于" +
         "本系统所在目录下EMAIL文件夹内。";
}

ReportOutcome RecognitionReport::write(const table::Table& perb,
                                       const std::vector<std::uint32_t>& recnos,
                                       ExchangePlace place, const Ask& overwrite) const {
  // Declared outside the try, so a Failed outcome still carries the file, counts and photo folder
  // reached before the failure.
  ReportOutcome outcome;
  try {
    // Worked out before any file is touched, so that a unit code without three leading digits
    // fails with nothing written.
    const auto folderName = photoFolderName(unitCode_, clock_());
    if (!folderName) throw Stop{kNoUnitCode};
    const fs::path folder = ExchangeFolder::requireWritable(places_, folders_, place);
    // Needed even when the file goes to another place, because the photos are put under EMAIL.
    const fs::path email = ExchangeFolder::requireWritable(places_, folders_, ExchangePlace::Email);
    outcome.reportFile = ExchangeFolder::requireFile(places_, folders_, place,
                                                      data::TableCatalogue::kRecognitionReportFile);
    std::error_code ec;
    if (fs::exists(outcome.reportFile, ec) && !overwrite(overwriteQuestion(place))) {
      outcome.kind = ReportOutcome::Kind::Cancelled;
      return outcome;
    }

    // Composed whole under a work name, in the order given, then put in
    // place in one step (the memo file first) by the copy.
    std::unordered_map<std::uint32_t, std::size_t> position;
    // emplace keeps the first position of a record number given twice, so that record is written
    // once, at its earlier place.
    for (std::size_t i = 0; i < recnos.size(); ++i) position.emplace(recnos[i], i);
    const fs::path work = folder / data::TableCatalogue::recognitionReportWorkFile(::getpid());
    // Set up before the sort, so that a partly written work file is removed on an exception too.
    WorkFiles files{work, fs::path(work).replace_extension(".FPT")};
    perb.sortTo(
        files.table,
        [&](const table::Record& r) {
          const std::size_t n = position.at(r.recno());
          std::string key(8, '\0');
          // The position is stored with its highest byte first, so that comparing keys byte by
          // byte orders them as numbers: 258 ends in 01 02 and follows 255, which ends in 00 FF.
          // position.at throws for a record that was not chosen, so the key may be asked only for
          // records the filter below accepts.
          for (int b = 7; b >= 0; --b) key[static_cast<std::size_t>(7 - b)] = char((n >> (8 * b)) & 0xFF);
          return key;
        },
        [&](const table::Record& r) { return position.count(r.recno()) != 0; });
    {
      // The inner block ends the exclusive use of the work table before the photos are handled.
      table::Table composed =
          data::TableCatalogue::openFile(files.table, table::Access::Exclusive);
      if (isTopLevel(unitCode_)) {
        std::vector<table::Record> rows = composed.readMany(composed.select());
        // The codes are changed in the work copy, so perb stays as it is and the report file never
        // appears with the old codes.
        for (table::Record& r : rows) r.setRaw("CODE", reportedCode(r.raw("CODE"), unitCode_));
        composed.writeMany(rows);
      }
      outcome.records = composed.copyTo(outcome.reportFile);
    }

    outcome.photoFolder = data::PhotoFolder::make(email, *folderName);
    data::PhotoLibrary photos(places_, folders_);
    data::TableCatalogue::openFile(outcome.reportFile).forEach([&](const table::Record& r) {
      const std::string id = text::trim(r.text("ID"));
      const std::string name = text::trim(r.text("NAME"));
      const data::Photo photo = photos.find(id, name);
      // A person without a photo, or whose ID and name give no file name, is passed over without
      // failing the report; photos can therefore be lower than records.
      if (!photo.path || !photo.exists) return;
      const auto fileName = platform::photoFileName(id, name);
      if (!fileName) return;
      copyPhoto(places_, folders_, *photo.path, *outcome.photoFolder, *fileName);
      ++outcome.photos;
    });
    outcome.kind = ReportOutcome::Kind::Written;
    outcome.message = endMessage();
  } catch (const Stop& stop) {
    outcome.kind = ReportOutcome::Kind::Failed;
    outcome.message = stop.message;
  } catch (const table::TableError& e) {
    outcome.kind = ReportOutcome::Kind::Failed;
    outcome.message = e.what();
  }
  return outcome;
}

}  // namespace lanshan::recognition
