/*
 * Gives an effect its id, ends it and reports it to the battle log. Ending runs in a fixed order:
 * flag cleared, 解除特效 run, event logged, and then, if asked, the holder told to drop its entry.
 */
#include "battle/buff/BaseBuff.h"

#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/hero/Player.h"
#include "battle/战斗日志.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/util/Random.h"

BaseBuff::BaseBuff(std::string key) : buff名(std::move(key)) {
  eng::Random& rng = eng::Context::Current().random();
  // Drawn in its own statement so that the high half surely comes first; two draws inside one
  // expression would have no fixed order.
  const std::uint64_t hi = rng.NextU32();
  唯一id = hi << 32 | rng.NextU32();
}

void BaseBuff::回收buff(bool 并移除) {
  if (!激活) return;
  // Cleared before the hook and the holder run, so a nested call returns at the check above.
  激活 = false;
  解除特效();
  记日志(并移除 ? "ended" : "recycled");
  if (!并移除) return;
  if (车) {
    车->清除一个Buff(this);
  } else if (主角) {
    主角->清除一个Buff(this);
  } else if (龙) {
    龙->清除一个Buff(this);
  }
}

float BaseBuff::处理属性(float 攻击力, 子弹*) { return 攻击力; }

void BaseBuff::智能补充时间(float 武器无敌时间) {
  if (武器无敌时间 > 多久后回收) 多久后回收 = 武器无敌时间;
}

bool BaseBuff::有人记录() { return 战斗日志::当前() != nullptr; }

void BaseBuff::记日志(const char* what) const {
  if (有人记录()) 记日志(what, eng::Json::object());
}

void BaseBuff::记日志(const char* what, eng::Json extra) const {
  战斗日志* log = 战斗日志::当前();
  if (!log) return;
  eng::Json f = eng::Json::object();
  f["what"] = what;
  f["key"] = buff名;
  if (车) {
    f["holder"] = "carriage";
    f["dragon"] = 车->龙头老大 ? 车->龙头老大->龙Id : 0;
    f["carriage"] = 车->Index;
  } else if (龙) {
    f["holder"] = "head";
    f["dragon"] = 龙->龙Id;
  } else if (主角) {
    f["holder"] = "unit";
    f["unit"] = 主角->gameObject()->name();
  } else {
    f["holder"] = "none";
  }
  // Copied last, so a detail with the same name replaces a standard field.
  for (auto it = extra.begin(); it != extra.end(); ++it) f[it.key()] = it.value();
  log->记录("effect", std::move(f));
}
