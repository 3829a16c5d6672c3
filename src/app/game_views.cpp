#include "app/game_views.h"

#include "media/movie_view.h"
#include "windows/artwork.h"
#include "windows/window_pictures.h"

ViewKit gameViewKit(const QString& programFolder)
{
    return {
        windowPicture,
        artwork::icon(),
        [programFolder](AnimatedPicture& control, QWidget* parent) {
            return new MovieView(control, programFolder, parent);
        },
    };
}
