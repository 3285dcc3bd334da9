#pragma once

#include "core/object_pool/场景引用.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

// A progress bar of the UI kit: a filled picture, and a text when it has
// one. A lower target shows at once, a higher one is reached gradually.
class F进度条 : public eng::Component {
  ENG_COMPONENT(F进度条)

 public:
  F进度条() = default;
  F进度条(const F进度条& o);

  场景引用<eng::Image> 填充;
  场景引用<eng::Text> 文本;
  float 追赶速度 = 2;  // of the total per second

  // Total and target, shown at once.
  void Set进度(float f, float 总值);
  // Full: total, target and shown value all f ("Max" on the text).
  void Set进度(bool Max, float f);
  void 动态更新进度(float f);

  float 总值() const { return 总值_; }
  float 目标() const { return 目标_; }
  float 显示() const { return 显示_; }

 protected:
  void Update() override;

 private:
  void 刷新(bool max = false);
  float 总值_ = 1;
  float 目标_ = 0;
  float 显示_ = 0;
};

ENG_FIELDS(F进度条, 填充, 文本, 追赶速度)
