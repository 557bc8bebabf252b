/*
 * Holds every difference between the result dialogs as switches over a member and its mode. of()
 * is the only way in from a mode word and yields only pairs the member knows, which the other
 * methods rely on when they treat the last mode as the remaining case. condition() builds the
 * record test, with numberRequired() deciding its last clause, and the message functions supply
 * the wording for when that test finds nobody.
 */
#include "evaluation/result_dialog_mode.h"

#include "text/strings.h"

namespace lanshan::evaluation {
namespace {

// The leading "4" marks an initial committee, the same test by which
// ResultDialogLists::committeeName() chooses POINTER.DBF. An empty code is not one.
bool initialCommittee(std::string_view committee) {
  const std::string code = text::trim(committee);
  return !code.empty() && code[0] == '4';
}

// The three modes of the maintenance-and-print members, by prefix.
std::optional<ResultDialogMode::Mode> workMode(std::string_view word) {
  using M = ResultDialogMode::Mode;
  if (word.starts_with("INPUT")) return M::Input;
  if (word.starts_with("CHECK")) return M::Check;
  if (word.starts_with("PRINT")) return M::Print;
  return std::nullopt;
}

}  // namespace

// An unknown word gives nullopt, so the caller must check before opening a dialog. For Ylb the
// word is not looked at.
std::optional<ResultDialogMode> ResultDialogMode::of(Member member, std::string_view word) {
  switch (member) {
    case Member::Db:
    case Member::Pgpy:
    case Member::Ps:
      if (auto m = workMode(word)) return ResultDialogMode(member, *m);
      return std::nullopt;
    case Member::Zhb:
      if (word == "PGPY") return ResultDialogMode(member, Mode::Pgpy);
      if (word == "PSB") return ResultDialogMode(member, Mode::Psb);
      if (word == "PS") return ResultDialogMode(member, Mode::Ps);
      if (word == "ZC_PRINT") return ResultDialogMode(member, Mode::ZcPrint);
      if (word == "ZC_FILE") return ResultDialogMode(member, Mode::ZcFile);
      return std::nullopt;
    case Member::Ylb:
      return ResultDialogMode(member, Mode::Overview);
  }
  return std::nullopt;
}

const char* ResultDialogMode::formName() const {
  switch (member_) {
    case Member::Db:
      return "DB_COMBO";
    case Member::Pgpy:
      return "PGPY_COMBO";
    case Member::Ps:
      return "PS_COMBO";
    case Member::Zhb:
      return "ZHB_COMBO";
    case Member::Ylb:
      return "YLB_COMBO";
  }
  return "";
}

std::string ResultDialogMode::caption() const {
  auto work = [this](const char* subject, const char* input, const char* check, const char* print) {
    // Anything but Input and Check takes the print wording, which holds because of() gives these
    // three members no other mode. Pgpy with Check gives "破格评议人员选择条件(投票结果审核)".
    const char* what = mode_ == Mode::Input ? input : mode_ == Mode::Check ? check : print;
    return std::string(subject) + "(" + what + ")";
  };
  switch (member_) {
    case Member::Db:
      return work("水平能力测试对象选择条件", "测试结果维护", "测试结果审核", "测试对象打印");
    case Member::Pgpy:
      return work("破格评议人员选择条件", "投票结果维护", "投票结果审核", "投票表打印");
    case Member::Ps:
      return work("评审人员选择条件", "投票结果维护", "投票结果审核", "投票表打印");
    case Member::Zhb:
      switch (mode_) {
        case Mode::Pgpy:
          return "申报人员选择条件(破格评议用)";
        case Mode::Psb:
          return "申报人员选择条件(评审用,按袋号)";
        case Mode::Ps:
          return "申报人员选择条件(评审用,按从事专业)";
        // ZcPrint and ZcFile, the two modes that list applicants who have passed.
        default:
          return "评审通过人员选择条件";
      }
    case Member::Ylb:
      return "评审结果一览表人员选择条件";
  }
  return {};
}

bool ResultDialogMode::juniorOnly() const {
  return member_ == Member::Zhb && mode_ == Mode::ZcFile;
}

// Members other than Zhb get the trimmed name alone. For Zhb a suffix follows: "中级" becomes "中级
// （破格类）" in mode Pgpy, and modes other than Pgpy and Psb share the last suffix.
std::string ResultDialogMode::printedLevel(std::string_view levelName) const {
  std::string name = text::trim(levelName);
  if (member_ != Member::Zhb) return name;
  if (mode_ == Mode::Pgpy) return name + " （破格类）";
  if (mode_ == Mode::Psb) return name + " （所有类，按材料袋号顺序）";
  return name + "  （所有类，按专业顺序）";
}

// The rule turns on a different input for each member: Db and Pgpy ask for a number only with an
// initial committee, Ylb only without one, Zhb only for levels "01" and "02", and Ps for every
// choice. Committee "41" thus needs a number under Db but not under Ylb.
bool ResultDialogMode::numberRequired(std::string_view level, std::string_view committee) const {
  switch (member_) {
    case Member::Db:
    case Member::Pgpy:
      return initialCommittee(committee);
    case Member::Ps:
      return true;
    case Member::Zhb: {
      const std::string l = text::trim(level);
      return l == "01" || l == "02";
    }
    case Member::Ylb:
      return !initialCommittee(committee);
  }
  return true;
}

// Zhb in mode ZcPrint with level "01" and committee "12" gives LEVEL = "01", SPECGRP = "12",
// TPRESULT = "1", ZC_FILENO blank and CODE not blank. With level "03" the CODE clause drops out.
ResultCondition ResultDialogMode::condition(std::string_view level,
                                            std::string_view committee) const {
  ResultCondition c;
  c.equals("LEVEL", text::trim(level));
  c.equals("SPECGRP", text::trim(committee));
  if (member_ == Member::Db) c.equals("NOEDUC", "01");
  if (member_ == Member::Pgpy || (member_ == Member::Zhb && mode_ == Mode::Pgpy))
    c.equals("CLASS", "04");
  // Both modes want applicants with a passing result and no document number yet, so an applicant
  // whose ZC_FILENO is filled no longer appears in either.
  if (member_ == Member::Zhb && (mode_ == Mode::ZcPrint || mode_ == Mode::ZcFile)) {
    c.equals("TPRESULT", "1");
    c.blank("ZC_FILENO");
  }
  if (numberRequired(level, committee)) c.notBlank("CODE");
  return c;
}

std::string ResultDialogMode::nobodyMessage(std::string_view level) const {
  switch (member_) {
    case Member::Db:
      return mode_ == Mode::Check ? "该评委会该申报级别无水平能力测试对象！"
                                  : "该评委会该申报级别无经编号的水平能力测试对象！";
    case Member::Pgpy:
      return mode_ == Mode::Input ? "该评委会该申报级别没有破格评议人员！"
                                  : "该评委会该申报级别无破格评议人员！";
    case Member::Ps:
      return mode_ == Mode::Print ? "该评委会该申报级别无经编号的评审人员！"
                                  : "该评委会该申报级别没有评审人员！";
    case Member::Zhb:
      if (mode_ == Mode::ZcPrint) return "该评委会该申报级别无评审通过人员名单可打印！";
      if (mode_ == Mode::ZcFile) return "该评委会无待下文人员！";
      // Level "03" leaves out "经编号的" (numbered), in step with numberRequired(), which asks for no
      // number from Zhb at that level.
      return std::string("该评委会该申报级别无") + (text::trim(level) == "03" ? "" : "经编号的") +
             (mode_ == Mode::Pgpy ? "破格评议对象" : "评审对象！");
    case Member::Ylb:
      return "该评委会该申报级别无经编号的评审人员！";
  }
  return {};
}

std::string ResultDialogMode::nobodyTitle() const {
  return member_ == Member::Zhb && mode_ == Mode::ZcPrint ? "系统信息" : "系统提示";
}

}  // namespace lanshan::evaluation
