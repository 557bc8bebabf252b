#include "exchange/city_return.h"

#include <array>
#include <cmath>

#include "data/perbase.h"
#include "data/receive_file_names.h"
#include "data/received_value.h"
#include "data/table_catalogue.h"
#include "exchange/received_fields.h"
#include "exchange/received_file_fault.h"
#include "table/table.h"
#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::exchange {
namespace {

// The fields the merge reads; each must carry the type and width of its
// field of PERBASE.DBF.
std::vector<std::string> needs(CityReturnKind kind) {
  std::vector<std::string> n = {"CODE", "ID", "SPECGRP"};
  switch (kind) {
    case CityReturnKind::Numbers:
      n.push_back("LEVEL");
      break;
    case CityReturnKind::TestResults:
      n.push_back("LEVEL");
      n.push_back("DBRESULT");
      break;
    case CityReturnKind::EvaluationResults:
      for (const char* f : {"TPRESULT", "DBRESULT", "PGRESULT", "PWNO", "PASSNO", "FAILNO",
                            "NONENO"})
        n.push_back(f);
      break;
  }
  return n;
}

bool begins(const std::string& value, std::string_view with) {
  return text::prefixEquals(value, with);
}

bool authorisedCommittee(const CityReturnRow& r) {
  return begins(r.specgrp, "5") || begins(r.specgrp, "133");
}

bool takenRow(CityReturnKind kind, const CityReturnRow& r) {
  if (r.code.find_first_not_of(' ') == std::string::npos) return false;  // blank
  switch (kind) {
    case CityReturnKind::Numbers:
      return authorisedCommittee(r) || begins(r.level, "03");
    case CityReturnKind::TestResults:
      return (begins(r.dbresult, "20") || begins(r.dbresult, "F")) &&
             (authorisedCommittee(r) || begins(r.level, "03"));
    case CityReturnKind::EvaluationResults:
      return (begins(r.tpresult, "1") || begins(r.tpresult, "2")) && authorisedCommittee(r);
  }
  return false;
}

// A record of the file as the walk hands it over: its bytes, and a Record
// of them made only when a value is not plain.
class RecordBytes {
 public:
  RecordBytes(table::Record& work, std::string_view bytes, std::uint32_t recno)
      : work_(work), bytes_(bytes), recno_(recno) {}
  std::string_view bytes() const { return bytes_; }
  std::uint32_t recno() const { return recno_; }
  const table::Record& record() {
    if (!made_) work_.assign(bytes_, recno_);
    made_ = true;
    return work_;
  }

 private:
  table::Record& work_;
  std::string_view bytes_;
  std::uint32_t recno_;
  bool made_ = false;
};

// One text field of the file, found once: a value of plain ASCII (no
// control characters) is taken from its bytes as they stand, which is what
// reading it as text gives; anything else is read and checked as text.
struct TextField {
  int index = -1;
  std::size_t offset = 0, width = 0;
  TextField() = default;
  TextField(const table::Table& t, const char* name) : index(t.fieldIndex(name)) {
    if (index < 0) return;
    const table::Field& f = t.fields()[static_cast<std::size_t>(index)];
    offset = static_cast<std::size_t>(f.offset);
    width = static_cast<std::size_t>(f.length);
  }
  // The stored bytes without the padding, when they are plain ASCII.
  std::optional<std::string_view> plain(std::string_view all) const {
    if (index < 0 || all.size() < offset + width) return std::nullopt;
    std::string_view v(all.data() + offset, width);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\0')) v.remove_suffix(1);
    for (const unsigned char c : v)
      if (c < 0x20 || c >= 0x7F) return std::nullopt;
    return v;
  }
  // Whether the value was plain (and so holds no control character).
  bool read(RecordBytes& rec, std::string& into) const {
    if (const auto v = plain(rec.bytes())) {
      into.assign(v->data(), v->size());
      return true;
    }
    into = rec.record().text(index);
    return false;
  }
};

// One count of the file, found once, with the width of its field of
// PERBASE.DBF and the largest whole number that width holds.
struct CountField {
  const char* name;
  int index;
  int width;
  int most;
  std::size_t offset = 0, length = 0;
  bool numeric = false;
  CountField(const table::Table& t, const char* field)
      : name(field), index(t.fieldIndex(field)), width(data::Perbase::width(field)) {
    double m = 1;
    for (int i = 0; i < width; ++i) m *= 10;
    most = static_cast<int>(m - 1);
    if (index < 0) return;
    const table::Field& f = t.fields()[static_cast<std::size_t>(index)];
    offset = static_cast<std::size_t>(f.offset);
    length = static_cast<std::size_t>(f.length);
    numeric = f.type == table::FieldType::Numeric || f.type == table::FieldType::Float;
  }
};

class RowReader {
 public:
  RowReader(const table::Table& t, std::string shownName, CityReturnKind kind, bool hasName)
      : shownName_(std::move(shownName)), kind_(kind), hasName_(hasName),
        code_(t, "CODE"), id_(t, "ID"), specgrp_(t, "SPECGRP"), level_(t, "LEVEL"),
        dbresult_(t, "DBRESULT"), tpresult_(t, "TPRESULT"), pgresult_(t, "PGRESULT"),
        name_(t, "NAME"),
        counts_{CountField(t, "PWNO"), CountField(t, "PASSNO"), CountField(t, "FAILNO"),
                CountField(t, "NONENO")} {
    texts_ = textsOf();
  }

