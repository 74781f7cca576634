#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A counted hold on assets that arrive in a later frame. Dropping it releases nothing: call `Release`.
class AssetLoad final : public AsyncOperation {
 public:
  bool Succeeded() const { return IsDone() && error_.empty(); }
  const std::string& Error() const { return error_; }

  /// The first result that is a `T`, in the sense of `Assets::Load`; none until the load has succeeded.
  template <class T>
  Ref<T> Result() const {
    const auto results = Results<T>();
    return results.empty() ? nullptr : results.front();
  }
  template <class T>
  std::vector<Ref<T>> Results() const {
    return SceneObject::RefsFrom<T>(Results(&CastTo<T>));
  }

  /// Finishes the load inside the call.
  void WaitForCompletion();

  /// An asset is unloaded with its last hold, unless it was also loaded by path or named by other content.
  /// A load that is released before it is done ends as a failure. Releasing again does nothing.
  void Release();
  bool IsReleased() const { return released_; }

 private:
  friend class AssetStreamer;

  std::vector<ObjectId> Results(Caster cast) const;

  std::vector<std::string> paths_;
  std::vector<Ref<Object>> held_;
  std::string error_;
  /// Its assets are held, or have failed; it may still be waiting for their art.
  bool read_ = false;
  bool released_ = false;
};

using AssetHandle = std::shared_ptr<AssetLoad>;

/// A key is an asset's path.
AssetHandle StreamAsset(std::string_view key);

/// An asset's labels are the names of the folders that it is in.
AssetHandle StreamLabel(std::string_view label);

/// A field that names an asset without loading it. In content it is the asset's path, which must exist.
struct AssetReference {
  std::string key;

  bool IsSet() const { return !key.empty(); }
  AssetHandle Stream() const { return StreamAsset(key); }
  bool operator==(const AssetReference&) const = default;
};

template <>
struct Codec<AssetReference> : PlainCodec<AssetReference> {
  static void Read(const Reader& in, AssetReference& reference);
  static void Write(const Writer& out, const AssetReference& reference) { out.Text(reference.key); }
};

}  // namespace engine
