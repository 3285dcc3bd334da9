// The battlefield's developer operations: trying affixes, chests and
// weapons in a running battle (from the developer menu; the game's own flow
// never calls them).
#include <string>

#include "battle/hero/Player.h"
#include "battle/neighbours/词条选择界面接口.h"
#include "battle/战场管理.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/common/Common.h"
#include "engine/core/Context.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"

void 战场管理::全学技能() {
  auto* affixes = 武器词条配置::Instance();
  if (!affixes) return;
  // A copy: learning may not change the table, but the list is the table's.
  const auto rows = affixes->GetData();
  for (const auto& r : rows)
    if (r && r->专属武器ID == 测试词条) 学习词条(r, false);
}

void 战场管理::测试武器第一个词条() {
  const bool was = 独武器模式;
  独武器模式 = false;
  测试词条 = static_cast<int>(测试武器枚举) * 100;
  auto* affixes = 武器词条配置::Instance();
  if (auto row = affixes ? affixes->Get词条行(测试词条) : nullptr) {
    学习词条(row, false);
  } else {
    eng::Log::Error("武器词条配置没有: " + std::to_string(测试词条));
  }
  独武器模式 = was;
}

void 战场管理::Test寒冰() {
  auto* affixes = 武器词条配置::Instance();
  if (auto row = affixes ? affixes->Get词条行(测试词条) : nullptr) {
    学习词条(row, false);
  } else {
    eng::Log::Error("武器词条配置没有: " + std::to_string(测试词条));
  }
}

void 战场管理::取消现有武器() {
  if (Player* hero = 主角.Get(this)) hero->移除全部武器();
}

void 战场管理::Test打开词条() { eng::Seam<词条选择界面接口>::Get().打开空词条选择(); }
void 战场管理::测试词条概率() { Show词条面板(宝箱类型::初级宝箱); }
void 战场管理::测试词条概率2() { Show词条面板(宝箱类型::高级宝箱); }
void 战场管理::测试词条金色词条() { Show词条面板(宝箱类型::金色宝箱); }
void 战场管理::测试词条概率保底3() { Show词条面板(宝箱类型::保底宝箱); }
void 战场管理::测试词条混沌宝箱() { eng::Seam<词条选择界面接口>::Get().打开混沌词条选择(); }
void 战场管理::测试停止() { Common::控制时间倍数(0); }

void 战场管理::测试频率() {
  const auto& time = eng::Context::Current().time();
  const float frame = time.unscaledDeltaTime();
  const float fixed = time.fixedDeltaTime();
  eng::Log::Info("帧+" + std::to_string(frame) + "=>" + std::to_string(frame > 0 ? 1.f / frame : 0.f));
  eng::Log::Info("物理+" + std::to_string(fixed) + "=>" + std::to_string(fixed > 0 ? 1.f / fixed : 0.f));
}
