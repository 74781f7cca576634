/*
 * Declares the one call that hooks up and registers the QA tools.
 */
#pragma once

void RegisterQaTypes();
