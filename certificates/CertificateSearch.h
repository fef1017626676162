#pragma once

#include "core/RecordScan.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The certificate search: every certificate as one fixed-width line, sorted by holder, and the way
// back from a listed line to its certificate.
namespace CertificateSearch {

// NomeIntestatario 30, "  ", DatiIntestatario 30, "  Data: ", Data 10, "  Firma 1: ", Firma01 30,
// "  Firma 2: ", Firma02 as it is. The fixed part is 132 characters.
QString resultLine(const Record &record);

// The certificate has a holder: its trimmed NomeIntestatario is not empty. Only these are listed.
bool hasHolder(const Record &record);

// Opening the window: the line of every certificate with a holder, in A-Z-folded order of the
// whole line; identical lines all appear. An archive that cannot be read lists nothing, without
// a word on screen.
QStringList lines();

// Double click: the certificate behind a picked line. Every record whose line equals it (both
// trimmed) is shown in turn, so the last of them in the file is the one left on screen: that one
// is returned. False when no record has that line. Throws ArchiveError.
bool recordForLine(QStringView line, LineMatch &found);

// Printing a course: the listed lines that hold the typed text (A-Z folded, as Trova looks for it),
// in list order; every line when nothing is typed.
QStringList linesToPrint(const QStringList &listed, QStringView typed);

// The certificates behind these lines, in the order of the lines, read in one pass. Equal lines
// stand for different certificates: the first of them is the first such record in the file, the
// second the next one, and so on (the list keeps equal lines in file order). A line that no record
// has any more gives nothing. Throws ArchiveError.
QList<LineMatch> recordsForLines(const QStringList &lines);

QString printTitle(); // "Riepilogo attestati in archivio"

} // namespace CertificateSearch
