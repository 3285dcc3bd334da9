#pragma once

#include <map>
#include <optional>
#include <string>

// The fixed map from a task's condition text to its task type, 10001 to
// 10021 (the texts of the task table's des column).
class 任务类型字典 {
 public:
  static const std::map<std::string, int>& 表();
  // The type of that condition text; none for a text that is no task type.
  static std::optional<int> 类型(const std::string& 条件);
};
