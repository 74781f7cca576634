#pragma once

/// Lets a test canvas name the samples. No shipped scene holds one.
void RegisterSampleTypes();
