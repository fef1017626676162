#pragma once

#include <QString>

class QWidget;
struct Context;

// The trainee workspace's code button: the fiscal code window, or the VAT number window for a field
// of digits only, built afresh with the field's trimmed text, shown modally and destroyed.
void openIdentifierCheck(Context &context, QWidget *parent, const QString &fieldText);
