#include "exchange/city_return_plan.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <deque>
#include <unordered_map>

#include "exchange/city_return_bytes.h"
#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::exchange {
namespace {

using table::Record;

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

using returnbytes::ascii;
using returnbytes::printable;
using returnbytes::trimBlanks;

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

// A value of a taken record, as the merge hands it to its setter.
struct Value {
  std::string_view text;  // for the text fields
  int number = 0;         // for the counts
  bool isNumber = false;
};

// The texts a kind sets, CODE first, in the order the setters set them;
// the counts follow them.
constexpr std::array<ReturnText, 4> kSetTexts = {ReturnText::Code, ReturnText::Dbresult,
                                                 ReturnText::Pgresult, ReturnText::Tpresult};

std::vector<int> slotFields(const Positions& p, CityReturnKind kind) {
  std::vector<int> s = {p.code};
  if (kind == CityReturnKind::Numbers) return s;
  s.push_back(p.dbresult);
  if (kind == CityReturnKind::TestResults) return s;
  for (const int i : {p.pgresult, p.tpresult, p.pwno, p.passno, p.failno, p.noneno}) s.push_back(i);
  return s;
}

// Stores what the setter stores, straight into `out` (the field's width)
// when the value is plain; false when the setter itself must be asked.
bool encodePlain(const table::Field& f, const Value& v, char* out) {
  const auto width = static_cast<std::size_t>(f.length);
  if (!v.isNumber) {
    if (f.type != table::FieldType::Character || !ascii(v.text)) return false;
    const std::size_t n = std::min(width, v.text.size());
    std::memcpy(out, v.text.data(), n);
    std::memset(out + n, ' ', width - n);
    return true;
  }
  if ((f.type != table::FieldType::Numeric && f.type != table::FieldType::Float) || f.decimals != 0)
    return false;
  char digits[16];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, v.number);
  const auto n = static_cast<std::size_t>(end - digits);
  if (ec != std::errc() || n > width) return false;
  std::memset(out, ' ', width - n);
  std::memcpy(out + (width - n), digits, n);
  return true;
}

// The applicants of PERBASE.DBF whose ID a taken record holds, found in
// one walk; each ID of the return is one group.
enum class CodeState : std::uint8_t { Unnumbered, Numbered, Unreadable };

struct Applicant {
  std::uint32_t recno;
  CodeState state;
  std::int32_t next = -1;     // the next applicant of the group
  std::int32_t codeRow = -1;  // the taken records last setting CODE and the results
  std::int32_t resultRow = -1;
  std::int32_t unreadable = -1;  // the engine's message for a CODE that is not GBK
};

// An ID as the index compares it: its bytes in three words, zeros after
// them, and its length. A longer one is compared as it stands.
struct IdKey {
  static_assert(std::endian::native == std::endian::little, "the words are read little-endian");
  static constexpr std::size_t kInline = 24;
  std::uint64_t words[3] = {0, 0, 0};
  std::uint32_t length = 0;
  std::string_view id;  // when longer than the words

  explicit IdKey(std::string_view v) : length(static_cast<std::uint32_t>(v.size())) {
    const char* p = v.data();
    const std::size_t n = v.size();
    // The words of an ID of more than eight bytes are read whole: the last
    // one from its last eight bytes, shifted past those read already.
    if (n > 16 && n <= kInline) {
      std::memcpy(&words[0], p, 8);
      std::memcpy(&words[1], p + 8, 8);
      std::memcpy(&words[2], p + n - 8, 8);
      words[2] >>= 8 * (kInline - n);
    } else if (n > 8 && n <= 16) {
      std::memcpy(&words[0], p, 8);
      std::memcpy(&words[1], p + n - 8, 8);
      words[1] >>= 8 * (16 - n);
    } else if (n <= 8) {
      std::memcpy(words, p, n);
    } else {
      id = v;
    }
  }
  bool inlined() const { return length <= kInline; }

  std::uint64_t hash() const {
    if (!inlined()) return std::hash<std::string_view>{}(id);
    return mix(words[0] * 0x9E3779B97F4A7C15ull ^ words[1] * 0xC2B2AE3D27D4EB4Full ^
               words[2] * 0x165667B19E3779F9ull ^ length);
  }

