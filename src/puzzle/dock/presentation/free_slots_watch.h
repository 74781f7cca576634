#pragma once

/// Notices, when asked once a frame, that the dock's count of free slots has changed since it was last asked:
/// undo, a revive, the extra slot and a triple leaving all change it without adding a tile.
class FreeSlotsWatch {
 public:
  /// False while there is no dock.
  bool Changed();

 private:
  int seen_ = -1;
};
