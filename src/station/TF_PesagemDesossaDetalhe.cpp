// The weighing station: creation, show, closing, keys, sounds and reset.
#include "TF_PesagemDesossaDetalhe.h"

#include "PesagemDesossaDetalheStatements.h"
#include "browser/TF_PesagemDesossa.h"
#include "browser/U_ControleParadaProducao.h"
#include "devices/BalancaGenerica.h"
#include "devices/Rotinas.h"
#include "devices/TClientSocket.h"
#include "devices/TComDataPacket.h"
#include "devices/TComPort.h"
#include "devices/U_RotinaBalanca.h"
#include "dialogs/TSoundPlayer.h"
#include "framework/TDBLookupComboBox.h"
#include "framework/TRadioGroup.h"
#include "session/ModalSeam.h"
#include "session/U_RotinasLibrary.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

// The scale and reader communication objects are created before the queries, columns, print
// buttons and event links, and FormCreate runs last, once all of these exist. Each of these
// objects is parented to this form.
TF_PesagemDesossaDetalhe::TF_PesagemDesossaDetalhe(QWidget *parent)
    : TCF_PesagemDesossaDetalhe(parent)
{
    setObjectName(QStringLiteral("F_PesagemDesossaDetalhe"));
    ComDataPacketBalanca = new TComDataPacket(QStringLiteral("ComDataPacketBalanca"), this);
    ComDataPacketBalanca->setIncludeStrings(true);
    ssClientBalanca = new TClientSocket(QStringLiteral("ssClientBalanca"), this);
    ComPortLeitor = new TComPort(QStringLiteral("ComPortLeitor"), this);
    DataPacketLeitor = new TComDataPacket(QStringLiteral("DataPacketLeitor"), this);
    criarConsultas();
    definirColunas();
    criarBotoesImpressao();
    ligarEventos();
    setTextsDetalhe();
    FormCreate();
}

// FormDestroy frees the dialogs and the scale ports and sockets before the base class tears the
// form down.
TF_PesagemDesossaDetalhe::~TF_PesagemDesossaDetalhe()
{
    FormDestroy();
}

// Maps the entry-form index to its letter: 0 is B, 1 is M, 2 is L and 3 is A. Any other index,
// such as -1 when nothing is selected, gives an empty string.
QString TF_PesagemDesossaDetalhe::letraFormaEntrada(int indice)
{
    static const char *letras[] = {"B", "M", "L", "A"};
    return indice >= 0 && indice < 4 ? QString::fromLatin1(letras[indice]) : QString();
}

QVariant TF_PesagemDesossaDetalhe::ordemAtual(const QString &campo) const
{
    if (!Q_OrdemProducao.Active() || Q_OrdemProducao.IsEmpty())
        return {};
    return Q_OrdemProducao.FieldByName(campo).Value();
}

namespace {

// Reads the current record's field. It gives null for a null pointer, a closed query or an empty
// query.
QVariant campoDe(const TQuery *q, const QString &campo)
{
    if (!q || !q->Active() || q->IsEmpty())
        return {};
    return q->FieldByName(campo).Value();
}

} // namespace

// entrada, linha and parametroLista all read the browser's current records and give null when
// there is no browser.
QVariant TF_PesagemDesossaDetalhe::entrada(const QString &campo)
{
    return F_PesagemDesossa ? campoDe(F_PesagemDesossa->Q_PesagemDesossa, campo) : QVariant();
}

QVariant TF_PesagemDesossaDetalhe::linha(const QString &campo)
{
    return F_PesagemDesossa ? campoDe(F_PesagemDesossa->Q_Linha, campo) : QVariant();
}

QVariant TF_PesagemDesossaDetalhe::parametroLista(const QString &campo)
{
    return F_PesagemDesossa ? campoDe(F_PesagemDesossa->Q_Parametros, campo) : QVariant();
}

void TF_PesagemDesossaDetalhe::ajustarSeparadores()
{
    ::ajustarSeparadores();
}

// Clears the last confirmed barcode, creates the printer dialog and the scale object, and rebuilds
// the two in-memory pallet tables. It then zeroes the gross weight display and the tendal order
// id.
void TF_PesagemDesossaDetalhe::FormCreate()
{
    ajustarSeparadores();
    vUltimoCodigoBarraConfirmado.clear();
    PastaTemp = pastaTemporaria();
    F_PesagemQuarteioImpressora = new TF_PesagemQuarteioImpressora(this);
    objBalanca = std::make_unique<TBalanca>();
    // Each table is closed before CreateDataSet, so rebuilding also works on a table that is
    // already open. A failure leaves only that table closed.
    for (TClientDataSet *cds : {&cdsPalletTendal, &cdsPalletAgrupadoPorLote}) {
        try {
            cds->Close();
            cds->CreateDataSet();
            cds->Open();
        } catch (...) {
            // An in-memory table that cannot be made now is made when used.
        }
    }
    Label8->setText(QStringLiteral("0"));
    id_tabela_pcp_tendal = 0;
}

