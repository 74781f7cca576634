#pragma once

#include <string>

namespace engine {

/// The patterns behind the standard date texts. Numbers are written the same way in every culture.
struct Culture {
  std::string shortDatePattern = "MM/dd/yyyy";
  std::string longTimePattern = "HH:mm:ss";
  std::string fullDateTimePattern = "dddd, dd MMMM yyyy HH:mm:ss";

  static const Culture& Invariant();

  /// The culture of the calling thread: the invariant one until `SetCurrent`.
  static const Culture& Current();
  static void SetCurrent(Culture culture);
};

}  // namespace engine
