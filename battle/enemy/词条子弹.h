#pragma once

#include <memory>
#include <vector>

#include "battle/weapon/子弹.h"
#include "config/config_enums.h"
#include "core/object_pool/场景引用.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
}
namespace ZanvLocalization {
class 本地化组件txt;
}
class 龙的好子弹;
struct 武器词条Data;

// One choice on a good bullet: it shows one affix drawn from the good
// bullet's pool, and the hero learns it by touching it.
class 词条子弹 : public 子弹 {
  ENG_COMPONENT(词条子弹)

 public:
  词条子弹();
  词条子弹(const 词条子弹& o);

  bool 禁止触发 = false;  // touching does nothing
  场景引用<龙的好子弹> 父亲;
  int 词条Id = 0;  // kept for templates; not read
  场景引用<ZanvLocalization::本地化组件txt> 词条说明;
  场景引用<eng::Image> Icon;
  std::shared_ptr<武器词条Data> cur词条;
  eng::Ref<Player> 主角;

  // Draws one affix for the chest kind out of `all` (taking it out).
  void 随机词条(宝箱类型 宝箱, std::vector<std::shared_ptr<武器词条Data>>& all);
  // It rides its good bullet.
  void 子弹运行() override {}
  using 子弹::子弹打中我;
  // The hero touched it: the hero learns its affix and the good bullet ends.
  void 子弹打中我(Player* 车) override;

 private:
  void 显示();
};

ENG_FIELDS_DERIVED(词条子弹, 子弹, 父亲, 词条Id, 词条说明, Icon)
