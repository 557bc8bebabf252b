#pragma once
// F_ID: one applicant found by ID number. The box takes up to 18 digits;
// "确定" looks for the first applicant whose ID begins with them and leaves
// the dialog, "取消" leaves it. What was found is the caller's to show
// (the bar opens PSHOW with it, or says that nobody was found).
#include <cstdint>
#include <optional>

#include "ui/system_form.h"

namespace lanshan::ui {
class TextEditor;
}

namespace lanshan::applicants {

class Fid : public ui::SystemForm {
  Q_OBJECT
 public:
  static constexpr const char* kNotFound = "没有找到该申报人员的资料！";

  Fid(ui::Context& ctx, QWidget* parent = nullptr);

  // Whether "确定" ended the dialog, and the record it found.
  bool confirmed() const { return confirmed_; }
  const std::optional<std::uint32_t>& found() const { return found_; }

 private:
  void confirm();

  ui::TextEditor* id_;
  bool confirmed_ = false;
  std::optional<std::uint32_t> found_;
};

}  // namespace lanshan::applicants
