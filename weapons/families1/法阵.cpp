/*
 * Throws volleys of stakes, joins the landed ones with lines and repairs the links when a stake
 * goes. 齐射 picks the landing points and throws; a stake reports back through 法阵桩就位 when it lands
 * and through 法阵桩移除 when it is destroyed. 累计的法阵桩 and 存在的线子弹 are the shared record of what stands,
 * and their Refs can turn null, so readers test them. The link count on each stake has to change
 * together with the lines laid or removed.
 */
#include "weapons/families1/法阵.h"

#include "battle/dragon/小怪列车.h"
#include "battle/hero/Player.h"
#include "battle/weapon/武器工厂.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/武器配置.h"
#include "core/common/Common.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "weapons/families1/法阵桩子弹.h"
#include "weapons/families1/法阵线子弹.h"

namespace {
const 武器工厂::注册器 k注册(20000, [] { return std::make_unique<法阵>(); });
}  // namespace

void 法阵::发射子弹() {
  Base武器::发射子弹();
  // Set while a volley is in the air; the cooldown does not advance until 齐射 clears it at the end.
  if (开始冷却) return;
  Common::冷却触发事件(冷却(), cur冷却, [this] {
    开始冷却 = true;
    开局2把剑(一次发射数量()).Forget();
  }, true);
}

void 法阵::Init(Player* p, int 武器ID) {
  Base武器::Init(p, 武器ID);
  开始冷却 = false;
  累计的法阵桩.clear();
  存在的线子弹.clear();
  const 武器Data* row = MyData();
  呆多久 = row ? static_cast<float>(row->参数2) / 100.f : 呆多久;
  法阵线唯一值 = Common::Get唯一ID();
  线连接速度 = row ? static_cast<float>(row->参数1) / 100.f : 0.f;
  // 参数3 packs two tenths-of-a-second values: stay × 1000 + cooldown.
  const int packed = row ? row->参数3 : 0;
  // For example 60025 splits into 60 and 25: a stay of 6 seconds and a cooldown of 2.5.
  地网存在时间 = static_cast<float>(packed / 1000) / 10.f;
  地网冷却 = static_cast<float>(packed % 1000) / 10.f;
  M1::Window管理器* windows = M1::Window管理器::Instance();
  子弹范围 = eng::Ref<M1::CompLayer>(windows ? windows->GetLayer(1) : nullptr);
  Rect子弹范围 = eng::Ref<eng::RectTransform>();
}

void 法阵::解除武器() {
  // Disarmed first: the stakes going with the weapon must not lay new
  // lines between themselves on their way out.
  武器状态 = false;
  Base武器::解除武器();
  累计的法阵桩.clear();
  存在的线子弹.clear();
}

eng::Task<> 法阵::开局2把剑(int count) { return 齐射(this, 活着_, count); }

eng::Task<> 法阵::齐射(法阵* self, std::weak_ptr<char> alive, int count) {
  if (auto* log = 战斗日志::当前()) log->记录("shot", {{"weapon", static_cast<int>(self->ID)}, {"bullets", count}});
  if (!self->Rect子弹范围)
    if (M1::CompLayer* layer = self->子弹范围.Get())
      self->Rect子弹范围 = eng::Ref<eng::RectTransform>(layer->gameObject()->GetComponent<eng::RectTransform>());
  std::vector<eng::Ref<法阵桩子弹>> 本轮;
  for (int j = 0; j < count; ++j) {
    // Each stake gets a fresh budget of tries, which 找一次坐标 counts down through the reference.
    self->cur随机 = self->随机20次;
    std::optional<eng::Vec2> at;
    // Only the first stake of a volley aims at an enemy segment, and only one that is not too near
    // a standing stake. The others, and the first if no segment fits, land at random points.
    if (j == 0)
      if (战场管理* field = 战场管理::GetInstance())
        if (小怪列车* seg = field->找目标([self](小怪列车* s) { return !self->太近(s->transform().position()); }))
          at = seg->transform().position();
    while (!at) {
      // Reached only if the budget starts below 0, because 找一次坐标 accepts its point once the budget
      // is down to 1.
      if (self->cur随机 < 0) {
        at = Common::获得范围内的随机坐标(self->Rect子弹范围.Get());
        break;
      }
      at = self->找一次坐标(self->cur随机);
    }
    法阵桩子弹* stake = self->发射一把剑();
    float gap = 0.3f;
    if (stake) {
      本轮.emplace_back(stake);
      self->不可继承子子弹词条(stake);
      stake->Set陷阱(*at);
      gap = stake->攻击间隔;
    }
    eng::Task<> w = Common::异步等待(gap);
    co_await w;
    // alive has to be tested first: once it has expired, self points to a destroyed weapon and
    // must not be read.
    if (alive.expired() || !self->武器状态) co_return;
  }
  // The stakes of one volley expire together, counted from here.
  for (auto& r : 本轮)
    if (法阵桩子弹* s = r.Get(); s && !s->已经销毁) s->cur冷却 = 0;
  self->开始冷却 = false;
}

