/*
 * Ties a toggle to the stored notification switch. OnCreate attaches the listener, OnEnable loads
 * the stored state into the toggle, and a change by the player is stored and shown.
 */
#include "online/notifications/toggle_notifications.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/ui/controls/toggle.h"
#include "online/notifications/notification_manager.h"

void ToggleNotifications::Describe(engine::Type<ToggleNotifications>& type) {
  type.Field("statusOn", &ToggleNotifications::statusOn).Field("statusOff", &ToggleNotifications::statusOff);
}

void ToggleNotifications::OnCreate() {
  _toggleBox = GetComponent<engine::Toggle>();
  _toggleBox->onValueChanged.Add(this, &ToggleNotifications::OnToggleChange);
}

void ToggleNotifications::OnEnable() {
  _toggleBox->SetIsOn(NotificationManager::IsSwitchedOn());
  // Called directly, so that the status objects are right even if the toggle already had this
  // value.
  ShowStatus();
}

void ToggleNotifications::OnToggleChange(bool value) {
  engine::Log("Toggle value : {}", engine::ToText(value));
  value ? NotificationManager::RegisterNotificationTypes()
        : NotificationManager::UnRegisterFromNotifications();
  ShowStatus();
}

void ToggleNotifications::ShowStatus() {
  // With only one of the two set, neither is changed.
  if (!statusOn || !statusOff) return;
  statusOn->SetActive(_toggleBox->IsOn());
  statusOff->SetActive(!_toggleBox->IsOn());
}
