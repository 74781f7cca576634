#pragma once

/// A lesson that pops up inside a level.
class PopUpsTutorial {
 public:
  /// While one is showing, power-ups refuse.
  static inline bool IsActive = false;
};
