/*
 * Reverses a return of the current order from the return weighing context: it finds the return's
 * label, checks it, then removes the return and the lot it made. FormShow picks reader or manual
 * entry from the context's peripheral reader type and opens the serial reader only when that type
 * is "S". A label then arrives from a reader packet (processarCodigoLido), from typing
 * (edtEtiquetaExit), or as the newest return (rdbUltimaPesagemClick). Each path ends in
 * localizaEtiqueta, which reopens Q_DadosEtiqueta for the order, places its cursor on the label,
 * fills the details and enables OK. SpeedButton2Click relies on that cursor row: it refuses
 * shipped or cancelled labels and hands the row's ids to estornar. It also flags the context as
 * reversing, with weighing paused, while it works.
 */
#include "TF_PesagemDesossaRetornoEstorno.h"

#include "DetalhesEtiqueta.h"
#include "CodigoRetorno.h"
#include "ContextoRetorno.h"
#include "RetornoStatements.h"
#include "devices/EComPort.h"
#include "devices/Rotinas.h"
#include "devices/TComDataPacket.h"
#include "devices/TComPort.h"
#include "dialogs/U_ImpressaoEtiquetasMensagem.h"
#include "dialogs/U_Mensagem.h"
#include "framework/report/TDisplayFormat.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Compared with perifericos().TipoLeitor. With "S" the serial port is opened and closed here; with
// "L" the reader option is disabled.
const QString kLeitorSerial = QStringLiteral("S");
const QString kLeitorTeclado = QStringLiteral("L");

// A null field gives an empty text. An empty format gives the field's plain text; otherwise
// FormatDisplay applies the format.
QString campoTexto(const TQuery &q, const char *nome, const QString &formato = QString())
{
    const TField &f = q.FieldByName(QLatin1String(nome));
    if (f.IsNull())
        return {};
    return formato.isEmpty() ? f.AsString() : FormatDisplay(formato, f.Value(), f.DataType());
}

} // namespace

