#pragma once

#include <string_view>

/// Copies the "Firebase" member of a device's database record into the preferences, and tells analytics of
/// each value that is new. A record that is not complete and well formed changes nothing.
void MirrorDeviceRecord(std::string_view json);
