/*
 * Deals elements from `deck_`, a shuffled copy of the list in `elements_`. GetNextElement() moves
 * an index through the deck and has Shuffle() build a new one when LeftElements() reaches 0. The
 * last element dealt is remembered, so that Shuffle() can keep it from leading the next deck if
 * the caller asked for that. `T` must be default-constructible, copyable and comparable.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/random.h"

namespace KVX_Framework {

/// Deals each element once, in random order, and then shuffles a new deck.
template <class T>
class ShuffledCollection {
 public:
  explicit ShuffledCollection(std::vector<T> array, bool preventShuffleStartsWithLastElement = false)
      : ShuffledCollection(std::make_shared<std::vector<T>>(std::move(array)),
                           preventShuffleStartsWithLastElement) {}

  /// Shares the caller's list, whose length may change only between decks.
  explicit ShuffledCollection(std::shared_ptr<const std::vector<T>> list,
                              bool preventShuffleStartsWithLastElement = false)
      : elements_(std::move(list)),
        preventShuffleStartsWithLastElement_(preventShuffleStartsWithLastElement) {
    Shuffle();
  }

  /// Throws `std::out_of_range` when there are no elements.
  T GetNextElement() {
    if (LeftElements() == 0) {
      Shuffle();
      currentShuffleListIndex_ = 0;
    }
    // The checked access is what throws for an empty list. The index has not moved by then, so a
    // later call shuffles again and sees elements added since.
    lastReturnedElement_ = deck_.at(currentShuffleListIndex_);
    ++currentShuffleListIndex_;
    return lastReturnedElement_;
  }

  // Counts by the list while the index runs through the deck. If a list of 3 grew to 5 in
  // mid-deck, this would still give 2 after the third element, and the next `at(3)` would throw.
  int LeftElements() const { return static_cast<int>(elements_->size()) - currentShuffleListIndex_; }
  const std::vector<T>& List() const { return deck_; }

 private:
  void Shuffle() {
    std::vector<T> pool = *elements_;
    for (deck_.clear(); !pool.empty();) {
      const int size = static_cast<int>(pool.size());
      // Concerns the first draw of a deck only. With a single element nothing may be held back, or
      // the drawing loop below would never end.
      const bool holdsBack = preventShuffleStartsWithLastElement_ && deck_.empty() && size > 1;
      const auto heldBack = holdsBack ? std::ranges::find(pool, lastReturnedElement_) : pool.end();
      // Starts out equal to `heldBack`, so that the loop draws at least once. With nothing held
      // back that is `pool.end()`, which no draw can give, so one round is enough.
      auto drawn = heldBack;
      while (drawn == heldBack) drawn = pool.begin() + engine::Random::Range(0, size);
      deck_.push_back(std::move(*drawn));
      pool.erase(drawn);
    }
  }

  std::shared_ptr<const std::vector<T>> elements_;
  int currentShuffleListIndex_ = 0;
  T lastReturnedElement_{};
  bool preventShuffleStartsWithLastElement_;
  std::vector<T> deck_;
};

}  // namespace KVX_Framework
