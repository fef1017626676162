#pragma once

#include <QString>
#include <QStringView>

#include <QtGlobal>

#include <optional>

// The position label of a workspace or entry panel: the record number of the record on screen,
// or empty (after trimming) while a record not yet in the archive is being typed.
namespace PositionLabel {

bool isNewRecord(QStringView label);
// The number the label holds; nothing when it holds anything but decimal digits (a damaged
// label), which every archive action treats as a failed step.
std::optional<qint64> number(QStringView label);
QString text(qint64 recordNumber);

} // namespace PositionLabel
