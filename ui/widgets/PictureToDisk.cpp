#include "ui/widgets/PictureToDisk.h"

#include "ui/Prompter.h"

using namespace Qt::StringLiterals;

namespace PictureToDisk {

Outcome save(Prompter &prompter, QWidget *parent, const QImage &picture)
{
    const FileDialogRequest request{
        u"Selezionare la cartella in cui si desidera salvare il file Jpeg."_s,
        u"File Jpeg (*.jpg)|*.jpg"_s,
        u"Foto.jpg"_s,
        u"jpg"_s,
    };
    const QString path = prompter.saveFileName(parent, request);
    if (path.isEmpty())
        return Outcome::Cancelled;
    // No format given: the writer takes it from the name's extension.
    return picture.save(path) ? Outcome::Saved : Outcome::Failed;
}

} // namespace PictureToDisk
