/*
 * Declares the single call that registers the meta layer's types.
 */
#pragma once

void RegisterMetaTypes();
