#pragma once

#include "online/account/account_view.h"

namespace engine {
class Button;
class Label;
}  // namespace engine
class AuthViewController;
class CloudData;
class CloudDifferenceManager;
class ItemDifferenceView;

/// The signed-in player's screen: what the save holds, and the buttons to upload it, sign out or leave.
class CloudDataView : public AccountView {
 public:
  static void Describe(engine::Type<CloudDataView>& type);

  engine::Ref<AuthViewController> authViewController;
  engine::Ref<CloudDifferenceManager> cloudDifferenceManager;
  engine::Ref<engine::Label> userID, date;
  engine::Ref<engine::Button> logoutButton, uploadSave, deleteAccount;
  engine::Ref<ItemDifferenceView> itemPrefab;
  engine::Ref<engine::Transform> content;

  void OnSignIn();
  void OnSignOut();
  void UpdateInfo();
  void ShowCurrentItems();
  void ShowDifferenceManager(engine::Ref<CloudData> cloudData);

  void OnLogoutButton();
  void UploadSave();
  void RemoveAccount();

 private:
  void OnEnable() override;

  void ListenToCloud();
};
