#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"
#include "engine/render/Sprite.h"
#include "ui/localization/翻译图片.h"
#include "ui/localization/翻译词条.h"

namespace ZanvLocalization {

// The translation manager: reads the text and image tables once, chooses
// the language (a forced default, else the stored choice, else the first
// column), answers every text and image lookup of the game, stores the
// player's choice under "LanguageSaveFile" and, on every change, has each
// localised component on screen render again. One per world: the first one
// created becomes it and initialises; later ones stay inert. Lookups scan
// the rows in file order; a missing id, language or image gives an empty
// result and a log line, never a failure.
class 本地化管理器 : public eng::Component {
  ENG_COMPONENT(本地化管理器)

 public:
  static constexpr const char* 语言键 = "LanguageSaveFile";

  本地化管理器() = default;
  本地化管理器(const 本地化管理器& o);

  // The tables as data-folder paths ("localization/多语言.csv"); empty
  // for none.
  std::string 多语言文件;
  std::string 多语言图片;
  // Forced at every start when it names a column.
  std::string 默认语言;
  std::string 当前语言;
  所有翻译文本 所有词条;
  所有翻译图片 所有图片;

  // The manager; made on first use when there is none (empty tables then).
  static 本地化管理器* Instance();
  // A never-destroyed manager with these tables, unless one exists already.
  static 本地化管理器* 放置(const std::string& 文本表, const std::string& 图片表);

  static std::string 获取文本(const std::string& 词条ID);
  static eng::Task<const eng::Sprite*> 获取图片(const std::string& 词条ID);
  static std::string 获取当前语言();
  static void 设置当前语言(const std::string& 语言);
  // The language names of the last text table read, in column order.
  static const std::vector<std::string>& 所有语言();
  static void 设置语言列表(std::vector<std::string> 语言);
  static int 获取语言数量();
  static std::optional<std::string> 获取语言By索引(int index);
  static eng::Task<const eng::Sprite*> 加载AB包图片(const std::string& path);

  void 初始化();
  std::string 实例获取文本(const std::string& 词条ID) const;
  eng::Task<const eng::Sprite*> 实例获取图片(const std::string& 词条ID) const;
  const std::string& 实例获取当前语言() const { return 当前语言; }
  void 实例设置当前语言(const std::string& 语言);
  // Every localised component on an active object renders again.
  void 刷新组件();
  // The stored choice ("" when none).
  std::string 加载语言() const;
  void 切换语言(const std::string& 语言) { 设置当前语言(语言); }
  void 切换繁体中文() { 设置当前语言("繁体中文"); }
  void 切换英文() { 设置当前语言("英文"); }
  void Test多语言(const std::string& key) const;

  // A text table from outside the shipped data (a download, a file): taken
  // only when it reads cleanly; otherwise every fault is logged with its
  // file and line and the table in use stays. True when taken.
  bool 替换文本表(const std::string& text, const std::string& 来源);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

ENG_FIELDS(本地化管理器, 多语言文件, 多语言图片, 默认语言)

}  // namespace ZanvLocalization
