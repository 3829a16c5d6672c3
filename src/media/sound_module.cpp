#include "media/pulse_sound_device.h"
#include "media/sound_module.h"

// Named as sound_module::factoryName, which the loader asks for.
extern "C" Q_DECL_EXPORT SoundDevice* quintroll_make_sound_device(const QString& programFolder)
{
    return new PulseSoundDevice(programFolder);
}
