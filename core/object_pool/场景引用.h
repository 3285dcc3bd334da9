#pragma once

#include "engine/ui/UiRef.h"

// A component's configured reference to a scene object (T = GameObject) or
// to a component of one, named in templates by a path relative to the
// owner's object ("主体", "按钮/图标", "../遮罩", "."), found at first use and
// carried over to copies of the owner.
template <class T>
using 场景引用 = eng::UiRef<T>;