 private:
  static std::uint64_t mix(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    return h ^ (h >> 33);
  }
};

// The IDs of the taken records, each one group, in an open-addressed table
// whose slots hold the ID itself (a long one in a side store), so that a
// look-up costs one visit to memory, which the walk asks for ahead.
class ReturnIndex {
 public:
  static constexpr std::int32_t kBlank = -1;   // a blank ID: matches nobody
  static constexpr std::int32_t kNotGbk = -2;  // an ID GBK cannot hold: no stored ID has it

  // A taken record's ID as the index takes it: GBK and trimmed, with its
  // hash; or kBlank or kNotGbk.
  struct RowKey {
    std::string_view id;
    std::uint64_t hash = 0;
    std::int32_t none = 0;
  };
  // `stored` is the record's ID as stored, padding included.
  static RowKey keyOf(const CityReturn& file, std::size_t row, std::string_view stored,
                      std::deque<std::string>& converted) {
    if (file.plainTexts(row) & 1u << static_cast<unsigned>(ReturnText::Id)) {
      const std::string_view id = trimBlanks(returnbytes::unpadded(stored));
      if (id.empty()) return {{}, 0, kBlank};
      return {id, IdKey(id).hash()};
    }
    std::string scratch;
    const std::string_view id = trimBlanks(file.text(row, ReturnText::Id, scratch));
    if (id.empty()) return {{}, 0, kBlank};
    // A text made for the call is kept, as a converted one is.
    auto gbk = ascii(id) ? std::optional<std::string>(std::string(id)) : text::toGbk(id);
    if (!gbk) return {{}, 0, kNotGbk};
    converted.push_back(std::move(*gbk));
    return {converted.back(), IdKey(converted.back()).hash()};
  }

  explicit ReturnIndex(std::size_t rows) {
    // At most three quarters full.
    std::size_t room = 1024;
    while (room / 4 * 3 < rows + 1) room *= 2;
    slots_.assign(room, Slot{});
    mask_ = room - 1;
    applicants_.reserve(rows);
    groups_.reserve(rows);
    rowGroup_.resize(rows);
  }

  // Takes the keys of the rows in their order; each goes in a few rows
  // after its slot was asked for. finish() puts in the last ones.
  void add(std::size_t row, const RowKey& key) {
    if (row >= kAhead) place(row - kAhead);
    if (key.none == 0) prefetch(key.hash);
    waiting_[row % kAhead] = key;
  }
  void finish(std::size_t rows) {
    for (std::size_t row = rows > kAhead ? rows - kAhead : 0; row < rows; ++row) place(row);
  }

  std::int32_t groupOfRow(std::size_t row) const { return rowGroup_[row]; }

  void prefetch(std::uint64_t hash) const { __builtin_prefetch(&slots_[hash & mask_]); }

  // The group holding the ID (GBK, trimmed), or -1.
  std::int32_t find(const IdKey& key, std::uint64_t hash) const {
    const std::size_t at = slotOf(key, hash);
    return slots_[at].group;
  }

  // Applicants are added in table order.
  void addApplicant(std::int32_t group, const Applicant& a) {
    const auto at = static_cast<std::int32_t>(applicants_.size());
    applicants_.push_back(a);
    Group& g = groups_[static_cast<std::size_t>(group)];
    if (g.last < 0)
      g.first = at;
    else
      applicants_[static_cast<std::size_t>(g.last)].next = at;
    g.last = at;
  }
  std::int32_t firstApplicant(std::int32_t group) const {
    return groups_[static_cast<std::size_t>(group)].first;
  }
  Applicant& applicant(std::int32_t at) { return applicants_[static_cast<std::size_t>(at)]; }
  const std::vector<Applicant>& applicants() const { return applicants_; }

