#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/json/FieldTable.h"

namespace eng {
class Canvas;
class RectTransform;
class Transform;
}

namespace 微信组件 {

// What a host-native control laid over an element is told.
class I微信按钮 {
 public:
  virtual ~I微信按钮() = default;
  virtual void Show按钮公共() = 0;
  virtual void Hide按钮公共() = 0;
};

// Keeps the screen rectangle of an interface element in the host's pixels
// (origin top-left, y downward), so that a host-native button could lie
// exactly over it, and whether the element is visible or covered. No
// host-native button exists on this platform: the rectangle is exposed and,
// when asked (显示微信按钮位置), drawn as a debug overlay with ImGui.
class 微信按钮 : public eng::Component, public I微信按钮 {
  ENG_COMPONENT(微信按钮)

 public:
  using 矩形 = std::array<int, 4>;  // x, y, width, height

  // ---- Template values -------------------------------------------------------
  // Seconds (scaled) after enabling at which the rectangle is computed once more.
  float 延时检测 = 0.f;
  bool 显示微信按钮位置 = false;

  // ---- State -------------------------------------------------------------------
  eng::Vec2 历史坐标;
  eng::Vec2 最新坐标;
  // The probe point of the cover test, in engine screen pixels (origin bottom-left).
  eng::Vec2 对象屏幕坐标;
  eng::Vec2 对象大小;
  eng::Ref<eng::Canvas> 画布;
  矩形 微信需要的坐标{};
  矩形 微信需要的坐标_像素比{};
  bool is初始化 = false;
  bool cur按钮状态 = false;
  bool 平稳后坐标修改 = false;
  矩形 guiRect{};
  float cur延迟 = 0.f;

  bool IsShow() const { return isShow; }
  void IsShow(bool v);
  void Show按钮公共() override { IsShow(true); }
  void Hide按钮公共() override;
  virtual void 坐标修改() {}
  virtual void 计算坐标();
  virtual void Show按钮() { cur按钮状态 = true; }
  virtual void Hide按钮() { cur按钮状态 = false; }
  void 重新计算坐标() { 计算坐标(); }
  void 对象移动_坐标变更(eng::Vec2) { 计算坐标(); }
  // Covered: the first element a pointer at the probe point would reach is
  // neither the element nor one of its children.
  bool 遮挡判断() const;
  void Test遮挡() { (void)遮挡判断(); }
  // img1's world position taken as a screen point, in img2's own space,
  // seen through the canvas's camera (none for an overlay canvas): where a
  // host control over img1 lands inside img2. (0, 0) when img2 is scaled
  // to nothing.
  eng::Vec2 GetRelativePos(const eng::Transform& img1, const eng::RectTransform& img2) const;
  // The pivot moves to the top-left corner (the rectangle stays), then the
  // rectangle is computed.
  void 设置();

 protected:
  void Start() override;
  void OnEnable() override { cur延迟 = 0.f; }
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void 计算微信需要坐标();
  void 调试层(bool on);
  bool isShow = false;
  std::string 调试面板;
};

// The share screenshot's rectangle: the element's, cut to at most 1.25 : 1
// around its centre.
class 分享截图大小 : public 微信按钮 {
  ENG_COMPONENT(分享截图大小)

 public:
  void 计算坐标() override;
  矩形 Get分享截图大小() const;
  static 矩形 裁剪(const 矩形& r);
};

ENG_FIELDS(微信按钮, 延时检测, 显示微信按钮位置)

}  // namespace 微信组件
