/*
 * Shows one label lot to be printed a second time and asks for the reason of the copy. FormShow
 * reopens Q_Etiqueta with idLoteEntrada, fills the detail labels through mostrarEtiqueta, and
 * closes with a message when no row comes back. The reason code is typed, or picked through the
 * lookup, and edtMotivoExit checks it against the reason table and shows its description. OK
 * accepts only when that check passes and a code other than empty or "0" is present. Cancel
 * rejects at once. Every message goes through the one TF_ImpressaoEtiquetasMensagem made in the
 * constructor.
 */
#include "TF_Impressao2Via.h"

#include "DetalhesEtiqueta.h"
#include "RetornoStatements.h"
#include "dialogs/DialogStyle.h"
#include "dialogs/TSoundPlayer.h"
#include "dialogs/U_ImpressaoEtiquetasMensagem.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "framework/report/TDisplayFormat.h"
#include "session/U_RotinasLibrary.h"

#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

#include <cmath>

namespace {

// Weight format with three decimals, shared by gross weight, tare and net weight.
const QString kFormatoPeso = QStringLiteral("##,###,##0.000");

// Reason codes are whole numbers; only those are asked of the server.
bool codigoNumerico(const QString &codigo)
{
    // Accepts 1 to 15 digits only, so "12" passes while "-3", "1a" or " 12" do not, and anything
    // else never reaches BuscaValor.
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,15}$"));
    return digitos.match(codigo).hasMatch();
}

// A code from the lookup as it is typed ("2", not "2.0").
QString textoCodigo(const QVariant &valor)
{
    // A lookup value of 2.0 passes the whole-number test and gives "2". A value of 2.5 fails
    // floor(x) == x and falls back to toString. The 1e15 limit keeps the cast to qint64 exact.
    bool ok = false;
    const double numero = valor.toDouble(&ok);
    if (ok && std::floor(numero) == numero && std::fabs(numero) < 1e15)
        return QString::number(qint64(numero));
    return valor.toString().trimmed();
}

} // namespace

TF_Impressao2Via::TF_Impressao2Via(QWidget *parent)
    : TFilter5(parent)
{
    setObjectName(QStringLiteral("F_Impressao2Via"));
    Q_Etiqueta.Name = QStringLiteral("Q_Etiqueta");
    Q_Etiqueta.SQL = RetornoSQL::etiquetaSegundaVia();
    PlayerOK1.FileName = TSoundPlayer::arquivoSomOk();

    grpMotivo = new QGroupBox(this);
    grpMotivo->setObjectName(QStringLiteral("grpMotivo"));
    auto *motivo = new QHBoxLayout(grpMotivo);
    edtMotivo = new QLineEdit(grpMotivo);
    edtMotivo->setObjectName(QStringLiteral("edtMotivo"));
    edtMotivo->setMaximumWidth(90);
    btnMotivo = new QToolButton(grpMotivo);
    btnMotivo->setObjectName(QStringLiteral("btnMotivo"));
    btnMotivo->setText(QStringLiteral("..."));
    txtMotivo = new QLabel(grpMotivo);
    txtMotivo->setObjectName(QStringLiteral("txtMotivo"));
    motivo->addWidget(edtMotivo);
    motivo->addWidget(btnMotivo);
    motivo->addWidget(txtMotivo, 1);
    ClientLayout()->addWidget(grpMotivo);

    grpDetalhes = new QGroupBox(this);
    grpDetalhes->setObjectName(QStringLiteral("grpDetalhes"));
    // setTexts pairs m_titulos with its title list by index, so this order must match the nine
    // titles there.
    const QList<QPair<QLabel **, const char *>> valores{
        {&lblProduto, "lblProduto"},         {&lblLote, "lblLote"},
        {&lblQuantidade, "lblQuantidade"},   {&lblPesoBruto, "lblPesoBruto"},
        {&lblTara, "lblTara"},               {&lblPesoLiquido, "lblPesoLiquido"},
        {&lblUsuario, "lblUsuario"},         {&lblDataProducao, "lblDataProducao"},
        {&lblNumeroSerie, "lblNumeroSerie"},
    };
    DetalhesEtiqueta::montar(grpDetalhes, valores, m_titulos);
    DialogStyle::pintarTexto(lblPesoLiquido, DialogStyle::vermelho());
    ClientLayout()->addWidget(grpDetalhes);

    F_ImpressaoEtiquetasMensagem = new TF_ImpressaoEtiquetasMensagem(this);

    // The F3 key in FormKeyDown calls btnMotivoClick directly, and only while edtMotivo has focus.
    connect(btnMotivo, &QToolButton::clicked, this, [this] { guarded([this] { btnMotivoClick(); }); });
    setOnExit(edtMotivo, [this] { edtMotivoExit(); });
    resize(520, 380);
    // Runs after every widget exists; changeEvent runs it again on a language change.
    setTexts();
}

