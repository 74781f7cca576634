/*
 * Tracks one selected skin per database, saves the selections as hashes and announces unlocks and
 * selections. Init loads the save, lets each database find its saved skin or fall back to its
 * first, then writes the result back. Selecting or unlocking by id looks the skin up by hash and
 * hands over to the overload that takes a skin. The selectedSkins_ map is what counts at run time;
 * the saved list is rebuilt from it.
 */
#include "pipkin/template/skins/skin_controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "pipkin/save/save_controller.h"

namespace Pipkin {

void SkinController::Init() {
  instance_ = this;
  if (auto save = SaveController::GetSaveObject<SkinControllerSave>("Skin Controller Save"))
    save_ = std::move(save);
  for (const auto database : handler_.skinProviders) InitProvider(*database);
  UpdateSave();
}

void SkinController::InitProvider(AbstractSkinDatabase& database) {
  database.Init();
  for (ISkinData* skin : database.AllSkins()) {
    // The first skin of the database whose hash is in the save wins: with 11 and 42 saved, a
    // database holding 10 and 42 selects 42.
    if (std::ranges::count(save_->selectedSkins, skin->Hash()) == 0) continue;
    selectedSkins_[database] = skin;
    return;
  }
  UnlockAndSelectDefaultSkin(database);
}

void SkinController::UnlockAndSelectDefaultSkin(AbstractSkinDatabase& database) {
  // Returns before the map is touched, so an empty database gets no entry and GetSelectedSkin
  // gives null.
  if (database.SkinsCount() == 0) return;
  ISkinData* skin = selectedSkins_[database] = database.GetSkinData(0);
  skin->Unlock();
}

void SkinController::UpdateSave() {
  std::vector<int> hashes;
  for (const auto database : handler_.skinProviders) {
    if (const ISkinData* skin = GetSelectedSkin(*database)) hashes.push_back(skin->Hash());
  }
  // The exchange stores the new list and returns the old one, so a save is requested only on a
  // real change: {11, 42} to {11, 43} asks for one.
  if (std::exchange(save_->selectedSkins, hashes) != hashes) SaveController::MarkAsSaveIsRequired();
}

ISkinData* SkinController::GetSkinData(std::string_view id) const {
  const int hash = NameHash(id);
  for (const auto database : handler_.skinProviders) {
    for (ISkinData* skin : database->AllSkins()) {
      if (skin->Hash() == hash) return skin;
    }
  }
  engine::LogError("[Skin Controller] There are no skin with id:'{}' in any connected skin databases", id);
  return nullptr;
}

ISkinData* SkinController::GetSelectedSkin(AbstractSkinDatabase& database) const {
  const auto found = selectedSkins_.find(database);
  return found == selectedSkins_.end() ? nullptr : found->second;
}

ISkinData* SkinController::GetRandomSkin(AbstractSkinDatabase& database) const {
  return database.SkinsCount() == 0 ? nullptr
                                    : database.GetSkinData(engine::Random::Range(0, database.SkinsCount()));
}

std::vector<ISkinData*> SkinController::GetUnlockedSkins(AbstractSkinDatabase& database) const {
  auto skins = database.AllSkins();
  std::erase_if(skins, [](const ISkinData* skin) { return !skin->IsUnlocked(); });
  return skins;
}

bool SkinController::IsSkinSelected(std::string_view id) const {
  const ISkinData* skin = GetSkinData(id);
  return skin && IsSkinSelected(*skin);
}

bool SkinController::IsSkinSelected(const ISkinData& skin) const {
  return std::ranges::any_of(selectedSkins_, [&skin](const auto& entry) { return entry.second == &skin; });
}

bool SkinController::IsSkinUnlocked(std::string_view id) const {
  const ISkinData* skin = GetSkinData(id);
  return skin && skin->IsUnlocked();
}

void SkinController::SelectSkin(std::string_view id) {
  if (ISkinData* skin = GetSkinData(id)) SelectSkin(*skin);
}

void SkinController::SelectSkin(ISkinData& skin) {
  // Map and save come before the event, so listeners see the new selection. Selecting the same
  // skin again still raises it.
  selectedSkins_[skin.SkinsProvider()] = &skin;
  UpdateSave();
  SkinSelected.Invoke(skin);
}

void SkinController::UnlockSkin(std::string_view id, bool select) {
  if (ISkinData* skin = GetSkinData(id)) UnlockSkin(*skin, select);
}

void SkinController::UnlockSkin(ISkinData& skin, bool select) {
  skin.Unlock();
  SkinUnlocked.Invoke(skin);
  if (select) SelectSkin(skin);
}

}  // namespace Pipkin
