/*
 * Declares the one call that registers the shell's types.
 */
#pragma once

void RegisterShellTypes();
