// The red stop panel: its layout, texts, tiles and chronometer.

#include "U_ControleParadaProducao.h"

#include "U_ControleParadaProducaoBlocos.h"
#include "framework/report/TDisplayFormat.h"
#include "session/U_RotinasLibrary.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Makes a label with the given object name, pixel font size and weight. The text colour is set
// through the palette's WindowText role. The parent widget owns the label.
QLabel *rotulo(QWidget *parent, const char *name, int pixelSize, bool bold, const QColor &cor)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    QFont f = l->font();
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, cor);
    l->setPalette(pal);
    return l;
}

// Makes a text-only side button at least 110 by 60 pixels. It takes no keyboard focus, so clicking
// it does not move focus away from the panel.
QToolButton *botaoLateral(QWidget *parent, const char *name)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumSize(110, 60);
    QFont f = b->font();
    f.setPixelSize(16);
    f.setBold(true);
    b->setFont(f);
    return b;
}

} // namespace

void TF_ControleParadaProducao::criarTela()
{
    // The frameless dialog is maximized. Auto-fill paints the Window palette colour, which turns
    // the whole background red.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowState(Qt::WindowMaximized);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(Qt::red));
    setPalette(pal);
    // The panel has its own bar on the left.
    Panel_ToolBar->hide();
    ClientLayout()->setContentsMargins(0, 0, 0, 0);

    // The root row holds the white side bar on the left, and the body takes all the remaining
    // width with stretch 1.
    auto *raiz = new QHBoxLayout;
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);
    ClientLayout()->addLayout(raiz, 1);

    pnlBarraLateral = new QWidget(this);
    pnlBarraLateral->setObjectName(QStringLiteral("pnlBarraLateral"));
    pnlBarraLateral->setAutoFillBackground(true);
    QPalette barra = pnlBarraLateral->palette();
    barra.setColor(QPalette::Window, Qt::white);
    pnlBarraLateral->setPalette(barra);
    auto *barraLayout = new QVBoxLayout(pnlBarraLateral);
    btnLogoff = botaoLateral(pnlBarraLateral, "btnLogoff");
    btnVoltar = botaoLateral(pnlBarraLateral, "btnVoltar");
    barraLayout->addWidget(btnLogoff);
    barraLayout->addWidget(btnVoltar);
    barraLayout->addStretch(1);
    raiz->addWidget(pnlBarraLateral);
    // Logoff runs inside guarded, as the tile clicks do, while Voltar calls fecharPeloOperador
    // directly.
    connect(btnLogoff, &QToolButton::clicked, this, [this] { guarded([this] { btnLogoffClick(); }); });
    connect(btnVoltar, &QToolButton::clicked, this, [this] { fecharPeloOperador(); });

    auto *corpo = new QVBoxLayout;
    corpo->setContentsMargins(16, 12, 16, 12);
    corpo->setSpacing(10);
    raiz->addLayout(corpo, 1);

    lblTitulo = rotulo(this, "lblTitulo", 48, true, Qt::white);
    lblTitulo->setAlignment(Qt::AlignCenter);
    corpo->addWidget(lblTitulo);

    auto *centro = new QHBoxLayout;
    centro->setSpacing(16);
    corpo->addLayout(centro, 1);

    auto *esquerda = new QVBoxLayout;
    lblParadoDesde = rotulo(this, "lblParadoDesde", 20, true, Qt::white);
    txtDataHoraInicio = rotulo(this, "txtDataHoraInicio", 28, true, Qt::white);
    // Categories are one column of tiles with five rows visible. The reasons list below uses three
    // columns.
    lstCategorias = new TListaBlocos(QStringLiteral("lstCategorias"), QStringLiteral("blocoCategoria_"), 1, 5, this);
    esquerda->addWidget(lblParadoDesde);
    esquerda->addWidget(txtDataHoraInicio);
    esquerda->addWidget(lstCategorias, 1);
    centro->addLayout(esquerda, 1);

    auto *direita = new QVBoxLayout;
    lblCronometro = rotulo(this, "lblCronometro", 56, true, QColor(Qt::yellow));
    lblCronometro->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblCronometro->setText(QStringLiteral("00:00:00"));
    lstMotivos = new TListaBlocos(QStringLiteral("lstMotivos"), QStringLiteral("blocoMotivo_"), 3, 5, this);
    direita->addWidget(lblCronometro);
    direita->addWidget(lstMotivos, 1);
    // With stretches 1 and 3, the categories get a quarter of the body's width and the chronometer
    // and reasons get three quarters.
    centro->addLayout(direita, 3);

    auto *rodape = new QHBoxLayout;
    rodape->setSpacing(8);
    lblLinhaProducao = rotulo(this, "lblLinhaProducao", 18, false, Qt::white);
    txtLinhaProducao = rotulo(this, "txtLinhaProducao", 18, true, Qt::white);
    lblEstacaoTrabalho = rotulo(this, "lblEstacaoTrabalho", 18, false, Qt::white);
    txtEstacaoTrabalho = rotulo(this, "txtEstacaoTrabalho", 18, true, Qt::white);
    lblOperador = rotulo(this, "lblOperador", 18, false, Qt::white);
    txtOperador = rotulo(this, "txtOperador", 18, true, Qt::white);
    for (QLabel *l : {lblLinhaProducao, txtLinhaProducao, lblEstacaoTrabalho, txtEstacaoTrabalho, lblOperador,
                      txtOperador})
        rodape->addWidget(l);
    rodape->addStretch(1);
    corpo->addLayout(rodape);

    // The inner lambdas capture id and b by reference, so guarded must run them before the outer
    // lambda returns.
    connect(lstCategorias, &TListaBlocos::blocoClicado, this, [this](double id, QPushButton *b) {
        guarded([&] { categoriaClicada(id, b); });
    });
    connect(lstMotivos, &TListaBlocos::blocoClicado, this, [this](double id, QPushButton *b) {
        guarded([&] { motivoClicado(id, b); });
    });
}

