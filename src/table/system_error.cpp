/*
 * Turns an errno value into a fixed Chinese clause, several codes sharing one where the operator's
 * remedy is alike; an unlisted code reaches the default, which appends its number, as in "错误代码5".
 */
#include "table/system_error.h"

#include <cerrno>

namespace lanshan::table {

std::string systemErrorText(int errnum) {
  switch (errnum) {
    case ENOSPC:
    case EDQUOT:
      return "磁盘空间不足";
    case EACCES:
    case EPERM:
      return "没有访问权限";
    case EROFS:
      return "存储介质是只读的（可能写保护）";
    case ENOENT:
      return "找不到该文件或其所在的文件夹";
    case EISDIR:
      return "该名字是一个文件夹，不是文件";
    case EBUSY:
    case ETXTBSY:
      return "文件正被其他程序使用";
    case EFBIG:
      return "文件已达到允许的最大长度";
    case EEXIST:
      return "同名的文件已经存在";
    default:
      return "操作系统报告错误，错误代码" + std::to_string(errnum);
  }
}

}  // namespace lanshan::table