std::optional<eng::Vec2> 法阵::找一次坐标(int& 尝试次数) {
  const eng::Vec2 p = Common::获得范围内的随机坐标(Rect子弹范围.Get());
  const int before = 尝试次数--;
  // From a budget of 100, the tries at 100 down to 2 may be refused for being too near; the try at
  // 1 is accepted wherever it falls, which ends the caller's loop.
  if (before >= 2) {
    if (太近(p)) return std::nullopt;
    return p;
  }
  eng::Log::Error("寻找20次没有找到只能如此");
  return p;
}

bool 法阵::太近(eng::Vec2 p) const {
  for (const auto& [id, ref] : 累计的法阵桩)
    if (const 法阵桩子弹* s = ref.Get(); s && eng::Vec2::Distance(s->transform().position(), p) < 保持距离) return true;
  return false;
}

法阵桩子弹* 法阵::就位的桩(const std::string& id) const {
  for (const auto& [key, ref] : 累计的法阵桩)
    if (key == id) return ref.Get();
  return nullptr;
}

法阵桩子弹* 法阵::发射一把剑() {
  auto* s = 创建并初始化子弹<法阵桩子弹>(Get子弹路径());
  if (!s || s->已经销毁) return nullptr;
  s->呆多久 = 呆多久;
  if (主人) s->transform().set_position(主人->transform().position());
  return s;
}

void 法阵::不可继承子子弹词条(子弹* b) const {
  if (!b) return;
  if (auto it = 词条效果.find(词条枚举::真气分裂); it != 词条效果.end()) b->分裂数量 += it->second;
}

void 法阵::法阵桩就位(法阵桩子弹* 桩) {
  // A stake already listed is ignored, so a second landing report neither lists it twice nor lays
  // more lines.
  if (!桩 || 桩->已经销毁 || 就位的桩(桩->唯一ID)) return;
  检查线连接(桩);
  累计的法阵桩.emplace_back(桩->唯一ID, eng::Ref<法阵桩子弹>(桩));
}

void 法阵::检查线连接(法阵桩子弹* s) {
  if (!s || s->已经销毁 || !武器状态) return;
  const int cap = 地网缠绕 ? 3 : s->最多连线;
  最多连线 = cap;
  const eng::Vec2 from = s->transform().position();
  候选_.clear();
  for (const auto& [id, ref] : 累计的法阵桩) {
    法阵桩子弹* t = ref.Get();
    // A pair that is already joined is skipped, so two stakes share at most one live line, and a
    // partner at the cap is left alone.
    if (!t || t == s || t->已经销毁 || s->连着(t) || t->对象() >= cap) continue;
    const float d = eng::Vec2::Distance(from, t->transform().position());
    if (d > 连击线范围) continue;
    // Nearest first; equals keep the order the stakes landed in.
    auto at = 候选_.end();
    while (at != 候选_.begin() && (at - 1)->距离 > d) --at;
    候选_.insert(at, 候选{d, t});
  }
  int laid = 0;
  for (const 候选& c : 候选_) {
    // A stake looking for new links may still hold old ones: with a cap of 2 and one line left, it
    // gets one more.
    if (s->对象() >= cap || laid >= cap) break;
    法阵线子弹* line = 发射法阵线();
    if (!line) break;
    line->设连节点(s, c.桩);
    // Both ends are counted for each line; 法阵桩移除 takes the partner's count back.
    s->对象(s->对象() + 1);
    c.桩->对象(c.桩->对象() + 1);
    存在的线子弹.emplace_back(line);
    ++laid;
  }
}

