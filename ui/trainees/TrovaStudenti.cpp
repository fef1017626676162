#include "ui/trainees/TrovaStudenti.h"

#include "ui/CallerTag.h"

#include "core/ArchiveError.h"
#include "ui/Context.h"
#include "ui/widgets/EnterOrder.h"
#include "ui/widgets/FocusFrame.h"
#include "core/Formats.h"
#include "ui/widgets/GradientBackground.h"
#include "ui/widgets/Look.h"
#include "reports/PreparedReport.h"
#include "ui/Prompter.h"
#include "ui/widgets/QuickFindBox.h"
#include "reports/ResultListReport.h"
#include "core/Text.h"
#include "ui/widgets/WindowSetup.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>

using namespace Qt::StringLiterals;
using WindowSetup::place;

namespace {

constexpr QSize kPanelSize(833, 529);
constexpr int kFilterColumns[] = {144, 488};
constexpr int kFilterRows[] = {141, 211, 281, 351, 421};
static_assert(std::size(kFilterColumns) * std::size(kFilterRows) == StudentSearch::kFilterCount);

const QString kArt = u":/assets/trovastudenti/"_s;

} // namespace

TrovaStudenti::TrovaStudenti(Context &context, QWidget *parent) : QDialog(parent), m_context(context)
{
    setObjectName(u"frmTrovaStudenti"_s);
    WindowSetup::fixedDialog(*this, u" Trova schede iscritti in archivio"_s, {862, 560});
    setStyleSheet(u"#frmTrovaStudenti { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
                  u"stop: 0 %1, stop: 1 white); }"_s.arg(Look::kSteelBlue.name()));

    lblMemory = place<QLabel>(this, "lblMemory", {0, 0, 0, 0});
    lblMemory->hide();

    buildFilterPanel();
    buildResultPanel();
}

void TrovaStudenti::buildFilterPanel()
{
    panAvvio = new CentredPanel(u"panAvvio"_s, kPanelSize, this);
    ListWindow::pictureBox(panAvvio, "icoIstruzioni", {8, 8, 817, 78}, kArt + u"istruzioni.svg"_s, {16, 16, 801, 62});
    ListWindow::gradientBox(panAvvio, "bkgCampi", {8, 96, 817, 382}, Look::kSteelBlue);
    ListWindow::picture(panAvvio, "icoDecorazione", {24, 112, 98, 350}, kArt + u"decorazione.svg"_s);

    auto *enterOrder = new EnterOrder(this);
    for (int i = 0; i < StudentSearch::kFilterCount; ++i) {
        const StudentSearch::Filter &row = StudentSearch::kFilters[i];
        const QString field = QString::fromLatin1(row.field);
        const int x = kFilterColumns[i % 2];
        const int y = kFilterRows[i / 2];
        auto *caption = new QLabel(QString::fromUtf16(row.caption), panAvvio);
        caption->setObjectName(u"lbl"_s + field);
        caption->setGeometry(x, y - 21, 320, 18);
        caption->setFont(Look::font(u"Verdana"_s, 11, true));
        caption->setStyleSheet(u"color: #1F3B57;"_s);

        auto *edit = new QLineEdit(panAvvio);
        edit->setObjectName(u"txt"_s + field);
        edit->setGeometry(x, y, 320, 22);
        edit->setFont(Look::font(u"Verdana"_s, 12, true));
        edit->setAccessibleName(caption->text().chopped(1));
        caption->setBuddy(edit);
        new FocusFrame(u"effCampo%1"_s.arg(i + 1, 2, 10, QChar(u'0')), edit);
        m_filters << edit;
    }
    enterOrder->setRing(QList<QWidget *>(m_filters.cbegin(), m_filters.cend()));

    btnAnnulla = ListWindow::button(panAvvio, "btnAnnulla", {8, 488, 150, 30}, u"Chiudi"_s);
    lblAttendere = place<QLabel>(panAvvio, "lblAttendere", {168, 494, 497, 20}, u"Ricerca schede in corso. Attendere..."_s);
    lblAttendere->setFont(Look::font(u"Verdana"_s, 12, true));
    lblAttendere->setStyleSheet(u"color: %1;"_s.arg(ListWindow::kDarkCyan.name()));
    lblAttendere->setAlignment(Qt::AlignCenter);
    lblAttendere->hide();
    btnCerca = ListWindow::button(panAvvio, "btnCerca", {675, 488, 150, 30}, u"Cerca"_s);

    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    // The waiting line is painted before the search holds the window up.
    connect(btnCerca, &QPushButton::pressed, this, [this] {
        lblAttendere->show();
        lblAttendere->repaint();
    });
    connect(btnCerca, &QPushButton::clicked, this, &TrovaStudenti::btnCercaClick);
}

