#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace test {

// The error lines of a headless run: each one is a fault.
inline std::vector<std::string> UnexpectedRunnerErrors(const std::string& err) {
  std::vector<std::string> out;
  std::istringstream in(err);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("[E] ", 0) != 0) continue;
    out.push_back(line.substr(4));
  }
  return out;
}

}  // namespace test
