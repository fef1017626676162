#pragma once

#include <QAnyStringView>
#include <QString>

// The object names of the controls that show a record's fields: the prefix of the control's kind,
// then the field's name as the record layout has it. The record layouts know no control.
namespace ControlName {

// "txt": an edit, a memo, or a label that holds one of the record's texts ("txtStudente").
inline QString text(QAnyStringView field) { return QStringLiteral("txt") + field.toString(); }
// "lbl": a caption, or a hidden label that holds a field ("lblFile01").
inline QString label(QAnyStringView field) { return QStringLiteral("lbl") + field.toString(); }
// "chk": a check box ("chkConfermata").
inline QString checkBox(QAnyStringView field) { return QStringLiteral("chk") + field.toString(); }
// "eff": the focus frame behind an edit ("effTipo").
inline QString focusFrame(QAnyStringView field) { return QStringLiteral("eff") + field.toString(); }

} // namespace ControlName
