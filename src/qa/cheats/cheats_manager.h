#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/per_world.h"
#include "qa/server/qa_server_client.h"
#include "qa/snapshots/snapshot_hub.h"

/// The testers' hub: it redeems and counts cheat bundles, shows the QA menu button, and switches the snapshot
/// store on for a device that has redeemed the gate cheat.
class CheatsManager : public SnapshotHub, public QaServerClient {
 public:
  /// How often each cheat was redeemed on this device, by name.
  using Counts = engine::OrderedMap<std::string, int>;
  using NotifyCheatSystem = engine::Event<const std::string&>;

  /// Holds this device's identifier while the menu button is wanted.
  static constexpr std::string_view kMenuKey = "QA_MENU";

  static void Describe(engine::Type<CheatsManager>& type);

  /// The result line of the cheats popup's pages.
  static inline NotifyCheatSystem OnResultNotifyCheatSystem;

  /// The parent of the menu button.
  engine::Ref<engine::SceneObject> MenuToShow;

  /// Without the gate cheat, this deletes every snapshot on the device.
  void Init() override;

  /// Counts it under `cheat`, unless that is empty. A bundle with a placeholder is refused with a toast.
  /// Throws `JsonError` before anything is applied, and what one of the bundle's methods throws.
  static void RedeemJSONCheats(const std::string& json, const std::string& cheat = {});
  void AddCheatUses(const std::string& name);
  static int GetCheatUses(std::string_view name);
  /// Whether this device has the gate cheat and is known to the QA server. It gives the stored counts too.
  static bool CheckSubscribeMe(Counts& stored);
  /// For tools, which run without a hub: reads the counts and the snapshot store afresh.
  static SnapShotDB::List GetAllSnapShotsEditor();

  /// The trimmed fields of the first comma-separated row, also joined again in `cleanParameter`. None for an
  /// empty text.
  static std::optional<std::vector<std::string>> CleanParameters(std::string_view parameter,
                                                                 std::string& cleanParameter);

  void ShowButtonInMenu();
  void HideButtonMenu();
  void OpenCheatsMenu();
  void TriggerResultNotification(const std::string& message) { OnResultNotifyCheatSystem.Invoke(message); }

 private:
  /// Read from this world's preferences when its hub starts.
  static inline engine::PerWorld<Counts> cheats;

  /// Its first child is the button.
  engine::Ref<engine::SceneObject> buttonTemplate_;
  engine::Ref<engine::SceneObject> menu;
};
