#pragma once

#include <string>

#include "engine/async/Task.h"

struct 关卡Data;

// What a level needs before its battle scene opens, loaded behind the
// loading screen with its progress counted: the carriage table, the
// dragons' bundles and head animations, the background, the companion's
// and the dungeon hero's parts. False when one cannot load; an exception is
// logged under 失败日志 and reads as false. The main screen's start and the
// dungeon cards' entry both go through it.
eng::Task<bool> 准备关卡资源(关卡Data* data, const std::string& 失败日志);
