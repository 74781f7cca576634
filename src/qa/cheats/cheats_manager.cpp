/*
 * Redeems JSON cheat bundles, keeps a count of each redeemed cheat in the preferences, and opens
 * the cheats popup from a menu button. Init hooks redemption into FirebaseManager and loads the
 * counts; from then on a bundle goes through RedeemJSONCheats to AddCheatUses, which saves the new
 * count. Whether the gate cheat is among the counts decides if the snapshot store runs.
 */
#include "qa/cheats/cheats_manager.h"

#include "engine/core/strings.h"
#include "engine/host/application.h"
#include "engine/preferences/preferences.h"
#include "engine/prelude.h"
#include "engine/types/field_json.h"
#include "engine/ui/controls/button.h"
#include "foundation/locator/glim.h"
#include "foundation/text/csv_reader.h"
#include "online/firebase/firebase_manager.h"
#include "qa/cheats/cheat_bundle.h"
#include "shell/platform/native/native_toast.h"
#include "shell/popups/modal_popup.h"
#include "shell/popups/popup_navigation_controller.h"

namespace {

using engine::Application;
using engine::Preferences;

constexpr std::string_view kCountsKey = "CEMS";
constexpr std::string_view kUnreadableCountsKey = "UnreadableCEMS";

/// Counts that cannot be read are moved to a key of their own, so that they are reported once and the
/// next redemption starts them afresh.
CheatsManager::Counts StoredCounts() {
  const std::string text = Preferences::GetString(kCountsKey, "{}");
  try {
    return engine::FromJson<CheatsManager::Counts>(text);
  } catch (const engine::JsonError& fault) {
    // The damaged text is copied before its old key is deleted. A later damaged text replaces this
    // copy.
    Preferences::SetString(kUnreadableCountsKey, text);
    Preferences::DeleteKey(kCountsKey);
    engine::LogWarning("The cheat counts are damaged ({}); their text is kept under \"{}\"", fault.what(),
                       kUnreadableCountsKey);
    return {};
  }
}

bool HasGateCheat(const CheatsManager::Counts& counts) {
  // Being listed is enough; the number stored with the name is not looked at.
  return counts.contains(Application::GetSettings().Text("qa.gateCode", "ñvaultkeyzx"));
}

void RefuseUnfilled(const std::vector<std::string>& placeholders, const std::string& cheat) {
  const auto text =
      fmt::format("Missing parameters: {} in the cheat {}", engine::Join(placeholders, ","), cheat);
  NativeToast::Show(text, NativeToast::Length::Long);
  engine::Log(text);
}

}  // namespace

void CheatsManager::Describe(engine::Type<CheatsManager>& type) {
  type.Field("MenuToShow", &CheatsManager::MenuToShow)
      .Field("buttonTemplate", &CheatsManager::buttonTemplate_);
}

void CheatsManager::Init() {
  *FirebaseManager::redeemCheats = &RedeemJSONCheats;
  if (Preferences::GetAsText(kMenuKey) == Application::GetDevice().identifier) ShowButtonInMenu();
  // The counts must be loaded before the gate check on the next line, or a device that has the
  // gate cheat would lose its snapshots.
  if (Preferences::HasKey(kCountsKey)) *cheats = StoredCounts();
  HasGateCheat(*cheats) ? StartSnapshots() : SnapShotDB::Wipe();
}

void CheatsManager::RedeemJSONCheats(const std::string& json, const std::string& cheat) {
  const auto bundle = engine::FromJson<CheatBundle>(json);
  // This reports only that the JSON was read; the bundle can still be refused below.
  engine::Log("Success");
  const auto placeholders = CheatBundle::PlaceholdersIn(json);
  if (!placeholders.empty()) return RefuseUnfilled(placeholders, cheat);
  // Applying comes before counting, so a bundle whose method throws is not counted.
  bundle.Apply();
  if (!cheat.empty()) Glim::GetCheatsManager()->AddCheatUses(cheat);
}

void CheatsManager::AddCheatUses(const std::string& name) {
  ++(*cheats)[name];
  Preferences::SetString(kCountsKey, engine::ToJson(*cheats));
  // Redeeming the gate cheat starts the snapshots at once, without waiting for the next Init. The
  // test of SHDB keeps a store that is already there from being started again.
  if (!*SHDB && HasGateCheat(*cheats)) StartSnapshots();
}

int CheatsManager::GetCheatUses(std::string_view name) {
  // Reads the counts in memory, unlike CheckSubscribeMe, which goes back to the preferences.
  return cheats->contains(name) ? cheats->at(name) : 0;
}

bool CheatsManager::CheckSubscribeMe(Counts& stored) {
  // The caller's counts are replaced even when the answer is false, and damaged counts are moved
  // aside here too.
  stored = StoredCounts();
  return HasGateCheat(stored) && Preferences::GetInt(kRegisteredKey) == 1;
}

SnapShotDB::List CheatsManager::GetAllSnapShotsEditor() {
  *cheats = StoredCounts();
  // Unlike Init, this wipes nothing when the gate cheat is missing.
  if (HasGateCheat(*cheats)) *SHDB = SnapShotDB::Activate();
  return GetAllSnapShots();
}

std::optional<std::vector<std::string>> CheatsManager::CleanParameters(std::string_view parameter,
                                                                       std::string& cleanParameter) {
  auto rows = VeziRivezurev::CsvReader::Parse(parameter);
  // Cleared after parsing, so a parameter that views this same string is still read whole, and
  // before the early return, so that no old text remains when there are no rows.
  cleanParameter.clear();
  if (rows.empty()) return std::nullopt;
  // The text " 10 , gold " gives the fields "10" and "gold", and the joined text "10,gold".
  for (std::string& field : rows.front()) field = std::string(engine::Trim(field));
  cleanParameter = engine::Join(rows.front(), ",");
  return rows.front();
}

void CheatsManager::ShowButtonInMenu() {
  // An earlier button is removed first, so that repeated calls do not pile up buttons.
  HideButtonMenu();
  menu = engine::Instantiate(buttonTemplate_, MenuToShow->GetTransform());
  menu->GetComponentInChildren<engine::Button>()->onClick.Add(this, &CheatsManager::OpenCheatsMenu);
}

void CheatsManager::HideButtonMenu() {
  if (menu) engine::Destroy(menu);
}

void CheatsManager::OpenCheatsMenu() {
  using namespace Glimmerbark::RivirevarerManager;
  const auto popups = Glim::PopUp();
  const auto popup = popups->GetPopup<ModalWithClosePopup>("CheatsPopup");
  if (!popup) return;
  // Accepting and closing both pop the item that is pushed below, and both are set before the
  // popup is pushed.
  const engine::Callback<> pop{popups, &PopupNavigationController::PopNavigationItem};
  popup->SetOnAccept(pop);
  popup->SetonClose(pop);
  popups->PushNavigationItem(popup);
}
