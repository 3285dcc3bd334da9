#include "progression/character_screen/Comp装备.h"

#include <algorithm>
#include <string>

#include "config/equipment_tables/装备套装配置.h"
#include "config/misc_tables/Icon数据.h"
#include "config/misc_tables/引导配置.h"
#include "core/buttons/GameButton.h"
#include "core/common/Common.h"
#include "core/dialogs/通用提示.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "engine/render/ColorUtil.h"
#include "engine/tween/TweenShortcuts.h"
#include "player/User.h"
#include "progression/character_screen/装备界面.h"
#include "progression/neighbours/战斗力变化接口.h"
#include "progression/upgrades/Comp品质勾玉.h"
#include "progression/upgrades/装备升级.h"
#include "ui/widgets/光效资源.h"

ENG_REGISTER_COMPONENT(Comp装备)

namespace {

template <class T>
场景引用<T> 复制(const 场景引用<T>& r, const eng::Component& o) {
  return 场景引用<T>::ForCopy(r, o);
}

void 按下(eng::GameObject* g, std::function<void()> fn) {
  if (!g) return;
  if (auto* b = g->GetComponent<M0::GameButton>()) b->GetEvent().AddListener(std::move(fn));
}

// The glows by the order of the reached sets.
const char* const kGlows[] = {"huang", "lv", "lan"};

// The glow's placeholder colour by its animation.
const char* 光效色(const std::string& name) {
  if (name == "huang") return "#FFD34DC0";
  if (name == "lv") return "#5DDB4AC0";
  return "#4FA8FFC0";
}

}  // namespace

Comp装备::Comp装备(const Comp装备& o)
    : 卡片(o),
      几级(复制(o.几级, o)),
      数量(复制(o.数量, o)),
      勾玉(复制(o.勾玉, o)),
      obj按钮组(复制(o.obj按钮组, o)),
      obj装备(复制(o.obj装备, o)),
      obj移除(复制(o.obj移除, o)),
      套装提示(复制(o.套装提示, o)),
      加载光效(复制(o.加载光效, o)),
      点击(复制(o.点击, o)) {}

void Comp装备::Awake() {
  eng::Ref<Comp装备> self(this);
  按下(点击.Get(this), [self] {
    if (self) self->切换状态();
  });
  for (eng::GameObject* g : {obj装备.Get(this), obj移除.Get(this)})
    按下(g, [self] {
      if (self) self->装备Or卸载();
    });
}

void Comp装备::SetUp(装备配置::行 data, 装备养成配置::行 养成, int) {
  curData = std::move(data);
  cur养成 = std::move(养成);
  if (!curData) return;
  if (eng::Image* img = 图标.Get(this); img && curData->icon) img->set_sprite(curData->icon);
  if (ZanvLocalization::本地化组件txt* t = 数量.Get(this)) {
    t->Set词条ID(curData->套装);
    t->刷新();
  }
  const 装备养成配置* growth = 装备养成配置::Instance();
  const int max = growth ? growth->Max等级(curData->养成) : 0;
  int level = 0;
  int marks = 0;
  int quality = 1;
  if (cur养成) {
    level = cur养成->level;
    marks = cur养成->等级;
    quality = cur养成->星级;
  }
  if (ZanvLocalization::本地化组件txt* t = 几级.Get(this)) {
    t->Set词条ID("{0}级");
    t->Clear参数();
    t->Add参数(std::to_string(level), false);
    t->刷新();
  }
  if (Comp品质勾玉* m = 勾玉.Get(this)) m->SetUp(marks, quality, max);
  品质档 = std::clamp(quality - 1, 0, 5);
  if (eng::Image* bg = 卡片背景图.Get(this))
    if (const Icon数据* icons = Icon数据::Instance())
      if (const eng::Sprite* s = icons->Get装备背景(static_cast<武器品质枚举>(品质档))) bg->set_sprite(s);
  if (eng::GameObject* sweep = 扫光.Get(this)) sweep->SetActive(品质档 == 3 || 品质档 == 4);
}

