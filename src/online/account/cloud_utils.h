#pragma once

#include "online/privacy/ccpa.h"

class CloudUtils {
 public:
  static bool IsUserAdult() { return !CCPA::isMinor(); }
};
