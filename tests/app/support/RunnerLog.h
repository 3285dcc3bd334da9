#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace test {

// The error lines of a headless run other than the ones the design writes
// as errors on the way (a gold or chaos chest generated; a head at the end
// of its path) and the offline art loader's missing content server (its
// line, then the bundle it wanted).
inline std::vector<std::string> UnexpectedRunnerErrors(const std::string& err) {
  std::vector<std::string> out;
  std::istringstream in(err);
  std::string line;
  std::string last;
  while (std::getline(in, line)) {
    if (line.rfind("[E] ", 0) != 0) continue;
    const std::string text = line.substr(4);
    const bool designed = text.rfind("生成金色宝箱", 0) == 0 || text == "====================游戏应该输了";
    const bool offline = text == "下载失败: 没有配置内容服务器" || text == "StreamingAssets" ||
                         text == "加载不到主包=StreamingAssets" ||
                         (last == "下载失败: 没有配置内容服务器" && text.find(' ') == std::string::npos);
    if (!designed && !offline) out.push_back(text);
    last = text;
  }
  return out;
}

}  // namespace test
