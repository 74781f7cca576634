#pragma once

#include <string>

#include "qa/cheats/cheat_definition.h"

/// The testers' entry points, which every game on this framework has.
class VezirivezurevCheats : public CheatDefinition {
 public:
  static void Declare(CheatDeclaration<VezirivezurevCheats>& cheats);

  /// Closes every other popup first.
  static void OpenCheatsPopup();
  /// Redeems a code at the QA server.
  static void RunCheat(const std::string& cheat, const std::string& parameter);
  /// A name without "@" is taken to be at the setting "qa.mailDomain".
  static void SubscribeUser(const std::string& email);
  // A key is an integer of six characters.
  static void VerifyUser(const std::string& key);
  static void DownloadSnapshot(const std::string& key);
  /// Switches the touch overlay on, or off again.
  static void ShowPointers(bool withCross);
  static void OpenCCPAPopup();
  static void OpenGDPRPopup();
  static void OpenIronsourceTestSuite();

 private:
  // Opting out takes effect at the next launch, so the game then offers only to quit.
  static void SetGDPRTracking(bool value);
  static void SetCCPATracking(bool value);
  static void AskToQuit();
  static void QuitApp();
};
