#pragma once

#include <QString>

class QFocusEvent;
class QLineEdit;
class QWidget;

// Leaving a field is the user moving on to another control of the same window: Tab or Shift+Tab,
// a click, Enter moving along, or the program putting the focus elsewhere. A message box, a modal
// window, a context menu or another application taking the focus for a while is not leaving: the
// field gets the focus back as it was, so what it shows must not change meanwhile (what is saved is
// what is on screen).
namespace FieldLeave {

// Whether this focus-out of `field` is the user leaving it.
bool isLeaving(const QWidget &field, const QFocusEvent &event);

// Each time the user leaves `edit` with a text that is empty after trimming, it is given `refill`.
void refillWhenLeftEmpty(QLineEdit *edit, const QString &refill);

} // namespace FieldLeave
