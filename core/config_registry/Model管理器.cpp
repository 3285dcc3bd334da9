/*
 * Keeps the ordered table list that GetModel searches, and fills it from JSON assets whose "类型"
 * selects a factory in the type registry. Tables that leave the list move to 已替换 instead of being
 * released, because GetModel hands out raw pointers that callers may still hold.
 */
#include "core/config_registry/Model管理器.h"

#include "core/config_registry/表格类型注册.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"

namespace M1 {

ENG_REGISTER_COMPONENT(Model管理器)

void Model管理器::AwakeInit() {
  BaseSingleMono::AwakeInit();
  // The tables are read by every scene: the registry outlives scene loads.
  eng::Context::Current().scenes().DontDestroyOnLoad(gameObject());
  if (!表格.empty()) 加载表格(表格);
}

void Model管理器::AddDownLoadModel(std::shared_ptr<BaseModel<>> model) {
  if (!model) return;
  for (auto& t : all数据s)
    if (t->Ab && t->AbName == model->AbName) {
      // The old table has to be moved out before its slot is overwritten. Reusing the slot keeps
      // the lookup position, so the new table is found where the old one was.
      已替换.push_back(std::move(t));
      t = std::move(model);
      return;
    }
  all数据s.push_back(std::move(model));
}

void Model管理器::设置表格(std::vector<std::shared_ptr<BaseModel<>>> tables) {
  for (auto& t : all数据s) 已替换.push_back(std::move(t));
  all数据s = std::move(tables);
}

std::shared_ptr<BaseModel<>> Model管理器::读取表格(const eng::Json& asset, const std::string& assetName,
                                                   std::string& error) {
  if (!asset.is_object() || !asset.contains("类型") || !asset["类型"].is_string()) {
    error = "缺少表格类型(\"类型\")";
    return nullptr;
  }
  const std::string type = asset["类型"].get<std::string>();
  // Find returns a pointer into the registry's map, so the factory is called in place without a
  // copy.
  const auto* make = 表格类型注册::Global().Find(type);
  if (!make) {
    error = "未注册的表格类型 " + type;
    return nullptr;
  }
  return (*make)(asset, assetName, error);
}

bool Model管理器::加载表格(const std::vector<std::string>& names) {
  bool ok = true;
  for (const auto& name : names) {
    const std::string file = "tables/" + name + ".json";
    // Filled by whichever step fails, parsing or building, so the single log call below can report
    // either reason.
    std::string why;
    std::shared_ptr<BaseModel<>> table;
    if (auto text = eng::Resources::LoadText(file)) {
      if (auto j = eng::ParseJson(*text, &why)) table = 读取表格(*j, name, why);
    } else {
      why = "文件不存在";
    }
    if (!table) {
      eng::Log::Error("表格无法读取 " + file + ": " + why);
      ok = false;
      // One unreadable table does not stop the rest; those that load keep their relative order.
      continue;
    }
    all数据s.push_back(std::move(table));
  }
  return ok;
}

}  // namespace M1
