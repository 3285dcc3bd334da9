#pragma once

namespace ZanvLocalization {

// What the translation manager asks of every localised component on screen
// when the language changes: render again in the current language.
class 本地化接口 {
 public:
  virtual ~本地化接口() = default;
  virtual void 刷新() = 0;
};

}  // namespace ZanvLocalization
