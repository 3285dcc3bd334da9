#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace test {

// The error lines of a headless run other than the one the design writes as
// an error on the way (a head at the end of its path).
inline std::vector<std::string> UnexpectedRunnerErrors(const std::string& err) {
  std::vector<std::string> out;
  std::istringstream in(err);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("[E] ", 0) != 0) continue;
    const std::string text = line.substr(4);
    const bool designed = text == "====================游戏应该输了";
    if (!designed) out.push_back(text);
  }
  return out;
}

}  // namespace test