void TF_PesagemDesossaDetalhe::FormCloseQuery(bool &CanClose)
{
    // Clears Pesando before closing. Closing is never refused here.
    Pesando = false;
    CanClose = true;
}

void TF_PesagemDesossaDetalhe::FormClose(TCloseAction &Action)
{
    Q_UNUSED(Action);
    // The reader port is closed only for a serial reader ("S"), the same condition under which
    // abrirLeitor opens it.
    if (parametroPeriferico.TipoLeitor == QLatin1String("S"))
        fecharPorta(ComPortLeitor);
    // The port chosen is there again when the station next opens.
    guardarPortaImpressora();
}

// The dialogs are deleted only while their guarded pointers still hold them. ComDataPacketBalanca
// is detached from its port before any port is deleted. Each entry of FListaDeBalanca is a port or
// a socket: a connected port is closed and deleted, and a socket is closed and deleted. The list
// is then emptied and ComPortBalanca left null.
void TF_PesagemDesossaDetalhe::FormDestroy()
{
    if (F_PesagemDesossaLeituraEtiqueta)
        delete F_PesagemDesossaLeituraEtiqueta.data();
    if (F_PesagemQuarteioImpressora)
        delete F_PesagemQuarteioImpressora.data();
    objBalanca.reset();
    if (ComDataPacketBalanca)
        ComDataPacketBalanca->setComPort(nullptr);
    for (QObject *o : std::as_const(FListaDeBalanca)) {
        if (auto *porta = qobject_cast<TComPort *>(o)) {
            if (porta->Connected())
                porta->Close();
            delete porta;
        } else if (auto *socket = qobject_cast<TClientSocket *>(o)) {
            fecharPorta(socket);
            delete socket;
        }
    }
    FListaDeBalanca.clear();
    ComPortBalanca = nullptr;
}

void TF_PesagemDesossaDetalhe::B_SairClick()
{
    close();
}

bool TF_PesagemDesossaDetalhe::podeFocar(QWidget *controle) const
{
    // A null control gives false. Otherwise the control must be visible, enabled and accept focus.
    return controle && controle->isVisible() && controle->isEnabled() && controle->focusPolicy() != Qt::NoFocus;
}

void TF_PesagemDesossaDetalhe::focar(QWidget *controle)
{
    if (podeFocar(controle))
        controle->setFocus(Qt::OtherFocusReason);
}

void TF_PesagemDesossaDetalhe::aviso(const QString &texto)
{
    modalSeam().messageBox(this, QMessageBox::Warning, tr(".:: Advertência ::."), texto, QMessageBox::Ok);
}

// ---------------------------------------------------------------- keys

void TF_PesagemDesossaDetalhe::FormKeyDown(QKeyEvent *event)
{
    // While the weighing entry's SITUACAO is "A", no station key is handled. Only Shift, Ctrl and
    // Alt are kept in mods, so keypad or meta flags do not spoil the exact comparisons. For
    // example, Alt+F10 has soAlt true and reverses labels, while Ctrl+Alt+F10 goes to F10.
    if (entrada(QStringLiteral("SITUACAO")).toString() == QLatin1String("A"))
        return;
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool soAlt = mods == Qt::AltModifier;
    const bool ctrl = mods.testFlag(Qt::ControlModifier);
    // A disabled button ignores its key, as it ignores the mouse.
    auto clica = [&](QAbstractButton *b) {
        event->accept();
        b->click();
    };
    // Ctrl+Shift+E works only in the reader entry forms. The typed code is handed to
    // DataPacketLeitorPacket as if it had been scanned, and blank input is dropped.
    if ((key == Qt::Key_E) && ctrl && mods.testFlag(Qt::ShiftModifier)) {
        const int forma = cxRadioGroup1->ItemIndex();
        if (forma != feLeitor && forma != feLeitorBalanca)
            return;
        event->accept();
        const QString codigo = modalSeam().inputBox(this, tituloCodigoBarras(), perguntaCodigoBarras());
        if (!codigo.trimmed().isEmpty())
            DataPacketLeitorPacket(this, codigo);
        return;
    }
    switch (key) {
    case Qt::Key_F1: clica(SpeedButton10); return;
    case Qt::Key_F2:
        // Ctrl+F2 jumps to the lot field when it can take focus. Otherwise the key falls through
        // to the F2 button, and Ctrl+F3 does the same for the product field.
        if (ctrl && podeFocar(Edit4)) {
            event->accept();
            Edit4->setFocus(Qt::ShortcutFocusReason);
            return;
        }
        clica(SpeedButton9);
        return;
    case Qt::Key_F3:
        if (ctrl && podeFocar(Edit3)) {
            event->accept();
            Edit3->setFocus(Qt::ShortcutFocusReason);
            return;
        }
        clica(SpeedButton8);
        return;
    case Qt::Key_F4: clica(SpeedButton7); return;
    case Qt::Key_F5: clica(B_Confirma); return;
    case Qt::Key_F6: clica(SpeedButton6); return;
    case Qt::Key_F7: clica(SpeedButton5); return;
    case Qt::Key_F8: clica(SpeedButton4); return;
    case Qt::Key_F9: clica(SpeedButton2); return;
    case Qt::Key_F10: clica(soAlt ? btnEstornarEtiquetas : SpeedButton11); return;
    case Qt::Key_F11: clica(SpeedButton13); return;
    case Qt::Key_F12:
        // F12 is always accepted. Alt alone stops production, and otherwise the manual-label box
        // toggles only while it is enabled.
        event->accept();
        if (soAlt)
            b_pararClick();
        else if (CheckBox2->isEnabled())
            CheckBox2->click();
        return;
    // Other keys are left unaccepted for the rest of the form.
    default:
        return;
    }
}

