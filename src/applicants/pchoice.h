#pragma once
// PCHOICE: the person list. It lists the applicants meeting the condition
// of F_COMBO, in the order by unit, then level, and acts on one picked row
// at a time by its mode: "MODIFY" opens PMODIFY, "DELETE" and
// "DEL_FIRST_ONE" delete after a question, "SHOW_JC" and "SHOW_ZG" open
// PSHOW, "QUERY" opens RESULTSHOW. It stays open for further picks until
// "退出". A row whose applicant has gone or changed since the listing is
// refused with a word and the list is listed again.
#include <optional>
#include <vector>

#include "applicants/applicant_mode.h"
#include "applicants/person_list.h"
#include "data/applicant_condition.h"
#include "ui/system_form.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace lanshan::applicants {

class Pchoice : public ui::SystemForm {
  Q_OBJECT
 public:
  static constexpr const char* kStaleRow =
      "该申报人员的数据已被删除或改变，人员列表已重新列出，请重新选择！";
  static constexpr const char* kBusy =
      "其他用户正在使用申报人员数据，不能进行删除操作！\n请确认没有其他用户正在使用本系统后再删除。";

  Pchoice(ui::Context& ctx, data::ApplicantCondition condition, const std::string& mode,
          QWidget* parent = nullptr);

  const std::vector<PersonRow>& rows() const { return rows_; }
  QListWidget* list() const { return list_; }
  QPushButton* confirmButton() const { return ok_; }

  // Lists the applicants again; nothing chosen afterwards.
  void refresh();

 private:
  void picked();
  void confirm();
  void act(const PersonRow& row);
  void remove(const PersonRow& row);
  void refuseStale();

  data::ApplicantCondition condition_;
  ApplicantMode mode_;
  PersonList people_;
  std::vector<PersonRow> rows_;
  std::optional<std::size_t> chosen_;
  QListWidget* list_;
  QLabel* count_;
  QPushButton* ok_;
};

}  // namespace lanshan::applicants
