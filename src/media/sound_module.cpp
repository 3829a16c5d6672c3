#include "media/qt_sound_device.h"
#include "media/sound_module.h"

#include <QAudioDevice>
#include <QMediaDevices>

namespace {

// Without a sound server Qt's audio back end and every player would each
// say so, a warning per sound; the game says it once, in its own words.
bool hasSoundOutput()
{
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const bool found = !QMediaDevices::audioOutputs().isEmpty();
    qInstallMessageHandler(previous);
    return found;
}

} // namespace

// Named as sound_module::factoryName, which the loader asks for.
extern "C" Q_DECL_EXPORT SoundDevice* quintroll_make_sound_device(const QString& programFolder)
{
    return hasSoundOutput() ? new QtSoundDevice(programFolder) : nullptr;
}
