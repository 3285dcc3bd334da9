/*
 * Switches on 类型 to test or describe the one member that kind uses; the other members are ignored
 * even when set.
 */
#include "startup/art_bundles/美术缓存项.h"

namespace 启动 {

bool 美术缓存项::有效() const {
  switch (类型) {
    case eng::AssetType::Sprite:
      return sprite != nullptr;
    case eng::AssetType::Skeleton:
      return skeleton != nullptr;
    case eng::AssetType::Template:
      return 模板 != nullptr;
    case eng::AssetType::Text:
      return 文本 != nullptr;
    // Kinds without a member here, such as the initial Bytes, count as invalid, while 文本形式 answers
    // them with AssetTypeName.
    default:
      return false;
  }
}

std::string 美术缓存项::文本形式() const {
  switch (类型) {
    case eng::AssetType::Sprite:
      return sprite ? "Sprite " + sprite->key : "Sprite null";
    case eng::AssetType::Skeleton:
      return skeleton ? "SkeletonData " + skeleton->name() : "SkeletonData null";
    case eng::AssetType::Template:
      return 模板 ? "GameObject " + 模板->name() : "GameObject null";
    case eng::AssetType::Text:
      return 文本 ? "Text " + std::to_string(文本->size()) : "Text null";
    default:
      return eng::AssetTypeName(类型);
  }
}

}  // namespace 启动
