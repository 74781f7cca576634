#pragma once

#include "online/account/account_view.h"

namespace engine {
class Button;
}
class CloudData;
class ItemDifferenceView;

/// Shows the cloud's save beside this device's, and lets the player keep one.
class CloudDifferenceManager : public AccountView {
 public:
  static void Describe(engine::Type<CloudDifferenceManager>& type);

  /// The player has chosen, and the view has closed.
  static inline engine::Event<> OnUpdateSave;

  engine::Ref<CloudData> cloudData;
  engine::Ref<ItemDifferenceView> itemPrefab;
  engine::Ref<engine::Transform> localDifferenceParent, cloudDifferenceParent;
  engine::Ref<engine::Button> keepCloudSaveButton, keepLocalDataButton;

  void ShowConflictsResolver();
  void KeepCloudSave();
  void KeepLocalSave();

 private:
  void OnEnable() override;
};
