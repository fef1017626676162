/*
 * Implements Prompter without showing anything. Each dialog method first appends a Call to
 * `calls`, then takes its answer from a queue or falls back to a default. Tests set the queues
 * beforehand and read `calls`, messages() or onlyMessage() afterwards. clear empties what was
 * recorded but leaves the queued answers and onDocument in place.
 */
#include "tests/support/FakePrompter.h"

#include "tests/support/HelperFailure.h"

#include <QDialog>
#include <QTest>

using namespace Qt::StringLiterals;

// Returns "?" for a value outside the enum.
const char *kindName(FakePrompter::Kind kind)
{
    switch (kind) {
    case FakePrompter::Kind::Warning: return "warning";
    case FakePrompter::Kind::Error: return "error";
    case FakePrompter::Kind::Information: return "information";
    case FakePrompter::Kind::Plain: return "plain";
    case FakePrompter::Kind::Confirm: return "confirm";
    case FakePrompter::Kind::Ask: return "ask";
    case FakePrompter::Kind::OpenFile: return "open file";
    case FakePrompter::Kind::SaveFile: return "save file";
    case FakePrompter::Kind::Modal: return "modal";
    case FakePrompter::Kind::OpenExternal: return "open external";
    case FakePrompter::Kind::Preview: return "preview";
    case FakePrompter::Kind::Print: return "print";
    }
    return "?";
}

// This relies on the enum's order: Warning through Ask come first, so `<= Ask` selects messages,
// confirms and asks.
QList<FakePrompter::Call> FakePrompter::messages() const
{
    QList<Call> out;
    for (const Call &c : calls)
        if (c.kind <= Kind::Ask)
            out << c;
    return out;
}

QString FakePrompter::onlyMessage(CallSite where) const
{
    const QList<Call> shown = messages();
    // On failure, the test is marked failed and an empty string is returned, so the test goes on.
    if (shown.size() != 1) {
        QStringList texts;
        for (const Call &c : shown)
            texts << QString::fromLatin1(kindName(c.kind)) + u": "_s + c.text;
        failTest(u"expected exactly one message, got "_s + QString::number(shown.size()) + u": "_s
                     + texts.join(u" | "_s),
                 where);
        return {};
    }
    return shown.first().text;
}

void FakePrompter::clear()
{
    calls.clear();
    fileRequests.clear();
    openedUrls.clear();
    askedButtons.clear();
}

void FakePrompter::message(QWidget *, MessageKind kind, const QString &text)
{
    // kind is mapped by its integer value into this table, so value 0 becomes Warning and 3
    // becomes Plain.
    static constexpr Kind kinds[] = {Kind::Warning, Kind::Error, Kind::Information, Kind::Plain};
    calls << Call{kinds[int(kind)], text};
}

bool FakePrompter::confirm(QWidget *, const QString &text)
{
    calls << Call{Kind::Confirm, text};
    // With no queued answer, the confirm is answered Yes.
    return confirmAnswers.isEmpty() ? true : confirmAnswers.dequeue();
}

int FakePrompter::ask(QWidget *, const QString &text, const QStringList &buttons)
{
    calls << Call{Kind::Ask, text};
    askedButtons << buttons;
    // The default is the last button: with three buttons, the answer is 2. An out-of-range queued
    // answer fails the test but is still returned.
    const int answer = askAnswers.isEmpty() ? int(buttons.size()) - 1 : askAnswers.dequeue();
    if (answer < 0 || answer >= buttons.size())
        failTest(u"no button "_s + QString::number(answer) + u" in: "_s + buttons.join(u" | "_s), LIEVITORA_CALL_SITE);
    return answer;
}

QString FakePrompter::openFileName(QWidget *, const FileDialogRequest &request)
{
    calls << Call{Kind::OpenFile, request.title};
    fileRequests << request;
    // An empty string stands for a cancelled dialog.
    return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
}

QString FakePrompter::saveFileName(QWidget *, const FileDialogRequest &request)
{
    calls << Call{Kind::SaveFile, request.title};
    fileRequests << request;
    return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
}

// The handler receives the dialog without it being shown, and its return value becomes runModal's
// result.
int FakePrompter::runModal(QDialog &dialog)
{
    calls << Call{Kind::Modal, dialog.windowTitle()};
    if (modalHandlers.isEmpty())
        return QDialog::Rejected;
    return modalHandlers.dequeue()(dialog);
}

void FakePrompter::openExternal(const QUrl &url)
{
    calls << Call{Kind::OpenExternal, url.toString()};
    openedUrls << url;
}

void FakePrompter::preview(QWidget *, const Report::Document &document, const QString &caption)
{
    calls << Call{Kind::Preview, caption};
    // An exception thrown by onDocument is not caught here, so it reaches the code that asked for
    // the preview or print.
    if (onDocument)
        onDocument(document);
}

void FakePrompter::print(QWidget *, const Report::Document &document)
{
    calls << Call{Kind::Print, QString()};
    if (onDocument)
        onDocument(document);
}
