/*
 * Launches the pairs and turns affixes into the numbers the swords read. Each full cooldown draws
 * which side is yin, creates two swords, and hands them to 整理子弹2代, which places them, gives both
 * the same meeting point and far target, and releases them. From then on the swords steer
 * themselves in their own 子弹运行 and read the bonuses back from this weapon when they cross or hit.
 */
#include "weapons/families2/阴阳剑.h"

#include <algorithm>
#include <memory>

#include "battle/hero/Player.h"
#include "battle/weapon/武器工厂.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/common/Common.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "weapons/families2/阴阳剑子弹.h"

namespace {
const 武器工厂::注册器 k注册(4000, [] { return std::make_unique<阴阳剑>(); });
}  // namespace

void 阴阳剑::Init(Player* p, int 武器ID) {
  Base武器::Init(p, 武器ID);
  // The clock starts just short of full, so the first pair does not wait a whole cooldown: with a
  // cooldown of 3 it begins at 2.99.
  cur冷却 = 冷却() - 0.01f;
}

void 阴阳剑::发射子弹() {
  Base武器::发射子弹();
  Common::冷却触发事件(冷却(), cur冷却, [this] { 开局2把剑(); }, true);
}

void 阴阳剑::开局2把剑(int) {
  const int a = eng::Context::Current().random().Range(0, 100);
  // The two tests are complementary, so a pair has one yin and one yang sword whatever is drawn;
  // the draw only decides which of them starts on the left.
  阴阳剑子弹* first = 发射一把剑(a < 50);
  不可继承子子弹词条(first);
  阴阳剑子弹* second = 发射一把剑(a >= 50);
  不可继承子子弹词条(second);
  if (auto* log = 战斗日志::当前())
    log->记录("shot", {{"weapon", static_cast<int>(ID)}, {"bullets", 2}, {"left_yin", a < 50}});
  if (first && second && !first->已经销毁 && !second->已经销毁) 整理子弹2代(first, second);
}

阴阳剑子弹* 阴阳剑::发射一把剑(bool 阴剑) { return 创建并初始化子弹<阴阳剑子弹>(Get子弹路径(阴剑), false); }

void 阴阳剑::不可继承子子弹词条(子弹* b) {
  if (!b) return;
  if (auto it = 词条效果.find(词条枚举::真气分裂); it != 词条效果.end()) b->分裂数量 += it->second;
}

float 阴阳剑::半宽() const {
  const eng::RectTransform* layer = 子弹层级 ? 子弹层级->gameObject()->GetComponent<eng::RectTransform>() : nullptr;
  return layer ? layer->rect().width / 2 : 360.f;
}

void 阴阳剑::整理子弹2代(阴阳剑子弹* first, 阴阳剑子弹* second) {
  if (!first || !second || !主人) return;
  if (first->手动条件比例测试参考用) 汇合Lerp = first->Test汇合Lerp;
  const eng::Transform& hero = 主人->transform();
  const float a = hero.rotation();
  first->查看汇合Lerp = second->查看汇合Lerp = 汇合Lerp;
  // Affixes add to 汇合Lerp without a ceiling, so it is clamped before use. With the sword's default
  // ranges, 0.5 gives an angle of 75 and an offset of -500.
  const float t = std::clamp(汇合Lerp, 0.f, 1.f);
  汇合角度 = first->汇合角度.x + t * (first->汇合角度.y - first->汇合角度.x);
  const float d = first->汇合偏移.x + t * (first->汇合偏移.y - first->汇合偏移.x);
  const eng::Vec2 U = hero.up(), R = hero.right();
  first->汇合点 = second->汇合点 = U * d;
  eng::Vec2 P{};
  float e = 0;
  战场管理* field = 战场管理::GetInstance();
  const 战场类型 kind = field ? field->Type : 战场类型::以下克上;
  // On the ring the start is measured from the hero's parent, otherwise from the hero itself; a
  // battle of another type keeps P and e at zero. Without a battle manager the 以下克上 branch is
  // taken.
  if (kind == 战场类型::环形) {
    eng::GameObject* up = 主人->gameObject()->parent();
    P = up ? up->transform().localPosition() : eng::Vec2{};
    e = first->环形出发向后偏移;
  } else if (kind == 战场类型::以下克上) {
    P = hero.localPosition();
    e = first->以下克上出发向后偏移;
  }
  const float w = 半宽();
  // A negative e moves the start backward. For an unrotated hero at (0, 0), a half width of 360
  // and e of -100, the swords start at (-360, -100) and (360, -100).
  first->transform().set_localPosition(P - R * w + U * e);
  second->transform().set_localPosition(P + R * w + U * e);
  // Opposite signs turn both swords inward, relative to the hero's own rotation.
  first->transform().set_localRotation(a - 汇合角度);
  second->transform().set_localRotation(a + 汇合角度);
  first->假象目标 = second->假象目标 = P + U * 3000;
  first->开始发射 = second->开始发射 = true;
  // Linking must follow the placement: Set另一把 records on which side the other sword lies, and the
  // crossing is later detected against that record.
  first->Set另一把(second);
  second->Set另一把(first);
}

