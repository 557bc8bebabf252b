#include "exchange/city_return_merge.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <functional>
#include <vector>

#include "data/installation_lock.h"
#include "data/table_catalogue.h"
#include "table/table.h"
#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::exchange {
namespace {

using table::Record;

const char* doing(CityReturnKind kind) {
  switch (kind) {
    case CityReturnKind::Numbers:
      return "接收授权评委会编码";
    case CityReturnKind::TestResults:
      return "接收授权评委会测试成绩";
    case CityReturnKind::EvaluationResults:
      return "接收授权评委会评审结果";
  }
  return "";
}

// The positions of the fields the merge reads and sets, found once. A
// field the table lacks makes the look-up by name report it.
struct Positions {
  int id, code, dbresult, pgresult, tpresult, pwno, passno, failno, noneno;
  explicit Positions(const table::Table& t)
      : id(need(t, "ID")),
        code(need(t, "CODE")),
        dbresult(need(t, "DBRESULT")),
        pgresult(need(t, "PGRESULT")),
        tpresult(need(t, "TPRESULT")),
        pwno(need(t, "PWNO")),
        passno(need(t, "PASSNO")),
        failno(need(t, "FAILNO")),
        noneno(need(t, "NONENO")) {}
  static int need(const table::Table& t, const char* field) {
    const int i = t.fieldIndex(field);
    if (i < 0) (void)t.blank().raw(field);
    return i;
  }
};

std::string_view trimBlanks(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return s;
}

bool ascii(std::string_view s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

// Setters for the values of a return, which are short: text that is ASCII
// needs no conversion and a whole number no formatting of a fraction. Each
// stores what setText and setNumber store, and leaves anything else to them.
void setShortText(Record& r, int index, std::string_view utf8) {
  const table::Field& f = r.fields()[static_cast<std::size_t>(index)];
  if (f.type == table::FieldType::Character && ascii(utf8))
    return r.setRaw(index, utf8.substr(0, static_cast<std::size_t>(f.length)));
  r.setText(index, utf8);
}

void setWholeNumber(Record& r, int index, int value) {
  const table::Field& f = r.fields()[static_cast<std::size_t>(index)];
  const bool plain = (f.type == table::FieldType::Numeric || f.type == table::FieldType::Float) &&
                     f.decimals == 0;
  char digits[16];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
  const auto n = static_cast<std::size_t>(end - digits);
  if (!plain || ec != std::errc() || n > static_cast<std::size_t>(f.length))
    return r.setNumber(index, value);
  std::string padded(static_cast<std::size_t>(f.length) - n, ' ');
  padded.append(digits, n);
  r.setRaw(index, padded);
}

bool unnumbered(const Record& r, const Positions& p) { return text::trim(r.text(p.code)).empty(); }

void setResults(Record& r, const CityReturnRow& row, CityReturnKind kind, const Positions& p) {
  if (kind == CityReturnKind::Numbers) {
    setShortText(r, p.code, text::trim(row.code));
    return;
  }
  if (unnumbered(r, p)) setShortText(r, p.code, text::trim(row.code));
  setShortText(r, p.dbresult, text::trim(row.dbresult));
  if (kind == CityReturnKind::TestResults) return;
  setShortText(r, p.pgresult, text::trim(row.pgresult));
  setShortText(r, p.tpresult, text::trim(row.tpresult));
  setWholeNumber(r, p.pwno, row.pwno);
  setWholeNumber(r, p.passno, row.passno);
  setWholeNumber(r, p.failno, row.failno);
  setWholeNumber(r, p.noneno, row.noneno);
}

// The applicants with an ID, read in one walk of the table into one buffer
// and changed there; the changed ones are written back, run by run, and the
// new ones appended, when the file has been gone through. The
// installation's lock, held across the merge, keeps every other writer of
// applicants away meanwhile.
class Applicants {
 public:
  Applicants(table::Table& t, const Positions& p) : t_(t), p_(p), work_(t.blank()) {
    length_ = work_.bytes().size();
    const table::Field& idField = t_.fields()[static_cast<std::size_t>(p_.id)];
    idOffset_ = static_cast<std::size_t>(idField.offset);
    idWidth_ = static_cast<std::size_t>(idField.length);
    const std::size_t count = t_.recordCount();
    bytes_.reserve(count * length_);
    entries_.reserve(count);
    std::size_t room = 1024;
    while (room < count * 2 + 2) room *= 2;
    slots_.assign(room, Slot{});
    t_.scanBytes([&](std::string_view bytes, std::uint32_t recno) {
      const std::string_view stored = bytes.substr(idOffset_, idWidth_);
      // An ID that is not GBK is refused as reading it as text refuses it.
      if (!ascii(stored)) {
        work_.assign(bytes, recno);
        (void)work_.text(p_.id);
      }
      const std::string_view id = trimBlanks(stored);
      if (!id.empty()) add(id, recno, bytes);
      return true;
    });
  }

  // The first live applicant with the ID (and, when asked, without a number):
  // its place, or nullopt.
  std::optional<std::size_t> first(const std::string& id, bool unnumberedOnly) {
    std::string gbk;
    if (ascii(id)) {
      gbk = id;
    } else if (auto converted = text::toGbk(id)) {
      gbk = std::move(*converted);
    } else {
      return std::nullopt;  // no stored ID holds a character GBK has not
    }
    const std::size_t chain = chainOf(gbk, hashOf(gbk));
    if (chain == kNone) return std::nullopt;
    for (std::size_t at = chains_[chain].first; at != kNone; at = entries_[at].next) {
      if (unnumberedOnly && !unnumbered(load(at), p_)) continue;
      return at;
    }
    return std::nullopt;
  }

  // The applicant at `at`, to be changed and stored back.
  Record& load(std::size_t at) {
    work_.assign(std::string_view(bytes_).substr(at * length_, length_), entries_[at].recno);
    return work_;
  }
  void store(std::size_t at, const Record& r) {
    std::copy(r.bytes().begin(), r.bytes().end(), bytes_.begin() + std::ptrdiff_t(at * length_));
    entries_[at].changed = true;
  }

  // A new applicant, appended with the others at the end; found by the ID
  // as it stands in the record.
  void append(const Record& r) {
    add(trimBlanks(r.raw(p_.id)), 0, r.bytes());
    entries_.back().changed = true;
  }

  // Writes what changed, counting the applicants written in `written`;
  // throws the engine's error when a write fails.
  void writeBack(int& written) {
    std::vector<Record> added;
    for (std::size_t i = 0; i < entries_.size();) {
      if (!entries_[i].changed) {
        ++i;
        continue;
      }
      if (entries_[i].recno == 0) {
        added.push_back(t_.blank());
        added.back().assign(std::string_view(bytes_).substr(i * length_, length_), 0);
        ++i;
        continue;
      }
      std::size_t n = 1;
      while (i + n < entries_.size() && entries_[i + n].changed &&
             entries_[i + n].recno == entries_[i].recno + n)
        ++n;
      t_.writeRun(entries_[i].recno, std::string_view(bytes_).substr(i * length_, n * length_));
      written += static_cast<int>(n);
      i += n;
    }
    t_.appendMany(added);
    written += static_cast<int>(added.size());
  }

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  struct Entry {
    std::uint32_t recno;  // 0: appended by this merge
    std::size_t next;     // the next applicant with the same ID
    bool changed;
  };
  struct Chain {
    std::size_t first, last;
  };
  struct Slot {
    std::uint64_t hash = 0;
    std::size_t chain = kNone;
  };

  static std::uint64_t hashOf(std::string_view id) { return std::hash<std::string_view>{}(id); }

  // The ID the applicant at `at` was found by.
  std::string_view idAt(std::size_t at) const {
    return trimBlanks(std::string_view(bytes_).substr(at * length_ + idOffset_, idWidth_));
  }

  // The chain of the ID, or kNone; its slot in `slot` (the free one where
  // it would go when there is none).
  std::size_t chainOf(std::string_view id, std::uint64_t hash, std::size_t* slot = nullptr) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = static_cast<std::size_t>(hash) & mask;
    for (; slots_[at].chain != kNone; at = (at + 1) & mask)
      if (slots_[at].hash == hash && idAt(chains_[slots_[at].chain].first) == id) break;
    if (slot) *slot = at;
    return slots_[at].chain;
  }

  void add(std::string_view id, std::uint32_t recno, std::string_view bytes) {
    const std::size_t at = entries_.size();
    entries_.push_back({recno, kNone, false});
    bytes_.append(bytes);
    if ((chains_.size() + 1) * 2 > slots_.size()) grow();
    const std::uint64_t hash = hashOf(id);
    std::size_t slot = 0;
    const std::size_t chain = chainOf(id, hash, &slot);
    if (chain == kNone) {
      slots_[slot] = {hash, chains_.size()};
      chains_.push_back({at, at});
      return;
    }
    entries_[chains_[chain].last].next = at;
    chains_[chain].last = at;
  }

  void grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.size() * 2, Slot{});
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& s : old) {
      if (s.chain == kNone) continue;
      std::size_t at = static_cast<std::size_t>(s.hash) & mask;
      while (slots_[at].chain != kNone) at = (at + 1) & mask;
      slots_[at] = s;
    }
  }

  table::Table& t_;
  const Positions& p_;
  Record work_;
  std::size_t length_ = 0;
  std::string bytes_;  // the applicants' records, one after the other
  std::vector<Entry> entries_;
  std::size_t idOffset_ = 0, idWidth_ = 0;
  // Each ID's applicants, in table order, found through an open-addressed
  // table of hashes (a power of two long) whose slots hold chain numbers.
  std::vector<Chain> chains_;
  std::vector<Slot> slots_;
};

}  // namespace

