#pragma once

#include <string>
#include <vector>

#include "core/base_window/BaseWindow.h"
#include "core/localization/本地化组件txt.h"
#include "core/persisted_record/组合类.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

// Icon kinds of the toast.
enum class 提示类型 { 成功 = 0, 失败 = 1, 蝴蝶 = 2, 爱心 = 3, 感叹号 = 4, 锁 = 5, 沙漏 = 6, 剑 = 7, 金币 = 8, 刷新 = 9, 碎片 = 10, 灵玉 = 11 };

// The toast: a short message with an icon by kind, opened by the static
// calls from anywhere; it closes itself after 展示延迟 seconds of real time,
// also while the game is paused. One cached window: a second message
// replaces the first and starts the delay again.
class 通用提示 : public BaseWindow {
  ENG_COMPONENT(通用提示)

 public:
  通用提示() = default;
  通用提示(const 通用提示& o);

  场景引用<ZanvLocalization::本地化组件txt> 说明;
  场景引用<eng::Image> 图标;
  float 展示延迟 = 1.5f;
  // Icon sprite key per kind.
  std::vector<组合类<提示类型, std::string>> 类型配置;
  // The pending self-close.
  eng::Tween 等待;

  // The translation of the text id s.
  static 通用提示* Play(const std::string& s, 提示类型 类型);
  // With the parameters inserted as they are.
  static 通用提示* Play(const std::string& s, const std::vector<ZanvLocalization::参数值>& ps, 提示类型 类型);
  // With each parameter itself translated first.
  static 通用提示* Play2(const std::string& s, const std::vector<ZanvLocalization::参数值>& ps, 提示类型 类型);
  // s as it is, untranslated.
  static 通用提示* Play3(const std::string& s, 提示类型 类型);

  void 设置图标(提示类型 类型);
  void SetUp(const std::string& s);
  void SetUp(const std::string& s, const std::vector<ZanvLocalization::参数值>& ps);
  void SetUp2(const std::string& s, const std::vector<ZanvLocalization::参数值>& ps);
  void SetUp3(const std::string& s);
  // Starts the self-close.
  void 关闭();

 protected:
  void OnDestroy() override;

 private:
  static 通用提示* 打开();
  ZanvLocalization::本地化组件txt* 文本() const { return 说明.Get(this); }
};

ENG_FIELDS_DERIVED(通用提示, BaseWindow, 说明, 图标, 展示延迟, 类型配置)
