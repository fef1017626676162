#pragma once

#include "certificates/Log.h"
#include "core/PictureFile.h"

// The logo of certificate n: program folder + "Attestati/Logo_" + n + ".jpg", a JPEG of the picture
// at its own size, whatever format it was loaded from. Logo failures are silent on screen (the
// caller shows the placeholder logo) and logged.
inline constexpr PictureFolder kLogoFiles{u"Attestati", u"Logo_", lcCertificates};
