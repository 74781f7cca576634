#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Assets by path: the file's path below content/<kind>/, without its extension. `T` is an asset type; for a
/// template it is `SceneObject` or the type of a component on its top object. Loading the same path again
/// gives the same object, which stays for the rest of the run. A file that is there but wrong throws
/// `ContentError`.
class Assets {
 public:
  /// None when there is no such file, or it holds something else.
  template <class T>
  static Ref<T> Load(std::string_view path) {
    return Ref<T>::FromId(Load(path, &CastTo<T>));
  }

  /// Every `T` in and below a folder, in the order of their paths.
  template <class T>
  static std::vector<Ref<T>> LoadAll(std::string_view folder) {
    return SceneObject::RefsFrom<T>(LoadAll(folder, &CastTo<T>));
  }

  static bool Exists(std::string_view path);

  /// An asset without a file. It stays until it is given to `Destroy`.
  template <class T, class... Args>
  static Ref<T> Create(Args&&... args) {
    Register<T>();
    return Ref<T>::FromId(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  /// Such an asset, with the described fields of `original` and its name plus "(Clone)".
  template <class T>
  static Ref<T> Copy(Ref<T> original) {
    return Ref<T>::FromId(CopyOf(*original));
  }

 private:
  static ObjectId Load(std::string_view path, Caster cast);
  static std::vector<ObjectId> LoadAll(std::string_view folder, Caster cast);
  static ObjectId Adopt(std::unique_ptr<Asset> asset);
  static ObjectId CopyOf(const Asset& original);
};

}  // namespace engine
