#pragma once

#include <functional>
#include <string>
#include <vector>

// One control of a panel's body: a button (an action) or a plain line.
struct 作弊项 {
  std::string 文字;
  std::function<void()> 动作;  // none: a label
  bool 按钮() const { return static_cast<bool>(动作); }
};

// A panel of the developer menu. Its body is data: rows of controls that
// the menu draws with Dear ImGui, and that tests and the UI script press by
// label. 触发作弊 runs each time the menu opens.
class base作弊 {
 public:
  virtual ~base作弊() = default;

  // The menu path, as the registration gives it ("资源作弊/货币").
  std::vector<std::string> Keys;
  // The level name last offered as a button.
  std::string 显示key;

  // The body, row by row, as it stands now.
  virtual std::vector<std::vector<作弊项>> 内容() { return {}; }
  virtual void 触发作弊() {}

  // What the panel shows at menu level key (empty: the top level); 历史级别
  // holds the names already offered this frame, so a shared first entry is
  // one button. 打开 chooses a level.
  std::vector<std::vector<作弊项>> 级别内容(std::vector<std::string>& 历史级别, const std::string& key,
                                          std::function<void(const std::string&)> 打开);

  // A path split at every "/", empty parts kept.
  static std::vector<std::string> 拆分(const std::string& path);
};

// A drop-down list: the selector shows the chosen name; opened, one button
// per entry chooses it and closes the list.
class 下拉列表 {
 public:
  bool showDropdown = false;
  float scrollPosition = 0;
  // The selector's row and, while open, the entries' rows.
  void 加入(std::vector<std::vector<作弊项>>& rows, const std::string& 选中名, const std::string& 标记,
            const std::vector<std::string>& 名字, std::function<void(size_t)> 选择, std::vector<作弊项> 同行 = {});
};
