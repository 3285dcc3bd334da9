#pragma once

// The kinds of star of the falling-star pestle.
enum class 坠星类型 { 普通 = 0, 蓝星 = 1, 紫星 = 2, 黑星 = 3 };
