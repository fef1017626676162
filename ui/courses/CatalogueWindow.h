#pragma once

#include "ui/CallerTag.h"
#include "ui/widgets/GradientBackground.h"

struct Context;
class PictureButton;
class QLabel;

// A maximised window of the course catalogue: a centred panel on the gradient, a white heading
// box with its title picture, the help picture, and the hidden tag lblMemory that says where
// closing the window leads. Closing it, in any way, hands the tag to whoever leads on.
class CatalogueWindow : public GradientBackground
{
    Q_OBJECT
public:
    CatalogueWindow(Context &context, const QString &name, const QString &caption, const QString &heading,
                    QWidget *parent);

    QLabel *lblMemory;
    PictureButton *imgGuida;

    CallerTag tag() const;
    void setTag(CallerTag tag);

signals:
    void closed(CallerTag tag);

protected:
    void closeEvent(QCloseEvent *event) override;
    QWidget *panel() const { return m_panel; }
    Context &m_context;

private:
    QWidget *m_panel;
};
