#pragma once

// The unit letters of abbreviated amounts.
enum class 货币单位 : long long { K = 1000, M = 1000000, G = 1000000000 };

// A plain class with nothing in it, kept for templates that name it.
class Compyisuzi {};
