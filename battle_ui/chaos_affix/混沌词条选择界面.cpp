/*
 * Draws up to three rows of the chaos table by weight, turns them into pooled cards and applies
 * the one the player taps. Both SetUp draws fill 随机3 and hand it to Setup, which returns the
 * previous cards to the pool, lays out new ones and allows one choice again. A tap runs 选择, which
 * closes the window, applies the row and raises its take count, which the next chest draw reads.
 * Open the window before a SetUp: an empty draw closes it, and only a window already open has a
 * pause to release.
 */
#include "battle_ui/chaos_affix/混沌词条选择界面.h"

#include <algorithm>
#include <string>

#include "battle/hero/Player.h"
#include "battle/战场管理.h"
#include "config/config_enums.h"
#include "core/boot/Boot.h"
#include "core/buttons/GameButton.h"
#include "core/localization/文本格式.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "ui/localization/本地化管理器.h"

ENG_REGISTER_COMPONENT(混沌词条选择界面)

namespace {

// Affixes that make no sense for a hero with a single weapon (sealing it,
// for one).
bool 单武器禁用(int affix) { return affix >= 121 && affix <= 128; }

// A row not taken yet has no entry and counts as 0.
int 次数(const std::map<int, int>& m, int id) {
  auto it = m.find(id);
  return it == m.end() ? 0 : it->second;
}

// A missing affix gives an empty text, which lets the card drop the separator.
std::string 详情文本(const 武器词条配置::行& a) {
  if (!a) return "";
  const 多语言文本 t = a->Get详情多语言();
  return ZanvLocalization::格式化文本(ZanvLocalization::本地化管理器::获取文本(t.first), t.second);
}

}  // namespace

// The draw, the cards on show and both flags are not carried over: a copy starts unpaused with no
// choice made.
混沌词条选择界面::混沌词条选择界面(const 混沌词条选择界面& o)
    : BaseWindow(o),
      词条品质(eng::CopyRefs(o.词条品质, o)),
      词条节点(场景引用<eng::GameObject>::ForCopy(o.词条节点, o)) {}

int 混沌词条选择界面::权重选择(const std::vector<int>& 权重, eng::Random& random) {
  int total = 0;
  for (int w : 权重) total += std::max(0, w);
  if (total <= 0) return -1;
  // With weights {2, 3} r runs from 0 to 4: 0, 1 and 2 give index 0, 3 and 4 give index 1.
  const int r = random.Range(0, total);
  int sum = 0;
  for (size_t i = 0; i < 权重.size(); ++i) {
    // Without this skip a running sum of 0 would already reach r = 0, and {0, 4} could pick its
    // weightless first entry.
    if (权重[i] <= 0) continue;
    sum += 权重[i];
    if (sum >= r) return static_cast<int>(i);
  }
  return -1;
}

std::vector<混沌词条选择界面::行> 混沌词条选择界面::抽宝箱词条(const std::vector<行>& 表,
                                                             const std::map<int, int>& 学习次数, bool 单武器,
                                                             eng::Random& random) {
  std::vector<行> left;
  for (const 行& r : 表) {
    if (!r || r->Id < 宝箱起点 || r->参数备用 <= 0) continue;
    // A row with a limit of 2 is still offered after one take and drops out after two.
    if (次数(学习次数, r->Id) >= r->学习次数) continue;
    if (单武器 && (单武器禁用(r->词条1) || 单武器禁用(r->词条2))) continue;
    left.push_back(r);
  }
  std::vector<行> out;
  while (static_cast<int>(out.size()) < 每次条数 && !left.empty()) {
    std::vector<int> weights;
    // Built again each round, so that k indexes the rows still left after the erase below.
    for (const 行& r : left) weights.push_back(r->参数备用);
    const int k = 权重选择(weights, random);
    if (k < 0) break;
    out.push_back(left[static_cast<size_t>(k)]);
    left.erase(left.begin() + k);
  }
  return out;
}

std::vector<混沌词条选择界面::行> 混沌词条选择界面::抽开局词条(const std::vector<行>& 表, eng::Random& random) {
  // Groups by key, in the order of their first row.
  std::vector<std::pair<int, std::vector<行>>> groups;
  for (const 行& r : 表) {
    if (!r || r->Id >= 宝箱起点 || r->参数备用 <= 0) continue;
    // Integer division puts ten neighbouring ids in one group: 120 to 129 give 13, 130 gives 14.
    const int key = r->词条1 / 10 + 1;
    auto g = std::find_if(groups.begin(), groups.end(), [key](const auto& e) { return e.first == key; });
    if (g == groups.end()) {
      groups.push_back({key, {r}});
    } else {
      g->second.push_back(r);
    }
  }
  std::vector<行> out;
  while (static_cast<int>(out.size()) < 每次条数 && !groups.empty()) {
    std::vector<int> groupWeights;
    for (const auto& [key, rows] : groups) {
      int w = 0;
      for (const 行& r : rows) w += r->参数备用;
      groupWeights.push_back(w);
    }
    const int g = 权重选择(groupWeights, random);
    // Only rows with a weight above 0 were grouped, so a group's sum should be above 0 too; the
    // break keeps a -1 from being used as an index.
    if (g < 0) {
      eng::Log::Error("组合为空！！！");
      break;
    }
    const std::vector<行>& rows = groups[static_cast<size_t>(g)].second;
    std::vector<int> rowWeights;
    for (const 行& r : rows) rowWeights.push_back(r->参数备用);
    const int k = 权重选择(rowWeights, random);
    if (k < 0) {
      eng::Log::Error("组合为空！！！");
      break;
    }
    // The row is copied out before the erase, since rows refers into the group that goes away.
    out.push_back(rows[static_cast<size_t>(k)]);
    groups.erase(groups.begin() + g);
  }
  return out;
}

