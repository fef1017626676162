#include "HelpTexts.h"

using namespace Qt::StringLiterals;

namespace HelpTexts {

HelpTopic general()
{
    return {u"Uno sguardo a Lievitora"_s, {}};
}

HelpTopic students()
{
    return {u"App Archivio Iscritti"_s, {}};
}

QList<HelpTopic> all()
{
    return {general(), students()};
}

} // namespace HelpTexts