  // Every text the kind reads, from every record, taken or not, in the
  // order of the checks; which of them were plain ASCII, one bit each.
  std::uint32_t read(RecordBytes& rec, CityReturnRow& r) const {
    r.recno = rec.recno();
    std::uint32_t plain = 0;
    std::uint32_t bit = 1;
    const auto take = [&](const TextField& f, std::string& into) {
      if (f.read(rec, into)) plain |= bit;
      bit <<= 1;
    };
    take(code_, r.code);
    take(id_, r.id);
    take(specgrp_, r.specgrp);
    if (kind_ != CityReturnKind::EvaluationResults) take(level_, r.level);
    if (kind_ != CityReturnKind::Numbers) take(dbresult_, r.dbresult);
    if (kind_ == CityReturnKind::EvaluationResults) {
      take(tpresult_, r.tpresult);
      take(pgresult_, r.pgresult);
      if (hasName_) take(name_, r.name);
    }
    return plain;
  }

  // The values the merge writes must fit PERBASE.DBF as they stand. Each
  // text was read by read(), so it is GBK; what is left to see is whether
  // it holds a control character.
  void check(RecordBytes& rec, CityReturnRow& r, std::uint32_t plain) const {
    // Each text the kind reads, checked in this order: none holds a
    // control character (no plain one does), then each fits its width.
    for (std::size_t i = 0; i < texts_.size(); ++i) {
      const Text& t = texts_[i];
      if ((plain >> i & 1u) == 0 && data::ReceivedValue::hasControl(r.*t.member))
        throw ReceivedFileFault(where(r.recno, t.name) + "含有控制字符，不能接收！");
    }
    for (const Text& t : texts_)
      if (t.width > 0 && !within(r.*t.member, t.width))
        throw ReceivedFileFault(where(r.recno, t.name) + "超过" + std::to_string(t.width) +
                                "个字节，不能接收！");
    if (kind_ != CityReturnKind::EvaluationResults) return;
    r.pwno = count(rec, counts_[0]);
    r.passno = count(rec, counts_[1]);
    r.failno = count(rec, counts_[2]);
    r.noneno = count(rec, counts_[3]);
  }

 private:
  struct Text {
    const char* name;
    std::string CityReturnRow::*member;
    int width;  // checked against PERBASE.DBF's width when above 0
  };

  // The text fields read from a record of this kind, in the order of the
  // checks; LEVEL is read but its width is not checked.
  std::vector<Text> textsOf() const {
    std::vector<Text> out = {{"CODE", &CityReturnRow::code, data::Perbase::width("CODE")},
                             {"ID", &CityReturnRow::id, data::Perbase::width("ID")},
                             {"SPECGRP", &CityReturnRow::specgrp, data::Perbase::width("SPECGRP")}};
    if (kind_ != CityReturnKind::EvaluationResults)
      out.push_back({"LEVEL", &CityReturnRow::level, 0});
    if (kind_ != CityReturnKind::Numbers)
      out.push_back({"DBRESULT", &CityReturnRow::dbresult, data::Perbase::width("DBRESULT")});
    if (kind_ == CityReturnKind::EvaluationResults) {
      out.push_back({"TPRESULT", &CityReturnRow::tpresult, data::Perbase::width("TPRESULT")});
      out.push_back({"PGRESULT", &CityReturnRow::pgresult, data::Perbase::width("PGRESULT")});
      if (hasName_) out.push_back({"NAME", &CityReturnRow::name, data::Perbase::width("NAME")});
    }
    return out;
  }

  std::string where(std::uint32_t recno, const char* field) const {
    return "数据文件" + shownName_ + "第" + std::to_string(recno) + "条记录的" + field;
  }

  // Whether the value, without its blanks, is at most the field's width of
  // PERBASE.DBF in GBK bytes.
  static bool within(std::string_view value, int width) {
    while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
    while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    if (value.size() <= static_cast<std::size_t>(width)) return true;  // never wider in GBK
    return text::gbkWidth(text::trim(value)) <= static_cast<std::size_t>(width);
  }

  // The count when the field holds digits alone (blanks around them),
  // read as they stand.
  static std::optional<int> digitsOf(RecordBytes& rec, const CountField& c) {
    if (c.numeric && rec.bytes().size() >= c.offset + c.length) {
      std::string_view v = rec.bytes().substr(c.offset, c.length);
      while (!v.empty() && (v.back() == ' ' || v.back() == '\0')) v.remove_suffix(1);
      while (!v.empty() && (v.front() == ' ' || v.front() == '\0')) v.remove_prefix(1);
      if (!v.empty() && v.size() <= 9) {
        int value = 0;
        bool digits = true;
        for (const char ch : v) {
          if (ch < '0' || ch > '9') {
            digits = false;
            break;
          }
          value = value * 10 + (ch - '0');
        }
        if (digits) return value;
      }
    }
    return std::nullopt;
  }

