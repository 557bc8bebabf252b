#pragma once
// What DGRECEIVE1 shows of a received person, box by box: the values as
// received, the names of its codes looked up in the code tables, the dates
// cut into their parts. Boxes hidden for a first recognition (class "1")
// are named in `hidden`.
#include <map>
#include <set>
#include <string>

#include "data/login_state.h"
#include "platform/places.h"
#include "recognition/received_recognition.h"

namespace lanshan::recognition {

// The names of the codes of the tables the receipt shows, read once.
class ReceiptCodeNames {
 public:
  ReceiptCodeNames(const platform::Places& places, const data::FolderSettings& folders);
  ReceiptCodeNames() = default;
  // Table ("OWNER", "PROFF", "SPEFIELD", "EDUC", "DGCLASS", "DGLEVEL",
  // "DGGRP") and a code; empty when the table holds no row of that code.
  std::string name(const std::string& table, const std::string& code) const;
  void add(const std::string& table, const std::string& code, const std::string& name);

 private:
  std::map<std::string, std::map<std::string, std::string>> names_;
};

struct ReceivedPersonView {
  std::map<std::string, std::string> boxes;  // box name -> text
  std::set<std::string> hidden;
  std::string qualificationLabel;            // "认定资格" or "取得资格名称"
  bool smallCompany = false;                 // COMPANY longer than 24 bytes

  static ReceivedPersonView of(const ReceivedPerson& person, const ReceiptCodeNames& names);
};

}  // namespace lanshan::recognition
