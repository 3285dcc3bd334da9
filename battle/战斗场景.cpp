#include "battle/战斗场景.h"

#include <string>
#include <utility>
#include <vector>

#include "battle/dragon/列车携带.h"
#include "battle/dragon/小怪列车.h"
#include "battle/hero/小怪.h"
#include "battle/neighbours/battle_ui/Comp暴血.h"
#include "battle/neighbours/startup/AssetBundle隐藏动效慢慢加载.h"
#include "core/widgets/F进度条.h"
#include "core/localization/本地化组件txt.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/dragon/龙尾.h"
#include "battle/hero/Player.h"
#include "battle/weapon/子弹距离判断管理.h"
#include "battle/weapon/碰撞层.h"
#include "battle/weapon/边界.h"
#include "engine/physics/Collider2D.h"
#include "battle/战场管理.h"
#include "config/table_format/sprite_ref.h"
#include "core/window_manager/Window管理器.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using eng::GameObject;
using eng::Vec2;

// An interface element at the middle of its parent.
GameObject* 元素(const std::string& name, GameObject* parent, Vec2 size = {0, 0}, Vec2 at = {0, 0}) {
  GameObject* g = GameObject::Create(name, parent);
  auto* rt = g->AddComponent<eng::RectTransform>();
  rt->set_sizeDelta(size);
  rt->set_anchoredPosition(at);
  return g;
}

// An element stretched over its parent.
GameObject* 铺满(const std::string& name, GameObject* parent) {
  GameObject* g = GameObject::Create(name, parent);
  auto* rt = g->AddComponent<eng::RectTransform>();
  rt->SetAnchorPreset(eng::AnchorPreset::StretchAll, true, true);
  rt->set_sizeDelta({0, 0});
  return g;
}

eng::Image* 图片(GameObject* g, const std::string& sprite) {
  auto* image = g->AddComponent<eng::Image>();
  image->raycastTarget = false;
  // Keys of the design tables' placeholders as well as the engine's.
  if (!sprite.empty()) image->set_sprite(cfg::查找图片(sprite));
  return image;
}

template <class T>
场景引用<T> 路径引用(const std::string& path) {
  场景引用<T> r;
  r.SetPath(path);
  return r;
}

// A body segment: its hit area and its picture with the glow over it.
小怪列车* 段模版(GameObject* parent, const std::string& name, bool tail, bool visible) {
  GameObject* g = 元素(name, parent, {48, 48});
  小怪列车* seg = tail ? g->AddComponent<龙尾>() : g->AddComponent<小怪列车>();
  GameObject* area = 元素("范围", g, {44, 44});
  // The hit area bullets meet through the trigger step.
  auto* box = area->AddComponent<eng::BoxCollider2D>();
  box->isTrigger = true;
  box->size = {44, 44};
  area->set_layer(碰撞层::车厢);
  area->SetActive(false);
  GameObject* body = 元素("动画形象", g, {48, 48});
  eng::Image* look = 图片(body, tail ? (visible ? "龙尾" : "") : "龙身/青龙0");
  if (!visible) look->set_color({1, 1, 1, 0});
  if (!tail) {
    GameObject* glow = 元素("自发光", body, {48, 48});
    auto* gi = 图片(glow, "龙身/青龙0白");
    gi->set_color({1, 1, 1, 0});
    seg->自发光形象 = 路径引用<eng::Image>("动画形象/自发光");
  }
  seg->动画形象 = 路径引用<eng::Image>("动画形象");
  seg->范围 = 路径引用<GameObject>("范围");
  if (tail) static_cast<龙尾*>(seg)->透明 = !visible;
  if (tail) static_cast<龙尾*>(seg)->修正车厢 = 路径引用<eng::RectTransform>("动画形象");
  return seg;
}

