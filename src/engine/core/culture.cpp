/*
 * Each thread has its own current culture; a reference from Current shows whatever that thread
 * sets later.
 */
#include "engine/core/culture.h"

#include <utility>

namespace engine {
namespace {

thread_local Culture current;

}  // namespace

const Culture& Culture::Invariant() {
  static const Culture invariant;
  return invariant;
}

const Culture& Culture::Current() { return current; }

void Culture::SetCurrent(Culture culture) { current = std::move(culture); }

}  // namespace engine
