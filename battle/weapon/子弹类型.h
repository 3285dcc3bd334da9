/*
 * Builds, once per bullet class T, a shared record of its type id and two pool loaders, one
 * returning the bullet and one handing it to a callback.
 */
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "battle/weapon/子弹.h"
#include "core/object_pool/ResourceHelp.h"

template <class T>
const 子弹类型& 子弹类型::Of() {
  static_assert(std::is_base_of_v<子弹, T>, "a bullet class");
  static const 子弹类型 kind{
      &typeid(T),
      [](const std::string& path, eng::GameObject* parent, bool 显示等待) -> 子弹* {
        ResourceHelp* pool = ResourceHelp::Instance();
        return pool ? pool->template F创建或加载<T>(path, path, parent, 显示等待) : nullptr;
      },
      [](const std::string& path, eng::GameObject* parent, bool 显示等待, std::function<void(子弹*)> call) {
        ResourceHelp* pool = ResourceHelp::Instance();
        /* With no pool the callback is never called, so a caller cannot wait on it. */
        if (!pool) return;
        pool->template F限制加载<T>(path, path, parent, 显示等待, [call = std::move(call)](T* t) {
          if (call) call(t);
        });
      }};
  return kind;
}