龙头* 头模版(GameObject* parent) {
  GameObject* g = 元素("龙头", parent, {0, 0});
  auto* head = g->AddComponent<龙头>();
  GameObject* image = 元素("龙头形象", g, {96, 96});
  图片(image, "龙头");
  GameObject* look = 元素("动画形象", image, {96, 96});
  GameObject* view = 元素("龙头动作2d", look, {96, 96});
  auto* skeleton = view->AddComponent<eng::SkeletonGraphic>();
  skeleton->raycastTarget = false;
  // The stand-in skeleton only keeps the animation state; the head's
  // placeholder art is the picture under it.
  skeleton->set_color({1, 1, 1, 0});
  GameObject* face = 元素("头像", view, {96, 96});
  图片(face, "龙头");
  GameObject* stun = 元素("眩晕动画", image, {80, 30}, {0, 56});
  图片(stun, "眩晕");
  stun->SetActive(false);
  GameObject* frost = 元素("冻结动画", image, {110, 110});
  图片(frost, "冰冻");
  frost->SetActive(false);
  元素("枪口", image, {10, 10}, {0, 40});
  head->龙头形象 = 路径引用<eng::Image>("龙头形象");
  head->动画形象 = 路径引用<GameObject>("龙头形象/动画形象");
  head->龙头动作2d = 路径引用<eng::SkeletonGraphic>("龙头形象/动画形象/龙头动作2d");
  head->眩晕动画 = 路径引用<GameObject>("龙头形象/眩晕动画");
  head->冻结动画 = 路径引用<GameObject>("龙头形象/冻结动画");
  head->枪口 = 路径引用<GameObject>("龙头形象/枪口");
  head->龙路径集合Test = "path/第1章_1";
  head->回退单位List = {{回退原因::龙子弹死亡, 300}, {回退原因::龙攻击死亡, 300}, {回退原因::龙攻击盾抵消, 120},
                        {回退原因::龙攻击未死, 200}};
  return head;
}

车厢* 车厢模版(GameObject* parent, const std::string& name) {
  GameObject* g = 元素(name, parent, {0, 0});
  auto* car = g->AddComponent<车厢>();
  // The small death explosion, copied from here by the pool.
  GameObject* boom = 元素("爆炸", g, {70, 70});
  auto* skeleton = boom->AddComponent<eng::SkeletonGraphic>();
  skeleton->raycastTarget = false;
  skeleton->skeletonDataAsset = eng::SkeletonDataAsset::Load("专属爆炸");
  skeleton->set_color({1, 1, 1, 0});
  图片(元素("形象", boom, {52, 52}), "爆炸")->set_color({1, 1, 1, 0.75f});
  boom->SetActive(false);
  car->爆炸 = 路径引用<eng::SkeletonGraphic>("爆炸");
  return car;
}