MergeOutcome CityReturnMerge::run(const CityReturn& file, const std::filesystem::path& perbase,
                                  const std::filesystem::path& lockFile) {
  const CityReturnKind kind = file.kind();
  table::Table t = data::TableCatalogue::openFile(perbase);
  const data::InstallationLock lock(lockFile, doing(kind));
  const Positions positions(t);
  Applicants applicants(t, positions);
  MergeOutcome out;
  int written = 0;
  const auto failed = [&](const table::TableError& e, int count) {
    return MergeFailure(std::string(e.what()) + "\n\n出错前已写入" + std::to_string(count) +
                            "位申报人员的数据。",
                        out);
  };
  for (const CityReturnRow& row : file.taken()) {
    const std::string id = text::trim(row.id);
    try {
      std::optional<std::size_t> match;
      if (!id.empty()) match = applicants.first(id, kind == CityReturnKind::Numbers);
      if (match) {
        // Set on a copy: a value that cannot be stored leaves the applicant as read.
        Record& changed = applicants.load(*match);
        setResults(changed, row, kind, positions);
        applicants.store(*match, changed);
        ++out.updated;
      } else if (!id.empty() && kind == CityReturnKind::EvaluationResults) {
        Record added = t.blank();
        added.setText(positions.id, id);
        added.setText("SPECGRP", text::trim(row.specgrp));
        if (file.hasName()) added.setText("NAME", text::trim(row.name));
        setResults(added, row, kind, positions);
        applicants.append(added);
        ++out.appended;
      } else {
        ++out.notFound;
      }
    } catch (const table::TableError& e) {
      // What was merged before the record that failed is written, as it
      // would have been record by record.
      try {
        applicants.writeBack(written);
      } catch (const table::TableError& w) {
        throw failed(w, written);
      }
      throw failed(e, out.updated + out.appended);
    }
  }
  try {
    applicants.writeBack(written);
  } catch (const table::TableError& e) {
    throw failed(e, written);
  }
  return out;
}

std::string CityReturnMerge::report(CityReturnKind kind, const MergeOutcome& outcome) {
  std::string text;
  switch (kind) {
    case CityReturnKind::Numbers:
      text = "申报人员编码数据接收完毕！ ";
      break;
    case CityReturnKind::TestResults:
      text = "测试成绩数据接收完毕！";
      break;
    case CityReturnKind::EvaluationResults:
      // The evaluations' report has no count: an unknown ID is appended.
      return "评审结果数据接收完毕！";
  }
  if (outcome.notFound > 0) text += "\n\n" + std::to_string(outcome.notFound) + "位未找到身份证号！";
  return text;
}

}  // namespace lanshan::exchange
