#pragma once

/// Also gives the flowchart layer the game's dialogs and translations.
void RegisterNarrativeTypes();
