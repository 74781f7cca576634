/*
 * Holds a list of characters as a flowchart variable, for Conversation to search by name.
 */
#pragma once

#include <vector>

#include "flowkit/variables/variable.h"

namespace Flowkit {

class Character;

/// A flowchart's cast.
class CharacterCollection final : public Variable {
 public:
  static void Describe(engine::Type<CharacterCollection>& type) {
    type.Base<Variable>().Field("value", &CharacterCollection::characters_);
  }

  // Refers to the collection's own list; entries can be empty, so check each before use.
  const std::vector<engine::Ref<Character>>& GetAllValues() const { return characters_; }

 private:
  std::vector<engine::Ref<Character>> characters_;
};

}  // namespace Flowkit
