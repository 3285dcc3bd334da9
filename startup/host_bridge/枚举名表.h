#pragma once

#include <string_view>
#include <utility>

#include "config/config_enums.h"

// The member-name table of an enum declared inside a namespace of the game
// layers (CFG_DEFINE_ENUM declares its enum at global scope). Use at global
// scope after the enum: STARTUP_ENUM_NAMES(startup::广告目的枚举, 广告目的枚举, LIST).
#define STARTUP_ENUM_NAMES(Qualified_, Simple_, LIST)                                    \
  template <>                                                                           \
  struct cfg::EnumInfo<Qualified_> {                                                    \
    using Type = Qualified_;                                                            \
    static constexpr std::string_view typeName = #Simple_;                              \
    static constexpr std::pair<Qualified_, std::string_view> members[] = {LIST(CFG_ENUM_ENTRY_)}; \
  };
