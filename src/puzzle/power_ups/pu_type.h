#pragma once

/// The member names are also the names of the saved counts, and the ids in analytics.
enum class PUType { Undo, Shuffle, Hint, ExtraSlot };
