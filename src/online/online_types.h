/*
 * Declares the one call that hooks up and registers the online types.
 */
#pragma once

void RegisterOnlineTypes();
