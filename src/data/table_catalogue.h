#pragma once
// Every table file of an installation: the folder it lives in, its file
// name and, where the program defines it, its structure. Every open of a
// table goes through here; the test that holds each structure against the
// kit source that makes the table (install/tables/<FOLDER>/<name>.txt)
// reads all().
//
// To add a table: declare a CatalogueTable below (its folder, its file
// name, its structure when the program makes the table, else nullptr), add
// it to all() in table_catalogue.cpp, and open it with open(). A table whose
// name is made at run time (an exchange file, a user's list in TEMP) is
// opened with openFile() at the path that data/'s name makers give.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/certificate_tables.h"
#include "data/document_tables.h"
#include "data/initial_committee_tables.h"
#include "data/installation_tables.h"
#include "data/login_state.h"
#include "data/member_tables.h"
#include "data/notice_tables.h"
#include "data/perbase.h"
#include "data/post_structure_tables.h"
#include "data/print_tables.h"
#include "data/recognition_tables.h"
#include "data/result_print_tables.h"
#include "platform/places.h"
#include "table/table.h"

namespace lanshan::data {

enum class TableFolder { Code, Dbf, Temp, Print, Degree, Exp };

struct CatalogueTable {
  TableFolder folder;
  const char* file;
  // The program's own definition; nullptr where the kit alone makes it.
  const table::Structure& (*structure)() = nullptr;
};

struct TableCatalogue {
  // CODE: the unit, the users and the locks.
  static constexpr CatalogueTable kCompany{TableFolder::Code, "COMPANY.DBF",
                                           &InstallationTables::company};
  static constexpr CatalogueTable kCompname{TableFolder::Code, "COMPNAME.DBF",
                                            &InstallationTables::compname};
  static constexpr CatalogueTable kSubcomp{TableFolder::Code, "SUBCOMP.DBF",
                                           &InstallationTables::subcomp};
  static constexpr CatalogueTable kSsubcomp{TableFolder::Code, "SSUBCOMP.DBF",
                                            &InstallationTables::ssubcomp};
  static constexpr CatalogueTable kPass1{TableFolder::Code, "PASS1.DBF",
                                         &InstallationTables::pass1};
  static constexpr CatalogueTable kPass2{TableFolder::Code, "PASS2.DBF",
                                         &InstallationTables::pass2};
  static constexpr CatalogueTable kZcPass{TableFolder::Code, "ZC_PASS.DBF",
                                          &InstallationTables::zcPass};
  static constexpr CatalogueTable kRcvlock{TableFolder::Code, "RCVLOCK.DBF",
                                           &InstallationTables::rcvlock};
  static constexpr CatalogueTable kFirstgrp{TableFolder::Code, "FIRSTGRP.DBF",
                                            &InitialCommitteeTables::firstgrpStructure};
  static constexpr CatalogueTable kPointer{TableFolder::Code, "POINTER.DBF",
                                           &InitialCommitteeTables::pointerStructure};
  // CODE: the code tables the kit fills.
  static constexpr CatalogueTable kSpecgrp{TableFolder::Code, "SPECGRP.DBF"};
  static constexpr CatalogueTable kSpefield{TableFolder::Code, "SPEFIELD.DBF"};
  static constexpr CatalogueTable kProff{TableFolder::Code, "PROFF.DBF"};
  static constexpr CatalogueTable kProff1{TableFolder::Code, "PROFF1.DBF"};
  static constexpr CatalogueTable kLevel{TableFolder::Code, "LEVEL.DBF"};
  static constexpr CatalogueTable kClass{TableFolder::Code, "CLASS.DBF"};
  static constexpr CatalogueTable kOwner{TableFolder::Code, "OWNER.DBF"};
  static constexpr CatalogueTable kEduc{TableFolder::Code, "EDUC.DBF"};
  static constexpr CatalogueTable kEnglish{TableFolder::Code, "ENGLISH.DBF"};
  static constexpr CatalogueTable kComputer{TableFolder::Code, "COMPUTER.DBF"};
  static constexpr CatalogueTable kNoans{TableFolder::Code, "NOANS.DBF"};
  static constexpr CatalogueTable kCheck{TableFolder::Code, "CHECK.DBF"};
  static constexpr CatalogueTable kTj1{TableFolder::Code, "TJ1.DBF"};
  static constexpr CatalogueTable kTj2{TableFolder::Code, "TJ2.DBF"};
  static constexpr CatalogueTable kSyshelp{TableFolder::Code, "SYSHELP.DBF"};
  static constexpr CatalogueTable kSecondarySpecialties{TableFolder::Code, "2021中职专业表.DBF"};
  // CODE: the recognition's classes, levels and series.
  static constexpr CatalogueTable kDgclass{TableFolder::Code, RecognitionTables::kDgclass,
                                           &RecognitionTables::dgclass};
  static constexpr CatalogueTable kDglevel{TableFolder::Code, RecognitionTables::kDglevel,
                                           &RecognitionTables::dglevel};
  static constexpr CatalogueTable kDggrp{TableFolder::Code, RecognitionTables::kDggrp,
                                         &RecognitionTables::dggrp};
  // CODE: the document and certificate counters, the dates of documents, the document parameters.
  static constexpr CatalogueTable kFileno{TableFolder::Code, DocumentTables::kFileno,
                                          &DocumentTables::fileno};
  static constexpr CatalogueTable kPrzc1{TableFolder::Code, DocumentTables::kPrzc1,
                                         &DocumentTables::przc1};
  static constexpr CatalogueTable kEnddate{TableFolder::Code, DocumentTables::kEnddate,
                                           &DocumentTables::enddate};
  static constexpr CatalogueTable kZcFdate{TableFolder::Code, DocumentTables::kZcFdate,
                                           &DocumentTables::zcFdate};
  static constexpr CatalogueTable kSetfile{TableFolder::Code, DocumentTables::kSetfile,
                                           &DocumentTables::setfile};
  // DEGREE: the recognised persons, and the persons of one recognition notice.
  static constexpr CatalogueTable kPerb{TableFolder::Degree, RecognitionTables::kPerb,
                                        &RecognitionTables::perb};
  static constexpr CatalogueTable kDegreeScratch{TableFolder::Degree, NoticeTables::kDegreeScratch,
                                                 &NoticeTables::degreeScratch};
  // CODE: the committees that have members, and the political statuses.
  static constexpr CatalogueTable kCmtspecgrp{TableFolder::Code, MemberTables::kCmtspecgrp};
  static constexpr CatalogueTable kPolitic{TableFolder::Code, MemberTables::kPolitic};
  // EXP: the committee members, and the member upload's work copy of them
  // (made by sorting EXPERT1.DBF, so with its layout).
  static constexpr CatalogueTable kExpert1{TableFolder::Exp, MemberTables::kExpert1,
                                           &MemberTables::expert1};
  static constexpr CatalogueTable kExpert2{TableFolder::Exp, MemberTables::kExpert2};
  // DBF: the applicants.
  static constexpr CatalogueTable kPerbase{TableFolder::Dbf, "PERBASE.DBF", &Perbase::structure};
  // DBF: the units' post-structure records.
  static constexpr CatalogueTable kStData{TableFolder::Dbf, PostStructureTables::kStData,
                                          &PostStructureTables::stData};
  // CODE: the series and unit types of the post-structure report.
  static constexpr CatalogueTable kItems{TableFolder::Code, PostStructureTables::kItems,
                                         &PostStructureTables::items};
  static constexpr CatalogueTable kStcode{TableFolder::Code, PostStructureTables::kStcode,
                                          &PostStructureTables::stcode};
  // PRINT: the blank data-collection form and the work tables of the annual forms.
  static constexpr CatalogueTable kDatatable{TableFolder::Print, PostStructureTables::kDatatable,
                                             &PostStructureTables::datatable};
  static constexpr CatalogueTable kStprint1{TableFolder::Print, PostStructureTables::kStprint1,
                                            &PostStructureTables::stprint1};
  static constexpr CatalogueTable kStprint2{TableFolder::Print, PostStructureTables::kStprint2,
                                            &PostStructureTables::stprint2};
  // TEMP: the empty list each user's receipt and password lists are copied from.
  static constexpr CatalogueTable kListTemplate{TableFolder::Temp, "000.DBF"};
  // TEMP: each user's receipt list, named by the trimmed user code ("101.DBF");
  // nullopt for a code that cannot name one (blank, longer than 3, not digits).
  static std::optional<std::string> receiptListFile(std::string_view usercode);
  // TEMP: the member upload's own sorted copy of the members, one for each
  // opening of each program ("EXPERT2_<pid>_<n>.DBF").
  static constexpr const char* kMemberWorkPrefix = "EXPERT2_";
  static std::string memberWorkFile(long owner, unsigned long opening);
  // The older certificate form's back copy of the applicants: PERBASE.DBF in
  // the folder BACK of the installation, a fixed place nothing read can move.
  static std::filesystem::path perbaseBackCopy(const platform::Places& places);
  // PRINT: the work tables of the printed lists.
  static constexpr CatalogueTable kPerbase0{TableFolder::Print, "PERBASE0.DBF"};
  static constexpr CatalogueTable kDegree{TableFolder::Print, "DEGREE.DBF",
                                          &PrintTables::degreeStructure};
  static constexpr CatalogueTable kDegree1{TableFolder::Print, "DEGREE1.DBF",
                                           &PrintTables::degreeStructure};
  // The object list of the ability test and the ballot of the exceptional review.
  static constexpr CatalogueTable kDbmd{TableFolder::Print, "DBMD.DBF",
                                       &PrintTables::dbmdStructure};
  static constexpr CatalogueTable kPgpy{TableFolder::Print, "PGPY.DBF",
                                       &PrintTables::pgpyStructure};
  // The ballot of the committee vote.
  static constexpr CatalogueTable kPs{TableFolder::Print, "PS.DBF", &PrintTables::psStructure};
  // The comprehensive tables, the passed list and the results overview.
  static constexpr CatalogueTable kZhbPs{TableFolder::Print, ResultPrintTables::kZhbPs,
                                         &ResultPrintTables::zhbPs};
  static constexpr CatalogueTable kZcPs{TableFolder::Print, ResultPrintTables::kZcPs,
                                        &ResultPrintTables::zcPs};
  static constexpr CatalogueTable kPsjgylb{TableFolder::Print, ResultPrintTables::kPsjgylb,
                                           &ResultPrintTables::psjgylb};
  // PRINT: the work tables of the notices.
  static constexpr CatalogueTable kFileChk{TableFolder::Print, NoticeTables::kFileChk,
                                           &NoticeTables::persons};
  static constexpr CatalogueTable kFileCkk{TableFolder::Print, NoticeTables::kFileCkk,
                                           &NoticeTables::persons};
  static constexpr CatalogueTable kContent{TableFolder::Print, NoticeTables::kContent,
                                           &NoticeTables::content};
  static constexpr CatalogueTable kRzfile1{TableFolder::Print, NoticeTables::kRzfile1,
                                           &NoticeTables::pages};
  static constexpr CatalogueTable kRzfile2{TableFolder::Print, NoticeTables::kRzfile2,
                                           &NoticeTables::pages};
  static constexpr CatalogueTable kRzfile{TableFolder::Print, NoticeTables::kRzfile,
                                          &NoticeTables::pages};
  // PRINT: the work tables of the junior certificates and their roster.
  static constexpr CatalogueTable kPrzs1{TableFolder::Print, CertificateTables::kPrzs1,
                                         &CertificateTables::certificates};
  static constexpr CatalogueTable kPrzs3{TableFolder::Print, CertificateTables::kPrzs3,
                                         &CertificateTables::roster};
  static constexpr CatalogueTable kPrzs0{TableFolder::Print, CertificateTables::kPrzs0};
  static constexpr CatalogueTable kPrzs{TableFolder::Print, CertificateTables::kPrzs,
                                        &CertificateTables::olderCertificates};

