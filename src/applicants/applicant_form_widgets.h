#pragma once
// The widgets of ApplicantForm, shared by the files that build and drive it;
// included by them alone.
#include "applicants/applicant_form.h"

namespace lanshan::applicants {

struct ApplicantForm::Widgets {
  ApplicantFormTextField *name, *id, *sex, *birthdate, *company;
  ApplicantFormCodeField *owner, *level, *specgrp, *klass, *noeduc;
  QCheckBox* fenliu;
  QCheckBox *educ1Tick, *educ2Tick;
  ApplicantFormDateField *grad1, *grad2;
  ApplicantFormTextField *college1, *sspec1, *college2, *sspec2;
  ApplicantFormCodeField *educ1, *educ2;
  ApplicantFormCodeField* dspec;
  QLabel* dspec1Caption;
  ApplicantFormTextField* dspec1;
  QLabel* dageCaption;
  ApplicantFormTextField* dage;
  QCheckBox *post1Tick, *post2Tick;
  QLabel *oproff1Caption, *total1Caption;
  ApplicantFormTextField *oproff1, *total1, *oproff2, *total2;
  ApplicantFormCodeField* nproff;
  QCheckBox* nproff1Tick;
  ApplicantFormCodeField* nproff1;
  ApplicantFormTextField* position;
  ApplicantFormTextField *excellent, *good, *pass;
  ApplicantFormCodeField *english, *computer;
  QRadioButton *reeducYes, *reeducNo;
  ApplicantFormField *reeducYesHooks, *reeducNoHooks, *fenliuHooks;
  QPlainTextEdit* panel;
  QLabel* photo;
  QPushButton *save, *clear, *policy, *quit;
  bool fromSpecialtyName = false;
};

}  // namespace lanshan::applicants
