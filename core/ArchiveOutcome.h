#pragma once

#include "core/RecordBrowse.h"
#include "core/PositionLabel.h"
#include "core/RecordLayout.h"
#include "core/RecordSave.h"

#include <QImage>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>

// A record an archive action puts on screen: its number and its texts.
template<class Values>
struct ShownRecord {
    qint64 number = 0;
    Values values;
};

// What an action of a workspace on its archive (a save or an arrow) hands back. The workspace
// applies it in this order:
//   1. put `shown` (if any) into its controls;
//   2. write `label` into the position label (it may differ from the input even when nothing is
//      shown, for example "0" or empty);
//   3. if `picture` holds a value, show it (the record's photo or logo), or the placeholder when
//      the image is null (a missing or unreadable file, or one that could not be written);
//   4. if `failed`, show the archive access message; otherwise show `message`, if any, as
//      information.
// A failure never undoes what came before it, so a failed outcome may still carry a shown record
// or a changed label: the window shows them and then the message.
template<class Values>
struct ArchiveOutcome {
    QString label; // the position label's text afterwards (the input when untouched)
    std::optional<ShownRecord<Values>> shown;
    // Absent: the picture box keeps what it shows.
    std::optional<QImage> picture;
    QString message; // the information to show; empty for none
    bool failed = false;
    // The stored record the screen stands for after a record was shown or saved: what the next
    // save of it expects to find. Not known when neither happened.
    RecordVersion version;
    // A save found record k saved by another workstation since the screen was filled from it, and
    // wrote nothing. Applying this outcome shows that record as it now stands; saving again with
    // its `version` overwrites it.
    std::shared_ptr<const ArchiveOutcome> changedElsewhere;

    // The outcome of one arrow: the record read, with the message of an empty archive.
    static ArchiveOutcome browsed(const RecordBrowse::Step &step)
    {
        ArchiveOutcome out{step.label};
        out.failed = step.failed;
        if (step.emptyArchive)
            out.message = SaveMessages::emptyArchive();
        if (step.record) {
            out.shown = ShownRecord<Values>{step.number, Values::loadFrom(*step.record)};
            out.version = RecordVersion(*step.record);
        }
        return out;
    }

    // The outcome of a save: the label, and on success the message that says which it was.
    static ArchiveOutcome saved(const SaveResult &result, const QString &inserted = SaveMessages::inserted(),
                                const QString &updated = SaveMessages::updated())
    {
        ArchiveOutcome out{result.label};
        out.failed = result.failed;
        if (result.changedElsewhere) {
            const qint64 number = PositionLabel::number(result.label).value_or(0);
            out.changedElsewhere =
                std::make_shared<const ArchiveOutcome>(browsed({result.label, result.changedElsewhere, number}));
        } else if (!result.failed) {
            out.message = result.inserted ? inserted : updated;
            out.version = result.written;
        }
        return out;
    }
};

// The one arrow call every archive makes: first, last, next or previous record of the file at
// `path` from the one the position label shows (see RecordBrowse).
template<class Values>
ArchiveOutcome<Values> browseArchive(RecordBrowse::Arrow arrow, const QString &path, const RecordLayout &layout,
                                     QStringView label)
{
    return ArchiveOutcome<Values>::browsed(RecordBrowse::go(arrow, path, layout, label));
}

// The one save every archive makes: the texts on screen over record k when the label holds k,
// while k is still the version `loaded` (see changedElsewhere; without it, every update finds the
// record changed), or appended when the label is empty; the message in the archive's own words.
template<class Values>
ArchiveOutcome<Values> saveToArchive(const QString &path, const RecordLayout &layout, const Values &values,
                                     QStringView label, const RecordVersion &loaded,
                                     const QString &inserted = SaveMessages::inserted(),
                                     const QString &updated = SaveMessages::updated())
{
    Record record(layout);
    values.storeInto(record);
    return ArchiveOutcome<Values>::saved(saveRecord(path, record, label, loaded), inserted, updated);
}
