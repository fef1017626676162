#pragma once

#include <QString>

// Who opened a secondary window. The opener writes the tag's text into the window's hidden label
// lblMemory before showing it; the window reads that text once into this enum and decides on the
// enum alone.
enum class CallerTag {
    Other,     // any text that names no caller
    Studenti,  // the trainee workspace
    Corsi,     // the lesson workspace
    CorsiData, // the date dialog of the lesson workspace
    Euro01,    // the webcam window opened by the trainee workspace
    Avvio,     // course catalogue windows: back to the start screen
    Creazione, // course catalogue windows: on to creating a course
    Apertura,  // course catalogue windows: on to opening a course
};

QString callerTagText(CallerTag tag);

// The tag named by exactly this text (callers that ignore surrounding blanks trim first).
CallerTag callerTagFromText(const QString &text);
