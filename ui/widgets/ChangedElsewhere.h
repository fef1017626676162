#pragma once

#include "core/RecordSave.h"
#include "core/RecordVersion.h"
#include "ui/Prompter.h"

#include <type_traits>

class QWidget;

// Asks what to do with a record that another workstation saved over since it was put on screen:
// overwrite it, show the other version, or leave both as they are.
ChangedElsewhereAnswer askChangedElsewhere(Prompter &prompter, QWidget *parent);

// Saves the record on screen through `save(expected)`, expecting first the version `loaded`.
// When another workstation has saved the record since (`changedElsewhere` in the outcome), the
// user chooses: to overwrite saves again expecting the version found, and asks again should yet
// another save come between; to show the other version applies the outcome that shows it, with
// nothing written; to cancel leaves the screen and the archive as they are. Any other outcome is
// applied as it comes.
template<class Save, class Apply>
void saveAskingOverChangesElsewhere(Prompter &prompter, QWidget *parent, RecordVersion expected, Save save,
                                    Apply apply)
{
    for (;;) {
        const std::invoke_result_t<Save, const RecordVersion &> outcome = save(expected);
        if (!outcome.changedElsewhere) {
            apply(outcome);
            return;
        }
        switch (askChangedElsewhere(prompter, parent)) {
        case ChangedElsewhereAnswer::Overwrite:
            expected = outcome.changedElsewhere->version;
            break;
        case ChangedElsewhereAnswer::ShowOther:
            apply(*outcome.changedElsewhere);
            return;
        case ChangedElsewhereAnswer::Cancel:
            return;
        }
    }
}
