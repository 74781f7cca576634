#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/asset.h"
#include "pipkin/save/save_object.h"

namespace Pipkin {

class AbstractSkinDatabase;

/// One look that the player can own. It lasts as long as its database.
class ISkinData {
 public:
  virtual ~ISkinData() = default;
  virtual const std::string& ID() const = 0;
  /// What a selection is saved as.
  virtual int Hash() const = 0;
  virtual bool IsUnlocked() const = 0;
  virtual engine::Ref<AbstractSkinDatabase> SkinsProvider() const = 0;
  virtual void Initialise(AbstractSkinDatabase& provider) = 0;
  virtual void Unlock() = 0;
};

/// A skin whose unlocking is saved under its id.
class AbstractSkinData : public ISkinData {
 public:
  static void Describe(engine::Type<AbstractSkinData>& type) { type.Field("id", &AbstractSkinData::id_); }

  const std::string& ID() const override { return id_; }
  int Hash() const override { return hash_; }
  bool IsUnlocked() const override { return save_->IsUnlocked; }
  engine::Ref<AbstractSkinDatabase> SkinsProvider() const override { return skinsProvider_; }
  void Initialise(AbstractSkinDatabase& provider) override;
  void Unlock() override;

 private:
  std::string id_;
  int hash_ = 0;
  engine::Ref<AbstractSkinDatabase> skinsProvider_;
  std::shared_ptr<SkinSave> save_ = std::make_shared<SkinSave>();
};

/// The skins of one thing, of which one is selected. The first is the default.
class AbstractSkinDatabase : public engine::Asset {
 public:
  virtual int SkinsCount() const = 0;
  virtual std::type_index SkinType() const = 0;
  virtual ISkinData* GetSkinData(int index) = 0;
  /// Null when there is none.
  virtual ISkinData* GetSkinData(std::string_view id) = 0;
  virtual void Init() = 0;

  std::vector<ISkinData*> AllSkins();
};

template <std::derived_from<ISkinData> T>
class GenericSkinDatabase : public AbstractSkinDatabase {
 public:
  static void Describe(engine::Type<GenericSkinDatabase>& type) {
    type.Field("skins", &GenericSkinDatabase::skins);
  }

  std::vector<T> skins;

  int SkinsCount() const override { return static_cast<int>(skins.size()); }
  std::type_index SkinType() const override { return typeid(T); }
  T* GetSkinData(int index) override { return &skins.at(index); }
  T* GetSkinData(std::string_view id) override {
    const auto found = std::ranges::find(skins, id, &T::ID);
    return found == skins.end() ? nullptr : &*found;
  }
  void Init() override {
    for (T& skin : skins) skin.Initialise(*this);
  }
};

/// The databases of a game. Types are those of the databases, and must match exactly.
struct SkinsHandler {
  static void Describe(engine::Type<SkinsHandler>& type) {
    type.Field("skinProviders", &SkinsHandler::skinProviders);
  }

  std::vector<engine::Ref<AbstractSkinDatabase>> skinProviders;

  int ProvidersCount() const { return static_cast<int>(skinProviders.size()); }
  const auto& SkinsProviders() const { return skinProviders; }
  engine::Ref<AbstractSkinDatabase> GetSkinsProvider(int index) const { return skinProviders.at(index); }
  engine::Ref<AbstractSkinDatabase> GetSkinsProvider(std::type_index type) const;
  bool HasSkinsProvider(std::type_index type) const { return bool(GetSkinsProvider(type)); }
  bool HasSkinsProvider(engine::Ref<AbstractSkinDatabase> database) const;
};

}  // namespace Pipkin
