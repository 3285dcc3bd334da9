/*
 * Builds the close-range zones once per Init. The first 发射子弹 call raises 只发射一次 before making 数量
 * zones, so later ticks run just the base step. Each zone is placed on the owner and offered to
 * 贴身子弹处理, then gets its split bonus and is kept as a Ref.
 */
#include "weapons/families2/贴身武器.h"

#include "battle/hero/Player.h"
#include "battle/weapon/武器工厂.h"
#include "battle/战斗日志.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/GameObject.h"
#include "weapons/families2/贴身武器子弹.h"

namespace {
const 武器工厂::注册器 k注册(12000, [] { return std::make_unique<贴身武器>(); });
}  // namespace

void 贴身武器::Init(Player* p, int 武器ID) {
  Base武器::Init(p, 武器ID);
  只发射一次 = false;
  贴身子弹s.clear();
}

void 贴身武器::发射子弹() {
  Base武器::发射子弹();
  if (只发射一次) return;
  只发射一次 = true;
  开局2把剑(数量);
}

void 贴身武器::开局2把剑(int count) {
  int made = 0;
  for (int i = 0; i < count; ++i) {
    贴身武器子弹* z = 发射一把剑();
    // A failed creation is skipped and left out of the logged count: 3 requested with 1 failure
    // logs 2.
    if (!z) continue;
    不可继承子子弹词条(z);
    贴身子弹s.emplace_back(z);
    ++made;
  }
  if (auto* log = 战斗日志::当前()) log->记录("shot", {{"weapon", static_cast<int>(ID)}, {"bullets", made}});
}

贴身武器子弹* 贴身武器::发射一把剑() {
  auto* z = static_cast<贴身武器子弹*>(创建并初始化子弹(贴身武器路径, false, 子弹类型::Of<贴身武器子弹>()));
  if (!z || z->已经销毁) return nullptr;
  if (主人) z->transform().set_position(主人->transform().position());
  if (贴身子弹处理) 贴身子弹处理(z);
  return z;
}

子弹* 贴身武器::创建并初始化子弹(const std::string& path, bool 显示等待, const 子弹类型& 类型) {
  if (!爷爷武器) return Base武器::创建并初始化子弹(path, 显示等待, 类型);
  M1::CompLayer* layer = 子弹层级.Get();
  子弹* b = layer && 类型.创建或加载 ? 类型.创建或加载(path, layer->gameObject(), 显示等待) : nullptr;
  if (!b) return nullptr;
  // Set before the grandparent applies its affixes to the bullet.
  b->我的武器 = this;
  b->gameObject()->set_name(path);
  爷爷武器->简单处理子弹词条(b);
  return b;
}

void 贴身武器::不可继承子子弹词条(子弹* b) const {
  if (!b) return;
  if (auto it = 词条效果.find(词条枚举::真气分裂); it != 词条效果.end()) b->分裂数量 += it->second;
}
