#pragma once

#include <map>
#include <string>

enum class ProvidersID { Email, Google, Apple };

/// What Firebase calls each way of signing in.
class AuthProvidersManager {
 public:
  /// Empty until `GenerateProviders`.
  std::map<ProvidersID, std::string> providers;

  void GenerateProviders() {
    providers = {{ProvidersID::Email, "password"},
                 {ProvidersID::Google, "google.com"},
                 {ProvidersID::Apple, "apple.com"}};
  }
};
