#pragma once

#include "core/HelpTexts.h"

// The help pages of the course catalogue and of the lesson workspace.
namespace CourseHelp {

HelpTopic catalogue(); // "Gestione corsi e lezioni": the course menu, new course and course list
HelpTopic lessons();   // "App Prenotazione Lezioni": the lesson workspace

} // namespace CourseHelp
