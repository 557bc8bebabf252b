/*
 * Turns a class code into the wording used in captions and messages; any code other than "1" or
 * "2" reads as transferred in.
 */
#include "documents/recognition_class.h"

namespace lanshan::documents {

std::string RecognitionClass::name(std::string_view cls) {
  if (cls == "1") return "毕业生";
  if (cls == "2") return "军转人员";
  return "外地调入人员";
}

// Differs from name() only for transferred persons, whose shorter form is used in the list
// caption.
std::string RecognitionClass::listName(std::string_view cls) {
  if (cls == "1") return "毕业生";
  if (cls == "2") return "军转人员";
  return "调入人员";
}

std::string RecognitionClass::noneMessage(std::string_view cls) {
  return "系统内未发现待下文认定的" + name(cls);
}

std::string RecognitionClass::noneInDepartment(std::string_view cls, std::string_view department) {
  return "[ " + std::string(department) + " ] 没有待下文认定" + kJuniorName + "任职资格的" +
         name(cls) + "!";
}

std::string RecognitionClass::listCaption(std::string_view cls) {
  return "初级任职资格认定下文人员选择 ( " + listName(cls) + " )";
}

}  // namespace lanshan::documents
