/*
 * Declares the call that registers the economy's types.
 */
#pragma once

void RegisterEconomyTypes();
