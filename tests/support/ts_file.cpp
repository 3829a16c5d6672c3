/*
 * Reads the messages out of a .ts file and lists what is wrong with them. readTs gives each
 * message the context named before it and leaves the message's inside to readMessage; tsFaults
 * then checks type, placeholders and menu letters. A parse error becomes one more message, of type
 * unreadable, so tsFaults reports a broken file the way it reports an unfinished text.
 */
#include "ts_file.h"

#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

// Starts on the message's start tag and ends on its end tag. Each branch must consume its whole
// element, or the loop would take a child's end for the message's.
void readMessage(QXmlStreamReader& xml, TsMessage& m)
{
    m.plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            if (!m.plural) {
                m.translations << xml.readElementText();
                continue;
            }
            while (xml.readNextStartElement())
                m.translations << xml.readElementText();
        } else {
            xml.skipCurrentElement();
        }
    }
}

QStringList placeholders(const QString& text)
{
    // Only the digit or n is kept, so %L1 equals %1, and once sorted "%2 of %1" and "%1: %2" both
    // give 1,2.
    static const QRegularExpression marker(QStringLiteral("%L?([1-9]|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& m : marker.globalMatch(text))
        found << m.captured(1);
    found.sort();
    found.removeDuplicates();
    return found;
}

bool isMenu(const QString& context)
{
    return context.endsWith(QLatin1String("Menu")) || context == QLatin1String("MenuBar");
}

// The letter after a single '&' ("&&" is a literal ampersand).
QChar accelerator(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1].toLower();
        // Steps over the second '&' of a pair: in "A&&&B" the first two are literal and the third
        // marks b.
        ++i;
    }
    return {};
}

QString named(const TsMessage& m)
{
    return m.context + QStringLiteral(" \"") + m.source + u'"';
}

} // namespace

std::vector<TsMessage> readTs(const QByteArray& data)
{
    std::vector<TsMessage> messages;
    QXmlStreamReader xml(data);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            TsMessage m{context, {}, {}, {}, false};
            readMessage(xml, m);
            messages.push_back(m);
        }
    }
    if (xml.hasError())
        messages.push_back({QStringLiteral("(file)"), xml.errorString(), {}, QStringLiteral("unreadable"), false});
    return messages;
}

QStringList tsFaults(const std::vector<TsMessage>& messages)
{
    QStringList faults;
    QMap<QString, QMap<QChar, QString>> letters; // menu -> letter -> its text
    for (const TsMessage& m : messages) {
        if (!m.type.isEmpty()) {
            faults << named(m) + QStringLiteral(" is ") + m.type;
            continue;
        }
        const QStringList wanted = placeholders(m.source);
        // A plural form may leave out %n, as "one die" does for "%n dice": with %n added back its
        // placeholders match. A lost %1 is still a fault.
        for (const QString& t : m.translations) {
            if (t.isEmpty())
                faults << named(m) + QStringLiteral(" has an empty translation");
            else if (placeholders(t) != wanted && !(m.plural && placeholders(t + QStringLiteral("%n")) == wanted))
                faults << named(m) + QStringLiteral(" has \"") + t + QStringLiteral("\": placeholders ") +
                              placeholders(t).join(u',') + QStringLiteral(" for ") + wanted.join(u',');
        }
        if (!isMenu(m.context) || m.translations.isEmpty())
            continue;
        const QChar letter = accelerator(m.translations.front());
        if (letter.isNull())
            continue;
        // A new letter starts with an empty holder. The latest text takes the letter over, so of
        // &File, &Find and &Fold the third is reported against &Find.
        QString& holder = letters[m.context][letter];
        if (!holder.isEmpty())
            faults << named(m) + QStringLiteral(": its letter ") + letter + QStringLiteral(" is also that of \"") +
                          holder + u'"';
        holder = m.translations.front();
    }
    return faults;
}
