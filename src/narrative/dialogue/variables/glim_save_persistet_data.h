#pragma once

#include <string>
#include <vector>

#include "flowkit/flow/command.h"

/// Tells authors which variables are meant to be saved, and only continues: a linked variable saves itself.
class GlimSavePersistetData final : public Flowkit::Command {
 public:
  static void Describe(engine::Type<GlimSavePersistetData>& type);

  /// Their keys.
  std::vector<std::string> variables;

  std::string GetSummary() const override;
};
