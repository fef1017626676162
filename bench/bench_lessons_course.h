/*
 * Builds a reproducible synthetic course file for the lesson benchmarks. lesson(i) derives every
 * field of lesson i from i alone, so each run writes the same bytes. buildCourse serialises
 * lessons 0 to kLessons-1 in order, batching them into blocks of about 4 MiB per write.
 */
#pragma once

// A synthetic course of 20,000 lessons (about 118 MB) for the lesson benchmarks: types, dates and
// instructors from small lists, a dozen participants each, every other lesson unconfirmed.

#include "courses/LessonRecord.h"

#include <QFile>
#include <QString>
#include <QStringList>

namespace LessonBench {

using namespace Qt::StringLiterals;

inline constexpr int kLessons = 20'000;

inline Lesson lesson(int i)
{
    static const QStringList types = {u"Storia e cultura della pizza"_s, u"Scelta degli ingredienti di base"_s,
                                      u"Tecniche di impasto"_s, u"Stesura e formatura"_s, u"Forno e cottura"_s,
                                      u"Norme igienico-sanitarie"_s, u"Aprire e gestire una pizzeria"_s};
    static const QStringList instructors = {u"Gennaro Esposito"_s, u"Lucia Bianchi"_s, u"Marco Neri"_s,
                                            u"Anna Russo"_s, u"Paolo Romano"_s};
    Lesson l;
    // Multiplying by 7919 modulo kLessons scatters types and module numbers away from index order;
    // for example, i=3 gives 23757 % 20000 = 3757, so the type index is 3757 % 7 = 5 and the
    // module is 3757 % 40 = 37.
    const int scrambled = int((quint64(i) * 7919u) % kLessons);
    l[LessonRecord::Tipo] = types[scrambled % types.size()] + u" - modulo %1"_s.arg(scrambled % 40);
    // For i=30 this gives day 1+30%28=3, month 1+30%12=7 and year 24+30%3=24, so the date is
    // "03/07/2024".
    l[LessonRecord::Data] = u"%1/%2/20%3"_s.arg(1 + i % 28, 2, 10, QChar(u'0')).arg(1 + i % 12, 2, 10, QChar(u'0')).arg(24 + i % 3);
    l[LessonRecord::OraInizio] = u"%1:00"_s.arg(8 + i % 6, 2, 10, QChar(u'0'));
    l[LessonRecord::OraFine] = u"%1:30"_s.arg(11 + i % 6, 2, 10, QChar(u'0'));
    l[LessonRecord::Istruttore] = instructors[i % instructors.size()];
    QStringList participants;
    for (int p = 0; p < 12; ++p)
        participants << u"Cognome%1 Nome%2 (cel. 333 %3)"_s.arg((i * 13 + p * 7) % 997).arg(p).arg(1000000 + i + p);
    l[LessonRecord::Partecipanti] = participants.join(u"\r\n"_s);
    l[LessonRecord::Totale] = QString::number(12);
    l[LessonRecord::Location] = i % 2 ? u"Laboratorio della scuola"_s : u"Aula 3, primo piano"_s;
    l[LessonRecord::Note] = u"Portare grembiule e cappello; lezione numero %1 del calendario"_s.arg(i);
    l[LessonRecord::Confermata] = LessonRecord::confirmedText(i % 2 == 0);
    return l;
}

inline bool buildCourse(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray block;
    for (int i = 0; i < kLessons; ++i) {
        block += lesson(i).toBytes();
        // The i == kLessons - 1 check flushes the last block, which is smaller than 4 MiB. A short
        // write returns false and leaves a partial file behind.
        if (block.size() >= (4 << 20) || i == kLessons - 1) {
            if (file.write(block) != block.size())
                return false;
            block.clear();
        }
    }
    return true;
}

} // namespace LessonBench
