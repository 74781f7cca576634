#pragma once

/// Also gives the flowchart layer the game's dialogs, translations and save.
void RegisterNarrativeTypes();