  // A count: digits alone as they stand; anything else as the checked
  // reading of a number reads it.
  int count(RecordBytes& rec, const CountField& c) const {
    const auto digits = digitsOf(rec, c);
    if (digits && *digits <= c.most) return *digits;
    const auto read = digits ? std::optional<double>(*digits) : rec.record().checkedNumber(c.index);
    if (!read) throw ReceivedFileFault(where(rec.recno(), c.name) + "不是数值，不能接收！");
    const double v = *read;
    if (!(v >= 0 && v <= c.most && v == std::floor(v)))
      throw ReceivedFileFault(where(rec.recno(), c.name) + "不是0至" + std::to_string(c.most) +
                              "之间的整数，不能接收！");
    return static_cast<int>(v);
  }

  std::string shownName_;
  CityReturnKind kind_;
  bool hasName_;
  TextField code_, id_, specgrp_, level_, dbresult_, tpresult_, pgresult_, name_;
  std::array<CountField, 4> counts_;
  std::vector<Text> texts_;
};

std::string levelLetters(const CityReturn& r) {
  if (r.kind() == CityReturnKind::EvaluationResults)
    return std::string("中") + (r.seniorCount() > 0 ? "高" : "");
  const auto taken = static_cast<int>(r.taken().size());
  std::string letters;
  if (r.seniorCount() > 0) letters += "高";
  if (taken > r.seniorCount() + r.juniorCount()) letters += "中";
  if (r.juniorCount() > 0) letters += "初";
  return letters;
}

}  // namespace

std::optional<std::string> CityReturn::fileName(CityReturnKind kind, std::string_view unitCode) {
  switch (kind) {
    case CityReturnKind::Numbers:
      return data::ReceiveFileNames::numbersReturn(unitCode);
    case CityReturnKind::TestResults:
      return data::ReceiveFileNames::testReturn(unitCode);
    case CityReturnKind::EvaluationResults:
      return data::ReceiveFileNames::evaluationReturn(unitCode);
  }
  return std::nullopt;
}

CityReturn CityReturn::read(const PlaceFile& file, CityReturnKind kind) {
  CityReturn r;
  r.kind_ = kind;
  r.shownName_ = file.logical;
  const table::Table t = data::TableCatalogue::openFile(file.path);
  std::vector<std::string> fields = needs(kind);
  r.hasName_ = kind == CityReturnKind::EvaluationResults &&
               ReceivedFields::has(t, "NAME", ReceivedFields::Kind::Text);
  if (r.hasName_) fields.push_back("NAME");
  ReceivedFields::requireAsPerbase(t, file.logical, fields);
  r.taken_.reserve(t.recordCount());
  const RowReader reader(t, file.logical, kind, r.hasName_);
  table::Record work = t.blank();
  // Each record is read into the list's next row, which stays when the
  // record is taken and is read over by the next record when it is not.
  bool spare = false;
  t.scanBytes([&](std::string_view bytes, std::uint32_t recno) {
    if (!spare) r.taken_.emplace_back();
    CityReturnRow& row = r.taken_.back();
    spare = true;
    RecordBytes rec(work, bytes, recno);
    const std::uint32_t plain = reader.read(rec, row);
    if (!takenRow(kind, row)) return true;
    reader.check(rec, row, plain);
    if (begins(row.specgrp, "133")) ++r.senior_;
    if (kind != CityReturnKind::EvaluationResults && begins(row.level, "03")) ++r.junior_;
    spare = false;
    return true;
  });
  if (spare) r.taken_.pop_back();
  return r;
}

std::string CityReturn::question() const {
  const std::string n = std::to_string(taken_.size());
  switch (kind_) {
    case CityReturnKind::Numbers:
      return "市人事局给定的" + levelLetters(*this) + "级授权评委会\n的个人编码共有" + n +
             "个\n\n现在接收吗？";
    case CityReturnKind::TestResults:
      return "指定位置有市人事局发来的" + levelLetters(*this) + "级授权评委会\n的" + n +
             "位测试人员成绩，\n\n现在接收吗？";
    case CityReturnKind::EvaluationResults:
      return "指定位置有市人事局发来" + levelLetters(*this) + "级授权评委会\n的" + n +
             "位申报对象评审结果，\n\n现在接收吗？";
  }
  return {};
}

std::string CityReturn::nothingTaken(CityReturnKind kind) {
  switch (kind) {
    case CityReturnKind::Numbers:
      return "指定位置无编码数据可接收！";
    case CityReturnKind::TestResults:
      return "指定位置无测试成绩数据可接收！";
    case CityReturnKind::EvaluationResults:
      return "指定位置无评审结果数据可接收！";
  }
  return {};
}

}  // namespace lanshan::exchange
