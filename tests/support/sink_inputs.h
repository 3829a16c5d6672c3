#pragma once

// The streams open on the sound server the tests run against, as pactl
// lists them.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

struct SinkInputs {
    int open = 0;
    int corked = 0; // of the open ones, those that play nothing until told
};

inline SinkInputs sinkInputs()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"),
                {QStringLiteral("--format=json"), QStringLiteral("list"), QStringLiteral("sink-inputs")});
    pactl.waitForFinished();
    SinkInputs inputs;
    const QJsonArray listed = QJsonDocument::fromJson(pactl.readAllStandardOutput()).array();
    for (const QJsonValue input : listed) {
        ++inputs.open;
        inputs.corked += input[QLatin1String("corked")].toBool() ? 1 : 0;
    }
    return inputs;
}
