#include "core/RecordVersion.h"

#include <QCryptographicHash>

#include <vector>

RecordVersion::RecordVersion(const Record &record)
{
    std::vector<QString> texts;
    texts.reserve(record.layout().fields().size());
    for (const Field &field : record.layout().fields())
        texts.push_back(record.get(field));
    *this = RecordVersion(std::span<const QString>(texts));
}

RecordVersion::RecordVersion(std::span<const QString> texts)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString &text : texts) {
        // Each text after its length, so that no two lists of texts give the same bytes.
        const qint64 length = text.size();
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(&length), sizeof length));
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(text.utf16()), text.size() * 2));
    }
    m_digest = hash.result();
}
