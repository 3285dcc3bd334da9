#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/config_enums.h"
#include "core/localization/本地化组件txt.h"
#include "core/object_pool/场景引用.h"
#include "core/persisted_record/组合类.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/json/FieldTable.h"

namespace eng {
class Image;
class GameObject;
class Material;
}  // namespace eng

class 小怪;
class 车厢;
class Comp暴血;
class F进度条;
struct 关卡Data;

// The figure on a carriage's middle segment: the chest picture, or a
// minion that fights from the train, and the carriage's hit points (a
// number, or a bar in the dung-beetle mode). At the carriage's death it
// tells which chest kind opens.
class 列车携带 : public eng::Component {
  ENG_COMPONENT(列车携带)

 public:
  列车携带() = default;
  列车携带(const 列车携带& o);

  // ---- template parts ----
  场景引用<::小怪> 小怪;
  场景引用<eng::Image> 宝箱图片;
  // (chest texts, picture key): the picture of a carriage whose chest text
  // is in the list.
  std::vector<组合类<std::vector<std::string>, std::string>> 各种宝箱;
  场景引用<eng::GameObject> 高级宝箱;
  场景引用<eng::GameObject> 生命显示点;
  场景引用<Comp暴血> 生命显示;
  场景引用<eng::GameObject> 易伤;
  场景引用<F进度条> 血条;
  场景引用<ZanvLocalization::本地化组件txt> 显示词条;

  // ---- state ----
  bool 有宝箱 = false;
  ::宝箱类型 宝箱类型 = ::宝箱类型::高级宝箱;
  eng::Vec2 血条显示点位置;
  bool is回收 = false;
  std::string 池键 = "小怪携带";
  std::shared_ptr<eng::Material> 材质球;

  // Its own object is shown: it carries something.
  bool 是否有携带() const;

  void SetUp(车厢* 车, const 关卡Data* 关卡);
  void Set宝箱Up(const std::string& 宝箱);
  void 小怪SetUp(const std::string& 宝箱);
  void 血量SetUp(int 生命);
  void 设置生命显示(int 生命);
  void 更新血量(int cur生命, bool 暴击);
  void 重置显示(bool 是否显示血条);
  void 列车携带血条跟随(int 方向);
  void 设置词条显示内容(const std::string& str, const std::vector<ZanvLocalization::参数值>& p);
  // The chest picture draws with it (none: the plain look).
  void Set材质球(std::shared_ptr<eng::Material> m);
  void 回收();
  eng::Task<> 回收形象();

  // The number its hit-point display shows (-1 without one).
  int 显示的生命() const;
};
