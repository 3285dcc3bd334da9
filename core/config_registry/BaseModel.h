#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/config_registry/BaseModel基类.h"
#include "core/config_registry/Model管理器.h"
#include "core/neighbours/startup/数据包接口.h"
#include "core/singleton/类型名.h"
#include "engine/async/Task.h"
#include "engine/core/Context.h"
#include "engine/core/Seam.h"
#include "engine/json/FieldTable.h"
#include "engine/log/Log.h"

namespace M1 {

namespace detail {
template <class M>
struct 表格缓存 {
  std::shared_ptr<M> instance;
};
}  // namespace detail

// A table class M with rows T, reached through Instance (resolved through
// the registry and cached for the run) and read through GetData. Rows are
// shared objects: every list handed out holds the table's own rows.
template <class M, class T>
class BaseModel : public BaseModel<> {
 public:
  using 行 = std::shared_ptr<T>;

  // The table, or null when the registry holds none of this class (logged
  // with the class name).
  static M* Instance() {
    auto& cache = Cache();
    if (!cache.instance) {
      if (M* m = Model管理器::Instance()->template GetModel<M>())
        cache.instance = std::static_pointer_cast<M>(m->shared_from_this());
    }
    if (!cache.instance) eng::Log::Error("=========== 表格未注册: " + M0::简单类型名<M>());
    return cache.instance.get();
  }

  // A new list of the table's rows, in table order; the caller may reorder
  // or shorten it freely, but the rows are the table's.
  std::vector<行> GetData() const { return Datas; }

  void 逆保存() {}

  // Brings the table up to date from its data bundle when the server offers
  // a newer version than the one it holds. Completes with the table as it
  // was when the check began; callers read it afresh through Instance.
  // Fails when the table is not registered. When the bundle or the table in
  // it cannot be had (or does not pass the checks) the registry and the
  // cached table stay as they are.
  template <class X = M>
  static eng::Task<X*> CheckData() {
    M* raw = Instance();
    if (!raw) throw std::runtime_error("表格未注册: " + M0::简单类型名<M>());
    std::shared_ptr<M> self = std::static_pointer_cast<M>(raw->shared_from_this());
    if (!self->Ab) co_return static_cast<X*>(self.get());
    eng::Log::Info("检查数据+" + M0::简单类型名<X>());
    auto& seam = eng::Seam<数据包接口>::Get();
    // No structured binding: its hidden variable, too, would be named per file.
    const std::pair<bool, int> offer = seam.CheckVesion(self->AbName);
    if (offer.first && self->AbVesion < offer.second) {
      eng::Log::Info("需要更新 加载" + self->AbName + "+" + self->name());
      // Awaited as a named task: a temporary kept across the suspension gets
      // a per-file name in the coroutine frame, and link-time optimisation
      // then sees two different frames of one instantiation.
      eng::Task<std::shared_ptr<BaseModel<>>> loading = seam.加载表格(self->AbName, M0::简单类型名<X>());
      std::shared_ptr<BaseModel<>> loaded = co_await loading;
      if (loaded && dynamic_cast<X*>(loaded.get())) {
        Model管理器::Instance()->AddDownLoadModel(loaded);
        Cache().instance.reset();
      } else {
        eng::Log::Error("数据包 " + self->AbName + " 中没有可用的表格 " + M0::简单类型名<X>() + "，继续使用现有表格");
      }
    } else {
      eng::Log::Info("无需更新+" + self->AbName);
    }
    co_return static_cast<X*>(self.get());
  }

  // Builds the table from its asset JSON: the fields of M's table (the base
  // fields unless M declares more) and "Datas", the rows. Null, with the
  // reason (the field path of the first bad value), when it does not read.
  static std::shared_ptr<M> 从Json(const eng::Json& asset, const std::string& assetName, std::string& error) {
    if (!asset.is_object()) {
      error = "表格不是 JSON 对象";
      return nullptr;
    }
    if (auto it = asset.find("类型");
        it != asset.end() && (!it->is_string() || it->get<std::string>() != M0::简单类型名<M>())) {
      error = "表格类型不符: 需要 " + M0::简单类型名<M>();
      return nullptr;
    }
    auto m = std::make_shared<M>();
    m->set_name(assetName);
    try {
      eng::json_fields::Read(asset, *m, "");
      if (auto it = asset.find("Datas"); it != asset.end()) {
        if (!it->is_array()) eng::json_fields::Fail("Datas", "array", *it);
        std::vector<行> rows;
        rows.reserve(it->size());
        for (size_t i = 0; i < it->size(); ++i) {
          auto row = std::make_shared<T>();
          eng::json_fields::Read((*it)[i], *row, "Datas[" + std::to_string(i) + "]");
          rows.push_back(std::move(row));
        }
        m->Datas = std::move(rows);
      }
    } catch (const std::exception& e) {
      error = e.what();
      return nullptr;
    }
    return m;
  }

  // Sets the rows, as the table asset holds them (tools and tests).
  void 设置Datas(std::vector<行> rows) { Datas = std::move(rows); }

 protected:
  std::vector<行> Datas;

 private:
  static detail::表格缓存<M>& Cache() { return eng::Context::Current().Service<detail::表格缓存<M>>(); }
};

}  // namespace M1
