#pragma once

#include "platform/sound_device.h"

// The sound device over the sound server's client library is built as a
// module of its own, loaded from the program's folder on first use.
namespace sound_module {

// It lies in a folder of its own beside the program, one the dynamic linker
// never looks in, so that installing it asks for no ldconfig.
inline constexpr char folder[] = "modules";
inline constexpr char fileName[] = "quintroll_sound"; // libquintroll_sound.so
inline constexpr char factoryName[] = "quintroll_make_sound_device";
using Factory = SoundDevice* (*)(const QString& programFolder);

} // namespace sound_module
