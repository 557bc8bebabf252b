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
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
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

// The text fields of a taken record; a kind reads some of them.
enum class ReturnText : std::uint8_t { Code, Id, Specgrp, Level, Dbresult, Tpresult, Pgresult, Name };
constexpr std::size_t kReturnTexts = 8;

// The counts of an evaluation, in this order: PWNO, PASSNO, FAILNO, NONENO.
using ReturnCounts = std::array<int, 4>;

class CityReturn {
 public:
  static std::optional<std::string> fileName(CityReturnKind kind, std::string_view unitCode);

  // Reads the taken records of the file. Throws ReceivedFileFault (a field
  // missing or of another kind, a value that does not fit) or TableError (a
  // damaged file), naming the file.
  static CityReturn read(const PlaceFile& file, CityReturnKind kind);

  // The taken records, each made as text when it is asked for.
  class Rows {
   public:
    class Iterator {
     public:
      using iterator_category = std::input_iterator_tag;
      using value_type = CityReturnRow;
      using difference_type = std::ptrdiff_t;
      using pointer = void;
      using reference = CityReturnRow;
      Iterator(const CityReturn* file, std::size_t at) : file_(file), at_(at) {}
      CityReturnRow operator*() const { return file_->row(at_); }
      Iterator& operator++() {
        ++at_;
        return *this;
      }
      bool operator==(const Iterator& o) const { return at_ == o.at_; }

     private:
      const CityReturn* file_;
      std::size_t at_;
    };
    explicit Rows(const CityReturn& file) : file_(&file) {}
    std::size_t size() const { return file_->takenCount(); }
    bool empty() const { return size() == 0; }
    CityReturnRow operator[](std::size_t k) const { return file_->row(k); }
    Iterator begin() const { return {file_, 0}; }
    Iterator end() const { return {file_, size()}; }

   private:
    const CityReturn* file_;
  };

  CityReturnKind kind() const { return kind_; }
  const std::string& shownName() const { return shownName_; }
  Rows taken() const { return Rows(*this); }
  std::size_t takenCount() const { return recnos_.size(); }
  // The k-th taken record (from 0) made as text.
  CityReturnRow row(std::size_t k) const;
  std::uint32_t recno(std::size_t k) const { return recnos_[k]; }
  // A text of the k-th taken record as stored (GBK), without the blanks
  // and NULs that pad it; empty for a field the kind does not read.
  std::string_view stored(std::size_t k, ReturnText field) const {
    const Place& p = places_[static_cast<std::size_t>(field)];
    std::string_view v(bytes_.data() + k * rowWidth_ + p.offset, p.width);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\0')) v.remove_suffix(1);
    return v;
  }
  // Whether that text is plain ASCII (no control character), and so the
  // text as it stands.
  bool plain(std::size_t k, ReturnText field) const {
    return (plain_[k] >> static_cast<unsigned>(field) & 1u) != 0;
  }
  // The same text as reading the field gives it: the stored bytes as they
  // stand when they are plain ASCII, else decoded into `scratch`.
  std::string_view text(std::size_t k, ReturnText field, std::string& scratch) const {
    return plain(k, field) ? stored(k, field) : decoded(k, field, scratch);
  }
  // The same by place, for loops over every taken record: the bytes of
  // the k-th, where a text is in them (width 0: the kind does not read
  // it), and which of its texts are plain, one bit each by ReturnText.
  struct Place {
    std::uint32_t offset = 0, width = 0;
  };
  const char* rowBytes(std::size_t k) const { return bytes_.data() + k * rowWidth_; }
  std::size_t rowWidth() const { return rowWidth_; }
  Place place(ReturnText field) const { return places_[static_cast<std::size_t>(field)]; }
  std::uint8_t plainTexts(std::size_t k) const { return plain_[k]; }
  // An evaluation's counts (zeros for the other kinds).
  const ReturnCounts& counts(std::size_t k) const { return k < counts_.size() ? counts_[k] : kNoCounts; }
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
  static constexpr ReturnCounts kNoCounts{};
  std::string_view decoded(std::size_t k, ReturnText field, std::string& scratch) const;

  CityReturnKind kind_ = CityReturnKind::Numbers;
  std::string shownName_;
  // The texts the kind reads, of every taken record, one record after the
  // other, each text with the width of its field in the file.
  std::string bytes_;
  std::size_t rowWidth_ = 0;
  std::array<Place, kReturnTexts> places_{};
  std::vector<std::uint32_t> recnos_;
  std::vector<std::uint8_t> plain_;  // of each taken record, which texts are plain (by ReturnText)
  std::vector<ReturnCounts> counts_;  // evaluations only
  bool hasName_ = false;
  int senior_ = 0;
  int junior_ = 0;
};

}  // namespace lanshan::exchange
