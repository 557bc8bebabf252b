/*
 * Turns the engine's failures into thrown TableErrors, so that callers pass only paths and details
 * and the wording stays in one place. Each fail function builds one sentence around the quoted
 * file label and picks the ErrorKind by which a handler tells failures apart. The error keeps the
 * whole path, while the sentence shows only the label. No fail function returns, so the code after
 * a call may rely on the condition that was checked.
 */
#include "table/failures.h"

#include "table/system_error.h"

namespace lanshan::table::detail {

namespace {
std::string inQuotes(std::string_view s) { return "“" + std::string(s) + "”"; }
}  // namespace

// A path that ends in a separator has no file name; the whole path is then shown, so the quotes in
// the message are not left empty.
std::string fileLabel(const std::filesystem::path& file) {
  std::string name = file.filename().string();
  return name.empty() ? file.string() : name;
}

void failNotFound(const std::filesystem::path& file) {
  throw TableError(ErrorKind::NotFound, file, "找不到表文件" + inQuotes(fileLabel(file)) + "。");
}

// The error carries the table's path, not the memo's: the table is what the caller asked to open.
// The sentence names both.
void failMemoMissing(const std::filesystem::path& table, const std::filesystem::path& memo) {
  throw TableError(ErrorKind::NotFound, table,
                   "找不到表文件" + inQuotes(fileLabel(table)) + "的备注文件" +
                       inQuotes(fileLabel(memo)) + "。");
}

// `why` is a clause without a full stop, since the sentence adds its own.
void failCorrupt(const std::filesystem::path& file, std::string_view why) {
  throw TableError(ErrorKind::Corrupt, file,
                   "表文件" + inQuotes(fileLabel(file)) + "已损坏：" + std::string(why) + "。");
}

void failMemoCorrupt(const std::filesystem::path& memo, std::string_view why) {
  throw TableError(ErrorKind::Corrupt, memo,
                   "备注文件" + inQuotes(fileLabel(memo)) + "已损坏：" + std::string(why) + "。");
}

// Counted as corrupt although each file may be sound by itself: memo pointers of one pair mean
// nothing in the memo file of another.
void failNotAPair(const std::filesystem::path& table, const std::filesystem::path& memo) {
  throw TableError(ErrorKind::Corrupt, table,
                   "表文件" + inQuotes(fileLabel(table)) + "与备注文件" + inQuotes(fileLabel(memo)) +
                       "不是一起写成的（可能只复制或恢复了其中一个），不能读取。");
}

// The 64MB in the text repeats MemoFile::kLargestMemo; change both together.
void failMemoTooLong(const std::filesystem::path& memo) {
  throw TableError(ErrorKind::WrongType, memo,
                   "备注文件" + inQuotes(fileLabel(memo)) + "不能存放超过64MB的备注。");
}

// `doing` is a verb such as 读取 and stands before the file. The error number arrives by value, so
// building the message cannot change it.
void failIo(const std::filesystem::path& file, std::string_view doing, int errnum) {
  throw TableError(ErrorKind::Io, file,
                   std::string(doing) + "表文件" + inQuotes(fileLabel(file)) + "失败（" +
                       systemErrorText(errnum) + "）。");
}

// For an exclusive open that meets any other user; failLockedExclusive is the reverse case.
void failLockedByOthers(const std::filesystem::path& file) {
  throw TableError(ErrorKind::Locked, file,
                   "表文件" + inQuotes(fileLabel(file)) + "正被其他用户使用，无法独占打开。");
}

void failLockedExclusive(const std::filesystem::path& file) {
  throw TableError(ErrorKind::Locked, file,
                   "表文件" + inQuotes(fileLabel(file)) + "已被其他用户独占使用，暂时无法打开。");
}

void failRangeBusy(const std::filesystem::path& file, std::string_view doing,
                   const std::string& holder, std::chrono::milliseconds waited) {
  const long long ms = waited.count();
  // Whole seconds stand alone and a remainder adds one digit, cut and not rounded: 3000 ms gives
  // 3, 1500 ms gives 1.5, 3250 ms gives 3.2.
  std::string seconds = std::to_string(ms / 1000);
  if (ms % 1000 != 0) seconds += "." + std::to_string((ms % 1000) / 100);
  const std::string who = holder.empty() ? "其中的数据已被锁定" : holder + "锁定了其中的数据";
  throw TableError(ErrorKind::Locked, file,
                   "表文件" + inQuotes(fileLabel(file)) + "正被其他程序使用（" + who + "），等候" +
                       seconds + "秒仍无法" + std::string(doing) + "，请稍后再试。");
}

void failNoSuchField(const std::filesystem::path& file, std::string_view field) {
  throw TableError(ErrorKind::NoSuchField, file,
                   "表文件" + inQuotes(fileLabel(file)) + "中没有字段" + inQuotes(field) + "。");
}

void failNotGbkStored(const std::filesystem::path& file, std::string_view field,
                      std::uint32_t recno) {
  // Both forms end in 字段, so the quoted field name can follow either: recno 12 gives 第12条记录的字段,
  // recno 0 gives 中字段.
  const std::string where =
      recno > 0 ? "第" + std::to_string(recno) + "条记录的字段" : std::string("中字段");
  throw TableError(ErrorKind::Encoding, file,
                   "表文件" + inQuotes(fileLabel(file)) + where + inQuotes(field) +
                       "的内容不是有效的GBK文字。");
}

void failNotGbkValue(const std::filesystem::path& file, std::string_view field) {
  throw TableError(ErrorKind::Encoding, file,
                   "字段" + inQuotes(field) + "中有GBK无法表示的字符，不能存入表文件" +
                       inQuotes(fileLabel(file)) + "。");
}

// `why` follows the field name directly, so it must read on as the rest of the sentence.
void failWrongType(const std::filesystem::path& file, std::string_view field,
                   std::string_view why) {
  throw TableError(ErrorKind::WrongType, file,
                   "表文件" + inQuotes(fileLabel(file)) + "的字段" + inQuotes(field) + std::string(why) +
                       "。");
}

void failOutOfRange(const std::filesystem::path& file, std::uint32_t recno) {
  throw TableError(ErrorKind::OutOfRange, file,
                   "表文件" + inQuotes(fileLabel(file)) + "中没有第" + std::to_string(recno) +
                       "号记录。");
}

void failNotExclusive(const std::filesystem::path& file, std::string_view doing) {
  throw TableError(ErrorKind::NotExclusive, file,
                   "表文件" + inQuotes(fileLabel(file)) + "没有独占打开，不能" + std::string(doing) +
                       "。");
}

// Reported as Io, though no system call failed and there is no error number to show.
void failClosed(const std::filesystem::path& file) {
  throw TableError(ErrorKind::Io, file, "表文件" + inQuotes(fileLabel(file)) + "已经关闭。");
}

}  // namespace lanshan::table::detail