TF_PesagemDesossaRetornoEstorno::TF_PesagemDesossaRetornoEstorno(ContextoRetorno &retorno, QWidget *parent)
    : TFilter5(parent)
    , m_retorno(retorno)
{
    setObjectName(QStringLiteral("F_PesagemDesossaRetornoEstorno"));
    Q_DadosEtiqueta.Name = QStringLiteral("Q_DadosEtiqueta");
    Q_DadosEtiqueta.SQL = RetornoSQL::dadosEtiquetaEstorno();

    // No port to set up from here: the reader is the return screen's.
    btnConfigurar = new QToolButton(ToolBar1);
    btnConfigurar->setObjectName(QStringLiteral("btnConfigurar"));
    btnConfigurar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    btnConfigurar->hide();
    ToolBarLayout()->addWidget(btnConfigurar);

    grpFormaEntrada = new QGroupBox(this);
    grpFormaEntrada->setObjectName(QStringLiteral("grpFormaEntrada"));
    // The focused radio button is painted red.
    grpFormaEntrada->setStyleSheet(QStringLiteral("QRadioButton:focus { color: red; }"));
    auto *forma = new QHBoxLayout(grpFormaEntrada);
    rdbEntradaLeitor = new QRadioButton(grpFormaEntrada);
    rdbEntradaLeitor->setObjectName(QStringLiteral("rdbEntradaLeitor"));
    rdbEntradaManual = new QRadioButton(grpFormaEntrada);
    rdbEntradaManual->setObjectName(QStringLiteral("rdbEntradaManual"));
    forma->addWidget(rdbEntradaLeitor);
    forma->addWidget(rdbEntradaManual);
    ClientLayout()->addWidget(grpFormaEntrada);

    grpEtiqueta = new QGroupBox(this);
    grpEtiqueta->setObjectName(QStringLiteral("grpEtiqueta"));
    auto *escolha = new QGridLayout(grpEtiqueta);
    rdbUltimaPesagem = new QRadioButton(grpEtiqueta);
    rdbUltimaPesagem->setObjectName(QStringLiteral("rdbUltimaPesagem"));
    rdbEtiqueta = new QRadioButton(grpEtiqueta);
    rdbEtiqueta->setObjectName(QStringLiteral("rdbEtiqueta"));
    edtEtiqueta = new QLineEdit(grpEtiqueta);
    edtEtiqueta->setObjectName(QStringLiteral("edtEtiqueta"));
    QFont negrito = edtEtiqueta->font();
    negrito.setBold(true);
    edtEtiqueta->setFont(negrito);
    btnPesquisar = new QToolButton(grpEtiqueta);
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    btnPesquisar->setText(QStringLiteral("..."));
    escolha->addWidget(rdbUltimaPesagem, 0, 0);
    escolha->addWidget(rdbEtiqueta, 0, 1);
    escolha->addWidget(edtEtiqueta, 1, 0, 1, 2);
    escolha->addWidget(btnPesquisar, 1, 2);
    ClientLayout()->addWidget(grpEtiqueta);

    grpDetalhes = new QGroupBox(this);
    grpDetalhes->setObjectName(QStringLiteral("grpDetalhes"));
    const QList<QPair<QLabel **, const char *>> valores{
        {&lblProduto, "lblProduto"},             {&lblDataProducao, "lblDataProducao"},
        {&lblDataValidade, "lblDataValidade"},   {&lblPecasEtiqueta, "lblPecasEtiqueta"},
        {&lblPesoEtiqueta, "lblPesoEtiqueta"},
    };
    DetalhesEtiqueta::montar(grpDetalhes, valores, m_titulos);
    ClientLayout()->addWidget(grpDetalhes);

    // These are defaults set at construction; abrirPortaLeitor receives the context's peripherals
    // when the port is actually opened.
    ComPortLeitor = new TComPort(QStringLiteral("ComPortLeitor"), this);
    ComPortLeitor->setBaudRate(9600);
    ComPortLeitor->setDataBits(8);
    ComPortLeitor->setParity(prNone);
    ComPortLeitor->setStopBits(sbOneStopBit);
    ComPortLeitor->setFlowControl(fcNone);
    ComDataPacketLeitor = new TComDataPacket(QStringLiteral("ComDataPacketLeitor"), this);
    ComDataPacketLeitor->setComPort(ComPortLeitor);
    // Each packet from the reader goes through processarCodigoLido as one label code.
    connect(ComDataPacketLeitor, &TComDataPacket::Packet, this,
            [this](const QString &s) { guarded([this, s] { processarCodigoLido(s); }); });
    connect(ComPortLeitor, &TComPort::AfterOpen, this, [this] {
        // Both buffers are cleared on open, so bytes left from before are not read as a label.
        guarded([this] { ComPortLeitor->ClearBuffer(true, true); });
    });

    F_ImpressaoEtiquetasMensagem = new TF_ImpressaoEtiquetasMensagem(this);

    connect(rdbEntradaLeitor, &QRadioButton::clicked, this, [this] { guarded([this] { rdbEntradaLeitorClick(); }); });
    connect(rdbEntradaManual, &QRadioButton::clicked, this, [this] { guarded([this] { rdbEntradaManualClick(); }); });
    connect(rdbUltimaPesagem, &QRadioButton::clicked, this, [this] { guarded([this] { rdbUltimaPesagemClick(); }); });
    connect(rdbEtiqueta, &QRadioButton::clicked, this, [this] { guarded([this] { rdbEtiquetaClick(); }); });
    // The search button looks up whatever is in the box, the same way leaving the box does.
    connect(btnPesquisar, &QToolButton::clicked, this, [this] { guarded([this] { edtEtiquetaExit(); }); });
    setOnExit(edtEtiqueta, [this] {
        if (!m_codigoTransferido)
            edtEtiquetaExit();
    });

    // OK stays disabled until localizaEtiqueta finds a label.
    SpeedButton2->setEnabled(false);
    resize(520, 360);
    setTexts();
}

TF_PesagemDesossaRetornoEstorno::~TF_PesagemDesossaRetornoEstorno()
{
    if (ComPortLeitor->Connected())
        ComPortLeitor->Close();
}

void TF_PesagemDesossaRetornoEstorno::FormShow()
{
    // Any type other than "L" starts in reader mode. The click handlers are called by hand because
    // setChecked does not emit clicked.
    if (m_retorno.perifericos().TipoLeitor != kLeitorTeclado) {
        rdbEntradaLeitor->setEnabled(true);
        rdbEntradaLeitor->setFocus();
        rdbEntradaLeitor->setChecked(true);
        rdbEntradaLeitorClick();
    } else {
        rdbEntradaLeitor->setEnabled(false);
        rdbEntradaManual->setFocus();
        rdbEntradaManual->setChecked(true);
        rdbEntradaManualClick();
    }
    // Opened after the mode is set, so a code read at once meets a locked box that already holds
    // the newest label.
    abrirLeitorEstorno();
    CodBarra.clear();
}

