#pragma once

#include <string>
#include <vector>

#include "core/object_pool/场景引用.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
namespace ZanvLocalization {
class 本地化组件txt;
}

// One bonus line of the treasure panel: its text, an extra text, the line
// itself and the treasure's icon.
struct 法宝介绍行 {
  场景引用<ZanvLocalization::本地化组件txt> 文本;
  场景引用<eng::Text> 额外;
  场景引用<eng::GameObject> 行;
  场景引用<eng::Image> 图;
};
template <class V>
void EngVisitFields(法宝介绍行& o, V&& v) {
  v("文本", o.文本);
  v("额外", o.额外);
  v("行", o.行);
  v("图", o.图);
}

// At a level's start the HUD shows, for a short time, the hero's first
// treasure (an equipped item whose id is a multiple of 100) with its
// bonuses, and the active fruit effects.
class Comp法宝介绍 : public eng::Component {
  ENG_COMPONENT(Comp法宝介绍)

 public:
  Comp法宝介绍() = default;
  Comp法宝介绍(const Comp法宝介绍& o);

  float 开局展示2f = 2;
  场景引用<eng::GameObject> 内容;
  场景引用<eng::Image> Icon;
  std::vector<法宝介绍行> 法宝介绍;
  std::vector<场景引用<eng::Text>> buff显示列表;
  bool bShow = false;

  // One bonus of the treasure: affix category, text id, kind, value.
  struct 加成 {
    int 类别 = 0;
    std::string 文本;
    int 种类 = 0;
    float 值 = 0;
  };
  // The bonuses of treasure 装备 at its level: its affixes, with a family
  // damage growth merged into the attack line of its kind (or added).
  static std::vector<加成> 加成表(int 装备, int level);

  eng::Task<> SetUp();
  void OnClick展示();
  void 展示(bool b);
  eng::Task<> 展示2s();

 protected:
  void Awake() override;
};

ENG_FIELDS(Comp法宝介绍, 开局展示2f, 内容, Icon, 法宝介绍, buff显示列表)
