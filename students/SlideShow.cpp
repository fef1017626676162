/*
 * tick reads the label as the number of the photo last shown, reads the record after it to prove
 * it exists and shows that record's photo; past the last record it resets the label to "0" and
 * returns the default KeepPhoto.
 */
#include "students/SlideShow.h"

#include "core/PositionLabel.h"
#include "core/RecordFile.h"
#include "students/PhotoFile.h"
#include "students/StudentRecord.h"

using namespace Qt::StringLiterals;

namespace SlideShow {

Step tick(QString &positionLabel)
{
    if (PositionLabel::isNewRecord(positionLabel))
        positionLabel = u"0"_s;
    RecordFile file(StudentRecord::path(), StudentRecord::kSize, RecordFile::Access::Read);
    const qint64 count = file.count();
    Step step;
    if (count == 0) {
        positionLabel.clear();
        file.close();
        step.kind = Step::Kind::EmptyArchive;
        return step;
    }
    const std::optional<qint64> k = PositionLabel::number(positionLabel);
    if (!k)
        throw ArchiveError(u"no record number in the slide show's label"_s);
    // With "3" and five records: index 3 is read, record 4 is shown and the label becomes "4".
    if (*k < count) {
        // Only the record's number is used; reading it proves the record is there.
        QByteArray buffer;
        file.read(*k, buffer);
        positionLabel = PositionLabel::text(*k + 1);
        file.close();
        step.kind = Step::Kind::ShowPhoto;
        step.recordNumber = *k + 1;
        step.photo = PhotoFile::read(step.recordNumber);
        return step;
    }
    positionLabel = u"0"_s;
    file.close();
    return step;
}

} // namespace SlideShow
