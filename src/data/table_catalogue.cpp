/*
 * Turns catalogue entries into paths and open tables, and makes the file names that are known only
 * at run time. An entry's folder selects a path from the settings, its file name is appended, and
 * places turns the result into a native path for opening or creating. Only create() needs an
 * entry's structure. The name makers return bare file names, which the caller joins to a folder
 * through path().
 */
#include "data/table_catalogue.h"

#include <stdexcept>

#include "text/strings.h"

namespace lanshan::data {

const std::vector<CatalogueTable>& TableCatalogue::all() {
  using C = TableCatalogue;
  // Copies of the entries hold only pointers to the structure methods, so building this list
  // builds no structure. An entry left out can still be opened, but whatever walks all() misses
  // it.
  static const std::vector<CatalogueTable> tables = {
      C::kCompany, C::kCompname, C::kSubcomp, C::kSsubcomp, C::kPass1, C::kPass2, C::kZcPass,
      C::kRcvlock, C::kFirstgrp, C::kPointer,
      C::kSpecgrp, C::kSpefield, C::kProff, C::kProff1, C::kLevel, C::kClass, C::kOwner, C::kEduc,
      C::kEnglish, C::kComputer, C::kNoans, C::kCheck, C::kTj1, C::kTj2, C::kSyshelp,
      C::kSecondarySpecialties, C::kDgclass, C::kDglevel, C::kDggrp,
      C::kFileno, C::kPrzc1, C::kEnddate, C::kZcFdate, C::kSetfile,
      C::kPerbase, C::kListTemplate, C::kPerbase0, C::kDegree, C::kDegree1,
      C::kFileChk, C::kFileCkk, C::kContent, C::kRzfile1, C::kRzfile2, C::kRzfile,
      C::kDbmd, C::kPgpy, C::kPs, C::kZhbPs, C::kZcPs, C::kPsjgylb, C::kPerb, C::kDegreeScratch,
      C::kStData, C::kItems, C::kStcode, C::kDatatable, C::kStprint1, C::kStprint2,
      C::kPrzs1, C::kPrzs3, C::kPrzs0, C::kPrzs,
      C::kCmtspecgrp, C::kPolitic, C::kExpert1, C::kExpert2};
  return tables;
}

// Owner 4120 and opening 2 give "EXPERT2_4120_2.DBF". The underscore keeps pairs such as 12 and 3,
// or 1 and 23, from giving one name.
std::string TableCatalogue::memberWorkFile(long owner, unsigned long opening) {
  return std::string(kMemberWorkPrefix) + std::to_string(owner) + "_" + std::to_string(opening) +
         ".DBF";
}

std::string TableCatalogue::recognitionReportWorkFile(long owner) {
  return "~PBRT" + std::to_string(owner) + ".DBF";
}

std::filesystem::path TableCatalogue::perbaseBackCopy(const platform::Places& places) {
  return places.installation() / "BACK" / kPerbase.file;
}

std::optional<std::string> TableCatalogue::receiptListFile(std::string_view usercode) {
  const std::string code = text::trim(usercode);
  // Digits only, so no separator or dot from a user code gets into the file name. " 7 " gives
  // "7.DBF"; "1234", "A01" and a blank code give nullopt.
  if (code.empty() || code.size() > 3 || !text::isAllDigits(code)) return std::nullopt;
  return code + ".DBF";
}

const char* TableCatalogue::folderName(TableFolder folder) {
  switch (folder) {
    case TableFolder::Code: return "CODE";
    case TableFolder::Dbf: return "DBF";
    case TableFolder::Temp: return "TEMP";
    case TableFolder::Print: return "PRINT";
    case TableFolder::Degree: return "DEGREE";
    case TableFolder::Exp: return "EXP";
  }
  // Reached only by a value outside the enumeration; the switch has no default, which lets
  // compilers warn when a new folder is not handled.
  return "";
}

// Returns a reference into the caller's settings, so it is valid only as long as they are. A value
// outside the enumeration falls back to the code folder, as some string must be referred to.
const std::string& TableCatalogue::folderPath(const FolderSettings& folders, TableFolder folder) {
  switch (folder) {
    case TableFolder::Code: return folders.code_path;
    case TableFolder::Dbf: return folders.dbf_path;
    case TableFolder::Temp: return folders.temp_path;
    case TableFolder::Print: return folders.print_path;
    case TableFolder::Degree: return folders.degree_path;
    case TableFolder::Exp: return folders.exp_path;
  }
  return folders.code_path;
}

std::string TableCatalogue::kitSource(const CatalogueTable& t) {
  const std::string file(t.file);
  // Cuts at the last dot: ZC_PASS.DBF of the code folder gives "CODE/ZC_PASS.txt". The folder
  // comes from the fixed kit name, not from the settings.
  return std::string(folderName(t.folder)) + "/" + file.substr(0, file.rfind('.')) + ".txt";
}

std::filesystem::path TableCatalogue::path(const platform::Places& places,
                                           const FolderSettings& folders, const CatalogueTable& t) {
  return path(places, folders, t.folder, t.file);
}

std::filesystem::path TableCatalogue::path(const platform::Places& places,
                                           const FolderSettings& folders, TableFolder folder,
                                           std::string_view file) {
  // Folder and file are joined as they stand, with no separator added, so the folder setting has
  // to end with its own.
  return places.native(folderPath(folders, folder) + std::string(file));
}

table::Table TableCatalogue::open(const platform::Places& places, const FolderSettings& folders,
                                  const CatalogueTable& t, table::Access access) {
  return table::Table::open(path(places, folders, t), access);
}

table::Table TableCatalogue::create(const platform::Places& places,
                                    const FolderSettings& folders, const CatalogueTable& t) {
  // Tested before anything is created, since calling a null structure pointer would be undefined.
  // PERBASE0.DBF, for one, has no structure and ends here.
  if (!t.structure) throw std::logic_error(std::string("no structure of ") + t.file);
  return table::Table::create(path(places, folders, t), t.structure());
}

// Takes a finished path and consults neither settings nor catalogue, for files whose names are
// made at run time.
table::Table TableCatalogue::openFile(const std::filesystem::path& file, table::Access access) {
  return table::Table::open(file, access);
}

}  // namespace lanshan::data
