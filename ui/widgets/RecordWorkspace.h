#pragma once

#include "core/ArchiveOutcome.h"
#include "core/RecordVersion.h"
#include "ui/widgets/ChangedElsewhere.h"
#include "ui/widgets/Workspace.h"

#include <QImage>
#include <QLabel>

// A workspace over one archive whose records are `Values`: the arrows, and one way to apply what
// an archive action hands back (core/ArchiveOutcome.h).
template<class Values>
class RecordWorkspace : public Workspace
{
protected:
    using Outcome = ArchiveOutcome<Values>;
    using Workspace::Workspace;

    // The archive's arrow from the record the label shows.
    virtual Outcome browse(RecordBrowse::Arrow arrow, const QString &label) = 0;
    // A record's texts into the controls.
    virtual void showValues(const Values &values) = 0;
    // A record's picture (photo or logo) into its box, the placeholder for a null image.
    virtual void showPicture(const QImage &) {}

    // A stored record on screen: its texts and its number.
    void showRecord(qint64 number, const Values &values)
    {
        showValues(values);
        m_loaded = RecordVersion(values.texts);
        lblPosizione->setText(QString::number(number));
    }

    // Saves the record on screen through `save(expected)` (the archive's save given the version a
    // save over a stored record expects), and applies the outcome; when another workstation has
    // saved the record since it was put on screen, asks the user first (ChangedElsewhere.h).
    template<class Save>
    void saveAsking(Save save, MessageKind failure)
    {
        saveAskingOverChangesElsewhere(m_context.prompter, this, m_loaded, save,
                                       [this, failure](const Outcome &outcome) { apply(outcome, failure); });
    }

    // Applies an outcome in its order; a failure shows the archive access message in a box of
    // `failure`'s kind.
    void apply(const Outcome &outcome, MessageKind failure)
    {
        if (outcome.shown)
            showValues(outcome.shown->values);
        if (outcome.version.isKnown())
            m_loaded = outcome.version;
        lblPosizione->setText(outcome.label);
        if (outcome.picture)
            showPicture(*outcome.picture);
        report(outcome.failed, outcome.message, failure);
    }

private:
    // The stored version of the record on screen, which a save over it expects to find.
    RecordVersion m_loaded;

    void go(RecordBrowse::Arrow arrow) final { apply(browse(arrow, lblPosizione->text()), MessageKind::Error); }
};