void 混沌词条选择界面::OpenWindow() {
  BaseWindow::OpenWindow();
  // Opening a window that is already open leaves the pause as it stands.
  if (!暂停中_) {
    暂停中_ = true;
    M0::Boot::Instance()->SetTime0(暂停键, 0);
  }
}

void 混沌词条选择界面::CloseWindow() {
  BaseWindow::CloseWindow();
  // Only a close of the open window speeds the dragons and releases the key.
  if (!暂停中_) return;
  暂停中_ = false;
  战场管理* b = 战场管理::GetInstance();
  if (b) b->随机加速();
  M0::Boot::Instance()->SetTime0(暂停键, b ? b->游戏倍数 : 1.f);
}

void 混沌词条选择界面::SetUp随机库() {
  随机3.clear();
  战场管理* b = 战场管理::GetInstance();
  Player* hero = b ? b->主角.Get(b) : nullptr;
  const bool single = hero && hero->装备的武器.size() == 1;
  static const std::map<int, int> none;
  auto* table = 混沌词条配置::Instance();
  if (table)
    随机3 = 抽宝箱词条(table->GetData(), b ? b->混沌词条学习次数 : none, single, eng::Context::Current().random());
  // A short draw is logged but still shown; an empty one is left to Setup, which closes the
  // window.
  if (!随机3.empty() && static_cast<int>(随机3.size()) < 每次条数) eng::Log::Error("混沌词条数量不足");
  Setup(随机3);
}

void 混沌词条选择界面::SetUp开局随机库() {
  随机3.clear();
  if (auto* table = 混沌词条配置::Instance()) 随机3 = 抽开局词条(table->GetData(), eng::Context::Current().random());
  if (!随机3.empty() && static_cast<int>(随机3.size()) < 每次条数) eng::Log::Error("混沌词条数量不足");
  Setup(随机3);
}

void 混沌词条选择界面::Setup(const std::vector<行>& 加三条) {
  eng::Json ids = eng::Json::array();
  for (const 行& r : 加三条)
    if (r) ids.push_back(r->Id);
  eng::Log::Info("正在处理这3条" + eng::DumpJson(ids));
  已选择_ = false;
  ResourceHelp* pool = ResourceHelp::Instance();
  for (auto& g : 显示词条Pool)
    if (g && pool) pool->F回收(g->name(), g.Get(), false);
  显示词条Pool.clear();
  // Nothing to offer: the battle must not stay paused behind an empty window.
  if (加三条.empty()) {
    eng::Log::Info("没有可选的混沌词条，关闭" + gameObject()->name());
    CloseWindow();
    return;
  }
  eng::GameObject* parent = 词条节点.Get(this);
  for (const 行& r : 加三条) {
    if (!r || !pool || !parent) continue;
    const std::string quality(cfg::EnumName(r->品质));
    eng::GameObject* tmpl = nullptr;
    for (const auto& t : 词条品质)
      if (eng::GameObject* g = t.Get(this); g && g->name() == quality) tmpl = g;
    // A quality with no template of its name leaves its row without a card.
    if (!tmpl) continue;
    const std::string key = quality + "混沌";
    eng::GameObject* card = pool->F创建<eng::GameObject>(key, tmpl, parent, false);
    if (!card) continue;
    // A reused card may stand anywhere among its siblings; moving each to the end keeps the cards
    // in draw order.
    card->SetAsLastSibling();
    // The name must equal the key the card was created under, because the next Setup returns it to
    // the pool by its name.
    card->set_name(key);
    词条处理(card, r, false);
    显示词条Pool.emplace_back(card);
  }
}

void 混沌词条选择界面::词条处理(eng::GameObject* 模版, const 行& data, bool) {
  if (!模版 || !data) return;
  if (eng::GameObject* g = 模版->FindChild("图标"))
    if (auto* icon = g->GetComponent<eng::Image>()) icon->set_sprite(data->头像.get());
  if (eng::GameObject* g = 模版->FindChild("详情"))
    if (auto* t = g->GetComponent<eng::Text>()) {
      auto [first, second] = data->Get两词条();
      std::string s = 详情文本(first);
      // Texts "A" and "B" become "A，B"; with an empty first text the second stands alone.
      if (second) s += (s.empty() ? "" : "，") + 详情文本(second);
      t->set_text(s);
    }
  // Replace rather than add: a card from the pool may still hold the handler of the row it showed
  // before.
  if (auto* button = 模版->GetComponent<M0::GameButton>()) {
    eng::Ref<混沌词条选择界面> self(this);
    button->GetEvent().Replace([self, data] {
      if (self) self->选择(data);
    });
  }
}

void 混沌词条选择界面::选择(const 行& data) {
  // A window takes one choice: a later tap while it closes does nothing.
  if (已选择_ || !data) return;
  已选择_ = true;
  // The window closes first, so the pause is released before the affixes act; the take is counted
  // last, under the row's Id.
  CloseWindow();
  data->处理词条();
  if (战场管理* b = 战场管理::GetInstance()) b->混沌词条学习加1(data->Id);
}
