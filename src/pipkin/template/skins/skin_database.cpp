/*
 * Ties a skin to its saved unlock state and its database, and finds databases by type or identity.
 */
#include "pipkin/template/skins/skin_database.h"

#include <algorithm>

#include "pipkin/save/save_controller.h"

namespace Pipkin {

void AbstractSkinData::Initialise(AbstractSkinDatabase& provider) {
  hash_ = NameHash(id_);
  skinsProvider_ = provider;
  // Without a save object the skin keeps the one it was built with, so save_ stays non-null.
  if (auto save = SaveController::GetSaveObject<SkinSave>(id_)) save_ = std::move(save);
}

void AbstractSkinData::Unlock() {
  // The exchange yields the old flag, so repeated unlocks request no further save.
  if (!std::exchange(save_->IsUnlocked, true)) SaveController::MarkAsSaveIsRequired();
}

std::vector<ISkinData*> AbstractSkinDatabase::AllSkins() {
  std::vector<ISkinData*> skins;
  skins.reserve(std::size_t(std::max(SkinsCount(), 0)));
  for (int index = 0; index < SkinsCount(); ++index) skins.push_back(GetSkinData(index));
  return skins;
}

engine::Ref<AbstractSkinDatabase> SkinsHandler::GetSkinsProvider(std::type_index type) const {
  for (const auto database : skinProviders) {
    // Dereferenced so that typeid gives the dynamic type.
    const AbstractSkinDatabase& held = *database;
    if (type == typeid(held)) return database;
  }
  return nullptr;
}

bool SkinsHandler::HasSkinsProvider(engine::Ref<AbstractSkinDatabase> database) const {
  return std::ranges::count(skinProviders, database) > 0;
}

}  // namespace Pipkin
