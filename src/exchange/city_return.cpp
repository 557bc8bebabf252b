#include "exchange/city_return.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "data/perbase.h"
#include "data/receive_file_names.h"
#include "data/received_value.h"
#include "data/table_catalogue.h"
#include "exchange/city_return_bytes.h"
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

using returnbytes::begins;
using returnbytes::printable;
using returnbytes::unpadded;

// The texts of one record of the file, as reading each field gives it.
using Texts = std::array<std::string_view, kReturnTexts>;

std::string_view of(const Texts& t, ReturnText f) { return t[static_cast<std::size_t>(f)]; }

bool authorisedCommittee(const Texts& t) {
  return begins(of(t, ReturnText::Specgrp), "5") || begins(of(t, ReturnText::Specgrp), "133");
}

bool takenRow(CityReturnKind kind, const Texts& t) {
  if (of(t, ReturnText::Code).find_first_not_of(' ') == std::string_view::npos) return false;  // blank
  switch (kind) {
    case CityReturnKind::Numbers:
      return authorisedCommittee(t) || begins(of(t, ReturnText::Level), "03");
    case CityReturnKind::TestResults:
      return (begins(of(t, ReturnText::Dbresult), "20") || begins(of(t, ReturnText::Dbresult), "F")) &&
             (authorisedCommittee(t) || begins(of(t, ReturnText::Level), "03"));
    case CityReturnKind::EvaluationResults:
      return (begins(of(t, ReturnText::Tpresult), "1") || begins(of(t, ReturnText::Tpresult), "2")) &&
             authorisedCommittee(t);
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
  // One text field the kind reads, found once, with where the taken
  // records keep it.
  struct TextField {
    ReturnText which;
    const char* name;
    int width;  // checked against PERBASE.DBF's width when above 0
    int index = -1;
    std::size_t offset = 0, length = 0;
    std::size_t kept = 0;  // its place in a taken record's bytes
    bool plainFits = false;  // a plain value, one byte a character, never is wider than PERBASE.DBF's
    // The last value that was not plain and could be read, and its text:
    // the values of a file repeat, and the same bytes read the same.
    std::string lastStored{}, lastText{};
    bool haveLast = false;
  };

  RowReader(const table::Table& t, std::string shownName, CityReturnKind kind, bool hasName)
      : shownName_(std::move(shownName)), kind_(kind),
        counts_{CountField(t, "PWNO"), CountField(t, "PASSNO"), CountField(t, "FAILNO"),
                CountField(t, "NONENO")} {
    // The text fields read from a record of this kind, in the order of the
    // checks; LEVEL is read but its width is not checked.
    const auto add = [&](ReturnText which, const char* name, bool checked) {
      TextField f{which, name, checked ? data::Perbase::width(name) : 0};
      f.index = t.fieldIndex(name);
      const table::Field& field = t.fields()[static_cast<std::size_t>(f.index)];
      f.offset = static_cast<std::size_t>(field.offset);
      f.length = static_cast<std::size_t>(field.length);
      f.plainFits = f.width > 0 && f.length <= static_cast<std::size_t>(f.width);
      fields_.push_back(std::move(f));
    };
    add(ReturnText::Code, "CODE", true);
    add(ReturnText::Id, "ID", true);
    add(ReturnText::Specgrp, "SPECGRP", true);
    if (kind_ != CityReturnKind::EvaluationResults) add(ReturnText::Level, "LEVEL", false);
    if (kind_ != CityReturnKind::Numbers) add(ReturnText::Dbresult, "DBRESULT", true);
    if (kind_ == CityReturnKind::EvaluationResults) {
      add(ReturnText::Tpresult, "TPRESULT", true);
      add(ReturnText::Pgresult, "PGRESULT", true);
      if (hasName) add(ReturnText::Name, "NAME", true);
    }
    unread_ = (1u << kReturnTexts) - 1;
    for (const TextField& f : fields_) unread_ &= ~(1u << static_cast<unsigned>(f.which));
    std::vector<TextField*> inFile;
    for (TextField& f : fields_) inFile.push_back(&f);
    std::sort(inFile.begin(), inFile.end(),
              [](const TextField* a, const TextField* b) { return a->offset < b->offset; });
    for (TextField* f : inFile) {
      f->kept = rowWidth_;
      rowWidth_ += f->length;
      if (!spans_.empty() && spans_.back().offset + spans_.back().length == f->offset)
        spans_.back().length += f->length;
      else
        spans_.push_back({f->offset, f->length, f->kept});
    }
  }

  const std::vector<TextField>& fields() const { return fields_; }
  std::size_t rowWidth() const { return rowWidth_; }

  // Every text the kind reads, from every record, taken or not, in the
  // order of the checks (a value that is not GBK is refused as reading it
  // as text refuses it); which of them were plain ASCII, one bit each (by
  // ReturnText).
  std::uint32_t read(RecordBytes& rec, Texts& texts) {
    std::uint32_t plainOnes = unread_;  // a text not read is empty
    for (TextField& f : fields_) {
      const std::string_view v = unpadded(std::string_view(rec.bytes().data() + f.offset, f.length));
      std::string_view& into = texts[static_cast<std::size_t>(f.which)];
      if (printable(v)) {
        into = v;
        plainOnes |= 1u << static_cast<unsigned>(f.which);
        continue;
      }
      if (!f.haveLast || f.lastStored != v) {
        f.haveLast = false;
        f.lastText = rec.record().text(f.index);
        f.lastStored.assign(v);
        f.haveLast = true;
      }
      into = f.lastText;
    }
    return plainOnes;
  }

  // The values the merge writes must fit PERBASE.DBF as they stand. Each
  // text was read by read(), so it is GBK; what is left to see is whether
  // it holds a control character.
  void check(RecordBytes& rec, const Texts& texts, std::uint32_t plainOnes,
             ReturnCounts& counts) const {
    // Each text the kind reads, checked in this order: none holds a
    // control character (no plain one does), then each fits its width.
    for (const TextField& f : fields_) {
      if ((plainOnes >> static_cast<unsigned>(f.which) & 1u) == 0 &&
          data::ReceivedValue::hasControl(f.lastText))
        throw ReceivedFileFault(where(rec.recno(), f.name) + "含有控制字符，不能接收！");
    }
    for (const TextField& f : fields_)
      if (f.width > 0 && !(f.plainFits && (plainOnes >> static_cast<unsigned>(f.which) & 1u)) &&
          !within(texts[static_cast<std::size_t>(f.which)], f.width))
        throw ReceivedFileFault(where(rec.recno(), f.name) + "超过" + std::to_string(f.width) +
                                "个字节，不能接收！");
    if (kind_ != CityReturnKind::EvaluationResults) return;
    for (std::size_t c = 0; c < counts_.size(); ++c) counts[c] = count(rec, counts_[c]);
  }

  // Keeps the texts of a taken record, as stored, at the end of `out`.
  void keep(std::string_view bytes, std::string& out) const {
    for (const Span& s : spans_) out.append(bytes.data() + s.offset, s.length);
  }

 private:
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
  std::array<CountField, 4> counts_;
  std::vector<TextField> fields_;
  // The bytes kept of a record: its text fields in their order in the
  // file, those next to each other in one copy, each after the last.
  struct Span {
    std::size_t offset, length, kept;
  };
  std::vector<Span> spans_;
  std::size_t rowWidth_ = 0;
  std::uint32_t unread_ = 0;  // the texts the kind does not read, one bit each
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
  RowReader reader(t, file.logical, kind, r.hasName_);
  r.rowWidth_ = reader.rowWidth();
  for (const RowReader::TextField& f : reader.fields())
    r.places_[static_cast<std::size_t>(f.which)] = {static_cast<std::uint32_t>(f.kept),
                                                    static_cast<std::uint32_t>(f.length)};
  const std::uint32_t records = t.recordCount();
  r.bytes_.reserve(std::size_t(records) * r.rowWidth_);
  r.recnos_.reserve(records);
  r.plain_.reserve(records);
  if (kind == CityReturnKind::EvaluationResults) r.counts_.reserve(records);
  table::Record work = t.blank();
  Texts texts{};
  ReturnCounts counts{};
  t.scanBytes([&](std::string_view bytes, std::uint32_t recno) {
    RecordBytes rec(work, bytes, recno);
    const std::uint32_t plainOnes = reader.read(rec, texts);
    if (!takenRow(kind, texts)) return true;
    reader.check(rec, texts, plainOnes, counts);
    if (begins(of(texts, ReturnText::Specgrp), "133")) ++r.senior_;
    if (kind != CityReturnKind::EvaluationResults && begins(of(texts, ReturnText::Level), "03"))
      ++r.junior_;
    reader.keep(bytes, r.bytes_);
    r.recnos_.push_back(recno);
    r.plain_.push_back(static_cast<std::uint8_t>(plainOnes));
    if (kind == CityReturnKind::EvaluationResults) r.counts_.push_back(counts);
    return true;
  });
  return r;
}

std::string_view CityReturn::decoded(std::size_t k, ReturnText field, std::string& scratch) const {
  // Read as GBK when the record was taken.
  scratch = text::fromGbk(stored(k, field)).value_or(std::string());
  return scratch;
}

CityReturnRow CityReturn::row(std::size_t k) const {
  CityReturnRow r;
  r.recno = recnos_[k];
  std::string scratch;
  const auto textOf = [&](ReturnText f) { return std::string(text(k, f, scratch)); };
  r.code = textOf(ReturnText::Code);
  r.id = textOf(ReturnText::Id);
  r.specgrp = textOf(ReturnText::Specgrp);
  r.level = textOf(ReturnText::Level);
  r.name = textOf(ReturnText::Name);
  r.dbresult = textOf(ReturnText::Dbresult);
  r.pgresult = textOf(ReturnText::Pgresult);
  r.tpresult = textOf(ReturnText::Tpresult);
  const ReturnCounts& c = counts(k);
  r.pwno = c[0];
  r.passno = c[1];
  r.failno = c[2];
  r.noneno = c[3];
  return r;
}

std::string CityReturn::question() const {
  const std::string n = std::to_string(takenCount());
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
