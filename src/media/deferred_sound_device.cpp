#include "media/deferred_sound_device.h"

#include "media/sound_module.h"

#include <QDir>
#include <QLibrary>

DeferredSoundDevice::DeferredSoundDevice(const QString& programFolder) : programFolder_(programFolder) {}

DeferredSoundDevice::~DeferredSoundDevice() = default;

SoundDevice* DeferredSoundDevice::device()
{
    if (tried_)
        return device_.get();
    tried_ = true;
    // The module stays loaded for the rest of the program.
    QLibrary module(QDir(programFolder_).filePath(QString::fromLatin1(sound_module::folder) + QLatin1Char('/') +
                                                 QString::fromLatin1(sound_module::fileName)));
    const auto make = reinterpret_cast<sound_module::Factory>(module.resolve(sound_module::factoryName));
    if (!make) {
        qWarning("Quintroll plays no sound: %s", qPrintable(module.errorString()));
        return nullptr;
    }
    device_.reset(make(programFolder_));
    device_->onDone = [this] {
        if (onDone)
            onDone();
    };
    return device_.get();
}

void DeferredSoundDevice::sound(const QString& file)
{
    if (SoundDevice* d = device())
        d->sound(file);
}

void DeferredSoundDevice::open(const QString& file)
{
    if (SoundDevice* d = device())
        d->open(file);
}

// Before the first sound or file there is nothing to play, stop or close, so
// these never load the module.
void DeferredSoundDevice::play()
{
    if (device_)
        device_->play();
}

void DeferredSoundDevice::stop()
{
    if (device_)
        device_->stop();
}

void DeferredSoundDevice::close()
{
    if (device_)
        device_->close();
}

void DeferredSoundDevice::prepare()
{
    device();
}
