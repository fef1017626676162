#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

class QDialog;
class QWidget;
namespace Report { class Document; }

enum class MessageKind {
    Warning,      // OK and Cancel, answer ignored
    Error,        // OK and Cancel, answer ignored
    Information,  // OK and Cancel, answer ignored
    Plain,        // OK only
};

// What a file dialog is asked with. The filter uses the "Caption|*.a;*.b|Caption|*.c" form.
struct FileDialogRequest {
    QString title;
    QString filter;
    QString proposedName;   // save dialogs
    QString defaultSuffix;  // save dialogs: added to a name typed without one
};

// Everything that stops for the user or leaves the program: message boxes, file dialogs, modal
// windows, shell-open, print and preview. Windows never call Qt's dialogs directly; tests replace
// this with a scripted fake.
class Prompter
{
public:
    virtual ~Prompter() = default;

    virtual void message(QWidget *parent, MessageKind kind, const QString &text) = 0;
    // Yes/No question; true for Yes.
    virtual bool confirm(QWidget *parent, const QString &text) = 0;
    // A warning that asks the user to choose one of `buttons`, the first the default; the index of
    // the button pressed. Closing the box (Escape) presses the last one.
    virtual int ask(QWidget *parent, const QString &text, const QStringList &buttons) = 0;
    // A chosen path, or an empty text when cancelled.
    virtual QString openFileName(QWidget *parent, const FileDialogRequest &request) = 0;
    // Asks before replacing an existing file; empty when cancelled.
    virtual QString saveFileName(QWidget *parent, const FileDialogRequest &request) = 0;
    // Shows a secondary window modally and returns its result code.
    virtual int runModal(QDialog &dialog) = 0;
    // TMisc.Open
    virtual void openExternal(const QUrl &url) = 0;
    virtual void preview(QWidget *parent, const Report::Document &document, const QString &caption) = 0;
    // Offers the printer dialog first; cancelling prints nothing.
    virtual void print(QWidget *parent, const Report::Document &document) = 0;
};

// The real dialogs.
class QtPrompter final : public Prompter
{
public:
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

// "Immagine JPEG (*.jpg; *.jpeg)|*.jpg;*.jpeg" -> "Immagine JPEG (*.jpg *.jpeg)"
QString qtFileFilter(const QString &pipeFilter);
