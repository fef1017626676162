#include "ui/lessons/TrovaLezioni.h"

#include "core/ArchiveError.h"
#include "core/Formats.h"
#include "core/Text.h"
#include "courses/LessonSearch.h"
#include "reports/PreparedReport.h"
#include "reports/ResultListReport.h"
#include "ui/CallerTag.h"
#include "ui/Context.h"
#include "ui/Prompter.h"
#include "ui/lessons/LessonListsArt.h"
#include "ui/widgets/EnterOrder.h"
#include "ui/widgets/FocusFrame.h"
#include "ui/widgets/GradientBackground.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/QuickFindBox.h"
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
constexpr int kFilterRows[] = {171, 271, 371};
static_assert(std::size(kFilterColumns) * std::size(kFilterRows) == LessonSearch::kFilterCount);

const QString kArt = u":/assets/lessonlists/trovalezioni/"_s;

QLabel *cyanLine(QWidget *parent, const char *name, const QString &text = {})
{
    auto *label = place<QLabel>(parent, name, {168, 494, 497, 20}, text);
    label->setFont(Look::font(u"Verdana"_s, 12, true));
    label->setStyleSheet(u"color: %1;"_s.arg(ListWindow::kDarkCyan.name()));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

TrovaLezioni::TrovaLezioni(Context &context, const QString &coursePath, QWidget *parent)
    : QDialog(parent), m_context(context), m_coursePath(coursePath)
{
    loadLessonListsArt();
    setObjectName(u"frmTrovaLezioni"_s);
    WindowSetup::fixedDialog(*this, u" Trova lezioni in archivio"_s, {862, 560});
    setStyleSheet(u"#frmTrovaLezioni { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
                  u"stop: 0 %1, stop: 1 white); }"_s.arg(Look::kSteelBlue.name()));

    lblMemory = place<QLabel>(this, "lblMemory", {0, 0, 0, 0});
    lblMemory->hide();
    lblConta = place<QLabel>(this, "lblConta", {0, 0, 0, 0});
    lblConta->hide();

    buildFilterPanel();
    buildResultPanel();
}

void TrovaLezioni::buildFilterPanel()
{
    panAvvio = new CentredPanel(u"panAvvio"_s, kPanelSize, this);
    ListWindow::pictureBox(panAvvio, "icoIstruzioni", {8, 8, 817, 78}, kArt + u"istruzioni.svg"_s, {16, 16, 801, 62});
    ListWindow::gradientBox(panAvvio, "bkgCampi", {8, 96, 817, 382}, Look::kSteelBlue);
    ListWindow::picture(panAvvio, "icoDecorazione", {24, 112, 98, 350}, kArt + u"decorazione.svg"_s);

    auto *enterOrder = new EnterOrder(this);
    for (int i = 0; i < LessonSearch::kFilterCount; ++i) {
        const LessonSearch::Filter &row = LessonSearch::kFilters[i];
        const QString field = LessonRecord::fieldName(row.field);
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
        new FocusFrame(u"eff"_s + field, edit);
        m_filters << edit;
    }
    enterOrder->setRing(QList<QWidget *>(m_filters.cbegin(), m_filters.cend()));

    btnAnnulla = ListWindow::button(panAvvio, "btnAnnulla", {8, 488, 150, 30}, u"Chiudi"_s);
    lblAttendere = cyanLine(panAvvio, "lblAttendere", u"Ricerca schede in corso. Attendere..."_s);
    lblAttendere->hide();
    btnCerca = ListWindow::button(panAvvio, "btnCerca", {675, 488, 150, 30}, u"Cerca"_s);

    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    // The waiting line is painted before the search holds the window up.
    connect(btnCerca, &QPushButton::pressed, this, [this] {
        lblAttendere->show();
        lblAttendere->repaint();
    });
    connect(btnCerca, &QPushButton::clicked, this, &TrovaLezioni::btnCercaClick);
}

void TrovaLezioni::buildResultPanel()
{
    panContainer = new CentredPanel(u"panContainer"_s, kPanelSize, this);
    ListWindow::picture(panContainer, "icoIntestazione", {8, 8, 817, 53}, kArt + u"intestazione.svg"_s);
    ListWindow::picture(panContainer, "icoIstruzioniTrova", {8, 66, 645, 31},
                        u":/assets/trovastudenti/istruzioni_trova.svg"_s);

    list = new QuickFindBox(m_context.prompter, panContainer,
                            {104, {8, 168, 817, 313}, {16, 176, 801, 273}, {16, 455, 801, 20}, true,
                             u"Fare doppio clic sulla voce in elenco per richiamare la scheda"_s});

    btnChiudi = ListWindow::button(panContainer, "btnChiudi", {8, 488, 150, 30}, u"Chiudi"_s);
    lblTrovate = cyanLine(panContainer, "lblTrovate", u"Il presente riepilogo contiene 0 schede"_s);
    list->setCountLine(lblTrovate, LessonSearch::countText);
    btnStampa = ListWindow::button(panContainer, "btnStampa", {675, 488, 150, 30}, u"Stampa"_s);

    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnStampa, &QPushButton::clicked, this, &TrovaLezioni::btnStampaClick);
    connect(list->lstRecords, &QListWidget::itemDoubleClicked, this, &TrovaLezioni::lstRecordsDblClick);
    panContainer->hide();
}

QLineEdit *TrovaLezioni::filter(LessonRecord::FieldIndex field) const
{
    for (int i = 0; i < LessonSearch::kFilterCount; ++i)
        if (LessonSearch::kFilters[i].field == field)
            return m_filters[i];
    return nullptr;
}

void TrovaLezioni::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    list->restart();
    m_filters.first()->setFocus(Qt::OtherFocusReason);
}

void TrovaLezioni::done(int result)
{
    list->clear();
    lblAttendere->hide();
    QDialog::done(result);
}

void TrovaLezioni::btnCercaClick()
{
    LessonSearch::FilterTexts texts;
    for (int i = 0; i < LessonSearch::kFilterCount; ++i)
        texts[size_t(i)] = m_filters[i]->text();
    lblConta->setText(QString::number(LessonSearch::Matcher(texts).filterCount()));
    list->clear();
    QStringList lines;
    try {
        lines = LessonSearch::search(m_coursePath, texts);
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

void TrovaLezioni::btnStampaClick()
{
    const auto document = Report::prepareResultList(LessonSearch::printTitle(), list->lines(), {},
                                                    m_context.clock.now());
    m_context.prompter.print(this, *document);
}

void TrovaLezioni::lstRecordsDblClick()
{
    if (list->selectedRow() < 0) {
        reject();
        return;
    }
    const bool forWorkspace = callerTagFromText(Text::trimmed(lblMemory->text())) == CallerTag::Corsi;
    try {
        LessonSearch::showLessonsWithLine(m_coursePath, list->selectedLine(), [&](int number, const Lesson &lesson) {
            if (forWorkspace)
                emit lessonChosen(number, lesson);
        });
    } catch (const ArchiveError &) {
        reject();
        return;
    }
    accept();
}