// The rider: chest picture, minion figure, hit-point number and bar.
列车携带* 携带模版(GameObject* parent, const std::string& name = "小怪携带") {
  GameObject* g = 元素(name, parent, {60, 60});
  auto* rider = g->AddComponent<列车携带>();
  GameObject* chest = 元素("宝箱", g, {40, 40});
  图片(chest, "宝箱/初级")->set_color({1, 1, 1, 0});
  GameObject* minion = 元素("小怪", g, {44, 44});
  auto* figure = minion->AddComponent<小怪>();
  图片(minion, "小怪");
  // The two looks: a skeleton each, loaded by its own loader when a minion
  // of that kind rides; the stand-in skeleton draws nothing, so the
  // picture under it shows which look is on.
  for (int k : {1, 2}) {
    const std::string name = "小怪形象" + std::to_string(k);
    GameObject* look = 元素(name, minion, {44, 44});
    auto* skeleton = look->AddComponent<eng::SkeletonGraphic>();
    skeleton->raycastTarget = false;
    skeleton->set_color({1, 1, 1, 0});
    auto* loader = look->AddComponent<AssetBundle隐藏动效慢慢加载>();
    loader->bundlename = "xiaoguai";
    loader->assetname = "小怪" + std::to_string(k) + "_SkeletonData";
    loader->动画2d = 路径引用<eng::SkeletonGraphic>(".");
    图片(元素("形象", look, {44, 44}), "小怪/形象" + std::to_string(k));
    look->SetActive(false);
    (k == 1 ? figure->小怪形象1 : figure->小怪形象2) = 路径引用<eng::SkeletonGraphic>(name);
    (k == 1 ? figure->小怪1热更 : figure->小怪2热更) = 路径引用<AssetBundle隐藏动效慢慢加载>(name);
  }
  minion->SetActive(false);
  GameObject* life = 元素("生命", g, {80, 26}, {0, 34});
  life->AddComponent<Comp暴血>();
  GameObject* digits = 元素("数字", life, {80, 26});
  auto* text = digits->AddComponent<eng::Text>();
  text->fontSize = 20;
  text->alignment = eng::TextAlign::MiddleCenter;
  text->outline = true;
  text->raycastTarget = false;
  GameObject* miss = 元素("miss", life, {44, 22});
  图片(miss, "miss");
  miss->SetActive(false);
  auto* number = life->GetComponent<Comp暴血>();
  number->数字 = 路径引用<eng::Text>("数字");
  number->miss图 = 路径引用<GameObject>("miss");
  GameObject* weak = 元素("易伤", g, {18, 18}, {24, 24});
  图片(weak, "易伤");
  weak->SetActive(false);
  // A beetle's bar is put 220 units to the side its beetle faces: drawn at
  // 0.35 of that, it sits over the beetle pushing this ball.
  const bool beetle = name == "屎壳郎携带";
  GameObject* barParent = g;
  if (beetle) {
    barParent = 元素("血条节点", g);
    barParent->transform().set_localScale({0.35f, 0.35f});
  }
  const Vec2 barSize = beetle ? Vec2{286, 34} : Vec2{100, 12};
  GameObject* bar = 元素("血条", barParent, barSize, beetle ? Vec2{220, 190} : Vec2{0, -34});
  bar->AddComponent<F进度条>();
  GameObject* fill = 元素("填充", bar, barSize);
  auto* fillImage = 图片(fill, "血条");
  fillImage->type = eng::Image::Type::Filled;
  fillImage->fillMethod = eng::Image::FillMethod::Horizontal;
  {
    auto* hp = bar->GetComponent<F进度条>();
    hp->Type = 进度条类型::Image;
    hp->进度条Img = 路径引用<eng::Image>("填充");
  }
  bar->SetActive(false);
  GameObject* affix = 元素("词条", g, {200, 24}, beetle ? Vec2{0, 90} : Vec2{0, 56});
  affix->AddComponent<eng::Text>()->fontSize = 16;
  affix->AddComponent<ZanvLocalization::本地化组件txt>();
  rider->宝箱图片 = 路径引用<eng::Image>("宝箱");
  rider->小怪 = 路径引用<小怪>("小怪");
  rider->生命显示点 = 路径引用<GameObject>("生命");
  rider->生命显示 = 路径引用<Comp暴血>("生命");
  rider->易伤 = 路径引用<GameObject>("易伤");
  rider->血条 = 路径引用<F进度条>(beetle ? "血条节点/血条" : "血条");
  rider->显示词条 = 路径引用<ZanvLocalization::本地化组件txt>("词条");
  rider->各种宝箱 = {{{"初级宝箱"}, "宝箱/初级"}, {{"保底宝箱"}, "宝箱/保底"}, {{"高级宝箱"}, "宝箱/高级"},
                     {{"金色宝箱"}, "宝箱/金色"}, {{"混沌宝箱"}, "宝箱/混沌"}, {{"同色宝箱"}, "宝箱/同色"},
                     {{"屎壳郎buff"}, "宝箱/屎壳郎"}};
  return rider;
}

// The arena's edges on the canvas sides (top, bottom, left, right: the
// sides are entries 2 and 3), each a long trigger just outside the view.
std::vector<边界*> 边界们(GameObject* parent) {
  struct 边 {
    const char* name;
    边界类型 side;
    Vec2 anchor, size, at;
  };
  const 边 edges[] = {{"上边界", 边界类型::上, {0.5f, 1}, {4000, 200}, {0, 100}},
                     {"下边界", 边界类型::下, {0.5f, 0}, {4000, 200}, {0, -100}},
                     {"左边界", 边界类型::左, {0, 0.5f}, {200, 4000}, {-100, 0}},
                     {"右边界", 边界类型::右, {1, 0.5f}, {200, 4000}, {100, 0}}};
  std::vector<边界*> out;
  for (const 边& e : edges) {
    GameObject* g = GameObject::Create(e.name, parent);
    g->AddComponent<eng::RectTransform>()->SetPlacement(e.anchor, e.anchor, e.size, e.at);
    g->set_layer(碰撞层::边界);
    auto* box = g->AddComponent<eng::BoxCollider2D>();
    box->isTrigger = true;
    box->size = e.size;
    auto* edge = g->AddComponent<边界>();
    edge->Type = e.side;
    out.push_back(edge);
  }
  out[0]->对面.Set(out[1]);
  out[1]->对面.Set(out[0]);
  out[2]->对面.Set(out[3]);
  out[3]->对面.Set(out[2]);
  return out;
}

GameObject* 层(GameObject* canvas, int number) {
  GameObject* g = 铺满("Layer" + std::to_string(number), canvas);
  g->AddComponent<M1::CompLayer>()->Layer = number;
  return g;
}

}  // namespace

