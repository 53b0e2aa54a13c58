/*
 * Runs the dialog that takes a code from a serial reader or from the edit box, finds the weighing
 * or hook rack it names, and shows its details. OK then either marks the station's label record as
 * confirmed or reverses the rack's boxes one by one. FormShow reads the peripheral parameters and
 * opens the reader port only when TipoLeitor is "S". A reader packet and leaving the edit box both
 * set DadosEntrada and pass it through codigoAceito to identificar, which clears the old result
 * and sends the code on by its barcode type. Every refusal goes through recusar, and OK is enabled
 * only after a lookup succeeds.
 */
#include "TF_PesagemDesossaDetalheEstorno.h"

#include "EstornoStatements.h"
#include "TF_PesagemDesossaDetalhe.h"
#include "browser/TF_PesagemDesossa.h"
#include "devices/Rotinas.h"
#include "devices/TComDataPacket.h"
#include "devices/TComPort.h"
#include "devices/TComSetupDialog.h"
#include "dialogs/U_Mensagem.h"
#include "framework/report/TDisplayFormat.h"
#include "session/U_RotinasLibrary.h"
#include "station/rules/CodigoBarras.h"
#include "station/rules/NumeroGancheira.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>

namespace {

// Size argument given to MostraMensagem for each message this dialog shows, refusals and the rack
// message alike.
const int kTamanhoMensagem = 27;
// File name, under the temporary folder, that guardarPorta and SpeedButton3Click write the reader
// port's settings to.
const QString kArquivoPortas = QStringLiteral("PORT.INI");

// Builds one bold value label, named so it can be found by object name; the caller places it in
// the grid beside its title.
QLabel *novoValor(QWidget *parent, const QString &nome)
{
    auto *l = new QLabel(parent);
    l->setObjectName(nome);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// A hook-rack id: digits only, within the label's characters 2-16.
bool idGancheiraValido(const QString &codigo, const QString &id)
{
    // Both the code's length and the id are checked, so nothing is queried for a bad read: "0012"
    // passes, "12A" fails, and an empty id fails.
    if (id.isEmpty() || codigo.size() > CodigoBarras::TAMANHO_RASTREABILIDADE)
        return false;
    for (const QChar c : id)
        if (!c.isDigit())
            return false;
    return true;
}

} // namespace

TF_PesagemDesossaDetalheEstorno::TF_PesagemDesossaDetalheEstorno(TF_PesagemDesossaDetalhe *estacao)
    : TFilter5(estacao)
    , m_estacao(estacao)
{
    setObjectName(QStringLiteral("F_PesagemDesossaDetalheEstorno"));
    Q_Etiqueta.Name = QStringLiteral("Q_Etiqueta");
    Q_EtiquetaGancheira.Name = QStringLiteral("Q_EtiquetaGancheira");
    // Q_EtiquetaGancheira's statement is set once here; Q_Etiqueta's is chosen on each lookup in
    // buscarPesagem.
    Q_EtiquetaGancheira.SQL = EstornoSQL::etiquetaGancheira();

    SpeedButton3 = new QToolButton(ToolBar1);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    SpeedButton3->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ToolBarLayout()->addWidget(SpeedButton3);
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { guarded([this] { SpeedButton3Click(); }); });

    auto *entrada = new QHBoxLayout;
    chkLeitor = new QRadioButton(this);
    chkLeitor->setObjectName(QStringLiteral("chkLeitor"));
    chkManual = new QRadioButton(this);
    chkManual->setObjectName(QStringLiteral("chkManual"));
    edtEtiqueta = new QLineEdit(this);
    edtEtiqueta->setObjectName(QStringLiteral("edtEtiqueta"));
    ComLed1 = new QLabel(this);
    ComLed1->setObjectName(QStringLiteral("ComLed1"));
    // The lamp is a fixed label whose background atualizarLampada colors; autoFillBackground is
    // needed for the palette's Window color to be painted.
    ComLed1->setFixedSize(14, 14);
    ComLed1->setAutoFillBackground(true);
    entrada->addWidget(chkLeitor);
    entrada->addWidget(chkManual);
    entrada->addWidget(edtEtiqueta, 1);
    entrada->addWidget(ComLed1);
    ClientLayout()->addLayout(entrada);

