#pragma once

#include "engine/scene/call_list.h"
#include "engine/scene/find.h"
#include "engine/scene/sole_instance.h"

/// Erases the typed save and the preferences. It spares the place of the streamed assets, and the texts of
/// saves that could not be read, from which a player's progress may yet be recovered.
void WipeSavedState();

/// A check of the saved state, which `T::Initialize` makes when the one instance of `T` starts.
template <class T>
class SaveGuard : public engine::Component {
 public:
  static void Describe(engine::Type<SaveGuard>& type) {
    type.Field("OnInitialized", &SaveGuard::OnInitialized);
  }

  /// The one known, else the first in the loaded scenes, else a new one, which is initialised at once.
  static engine::Ref<T> Instance() {
    if (!instance_) instance_ = engine::FindComponent<T>();
    if (instance_) return instance_;
    instance_ = engine::SceneObject::Create(std::string(engine::TypeName<T>()))->template AddComponent<T>();
    instance_->Initialize();
    return instance_;
  }

  /// Raised after every check.
  engine::CallList<> OnInitialized;

  bool Initialized() const { return initialized_; }

 protected:
  void Finish() {
    initialized_ = true;
    OnInitialized.Invoke();
  }

 private:
  void OnStart() override {
    if (engine::ClaimInstance(instance_, static_cast<T&>(*this))) instance_->Initialize();
  }

  static inline engine::Ref<T> instance_;
  bool initialized_ = false;
};
