#include "platform/views/showing_watch.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QWidget>

namespace {

// The name Qt's bridge gives its connection to the accessibility bus, and
// the paths it gives the objects there.
const QString bridgeConnection = QStringLiteral("a11y");
const QString objectPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");
const QString rootPath = QStringLiteral("/org/a11y/atspi/accessible/root");

// Each followed view with the showing last reported of it; a view starts
// unseen, as it is built before its window shows.
QHash<QWidget*, bool>& followed()
{
    static QHash<QWidget*, bool> all;
    return all;
}

bool readsShowing(QWidget& view)
{
    const QAccessible::State s = QAccessible::queryAccessibleInterface(&view)->state();
    return !s.invisible && !s.offscreen;
}

// An object on the bus, as its signals name it: (bus name, path).
QVariant reference(const QDBusConnection& bus, const QString& path)
{
    QDBusArgument ref;
    ref.beginStructure();
    ref << bus.baseService() << QDBusObjectPath(path);
    ref.endStructure();
    return QVariant::fromValue(ref);
}

// Qt's bridge sends "showing" alone for a shown or hidden object, while
// the state it reports sets "visible" from the same fact, and a reader
// wants both before it reviews an object. The signal goes out on the
// bridge's own connection, by which the reader knows the game.
void tellVisible(QWidget& view, bool on)
{
    QDBusConnection bus(bridgeConnection);
    if (!bus.isConnected())
        return;
    const QString path =
        objectPathPrefix + QString::number(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(&view)));
    QDBusMessage signal =
        QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("StateChanged"));
    signal << QStringLiteral("visible") << int(on) << 0 << QVariant::fromValue(QDBusVariant(0))
           << reference(bus, rootPath);
    bus.send(signal);
}

void tell(QWidget& view, bool showing)
{
    QAccessibleEvent event(&view, showing ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&event);
    tellVisible(view, showing);
}

} // namespace

namespace showing_watch {

void follow(QWidget& view)
{
    static const bool watching = (QObject::connect(QAbstractEventDispatcher::instance(),
                                                   &QAbstractEventDispatcher::aboutToBlock, qApp,
                                                   [] {
                                                       if (QAccessible::isActive())
                                                           report();
                                                   }),
                                  true);
    (void)watching;
    followed().insert(&view, false);
    QObject::connect(&view, &QObject::destroyed, [object = &view] { followed().remove(object); });
}

QHash<const QWidget*, bool> report()
{
    QHash<const QWidget*, bool> told;
    for (auto it = followed().begin(); it != followed().end(); ++it) {
        const bool now = readsShowing(*it.key());
        if (now != it.value()) {
            it.value() = now;
            tell(*it.key(), now);
            told.insert(it.key(), now);
        }
    }
    return told;
}

} // namespace showing_watch
