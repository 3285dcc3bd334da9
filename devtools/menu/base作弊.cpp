#include "devtools/menu/base作弊.h"

#include <algorithm>

std::vector<std::string> base作弊::拆分(const std::string& path) {
  std::vector<std::string> out;
  size_t from = 0;
  for (;;) {
    const size_t at = path.find('/', from);
    out.push_back(path.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  return out;
}

std::vector<std::vector<作弊项>> base作弊::级别内容(std::vector<std::string>& 历史级别, const std::string& key,
                                                 std::function<void(const std::string&)> 打开) {
  std::string offered;
  if (key.empty() && Keys.size() > 1) {
    offered = Keys[0];
  } else {
    auto it = std::find(Keys.begin(), Keys.end(), key);
    // A path of one entry is never drawn, at any level.
    if (it == Keys.end()) return {};
    const size_t p = static_cast<size_t>(it - Keys.begin());
    if (p + 2 == Keys.size()) {
      std::vector<std::vector<作弊项>> rows{{作弊项{"============" + Keys.back() + "==========", nullptr}}};
      for (auto& r : 内容()) rows.push_back(std::move(r));
      return rows;
    }
    if (p + 1 >= Keys.size()) return {};
    offered = Keys[p + 1];
  }
  显示key = offered;
  if (std::find(历史级别.begin(), 历史级别.end(), offered) != 历史级别.end()) return {};
  历史级别.push_back(offered);
  return {{作弊项{offered, [打开, offered] { 打开(offered); }}, 作弊项{">>", nullptr}}};
}

void 下拉列表::加入(std::vector<std::vector<作弊项>>& rows, const std::string& 选中名, const std::string& 标记,
                    const std::vector<std::string>& 名字, std::function<void(size_t)> 选择, std::vector<作弊项> 同行) {
  std::vector<作弊项> first{作弊项{选中名 + 标记, [this] { showDropdown = !showDropdown; }}};
  for (auto& e : 同行) first.push_back(std::move(e));
  rows.push_back(std::move(first));
  if (!showDropdown) return;
  for (size_t i = 0; i < 名字.size(); ++i)
    rows.push_back({作弊项{名字[i], [this, 选择, i] {
                       选择(i);
                       showDropdown = false;
                     }}});
}