    auto *detalhes = new QGridLayout;
    // Each pair holds the address of the member to fill and its object name, so the loop both
    // creates each label and stores it; the order sets the grid rows and must match the title
    // order in setTexts.
    const QList<QPair<QLabel **, const char *>> valores{
        {&lblProduto, "lblProduto"},         {&lblDataProducao, "lblDataProducao"},
        {&lblQuantidade, "lblQuantidade"},   {&lblNumeroSerie, "lblNumeroSerie"},
        {&lblPesoBruto, "lblPesoBruto"},     {&lblTara, "lblTara"},
        {&lblPesoLiquido, "lblPesoLiquido"}, {&lblLote, "lblLote"},
        {&lblUsuario, "lblUsuario"},         {&lblEtiqueta, "lblEtiqueta"},
    };
    int linhaGrade = 0;
    for (const auto &[valor, nome] : valores) {
        auto *titulo = new QLabel(this);
        // Titles are named Label1 to Label10 by row and kept in m_titulos, so setTexts can give
        // them their texts by the same index.
        titulo->setObjectName(QStringLiteral("Label%1").arg(linhaGrade + 1));
        m_titulos << titulo;
        *valor = novoValor(this, QLatin1String(nome));
        detalhes->addWidget(titulo, linhaGrade, 0);
        detalhes->addWidget(*valor, linhaGrade, 1);
        ++linhaGrade;
    }
    ClientLayout()->addLayout(detalhes);

    ComPort3 = new TComPort(QStringLiteral("ComPort3"), this);
    ComDataPacket1 = new TComDataPacket(QStringLiteral("ComDataPacket1"), this);
    connect(ComDataPacket1, &TComDataPacket::Packet, this,
            [this](const QString &s) { guarded([this, s] { ComDataPacket1Packet(s); }); });
    // The lamp is repainted on each open and close of the reader port.
    connect(ComPort3, &TComPort::AfterOpen, this, [this] { atualizarLampada(); });
    connect(ComPort3, &TComPort::AfterClose, this, [this] { atualizarLampada(); });
    // A typed code is only taken when edtEtiqueta loses focus, through edtEtiquetaExit.
    setOnExit(edtEtiqueta, [this] { edtEtiquetaExit(); });

    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PopupMenu1"));
    // The pop-up item clicks SpeedButton2, so it follows the same OK path, including the enabled
    // check in SpeedButton2Click.
    AddMenuItem(menu, QStringLiteral("Ok"), QKeySequence(), [this] { SpeedButton2->click(); })
        ->setObjectName(QStringLiteral("Ok"));
    setPopupMenu(menu);

    // OK stays disabled until a lookup has filled the details.
    SpeedButton2->setEnabled(false);
    resize(520, 380);
    // setTexts needs SpeedButton3 and the title labels, so it runs only after all of them exist.
    setTexts();
    atualizarLampada();
}

TF_PesagemDesossaDetalheEstorno::~TF_PesagemDesossaDetalheEstorno()
{
    // The reader port is closed on destruction only when it is connected.
    if (ComPort3->Connected())
        ComPort3->Close();
}

