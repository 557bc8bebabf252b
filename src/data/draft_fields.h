#pragma once
// A draft's fields by name: how a form's editors reach the draft they are
// bound to. Each field is read and written as the text an editor holds (a
// box's text, a chosen code, "T" or "F" for a tick), whatever the member
// behind it is. The names are those of the editors (their objectNames):
// the table's field names, and names such as "EDUC2_TICK" for what the
// draft holds beside the table's fields.
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lanshan::data {

// The fields a cascade cleared, by their names.
using ClearedFields = std::vector<std::string_view>;

template <class Draft>
class DraftFields {
 public:
  struct Field {
    std::string_view name;
    std::function<std::string(const Draft&)> get;
    std::function<void(Draft&, const std::string&)> set;
  };

  DraftFields(std::initializer_list<Field> fields) : fields_(fields) {}

  // A text member.
  static Field text(std::string_view name, std::string Draft::*member) {
    return {name, [member](const Draft& d) { return d.*member; },
            [member](Draft& d, const std::string& v) { d.*member = v; }};
  }
  // A yes-or-no member, as "T" or "F".
  static Field tick(std::string_view name, bool Draft::*member) {
    return {name, [member](const Draft& d) { return d.*member ? std::string("T") : "F"; },
            [member](Draft& d, const std::string& v) { d.*member = v == "T"; }};
  }

  const Field* find(std::string_view name) const {
    for (const Field& f : fields_)
      if (f.name == name) return &f;
    return nullptr;
  }
  // The field of that name; throws std::logic_error for a name the draft
  // lacks (an editor bound to a field of another record kind).
  const Field& at(std::string_view name) const {
    if (const Field* f = find(name)) return *f;
    throw std::logic_error("no draft field " + std::string(name));
  }
  std::string get(const Draft& d, std::string_view name) const { return at(name).get(d); }
  void set(Draft& d, std::string_view name, const std::string& value) const {
    at(name).set(d, value);
  }
  const std::vector<Field>& all() const { return fields_; }

 private:
  std::vector<Field> fields_;
};

}  // namespace lanshan::data
