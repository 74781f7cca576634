#pragma once

#include "engine/core/event.h"
#include "services/firebase/task_result.h"
#include "services/service.h"

namespace services {

struct PushMessage;

/// Push messages. Nothing arrives before the first request.
class Messaging : public Service {
 public:
  engine::Event<const PushMessage&> messageReceived;
  /// The token is the device's address for messages: keep it out of the log.
  engine::Event<const std::string&> tokenReceived;
  /// Whether a token arrives unasked when the service starts.
  bool tokenRegistrationOnInit = true;

  virtual void Subscribe(const std::string& topic, TaskDone done) = 0;
  virtual void Unsubscribe(const std::string& topic, TaskDone done) = 0;
  virtual void RequestPermission(TaskDone done) = 0;
  /// The result's value is the token.
  virtual void GetToken(TaskDone done) = 0;
};

}  // namespace services