TF_Impressao2Via::~TF_Impressao2Via() = default;

void TF_Impressao2Via::FormShow()
{
    // The player is enabled only when the sound file is on disk, and this is checked again on each
    // show.
    PlayerOK1.Enabled = QFile::exists(PlayerOK1.FileName);
    Q_Etiqueta.Close();
    // The query is reopened on each show, so a change to idLoteEntrada between shows is read.
    Q_Etiqueta.ParamByName(QStringLiteral("ID_LOTE_ENTRADA")).setValue(idLoteEntrada);
    Q_Etiqueta.Open();
    // Called before the empty test, so an empty result leaves every detail label blank.
    mostrarEtiqueta();
    if (Q_Etiqueta.IsEmpty()) {
        mensagemEtiqueta(msgEtiquetaInexistente());
        close();
        return;
    }
    // Only reached when the lot was found. When the file is missing, an empty name goes to the
    // player.
    TSoundPlayer::instance().play(PlayerOK1.Enabled ? PlayerOK1.FileName : QString());
    edtMotivo->setFocus();
}

void TF_Impressao2Via::FormKeyDown(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F3 && event->modifiers() == Qt::NoModifier && KeyControl() == edtMotivo) {
        event->accept();
        btnMotivoClick();
    }
}

void TF_Impressao2Via::mostrarEtiqueta()
{
    // With no row, or a null field, the label is cleared rather than left with an older value. An
    // empty format shows the field as plain text.
    const bool linha = Q_Etiqueta.Active() && !Q_Etiqueta.IsEmpty();
    auto mostra = [&](QLabel *l, const char *campo, const QString &formato) {
        QString texto;
        if (linha) {
            const TField &f = Q_Etiqueta.FieldByName(QLatin1String(campo));
            if (!f.IsNull())
                texto = formato.isEmpty() ? f.AsString() : FormatDisplay(formato, f.Value(), f.DataType());
        }
        l->setText(texto);
    };
    mostra(lblProduto, "DESCRICAO_PRODUTO", QString());
    mostra(lblLote, "NUMERO_LOTE", QString());
    mostra(lblQuantidade, "QUANTIDADE", QStringLiteral("##,###,##0"));
    mostra(lblPesoBruto, "PESO_BRUTO", kFormatoPeso);
    mostra(lblTara, "TARA_TOTAL", kFormatoPeso);
    mostra(lblPesoLiquido, "PESO_LIQUIDO", kFormatoPeso);
    mostra(lblUsuario, "USUARIO_CRIACAO", QString());
    mostra(lblDataProducao, "DATA_PRODUCAO", QStringLiteral("dd/mm/yyyy"));
    mostra(lblNumeroSerie, "NUMERO_CAIXA", QString());
}

void TF_Impressao2Via::btnMotivoClick()
{
    // Focus returns to the box first, so leaving it later runs edtMotivoExit again.
    edtMotivo->setFocus();
    if (!F_PesquisaGlobal5)
        return;
    const QVariant escolhido = F_PesquisaGlobal5->Open(RetornoSQL::motivosSegundaVia(), 1, 2, 3, pgWordSearch);
    // A null result leaves the box and the description as they were.
    if (escolhido.isNull())
        return;
    edtMotivo->setText(textoCodigo(escolhido));
    // Validates the chosen code right away, so the description shows without waiting for the box
    // to lose focus.
    edtMotivoExit();
}