  // Exchange files at a place (A:\, EMAIL\): the one a basic unit writes,
  // whatever its code. The names made from unit codes are in
  // upload_file_names.h and receive_file_names.h.
  static constexpr const char* kBasicUnitFile = "PER000.DBF";
  // The recognised persons a department reports upward, with its memo file:
  // the same name at every installation.
  static constexpr const char* kRecognitionReportFile = "PERBRT.DBF";
  // The recognition report's copy composed beside it under a name of this
  // program's own ("~PBRT<pid>.DBF"), put in place in one step when whole.
  static std::string recognitionReportWorkFile(long owner);

  // Every table above.
  static const std::vector<CatalogueTable>& all();

  // The folder's name in the kit and its logical folder in the settings.
  static const char* folderName(TableFolder folder);  // "CODE", "DBF", "TEMP", "PRINT", "DEGREE", "EXP"
  static const std::string& folderPath(const FolderSettings& folders, TableFolder folder);
  // The kit source of the table, relative to install/tables ("CODE/COMPANY.txt").
  static std::string kitSource(const CatalogueTable& t);

  static std::filesystem::path path(const platform::Places& places, const FolderSettings& folders,
                                    const CatalogueTable& t);
  // A file of the table's folder by another name (a user's list in TEMP).
  static std::filesystem::path path(const platform::Places& places, const FolderSettings& folders,
                                    TableFolder folder, std::string_view file);
  static table::Table open(const platform::Places& places, const FolderSettings& folders,
                           const CatalogueTable& t, table::Access access = table::Access::Shared);
  static table::Table openFile(const std::filesystem::path& file,
                               table::Access access = table::Access::Shared);
  // Makes the table anew, empty, with the program's structure of it (a
  // table without one is the kit's alone: std::logic_error), and returns it
  // opened exclusively.
  static table::Table create(const platform::Places& places, const FolderSettings& folders,
                             const CatalogueTable& t);
};

}  // namespace lanshan::data
