/*
 * Declares the bridge through which flowcharts find, read and write save variables; it has no data
 * of its own, so even `Write` can be const.
 */
#pragma once

#include "flowkit/variables/save_link.h"

/// Links flowchart variables to `SaveManager`.
class SaveManagerLink final : public Flowkit::SaveLink {
 public:
  std::optional<std::string> PathOf(const std::string& id) const override;
  std::optional<std::string> IdOf(const std::string& path) const override;
  std::optional<Flowkit::Value> Read(const std::string& id, const Flowkit::Value& model) const override;
  void Write(const std::string& id, const Flowkit::Value& value) const override;
};