void TF_PesagemDesossaDetalheEstorno::FormShow()
{
    // The terminal comes from the browser form when it exists, otherwise from this machine's
    // station name; the company code comes from the station's line.
    const QString terminal = F_PesagemDesossa ? F_PesagemDesossa->NomeTerminal : NomeEstacao();
    parametroPeriferico = buscarParametrizacaoPeriferico(
        TF_PesagemDesossaDetalhe::linha(QStringLiteral("CODIGO_EMPRESA")).toInt(), terminal);
    // Only reader type "S" gets the port set up and opened and the F8 button shown; any other type
    // leaves typing as the only way in.
    if (parametroPeriferico.TipoLeitor == QLatin1String("S")) {
        SpeedButton3->show();
        // Codes end with CR LF; nulls from the reader are dropped.
        TParametrizacaoPeriferico leitor = parametroPeriferico;
        leitor.StringFimLeitor = QStringLiteral("\r\n");
        ComDataPacket1->setStopString(leitor.StringFimLeitor);
        ComPort3->setDiscardNull(true);
        // The port is opened only when it exists and opening succeeds; its buffers are cleared
        // right after, so nothing received earlier is read as a code.
        if (portaSerialExiste(leitor.PortaComunicacaoLeitor) && abrirPortaLeitor(ComPort3, ComDataPacket1, leitor))
            ComPort3->ClearBuffer(true, true);
        // The reader option is checked even when the port did not open.
        chkLeitor->setChecked(true);
    } else {
        SpeedButton3->hide();
        // Without a serial reader, the reader option cannot be chosen and focus goes to the edit
        // box.
        chkLeitor->setEnabled(false);
        chkManual->setChecked(true);
        edtEtiqueta->setFocus();
    }
    // OK is disabled again on every show, whatever the last use left.
    SpeedButton2->setEnabled(false);
    atualizarLampada();
}

void TF_PesagemDesossaDetalheEstorno::FormKeyDown(QKeyEvent *event)
{
    // Keys pressed with any modifier fall through to default handling.
    if (event->modifiers() != Qt::NoModifier)
        return;
    switch (event->key()) {
    // F5 and F4 click the buttons instead of calling handlers, so the OK enabled check and the
    // cancel cleanup both apply.
    case Qt::Key_F5: event->accept(); SpeedButton2->click(); return;
    case Qt::Key_F4: event->accept(); SpeedButton1->click(); return;
    case Qt::Key_F8:
        // F8 acts only while the configure button is visible, that is, for reader type "S".
        if (SpeedButton3->isVisible()) {
            event->accept();
            SpeedButton3->click();
        }
        return;
    default: return;
    }
}

bool TF_PesagemDesossaDetalheEstorno::codigoAceito(const QString &codigo)
{
    // A code starting with "G" is accepted without a lookup. Any other code is accepted only when
    // the station finds barcode parameters for its length, so a 44-character code needs a
    // parameter row for length 44.
    if (codigo.isEmpty())
        return false;
    if (codigo.startsWith(QLatin1Char('G')))
        return true;
    m_estacao->LocalizaParametros(codigo.size(), QString());
    return !m_estacao->Q_ParametoCodigoBarras.IsEmpty();
}

void TF_PesagemDesossaDetalheEstorno::ComDataPacket1Packet(const QString &Str)
{
    QString codigo = Str;
    // NUL characters are removed and surrounding whitespace, CR LF included, is trimmed before the
    // code is checked.
    codigo.remove(QChar(0));
    DadosEntrada = codigo.trimmed();
    if (codigoAceito(DadosEntrada))
        identificar();
    // The buffer is cleared after every packet, whether or not the code was accepted.
    if (ComPort3->Connected())
        ComPort3->ClearBuffer(true, true);
}

void TF_PesagemDesossaDetalheEstorno::edtEtiquetaExit()
{
    const QString texto = edtEtiqueta->text().trimmed();
    // Exits in reader mode, with an empty box, or with the code already taken are ignored; since
    // identificar writes DadosEntrada into the box, leaving it afterwards starts no second lookup.
    if (!chkManual->isChecked() || texto.isEmpty() || texto == DadosEntrada)
        return;
    DadosEntrada = texto;
    if (codigoAceito(DadosEntrada))
        identificar();
}