战场类型 战斗场景::类型Of(const std::string& sceneName) {
  if (sceneName == "战斗环形") return 战场类型::环形;
  if (sceneName == "战斗副本1") return 战场类型::副本1;
  if (sceneName == "战斗副本2") return 战场类型::副本2;
  return 战场类型::以下克上;
}

void 战斗场景::注册() {
  auto& scenes = eng::Context::Current().scenes();
  for (const char* name : {"战斗", "战斗环形", "战斗副本1", "战斗副本2"}) {
    const 战场类型 type = 类型Of(name);
    scenes.Register(name, [type](eng::Scene&) { 构建(type); });
  }
}

战场管理* 战斗场景::构建(战场类型 type) {
  GameObject* camObj = GameObject::Create("Main Camera");
  camObj->set_tag("MainCamera");
  auto* camera = camObj->AddComponent<eng::Camera>();
  camera->orthographicSize = 6.4f;

  GameObject* canvasObj = GameObject::Create("战场画布");
  auto* canvas = canvasObj->AddComponent<eng::Canvas>();
  canvas->renderMode = eng::RenderMode::ScreenSpaceCamera;
  canvas->set_worldCamera(camera);
  auto* scaler = canvasObj->AddComponent<eng::CanvasScaler>();
  scaler->referenceResolution = {720, 1280};
  scaler->matchWidthOrHeight = 1;
  canvas->UpdateRootRect();

  std::vector<GameObject*> layers;
  for (int n : {-1, 1, 4, 5, 6, 8, 10, 20}) layers.push_back(层(canvasObj, n));
  GameObject* bgLayer = layers[0];
  GameObject* arenaLayer = layers[1];
  GameObject* fxLayer = layers[6];
  {
    // The spider area: over the dragons' road (drawn after the arena), the
    // upper part of the screen where the trains run.
    GameObject* spiders = 层(canvasObj, 3);
    spiders->SetSiblingIndex(arenaLayer->GetSiblingIndex() + 1);
    auto* rt = spiders->GetComponent<eng::RectTransform>();
    rt->set_anchorMin({0.05f, 0.3f});
    rt->set_anchorMax({0.95f, 0.92f});
    // The archers' band above the hero, where their units stand.
    GameObject* archers = 层(canvasObj, 7);
    archers->SetSiblingIndex(layers[5]->GetSiblingIndex());
    rt = archers->GetComponent<eng::RectTransform>();
    rt->set_anchorMin({0.05f, 0.1f});
    rt->set_anchorMax({0.95f, 0.28f});
  }

  GameObject* bg = 铺满("背景", bgLayer);
  图片(bg, "背景");

  GameObject* arena = 元素("战场", arenaLayer);
  GameObject* paths = 元素("路径节点", arena);
  std::vector<GameObject*> anchors;
  // Each slot's anchor fades its dragon out when it dies.
  for (int k = 0; k < 4; ++k) {
    anchors.push_back(元素("龙" + std::to_string(k), arena));
    anchors.back()->AddComponent<eng::CanvasGroup>();
  }
  GameObject* beetles = 元素("屎壳郎节点", arena);

  // On the ring battlefield the hero stands in the middle, the dragons
  // circling it; elsewhere at the bottom behind the railing.
  const bool ring = type == 战场类型::环形;
  GameObject* heroObj = 元素("主角", arena, {110, 110}, ring ? Vec2{0, 40} : Vec2{0, -545});
  auto* hero = heroObj->AddComponent<Player>();
  // Enemy bullets find the hero through its own area.
  heroObj->set_layer(碰撞层::单位);
  {
    auto* box = heroObj->AddComponent<eng::BoxCollider2D>();
    box->isTrigger = true;
    box->size = {80, 80};
  }
  图片(heroObj, "英雄");
  GameObject* heroView = 元素("动画", heroObj, {110, 110});
  auto* heroSkeleton = heroView->AddComponent<eng::SkeletonGraphic>();
  heroSkeleton->raycastTarget = false;
  heroSkeleton->set_color({1, 1, 1, 0});
  hero->骨骼动画 = 路径引用<eng::SkeletonGraphic>("动画");
  hero->rect = 路径引用<eng::RectTransform>(".");
  hero->画布.Set(canvas);
  // The hurt flash over the hero, and over the whole battlefield.
  GameObject* heroFlash = 元素("受伤白光", heroObj, {110, 110});
  图片(heroFlash, "英雄")->set_color({1, 1, 1, 0});
  hero->受伤白光 = 路径引用<eng::Image>("受伤白光");
  // Hit points: the bar and the figure under the hero, the shield bar above it.
  GameObject* heroBar = 元素("血条", heroObj, {120, 12}, {0, 66});
  heroBar->AddComponent<F进度条>();
  GameObject* heroFill = 元素("填充", heroBar, {120, 12});
  auto* heroFillImage = 图片(heroFill, "血条");
  heroFillImage->type = eng::Image::Type::Filled;
  heroFillImage->fillMethod = eng::Image::FillMethod::Horizontal;
  {
    auto* bar = heroBar->GetComponent<F进度条>();
    bar->Type = 进度条类型::Image;
    bar->进度条Img = 路径引用<eng::Image>("填充");
  }
  hero->血条 = 路径引用<F进度条>("血条");
  GameObject* heroShield = 元素("护盾", heroObj, {120, 8}, {0, 76});
  heroShield->AddComponent<F进度条>();
  GameObject* shieldFill = 元素("填充", heroShield, {120, 8});
  auto* shieldFillImage = 图片(shieldFill, "血条");
  shieldFillImage->set_color({0.5f, 0.8f, 1, 1});
  shieldFillImage->type = eng::Image::Type::Filled;
  shieldFillImage->fillMethod = eng::Image::FillMethod::Horizontal;
  {
    auto* bar = heroShield->GetComponent<F进度条>();
    bar->Type = 进度条类型::Image;
    bar->进度条Img = 路径引用<eng::Image>("填充");
  }
  heroShield->SetActive(false);
  hero->护盾 = 路径引用<F进度条>("护盾");
  GameObject* heroLife = 元素("血量", heroObj, {120, 26}, {0, 92});
  auto* lifeText = heroLife->AddComponent<eng::Text>();
  lifeText->fontSize = 20;
  lifeText->alignment = eng::TextAlign::MiddleCenter;
  lifeText->outline = true;
  lifeText->raycastTarget = false;
  hero->血量 = 路径引用<eng::Text>("血量");

  std::vector<边界*> edges = 边界们(arenaLayer);

  GameObject* rail = 元素("城墙", arena, {720, 40}, {0, -430});
  图片(rail, "城墙");
  if (ring) rail->SetActive(false);

  // The ring battlefield's off-screen markers, one per dragon slot, on the
  // top layer; each turns its "Icon" toward its dragon.
  std::vector<GameObject*> markers;
  if (ring)
    for (int k = 0; k < 4; ++k) {
      GameObject* marker = 元素("龙角标" + std::to_string(k), layers[7], {64, 64});
      图片(marker, "角标");
      图片(元素("Icon", marker, {40, 40}), "箭头");
      marker->SetActive(false);
      markers.push_back(marker);
    }

  std::vector<GameObject*> effects;
  for (int k = 0; k < 3; ++k) effects.push_back(元素("特效" + std::to_string(k), fxLayer));
  GameObject* fieldFlash = 铺满("受伤白光战场", fxLayer);
  图片(fieldFlash, "")->set_color({1, 0.3f, 0.3f, 0});
  hero->受伤白光战场.Set(fieldFlash->GetComponent<eng::Image>());
  hero->受伤透明 = {1, 0.3f, 0.3f, 0};
  hero->幅度 = 0.35f;
  // The tutorial's help bubble over the hero at its first hurt.
  GameObject* help = 元素("受伤求助", fxLayer, {120, 80});
  图片(help, "求助");
  help->SetActive(false);
  hero->受伤求助.Set(help);
  hero->冒泡偏移 = {0.9f, 1.1f};

  // The big explosion of the same-colour chain; its skeleton, once loaded,
  // is the template of every explosion.
  GameObject* bigObj = 元素("大爆炸", fxLayer, {260, 260});
  auto* big = bigObj->AddComponent<AssetBundle隐藏动效慢慢加载>();
  big->bundlename = "dabaozha";
  big->assetname = "大爆炸";
  GameObject* bigView = 元素("骨骼", bigObj, {260, 260});
  auto* bigSkeleton = bigView->AddComponent<eng::SkeletonGraphic>();
  bigSkeleton->raycastTarget = false;
  bigSkeleton->set_color({1, 1, 1, 0});
  图片(元素("形象", bigView, {260, 260}), "大爆炸");
  bigView->SetActive(false);
  big->动画2d = 路径引用<eng::SkeletonGraphic>("骨骼");
  bigObj->SetActive(false);

  // The freeze overlay: its animator shows and hides the picture.
  GameObject* frostObj = 铺满("冰冻特效", fxLayer);
  auto* frostImage = 图片(frostObj, "冰冻遮罩");
  frostImage->set_color({1, 1, 1, 0});
  auto* frost = frostObj->AddComponent<eng::Animator>();
  frost->set_runtimeAnimatorController(eng::RuntimeAnimatorController::Load("冰冻特效"));
  eng::Ref<eng::Image> frostRef(frostImage);
  frost->AddEventMethod("显示", [frostRef](const std::string&) {
    if (frostRef) frostRef->set_color({1, 1, 1, 0.35f});
  });
  frost->AddEventMethod("隐藏", [frostRef](const std::string&) {
    if (frostRef) frostRef->set_color({1, 1, 1, 0});
  });

  // The spawn points of summoned waves of homing bullets, across the top.
  for (int k = 0; k < 5; ++k)
    元素("召唤点" + std::to_string(k), layers[5], {10, 10}, {-240.f + 120.f * static_cast<float>(k), 380});

  // The warning marker of enemy fire: copies live beside it in the effect layer.
  GameObject* warning = 元素("预警", fxLayer, {90, 90});
  图片(warning, "预警");
  warning->SetActive(false);

  // Templates: never live, copied by the pool.
  GameObject* templates = GameObject::Create("模版");
  templates->SetActive(false);
  龙头* head = 头模版(templates);
  小怪列车* seg = 段模版(templates, "小怪列车", false, true);
  auto* tail = static_cast<龙尾*>(段模版(templates, "龙尾", true, true));
  auto* hiddenTail = static_cast<龙尾*>(段模版(templates, "透明龙尾", true, false));
  车厢* car = 车厢模版(templates, "车厢");
  列车携带* rider = 携带模版(templates);
  // The dung beetles' own: a hidden body behind the pushed ball (the rider,
  // with its hit-point bar and the affix it carries).
  龙头* beetle = 头模版(templates);
  beetle->gameObject()->set_name("屎壳郎");
  小怪列车* beetleSeg = 段模版(templates, "屎壳郎列车", false, false);
  auto* beetleTail = static_cast<龙尾*>(段模版(templates, "屎壳郎尾", true, false));
  auto* beetleHiddenTail = static_cast<龙尾*>(段模版(templates, "屎壳郎透明尾", true, false));
  车厢* beetleCar = 车厢模版(templates, "屎壳郎车厢");
  列车携带* beetleRider = 携带模版(templates, "屎壳郎携带");

  GameObject* managerObj = GameObject::Create("战场管理");
  managerObj->SetActive(false);
  auto* m = managerObj->AddComponent<战场管理>();
  m->Type = type;
  m->base车头.Set(head);
  m->列车模版.Set(seg);
  m->base车尾.Set(tail);
  m->base透明车尾.Set(hiddenTail);
  m->车厢模版.Set(car);
  m->携带模版.Set(rider);
  m->base屎壳郎车头.Set(beetle);
  m->屎壳郎列车模版.Set(beetleSeg);
  m->base屎壳郎车尾.Set(beetleTail);
  m->base屎壳郎透明车尾.Set(beetleHiddenTail);
  m->屎壳郎车厢模版.Set(beetleCar);
  m->屎壳郎携带模版.Set(beetleRider);
  m->大爆炸.Set(big);
  m->冰冻特效.Set(frost);
  for (GameObject* a : anchors) m->大龙节点.emplace_back(a);
  m->屎壳郎节点.Set(beetles);
  m->路径节点.Set(paths);
  m->背景Img.Set(bg->GetComponent<eng::Image>());
  m->城墙.Set(rail->GetComponent<eng::Image>());
  for (GameObject* e : effects) m->特效节点.emplace_back(e);
  for (GameObject* k : markers) m->龙角标.emplace_back(k);
  m->预警.emplace_back(warning);
  m->摄像机.Set(camera);
  m->主角.Set(hero);
  for (边界* e : edges) m->All边界.emplace_back(e);
  managerObj->AddComponent<子弹距离判断管理>();
  m->挖洞材质球2 = eng::Material::Create("挖洞材质球2");
  if (type == 战场类型::副本2) {
    m->龙先手出发 = 30;
    m->龙每次移动 = 60;
  }
  managerObj->SetActive(true);
  return m;
}