// Switches the scale off and puts F1 back to open. The F2, F3, F4 and F6 handlers call this before
// moving focus, while F7 does not.
void TF_PesagemDesossaDetalhe::desligarEResetarF1()
{
    b_Liga->setChecked(false);
    setCaptionF1(captionAbrir());
}

void TF_PesagemDesossaDetalhe::SpeedButton9Click()
{
    desligarEResetarF1();
    focar(Edit3);
}

void TF_PesagemDesossaDetalhe::SpeedButton8Click()
{
    desligarEResetarF1();
    focar(DBLookupComboBox1);
}

void TF_PesagemDesossaDetalhe::SpeedButton7Click()
{
    desligarEResetarF1();
    focar(DBLookupComboBox2);
}

void TF_PesagemDesossaDetalhe::SpeedButton6Click()
{
    desligarEResetarF1();
    focar(DBLookupComboBox3);
}

void TF_PesagemDesossaDetalhe::SpeedButton5Click()
{
    focar(Edit2);
}

void TF_PesagemDesossaDetalhe::b_pararClick()
{
    // The button and its panel must be visible. The Alt+F12 path reaches here without going
    // through the button, so it relies on this check. An open weighing is closed through F1 first,
    // and the stop control then gets the current order's ID_TABELA_PCP, or 0 when no order is
    // open.
    if (b_parar->isHidden() || pnlParar->isHidden())
        return;
    if (F1Encerrar())
        SpeedButton10Click();
    if (!F_PesagemDesossa || !F_PesagemDesossa->F_ControleParadaProducao)
        return;
    F_PesagemDesossa->F_ControleParadaProducao->setIdTabelaPCP(ordemAtual(QStringLiteral("ID_TABELA_PCP")).toDouble());
    F_PesagemDesossa->F_ControleParadaProducao->ativaParadaProducao();
}

// ---------------------------------------------------------------- small handlers

void TF_PesagemDesossaDetalhe::CheckBox2Click()
{
    // Checking enables the label field with the default palette and focuses it. Unchecking clears
    // and disables the field and paints its base in the window colour, but only if the field was
    // enabled.
    if (CheckBox2->isChecked()) {
        Edit6->setEnabled(true);
        Edit6->setPalette(QPalette());
        Edit6->setFocus(Qt::OtherFocusReason);
    } else if (Edit6->isEnabled()) {
        Edit6->clear();
        Edit6->setEnabled(false);
        QPalette pal = Edit6->palette();
        pal.setColor(QPalette::Base, palette().color(QPalette::Window));
        Edit6->setPalette(pal);
    }
}

void TF_PesagemDesossaDetalhe::cxRadioGroup1Editing()
{
    // Keeps the index as it was before the user changes the entry form.
    indexFormaEntradaAntigo = cxRadioGroup1->ItemIndex();
}

void TF_PesagemDesossaDetalhe::Timer1Timer()
{
    // Stopping the timer makes the label hide once per confirmation instead of every 3 seconds.
    Label28->hide();
    Timer1->stop();
}

void TF_PesagemDesossaDetalhe::TocarSom(int Tipo)
{
    // Tipo 0 picks the OK sound and any other value the error sound. A disabled player gives a
    // system beep instead.
    const TMediaPlayer &player = Tipo == 0 ? PlayerOK : PlayerErro;
    try {
        if (player.Enabled)
            TSoundPlayer::instance().play(player.FileName);
        else
            QApplication::beep();
    } catch (...) {
        // A sound never stops the floor.
    }
}

