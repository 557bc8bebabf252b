// Editors bound to a draft by name: a load shows every field, a read takes
// every editor that holds a value and keeps the draft's code behind a list
// with nothing chosen, hooks stand in for the plain copy, and a cascade's
// cleared names clear their editors.
#include "ui/draft_binding.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "support/qt_app.h"
#include "ui/code_list_editor.h"
#include "ui/text_editor.h"
#include "ui/tick_editor.h"

namespace lanshan::ui {
namespace {

// Three texts and one flag, enough to cover a hook for reading, a hook for showing and the plain
// copy of both kinds.
struct Draft {
  std::string name, unit, title;
  bool member = false;
};

// The names here are what ties an editor to a draft member: an editor made with the name "UNIT"
// serves Draft::unit. The table is static because callers get a reference to it.
const data::DraftFields<Draft>& fields() {
  using F = data::DraftFields<Draft>;
  static const F f{F::text("NAME", &Draft::name), F::text("UNIT", &Draft::unit),
                   F::text("TITLE", &Draft::title), F::tick("MEMBER", &Draft::member)};
  return f;
}

data::CodeList units() {
  data::CodeList l;
  l.add("01", "甲单位");
  l.add("02", "乙单位");
  return l;
}

class DraftBindingTest : public ::testing::Test {
 protected:
  DraftBindingTest() {
    unit->setList(units());
    // unit and title share the same rows and differ in this setting, which decides whether
    // clearing empties the list or only drops the choice.
    title->setRowsBuiltOnEntry(true);
    title->setList(units());
    // The hook adds "!" so that a value read through it can be told from one copied plainly.
    binding.bind(*name, {.read = [](const FieldEditor& e) {
                   return std::optional(e.value() + "!");
                 }});
    binding.bind(*unit);
    // The brackets likewise show that the text came from the hook and not from setValue.
    binding.bind(*title, {.show = [this](const Draft& d) { title->showText(QString::fromStdString("[" + d.title + "]")); }});
    binding.bind(*member);
  }
  // Declared first so that the application exists before the widgets below are constructed.
  QApplication& app = lanshan::testing::qtApp();
  QWidget form;
  // The editors are children of form, which deletes them; the fixture holds plain pointers and
  // must not delete them itself.
  TextEditor* name = new TextEditor(QStringLiteral("NAME"), 8, TextEditor::Kind::Text, &form);
  CodeListEditor* unit = new CodeListEditor(QStringLiteral("UNIT"), &form);
  CodeListEditor* title = new CodeListEditor(QStringLiteral("TITLE"), &form);
  TickEditor* member = new TickEditor(QStringLiteral("MEMBER"), QStringLiteral("会员"), &form);
  DraftBinding<Draft> binding{fields()};
};

TEST_F(DraftBindingTest, LoadsEveryFieldAndReadsItBack) {
  // "09" is not among the rows of units(), so title can show the text from its hook but has no row
  // chosen. The read below depends on that.
  binding.load({"张三", "02", "09", true});
  EXPECT_EQ(name->text(), QStringLiteral("张三"));
  EXPECT_EQ(unit->currentText(), QStringLiteral("乙单位"));
  EXPECT_EQ(title->currentText(), QStringLiteral("[09]")) << "the show hook in place of setValue";
  EXPECT_TRUE(member->isChecked());
  // The title starts as "09" because read() must leave it alone; the other members start different
  // from the editors, so a field that was not read would show.
  Draft d{"", "", "09", false};
  binding.read(d);
  EXPECT_EQ(d.name, "张三!") << "the read hook in place of value()";
  EXPECT_EQ(d.unit, "02");
  EXPECT_EQ(d.title, "09") << "a list with nothing chosen keeps the draft's code";
  EXPECT_TRUE(d.member);
}

TEST_F(DraftBindingTest, ClearsTheEditorsOfTheFieldsACascadeNamed) {
  binding.load({"张三", "02", "", true});
  // A real choice is made first, so that there is something for clear() to remove.
  title->chooseCode("01");
  // "ELSEWHERE" has no editor here; a cascade may name fields that the form does not show, and
  // these are passed over.
  binding.clear({"UNIT", "TITLE", "MEMBER", "ELSEWHERE"});
  EXPECT_EQ(name->text(), QStringLiteral("张三")) << "not named";
  EXPECT_FALSE(unit->hasChoice());
  EXPECT_EQ(unit->count(), 2) << "a list loaded with the form keeps its rows";
  EXPECT_EQ(title->count(), 0) << "a list built on entering is emptied";
  EXPECT_FALSE(member->isChecked());
  EXPECT_EQ(binding.editor("UNIT"), unit);
  EXPECT_EQ(binding.editor("ELSEWHERE"), nullptr);
}

TEST_F(DraftBindingTest, AnEditorOfAFieldTheDraftLacksIsRefused) {
  // The field table has no "OTHER", so bind() must throw at once. This editor is a local with form
  // as parent: it is destroyed first and detaches itself, so form does not delete it again.
  TextEditor other(QStringLiteral("OTHER"), 8, TextEditor::Kind::Text, &form);
  EXPECT_THROW(binding.bind(other), std::logic_error);
}

}  // namespace
}  // namespace lanshan::ui
