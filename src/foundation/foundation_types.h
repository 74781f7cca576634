#pragma once

void RegisterFoundationTypes();
