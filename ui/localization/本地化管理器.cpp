/*
 * Answers text and image lookups by scanning the loaded rows, and passes language changes on to
 * the localised components. Static lookups go through Instance, which makes a manager when none is
 * registered; the registered one and the language list live in a state held by the current
 * Context. A change sets the name, stores it and ends in 刷新组件, whose targets may come back here
 * for their content.
 */
#include "ui/localization/本地化管理器.h"

#include <algorithm>

#include "core/common/Common.h"
#include "core/localization/本地化接口.h"
#include "core/singleton/场景查找.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "ui/localization/本地化CSV加载器.h"

namespace ZanvLocalization {

ENG_REGISTER_COMPONENT(本地化管理器)

namespace {

// The world's manager and language list.
struct 管理器状态 {
  eng::Ref<本地化管理器> instance;
  std::vector<std::string> 所有语言;
};
管理器状态& 状态() { return eng::Context::Current().Service<管理器状态>(); }

bool 有语言(const std::string& name) {
  const auto& all = 状态().所有语言;
  return std::find(all.begin(), all.end(), name) != all.end();
}

// An empty path gives no value, which the loaders log as an error and answer with an empty table.
std::optional<std::string> 读资源(const std::string& path) {
  if (path.empty()) return std::nullopt;
  return eng::Resources::LoadText(path);
}

}  // namespace

本地化管理器::本地化管理器(const 本地化管理器& o)
    : eng::Component(o), 多语言文件(o.多语言文件), 多语言图片(o.多语言图片), 默认语言(o.默认语言) {}

本地化管理器* 本地化管理器::Instance() {
  if (本地化管理器* m = 状态().instance.Get()) return m;
  eng::GameObject* g = eng::GameObject::Create("本地化管理器");
  eng::Context::Current().scenes().DontDestroyOnLoad(g);
  return g->AddComponent<本地化管理器>();
}

本地化管理器* 本地化管理器::放置(const std::string& 文本表, const std::string& 图片表) {
  if (本地化管理器* m = 状态().instance.Get()) return m;
  eng::GameObject* g = eng::GameObject::Create("本地化管理器");
  eng::Context::Current().scenes().DontDestroyOnLoad(g);
  // Configured before it wakes, as a scene's copy would be.
  g->SetActive(false);
  auto* m = g->AddComponent<本地化管理器>();
  m->多语言文件 = 文本表;
  m->多语言图片 = 图片表;
  g->SetActive(true);
  return m;
}

void 本地化管理器::Awake() {
  管理器状态& s = 状态();
  if (s.instance) return;  // a second manager stays inert
  // Has to precede 初始化: that refreshes localised components, whose lookups call Instance, and with
  // nothing registered yet Instance would make another manager.
  s.instance = this;
  初始化();
}

void 本地化管理器::OnDestroy() {
  管理器状态& s = 状态();
  // An inert second manager must not clear the registration of the first.
  if (s.instance.Get() == this) s.instance = eng::Ref<本地化管理器>();
}

// The text table goes first, since reading it fills the language list that 有语言 consults. With
// columns 繁体中文 and 英文 and a stored name that is neither, 繁体中文 is chosen. A forced 默认语言 also
// overwrites the stored choice, because 实例设置当前语言 saves what it sets. With no languages and nothing
// stored, no language is set.
void 本地化管理器::初始化() {
  所有词条 = 本地化CSV加载器::从路径加载CSV(读资源(多语言文件));
  所有图片 = 本地化CSV加载器::从路径加载多语言图片(读资源(多语言图片));
  if (!默认语言.empty() && 有语言(默认语言)) {
    实例设置当前语言(默认语言);
    return;
  }
  std::string chosen = 加载语言();
  if (!有语言(chosen) && !状态().所有语言.empty()) chosen = 状态().所有语言.front();
  if (!chosen.empty()) 实例设置当前语言(chosen);
}

std::string 本地化管理器::加载语言() const { return Common::GetS缓存(语言键); }

std::string 本地化管理器::获取文本(const std::string& 词条ID) { return Instance()->实例获取文本(词条ID); }

// Compares whole ids and takes the first match, so a later duplicate row is not reached. The steps
// of 7 and 9 are the lengths of {comma} and {newLine}, which move the search past each
// replacement.
std::string 本地化管理器::实例获取文本(const std::string& 词条ID) const {
  std::string id = 词条ID;
  // Ids keep their commas as "{comma}" in the table.
  for (size_t p = id.find(','); p != std::string::npos; p = id.find(',', p + 7)) id.replace(p, 1, "{comma}");
  // And their line breaks as "{newLine}".
  for (size_t p = id.find('\n'); p != std::string::npos; p = id.find('\n', p + 9)) id.replace(p, 1, "{newLine}");
  if (所有词条.所有文本.empty()) {
    eng::Log::Warning(id + " 未找到。请检查拼写或添加到设置窗口");
    return "";
  }
  for (const auto& row : 所有词条.所有文本)
    if (row.ID == id) return row.获取文本(当前语言);
  eng::Log::Error(id + " 未找到");
  return "";
}

eng::Task<const eng::Sprite*> 本地化管理器::获取图片(const std::string& 词条ID) {
  return Instance()->实例获取图片(词条ID);
}

// Ids are compared as given, without the rewriting that text ids get. The empty entry makes 加载翻译精灵
// finish with null, so a miss can be awaited like a hit.
eng::Task<const eng::Sprite*> 本地化管理器::实例获取图片(const std::string& 词条ID) const {
  if (所有图片.所有文本.empty()) {
    eng::Log::Warning(词条ID + " 未找到。请检查拼写或添加到设置窗口");
    return 加载翻译精灵({});
  }
  for (const auto& row : 所有图片.所有文本)
    if (row.ID == 词条ID) return row.获取文本(当前语言);
  eng::Log::Warning(词条ID + " 未找到");
  return 加载翻译精灵({});
}

eng::Task<const eng::Sprite*> 本地化管理器::加载AB包图片(const std::string& path) {
  翻译精灵 e;
  e.加载方式 = 加载方式::AB加载;
  e.加载参数 = path;
  return 加载翻译精灵(e);
}

std::string 本地化管理器::获取当前语言() { return Instance()->当前语言; }

void 本地化管理器::设置当前语言(const std::string& 语言) { Instance()->实例设置当前语言(语言); }

void 本地化管理器::实例设置当前语言(const std::string& 语言) {
  // Set before 刷新组件, since the components it refreshes look their content up by this name.
  当前语言 = 语言;
  Common::保存缓存(语言键, 语言);
  刷新组件();
}

void 本地化管理器::刷新组件() {
  std::vector<eng::Ref<eng::Component>> found;
  M0::查找场景组件([&](eng::Component* c) {
    if (dynamic_cast<本地化接口*>(c)) found.emplace_back(c);
    return false;
  });
  // Rendering may change the scene; each one is checked again before it renders.
  for (auto& ref : found)
    if (eng::Component* c = ref.Get()) dynamic_cast<本地化接口*>(c)->刷新();
}

const std::vector<std::string>& 本地化管理器::所有语言() { return 状态().所有语言; }
void 本地化管理器::设置语言列表(std::vector<std::string> 语言) { 状态().所有语言 = std::move(语言); }
int 本地化管理器::获取语言数量() { return static_cast<int>(状态().所有语言.size()); }

std::optional<std::string> 本地化管理器::获取语言By索引(int index) {
  const auto& all = 状态().所有语言;
  if (index < 0 || index >= static_cast<int>(all.size())) return std::nullopt;
  return all[static_cast<size_t>(index)];
}

void 本地化管理器::Test多语言(const std::string& key) const { eng::Log::Info(实例获取文本(key)); }

// Checks the whole text before touching 所有词条, so a rejected table changes nothing. Loading also
// replaces the language list, while 当前语言 keeps its value.
bool 本地化管理器::替换文本表(const std::string& text, const std::string& 来源) {
  const auto faults = 本地化CSV加载器::校验(text, false);
  if (!faults.empty()) {
    for (const auto& f : faults) eng::Log::Error(来源 + ":" + std::to_string(f.行) + ": " + f.说明);
    return false;
  }
  所有词条 = 本地化CSV加载器::从路径加载CSV(本地化CSV加载器::分行(text));
  刷新组件();
  return true;
}

}  // namespace ZanvLocalization
