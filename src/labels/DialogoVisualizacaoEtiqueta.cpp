/*
 * Builds a dialog that draws each label of an interpreted printer text with the ZPL renderer, at
 * most kEtiquetasMostradas of them, stacked in a scroll area, each titled with its number and
 * printed size in millimetres. The commands the interpreter could not reproduce fill a list below:
 * those outside any label first, then each label's. An empty list is hidden, and the line above it
 * says every command was reproduced. The window is sized from the largest picture as it is shown
 * on the screen.
 */
#include "DialogoVisualizacaoEtiqueta.h"

#include "labels/zpl/RenderizadorZpl.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace orvex::labels {

DialogoVisualizacaoEtiqueta::DialogoVisualizacaoEtiqueta(QWidget *dono,
                                                         const zpl::InterpretadorZpl::Resultado &resultado,
                                                         int resolucao)
    : ModuleForm(dono)
{
    // The resolution is clamped to 1..24 dots per mm, so it is never zero when used as a divisor
    // below.
    const int pontosPorMm = qBound(1, resolucao, 24);
    setObjectName(QStringLiteral("F_VisualizacaoEtiqueta"));
    setWindowTitle(tr("Visualização da Etiqueta"));

    auto *layout = new QVBoxLayout(this);
    auto *area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("scrEtiquetas"));
    area->setWidgetResizable(true);
    auto *folha = new QWidget(area);
    auto *etiquetas = new QVBoxLayout(folha);
    area->setWidget(folha);
    layout->addWidget(area, 1);

    const zpl::RenderizadorZpl renderizador(pontosPorMm);
    const int total = int(resultado.etiquetas.size());
    // Only the first labels are rendered; the rest are counted in the note added after the loop.
    const int mostradas = qMin(total, kEtiquetasMostradas);
    // Grows to the widest and the tallest on-screen size seen, which sets the window size at the
    // end.
    QSize maior;
    for (int i = 0; i < mostradas; ++i) {
        // Each picture is drawn, scaled and let go: only the screen copies stay.
        const QImage imagem = renderizador.renderizar(resultado.etiquetas.at(i));
        const QSize tela = tamanhoNaTela(imagem, pontosPorMm, mostradas);
        // Millimetres are dots divided by dots per mm: an 800 x 400 image at 8 dots/mm gives
        // "100.0 x 50.0 mm".
        auto *titulo = new QLabel(tr("Etiqueta %1 de %2 (%3 x %4 mm)")
                                      .arg(i + 1)
                                      .arg(total)
                                      .arg(QString::number(double(imagem.width()) / pontosPorMm, 'f', 1),
                                           QString::number(double(imagem.height()) / pontosPorMm, 'f', 1)),
                                  folha);
        titulo->setObjectName(QStringLiteral("lblTituloEtiqueta%1").arg(i + 1));
        auto *figura = new QLabel(folha);
        figura->setObjectName(QStringLiteral("lblEtiqueta%1").arg(i + 1));
        figura->setFrameShape(QFrame::Box);
        figura->setPixmap(QPixmap::fromImage(imagem.scaled(
            tela, Qt::KeepAspectRatio,
            tela.width() < imagem.width() ? Qt::SmoothTransformation : Qt::FastTransformation)));
        figura->setToolTip(tr("%1 x %2 pontos").arg(imagem.width()).arg(imagem.height()));
        etiquetas->addWidget(titulo);
        etiquetas->addWidget(figura, 0, Qt::AlignLeft);
        lblEtiquetas << figura;
        maior = maior.expandedTo(tela);
    }
    // Zero labels and labels past the limit each get a note in place of pictures.
    if (total == 0)
        etiquetas->addWidget(new QLabel(tr("O texto não tem etiquetas (^XA ... ^XZ)."), folha));
    else if (total > mostradas)
        etiquetas->addWidget(new QLabel(tr("Mais %1 etiquetas não mostradas.").arg(total - mostradas), folha));
    etiquetas->addStretch(1);

    lblComandos = new QLabel(this);
    lblComandos->setObjectName(QStringLiteral("lblComandos"));
    lstComandos = new QListWidget(this);
    lstComandos->setObjectName(QStringLiteral("lstComandos"));
    for (const zpl::OcorrenciaZpl &o : resultado.foraDeEtiqueta)
        lstComandos->addItem(descricao(o));
    for (int i = 0; i < total; ++i)
        for (const zpl::OcorrenciaZpl &o : resultado.etiquetas.at(i).ocorrencias)
            lstComandos->addItem(tr("Etiqueta %1: %2").arg(i + 1).arg(descricao(o)));
    // With nothing left unreproduced, the list is hidden and the label states that every command
    // was drawn.
    const bool tudo = lstComandos->count() == 0;
    lblComandos->setText(tudo ? tr("Todos os comandos foram reproduzidos.")
                              : tr("Comandos não reproduzidos (marcados em vermelho na etiqueta):"));
    lstComandos->setVisible(!tudo);
    // The list is capped at seven text lines tall, so a long list scrolls instead of pushing the
    // labels away.
    lstComandos->setMaximumHeight(fontMetrics().height() * 7);
    layout->addWidget(lblComandos);
    layout->addWidget(lstComandos);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    B_Fechar = new QPushButton(tr("&Fechar"), this);
    B_Fechar->setObjectName(QStringLiteral("B_Fechar"));
    connect(B_Fechar, &QPushButton::clicked, this, &QDialog::accept);
    botoes->addWidget(B_Fechar);
    layout->addLayout(botoes);

    // For example, a widest picture of 378 px, a tallest of 189 px and 3 labels shown give 438 x
    // min(767, 900) = 438 x 767.
    resize(maior.width() + 60, qMin(maior.height() * mostradas + 200, 900));
}

