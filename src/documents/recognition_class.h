#pragma once
// The three recognition classes that receive junior documents ("1"
// graduates, "2" military transfer, "3" transferred in) and how the
// document forms name them.
#include <string>
#include <string_view>

namespace lanshan::documents {

struct RecognitionClass {
  static constexpr const char* kJuniorLevel = "4";
  static constexpr const char* kJuniorName = "初级";
  // The DGCLASS.DBF name of the class whose persons share one document.
  static constexpr const char* kGraduatesName = "毕业生考核认定";

  static std::string name(std::string_view cls);      // "毕业生", "军转人员", "外地调入人员"
  static std::string listName(std::string_view cls);  // "毕业生", "军转人员", "调入人员"
  // "系统内未发现待下文认定的" + name
  static std::string noneMessage(std::string_view cls);
  // "[ " + department + " ] 没有待下文认定初级任职资格的…!"
  static std::string noneInDepartment(std::string_view cls, std::string_view department);
  static std::string listCaption(std::string_view cls);
};

}  // namespace lanshan::documents
