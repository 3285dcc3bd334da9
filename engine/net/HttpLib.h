#pragma once

// The system cpp-httplib is a compiled library built with TLS support; its
// class layouts change with that switch, so every user must see it set.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT 1
#endif
#include <httplib.h>
