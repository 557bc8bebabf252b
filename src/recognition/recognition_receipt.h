#pragma once
// The receipt of recognised persons from the departments below (DGRECEIVE1):
// the received persons one at a time, each checked, then accepted
// (appended to PERB.DBF at once) or refused, until every one is decided.
//
// PERB.DBF is held exclusively from the opening until close(): nobody else
// can add a person meanwhile, so the duplicate test made when a person is
// shown still holds when it is accepted. When the table cannot be had, the
// receipt does not open and nothing changes.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/login_state.h"
#include "platform/places.h"
#include "recognition/received_recognition.h"

namespace lanshan::table {
class Table;
}

namespace lanshan::recognition {

struct PersonCheck {
  bool acceptable = false;
  std::string message;     // for the panel "系统提示"
  std::string department;  // the sender's NAME; empty when it is not listed
  int failures = 0;        // each failing check rings the bell
};

class RecognitionReceipt {
 public:
  static constexpr const char* kDuplicate = "系统中已经存在身份证号完全相同的人员记录";
  static constexpr const char* kWrongDepartment = "该记录的部门代码不正确，系统将拒绝接收。";
  static constexpr const char* kAcceptable = "该记录可以正常接收。";
  static constexpr const char* kBusy =
      "认定人员数据库正由其他操作员使用，不能接收，请待其退出后再试！";

  // Opens PERB.DBF exclusively and reads the received file and SUBCOMP.DBF.
  // nullopt with `busy` set when PERB.DBF is in use elsewhere; a file that
  // cannot be read throws (table::TableError, exchange::ReceivedFileFault).
  static std::unique_ptr<RecognitionReceipt> open(const platform::Places& places,
                                                  const data::FolderSettings& folders,
                                                  const std::filesystem::path& received,
                                                  bool* busy);
  ~RecognitionReceipt();

  const std::vector<ReceivedPerson>& persons() const { return persons_; }
  std::size_t total() const { return persons_.size(); }
  std::size_t accepted() const { return accepted_; }
  std::size_t refused() const { return refused_; }
  bool finished() const { return accepted_ + refused_ == persons_.size(); }
  // The person to decide next; nullptr once every one is decided.
  const ReceivedPerson* current() const;

  // The checks of the current person, in their order: the duplicate ID (in
  // PERB.DBF, persons accepted in this receipt included), then the sending
  // department; the department's message wins when both fail. A record
  // whose values cannot be received shows its first fault.
  PersonCheck check() const;

  // Appends the current person to PERB.DBF (only when check() allows it)
  // and moves on. table::TableError when the write fails: nothing is
  // counted and the person stays current.
  void accept();
  void refuse();

  // The record as PERB.DBF stores it: the taken fields, CODE repaired;
  // POSITION and the document fields blank.
  void compose(const ReceivedPerson& p, table::Record& into) const;

 private:
  RecognitionReceipt() = default;
  std::unique_ptr<table::Table> perb_;
  std::vector<ReceivedPerson> persons_;
  std::map<std::string, std::string> departments_;  // SUBCOMP CODE (6) -> NAME
  std::set<std::string> ids_;                        // IDs of PERB.DBF, right-trimmed
  std::size_t next_ = 0;
  std::size_t accepted_ = 0;
  std::size_t refused_ = 0;
};

}  // namespace lanshan::recognition
