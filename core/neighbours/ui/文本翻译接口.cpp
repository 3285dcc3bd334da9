/*
 * Static shorthands that ask the seam on every call instead of keeping a reference to the lookup.
 */
#include "core/neighbours/ui/文本翻译接口.h"

#include "engine/core/Seam.h"

std::string 文本翻译接口::翻译(const std::string& 词条ID) { return eng::Seam<文本翻译接口>::Get().获取文本(词条ID); }

std::string 文本翻译接口::当前语言() { return eng::Seam<文本翻译接口>::Get().获取当前语言(); }