 private:
  // A slot never straddles two lines of the cache.
  struct alignas(32) Slot {
    std::uint64_t words[3] = {0, 0, 0};  // or, for a long key, its place and length in longKeys_
    std::uint32_t length = 0;
    std::int32_t group = -1;  // -1: free
    bool used() const { return group >= 0; }
  };
  static_assert(sizeof(Slot) == 32);
  // A group's applicants, kept apart from the slots: the groups are
  // numbered in the order of the records, and few enough to stay near.
  struct Group {
    std::int32_t first = -1, last = -1;
  };

  static constexpr std::size_t kAhead = 16;
  void place(std::size_t row) {
    const RowKey& key = waiting_[row % kAhead];
    rowGroup_[row] = key.none != 0 ? key.none : insert(IdKey(key.id), key.hash);
  }

  bool holds(const Slot& s, const IdKey& key) const {
    if (s.length != key.length) return false;
    if (key.inlined())
      return ((s.words[0] ^ key.words[0]) | (s.words[1] ^ key.words[1]) |
              (s.words[2] ^ key.words[2])) == 0;
    return std::string_view(longKeys_).substr(s.words[0], s.words[1]) == key.id;
  }

  // The slot of the ID, or the free one where it would go.
  std::size_t slotOf(const IdKey& key, std::uint64_t hash) const {
    std::size_t at = static_cast<std::size_t>(hash) & mask_;
    while (slots_[at].used() && !holds(slots_[at], key)) at = (at + 1) & mask_;
    return at;
  }

  std::int32_t insert(const IdKey& key, std::uint64_t hash) {
    const std::size_t at = slotOf(key, hash);
    Slot& slot = slots_[at];
    if (!slot.used()) {
      slot.group = static_cast<std::int32_t>(groups_.size());
      groups_.emplace_back();
      slot.length = key.length;
      if (key.inlined()) {
        std::memcpy(slot.words, key.words, sizeof slot.words);
      } else {
        slot.words[0] = longKeys_.size();
        slot.words[1] = key.id.size();
        longKeys_.append(key.id);
      }
    }
    return slot.group;
  }

  std::array<RowKey, kAhead> waiting_{};
  std::vector<std::int32_t> rowGroup_;
  std::vector<Group> groups_;
  std::vector<Slot> slots_;  // a power of two long, at least a quarter free
  std::size_t mask_ = 0;
  std::string longKeys_;
  std::vector<Applicant> applicants_;
};

}  // namespace

