#pragma once

// The printer text of a label statement's result: each row gives its lines,
// one per run of consecutive columns of one group (the column name up to
// the first "_": X1, X1_1, X1_2 are one line), trimmed of blanks and control
// characters at both ends, ended by CR LF and written in the workstations'
// code page.

#include <QByteArray>
#include <QString>
#include <QStringList>

class TDataSet;

namespace orvex::labels {

namespace LinhasEtiqueta {

// The group of a column: its name up to the first "_", the whole name without one.
QString grupo(const QString &nomeColuna);

// Cuts characters up to U+0020 at both ends (blanks and control characters
// only; other white space, such as a no-break space, is label text).
QString aparar(const QString &texto);

// The lines of the current row, in column order.
QStringList linhasDoRegistro(const TDataSet &resultado);

// The lines of every row, first row first; the cursor ends after the last row.
QStringList linhas(TDataSet &resultado);

// The lines, each ended by CR LF, in the code page.
QByteArray texto(const QStringList &linhas);

// The code page of label text: $ORVEX_PAGINA_CODIGO_ETIQUETA, else the key
// Etiquetas/PaginaCodigo of the module's configuration file, else the
// workstations' "Windows-1252".
QString paginaCodigo();

// Text in the code page; a character the code page lacks becomes "?", as
// the workstations write it. An unknown code page raises EDatabaseError.
QByteArray codificar(const QString &texto);

} // namespace LinhasEtiqueta

} // namespace orvex::labels
