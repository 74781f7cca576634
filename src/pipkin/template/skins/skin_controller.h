#pragma once

#include <unordered_map>

#include "engine/scene/component.h"
#include "pipkin/template/skins/skin_database.h"

namespace Pipkin {

struct SkinControllerSave final : ISaveObject {
  static void Describe(engine::Type<SkinControllerSave>& type) {
    type.Field("selectedSkins", &SkinControllerSave::selectedSkins);
  }

  /// The hash of each database's selection.
  std::vector<int> selectedSkins;
};

/// Which skins are unlocked and selected. Put it after the `Initializer` and before the offers of skins.
/// An id that no skin has is logged, and changes nothing.
class SkinController final : public engine::Component {
 public:
  static void Describe(engine::Type<SkinController>& type) {
    type.Field("handler", &SkinController::handler_);
  }
  static engine::Ref<SkinController> Instance() { return instance_; }

  // Listeners go with their owners, and so with their world.
  static inline engine::Event<ISkinData&> SkinUnlocked;
  static inline engine::Event<ISkinData&> SkinSelected;

  void Init();
  void InitProvider(AbstractSkinDatabase& database);
  void UpdateSave();
  const SkinsHandler& Handler() const { return handler_; }

  // Null when there is none.
  ISkinData* GetSkinData(std::string_view id) const;
  ISkinData* GetSelectedSkin(AbstractSkinDatabase& database) const;
  ISkinData* GetRandomSkin(AbstractSkinDatabase& database) const;
  std::vector<ISkinData*> GetUnlockedSkins(AbstractSkinDatabase& database) const;
  bool IsSkinSelected(std::string_view id) const;
  bool IsSkinSelected(const ISkinData& skin) const;
  bool IsSkinUnlocked(std::string_view id) const;

  void SelectSkin(std::string_view id);
  void SelectSkin(ISkinData& skin);
  void UnlockSkin(std::string_view id, bool select = false);
  void UnlockSkin(ISkinData& skin, bool select = false);
  /// Raises no event, and leaves the saved selections alone.
  void UnlockAndSelectDefaultSkin(AbstractSkinDatabase& database);

  /// None without a database of exactly that class. The other calls by class throw then.
  template <class Database>
  engine::Ref<Database> GetProvider() const {
    return handler_.GetSkinsProvider(typeid(Database)).template As<Database>();
  }
  template <class Database>
  ISkinData* GetSelectedSkin() const {
    return GetSelectedSkin(*GetProvider<Database>());
  }
  template <class Database>
  ISkinData* GetRandomSkin() const {
    return GetRandomSkin(*GetProvider<Database>());
  }
  template <class Database>
  std::vector<ISkinData*> GetUnlockedSkins() const {
    return GetUnlockedSkins(*GetProvider<Database>());
  }
  template <class Database>
  void UnlockAndSelectDefaultSkin() {
    UnlockAndSelectDefaultSkin(*GetProvider<Database>());
  }

 private:
  void OnCreate() override { Init(); }

  // Handles, which read as none once their world has gone.
  static inline engine::Ref<SkinController> instance_;
  SkinsHandler handler_;
  std::shared_ptr<SkinControllerSave> save_ = std::make_shared<SkinControllerSave>();
  std::unordered_map<engine::Ref<AbstractSkinDatabase>, ISkinData*> selectedSkins_;
};

}  // namespace Pipkin
