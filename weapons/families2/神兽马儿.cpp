/*
 * Steers a horse through its run, its optional turn at the top or bottom edge, and its hits. Init
 * clears the state of the run and measures the bullet layer. 子弹运行 notes when the horse is wholly
 * inside, and from then on 特殊反弹处理 answers for the edges: true lets the edge end the horse, false
 * lets it pass. A turn stores a point and a turning share there, which RotatePos follows on each
 * later run.
 */
#include "weapons/families2/神兽马儿.h"

#include <algorithm>
#include <memory>

#include "battle/buff/龙恐惧Buff.h"
#include "battle/dragon/列车携带.h"
#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/hero/小怪.h"
#include "battle/weapon/边界.h"
#include "battle/战场管理.h"
#include "core/common/Common.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "weapons/families2/神兽万马奔腾.h"

ENG_REGISTER_COMPONENT(神兽马儿)

namespace {
const char* const k恐惧 = "万马奔腾的恐惧";

eng::RectTransform* 层矩形(M1::CompLayer* l) { return l ? l->gameObject()->GetComponent<eng::RectTransform>() : nullptr; }
}  // namespace

// Copies the tuning alone and leaves the state of a run at its defaults. A new tuning field has to
// be added here too, or a copied horse loses its value.
神兽马儿::神兽马儿(const 神兽马儿& o)
    : 子弹(o),
      转弯速度(o.转弯速度),
      掉头速度1(o.掉头速度1),
      掉头速度2(o.掉头速度2),
      满转弯(o.满转弯),
      掉头满转弯(o.掉头满转弯),
      马儿角度偏移(o.马儿角度偏移),
      恐惧保护时间(o.恐惧保护时间) {}

void 神兽马儿::Init() {
  子弹::Init();
  触碰目标 = 开始掉头 = 进入范围 = false;
  战场管理* b = 战场管理::GetInstance();
  目标 = b ? b->找目标() : nullptr;
  专属 = 专属武器<神兽万马奔腾>();
  子弹层级 = 我的武器 ? 层矩形(我的武器->子弹层级.Get()) : nullptr;
  刽子手 = nullptr;
  cur转弯 = 0;
  伤害叠加层数 = 0;
  神兽9层级 = 层矩形(M1::Window管理器::Instance()->GetLayer(9));
  子弹层级四角坐标.clear();
  if (子弹层级) 子弹层级四角坐标 = Common::Get四角坐标(*子弹层级);
  掉头方向 = -1;
  min掉头最小X = 0;
  max掉头最大X = 0;
  if (子弹层级四角坐标.size() == 4) {
    // Corners 0 and 3 are the bottom left and bottom right, so the difference of their x is the
    // layer's width.
    底部中间坐标 = (子弹层级四角坐标[0] + 子弹层级四角坐标[3]) * 0.5f;
    max掉头最大X = 子弹层级四角坐标[3].x - 子弹层级四角坐标[0].x;
  }
}

void 神兽马儿::初始化角度偏移() {
  // Sorted first because the field may hold its larger value in x, as the default 20, -20 does.
  const float a = eng::Context::Current().random().Range(std::min(马儿角度偏移.x, 马儿角度偏移.y),
                                                          std::max(马儿角度偏移.x, 马儿角度偏移.y));
  transform().set_localRotation(a);
}

void 神兽马儿::子弹运行() {
  子弹::子弹运行();
  if (已经销毁) return;
  if (!进入范围 && 子弹层级)
    if (const eng::RectTransform* own = 矩形(); own && Common::是否在Image范围内(*own, *子弹层级)) 进入范围 = true;
  if (开始掉头) RotatePos();
}

void 神兽马儿::RotatePos() {
  // The turn below is given no frame time, so a paused game has to be stopped here.
  if (eng::Context::Current().time().timeScale() <= 0) return;
  auto [reached, left] = Common::旋转找目标换方向百分比(随机坐标, transform(), 0, cur掉头速度, 掉头方向, 掉头满转弯, cur转弯);
  (void)left;
  if (reached) 掉头方向 = -1;
}

void 神兽马儿::Rotate() {
  小怪列车* m = 目标.Get();
  if (!m) return;
  float t = 0;
  Common::旋转找目标换方向(m->transform().position(), transform(), 转弯速度, 转弯速度, -1, 满转弯, t);
}

