#pragma once

#include <string>
#include <utility>
#include <vector>

// A text for the localised text component: the text id (the Simplified
// Chinese source text with {0}, {1} placeholders) and its positional
// arguments. An empty id shows nothing.
using 多语言文本 = std::pair<std::string, std::vector<std::string>>;
