#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// A Qt Linguist .ts file as the translation checks read it: each message
// with its context, source, translations (one, or one per plural form) and
// type ("" when finished, "unfinished", "vanished", "obsolete").
struct TsMessage {
    QString context;
    QString source;
    QStringList translations;
    QString type;
    bool plural = false;
};

std::vector<TsMessage> readTs(const QByteArray& xml);

// What is wrong with one language's messages, a line each naming the text:
// unfinished or gone messages, lost or added placeholders (%1..%9, %n),
// and accelerator letters used twice within a menu (a context whose name
// ends in "Menu" or is "MenuBar").
QStringList tsFaults(const std::vector<TsMessage>& messages);
