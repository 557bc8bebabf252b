#include "data/installation_tables.h"

#include "data/document_tables.h"
#include "data/initial_committee_tables.h"
#include "data/notice_tables.h"
#include "data/perbase.h"
#include "data/recognition_tables.h"

namespace lanshan::data {
namespace {

using table::FieldType;

// Words and rights words hold a salted hash with its parameters.
constexpr int kWordWidth = 128;

}  // namespace

const table::Structure& InstallationTables::company() {
  static const table::Structure s = {{"DEPART", FieldType::Character, 9},
                                     {"ADDRESS", FieldType::Character, 40},
                                     {"POST", FieldType::Character, 6},
                                     {"TEL", FieldType::Character, 20},
                                     {"PERSON", FieldType::Character, 16}};
  return s;
}

const table::Structure& InstallationTables::compname() {
  static const table::Structure s = {{"CODE", FieldType::Character, 3},
                                     {"NAME", FieldType::Character, 24}};
  return s;
}

const table::Structure& InstallationTables::pass1() {
  static const table::Structure s = {{"WORD", FieldType::Character, kWordWidth}};
  return s;
}

const table::Structure& InstallationTables::pass2() {
  static const table::Structure s = {{"CODE", FieldType::Character, 3},
                                     {"NAME", FieldType::Character, 8},
                                     {"WORD", FieldType::Character, kWordWidth},
                                     {"RIGHT", FieldType::Character, kWordWidth}};
  return s;
}

const table::Structure& InstallationTables::zcPass() {
  static const table::Structure s = {{"WORD", FieldType::Character, kWordWidth}};
  return s;
}

const table::Structure& InstallationTables::rcvlock() {
  static const table::Structure s = {{"LOCKTOKEN", FieldType::Character, 8},
                                     {"LOCKDATE", FieldType::Date, 8}};
  return s;
}

const table::Structure& InstallationTables::subcomp() {
  static const table::Structure s = {{"CODE", FieldType::Character, 6},
                                     {"NAME", FieldType::Character, 24}};
  return s;
}

const table::Structure& InstallationTables::ssubcomp() {
  static const table::Structure s = {{"CODE", FieldType::Character, 9},
                                     {"NAME", FieldType::Character, 24}};
  return s;
}

std::vector<InstallationTables::Definition> InstallationTables::all() {
  return {{"CODE/COMPANY.txt", company()},
          {"CODE/COMPNAME.txt", compname()},
          {"CODE/PASS1.txt", pass1()},
          {"CODE/PASS2.txt", pass2()},
          {"CODE/ZC_PASS.txt", zcPass()},
          {"CODE/RCVLOCK.txt", rcvlock()},
          {"CODE/SUBCOMP.txt", subcomp()},
          {"CODE/SSUBCOMP.txt", ssubcomp()},
          {"CODE/FIRSTGRP.txt", InitialCommitteeTables::firstgrpStructure()},
          {"CODE/POINTER.txt", InitialCommitteeTables::pointerStructure()},
          {"DBF/PERBASE.txt", Perbase::structure()},
          {"CODE/FILENO.txt", DocumentTables::fileno()},
          {"CODE/ENDDATE.txt", DocumentTables::enddate()},
          {"CODE/ZC_FDATE.txt", DocumentTables::zcFdate()},
          {"CODE/SETFILE.txt", DocumentTables::setfile()},
          {"CODE/DGCLASS.txt", RecognitionTables::dgclass()},
          {"CODE/DGLEVEL.txt", RecognitionTables::dglevel()},
          {"DEGREE/PERB.txt", RecognitionTables::perb()},
          {"PRINT/FILE_CHK.txt", NoticeTables::persons()},
          {"PRINT/FILE_CKK.txt", NoticeTables::persons()},
          {"PRINT/CONTENT.txt", NoticeTables::content()},
          {"PRINT/RZFILE1.txt", NoticeTables::pages()},
          {"PRINT/RZFILE2.txt", NoticeTables::pages()},
          {"PRINT/RZFILE.txt", NoticeTables::pages()}};
}

}  // namespace lanshan::data
