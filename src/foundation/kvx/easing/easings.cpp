/*
 * Builds a map from combined flags to the functions of EasingCurves, once, at the first lookup.
 * Both GetValue overloads read that map and differ in how they meet an unknown key.
 */
#include "foundation/kvx/easing/easings.h"

namespace KVX_Framework::Easings {
namespace {

using EasingCurves::GetEaseFunc;
using EasingCurves::List;

// Quad with In is 16384 | 4 = 16388, which is EaseInQuad.
All Unite(Mode mode, int type) { return static_cast<All>(static_cast<int>(mode) | type); }

std::map<All, EasingCurves::Function> MakeTable() {
  std::map<All, EasingCurves::Function> table{{All::Linear, GetEaseFunc(List::Linear)},
                                              {All::Quadratic, GetEaseFunc(List::Quadratic)},
                                              {All::Spring, GetEaseFunc(List::Spring)}};
  // The families' flags rise in the order of the list.
  int member = static_cast<int>(List::EaseInQuad);
  // Doubling moves on to the next family's flag, giving ten rounds from Quad to Elastic.
  for (int family = static_cast<int>(Type::Quad); family <= static_cast<int>(Type::Elastic); family *= 2) {
    for (const Mode mode : {Mode::In, Mode::Out, Mode::InOut}) {
      // `member` advances in step with the modes, so their order here must match the list's in,
      // out, in-out.
      table[Unite(mode, family)] = GetEaseFunc(static_cast<List>(member++));
    }
  }
  return table;
}

}  // namespace

const std::map<All, EasingCurves::Function>& Functions() {
  static const auto table = MakeTable();
  return table;
}

float GetValue(Mode mode, Type type, float time) {
  // Linear pairs only with Basic: 1024 | 2 is a key, 1024 | 4 is not.
  const auto found = Functions().find(Unite(mode, static_cast<int>(type)));
  return found == Functions().end() ? -1 : found->second(time);
}

float GetValue(All ease, float time) { return Functions().at(ease)(time); }

}  // namespace KVX_Framework::Easings