void TF_PesagemDesossaRetornoEstorno::FormKeyDown(QKeyEvent *event)
{
    // Only no modifier, or the keypad modifier alone, is handled; Shift+F5 and the like are
    // ignored.
    if (event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier)
        return;
    switch (event->key()) {
    case Qt::Key_F2:
        event->accept();
        rdbUltimaPesagem->setChecked(true);
        rdbUltimaPesagemClick();
        return;
    case Qt::Key_F3:
        event->accept();
        rdbEtiqueta->setChecked(true);
        rdbEtiquetaClick();
        return;
    // click() does nothing on a disabled button, so F5 does nothing until a label has been found.
    case Qt::Key_F5: event->accept(); SpeedButton2->click(); return;
    case Qt::Key_F4: event->accept(); SpeedButton1->click(); return;
    case Qt::Key_F8: event->accept(); btnConfigurar->click(); return;
    default: return;
    }
}

void TF_PesagemDesossaRetornoEstorno::FormClose(TCloseAction &Action)
{
    Q_UNUSED(Action);
    // Only a serial reader was opened by abrirLeitorEstorno, so only that one is closed.
    if (m_retorno.perifericos().TipoLeitor == kLeitorSerial)
        fecharPorta(ComPortLeitor);
}

void TF_PesagemDesossaRetornoEstorno::pintarEtiqueta(bool editavel)
{
    edtEtiqueta->setReadOnly(!editavel);
    QPalette p = edtEtiqueta->palette();
    // Grey marks a read-only box and white an editable one; the text is dark blue either way.
    p.setColor(QPalette::Base, editavel ? QColor(Qt::white) : QColor(Qt::lightGray));
    p.setColor(QPalette::Text, QColor(Qt::darkBlue));
    edtEtiqueta->setPalette(p);
}

// In reader mode the label can come only from the reader or from the newest return, so both choice
// buttons are locked.
void TF_PesagemDesossaRetornoEstorno::rdbEntradaLeitorClick()
{
    edtEtiqueta->clear();
    pintarEtiqueta(false);
    SpeedButton2->setEnabled(false);
    rdbUltimaPesagem->setEnabled(false);
    rdbEtiqueta->setEnabled(false);
    rdbUltimaPesagem->setChecked(true);
    rdbUltimaPesagemClick();
}

// Manual mode unlocks the choice but still starts from the newest return.
void TF_PesagemDesossaRetornoEstorno::rdbEntradaManualClick()
{
    pintarEtiqueta(true);
    SpeedButton2->setEnabled(false);
    rdbUltimaPesagem->setEnabled(true);
    rdbEtiqueta->setEnabled(true);
    rdbUltimaPesagem->setChecked(true);
    rdbUltimaPesagemClick();
}

void TF_PesagemDesossaRetornoEstorno::rdbUltimaPesagemClick()
{
    pintarEtiqueta(false);
    btnPesquisar->setEnabled(false);
    // With an empty label, localizaEtiqueta stands on the first row, which is the newest return.
    // The box gets its number, or is cleared when the order has none.
    edtEtiqueta->setText(localizaEtiqueta(QString()));
}

void TF_PesagemDesossaRetornoEstorno::rdbEtiquetaClick()
{
    // The box is cleared first, so the edtEtiquetaExit that follows returns at once. The query is
    // then closed and the details blanked until a label is given.
    edtEtiqueta->clear();
    edtEtiquetaExit();
    Q_DadosEtiqueta.Close();
    mostrarDetalhes(false);
    const bool manual = rdbEntradaManual->isChecked();
    pintarEtiqueta(manual);
    // Searching is offered only when typing is allowed.
    btnPesquisar->setEnabled(manual);
    edtEtiqueta->setFocus();
}

