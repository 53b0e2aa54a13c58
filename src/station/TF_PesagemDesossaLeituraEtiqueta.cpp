/*
 * Shows the labels read for one hook rack, with three counters: pieces on the rack, labels read
 * and labels still missing. The station appends rows to qEtq, and each posted row fires AfterPost,
 * which calls AtualizaResumoEtiquetas to repaint the counters and the grid. A code typed into the
 * manual box goes to the station's LerCodigoBarraAcumulado when the box loses focus. It counts as
 * accepted only if qEtq gained a row. The window closes only through OK with enough rows read, or
 * through Cancel; FormCloseQuery refuses every other close while m_modalResult is mrNone.
 */
#include "TF_PesagemDesossaLeituraEtiqueta.h"

#include "ILeitorCodigoBarraAcumulado.h"
#include "dialogs/U_Mensagem.h"
#include "framework/TDBGrid.h"
#include "framework/TDataSetTableModel.h"
#include "framework/report/TDisplayFormat.h"
#include "session/TClientDataSet.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>

namespace {

// Passed as the second argument of MostraMensagem by both warnings this window shows.
const int kTamanhoMensagem = 20;

// Centred label used for the captions of the bottom panel.
QLabel *novoRotulo(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Counter label: a centred label with a bold 28-point font.
QLabel *novoContador(QWidget *parent, const QString &name)
{
    QLabel *label = novoRotulo(parent, name);
    QFont font = label->font();
    font.setPointSize(28);
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

// The data set is held twice: qEtq is a const raw pointer for the station, and m_qEtq owns it, so
// it is freed with the window. qEtq is declared before m_qEtq, so m_qEtq(qEtq) reads an already
// initialised pointer.
TF_PesagemDesossaLeituraEtiqueta::TF_PesagemDesossaLeituraEtiqueta(ILeitorCodigoBarraAcumulado *estacao,
                                                                   QWidget *parent)
    : TFilter5(parent)
    , qEtq(new TClientDataSet)
    , m_estacao(estacao)
    , m_qEtq(qEtq)
{
    setObjectName(QStringLiteral("F_PesagemDesossaLeituraEtiqueta"));
    // Kept above the station; no close icon: the rack is confirmed or cancelled.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    // Non-modal, so the station's own window stays usable while this one is shown.
    setModal(false);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *topo = new QHBoxLayout(Panel1);
    Label1 = new QLabel(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    edtCodBarManual = new QLineEdit(Panel1);
    edtCodBarManual->setObjectName(QStringLiteral("edtCodBarManual"));
    // Stays disabled until the manual box is ticked; cbCodBarManualClick enables it.
    edtCodBarManual->setEnabled(false);
    Label1->setBuddy(edtCodBarManual);
    cbCodBarManual = new QCheckBox(Panel1);
    cbCodBarManual->setObjectName(QStringLiteral("cbCodBarManual"));
    topo->addWidget(Label1);
    topo->addWidget(edtCodBarManual, 1);
    topo->addWidget(cbCodBarManual);
    ClientLayout()->addWidget(Panel1);

    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(true);
    DBGrid1->setTitleClicks(false);
    ClientLayout()->addWidget(DBGrid1, 1);

    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto *rodape = new QGridLayout(Panel2);
    Label2 = novoRotulo(Panel2, QStringLiteral("Label2"));
    Label3 = novoRotulo(Panel2, QStringLiteral("Label3"));
    Label4 = novoRotulo(Panel2, QStringLiteral("Label4"));
    lblGancheira = novoContador(Panel2, QStringLiteral("lblGancheira"));
    lblLidas = novoContador(Panel2, QStringLiteral("lblLidas"));
    lblRestantes = novoContador(Panel2, QStringLiteral("lblRestantes"));
    // The "Restantes" caption and its counter are drawn in red.
    for (QLabel *vermelho : {Label4, lblRestantes}) {
        QPalette cores = vermelho->palette();
        cores.setColor(QPalette::WindowText, Qt::red);
        vermelho->setPalette(cores);
    }
    rodape->addWidget(Label2, 0, 0);
    rodape->addWidget(Label3, 0, 1);
    rodape->addWidget(Label4, 0, 2);
    rodape->addWidget(lblGancheira, 1, 0);
    rodape->addWidget(lblLidas, 1, 1);
    rodape->addWidget(lblRestantes, 1, 2);
    ClientLayout()->addWidget(Panel2);
    resize(420, 440);

    // Forces upper case while typing. setText emits textChanged again, so the equality check stops
    // the second pass: "ab" becomes "AB", and the next call returns at once. The cursor is put
    // back because setText moves it to the end.
    connect(edtCodBarManual, &QLineEdit::textChanged, this, [this](const QString &texto) {
        const QString maiusculas = texto.toUpper();
        if (maiusculas == texto)
            return;
        const int cursor = edtCodBarManual->cursorPosition();
        edtCodBarManual->setText(maiusculas);
        edtCodBarManual->setCursorPosition(cursor);
    });
    // Every toggle, whether by mouse, by F12 or by FormShow, goes to cbCodBarManualClick.
    connect(cbCodBarManual, &QCheckBox::toggled, this, [this] { guarded([this] { cbCodBarManualClick(); }); });
    // The typed code is submitted when the edit loses focus, not on each keystroke.
    setOnExit(edtCodBarManual, [this] { edtCodBarManualExit(); });

    // Stays zero until the station sets it, so all counters start at 000.
    qtd_registros = 0;
    qEtq->Name = QStringLiteral("qEtq");
    qEtq->AddFieldDef(QStringLiteral("ID_REGISTRO_ABATE"), ftInteger);
    qEtq->AddFieldDef(QStringLiteral("ID_ETIQUETA"), ftInteger);
    qEtq->AddFieldDef(QStringLiteral("ID_ESPECIE"), ftInteger);
    qEtq->AddFieldDef(QStringLiteral("ID_TIPIFICACAO"), ftInteger);
    qEtq->AddFieldDef(QStringLiteral("ID_QUALIDADE"), ftInteger);
    // The only text column, 40 characters wide; the other columns are integers.
    qEtq->AddFieldDef(QStringLiteral("CODBAR_ETIQUETA"), ftString, 40);
    qEtq->AddFieldDef(QStringLiteral("BANDA"), ftInteger);
    qEtq->AddFieldDef(QStringLiteral("TIPO_PECA"), ftInteger);
    qEtq->AddFieldDef(QStringLiteral("ID_CARCACA_PESAGEM"), ftInteger);
    qEtq->AddFieldDef(QStringLiteral("ID_ENDERECO_ALMOXARIFADO"), ftInteger);
    qEtq->AddFieldDef(QStringLiteral("SEQUENCIAL_PRODUTO"), ftInteger);
    qEtq->AddFieldDef(QStringLiteral("ID_ORDEM_PRODUCAO"), ftInteger);
    qEtq->CreateDataSet();
    // Every row the station posts refreshes the counters and the list.
    qEtq->AfterPost = [this] { AtualizaResumoEtiquetas(); };
    DBGrid1->setDataSet(qEtq);

    setTexts();
    mostraContadores();
}

TF_PesagemDesossaLeituraEtiqueta::~TF_PesagemDesossaLeituraEtiqueta()
{
    // Both are detached here because m_qEtq frees the data set right after this body runs, before
    // the child grid is destroyed. Without this, neither the hook nor the grid can reach a freed
    // set.
    qEtq->AfterPost = nullptr;
    DBGrid1->setDataSet(nullptr);
}

QString TF_PesagemDesossaLeituraEtiqueta::textoLeituraIncompleta(int lidas, int pecas)
{
    // The carriage return splits the warning into two lines in the message.
    return tr("Foram lidas %1 etiquetas. Porém foi informado %2 peças na gancheira!").arg(lidas).arg(pecas)
           + QLatin1Char('\r') + tr("Cancele a operação ou complete a leitura!");
}

QString TF_PesagemDesossaLeituraEtiqueta::textoConfirmarOuCancelar()
{
    return tr("Você deve confirmar no botão \"OK\" ou cancelar o processo no botão \"Cancela\" para sair desse tela!");
}

void TF_PesagemDesossaLeituraEtiqueta::setTexts()
{
    setWindowTitle(tr("Etiquetas Lidas"));
    Label1->setText(tr("Etiqueta Manual"));
    cbCodBarManual->setText(tr("F12 - Manual "));
    Label2->setText(tr("Gancheira"));
    Label3->setText(tr("Lidas"));
    Label4->setText(tr("Restantes"));
    // The grid's column titles are translated too, so they are redone on each language change.
    atualizaGrade();
}

void TF_PesagemDesossaLeituraEtiqueta::changeEvent(QEvent *event)
{
    TFilter5::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setTexts();
}

void TF_PesagemDesossaLeituraEtiqueta::atualizaGrade()
{
    // After the refresh, every column except ID_ETIQUETA (titled "Ordem") and CODBAR_ETIQUETA is
    // hidden.
    DBGrid1->refresh();
    TDataSetTableModel *model = DBGrid1->dataModel();
    for (int c = 0; c < model->columnCount(); ++c) {
        const QString campo = model->fieldName(c);
        if (campo == QLatin1String("ID_ETIQUETA")) {
            model->setTitle(c, tr("Ordem"));
            DBGrid1->setColumnHidden(c, false);
        } else if (campo == QLatin1String("CODBAR_ETIQUETA")) {
            model->setTitle(c, tr("Código de Barras"));
            DBGrid1->setColumnHidden(c, false);
        } else {
            DBGrid1->setColumnHidden(c, true);
        }
    }
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
}

void TF_PesagemDesossaLeituraEtiqueta::mostraContadores()
{
    const int lidas = qEtq->RecordCount();
    // The "000" mask pads to three digits. With 5 pieces and 3 labels read, the counters show 005,
    // 003 and 002.
    lblGancheira->setText(FormatFloat(QStringLiteral("000"), qtd_registros));
    lblLidas->setText(FormatFloat(QStringLiteral("000"), lidas));
    lblRestantes->setText(FormatFloat(QStringLiteral("000"), qtd_registros - lidas));
    atualizaGrade();
}

void TF_PesagemDesossaLeituraEtiqueta::AtualizaResumoEtiquetas()
{
    mostraContadores();
    // The counters paint at once, while the station goes on reading.
    QCoreApplication::processEvents();
}

bool TF_PesagemDesossaLeituraEtiqueta::leitorTeclado() const
{
    // Example: manual box ticked at the station, FormaEntrada "A" and TipoLeitor "L" gives true.
    // FormaEntrada "X", or the box unticked, gives false.
    const QString forma = m_estacao->FormaEntrada();
    return m_estacao->CodBarManualMarcado() && (forma == QLatin1String("L") || forma == QLatin1String("A"))
           && m_estacao->TipoLeitor() == QLatin1String("L");
}

void TF_PesagemDesossaLeituraEtiqueta::FormShow()
{
    QCoreApplication::processEvents();
    if (leitorTeclado()) {
        // setChecked(true) on a box that is already ticked emits no toggled signal, so the handler
        // is called directly to enable and focus the edit.
        if (cbCodBarManual->isChecked())
            cbCodBarManualClick();
        else
            cbCodBarManual->setChecked(true);
        // Locked, so that neither the mouse nor F12 can turn off manual entry for this reader.
        cbCodBarManual->setEnabled(false);
    } else {
        cbCodBarManual->setEnabled(true);
    }
}

void TF_PesagemDesossaLeituraEtiqueta::FormActivate()
{
    QCoreApplication::processEvents();
}

void TF_PesagemDesossaLeituraEtiqueta::FormKeyDown(QKeyEvent *event)
{
    if (event->key() != Qt::Key_F12)
        return;
    // F12 is consumed even when the box is locked, so it does nothing else on this window.
    event->accept();
    // Locked on for a reader that types into the screen.
    if (cbCodBarManual->isEnabled())
        cbCodBarManual->setChecked(!cbCodBarManual->isChecked());
}

void TF_PesagemDesossaLeituraEtiqueta::cbCodBarManualClick()
{
    if (cbCodBarManual->isChecked()) {
        edtCodBarManual->setEnabled(true);
        edtCodBarManual->setFocus(Qt::OtherFocusReason);
    } else {
        // Emptied first: switching manual entry off reads nothing.
        edtCodBarManual->clear();
        edtCodBarManual->setEnabled(false);
    }
}

void TF_PesagemDesossaLeituraEtiqueta::edtCodBarManualExit()
{
    // Surrounding spaces are dropped, and an empty or blank entry is ignored.
    const QString codigo = edtCodBarManual->text().trimmed();
    if (codigo.isEmpty())
        return;
    // The row count before the read is the only sign that the station accepted the code.
    const int antes = qEtq->RecordCount();
    // The station may close or free this window when the rack is complete.
    const QPointer<TF_PesagemDesossaLeituraEtiqueta> janela(this);
    m_estacao->LerCodigoBarraAcumulado(codigo);
    // If the window is gone, the method returns without touching any member.
    if (!janela || qEtq->RecordCount() == antes)
        return;   // refused: the text stays for correction
    // Cleared only after the code is accepted, so the next code starts from an empty box.
    edtCodBarManual->clear();
    // Focus returns to the box only for a reader that types into the screen, so its next scan
    // lands here.
    if (edtCodBarManual->isEnabled() && leitorTeclado())
        edtCodBarManual->setFocus(Qt::OtherFocusReason);
}

void TF_PesagemDesossaLeituraEtiqueta::SpeedButton2Click()
{
    ClearActiveControl();
    const int lidas = qEtq->RecordCount();
    // Example: 10 pieces and 8 labels read shows the warning with 8 and 10, and the window stays
    // open. Reading 10 or more closes it.
    if (lidas < qtd_registros) {
        MostraMensagem(textoLeituraIncompleta(lidas, qtd_registros), kTamanhoMensagem);
        return;
    }
    // Set before done(), so that FormCloseQuery sees a result other than mrNone and lets the close
    // go through.
    m_modalResult = mrOk;
    done(QDialog::Accepted);
}

void TF_PesagemDesossaLeituraEtiqueta::SpeedButton1Click()
{
    ClearActiveControl();
    // Cancel closes whatever the number of labels read.
    m_modalResult = mrCancel;
    done(QDialog::Rejected);
}

void TF_PesagemDesossaLeituraEtiqueta::FormCloseQuery(bool &CanClose)
{
    // Only the two buttons set a result. Any other close attempt is refused and the operator is
    // told to confirm or cancel.
    if (m_modalResult != mrNone)
        return;
    CanClose = false;
    MostraMensagem(textoConfirmarOuCancelar(), kTamanhoMensagem);
}
