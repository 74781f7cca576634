#pragma once

#include <memory>

#include "pipkin/save/global_save.h"
#include "pipkin/save/serializer.h"

namespace Pipkin {

/// Where the save is kept.
class BaseSaveWrapper {
 public:
  /// A `DefaultSaveWrapper` unless it is replaced. It keeps nothing of a world: each call asks the
  /// world that runs for its folder, so it belongs to the process.
  static std::shared_ptr<BaseSaveWrapper> ActiveWrapper;

  virtual ~BaseSaveWrapper() = default;

  virtual GlobalSave Load(std::string_view fileName) = 0;
  /// False when it failed.
  virtual bool Save(const GlobalSave& globalSave, std::string_view fileName) = 0;
  virtual void Delete(std::string_view fileName) = 0;
  /// Whether `Save` may be called from a worker thread.
  virtual bool UseThreads() const { return false; }
};

class DefaultSaveWrapper final : public BaseSaveWrapper {
 public:
  GlobalSave Load(std::string_view fileName) override {
    return Serializer::Deserialize<GlobalSave>(fileName);
  }
  bool Save(const GlobalSave& globalSave, std::string_view fileName) override {
    return Serializer::Serialize(globalSave, fileName);
  }
  void Delete(std::string_view fileName) override { Serializer::DeleteFileAtPDP(fileName); }
  bool UseThreads() const override { return true; }
};

/// For a platform without files: it keeps nothing.
class WebGLSaveWrapper final : public BaseSaveWrapper {
 public:
  GlobalSave Load(std::string_view) override { return {}; }
  bool Save(const GlobalSave&, std::string_view) override { return true; }
  void Delete(std::string_view) override {}
};

inline std::shared_ptr<BaseSaveWrapper> BaseSaveWrapper::ActiveWrapper =
    std::make_shared<DefaultSaveWrapper>();

}  // namespace Pipkin