void Comp装备::Set装备(bool b, int index, 装备界面* w) {
  已装备 = b;
  win = w;
  if (eng::GameObject* g = obj装备.Get(this)) g->SetActive(!b);
  if (eng::GameObject* g = obj移除.Get(this)) g->SetActive(b);
  eng::DOKill(transform());
  transform().set_localScale({1, 1});
  if (eng::GameObject* g = obj按钮组.Get(this)) g->SetActive(false);
  可升级 = cur养成 && curData && cur养成->资源充足(curData->Id, b);
  升级效果(true);
  光效名.clear();
  if (b && index >= 0 && curData) {
    const 装备套装配置* sets = 装备套装配置::Instance();
    const auto reached = sets ? sets->Get已触发套装Type() : std::vector<std::string>{};
    const auto it = std::find(reached.begin(), reached.end(), curData->套装);
    const size_t k = static_cast<size_t>(it - reached.begin());
    if (it != reached.end() && k < std::size(kGlows)) 播放光效(kGlows[k]);
  }
  if (光效名.empty())
    if (eng::Image* g = 套装提示.Get(this)) g->gameObject()->SetActive(false);
}

void Comp装备::播放光效(const std::string& name) {
  光效名 = name;
  eng::Image* g = 套装提示.Get(this);
  if (!g) return;
  eng::Color c;
  if (eng::ParseHtmlColor(光效色(name), c)) g->set_color(c);
  g->gameObject()->SetActive(true);
  if (AssetBundle隐藏动效慢慢加载* glow = 加载光效.Get(this)) glow->gameObject()->SetActive(false);
  if (win) 慢慢加载光效(eng::Ref<Comp装备>(this), name, eng::Ref<装备界面>(win)).Forget();
}

eng::Task<> Comp装备::慢慢加载光效(eng::Ref<Comp装备> self, std::string name, eng::Ref<装备界面> win) {
  AssetBundle隐藏动效慢慢加载* glow = self->加载光效.Get(self.Get());
  if (!glow || !win) co_return;
  eng::Ref<AssetBundle隐藏动效慢慢加载> loader(glow);
  eng::Task<eng::SkeletonDataAsset> load = win->统一加载光效资源(glow);
  eng::SkeletonDataAsset asset = co_await load;
  // A pooled card may show another piece or glow by now.
  if (!self || !loader || self->光效名 != name) co_return;
  if (!asset) {
    eng::Log::Info("套装光效没有加载到");
    co_return;
  }
  if (!loader->有资源) 装上光效(loader.Get(), asset);
  eng::SkeletonGraphic* skeleton = loader->骨骼();
  if (!skeleton) co_return;
  loader->gameObject()->SetActive(true);
  skeleton->gameObject()->SetActive(true);
  Common::骨骼动画(*skeleton, name, 0, true);
}

void Comp装备::切换状态() {
  if (!cur养成) {
    通用提示::Play("未获得装备", 提示类型::感叹号);
    return;
  }
  auto* mgr = M1::Window管理器::Instance();
  装备升级* w = mgr ? mgr->OpenWindow<装备升级>() : nullptr;
  if (!w) return;
  w->SetUp装备(curData, cur养成, 已装备);
  w->使用或下架(已装备, true);
  if (引导配置* g = 引导配置::Instance(); g && g->检测是否开启新功能引导()) {
    g->设置弱引导手指(弱引导手指::角色装备弱引导手指, false);
    g->设置弱引导手指(弱引导手指::角色穿上装备弱引导手指, true);
  }
}

void Comp装备::点击OnClick() {
  if (eng::GameObject* g = obj按钮组.Get(this)) g->SetActive(!g->activeSelf());
  if (win) win->b武器详情 = true;
}

void Comp装备::点击详情OnClick() {
  if (!cur养成) return;
  auto* mgr = M1::Window管理器::Instance();
  if (装备升级* w = mgr ? mgr->OpenWindow<装备升级>() : nullptr) w->SetUp装备(curData, cur养成, 已装备);
}

void Comp装备::装备Or卸载() {
  auto& power = eng::Seam<战斗力变化接口>::Get();
  power.记下战斗力();
  只做装备();
  power.比较战斗力();
}

void Comp装备::只做装备() {
  if (!curData || !cur养成) return;
  const int slot = static_cast<int>(curData->位置);
  User& u = User::Instance();
  if (已装备) {
    u.卸载装备(curData->Id, slot);
  } else {
    u.装备装备(curData->Id, cur养成->level, slot);
  }
  // The rebuild may hand this card back to its pool: the screen is kept first.
  装备界面* w = win;
  if (eng::GameObject* g = obj按钮组.Get(this)) g->SetActive(false);
  if (w) w->Setup(false, false);
}
