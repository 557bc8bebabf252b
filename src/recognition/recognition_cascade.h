#pragma once
// What the recognition form's lists set off, as functions of its draft:
// which levels a class offers, which series a level offers, which fields a
// change of class, level, series or second education clears, and the
// captions, hints and enabling that follow the class and the specialty.
#include <string>
#include <string_view>
#include <vector>

#include "data/code_list.h"
#include "data/draft_fields.h"
#include "data/recognition_draft.h"

namespace lanshan::recognition {

struct ClassCaptions {
  const char* qualification;  // "待认定资格" or "已取得资格"
  const char* date;           // "评审时间", "何时入选" or empty
  const char* committee;      // "原评委会名称", "何高层次人才" or empty
  bool dateEnabled;           // the date and committee boxes
};

struct RecognitionCascade {
  // The levels the level list offers: for class "1" those whose code is
  // above "2", otherwise all, in list order.
  static data::CodeList levelsOf(const data::CodeList& levels, std::string_view classcode);
  // The first characters of the series codes a level offers: "1" → "0",
  // "2" → "1", "3" → "2" and "5", "4" and "5" → "3"; none for another.
  static std::vector<char> seriesFirsts(std::string_view levelcode);
  static data::CodeList seriesOf(const data::CodeList& series, std::string_view levelcode);

  static ClassCaptions captions(std::string_view classcode);

  // The class list left with `classcode`, another class than before: the
  // draft takes it, and for classes "1" and "4" the date and the committee
  // are emptied. The level stays.
  static data::ClearedFields classChanged(data::RecognitionDraft& d, const std::string& classcode);
  // The level list left with another level: the series and all that hangs
  // on it are emptied.
  static data::ClearedFields levelChanged(data::RecognitionDraft& d, const std::string& levelcode);
  // The series list left with another series.
  static data::ClearedFields seriesChanged(data::RecognitionDraft& d,
                                           const std::string& seriescode);
  // The second-education box clicked, ticked or not: its row is emptied.
  static data::ClearedFields secondEducationClicked(data::RecognitionDraft& d, bool ticked);

  // Specialties whose detail is typed (or, for 432, chosen from the course
  // list).
  static bool detailTaken(std::string_view specialty);
  static bool courseSpecialty(std::string_view specialty) { return specialty == "432"; }
  // Secondary vocational school teachers: "22" in characters 2-3 of the
  // series code; such a series takes no typed detail.
  static bool vocationalSeries(std::string_view series);

  // The hints that follow the class.
  static const char* levelHint(std::string_view classcode);
  static const char* qualificationHint(std::string_view classcode);
  static const char* dateHint(std::string_view classcode);
  static const char* committeeHint(std::string_view classcode);
};

}  // namespace lanshan::recognition
