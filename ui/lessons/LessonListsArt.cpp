#include "ui/lessons/LessonListsArt.h"

#include <QtGlobal>
#include <QDir>

// The resource initialiser of a static library must be called from the global namespace.
static void initLessonListsResources()
{
    Q_INIT_RESOURCE(lessonlists);
}

void loadLessonListsArt()
{
    static const bool loaded = (initLessonListsResources(), true);
    Q_UNUSED(loaded);
}
