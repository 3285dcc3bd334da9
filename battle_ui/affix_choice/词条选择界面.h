#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle_ui/affix_draws/词条报价.h"
#include "config/config_enums.h"
#include "core/base_window/BaseWindow.h"
#include "core/localization/本地化组件txt.h"
#include "core/object_pool/场景引用.h"
#include "core/persisted_record/组合类.h"
#include "engine/core/Vec2.h"
#include "engine/json/FieldTable.h"
#include "player/广告目的.h"

class Base武器;
class Comp词条;
struct 武器词条Data;

// The popup a dying chest carriage opens: affix cards drawn by the chest's
// kind and at most one top card (by rewarded ad). The player refreshes the
// offer (free once per battle and purpose, then by ad), takes every card by
// ad, or picks one; the choice goes to the battlefield. The battlefield
// pauses the battle under "普通词条" before opening it; hiding the window
// lifts that key at the battle's speed.
//
// One instance per battle scene, reused for every offer. A window takes
// one choice per offer: a second tap (or take-all) while it closes does
// nothing. An offer without any card closes at once.
class 词条选择界面 : public BaseWindow {
  ENG_COMPONENT(词条选择界面)

 public:
  using 行 = std::shared_ptr<武器词条Data>;

  词条选择界面() = default;
  词条选择界面(const 词条选择界面& o);

  int 免费技能次数 = 1;
  int 视频技能次数 = 3;
  int 免费刷新开局次数 = 1;
  int 视频刷新开局次数 = 1;
  int 免费武器次数 = 1;
  int 视频武器次数 = 1;
  int 全要次数上限 = 1;
  int 学习次数 = 1;

  std::vector<组合类<品质, int>> 权重;
  std::vector<组合类<品质, int>> 保底权重;
  std::vector<组合类<int, float>> 顶级推送次数概率;
  // The card template (a template path) of each quality.
  std::vector<组合类<品质, std::string>> 词条品质;
  场景引用<eng::GameObject> 词条节点;

  // The offer.
  std::vector<行> 随机3;
  std::vector<行> all;
  std::vector<Base武器*> 主人已学习;
  宝箱类型 cur宝箱 = 宝箱类型::初级宝箱;
  广告目的 目的 = 广告目的::刷新词条;
  int 太喜欢 = 0;
  bool 引导词条 = false;
  std::vector<eng::Ref<eng::GameObject>> 显示词条Pool;
  std::vector<Comp词条*> 词条列表;

  场景引用<eng::GameObject> 技能;
  场景引用<eng::GameObject> 武器;
  场景引用<Comp词条> 顶级词条;
  场景引用<eng::GameObject> 广告按钮组;
  场景引用<eng::GameObject> 免费刷新;
  场景引用<eng::GameObject> 广告刷新;
  场景引用<eng::GameObject> 无法刷新;
  场景引用<ZanvLocalization::本地化组件txt> 剩余次数;
  场景引用<eng::GameObject> Btn全要;
  场景引用<eng::GameObject> Btn好处;
  场景引用<eng::GameObject> Btn好处2;
  场景引用<ZanvLocalization::本地化组件txt> 全部全要;
  std::vector<场景引用<eng::GameObject>> 开局刷新描述;
  std::vector<场景引用<eng::GameObject>> 普通刷新描述;
  场景引用<eng::GameObject> 圈;
  场景引用<eng::GameObject> 点;
  场景引用<eng::GameObject> 左右云;
  场景引用<eng::GameObject> 虚云纹;
  场景引用<eng::GameObject> 左虚云纹;
  场景引用<eng::GameObject> 右虚云纹;
  场景引用<eng::GameObject> 标题;
  场景引用<eng::GameObject> 蝴蝶;
  场景引用<eng::GameObject> 神话;
  场景引用<eng::GameObject> 传说;
  场景引用<eng::GameObject> 史诗;
  场景引用<eng::GameObject> 稀有;
  场景引用<eng::GameObject> 普通;

  // Makes an offer (刷新: a refresh of the last one).
  void SetUp随机库(std::vector<行> 随机库, std::vector<Base武器*> 主人已学习, 宝箱类型 宝箱, bool 刷新);
  // The opening pick: three battle-wide affixes.
  void SetUp开局随机库();
  void 免费刷新OnClick();
  void 刷新OnClick();
  void 我全要OnClick();
  // Fills the card on the object; logs "词条Comp丢失：" + its name without one.
  void 词条处理(eng::GameObject* 模版, 行 data, bool 顶级);
  void 刷新按钮处理();

  void OpenWindow() override;
  void CloseWindow() override;

  // Takes this offer's one choice: false when it was taken already.
  bool 接受选择();
  bool 可以选择() const { return !已选择_; }
  bool 开局模式() const { return 目的 == 广告目的::刷新开局; }
  // The cards on show, in screen order (the top card not among them).
  std::vector<Comp词条*> 显示的卡片() const;

  static constexpr const char* 暂停键 = "普通词条";

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  struct 精细部件 {
    eng::Ref<eng::GameObject> 部件;
    打开方式 方式;
    eng::Vec2 原位;
  };
  void Setup(const std::vector<行>& 加三条);
  void 入场();
  void 释放暂停();
  void 刷新之后(bool 免费);
  void 显示标题(词条报价::标题 t);

  std::vector<精细部件> 精细内容_;
  bool 已选择_ = false;
  bool 持有暂停_ = false;
};

ENG_FIELDS_DERIVED(词条选择界面, BaseWindow, 免费技能次数, 视频技能次数, 免费刷新开局次数, 视频刷新开局次数, 免费武器次数,
                   视频武器次数, 全要次数上限, 学习次数, 权重, 保底权重, 顶级推送次数概率, 词条品质, 词条节点, 技能, 武器,
                   顶级词条, 广告按钮组, 免费刷新, 广告刷新, 无法刷新, 剩余次数, Btn全要, Btn好处, Btn好处2, 全部全要,
                   开局刷新描述, 普通刷新描述, 圈, 点, 左右云, 虚云纹, 左虚云纹, 右虚云纹, 标题, 蝴蝶, 神话, 传说, 史诗,
                   稀有, 普通)
