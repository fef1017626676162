/*
 * Maps the prompter's button index to an answer: index 0 overwrites, index 1 shows the other
 * version, and any other index cancels.
 */
#include "ui/widgets/ChangedElsewhere.h"

ChangedElsewhereAnswer askChangedElsewhere(Prompter &prompter, QWidget *parent)
{
    const QStringList buttons = changedElsewhereButtons();
    const int pressed = prompter.ask(parent, SaveMessages::changedElsewhere(), buttons);
    switch (pressed) {
    case 0: return ChangedElsewhereAnswer::Overwrite;
    case 1: return ChangedElsewhereAnswer::ShowOther;
    default: return ChangedElsewhereAnswer::Cancel;
    }
}
