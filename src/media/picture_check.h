#pragma once

#include <QString>

// Whether every frame of the picture file decodes. A file that does not is
// named once on stderr, however many views ask, and is never shown.
bool pictureDecodes(const QString& path);