void 阴阳剑::整理子弹(阴阳剑子弹* first, 阴阳剑子弹* second) {
  if (!first || !second || !主人) return;
  const eng::Vec2 h = 主人->transform().position();
  const eng::Vec2 aim = h + eng::Vec2{0, 2};
  first->transform().set_position(h + eng::Vec2{-4, -2});
  second->transform().set_position(h + eng::Vec2{4, -2});
  first->transform().set_rotation(Common::朝向目标的角度(aim, first->transform().position()));
  second->transform().set_rotation(Common::朝向目标的角度(aim, second->transform().position()));
  first->Set另一把(second);
  second->Set另一把(first);
  first->set目标({h.x + 0.5f, h.y + 32});
  second->set目标({h.x - 0.5f, h.y + 32});
  first->开始发射 = second->开始发射 = true;
  集合(first, second, 集合时间).Forget();
}

// Slides only x and rewrites the current y, so the swords' own movement along y is kept. Both
// swords are held by Ref and tested again on every step, since either may be gone before the time
// is up.
eng::Task<> 阴阳剑::集合(eng::Ref<阴阳剑子弹> a, eng::Ref<阴阳剑子弹> b, float time) {
  if (!a || !b) co_return;
  const float a0 = a->transform().position().x, b0 = b->transform().position().x;
  const float aEnd = a->目标1.x, bEnd = b->目标1.x;
  // The first 70 % slides each a unit past its column, the rest onto it.
  auto slide = [a, b, a0, b0, aEnd, bEnd](float t) {
    auto place = [](阴阳剑子弹* s, float x) {
      s->transform().set_position({x, s->transform().position().y});
    };
    if (!a || !b) return;
    if (t <= 0.7f) {
      const float k = t / 0.7f;
      // For a sword going from x -4 to a column at 0.5, this reaches 1.5 at t = 0.7, and the
      // second part brings it back to 0.5 at t = 1.
      place(a.Get(), a0 + (aEnd + 1 - a0) * k);
      place(b.Get(), b0 + (bEnd - 1 - b0) * k);
    } else {
      const float k = (t - 0.7f) / 0.3f;
      place(a.Get(), aEnd + 1 - k);
      place(b.Get(), bEnd - 1 + k);
    }
  };
  eng::Task<> t = Common::异步动画by时间(time, slide);
  co_await t;
  for (const eng::Ref<阴阳剑子弹>& s : {a, b}) {
    if (!s) continue;
    // A return asked for during the slide was only noted by 同意回收; it is carried out here, once the
    // slide no longer needs the sword.
    s->允许回收 = true;
    if (s->申请回收) s->销毁();
  }
}

void 阴阳剑::整理子弹3代(阴阳剑子弹* first, 阴阳剑子弹* second) {
  if (!first || !second || !主人) return;
  const float w = 半宽();
  const eng::RectTransform* layer = 子弹层级 ? 子弹层级->gameObject()->GetComponent<eng::RectTransform>() : nullptr;
  const float h = layer ? layer->rect().height / 2 : 640.f;
  const float x = 主人->transform().localPosition().x;
  first->transform().set_localPosition({x - w, -h});
  first->transform().set_localRotation(-90);
  second->transform().set_localPosition({x + w, -h});
  second->transform().set_localRotation(90);
  first->开始发射 = second->开始发射 = true;
}

void 阴阳剑::添加词条(const 武器词条Data& data) {
  Base武器::添加词条(data);
  switch (data.Id) {
    case 400000:
      易伤加成 = static_cast<float>(data.参数1) / 100.f;
      易伤时间 = static_cast<float>(data.参数2) / 100.f;
      break;
    case 400006:
      // Accumulates over repeated picks, unlike the vulnerability values above, which are
      // replaced: two picks with 参数1 of 25 give 0.5.
      汇合Lerp += static_cast<float>(data.参数1) / 100.f;
      break;
    case 400007:
      汇合后增伤 = true;
      汇合伤害加成 += static_cast<float>(data.参数1) / 100.f;
      break;
    case 400008:
      一把剑易伤加成 = static_cast<float>(data.参数1) / 100.f;
      一把剑易伤 = true;
      break;
    case 400009:
      另一把增伤 = true;
      单件易伤时间 = static_cast<float>(data.参数2) / 100.f;
      break;
    case 400010:
      易伤层数 = 3;
      // Doubles the duration in force at this moment, so 400000 has to be applied first: its 参数2
      // of 300 gives 3 seconds, which become 6 here.
      易伤时间 = 2 * 易伤时间;
      break;
    default:
      break;
  }
}