void TrovaStudenti::buildResultPanel()
{
    panContainer = new CentredPanel(u"panContainer"_s, kPanelSize, this);
    ListWindow::picture(panContainer, "icoIntestazione", {8, 8, 817, 53}, kArt + u"intestazione.svg"_s);
    ListWindow::picture(panContainer, "icoIstruzioniTrova", {8, 66, 645, 31}, kArt + u"istruzioni_trova.svg"_s);

    list = new QuickFindBox(m_context.prompter, panContainer,
                            {104, {8, 168, 817, 313}, {16, 176, 801, 273}, {16, 455, 801, 20}, true,
                             u"Fare doppio clic sulla voce in elenco per richiamare la scheda"_s});

    btnChiudi = ListWindow::button(panContainer, "btnChiudi", {8, 488, 150, 30}, u"Chiudi"_s);
    lblTrovate = place<QLabel>(panContainer, "lblTrovate", {168, 494, 497, 20});
    lblTrovate->setFont(Look::font(u"Verdana"_s, 12, true));
    lblTrovate->setStyleSheet(u"color: %1;"_s.arg(ListWindow::kDarkCyan.name()));
    lblTrovate->setAlignment(Qt::AlignCenter);
    list->setCountLine(lblTrovate, StudentSearch::countText);
    btnStampa = ListWindow::button(panContainer, "btnStampa", {675, 488, 150, 30}, u"Stampa"_s);

    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnStampa, &QPushButton::clicked, this, &TrovaStudenti::btnStampaClick);
    connect(list->lstRecords, &QListWidget::itemDoubleClicked, this, &TrovaStudenti::lstRecordsDblClick);
    panContainer->hide();
}

QLineEdit *TrovaStudenti::filter(QLatin1StringView field) const
{
    for (int i = 0; i < StudentSearch::kFilterCount; ++i)
        if (field == QLatin1StringView(StudentSearch::kFilters[i].field))
            return m_filters[i];
    return nullptr;
}

void TrovaStudenti::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    list->restart();
    m_filters.first()->setFocus(Qt::OtherFocusReason);
}

void TrovaStudenti::done(int result)
{
    list->clear();
    lblAttendere->hide();
    QDialog::done(result);
}

void TrovaStudenti::btnCercaClick()
{
    StudentSearch::FilterTexts texts;
    for (int i = 0; i < StudentSearch::kFilterCount; ++i)
        texts[size_t(i)] = m_filters[i]->text();
    list->clear();
    QStringList lines;
    try {
        lines = StudentSearch::search(texts);
    } catch (const ArchiveError &) {
        // The search did not run: the waiting line must not stay on screen as if it did.
        lblAttendere->hide();
        m_context.prompter.message(this, MessageKind::Plain, Messages::archiveAccess());
        return;
    }
    list->setLines(lines);
    panAvvio->hide();
    panContainer->show();
    list->restart();
    list->txtTrova->setFocus(Qt::OtherFocusReason);
}

void TrovaStudenti::btnStampaClick()
{
    const auto document = Report::prepareResultList(StudentSearch::printTitle(), list->lines(), {},
                                                    m_context.clock.now());
    m_context.prompter.print(this, *document);
}

void TrovaStudenti::lstRecordsDblClick()
{
    const QString line = list->selectedLine();
    QList<LineMatch> records;
    try {
        if (list->selectedRow() >= 0)
            records = StudentSearch::recordsForLine(line);
    } catch (const ArchiveError &) {
        reject();
        return;
    }
    if (records.isEmpty()) {
        reject();
        return;
    }
    // Every record with that line is handed back, in file order: the workspace keeps the last one
    // on screen, the participants list gets each of them.
    const CallerTag caller = callerTagFromText(Text::trimmed(lblMemory->text()));
    for (const LineMatch &picked : std::as_const(records)) {
        const StudentValues values = StudentValues::loadFrom(picked.record);
        if (caller == CallerTag::Studenti)
            emit traineeChosen(picked.number, values);
        else if (caller == CallerTag::Corsi)
            emit participantChosen(StudentSearch::participantEntry(values));
    }
    accept();
}
