/*
 * Fetches the icon at the first call and keeps it.
 */
#include "platform/views/window_icon.h"

#include "windows/artwork.h"

const QIcon& windowIcon()
{
    static const QIcon icon = artwork::icon();
    return icon;
}
