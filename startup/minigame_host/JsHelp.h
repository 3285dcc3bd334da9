#pragma once

#include <string>

// The mini-game analytics facade; it has nothing to do on this platform.
class JsHelp {
 public:
  static void Init(const std::string& analyticsId) { (void)analyticsId; }
};
