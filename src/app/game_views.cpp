/*
 * Joins the artwork and the movie player into the kit the views draw with. The folder list is
 * worked out once per kit, and the factory lambda carries its own copy for each picture it builds.
 */
#include "app/game_views.h"

#include "media/movie_view.h"
#include "windows/artwork.h"
#include "windows/language.h"
#include "windows/window_pictures.h"

QStringList pictureFolders(const QString& programFolder, const QString& language)
{
    if (language.isEmpty())
        return {programFolder};
    return {language::folder(programFolder, language), programFolder};
}

ViewKit gameViewKit(const QString& programFolder, const QString& language)
{
    return {
        windowPicture,
        artwork::icon(),
        [folders = pictureFolders(programFolder, language)](AnimatedPicture& control, QWidget* parent) {
            return new MovieView(control, folders, parent);
        },
    };
}
