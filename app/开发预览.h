#pragma once

#include <string>
#include <vector>

// The developers' looks at parts of the game without playing up to them,
// and the language of the run:
//
//   --preview 动效    the window presets' preview
//   --preview 奖励    the reward windows (popup, preview bar, confirmation)
//   --preview 广告    the rewarded-ad trial panel
//   --language L     中文, 繁体中文 or 英文, kept as the player's choice
//
// A preview replaces the launch: the game opens on the scene "开发预览"
// (its buttons reach every preview) instead of "主场景".
struct 开发选项 {
  std::string 预览;
  std::string 语言;

  static constexpr const char* kScene = "开发预览";
  static const std::vector<std::string>& 预览名();
  static const std::vector<std::string>& 语言名();
  // Takes the two options out of args; false with the reason on a bad value.
  static bool 取出(std::vector<std::string>& args, 开发选项& out, std::string& error);
  static const char* 帮助();
};

class 开发预览 {
 public:
  // Registers the scene "开发预览" (and the presets' preview scene, which
  // returns to it); the first frame of a preview run opens the one named.
  static void 注册(const std::string& 预览);
};
