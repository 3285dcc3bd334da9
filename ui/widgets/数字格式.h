#pragma once

#include <string>

// A number written with a format as the screens give it: the fixed forms
// "F2" / "N2" (N with thousands separators), or a picture of digits such as
// "0.0", "#,##0", "0.##" or "0%" (0 a figure always written, # one written
// only when significant, "," grouping, "%" times 100, other characters kept
// where they stand). An empty format writes the shortest form. Halves round
// away from zero.
std::string 格式化数字(double value, const std::string& format);
