#pragma once

#include <string>

#include "engine/types/type.h"

/// An account of the user service.
struct User {
  /// The preference that holds this device's `deviceId`.
  static constexpr std::string_view kDeviceIdKey = "CloudDeviceId";

  static void Describe(engine::Type<User>& type);

  std::string uid, name, email, deviceId;
  /// The cloud save's blob.
  std::string raw;
  std::string avatar, export_;

  std::string ToString() const;
};