void TF_PesagemDesossaRetornoEstorno::edtEtiquetaExit()
{
    QString etiqueta = edtEtiqueta->text().trimmed();
    // Leaving an empty box does not query the database.
    if (etiqueta.isEmpty())
        return;
    // Completion applies only to typed codes. The barcode parameters are chosen by the typed
    // length, and a length with no parameters gives a digit count of 0.
    if (rdbEntradaManual->isChecked() && CodigoRetorno::completavel(etiqueta)) {
        m_retorno.LocalizaParametros(etiqueta.size(), QStringLiteral("NUMERO_CAIXA"));
        const TQuery &parametros = m_retorno.parametrosCodigoBarras();
        const int qtdDigitos =
            parametros.IsEmpty() ? 0 : parametros.FieldByName(QStringLiteral("QTD_DIGITOS")).AsInteger();
        etiqueta = CodigoRetorno::completar(etiqueta, qtdDigitos);
        // The completed code is written back, so OK later uses the same text that was looked up.
        edtEtiqueta->setText(etiqueta);
    }
    localizaEtiqueta(etiqueta);
}

QString TF_PesagemDesossaRetornoEstorno::localizaEtiqueta(const QString &etiqueta)
{
    // The query is reopened on each call, so returns weighed since the last call are included.
    Q_DadosEtiqueta.Close();
    Q_DadosEtiqueta.ParamByName(QStringLiteral("ID_ORDEM_PRODUCAO")).setValue(m_retorno.ordemProducaoRetorno());
    Q_DadosEtiqueta.Open();
    Q_DadosEtiqueta.First();
    // An empty label accepts the first row. Otherwise Locate must find the box number: for a box
    // "123" that is not among the order's returns, Locate fails, OK is disabled, the message shows
    // and "" comes back.
    const bool achou = !Q_DadosEtiqueta.IsEmpty()
                       && (etiqueta.isEmpty() || Q_DadosEtiqueta.Locate(QStringLiteral("NUMERO_CAIXA"), etiqueta));
    mostrarDetalhes(achou);
    SpeedButton2->setEnabled(achou);
    if (!achou) {
        mensagemEtiqueta(msgEtiquetaInexistente());
        return {};
    }
    // The box number comes from the row the cursor now stands on, which estornar later reads.
    return Q_DadosEtiqueta.FieldByName(QStringLiteral("NUMERO_CAIXA")).AsString();
}

void TF_PesagemDesossaRetornoEstorno::mostrarDetalhes(bool encontrada)
{
    // A failed lookup blanks every detail even if a row is open.
    const bool linha = encontrada && Q_DadosEtiqueta.Active() && !Q_DadosEtiqueta.IsEmpty();
    auto mostra = [&](QLabel *l, const char *campo, const QString &formato) {
        l->setText(linha ? campoTexto(Q_DadosEtiqueta, campo, formato) : QString());
    };
    mostra(lblProduto, "DESCRICAO_PRODUTO", QString());
    mostra(lblDataProducao, "DATA_PRODUCAO", QStringLiteral("dd/mm/yyyy"));
    mostra(lblDataValidade, "DATA_VALIDADE", QStringLiteral("dd/mm/yyyy"));
    mostra(lblPecasEtiqueta, "QTDE_PECAS_RETORNO", QStringLiteral("##,###,##0"));
    mostra(lblPesoEtiqueta, "PESO_RETORNO", QStringLiteral("##,###,##0.000"));
}

void TF_PesagemDesossaRetornoEstorno::mensagemEtiqueta(const QString &texto)
{
    TF_ImpressaoEtiquetasMensagem *m = F_ImpressaoEtiquetasMensagem;
    m->setPanel1Caption(texto);
    m->SpeedButton2->hide();
    m->SpeedButton3->hide();
    m->SpeedButton1->show();
    m->resultado = 0;
    m->ShowModal();
}

// ---------------------------------------------------------------- reader

void TF_PesagemDesossaRetornoEstorno::abrirLeitorEstorno()
{
    // With a keyboard reader nothing is opened, and codes only arrive by typing.
    if (m_retorno.perifericos().TipoLeitor == kLeitorSerial)
        abrirPortaLeitor(ComPortLeitor, ComDataPacketLeitor, m_retorno.perifericos());
}

void TF_PesagemDesossaRetornoEstorno::processarCodigoLido(const QString &Str)
{
    // Blank packets are ignored and do not touch the box or the query.
    CodBarra = Str.trimmed();
    if (CodBarra.isEmpty())
        return;
    // pausarLeitor and liberarLeitor bracket the lookup, so the port's setting is restored after
    // it.
    pausarLeitor();
    edtEtiqueta->setText(CodBarra);
    edtEtiquetaExit();
    // The code was just looked up: leaving the box does not look it up again.
    QWidget *ativo = ActiveControl();
    m_codigoTransferido = true;
    // With no active control, focus moves on from the label box.
    SelectNext(ativo ? ativo : edtEtiqueta);
    m_codigoTransferido = false;
    liberarLeitor();
}

