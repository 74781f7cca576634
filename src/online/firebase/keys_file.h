/*
 * Gives two project keys by name, asking ProjectKey at each call instead of storing them.
 */
#pragma once

#include "foundation/keys/keys_file.h"

namespace Firebase {

struct KeysFile {
  static std::string FirebaseURL() { return ProjectKey("FirebaseURL", "https://database.example"); }
  static std::string GoogleWebClientId() { return ProjectKey("GoogleWebClientId", "xxxxxxxxxxxx"); }
};

}  // namespace Firebase