bool 神兽马儿::特殊反弹处理(边界* 对面) {
  // The horse starts below the bottom edge and must be able to cross it on the way in.
  if (!进入范围) return false;
  if (!可回头) return true;
  if (开始掉头) return 对面 && 对面 == 刽子手.Get();
  if (!对面) return false;
  if (对面->Type == 边界类型::左 || 对面->Type == 边界类型::右) return false;
  // The top or bottom edge: turn back toward a side, hitting again what it
  // hit on the way here.
  子弹::特殊反弹处理(对面);
  战场管理* b = 战场管理::GetInstance();
  auto& rnd = eng::Context::Current().random();
  // 2 goes with a point just left of the frame and 3 with one just right of it; the edge stored in
  // 刽子手 is the one that ends the horse.
  const int index = rnd.Range(0, 2) == 0 ? 2 : 3;
  刽子手 = b && static_cast<int>(b->All边界.size()) > index ? b->All边界[static_cast<size_t>(index)].Get(b) : nullptr;
  // The corners of layer 9, or of the bullet layer on a scene without it.
  const eng::RectTransform* frame = 神兽9层级 ? 神兽9层级.Get() : 子弹层级.Get();
  std::vector<eng::Vec2> c = frame ? Common::Get四角坐标(*frame) : std::vector<eng::Vec2>{};
  const float x = transform().position().x;
  float t = 0;
  if (c.size() == 4 && 子弹层级四角坐标.size() == 4) {
    const float lowY = std::min(c[2].y, c[3].y), highY = std::max(c[2].y, c[3].y);
    if (index == 3) {
      随机坐标 = {rnd.Range(c[2].x, c[2].x + 1), rnd.Range(lowY, highY)};
      min掉头最小X = x - 子弹层级四角坐标[0].x;
      掉头方向 = 0;
    } else {
      随机坐标 = {rnd.Range(c[0].x - 1, c[0].x), rnd.Range(lowY, highY)};
      min掉头最小X = 子弹层级四角坐标[3].x - x;
      掉头方向 = 1;
    }
    // The share of the width already behind the horse in its new direction. On a layer from 0 to
    // 10 with the horse at 8, going right gives 0.8 and, with the default speeds, 0.02 + 0.06 *
    // 0.8 = 0.068; going left gives 0.2 and 0.032.
    t = max掉头最大X > 0 ? min掉头最小X / max掉头最大X : 0;
  }
  开始掉头 = true;
  cur掉头速度 = 掉头速度1 + (掉头速度2 - 掉头速度1) * std::clamp(t, 0.f, 1.f);
  cur转弯 = 0;
  return false;
}

void 神兽马儿::子弹打中我(小怪列车* 怪, 车厢* 车) {
  eng::Ref<神兽马儿> self(this);
  // Computed from 初始伤害 before the base call, so stacks add up and do not compound: with 0.25 per
  // stack and 100 damage, the first three hits carry 100, 125 and 150.
  if (专属 && 专属->伤害叠加)
    攻击 = static_cast<int>((专属->伤害叠加幅度 * static_cast<float>(伤害叠加层数) + 1) * static_cast<float>(初始伤害));
  子弹::子弹打中我(怪, 车);
  // The base call may destroy the horse, so no member is touched before this check.
  if (!self) return;
  触碰目标 = true;
  ++伤害叠加层数;
  if (!专属 || !专属->感受感受恐惧 || !车 || !车->龙头老大) return;
  龙头* head = 车->龙头老大;
  // A head or rider already frightened is skipped, so a later horse neither stacks nor renews the
  // fear.
  if (head->检查Buff<龙恐惧Buff>().empty()) {
    auto fear = BaseBuff::新<龙恐惧Buff>(k恐惧);
    fear->SetUp(专属->恐惧时间, 恐惧保护时间);
    head->AddBuff(fear);
  }
  for (小怪列车* s : 车->All小怪) {
    if (!s || !s->是否有携带() || !s->列车携带) continue;
    ::小怪* rider = s->列车携带->小怪.Get(s->列车携带);
    if (!rider || !rider->gameObject()->activeInHierarchy() || !rider->检查Buff<龙恐惧Buff>().empty()) continue;
    auto fear = BaseBuff::新<龙恐惧Buff>(k恐惧);
    fear->SetUp(专属->恐惧时间, 恐惧保护时间);
    rider->AddBuff(fear);
  }
}
