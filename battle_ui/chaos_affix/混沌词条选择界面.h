#pragma once

#include <map>
#include <memory>
#include <vector>

#include "config/weapon_tables/混沌词条配置.h"
#include "core/base_window/BaseWindow.h"
#include "core/object_pool/场景引用.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldTable.h"

namespace eng {
class GameObject;
class Random;
}  // namespace eng

// The chaos choice: three chaos rows (each a pair of battle-wide affixes)
// as cards; the player takes one and both of its affixes act at once. A
// chaos chest opens it under its own name with the chest draw (rows from
// 2000 on); a level with an opening affix opens a second instance,
// "开局词条选择界面", with the opening draw (rows below 2000, at most one
// per group). The battle is paused under "混沌词条" while it is open.
class 混沌词条选择界面 : public BaseWindow {
  ENG_COMPONENT(混沌词条选择界面)

 public:
  using 行 = 混沌词条配置::行;

  混沌词条选择界面() = default;
  混沌词条选择界面(const 混沌词条选择界面& o);

  // The card template of each quality: the template object's name is the
  // quality's name.
  std::vector<场景引用<eng::GameObject>> 词条品质;
  场景引用<eng::GameObject> 词条节点;
  std::vector<eng::Ref<eng::GameObject>> 显示词条Pool;
  std::vector<行> 随机3;

  static constexpr const char* 暂停键 = "混沌词条";
  static constexpr const char* 开局窗口名 = "开局词条选择界面";
  static constexpr int 宝箱起点 = 2000;
  static constexpr int 每次条数 = 3;

  void OpenWindow() override;
  void CloseWindow() override;

  // The chest draw for the running battle, then the layout.
  void SetUp随机库();
  // The opening draw, then the layout.
  void SetUp开局随机库();
  // Lays out cards for these rows; with none it closes at once.
  void Setup(const std::vector<行>& 加三条);
  // Fills one card.
  void 词条处理(eng::GameObject* 模版, const 行& data, bool 顶级);
  // The window offers no refresh.
  void 免费刷新OnClick() {}
  void 刷新OnClick() {}
  void 刷新按钮处理() {}
  // A card's tap: the window's one choice.
  void 选择(const 行& data);
  bool 已选择() const { return 已选择_; }

  // The draws, as functions of the table, the battle's take counts and
  // whether the hero holds a single weapon.
  //
  // Chest rows: Id from 2000, weight above 0, taken fewer times than their
  // limit; with a single weapon no row carrying an affix 121 to 128. Up to
  // three, each by weight among the rows left.
  static std::vector<行> 抽宝箱词条(const std::vector<行>& 表, const std::map<int, int>& 学习次数, bool 单武器,
                                  eng::Random& random);
  // Opening rows: Id below 2000, weight above 0; grouped by 词条1 / 10 + 1;
  // up to three picks, a group by its summed weight, then a row of it by
  // weight, each group once.
  static std::vector<行> 抽开局词条(const std::vector<行>& 表, eng::Random& random);
  // The weighted pick: r uniform below the total, the first entry whose
  // running sum is at least r (so the first entry weighs one more and the
  // last one less); -1 when no weight is above 0.
  static int 权重选择(const std::vector<int>& 权重, eng::Random& random);

 private:
  bool 暂停中_ = false;
  bool 已选择_ = false;
};

ENG_FIELDS_DERIVED(混沌词条选择界面, BaseWindow, 词条品质, 词条节点)
