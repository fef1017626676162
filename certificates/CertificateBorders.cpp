/*
 * Builds border identifiers and resource paths from design numbers; a text counts as known only if
 * it equals one of the kCount identifiers, each regenerated for the comparison.
 */
#include "certificates/CertificateBorders.h"

using namespace Qt::StringLiterals;

namespace CertificateBorders {

QString id(int design)
{
    // The number is padded to two digits: 7 gives "bordo_07" and 10 gives "bordo_10".
    return u"bordo_"_s + QString::number(design).rightJustified(2, u'0');
}

QString defaultId() { return id(1); }

bool isKnown(QStringView text)
{
    for (int design = 1; design <= kCount; ++design)
        if (text == id(design))
            return true;
    return false;
}

QString picture(QStringView text)
{
    return isKnown(text) ? u":/certificates/"_s + text + u".svg"_s : QString();
}

QString pagePicture(QStringView text)
{
    return isKnown(text) ? picture(text) : picture(defaultId());
}

} // namespace CertificateBorders
