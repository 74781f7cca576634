#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/per_world.h"
#include "online/users/graphql_client.h"
#include "online/users/user.h"

/// The client of the user service. A request that fails in any way ends in its failure callback. An empty
/// name stands for a guest's.
class GraphqlServices : public engine::Component {
 public:
  static void Describe(engine::Type<GraphqlServices>& type);

  /// Each world's service sets it as it is made; it reads as none once that world has gone.
  static inline engine::Ref<GraphqlServices> Instance;
  /// For this world's sign-in to set.
  static inline engine::PerWorld<std::string> AuthToken;

  engine::Ref<GraphqlConfig> config;

  /// Made once, and kept in the preferences.
  static std::string GetCloudDeviceId();

  // Without a token these two send nothing, and never call back.
  void CurrentUserQuery(engine::Callback<const User&> onUserFound, engine::Callback<> onNoUser);
  void ChangeUser(const std::string& userName, const std::string& userEmail, const std::string& avatarData,
                  const std::string& rawDta, engine::Callback<> onUserFound, engine::Callback<> onNoUser);

  void CreateUserMutation(const std::string& userName, const std::string& userEmail,
                          engine::Callback<> onCreateSuccess, engine::Callback<> onCreateFailure);
  void ScheduleUserDelete(engine::Callback<bool> onDone);

 private:
  void OnCreate() override { Instance = this; }

  template <class Response, class Variables, class Handler>
  void Send(std::string operation, const Variables& variables, Handler handler);

  /// Made on the first request, for `config`.
  std::optional<GraphqlClient> graphql_;
};
