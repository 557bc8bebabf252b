#pragma once
// A file returned by the city office: the applicant numbers (PERnnn.DBF),
// the ability-test results (TESTnnn.DBF) or the evaluation results
// (TPREnnn.DBF) of the committees the city authorised. The city's program
// writes it, so it is read as untrusted: the fields the merge reads must be
// there with the type of the same field of PERBASE.DBF and at least its
// width (a narrower field may have cut its values), and every value of a
// record that is taken must fit its field of PERBASE.DBF (text that is GBK
// without control characters, a number that is one), before anything is
// merged. The records taken are held here, so that the merge writes what
// the operator was asked about.
//
// A record is taken when its CODE is not blank and, by kind:
//   numbers      committee beginning with "5", committee "133" or level "03";
//   test results the same, and DBRESULT beginning with "20" or "F";
//   evaluations  committee beginning with "5" or "133", and TPRESULT "1" or "2".
// Committees and results compare by prefix.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/place_file.h"

namespace lanshan::exchange {

enum class CityReturnKind { Numbers, TestResults, EvaluationResults };

struct CityReturnRow {
  std::uint32_t recno = 0;  // in the return file
  std::string code, id, specgrp, level, name;
  std::string dbresult, pgresult, tpresult;
  int pwno = 0, passno = 0, failno = 0, noneno = 0;
};

class CityReturn {
 public:
  static std::optional<std::string> fileName(CityReturnKind kind, std::string_view unitCode);

  // Reads the taken records of the file. Throws ReceivedFileFault (a field
  // missing or of another kind, a value that does not fit) or TableError (a
  // damaged file), naming the file.
  static CityReturn read(const PlaceFile& file, CityReturnKind kind);

  CityReturnKind kind() const { return kind_; }
  const std::string& shownName() const { return shownName_; }
  const std::vector<CityReturnRow>& taken() const { return taken_; }
  // Whether the file has a NAME field (an evaluation result for an unknown
  // ID takes the name from it).
  bool hasName() const { return hasName_; }
  int seniorCount() const { return senior_; }  // taken records of committee "133"
  int juniorCount() const { return junior_; }  // taken records of level "03" (numbers, tests)

  // The question before the merge.
  std::string question() const;
  // The message when no record is taken.
  static std::string nothingTaken(CityReturnKind kind);

 private:
  CityReturnKind kind_ = CityReturnKind::Numbers;
  std::string shownName_;
  std::vector<CityReturnRow> taken_;
  bool hasName_ = false;
  int senior_ = 0;
  int junior_ = 0;
};

}  // namespace lanshan::exchange
