/*
 * Declares the one call that registers the puzzle's types.
 */
#pragma once

void RegisterPuzzleTypes();
