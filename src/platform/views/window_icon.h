#pragma once

#include <QIcon>

// The game's icon, drawn once.
const QIcon& windowIcon();
