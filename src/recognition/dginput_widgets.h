#pragma once
// The widgets of Dginput, shared by the files that build and drive it;
// included by them alone.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "recognition/dginput.h"
#include "ui/code_list_editor.h"
#include "ui/text_editor.h"
#include "ui/tick_editor.h"
#include "ui/year_month_editor.h"

namespace lanshan::recognition {

struct Dginput::Widgets {
  ui::TextEditor *name, *id, *sex, *company, *ospecgrp, *dspec1, *dage;
  ui::YearMonthEditor *birth, *edate;
  ui::CodeListEditor *owner, *klass, *level, *specgrp, *nproff, *dspec;
  QLabel *nproffCaption, *dateCaption, *ospecgrpCaption;
  ui::TickEditor *educ1Tick, *educ2Tick;
  ui::YearMonthEditor *grad1, *grad2;
  ui::TextEditor *college1, *sspec1, *college2, *sspec2;
  ui::CodeListEditor *educ1, *educ2;
  QPlainTextEdit* panel;
  QLabel* photo;
  QPushButton *save, *quit, *clear;
};

inline QString q(const char* s) { return QString::fromUtf8(s); }
inline QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace lanshan::recognition
