#pragma once

#include <string>

#include "core/base_window/窗口动效方式.h"

// The presets' names as the enums spell them ("未知" outside them), for
// developer screens and logs.
std::string 打开方式名(打开方式 v);
std::string 关闭方式名(关闭方式 v);
