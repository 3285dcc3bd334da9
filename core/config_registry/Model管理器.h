#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/config_registry/BaseModel基类.h"
#include "core/singleton/BaseSingleMono.h"
#include "engine/json/FieldTable.h"

namespace M1 {

// The registry of the design tables. The launch scene places it with its
// list of table assets (表格, in order: lookups take the first match); it
// then keeps itself across scene loads. A registry created on first access
// has no tables.
class Model管理器 : public M0::BaseSingleMono<Model管理器> {
  ENG_COMPONENT(Model管理器)

 public:
  // Names of the table assets under data/tables/, loaded at creation.
  std::vector<std::string> 表格;

  // The first table that is an M (or derives from it), after its Init;
  // null when none is.
  template <class M>
  M* GetModel() {
    for (const auto& t : all数据s)
      if (auto* m = dynamic_cast<M*>(t.get())) {
        m->Init();
        return m;
      }
    return nullptr;
  }

  // Puts a downloaded table in the place of the first bundle-backed table
  // of the same bundle, else appends it.
  void AddDownLoadModel(std::shared_ptr<BaseModel<>> model);

  // Reads data/tables/<name>.json for each name and appends the tables in
  // that order. A file that is missing or does not parse is reported with
  // its name and left out; false when any was.
  bool 加载表格(const std::vector<std::string>& names);
  // Replaces the whole list, as a scene would set it.
  void 设置表格(std::vector<std::shared_ptr<BaseModel<>>> tables);
  const std::vector<std::shared_ptr<BaseModel<>>>& 当前表格() const { return all数据s; }

  // A table asset built from its JSON: {"类型": class name, base fields,
  // "Datas": [rows]}. Null, with the reason, when it does not read.
  static std::shared_ptr<BaseModel<>> 读取表格(const eng::Json& asset, const std::string& assetName,
                                               std::string& error);

 protected:
  void AwakeInit() override;

 private:
  std::vector<std::shared_ptr<BaseModel<>>> all数据s;
  // Tables taken out of the list stay valid for anyone still holding them.
  std::vector<std::shared_ptr<BaseModel<>>> 已替换;
};

ENG_FIELDS(Model管理器, 表格)

}  // namespace M1
