#pragma once
// The program-wide login state and folder settings, with the names the
// system gives them. Start-up creates it; forms receive it by reference.
#include <array>
#include <optional>
#include <string>

#include "data/work_areas.h"

namespace lanshan::data {

// The two states of the data-receiving lock, as held in rcvlock_token.
inline constexpr const char* kReceivingLocked = "RCVLOCK1";
inline constexpr const char* kReceivingOpen = "RCVOPEN0";

// Logical folder texts; every path is built by appending a file name.
struct FolderSettings {
  std::string program_path = ".\\";
  std::string code_path = ".\\CODE\\";
  std::string dbf_path = ".\\DBF\\";
  std::string temp_path = ".\\TEMP\\";
  std::string exp_path = ".\\EXP\\";
  std::string print_path = ".\\PRINT\\";
  std::string degree_path = ".\\DEGREE\\";
  std::string email_path = ".\\EMAIL\\";
  std::string p_path = ".\\EMAIL\\照片库\\";
};

struct LoginState {
  std::string usercode;    // 1 to 3 digits, trimmed; "000" is the administrator
  std::string username;
  std::string mycompcode;  // 3, 6 or 9 digits
  std::string mycompname;
  // Flags 1 to 8 (index 0 is flag 1); created by the login when its form closes.
  std::optional<std::array<int, 8>> right_str;
  std::string rcvlock_token = kReceivingLocked;
  bool menu_token = false;
  std::string syshelpcode = "001";
  int sysh = 0;
  std::string dspec_1;
  int position_1 = 1;
  int tt = 1;
  FolderSettings folders;
  WorkAreas areas;

  bool isAdministrator() const { return usercode == "000"; }
  bool hasRight(int n) const {
    return right_str && n >= 1 && n <= 8 && (*right_str)[n - 1] == 1;
  }
  bool receivingOpen() const { return rcvlock_token == kReceivingOpen; }
};

}  // namespace lanshan::data
