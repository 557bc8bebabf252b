#pragma once
// A form's editors bound to the fields of its draft by name: loading a
// draft into the form is one loop over the bindings, reading it back the
// reverse loop, and what a cascade of the draft cleared is cleared in the
// bound editors by the same names.
//
// What a plain binding cannot express stands beside it as a hook: `show`
// in place of setValue (a name shown for a code, a caption that follows a
// value), `read` in place of value() (a text the draft takes in another
// form), `clear` in place of the editor's own clearing. An editor that
// holds no value (a list with nothing chosen) leaves the draft's field as
// it was: the code kept behind a box that cannot show it.
//
//   binding.bind(*name, {.read = [](std::string v) { return clean(v); }});
//   binding.load(draft);          // every editor shows its field
//   binding.read(kept);           // every editor that holds a value gives it
//   binding.clear(Cascade::enteringLevel(kept));
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/draft_fields.h"
#include "ui/field_editor.h"

namespace lanshan::ui {

template <class Draft>
class DraftBinding {
 public:
  struct Hooks {
    std::function<void(const Draft&)> show = {};
    // The editor's text as the draft takes it; nullopt keeps the draft's.
    std::function<std::optional<std::string>(const FieldEditor&)> read = {};
    std::function<void()> clear = {};
  };

  explicit DraftBinding(const data::DraftFields<Draft>& fields) : fields_(fields) {}

  // Binds `editor` to the draft field of its own name.
  void bind(FieldEditor& editor, Hooks hooks = {}) {
    bind(editor, editor.fieldName(), std::move(hooks));
  }
  void bind(FieldEditor& editor, std::string field, Hooks hooks = {}) {
    fields_.at(field);  // a field the draft lacks is a fault of the form
    bindings_.push_back({&editor, std::move(field), std::move(hooks)});
  }

  // In the order of binding: an editor whose value depends on another's
  // (the fields behind a tick) is bound after it.
  void load(const Draft& d) const {
    for (const Binding& b : bindings_) {
      b.editor->resetConstraint();
      if (b.hooks.show) b.hooks.show(d);
      else b.editor->setValue(fields_.get(d, b.field));
    }
  }

  void read(Draft& d) const {
    for (const Binding& b : bindings_) {
      std::optional<std::string> v;
      if (b.hooks.read) v = b.hooks.read(*b.editor);
      else if (b.editor->holdsValue()) v = b.editor->value();
      if (v) fields_.set(d, b.field, *v);
    }
  }

  // Clears the editors of the fields a cascade cleared; a field bound to
  // no editor of this form is the draft's alone.
  void clear(const data::ClearedFields& cleared) const {
    for (std::string_view name : cleared)
      for (const Binding& b : bindings_)
        if (b.field == name) {
          if (b.hooks.clear) b.hooks.clear();
          else b.editor->clearValue();
          b.editor->resetConstraint();
        }
  }

  FieldEditor* editor(std::string_view field) const {
    for (const Binding& b : bindings_)
      if (b.field == field) return b.editor;
    return nullptr;
  }

 private:
  struct Binding {
    FieldEditor* editor;
    std::string field;
    Hooks hooks;
  };
  const data::DraftFields<Draft>& fields_;
  std::vector<Binding> bindings_;
};

}  // namespace lanshan::ui
