#pragma once
// An option group of a form: one radio button per option, each with its
// own name and caption; the value is the code of the option chosen. Each
// button is a stop of the focus with a guidance of its own, which the form
// gives through guidanceOf. An arrow key chooses the option it moves to.
#include <QWidget>
#include <string>
#include <vector>

#include "ui/field_editor.h"

class QButtonGroup;
class QRadioButton;

namespace lanshan::ui {

class OptionEditor : public QWidget, public FieldEditor {
  Q_OBJECT
 public:
  struct Option {
    QString name;     // the button's objectName
    QString caption;
    std::string code;
    QString guidance;  // written when the button gets the focus
  };
  OptionEditor(const QString& name, std::vector<Option> options, QWidget* parent);

  std::string value() const override;
  void setValue(const std::string& code) override;
  // No option chosen.
  void clear();
  QRadioButton* button(std::size_t i) const { return buttons_.at(i); }
  std::size_t size() const { return buttons_.size(); }

 private:
  std::vector<Option> options_;
  std::vector<QRadioButton*> buttons_;
  QButtonGroup* group_;
};

}  // namespace lanshan::ui