void TF_PesagemDesossaDetalhe::LimpaDados()
{
    Label8->setText(QStringLiteral("0.0"));
    Label22->setText(QStringLiteral("0.0"));
    const int forma = cxRadioGroup1->ItemIndex();
    // In the reader forms the weighing flags are reset, except when OPERACAO is "R" or
    // vFormaMovimentacao is "S".
    if ((forma == feLeitor || forma == feLeitorBalanca) && entrada(QStringLiteral("OPERACAO")).toString() != QLatin1String("R")
        && vFormaMovimentacao != QLatin1String("S")) {
        Nova_Pesagem = false;
        PermiteGravar = false;
        Pesando = false;
    }
    // Reopening the main query and running its after-open step refreshes the grid before the
    // fields below are refilled.
    Q_Principal.Close();
    Q_Principal.Open();
    Q_PrincipalAfterOpen();
    // Zero decimals: a carcass number of 12 shows as "12".
    Edit1->setText(QString::number(numero_carcaca, 'f', 0));
    // When versaoControleEstoque is 1, the typed weight and manual quantity are kept.
    if (versaoControleEstoque != 1) {
        Edit2->setText(QStringLiteral("0"));
        nEdtQtdManual->setValue(1);
    }
    // Each combo takes its query's current row, or null when that query is empty.
    DBLookupComboBox1->setKeyValue(campoDe(&Q_Especie, QStringLiteral("ID_ESPECIE_GADO")));
    DBLookupComboBox3->setKeyValue(campoDe(&Q_QualidadeCarcaca, QStringLiteral("ID_QUALIDADE_CARCACA")));
    DBLookupComboBox2->setKeyValue(campoDe(&Q_SiglaTipificacao, QStringLiteral("ID_TIPIFICACAO_GADO")));
}

void TF_PesagemDesossaDetalhe::LocalizaParametros(double campo_chave, const QString &coluna_relacionada)
{
    // The query is closed first, so the next Open runs with the new parameter values.
    Q_ParametoCodigoBarras.Close();
    Q_ParametoCodigoBarras.ParamByName(QStringLiteral("campo_chave")).setAsFloat(campo_chave);
    Q_ParametoCodigoBarras.ParamByName(QStringLiteral("coluna_relacionada")).setAsString(coluna_relacionada);
    Q_ParametoCodigoBarras.Open();
}

bool TF_PesagemDesossaDetalhe::verifica_habilitado_ue()
{
    // Filters by the line's CODIGO_EMPRESA. It returns true only when a row comes back with
    // HABILITADO_UE equal to 1, so no row means false.
    return withTemporaryQuery([](TQuery &q) {
        q.SQL = PesagemDesossaDetalheSQL::habilitadoUE();
        q.ParamByName(QStringLiteral("codigo_empresa")).setValue(linha(QStringLiteral("CODIGO_EMPRESA")));
        q.Open();
        return !q.IsEmpty() && q.FieldByName(QStringLiteral("HABILITADO_UE")).AsInteger() == 1;
    });
}

// ---------------------------------------------------------------- serial reader

void TF_PesagemDesossaDetalhe::abrirLeitor()
{
    // Acts only for a serial reader with a port set. An already connected port is left as it is,
    // so repeated calls do nothing more.
    if (parametroPeriferico.TipoLeitor != QLatin1String("S") || parametroPeriferico.PortaComunicacaoLeitor.isEmpty())
        return;
    if (ComPortLeitor->Connected())
        return;
    abrirPortaLeitor(ComPortLeitor, DataPacketLeitor, parametroPeriferico);
}

void TF_PesagemDesossaDetalhe::descartarNulosLeitor()
{
    ComPortLeitor->setDiscardNull(true);
}

void TF_PesagemDesossaDetalhe::limparBufferLeitor()
{
    // The port's buffers are cleared only while it is connected. The packet's own buffer is always
    // cleared.
    if (ComPortLeitor->Connected())
        ComPortLeitor->ClearBuffer(true, true);
    DataPacketLeitor->limpar();
}

void TF_PesagemDesossaDetalhe::changeEvent(QEvent *event)
{
    TCF_PesagemDesossaDetalhe::changeEvent(event);
    // The design captions are updated first by the base. The detail and print captions follow only
    // once Q_Principal carries its name.
    if (event->type() == QEvent::LanguageChange && Q_Principal.Name == QLatin1String("Q_Principal")) {
        setTextsDetalhe();
        setTextsImpressao();
    }
}