template <class Alongside>
void CityReturnPlan::encodeRows(const CityReturn& file, const table::Table& perbase,
                                Alongside&& alongside) {
  const Positions p(perbase);
  const CityReturnKind kind = file.kind();
  for (const int index : slotFields(p, kind)) {
    const table::Field& f = perbase.fields()[static_cast<std::size_t>(index)];
    slots_.push_back({index, static_cast<std::size_t>(f.offset), static_cast<std::size_t>(f.length), 0});
  }
  // A row's image holds CODE, then the results in the order of the record,
  // so that results side by side in the record are stored in one copy.
  std::vector<Slot*> results;
  for (std::size_t s = 1; s < slots_.size(); ++s) results.push_back(&slots_[s]);
  std::sort(results.begin(), results.end(),
            [](const Slot* a, const Slot* b) { return a->offset < b->offset; });
  imageWidth_ = slots_.front().width;
  for (Slot* slot : results) {
    slot->imageOffset = imageWidth_;
    imageWidth_ += slot->width;
    if (!resultSpans_.empty() && resultSpans_.back().offset + resultSpans_.back().width == slot->offset)
      resultSpans_.back().width += slot->width;
    else
      resultSpans_.push_back({slot->offset, slot->width, slot->imageOffset});
  }
  const std::size_t rows = file.takenCount();
  images_.assign(rows * imageWidth_, ' ');
  codeLeavesUnnumbered_.assign(rows, false);
  Record scratch = perbase.blank();
  std::vector<const table::Field*> fields;
  for (const Slot& slot : slots_)
    fields.push_back(&perbase.fields()[static_cast<std::size_t>(slot.index)]);
  // A plain text of the return is stored as it stands, cut or filled up
  // with blanks to the width of its field.
  struct PlainText {
    CityReturn::Place from;
    unsigned bit;
    bool character;
  };
  std::array<PlainText, kSetTexts.size()> plainTexts{};
  const std::size_t texts = std::min(slots_.size(), kSetTexts.size());
  for (std::size_t s = 0; s < texts; ++s)
    plainTexts[s] = {file.place(kSetTexts[s]), 1u << static_cast<unsigned>(kSetTexts[s]),
                     fields[s]->type == table::FieldType::Character};
  const char* const stored = file.rowBytes(0);
  const std::size_t storedWidth = file.rowWidth();
  char* const images = images_.data();
  const std::size_t imageWidth = imageWidth_;
  // The counts of a return repeat: one equal to the record before's is
  // stored as it was.
  ReturnCounts previousCount{};
  std::array<bool, 4> reusable{};  // the previous record's count was stored plain
  // The image bytes of the counts, when they are side by side there.
  struct ImageSpan {
    std::size_t offset, width;
  };
  std::optional<ImageSpan> countsSpan;
  if (slots_.size() == texts + reusable.size()) {
    std::size_t first = imageWidth_, end = 0, width = 0;
    for (std::size_t s = texts; s < slots_.size(); ++s) {
      first = std::min(first, slots_[s].imageOffset);
      end = std::max(end, slots_[s].imageOffset + slots_[s].width);
      width += slots_[s].width;
    }
    if (end - first == width) countsSpan = ImageSpan{first, width};
  }
  std::string decoded;
  const auto encode = [&](std::size_t k, std::size_t s, const Value& v, char* out) {
    const Slot& slot = slots_[s];
    if (encodePlain(*fields[s], v, out + slot.imageOffset)) return true;
    // Anything else as the setter stores it, or its message.
    try {
      if (v.isNumber)
        setWholeNumber(scratch, slot.index, v.number);
      else
        setShortText(scratch, slot.index, v.text);
      std::memcpy(out + slot.imageOffset, scratch.raw(slot.index).data(), slot.width);
      if (s == 0) codeLeavesUnnumbered_[k] = unnumbered(scratch, p);
    } catch (const table::TableError& e) {
      rowFaults_.push_back({k, s, e.what()});
    }
    return false;
  };
  for (std::size_t k = 0; k < rows; ++k) {
    alongside(k);
    char* const out = images + k * imageWidth;
    const char* const row = stored + k * storedWidth;
    const unsigned plain = file.plainTexts(k);
    for (std::size_t s = 0; s < texts; ++s) {
      const PlainText& t = plainTexts[s];
      const Slot& slot = slots_[s];
      if ((plain & t.bit) != 0 && t.character) {
        const std::string_view text =
            trimBlanks(returnbytes::unpadded(std::string_view(row + t.from.offset, t.from.width)));
        const std::size_t n = std::min(slot.width, text.size());
        std::memcpy(out + slot.imageOffset, text.data(), n);
        std::memset(out + slot.imageOffset + n, ' ', slot.width - n);
        continue;
      }
      Value v;
      v.text = trimBlanks(file.text(k, kSetTexts[s], decoded));
      encode(k, s, v, out);
    }
    if (texts == slots_.size()) continue;
    const ReturnCounts& counts = file.counts(k);
    // All four as the record before's, and stored plain: its bytes.
    if (countsSpan && k > 0 && counts == previousCount &&
        std::all_of(reusable.begin(), reusable.end(), [](bool r) { return r; })) {
      std::memcpy(out + countsSpan->offset, out - imageWidth + countsSpan->offset, countsSpan->width);
      continue;
    }
    for (std::size_t s = texts; s < slots_.size(); ++s) {
      const std::size_t c = s - texts;
      if (reusable[c] && counts[c] == previousCount[c]) {
        const Slot& slot = slots_[s];
        std::memcpy(out + slot.imageOffset, out - imageWidth + slot.imageOffset, slot.width);
        continue;
      }
      previousCount[c] = counts[c];
      Value v;
      v.isNumber = true;
      v.number = counts[c];
      reusable[c] = encode(k, s, v, out);
    }
  }
}

