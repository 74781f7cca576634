#include "online/users/user.h"

#include <fmt/format.h>

void User::Describe(engine::Type<User>& type) {
  type.Field("uid", &User::uid)
      .Field("name", &User::name)
      .Field("email", &User::email)
      .Field("deviceId", &User::deviceId)
      .Field("raw", &User::raw)
      .Field("avatar", &User::avatar)
      .Field("export", &User::export_);
}

std::string User::ToString() const {
  return fmt::format("uid: {}, name: {}, email: {}, deviceId: {}, raw: {}, avatar: {}, export: {}", uid, name,
                     email, deviceId, raw, avatar, export_);
}