void TF_PesagemDesossaDetalheEstorno::identificar()
{
    // Everything from the previous code is cleared first, so a failed lookup shows nothing old and
    // OK stays off.
    etiqueta_gancheira.clear();
    LimparEtiqueta(m_estacao->Etiqueta);
    limparDetalhes();
    SpeedButton2->setEnabled(false);
    // Reader codes are shown in the edit box too; this is also what lets edtEtiquetaExit recognize
    // them as already taken.
    edtEtiqueta->setText(DadosEntrada);
    // Rack labels and traceability labels are searched directly; any other type is treated as a
    // box label.
    switch (CodigoBarras::tipoDe(DadosEntrada)) {
    case TipoCodigoBarras::Gancheira: identificarGancheira(); return;
    case TipoCodigoBarras::Rastreabilidade:
        if (!buscarPesagem(true, DadosEntrada))
            recusar(msgEtiquetaNaoEncontrada());
        return;
    default: identificarCaixa(); return;
    }
}

void TF_PesagemDesossaDetalheEstorno::identificarGancheira()
{
    const QString id = CodigoBarras(DadosEntrada).idGancheira();
    // An id that is no number is no rack: nothing is asked of the server.
    if (!idGancheiraValido(DadosEntrada, id)) {
        recusar(msgEtiquetaNaoEncontrada());
        return;
    }
    // Closing before setting the parameter makes Open run the query again for the new id.
    Q_EtiquetaGancheira.Close();
    Q_EtiquetaGancheira.ParamByName(QStringLiteral("id_gancheira")).setAsFloat(id.toDouble());
    Q_EtiquetaGancheira.Open();
    if (Q_EtiquetaGancheira.IsEmpty()) {
        recusar(msgEtiquetaNaoEncontrada());
        return;
    }
    // Shorthand for reading a named field of the rack query's current row.
    auto campo = [this](const char *nome) -> const TField & {
        return Q_EtiquetaGancheira.FieldByName(QLatin1String(nome));
    };
    lblProduto->setText(campo("CODIGO_PRODUTO").AsString() + QStringLiteral(" - ") + campo("DESCRICAO_PRODUTO").AsString());
    lblDataProducao->setText(campo("DATA_CRIACAO").AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy")));
    lblQuantidade->setText(FormatFloat(QStringLiteral("0000"), campo("QUANTIDADE").AsFloat()));
    lblNumeroSerie->setText(formatarNumeroGancheira(id));
    lblPesoBruto->setText(FormatFloat(QStringLiteral("0.000"), campo("PESO_BRUTO").AsFloat()));
    lblTara->setText(FormatFloat(QStringLiteral("0.000"), campo("TARA_TOTAL").AsFloat()));
    lblPesoLiquido->setText(FormatFloat(QStringLiteral("0.000"), campo("PESO_LIQUIDO").AsFloat()));
    lblUsuario->setText(UsuarioBanco());
    lblEtiqueta->setText(DadosEntrada);
    // The rack id is stored only once every detail is shown; a non-empty id is what makes
    // SpeedButton2Click reverse the whole rack.
    etiqueta_gancheira = id;
    SpeedButton2->setEnabled(true);
}

void TF_PesagemDesossaDetalheEstorno::identificarCaixa()
{
    // Not parametrized or no box number cut out means the code is refused as invalid.
    const CorteNumeroCaixa corte = m_estacao->cortarNumeroCaixa(DadosEntrada, true);
    if (!corte.parametrizado || corte.numeroCaixa.isEmpty()) {
        recusar(msgCodigoInvalido());
        return;
    }
    // A box number of the wrong size returns without a message of its own, leaving the screen as
    // identificar cleared it.
    if (!corte.tamanhoCorreto())
        return;
    // A box that belongs to a rack is refused with the rack's id, because it must be reversed
    // through the rack label.
    TQuery &g = m_estacao->Q_VerificaEtqGancheira;
    g.Close();
    g.ParamByName(QStringLiteral("numero_caixa")).setAsString(corte.numeroCaixa);
    g.Open();
    if (!g.IsEmpty()) {
        // The rack id is read as a float and cast to qint64, so 125.0 is shown as "125".
        recusar(msgPertenceGancheira(QString::number(qint64(g.FieldByName(QStringLiteral("ID_GANCHEIRA")).AsFloat()))));
        return;
    }
    if (!buscarPesagem(false, corte.numeroCaixa))
        recusar(msgEtiquetaNaoEncontrada());
}

bool TF_PesagemDesossaDetalheEstorno::buscarPesagem(bool rastreabilidade, const QString &valor)
{
    Q_Etiqueta.Close();
    // The statement depends on the lookup kind: a traceability label or a box number, both limited
    // to the station's entry order.
    Q_Etiqueta.SQL = EstornoSQL::etiqueta(rastreabilidade);
    Q_Etiqueta.ParamByName(QStringLiteral("id_ordem_producao"))
        .setValue(TF_PesagemDesossaDetalhe::entrada(QStringLiteral("ID_ORDEM_PRODUCAO")));
    Q_Etiqueta.ParamByName(QStringLiteral("codigo")).setAsString(valor);
    Q_Etiqueta.Open();
    // Only the first row is used; preencherRegistro reads the query's current row.
    Q_Etiqueta.First();
    if (Q_Etiqueta.IsEmpty())
        return false;
    // The record is filled before mostrarPesagem, which reads from the record and not from the
    // query.
    preencherRegistro();
    mostrarPesagem();
    SpeedButton2->setEnabled(true);
    return true;
}

void TF_PesagemDesossaDetalheEstorno::preencherRegistro()
{
    TEtiqueta &e = m_estacao->Etiqueta;
    // The record is cleared before filling, so no field from an earlier label remains, and it is
    // marked as a reversal by label.
    LimparEtiqueta(e);
    TF_PesagemDesossaDetalhe::preencherEtiquetaLote(e, Q_Etiqueta);
    e.tipoEstorno.Estono = TTipoEstorno::ETIQUETA;
    e.CodigoBarras = Q_Etiqueta.FieldByName(QStringLiteral("ETIQUETA_RASTREABILIDADE")).AsString();
    e.idQuarteio = Q_Etiqueta.FieldByName(QStringLiteral("ID_QUARTEIO_LOTE")).AsFloat();
    e.idPesagemDesossa = Q_Etiqueta.FieldByName(QStringLiteral("ID_PESAGEM_DESOSSA")).AsFloat();
}

void TF_PesagemDesossaDetalheEstorno::mostrarPesagem()
{
    // Shows the station record; the lot is filled only here, so the rack path leaves lblLote
    // empty.
    const TEtiqueta &e = m_estacao->Etiqueta;
    lblProduto->setText(e.codigoProduto + QStringLiteral(" - ") + e.descricaoProduto);
    lblLote->setText(e.numeroLote);
    lblDataProducao->setText(e.dataProducao.toString(QStringLiteral("dd/MM/yyyy")));
    lblQuantidade->setText(FormatFloat(QStringLiteral("0000"), e.quantidade));
    lblNumeroSerie->setText(e.numeroCaixa);
    lblPesoBruto->setText(FormatFloat(QStringLiteral("0.000"), e.pesoBruto));
    lblTara->setText(FormatFloat(QStringLiteral("0.000"), e.taraTotal));
    lblPesoLiquido->setText(FormatFloat(QStringLiteral("0.000"), e.peso));
    lblUsuario->setText(UsuarioBanco());
    lblEtiqueta->setText(DadosEntrada);
}

void TF_PesagemDesossaDetalheEstorno::recusar(const QString &texto)
{
    // After the message the input, rack id, station record and details are all cleared and OK is
    // disabled, so the next code starts from nothing.
    MostraMensagem(texto, kTamanhoMensagem);
    DadosEntrada.clear();
    etiqueta_gancheira.clear();
    edtEtiqueta->clear();
    LimparEtiqueta(m_estacao->Etiqueta);
    limparDetalhes();
    SpeedButton2->setEnabled(false);
}

void TF_PesagemDesossaDetalheEstorno::limparDetalhes()
{
    // The same ten labels the constructor created.
    for (QLabel *l : {lblProduto, lblDataProducao, lblQuantidade, lblNumeroSerie, lblPesoBruto, lblTara,
                      lblPesoLiquido, lblLote, lblUsuario, lblEtiqueta})
        l->clear();
}

void TF_PesagemDesossaDetalheEstorno::guardarPorta()
{
    // Port settings are kept only for reader type "S"; the port is closed before its settings are
    // written.
    if (parametroPeriferico.TipoLeitor != QLatin1String("S"))
        return;
    if (ComPort3->Connected())
        ComPort3->Close();
    gravarConfiguracaoPorta(ComPort3, pastaTemporaria(), kArquivoPortas);
}

void TF_PesagemDesossaDetalheEstorno::SpeedButton2Click()
{
    ClearActiveControl();
    // A disabled OK, reached through F5 or the pop-up item, does nothing.
    if (!SpeedButton2->isEnabled())
        return;
    guardarPorta();
    TEtiqueta &e = m_estacao->Etiqueta;
    // A single label only sets the confirmed flag and closes; this dialog calls no reversal for
    // it.
    if (etiqueta_gancheira.isEmpty()) {
        e.ConfimadoEstorno = true;
        done(QDialog::Accepted);
        return;
    }
    // A hook rack: every box reversed at once, each in a block of its own.
    TQuery &caixas = m_estacao->Q_EtiquetasGancheira;
    caixas.Close();
    caixas.ParamByName(QStringLiteral("id_gancheira")).setAsFloat(etiqueta_gancheira.toDouble());
    caixas.Open();
    // The rack's box numbers are collected first, then each is looked up again through
    // buscarPesagem, which reloads the station record before it is reversed.
    QStringList numeros;
    for (caixas.First(); !caixas.Eof(); caixas.Next())
        numeros << caixas.FieldByName(QStringLiteral("NUMERO_CAIXA")).AsString();
    for (const QString &caixa : std::as_const(numeros)) {
        // The first box not found stops the loop with a message; boxes before it have already been
        // reversed.
        if (!buscarPesagem(false, caixa)) {
            MostraMensagem(msgGancheiraNaoEncontrada(), kTamanhoMensagem);
            break;
        }
        e.ConfimadoEstorno = true;
        m_estacao->estornarEtiquetas(e);
    }
    // Whatever the loop did, the dialog returns Accepted with the confirmed flag false.
    e.ConfimadoEstorno = false;
    done(QDialog::Accepted);
}

void TF_PesagemDesossaDetalheEstorno::SpeedButton1Click()
{
    guardarPorta();
    // Cancel saves the port and leaves the record unconfirmed before the base class closes the
    // dialog.
    m_estacao->Etiqueta.ConfimadoEstorno = false;
    TFilter5::SpeedButton1Click();
}

void TF_PesagemDesossaDetalheEstorno::SpeedButton3Click()
{
    // Works only for reader type "S": the port is closed, reconfigured by the user, saved, bound
    // again to the packet reader with the CR LF stop string, reopened and its buffers cleared.
    if (parametroPeriferico.TipoLeitor != QLatin1String("S"))
        return;
    if (ComPort3->Connected())
        ComPort3->Close();
    mostrarConfiguracaoPorta(*ComPort3, this);
    gravarConfiguracaoPorta(ComPort3, pastaTemporaria(), kArquivoPortas);
    ComDataPacket1->setComPort(ComPort3);
    ComDataPacket1->setStopString(QStringLiteral("\r\n"));
    ComPort3->Open();
    ComPort3->ClearBuffer(true, true);
}

void TF_PesagemDesossaDetalheEstorno::atualizarLampada()
{
    QPalette p = ComLed1->palette();
    // Bright green while the port is connected, dark green otherwise.
    p.setColor(QPalette::Window, ComPort3->Connected() ? Qt::green : Qt::darkGreen);
    ComLed1->setPalette(p);
}
