#pragma once

// How a progress bar is drawn: an image whose fill amount is set, or a
// slider whose value is set.
enum class 进度条类型 { Image = 0, Slider = 1 };