QString DialogoVisualizacaoEtiqueta::descricao(const zpl::OcorrenciaZpl &o)
{
    // The command name is read as Latin-1 bytes; any other reason value falls through to the bare
    // name.
    const QString comando = QString::fromLatin1(o.comando);
    switch (o.motivo) {
    case zpl::OcorrenciaZpl::Motivo::ComandoDesconhecido:
        return tr("%1 na posição %2: comando não reproduzido").arg(comando).arg(o.posicao);
    case zpl::OcorrenciaZpl::Motivo::GraficoAusente:
        return tr("%1 na posição %2: gráfico %3 não carregado").arg(comando).arg(o.posicao).arg(o.detalhe);
    case zpl::OcorrenciaZpl::Motivo::ValorInvalido:
        return tr("%1 na posição %2: valor não reproduzido (%3)").arg(comando).arg(o.posicao).arg(o.detalhe);
    case zpl::OcorrenciaZpl::Motivo::ForaDosLimites:
        return tr("%1 na posição %2: %3 pontos reduzidos a %4")
            .arg(comando)
            .arg(o.posicao)
            .arg(o.detalhe)
            .arg(zpl::kLadoMaximoPontos);
    }
    return comando;
}

// The label at its printed size on the screen, smaller when the labels do
// not fit in most of the screen's height.
QSize DialogoVisualizacaoEtiqueta::tamanhoNaTela(const QImage &imagem, int pontosPorMm, int etiquetas) const
{
    const QScreen *tela = screen() ? screen() : QGuiApplication::primaryScreen();
    // Dots per screen pixel, e.g. 8 dots/mm on a 96 dpi screen is 8 * 25.4 / 96 ≈ 2.12; without a
    // screen, one dot maps to one pixel.
    const qreal pontosPorPixel = tela ? pontosPorMm * 25.4 / tela->logicalDotsPerInch() : 1.0;
    QSizeF tamanho = QSizeF(imagem.size()) / qMax<qreal>(pontosPorPixel, 0.01);
    if (tela) {
        const QSize livre = tela->availableGeometry().size() * 0.8;
        // At most two labels share the free height, so with three or more each may take half of it
        // and the rest scroll.
        const qreal altura = qMax(1.0, qreal(livre.height()) / qMax(1, qMin(etiquetas, 2)));
        // The factor is never above 1, so pictures are shrunk to fit but never enlarged past their
        // printed size.
        const qreal reducao = std::min({1.0, livre.width() / tamanho.width(), altura / tamanho.height()});
        tamanho *= reducao;
    }
    return tamanho.toSize().expandedTo(QSize(1, 1));
}

} // namespace orvex::labels
