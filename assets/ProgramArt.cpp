#include "assets/ProgramArt.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace. Every .qrc file of this folder is named here.
void loadProgramArt()
{
    Q_INIT_RESOURCE(assets);
    Q_INIT_RESOURCE(certificates);
    Q_INIT_RESOURCE(backup);
    Q_INIT_RESOURCE(awards);
    Q_INIT_RESOURCE(lessons);
    Q_INIT_RESOURCE(lessonlists);
}
