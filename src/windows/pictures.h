#pragma once

#include <QString>

// The window pictures by name; the desktop views draw them (artwork.h).
namespace pictures {
inline const QString card = QStringLiteral("card");
inline const QString tray = QStringLiteral("tray");
inline const QString logo = QStringLiteral("logo");
inline const QString splash = QStringLiteral("splash");
inline const QString aboutStrip = QStringLiteral("aboutStrip");
} // namespace pictures
