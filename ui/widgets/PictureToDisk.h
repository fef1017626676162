#pragma once

#include <QImage>

class Prompter;
class QWidget;

// "Save to disk" of a picture (the workspace's photo box, the capture window's captured picture):
// the save dialog proposes "Foto.jpg", adds "jpg" to a name typed without an extension and asks
// before replacing a file; the picture is written at its own size in the format the chosen name's
// extension names.
namespace PictureToDisk {

enum class Outcome { Cancelled, Saved, Failed };

Outcome save(Prompter &prompter, QWidget *parent, const QImage &picture);

} // namespace PictureToDisk
