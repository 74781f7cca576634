#pragma once

#include "flowkit/variables/variable.h"

/// A base for components that are named and scoped as variables are, without being one.
class GlimVariable : public engine::Component {
 public:
  static void Describe(engine::Type<GlimVariable>& type) {
    type.Field("scope", &GlimVariable::scope).Field("key", &GlimVariable::key);
  }

  Flowkit::VariableScope scope = Flowkit::VariableScope::Private;
  std::string key;

  virtual void OnReset() = 0;
};
