#pragma once

#include <map>

#include "services/local/journal.h"
#include "services/notifications/notifications.h"

namespace services {

/// Keeps its state in "notifications.json". To show a notification is to write it to the journal
/// "notifications-shown"; one that fell due while the game was closed is shown in the next run.
class LocalNotifications : public Notifications {
 public:
  /// More are refused.
  static constexpr std::size_t kMostScheduled = 500;

  LocalNotifications();

  /// What the player answers when asked.
  PermissionStatus answer = PermissionStatus::Allowed;

  void RegisterChannel(const NotificationChannel& channel) override;
  void Schedule(const Notification& notification) override;
  void CancelAll() override;
  PermissionStatus Permission() const override;
  void RequestPermission() override;

  const std::map<std::string, NotificationChannel>& Channels() const { return state_.channels; }
  const std::vector<Notification>& Scheduled() const { return state_.scheduled; }

 private:
  struct State {
    static void Describe(engine::Type<State>& type);

    PermissionStatus permission = PermissionStatus::NotRequested;
    std::map<std::string, NotificationChannel> channels;
    std::vector<Notification> scheduled;
  };

  void OnSuspend() override { SaveIfChanged(); }
  void Load();
  void SaveIfChanged();
  void Poll();
  void ShowDue();
  /// Shows it, and moves one that repeats to its next time after `now`.
  void Fire(Notification& notification, engine::DateTime now);

  State state_;
  /// The state as it was last loaded or saved.
  std::string saved_;
  bool touched_ = false;
  bool asking_ = false;
  Journal shown_{"notifications-shown"};
};

}  // namespace services
