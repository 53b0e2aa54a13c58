#pragma once

#include "framework/ModuleForm.h"
#include "labels/zpl/InterpretadorZpl.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace orvex::labels {

// The labels of a printer text as the printer would draw them, each scaled
// to fit the screen, and below them the commands the picture does not
// reproduce (also marked in red where they stand on the label).
class DialogoVisualizacaoEtiqueta : public ModuleForm
{
    Q_OBJECT
public:
    // Labels beyond this many are counted, not drawn.
    static constexpr int kEtiquetasMostradas = 20;

    DialogoVisualizacaoEtiqueta(QWidget *dono, const zpl::InterpretadorZpl::Resultado &resultado,
                                int pontosPorMm);

    QList<QLabel *> lblEtiquetas;         // the pictures, one per label shown
    QListWidget *lstComandos = nullptr;   // the commands not reproduced
    QLabel *lblComandos = nullptr;
    QPushButton *B_Fechar = nullptr;

    // The line of the list for one command.
    static QString descricao(const zpl::OcorrenciaZpl &o);

private:
    QSize tamanhoNaTela(const QImage &imagem, int pontosPorMm, int etiquetas) const;
};

} // namespace orvex::labels
