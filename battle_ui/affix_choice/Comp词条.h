#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/buttons/GameButton.h"
#include "core/localization/本地化组件txt.h"
#include "core/object_pool/场景引用.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Image.h"
#include "ui/widgets/卡片.h"

struct 武器词条Data;
struct 武器单独Data;

// One affix card of the affix choice window: the weapon's name, icon and
// range, the affix text, the weapon's element as a corner mark and a bar
// telling whether that element beats or suffers from the dragons on the
// field and whether a treasure bonus applies. A tap learns the affix and
// closes the window; a top card first plays a rewarded ad.
//
// Cards are pooled: every fill replaces the button's listener and hides the
// tutorial marks, so a reused card carries nothing over.
class Comp词条 : public 卡片 {
  ENG_COMPONENT(Comp词条)

 public:
  Comp词条() = default;
  Comp词条(const Comp词条& o);

  bool 发光 = false;
  场景引用<eng::GameObject> 外发光;
  场景引用<eng::GameObject> 引导框;
  场景引用<eng::GameObject> 引导指;
  场景引用<eng::GameObject> 角标;
  场景引用<eng::Image> 五行属性;
  场景引用<ZanvLocalization::本地化组件txt> 距离;
  场景引用<eng::GameObject> 克制加成栏;
  场景引用<eng::GameObject> 五行克制;
  场景引用<eng::GameObject> 五行受制;
  场景引用<eng::GameObject> 法宝加成;
  场景引用<M0::GameButton> 按钮;
  场景引用<eng::Image> 扫光Imag;

  // Fills the card; 顶级 marks the top card.
  void 词条处理(std::shared_ptr<武器词条Data> data, bool 顶级);
  void 显示角标五行属性(const 武器单独Data* 武器data);
  void 属性加成克制栏处理(const 武器单独Data* 武器data);
  void 添加按钮事件(std::shared_ptr<武器词条Data> data, bool 顶级);

  // What the card shows now.
  const std::shared_ptr<武器词条Data>& 当前词条() const { return data_; }
  bool 是顶级() const { return 顶级_; }

  // The counter bar's value over the dragons' elements, in order: +1 the
  // weapon's element beats them, −1 it suffers, 0 neither; none when one
  // dragon is beaten and another beats it (the bar then shows nothing).
  static std::optional<int> 克制值(int 武器属性, const std::vector<int>& 龙属性);

 private:
  void 点击();

  std::shared_ptr<武器词条Data> data_;
  bool 顶级_ = false;
  int 引导阶段_ = 0;
};

ENG_FIELDS_DERIVED(Comp词条, 卡片, 发光, 外发光, 引导框, 引导指, 角标, 五行属性, 距离, 克制加成栏, 五行克制, 五行受制, 法宝加成,
                   按钮, 扫光Imag)