法阵线子弹* 法阵::发射法阵线() {
  auto* line = 创建并初始化子弹<法阵线子弹>(Get反射子弹路径());
  if (!line || line->已经销毁) return nullptr;
  // A size bonus widens the line; its length is the distance it spans.
  line->transform().set_localScale({line->transform().localScale().x, 1});
  line->线连接速度 = 线连接速度;
  // Keeps the damage from before any ramp, since the line overwrites 攻击 as it hits.
  line->原始攻击 = line->攻击;
  line->唯一ID = 法阵线唯一值;
  return line;
}

void 法阵::法阵桩移除(法阵桩子弹* 桩) {
  if (!桩) return;
  const std::string& id = 桩->唯一ID;
  // The stake leaves the list before its partners look for new links, otherwise they could pick it
  // again.
  for (auto it = 累计的法阵桩.begin(); it != 累计的法阵桩.end(); ++it)
    if (it->first == id) {
      累计的法阵桩.erase(it);
      break;
    }
  // The scratch copy is in use when a removal runs inside another.
  std::vector<eng::Ref<法阵线子弹>> nested;
  std::vector<eng::Ref<法阵线子弹>>& copy = 移除中_ ? nested : 移除副本_;
  const bool outer = !移除中_;
  移除中_ = true;
  // The loop works on a copy because its body erases lines from 存在的线子弹 and 检查线连接 may append new
  // ones.
  copy.assign(存在的线子弹.begin(), 存在的线子弹.end());
  for (auto& ref : copy) {
    法阵线子弹* line = ref.Get();
    if (!line || line->已经销毁 || !line->连到(id)) continue;
    法阵桩子弹* partner = (line->链接1Id == id ? line->发2 : line->发1).Get();
    if (partner && partner != 桩 && !partner->已经销毁) {
      // The lost link is subtracted first, so 检查线连接 sees the free place on the partner.
      partner->对象(partner->对象() - 1);
      if (partner->呆多久 > partner->挣扎时长) 检查线连接(partner);
    }
    // Found by pointer, because all lines of this weapon carry the same 唯一ID.
    for (auto l = 存在的线子弹.begin(); l != 存在的线子弹.end(); ++l)
      if (l->Get() == line) {
        存在的线子弹.erase(l);
        break;
      }
    line->销毁();
  }
  copy.clear();
  if (outer) 移除中_ = false;
}

void 法阵::添加词条(const 武器词条Data& data) {
  Base武器::添加词条(data);
  switch (data.Id) {
    case 2000003:
    case 2000007:
    case 2000009:
      呆多久 += static_cast<float>(data.参数2) / 100.f;
      break;
    case 2000006:
      红色线 = true;
      伤害递增 = true;
      伤害递增幅度 += static_cast<float>(data.参数1) / 100.f;
      伤害递增次数 += data.参数3;
      break;
    case 2000010:
      地网缠绕 = true;
      // 参数1 is in ten-thousandths: 2500 adds a chance of 0.25.
      地网缠绕概率 += static_cast<float>(data.参数1) / 10000.f;
      地网缠绕时间 = static_cast<float>(data.参数2) / 100.f;
      // Replaces the stay, so extensions applied before this upgrade are lost and later ones add
      // to the new value.
      呆多久 = 地网存在时间;
      固定一次发射数量 += data.参数3;
      Self冷却 = 地网冷却;
      break;
    default:
      break;
  }
}
