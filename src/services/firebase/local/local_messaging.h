#pragma once

#include <filesystem>
#include <set>

#include "services/firebase/messaging.h"
#include "services/local/service_files.h"

namespace services {

/// Its messages are the ".json" files of the folder "push", taken by name once a second. Each is removed as
/// it is read, so that none arrives twice.
class LocalMessaging : public Messaging {
 public:
  /// How every request ends.
  TaskResult outcome;

  void Subscribe(const std::string& topic, TaskDone done) override;
  void Unsubscribe(const std::string& topic, TaskDone done) override;
  void RequestPermission(TaskDone done) override;
  void GetToken(TaskDone done) override;

  const std::set<std::string>& Topics() const { return topics_; }

 private:
  void Start();
  void Poll();
  void Deliver(const std::filesystem::path& file);

  const std::filesystem::path inbox_ = ServicePath("push");
  bool started_ = false;
  std::set<std::string> topics_;
};

}  // namespace services
