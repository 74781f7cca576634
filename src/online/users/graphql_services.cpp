#include "online/users/graphql_services.h"

#include "engine/core/date_time.h"
#include "engine/core/encoding.h"
#include "engine/core/format.h"
#include "engine/core/guid.h"
#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/preferences/preferences.h"

using engine::Callback;
using engine::Log;

namespace {

struct CurrentUserResponse {
  static void Describe(engine::Type<CurrentUserResponse>& type) {
    type.Field("me", &CurrentUserResponse::me);
  }

  std::optional<User> me;
};

struct CreateUserResponse {
  static void Describe(engine::Type<CreateUserResponse>& type) {
    type.Field("createUser", &CreateUserResponse::createUser);
  }

  bool createUser = false;
};

struct ScheduleUserDeleteResponse {
  static void Describe(engine::Type<ScheduleUserDeleteResponse>& type) {
    type.Field("scheduleUserDelete", &ScheduleUserDeleteResponse::scheduleUserDelete);
  }

  bool scheduleUserDelete = false;
};

template <class Value>
using Named = engine::OrderedMap<std::string, Value>;
using Payload = Named<std::string>;

Payload PayloadOf(const std::string& name, const std::string& email) {
  return {
      {"name", name.empty() ? "guest" + std::to_string(engine::DateTime::UtcNow().ToUnixSeconds()) : name},
      {"email", email},
      {"deviceId", GraphqlServices::GetCloudDeviceId()}};
}

}  // namespace

void GraphqlServices::Describe(engine::Type<GraphqlServices>& type) {
  type.Field("config", &GraphqlServices::config);
}

std::string GraphqlServices::GetCloudDeviceId() {
  std::string id = engine::Preferences::GetString(User::kDeviceIdKey);
  if (!id.empty()) return id;
  id = engine::ToBase64(engine::Guid::NewGuid().Bytes());
  std::erase_if(id, [](char letter) { return letter == '=' || letter == '+'; });
  engine::Preferences::SetString(User::kDeviceIdKey, id);
  return id;
}

template <class Response, class Variables, class Handler>
void GraphqlServices::Send(std::string operation, const Variables& variables, Handler handler) {
  if (!graphql_) graphql_.emplace(config);
  GraphqlRequest request{
      .document = "User", .operation = std::move(operation), .token = *AuthToken, .scheme = "Bearer"};
  engine::Codec<Variables>::Write(request.variables.Write(), variables);
  graphql_->Send<Response>(request, {this, std::move(handler)});
}

void GraphqlServices::CurrentUserQuery(Callback<const User&> onUserFound, Callback<> onNoUser) {
  if (AuthToken->empty()) return;
  Log("graphql: User.CurrentUser.Query");
  Send<CurrentUserResponse>(
      "CurrentUser", Named<int>(),
      [onUserFound = std::move(onUserFound), onNoUser = std::move(onNoUser)](const auto& data) {
        data && data->me ? onUserFound(*data->me) : onNoUser();
      });
}

void GraphqlServices::ChangeUser(const std::string& userName, const std::string& userEmail,
                                 const std::string& avatarData, const std::string& rawDta,
                                 Callback<> onUserFound, Callback<> onNoUser) {
  const auto update = [=, this, onUserFound = std::move(onUserFound)](const User& user) {
    Log("loaded user with uid: " + user.uid);
    Log("graphql: User.UpdateUser.Mutation");
    Payload payload = PayloadOf(userName, userEmail);
    payload["avatar"] = avatarData;
    payload["raw"] = rawDta;
    Send<CurrentUserResponse>("UpdateUser", Named<Payload>{{"payload", payload}},
                              [=](const auto& data) { data ? onUserFound() : onNoUser(); });
  };
  CurrentUserQuery({this, update}, std::move(onNoUser));
}

void GraphqlServices::CreateUserMutation(const std::string& userName, const std::string& userEmail,
                                         Callback<> onCreateSuccess, Callback<> onCreateFailure) {
  Log("graphql: User.CreateUser.Mutation, name: {}, email: {}", userName, userEmail);
  const Named<Payload> variables{{"payload", PayloadOf(userName, userEmail)}};
  Send<CreateUserResponse>("CreateUser", variables,
                           [onCreateSuccess = std::move(onCreateSuccess),
                            onCreateFailure = std::move(onCreateFailure)](const auto& data) {
                             if (data) engine::LogError(engine::ToText(data->createUser));
                             data && data->createUser ? onCreateSuccess() : onCreateFailure();
                           });
}

void GraphqlServices::ScheduleUserDelete(Callback<bool> onDone) {
  Send<ScheduleUserDeleteResponse>("ScheduleUserDelete", Named<int>{{"days", 0}},
                                   [onDone = std::move(onDone)](const auto& data) {
                                     if (!data) engine::LogError("there were an issue with deleting user");
                                     onDone(data && data->scheduleUserDelete);
                                   });
}
