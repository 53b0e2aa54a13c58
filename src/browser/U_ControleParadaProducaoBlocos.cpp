/*
 * A scrollable grid of tiles, one push button per dataset row, with the row's description as text
 * and its id kept alongside. carregar builds the tiles into m_grade, filling m_colunas columns row
 * by row. ajustarAltura sizes them so m_linhas rows fill the viewport. A click emits blocoClicado
 * with the tile's id, and efeitoBotoes marks one tile at a time. m_blocos and m_ids are parallel
 * lists sharing indices, and m_marcado points into m_blocos.
 */
#include "U_ControleParadaProducaoBlocos.h"

#include "session/TDataSet.h"

#include <QGridLayout>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>

namespace {
// Serves as both the grid spacing and the gap subtracted in the height calculation.
constexpr int kEspaco = 6;
constexpr int kPausaClique = 150;   // ms in grey before the tile turns yellow
}

TListaBlocos::TListaBlocos(const QString &name, const QString &prefixoBloco, int colunas, int linhas,
                           QWidget *parent)
    : QScrollArea(parent), m_prefixo(prefixoBloco), m_colunas(qMax(1, colunas)), m_linhas(qMax(1, linhas))
{
    setObjectName(name);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_conteudo = new QWidget(this);
    m_conteudo->setObjectName(name + QStringLiteral("Conteudo"));
    m_grade = new QGridLayout(m_conteudo);
    m_grade->setContentsMargins(0, 0, 0, 0);
    m_grade->setSpacing(kEspaco);
    m_grade->setAlignment(Qt::AlignTop);
    setWidget(m_conteudo);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::transparent);
    setPalette(pal);
    m_conteudo->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
}

void TListaBlocos::limpar()
{
    // m_marcado is cleared with the tiles, so the delayed repaint in efeitoBotoes never matches a
    // deleted tile.
    qDeleteAll(m_blocos);
    m_blocos.clear();
    m_ids.clear();
    m_marcado = nullptr;
}

void TListaBlocos::carregar(TDataSet &dados, const QString &campoId, const QString &campoDescricao)
{
    limpar();
    if (!dados.Active())
        return;
    // The dataset's current record is restored after the scan; a RecNo of 0 or less is not
    // restored.
    const int recNo = dados.RecNo();
    int i = 0;
    for (dados.First(); !dados.Eof(); dados.Next(), ++i) {
        auto *b = new QPushButton(m_conteudo);
        const double id = dados.FieldByName(campoId).AsFloat();
        b->setObjectName(m_prefixo + QString::number(qint64(id)));
        b->setText(dados.FieldByName(campoDescricao).AsString());
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        pintar(b, corFundo());
        connect(b, &QPushButton::clicked, this, [this, b] { emit blocoClicado(idDe(b), b); });
        // Tile i goes to row i / columns and column i % columns. Example: with 3 columns, i = 4
        // lands in row 1, column 1.
        m_grade->addWidget(b, i / m_colunas, i % m_colunas);
        m_blocos << b;
        m_ids << id;
    }
    if (recNo > 0)
        dados.setRecNo(recNo);
    ajustarAltura();
}

QPushButton *TListaBlocos::blocoPorId(double id) const
{
    // With duplicate ids the first tile wins.
    const int i = m_ids.indexOf(id);
    return i < 0 ? nullptr : m_blocos.at(i);
}

double TListaBlocos::idDe(const QPushButton *bloco) const
{
    const int i = m_blocos.indexOf(const_cast<QPushButton *>(bloco));
    // A tile not in the list yields 0.
    return i < 0 ? 0 : m_ids.at(i);
}

QColor TListaBlocos::corDe(const QPushButton *bloco)
{
    return bloco ? bloco->property("corFundo").value<QColor>() : QColor();
}

void TListaBlocos::efeitoBotoes(QPushButton *bloco)
{
    if (!bloco)
        return;
    // The previously marked tile goes back to the normal colour, so at most one stays marked.
    if (m_marcado && m_marcado != bloco)
        pintar(m_marcado, corFundo());
    m_marcado = bloco;
    pintar(bloco, corAreaTrabalho());
    // Repaints the grey at once. After kPausaClique the tile turns to the marked colour only if it
    // still exists and is still the marked one.
    bloco->repaint();
    QPointer<QPushButton> alvo(bloco);
    QTimer::singleShot(kPausaClique, this, [this, alvo] {
        if (alvo && alvo == m_marcado)
            pintar(alvo, corMarcado());
    });
}

void TListaBlocos::pintar(QPushButton *bloco, const QColor &fundo)
{
    // The colour is kept as a property so corDe can read it back.
    bloco->setProperty("corFundo", fundo);
    const QColor t = corTexto();
    bloco->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; font-weight: bold;"
                                        " font-size: 24px; border: 1px solid %2; padding: 6px; }")
                             .arg(fundo.name(), t.name()));
}

void TListaBlocos::ajustarAltura()
{
    // The visible area holds m_linhas tiles; more scroll.
    const int h = viewport()->height();
    // Example: a viewport of 400 px with 4 rows gives (400 - 3 * 6) / 4 = 95 px; tiles are never
    // shorter than 40 px.
    const int altura = qMax(40, (h - (m_linhas - 1) * kEspaco) / m_linhas);
    for (QPushButton *b : std::as_const(m_blocos))
        b->setFixedHeight(altura);
}

void TListaBlocos::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    // The viewport height changes with the widget, so tile heights are recomputed after each
    // resize.
    ajustarAltura();
}
