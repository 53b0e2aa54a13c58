#pragma once
// The "Detalhes da Etiqueta" box of the return dialogs: one row per value,
// its title (Label1, Label2, ...) on the left and the value in bold beside it.

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QPair>

namespace DetalhesEtiqueta {

// Makes the rows of `valores` (where each value label goes, its object
// name) in `grupo`; the titles are appended to `titulos` for the texts.
inline void montar(QGroupBox *grupo, const QList<QPair<QLabel **, const char *>> &valores, QList<QLabel *> &titulos)
{
    auto *detalhes = new QGridLayout(grupo);
    detalhes->setColumnStretch(1, 1);
    int linha = 0;
    for (const auto &[valor, nome] : valores) {
        auto *titulo = new QLabel(grupo);
        titulo->setObjectName(QStringLiteral("Label%1").arg(linha + 1));
        titulos << titulo;
        *valor = new QLabel(grupo);
        (*valor)->setObjectName(QLatin1String(nome));
        QFont negrito = (*valor)->font();
        negrito.setBold(true);
        (*valor)->setFont(negrito);
        detalhes->addWidget(titulo, linha, 0);
        detalhes->addWidget(*valor, linha, 1);
        ++linha;
    }
}

} // namespace DetalhesEtiqueta