void TF_PesagemDesossaRetornoEstorno::pausarLeitor()
{
    ComPortLeitor->setDiscardNull(true);
}

void TF_PesagemDesossaRetornoEstorno::liberarLeitor()
{
    try {
        // Codes that arrived during the lookup are dropped with the buffers, so a double scan does
        // not start a second lookup.
        if (ComPortLeitor->Connected())
            ComPortLeitor->ClearBuffer(true, true);
    } catch (const EComPort &) {
        // A reader that cannot clear its buffers still reads.
    }
    // Runs even when clearing threw, so the reader is always restored.
    ComPortLeitor->setDiscardNull(false);
}

// ---------------------------------------------------------------- OK / Cancel

void TF_PesagemDesossaRetornoEstorno::SpeedButton2Click()
{
    // A label being typed is completed and looked up first.
    ClearActiveControl();
    // Any path other than a label that is not found closes the dialog as Accepted, including an
    // empty label and a shipped or cancelled one.
    if (!SpeedButton2->isEnabled())
        return;

    // The return screen waits while the reversal works; its flags come back
    // however this ends (a label not found leaves the dialog open, and an
    // error reaches the error dialog).
    const bool estornoAntes = m_retorno.estorno();
    const bool pesandoAntes = m_retorno.pesando();
    bool concluido = false;
    auto flags = qScopeGuard([&] {
        if (!concluido) {
            m_retorno.definirEstorno(estornoAntes);
            m_retorno.definirPesando(pesandoAntes);
        }
    });
    m_retorno.definirEstorno(true);
    m_retorno.definirPesando(false);

    const QString etiqueta = edtEtiqueta->text().trimmed();
    if (etiqueta.isEmpty()) {
        TF_Mensagem aviso(this);
        aviso.setPanel1Caption(msgEtiquetaNaoInformada());
        aviso.SpeedButton2->hide();
        aviso.SpeedButton3->hide();
        aviso.ShowModal();
    } else {
        if (localizaEtiqueta(etiqueta).isEmpty())
            return;
        // Shipped is checked before cancelled, so a label with both flags gets the stock message.
        if (Q_DadosEtiqueta.FieldByName(QStringLiteral("EXPEDIDO")).AsInteger() == 1)
            mensagemEtiqueta(msgEtiquetaBaixada());
        else if (Q_DadosEtiqueta.FieldByName(QStringLiteral("CANCELADO")).AsInteger() == 1)
            mensagemEtiqueta(msgEtiquetaCancelada());
        else
            estornar();
    }

    // Weighing resumes and the reversal flag is cleared whatever the earlier values were.
    // concluido keeps the guard from restoring those earlier values.
    m_retorno.definirEstorno(false);
    m_retorno.definirPesando(true);
    concluido = true;
    done(QDialog::Accepted);
}

void TF_PesagemDesossaRetornoEstorno::estornar()
{
    TQuery bloco;
    bloco.Name = QStringLiteral("Q_EstornoRetorno");
    bloco.SQL = RetornoSQL::excluirRetorno();
    // Both ids come from the row localizaEtiqueta just placed the cursor on. If ExecSQL throws,
    // the success message and the grid refresh are skipped.
    bloco.ParamByName(QStringLiteral("codigo_empresa")).setValue(m_retorno.empresaLinha());
    bloco.ParamByName(QStringLiteral("id_entrada_desossa_retorno"))
        .setAsFloat(Q_DadosEtiqueta.FieldByName(QStringLiteral("ID_ENTRADA_DESOSSA_RETORNO")).AsFloat());
    bloco.ParamByName(QStringLiteral("id_lote_entrada"))
        .setAsFloat(Q_DadosEtiqueta.FieldByName(QStringLiteral("ID_LOTE_ENTRADA_RETORNO")).AsFloat());
    bloco.ExecSQL();
    mensagemEtiqueta(msgEstornoRealizado());
    // The return screen's grids are reloaded so the removed return disappears from them.
    m_retorno.Atualiza_Grids();
}

void TF_PesagemDesossaRetornoEstorno::SpeedButton1Click()
{
    // Cancel leaves the context's flags untouched, because they are only changed inside OK.
    done(QDialog::Rejected);
}