bool TF_Impressao2Via::motivoInformado() const
{
    const QString codigo = edtMotivo->text().trimmed();
    // Trimmed "" and "0" both count as no reason; " 0 " becomes "0" and also counts as none.
    return !codigo.isEmpty() && codigo != QLatin1String("0");
}

bool TF_Impressao2Via::edtMotivoExit()
{
    // An absent reason is not an error here: the box is emptied, and OK then reports the reason as
    // required.
    if (!motivoInformado()) {
        edtMotivo->clear();
        txtMotivo->clear();
        return true;
    }
    const QString codigo = edtMotivo->text().trimmed();
    // A non-numeric code skips the query and is treated like an unknown one.
    const QVariant descricao =
        codigoNumerico(codigo) ? BuscaValor(QStringLiteral("ORVEX_PCP.MOTIVO_SEGUNDA_VIA"), QStringLiteral("DESCRICAO"),
                                            QStringLiteral("ID_MOTIVO_SEGUNDA_VIA"), codigo)
                               : QVariant();
    if (descricao.isNull()) {
        mensagemEtiqueta(msgMotivoNaoLocalizado());
        txtMotivo->clear();
        return false;
    }
    // The caller reads the box as a number.
    edtMotivo->setText(codigo);
    txtMotivo->setText(descricao.toString());
    return true;
}

void TF_Impressao2Via::SpeedButton2Click()
{
    // An unknown code already showed its message inside edtMotivoExit, so nothing more is shown
    // here.
    if (!edtMotivoExit())
        return;
    if (motivoInformado()) {
        done(QDialog::Accepted);
        return;
    }
    // Reached for an empty or "0" reason; the dialog stays open.
    mensagemEtiqueta(msgMotivoObrigatorio());
}

// Cancel leaves without looking up the reason typed.
void TF_Impressao2Via::SpeedButton1Click()
{
    done(QDialog::Rejected);
}

void TF_Impressao2Via::mensagemEtiqueta(const QString &texto)
{
    // Only the first button is shown and resultado is reset before the modal run.
    TF_ImpressaoEtiquetasMensagem *m = F_ImpressaoEtiquetasMensagem;
    m->setPanel1Caption(texto);
    m->SpeedButton2->hide();
    m->SpeedButton3->hide();
    m->SpeedButton1->show();
    m->resultado = 0;
    m->ShowModal();
}

// ---------------------------------------------------------------- texts

QString TF_Impressao2Via::msgEtiquetaInexistente()
{
    // The two sentences are joined by a carriage return.
    return tr("Número de Etiqueta inexistente ou já expedida!") + QLatin1Char('\r')
           + tr("Caso a etiqueta for expedida, utilize a reimpressão.");
}

QString TF_Impressao2Via::msgMotivoNaoLocalizado()
{
    return tr("Motivo Impressão 2ª Via não Localizado!");
}

QString TF_Impressao2Via::msgMotivoObrigatorio()
{
    return tr("É obrigatório informar o motivo da 2ª Via da Etiqueta!");
}

void TF_Impressao2Via::setTexts()
{
    setWindowTitle(tr("Impressão Segunda Via "));
    grpMotivo->setTitle(tr("Motivo"));
    btnMotivo->setToolTip(tr("Pesquisar"));
    grpDetalhes->setTitle(tr("Detalhes da Etiqueta"));
    const QStringList titulos{tr("Produto"),      tr("Lote"),    tr("Quantidade"),
                              tr("Peso Bruto"),   tr("Tara"),    tr("Peso Líquido"),
                              tr("Usuário"),      tr("Data de Produção"), tr("Número de Série")};
    // Bounded by both lists, so a shorter m_titulos skips the extra titles instead of indexing
    // past its end.
    for (int i = 0; i < m_titulos.size() && i < titulos.size(); ++i)
        m_titulos[i]->setText(titulos[i]);
}

void TF_Impressao2Via::changeEvent(QEvent *event)
{
    TFilter5::changeEvent(event);
    // grpDetalhes is null until the constructor builds it, so an early LanguageChange does not
    // reach setTexts before the widgets exist.
    if (event->type() == QEvent::LanguageChange && grpDetalhes)
        setTexts();
}
