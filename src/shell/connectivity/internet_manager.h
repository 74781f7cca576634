#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

/// Answers whether the internet can be reached right now. The first one stays across scenes.
class InternetManager : public engine::Component {
 public:
  /// Answered in-process while the network is reachable, so that the game contacts no host by itself.
  static constexpr std::string_view kDefaultTestUrl = "http://connectivity.puddlewhisk.invalid/generate_204";

  static void Describe(engine::Type<InternetManager>& type);
  static engine::Ref<InternetManager> Instance() { return instance_; }

  /// The setting "servers.connectivity" holds over it.
  std::string testUrl{kDefaultTestUrl};
  /// Seconds.
  int timeout = 5;

  /// The result of the probe that finished last.
  bool HasConnection() const { return hasConnection_; }
  /// Calls back once: inside the call when the device has no network, else in a later frame.
  void CheckConnection(engine::Callback<bool> callback);

 private:
  void OnCreate() override;
  engine::Routine Probe(engine::Callback<bool> callback);

  static inline engine::Ref<InternetManager> instance_;
  bool hasConnection_ = false;
};
