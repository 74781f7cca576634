/*
 * Declares the call that registers the monetization types with the engine.
 */
#pragma once

void RegisterMonetizationTypes();
