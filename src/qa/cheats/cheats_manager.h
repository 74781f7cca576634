#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "foundation/locator/glim_tool_manager.h"

class SnapShotDB;

/// The testers' hub: it redeems and counts cheat bundles, shows the QA menu button, and switches the snapshot
/// store on for a device that has redeemed the gate cheat.
class CheatsManager : public Glimmerbark::RivirevarerManager::GlimToolManager {
 public:
  /// How often each cheat was redeemed on this device, by name.
  using Counts = engine::OrderedMap<std::string, int>;
  using NotifyCheatSystem = engine::Event<const std::string&>;
  using SnapShotDB = ::SnapShotDB;
  // Defined in qa/server/.
  struct Response;

  /// Holds this device's identifier while the menu button is wanted.
  static constexpr std::string_view kMenuKey = "QA_MENU";
  /// 1 once the QA server has accepted this device.
  static constexpr std::string_view kRegisteredKey = "dUIToServer";
  static constexpr int timeToSnapshotDefault = 0;
  static constexpr int MaxDefault = 100;

  static void Describe(engine::Type<CheatsManager>& type);

  /// Null until the snapshot store is activated.
  static std::unique_ptr<SnapShotDB> SHDB;
  /// Set while the snapshot page is open.
  static inline bool disableSnapShotsTimer = false;
  /// The result line of the cheats popup's pages.
  static inline NotifyCheatSystem OnResultNotifyCheatSystem;

  /// The parent of the menu button.
  engine::Ref<engine::SceneObject> MenuToShow;

  /// Without the gate cheat, this deletes every snapshot on the device.
  void Init() override;

  /// The base of the QA server's addresses.
  static std::string Domain();

  /// Counts it under `cheat`, unless that is empty. A bundle with a placeholder is refused with a toast.
  /// Throws `JsonError` before anything is applied, and what one of the bundle's methods throws.
  static void RedeemJSONCheats(const std::string& json, const std::string& cheat = {});
  void AddCheatUses(const std::string& name);
  static int GetCheatUses(std::string_view name);
  /// Whether this device has the gate cheat and is known to the QA server. It gives the stored counts too.
  static bool CheckSubscribeMe(Counts& stored);

  /// The trimmed fields of the first comma-separated row, also joined again in `cleanParameter`. None for an
  /// empty text.
  static std::optional<std::vector<std::string>> CleanParameters(std::string_view parameter,
                                                                 std::string& cleanParameter);

  void ShowButtonInMenu();
  void HideButtonMenu();
  void OpenCheatsMenu();
  void TriggerResultNotification(const std::string& message) { OnResultNotifyCheatSystem.Invoke(message); }

 private:
  void StartSnapshots();

  static inline Counts cheats;

  /// Its first child is the button.
  engine::Ref<engine::SceneObject> buttonTemplate_;
  engine::Ref<engine::SceneObject> menu;
};
