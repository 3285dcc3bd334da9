#pragma once

#include <functional>

#include "core/base_window/BaseWindow.h"
#include "core/object_pool/场景引用.h"
#include "engine/json/FieldTable.h"

namespace eng {
class Slider;
}

// The 2x speed offer: each day a few free uses, more after the first 2x ad
// and free use for the rest of the day after the second. While it waits
// for an ad choice the battle is paused under "倍数加速"; closing resumes
// at the battle's speed.
class 倍数加速提示 : public BaseWindow {
  ENG_COMPONENT(倍数加速提示)

 public:
  倍数加速提示() = default;
  倍数加速提示(const 倍数加速提示& o);

  场景引用<eng::GameObject> obj免费加速;
  场景引用<eng::GameObject> obj视频加速;
  场景引用<eng::GameObject> 视频1次;
  场景引用<eng::GameObject> 视频2次;
  int 免费次数配置 = 3;
  int cur免费次数 = 0;
  int 视频1购买次数 = 3;
  std::function<void()> 倍数2方法;
  int 当日 = 0;
  场景引用<eng::Slider> 进度条;
  场景引用<eng::GameObject> 广告按钮;
  场景引用<eng::GameObject> 关闭按钮;

  void SetUp(std::function<void()> call);
  void 免费2被();
  void 广告2被();
  void 不加速度推出();
  void CloseWindow() override;

  static constexpr const char* 暂停键 = "倍数加速";
  static constexpr const char* 免费键 = "倍数免费";

 protected:
  void Awake() override;

 private:
  bool 暂停中_ = false;
};

ENG_FIELDS_DERIVED(倍数加速提示, BaseWindow, obj免费加速, obj视频加速, 视频1次, 视频2次, 免费次数配置, 视频1购买次数, 进度条,
                   广告按钮, 关闭按钮)