CityReturnPlan::CityReturnPlan(const CityReturn& file, const table::Table& perbase) {
  const Positions p(perbase);
  const CityReturnKind kind = file.kind();
  const std::size_t rows = file.takenCount();
  std::deque<std::string> converted;  // the IDs that are not ASCII, in GBK
  const CityReturn::Place id = file.place(ReturnText::Id);
  const char* const stored = file.rowBytes(0);
  const std::size_t storedWidth = file.rowWidth();
  ReturnIndex index(rows);
  encodeRows(file, perbase, [&](std::size_t k) {
    index.add(k, ReturnIndex::keyOf(file, k,
                                    std::string_view(stored + k * storedWidth + id.offset, id.width),
                                    converted));
  });
  index.finish(rows);

  // The walk: every stored ID is checked, and the applicants of the
  // return's IDs are kept with the state of their CODE.
  const table::Field& idField = perbase.fields()[static_cast<std::size_t>(p.id)];
  const table::Field& codeField = perbase.fields()[static_cast<std::size_t>(p.code)];
  const auto idOffset = static_cast<std::size_t>(idField.offset);
  const auto idWidth = static_cast<std::size_t>(idField.length);
  const auto codeOffset = static_cast<std::size_t>(codeField.offset);
  const auto codeWidth = static_cast<std::size_t>(codeField.length);
  const bool characterCode = codeField.type == table::FieldType::Character;
  Record work = perbase.blank();
  std::vector<std::string> unreadable;  // the messages of CODEs that are not GBK
  // The state of the CODE of an applicant found.
  const auto stateOf = [&](std::string_view bytes, std::uint32_t recno, Applicant& a) {
    const std::string_view code = bytes.substr(codeOffset, codeWidth);
    if (characterCode && printable(code)) {
      a.state = trimBlanks(code).empty() ? CodeState::Unnumbered : CodeState::Numbered;
      return;
    }
    work.assign(bytes, recno);
    try {
      a.state = unnumbered(work, p) ? CodeState::Unnumbered : CodeState::Numbered;
    } catch (const table::TableError& e) {
      a.state = CodeState::Unreadable;
      a.unreadable = static_cast<std::int32_t>(unreadable.size());
      unreadable.push_back(e.what());
    }
  };
  // Each record is looked up a few records after its slot was asked for;
  // those waiting hold what the look-up needs. A record whose ID or CODE
  // is not plain is looked up at once, after those waiting.
  struct Waiting {
    IdKey key{std::string_view()};
    std::uint64_t hash;
    std::uint32_t recno;
    bool unnumbered;
  };
  constexpr std::size_t kAhead = 16;
  std::array<Waiting, kAhead> waiting{};
  std::size_t head = 0, queued = 0;
  const auto lookUp = [&](const Waiting& w) {
    const std::int32_t group = index.find(w.key, w.hash);
    if (group < 0) return;
    Applicant a{w.recno, w.unnumbered ? CodeState::Unnumbered : CodeState::Numbered};
    index.addApplicant(group, a);
  };
  const auto drain = [&] {
    for (; queued > 0; --queued, head = (head + 1) % kAhead) lookUp(waiting[head]);
  };
  perbase.scanBytes([&](std::string_view bytes, std::uint32_t recno) {
    const std::string_view stored(bytes.data() + idOffset, idWidth);
    // An ID that is not GBK is refused as reading it as text refuses it.
    if (!ascii(stored)) {
      work.assign(bytes, recno);
      (void)work.text(p.id);
    }
    const std::string_view id = trimBlanks(stored);
    if (id.empty()) return true;
    const IdKey key(id);
    const std::uint64_t hash = key.hash();
    const std::string_view code(bytes.data() + codeOffset, codeWidth);
    if (!key.inlined() || !characterCode || !printable(code)) {
      drain();
      const std::int32_t group = index.find(key, hash);
      if (group < 0) return true;
      Applicant a{recno, CodeState::Numbered};
      stateOf(bytes, recno, a);
      index.addApplicant(group, a);
      return true;
    }
    if (queued == kAhead) {
      lookUp(waiting[head]);
      head = (head + 1) % kAhead;
      --queued;
    }
    index.prefetch(hash);
    Waiting& w = waiting[(head + queued) % kAhead];
    w.key = key;
    w.hash = hash;
    w.recno = recno;
    w.unnumbered = trimBlanks(code).empty();
    ++queued;
    return true;
  });
  drain();

  // The taken records in file order, each against the applicants as the
  // records before it left them.
  std::unordered_map<std::string, std::size_t> addedById;  // the first new applicant of each ID
  std::size_t nextFault = 0;
  const auto faultOf = [&](std::size_t row, std::size_t slot) -> const std::string* {
    while (nextFault < rowFaults_.size() && rowFaults_[nextFault].row < row) ++nextFault;
    for (std::size_t f = nextFault; f < rowFaults_.size() && rowFaults_[f].row == row; ++f)
      if (rowFaults_[f].slot == slot) return &rowFaults_[f].message;
    return nullptr;
  };
  for (std::size_t k = 0; k < rows; ++k) {
    const std::int32_t group = index.groupOfRow(k);
    if (group == ReturnIndex::kBlank) {
      ++outcome_.notFound;
      continue;
    }
    std::int32_t target = -1;
    if (group >= 0) {
      for (std::int32_t at = index.firstApplicant(group); at >= 0; at = index.applicant(at).next) {
        const Applicant& a = index.applicant(at);
        if (kind == CityReturnKind::Numbers && a.state == CodeState::Numbered) continue;
        target = at;
        break;
      }
    }
    if (target >= 0) {
      Applicant& a = index.applicant(target);
      if (a.state == CodeState::Unreadable) {
        fault_ = unreadable[static_cast<std::size_t>(a.unreadable)];
        break;
      }
      const bool setsCode = a.state == CodeState::Unnumbered;
      const std::string* fault = nullptr;
      for (std::size_t s = setsCode ? 0 : 1; s < slots_.size() && !fault; ++s) fault = faultOf(k, s);
      if (fault) {
        fault_ = *fault;
        break;
      }
      if (setsCode) {
        a.codeRow = static_cast<std::int32_t>(k);
        a.state = codeLeavesUnnumbered_[k] ? CodeState::Unnumbered : CodeState::Numbered;
      }
      if (kind != CityReturnKind::Numbers) a.resultRow = static_cast<std::int32_t>(k);
      ++outcome_.updated;
      continue;
    }
    if (kind != CityReturnKind::EvaluationResults) {
      ++outcome_.notFound;
      continue;
    }
    // An evaluation for an ID no applicant of the table holds: the new
    // applicant made for it before, or a new one.
    const CityReturnRow row = file.row(k);
    try {
      const auto known = group >= 0 ? addedById.find(text::toGbk(trimBlanks(row.id)).value())
                                    : addedById.end();
      if (known != addedById.end()) {
        // Set on a copy: a value that cannot be stored leaves the applicant as it was.
        Record changed = added_[known->second];
        setResults(changed, row, kind, p);
        added_[known->second] = std::move(changed);
        ++outcome_.updated;
        continue;
      }
      Record fresh = perbase.blank();
      fresh.setText(p.id, text::trim(row.id));
      fresh.setText("SPECGRP", text::trim(row.specgrp));
      if (file.hasName()) fresh.setText("NAME", text::trim(row.name));
      setResults(fresh, row, kind, p);
      addedById.emplace(std::string(trimBlanks(fresh.raw(p.id))), added_.size());
      added_.push_back(std::move(fresh));
      ++outcome_.appended;
    } catch (const table::TableError& e) {
      fault_ = e.what();
      break;
    }
  }

  for (const Applicant& a : index.applicants())
    if (a.codeRow >= 0 || a.resultRow >= 0) changes_.push_back({a.recno, a.codeRow, a.resultRow});
}

void CityReturnPlan::apply(const Change& change, char* record) const {
  if (change.codeRow >= 0) {
    const Slot& code = slots_.front();
    std::memcpy(record + code.offset, image(change.codeRow) + code.imageOffset, code.width);
  }
  if (change.resultRow < 0) return;
  const char* values = image(change.resultRow);
  for (const Span& s : resultSpans_) std::memcpy(record + s.offset, values + s.imageOffset, s.width);
}

}  // namespace lanshan::exchange
