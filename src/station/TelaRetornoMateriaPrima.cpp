/*
 * Keeps one process-wide dialog factory and returns it by reference, so a caller can replace it.
 * The default builds a TFilter5 owned by the station widget, with the object name and translated
 * caption of the raw-material return weighing.
 */
#include "TelaRetornoMateriaPrima.h"

#include "framework/TFilter5.h"

#include <QCoreApplication>

std::function<QDialog *(QWidget *)> &criaTelaRetornoMateriaPrima()
{
    static std::function<QDialog *(QWidget *)> fabrica = [](QWidget *estacao) -> QDialog * {
        auto *tela = new TFilter5(estacao);
        tela->setObjectName(QStringLiteral("F_PesagemDesossaRetorno"));
        tela->setWindowTitle(QCoreApplication::translate("TF_PesagemDesossaRetorno",
                                                         "Pesagem Retorno de Matéria-Prima"));
        return tela;
    };
    return fabrica;
}
