#pragma once

#include "tests/support/HelperFailure.h"
#include "ui/Prompter.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QUrl>

#include <functional>

// A scripted stand-in for every dialog: it records what was asked and answers from queues.
// Nothing modal is ever shown. A modal window is handed to the next queued handler, which may drive
// it (type, click, accept); with no handler queued it is recorded and rejected.
class FakePrompter final : public Prompter
{
public:
    enum class Kind { Warning, Error, Information, Plain, Confirm, Ask, OpenFile, SaveFile, Modal, OpenExternal, Preview, Print };
    struct Call {
        Kind kind;
        QString text; // message text, dialog title, window caption or URL
    };

    QList<Call> calls;
    QQueue<bool> confirmAnswers;                         // default: Yes
    QQueue<int> askAnswers;                              // button index; default: the last button
    QList<QStringList> askedButtons;                     // the buttons of each ask, in order
    QQueue<QString> fileAnswers;                         // default: cancelled
    QQueue<std::function<int(QDialog &)>> modalHandlers; // default: rejected
    QList<FileDialogRequest> fileRequests;
    QList<QUrl> openedUrls;
    std::function<void(const Report::Document &)> onDocument; // called for print and preview

    // The messages only, in order, as (kind, text).
    QList<Call> messages() const;
    // The text of the single message shown so far; when there is not exactly one, the test fails
    // at the caller's line, naming the messages shown.
    QString onlyMessage(CallSite where = LIEVITORA_CALL_SITE) const;
    void clear();

    void message(QWidget *parent, MessageKind kind, const QString &text) override;
    bool confirm(QWidget *parent, const QString &text) override;
    int ask(QWidget *parent, const QString &text, const QStringList &buttons) override;
    QString openFileName(QWidget *parent, const FileDialogRequest &request) override;
    QString saveFileName(QWidget *parent, const FileDialogRequest &request) override;
    int runModal(QDialog &dialog) override;
    void openExternal(const QUrl &url) override;
    void preview(QWidget *parent, const Report::Document &document, const QString &caption) override;
    void print(QWidget *parent, const Report::Document &document) override;
};

const char *kindName(FakePrompter::Kind kind);
