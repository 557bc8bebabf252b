/*
 * Takes received persons into PERB one by one. open() reads the file, the departments and the IDs
 * already stored; after that current() gives the person at next_, check() judges it, and accept()
 * or refuse() moves next_ on. The set of IDs grows with each acceptance, so the duplicate test
 * covers the batch itself without reading the table again.
 */
#include "recognition/recognition_receipt.h"

#include "data/table_catalogue.h"
#include "recognition/recognition_report_file.h"
#include "table/table.h"
#include "text/strings.h"

namespace lanshan::recognition {
namespace {

// Six characters, blank-padded: the unit part of a CODE or a SUBCOMP code.
std::string unitPart(const std::string& code) {
  // "1234567" gives "123456", and "12345" gives "12345" with one blank, so that codes of different
  // lengths compare as equal keys.
  std::string six = code.substr(0, std::min<std::size_t>(6, code.size()));
  six.resize(6, ' ');
  return six;
}

}  // namespace

std::unique_ptr<RecognitionReceipt> RecognitionReceipt::open(const platform::Places& places,
                                                             const data::FolderSettings& folders,
                                                             const std::filesystem::path& received,
                                                             bool* busy) {
  if (busy) *busy = false;
  // The constructor is private, which std::make_unique could not call.
  std::unique_ptr<RecognitionReceipt> r(new RecognitionReceipt);
  // Read before PERB is opened, so a file that cannot be read throws without the table having been
  // locked.
  r->persons_ = ReceivedRecognition::read(received);
  data::TableCatalogue::open(places, folders, data::TableCatalogue::kSubcomp)
      .forEach([&](const table::Record& s) {
        // When two rows share the same six characters, emplace keeps the first name.
        r->departments_.emplace(unitPart(s.text("CODE")), text::trimRight(s.text("NAME")));
      });
  try {
    r->perb_ = std::make_unique<table::Table>(data::TableCatalogue::open(
        places, folders, data::TableCatalogue::kPerb, table::Access::Exclusive));
  } catch (const table::TableError& e) {
    // A lock is an expected outcome and is returned through `busy`; other errors go on to the
    // caller.
    if (e.kind() != table::ErrorKind::Locked) throw;
    if (busy) *busy = true;
    return nullptr;
  }
  r->perb_->forEach([&](const table::Record& p) { r->ids_.insert(p.text("ID")); });
  return r;
}

// Defined here because the header just declares table::Table, and unique_ptr needs the complete
// type to delete it.
RecognitionReceipt::~RecognitionReceipt() = default;

const ReceivedPerson* RecognitionReceipt::current() const {
  return next_ < persons_.size() ? &persons_[next_] : nullptr;
}

PersonCheck RecognitionReceipt::check() const {
  PersonCheck out;
  const ReceivedPerson* p = current();
  if (!p) return out;
  const std::string& code = (*p)["CODE"];
  const auto dept = departments_.find(unitPart(code));
  // A code of fewer than five characters is refused even when its padded form is listed; the
  // department's name is still shown.
  const bool departmentOk = text::trim(code).size() >= 5 && dept != departments_.end();
  if (dept != departments_.end()) out.department = dept->second;
  const bool duplicate = ids_.count((*p)["ID"]) > 0;
  if (!departmentOk)
    out.message = kWrongDepartment;
  else if (duplicate)
    out.message = kDuplicate;
  else if (!p->faults.empty())
    out.message = p->faults.front();
  else
    out.message = kAcceptable;
  // Counts the kinds of failure, not the single faults: a wrong department with a duplicate ID and
  // three faults gives 3.
  out.failures = (departmentOk ? 0 : 1) + (duplicate ? 1 : 0) + (p->faults.empty() ? 0 : 1);
  out.acceptable = out.failures == 0;
  return out;
}

// The record must have the taken fields, since the type found there decides how the text is
// converted.
void RecognitionReceipt::compose(const ReceivedPerson& p, table::Record& into) const {
  for (const std::string& field : RecognitionReportFile::takenFields()) {
    const std::string& v = p[field];
    const int index = into.fieldIndex(field);
    switch (into.fields()[static_cast<std::size_t>(index)].type) {
      case table::FieldType::Logical:
        // Empty text stays unset instead of becoming false; other text than "T" is false.
        into.setLogical(field, v.empty() ? std::nullopt : std::optional<bool>(v == "T"));
        break;
      case table::FieldType::Numeric:
        // Empty text leaves the field as it was in the record passed in.
        if (!v.empty()) into.setNumber(field, std::stod(v));
        break;
      default:
        into.setText(field, field == "CODE" ? ReceivedRecognition::repairedCode(v, p["LEVEL"]) : v);
    }
  }
}

void RecognitionReceipt::accept() {
  const ReceivedPerson* p = current();
  if (!p || !check().acceptable) return;
  table::Record r = perb_->blank();
  compose(*p, r);
  // The append comes before the bookkeeping, so if it throws, the ID set, the counter and the
  // position are unchanged.
  perb_->append(r);
  ids_.insert((*p)["ID"]);
  ++accepted_;
  ++next_;
}

void RecognitionReceipt::refuse() {
  if (!current()) return;
  // Refusing writes nothing to PERB, and the ID is not remembered, so a later person with the same
  // ID can still be accepted.
  ++refused_;
  ++next_;
}

}  // namespace lanshan::recognition
