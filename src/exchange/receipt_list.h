#pragma once
// The operator's receipt list TEMP\uuu.DBF (uuu = usercode): every receipt
// of the operator not yet printed (PRINTID false), in the order of
// PRINTSTR, with names in place of codes. Filled at the end of an audit
// that received someone, the receipts then marked printed before the list
// is printed; it keeps the last list for the menu's reprint.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "data/login_state.h"
#include "platform/places.h"
#include "table/table.h"

namespace lanshan::exchange {

struct ReceiptListFill {
  enum class Kind {
    Filled,
    NoTemplate,  // no list and no TEMP\000.DBF to make one from: nothing marked
    Failed,      // `message` says what; the receipts stay unprinted
  };
  Kind kind = Kind::Filled;
  std::uint32_t rows = 0;
  std::string message;

  static constexpr const char* kNoTemplateMessage =
      "系统中不存在该用户的临时打印表，也找不到临时打印表的模板TEMP\\000.DBF，"
      "不能打印本次接收人员清单！\n接收的数据已经存盘，建立临时打印表后，"
      "下次接收时将一并打印。";
};

// What a row of the list shows of its receipt.
struct ReceiptRowSource {
  std::string specialtyName;  // the name of DSPEC in SPEFIELD.DBF ("" when none)
  std::string dspec, dspec_1, nproff, specgrp;
};

class ReceiptList {
 public:
  ReceiptList(const platform::Places& places, const data::LoginState& state);

  // The operator's list; nullopt for a user code that names no file (1 to 3
  // digits).
  std::optional<std::filesystem::path> path() const;
  // The list at path(), opened shared; path() must name a file. Throws
  // table::TableError when it cannot be read.
  table::Table open() const;

  // The selection, the new list and the marks run under the installation's
  // lock; when it cannot be had nothing changes.
  ReceiptListFill fill() const;
  void setLockTimeout(std::chrono::milliseconds timeout) { lockTimeout_ = timeout; }

  // The specialty text of a row: the specialty's name, for 411, 432, 433
  // and 716 the qualifier text instead, then the teaching stage of titles
  // 149 (committee 123) and 249 for qualifiers "1" and "2", and the
  // martial kind of specialty 581.
  static std::string specialtyText(const ReceiptRowSource& row);

 private:
  std::filesystem::path temp(std::string_view file) const;
  // Makes the list from the template when it is missing; false when there
  // is no template.
  bool ensureList(const std::filesystem::path& list) const;

  const platform::Places& places_;
  const data::LoginState& state_;
  std::chrono::milliseconds lockTimeout_;
};

}  // namespace lanshan::exchange