void TF_ControleParadaProducao::setTexts()
{
    // Every visible text goes through tr, and changeEvent calls this again on LanguageChange so
    // the panel picks up a new language without being rebuilt.
    setWindowTitle(tr("Controle Parada Produção"));
    btnLogoff->setText(tr("&Logoff"));
    btnLogoff->setToolTip(tr("Logoff na aplicação"));
    btnVoltar->setText(tr("&Voltar"));
    btnVoltar->setToolTip(tr("Fechar a tela"));
    lblTitulo->setText(tr("Estação de Trabalho Parada"));
    lblParadoDesde->setText(tr("Parado desde"));
    lblLinhaProducao->setText(tr("Linha de Produção"));
    lblEstacaoTrabalho->setText(tr("Estação de Trabalho"));
    lblOperador->setText(tr("Operador"));
}

void TF_ControleParadaProducao::changeEvent(QEvent *event)
{
    TF_Single_Form5::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setTexts();
}

// The order of steps matters. The record texts come first, then the categories are reopened and
// their tiles rebuilt, and the chosen category is reset to 0. Next, First plus an explicit call to
// Q_CategoriaParadaAfterScroll loads the reasons of the first category. Finally the chronometer
// shows zero until the timer's first tick replaces it.
void TF_ControleParadaProducao::FormShow()
{
    TF_Single_Form5::FormShow();
    exibirRegistro();
    Q_CategoriaParada.Close();
    Q_CategoriaParada.Open();
    lstCategorias->carregar(Q_CategoriaParada, QStringLiteral("ID_CATEGORIA_PARADA"), QStringLiteral("DESCRICAO"));
    vUltimaCategoriaParadaSelecionada = 0;
    Q_CategoriaParada.First();
    Q_CategoriaParadaAfterScroll();
    lblCronometro->setText(QStringLiteral("00:00:00"));
    cronoTimer->start();
}

// Each field is read only when the query is active and has that field; otherwise the label is left
// empty. A null start time also gives an empty text.
void TF_ControleParadaProducao::exibirRegistro()
{
    const TQuery &q = Q_ControleParadaProducao;
    auto texto = [&q](const char *campo) {
        TField *f = q.Active() ? q.FindField(QLatin1String(campo)) : nullptr;
        return f ? f->AsString() : QString();
    };
    txtLinhaProducao->setText(texto("DESCRICAO_LINHA_PRODUCAO"));
    txtEstacaoTrabalho->setText(texto("DESCRICAO_ESTACAO_TRABALHO"));
    txtOperador->setText(texto("OPERADOR"));
    TField *inicio = q.Active() ? q.FindField(QStringLiteral("DATA_HORA_INICIO")) : nullptr;
    txtDataHoraInicio->setText(inicio && !inicio->IsNull()
                                   ? FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), inicio->AsDateTime())
                                   : QString());
}

// The result wraps at one day. For example, 3725 seconds shows 01:02:05, and 90000 seconds (25
// hours) becomes 3600 and shows 01:00:00. If the server clock is behind the start time, the
// display is 00:00:00.
void TF_ControleParadaProducao::cronoTimerTimer()
{
    // Elapsed time within the last day, as the clock face shows it.
    const qint64 segundos = qMax<qint64>(0, dataInicial.secsTo(GetDataServidor())) % 86400;
    lblCronometro->setText(QStringLiteral("%1:%2:%3")
                               .arg(segundos / 3600, 2, 10, QLatin1Char('0'))
                               .arg((segundos / 60) % 60, 2, 10, QLatin1Char('0'))
                               .arg(segundos % 60, 2, 10, QLatin1Char('0')));
}

// The reasons query is reopened with the current category's id, or with 0 when there are no
// categories, and the reason tiles are rebuilt from it.
void TF_ControleParadaProducao::Q_CategoriaParadaAfterScroll()
{
    Q_CategoriaParadaMotivo.Close();
    Q_CategoriaParadaMotivo.ParamByName(QStringLiteral("ID_CATEGORIA_PARADA"))
        .setAsFloat(Q_CategoriaParada.IsEmpty() ? 0
                                                : Q_CategoriaParada.FieldByName(QStringLiteral("ID_CATEGORIA_PARADA")).AsFloat());
    Q_CategoriaParadaMotivo.Open();
    lstMotivos->carregar(Q_CategoriaParadaMotivo, QStringLiteral("ID_CATEGORIA_PARADA_MOTIVO"),
                         QStringLiteral("DESCRICAO"));
    // New reasons on the screen: none of them is chosen yet.
    vUltimoMotivoParadaSelecioado = 0;
}

void TF_ControleParadaProducao::categoriaClicada(double id, QPushButton *bloco)
{
    // The tile is marked first. The reasons reload only when Locate finds the id, but the id is
    // recorded even when it is not found.
    lstCategorias->efeitoBotoes(bloco);
    if (Q_CategoriaParada.Locate(QStringLiteral("ID_CATEGORIA_PARADA"), id))
        Q_CategoriaParadaAfterScroll();
    vUltimaCategoriaParadaSelecionada = id;
}

void TF_ControleParadaProducao::motivoClicado(double id, QPushButton *bloco)
{
    // This only marks the tile and records the id; no query is reopened.
    lstMotivos->efeitoBotoes(bloco);
    vUltimoMotivoParadaSelecioado = id;
}
