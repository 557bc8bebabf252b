/*
 * Gathers the form's widget pointers in one nested struct, which the form's methods reach through
 * w_. The pointers have no initialisers, so the form must be built before a method that uses them
 * runs.
 */
#pragma once
// The widgets of ApplicantForm, shared by the files that build and drive it;
// included by them alone.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "applicants/applicant_form.h"
#include "ui/code_list_editor.h"
#include "ui/option_editor.h"
#include "ui/text_editor.h"
#include "ui/tick_editor.h"
#include "ui/year_month_editor.h"

namespace lanshan::applicants {

struct ApplicantForm::Widgets {
  ui::TextEditor *name, *id, *sex, *birthdate, *company;
  ui::CodeListEditor *owner, *level, *specgrp, *klass, *noeduc;
  ui::TickEditor* fenliu;
  ui::TickEditor *educ1Tick, *educ2Tick;
  ui::YearMonthEditor *grad1, *grad2;
  ui::TextEditor *college1, *sspec1, *college2, *sspec2;
  ui::CodeListEditor *educ1, *educ2;
  ui::CodeListEditor* dspec;
  // Emptied on reset, when the box it describes is disabled.
  QLabel* dspec1Caption;
  ui::TextEditor* dspec1;
  // The text changes with title and post, between "专业年限" and "执业年限"; a reset restores the first.
  QLabel* dageCaption;
  ui::TextEditor* dage;
  ui::TickEditor *post1Tick, *post2Tick;
  QLabel *oproff1Caption, *total1Caption;
  ui::TextEditor *oproff1, *total1, *oproff2, *total2;
  ui::CodeListEditor* nproff;
  ui::TickEditor* nproff1Tick;
  ui::CodeListEditor* nproff1;
  ui::TextEditor* position;
  ui::TextEditor *excellent, *good, *pass;
  ui::CodeListEditor *english, *computer;
  // Returns to "F" on reset.
  ui::OptionEditor* reeduc;
  QPlainTextEdit* panel;
  // Holds the pixmap of the photo found, and is cleared when a later lookup finds none.
  QLabel* photo;
  QPushButton *save, *clear, *policy, *quit;
  bool fromSpecialtyName = false;
};

}  // namespace lanshan::applicants
