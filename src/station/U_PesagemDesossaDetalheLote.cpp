// The weighing station: the lot box, its search, "F11-&Lote" and the species
// choice that keeps the lot allowed.
#include "TF_PesagemDesossaDetalhe.h"

#include "ProdutoStatements.h"
#include "framework/TDBLookupComboBox.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "framework/TRadioGroup.h"
#include "session/ModalSeam.h"
#include "session/SqlLiteral.h"
#include "session/U_RotinasLibrary.h"
#include "station/rules/EntradaProduto.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <utility>

namespace {

// The lookup dialog keeps the values of the parameters that its next
// statement names again: they are set here, on a statement naming them.
void vincularPesquisa(TQuery *consulta, const QList<std::pair<QString, QVariant>> &valores)
{
    // Handles the lot box. Plain F3 clicks SpeedButton12, which seeds the lookup dialog's query
    // parameters, opens the lot search and hands the chosen number to Edit4Exit. Edit4Exit turns
    // the box's number into id_parametro_lote and shows the lot description. With
    // utiliza_rendimento 1, the lot must belong to the entry's family, and the outcome enables or
    // disables SpeedButton10. DBLookupComboBox1CloseUp searches again when the species changes and
    // replaces the box's number when it differs. Edit4Exit and DBLookupComboBox1CloseUp act only
    // when versaoControleEstoque is 1.
    QStringList nomes;
    for (const auto &[nome, valor] : valores)
        nomes << QLatin1Char(':') + nome;
    consulta->Close();
    consulta->SQL.Clear();
    // Example: the names CODIGO_EMPRESA and USUARIO give "SELECT :CODIGO_EMPRESA, :USUARIO FROM
    // DUAL". The statement names each parameter so that ParamByName can find it and set its value.
    consulta->SQL.Add(QStringLiteral("SELECT ") + nomes.join(QStringLiteral(", ")) + QStringLiteral(" FROM DUAL"));
    for (const auto &[nome, valor] : valores)
        consulta->ParamByName(nome).setValue(valor);
}

} // namespace

void TF_PesagemDesossaDetalhe::Edit4KeyDown(QKeyEvent *event)
{
    // Only F3 without Ctrl, and only while the search button is enabled; any other key is left to
    // the box.
    if (event->key() != Qt::Key_F3 || event->modifiers().testFlag(Qt::ControlModifier) || !SpeedButton12->isEnabled())
        return;
    // Accepted so that the key goes no further once it has been used.
    event->accept();
    SpeedButton12->click();
}

void TF_PesagemDesossaDetalhe::SpeedButton12Click()
{
    // 1
    focar(Edit4);
    // 2
    const bool comFamilia = utiliza_rendimento == 1;
    vincularPesquisa(F_PesquisaGlobal5->Query, {
                                                   {QStringLiteral("CODIGO_EMPRESA"), linha(QStringLiteral("CODIGO_EMPRESA"))},
                                                   {QStringLiteral("USUARIO"), UsuarioBanco()},
                                                   {QStringLiteral("ID_ESPECIE_GADO"), DBLookupComboBox1->KeyValue()},
                                                   {QStringLiteral("ID_FAMILIA"), entrada(QStringLiteral("ID_FAMILIA"))},
                                               });
    // 3
    const QVariant escolhido = F_PesquisaGlobal5->Open(ProdutoStatements::pesquisaLote(comFamilia), 1, 2, 1, pgWordSearch);
    // A cancelled or empty choice leaves the box and id_parametro_lote unchanged.
    if (escolhido.isNull())
        return;
    Edit4->setText(EntradaProduto::textoDoNumero(escolhido));
    Edit4Exit();
}

void TF_PesagemDesossaDetalhe::SpeedButton13Click()
{
    desligarEResetarF1();
    focar(Edit4);
}

void TF_PesagemDesossaDetalhe::Edit4Exit()
{
    const QString texto = Edit4->text().trimmed();
    // An empty box, or any stock-control version other than 1, leaves id_parametro_lote as it was.
    if (texto.isEmpty() || versaoControleEstoque != 1)
        return;
    // A text that is no number is no lot.
    const std::optional<qlonglong> numero = EntradaProduto::numeroDaCaixa(texto);
    const QVariant empresa = linha(QStringLiteral("CODIGO_EMPRESA"));
    // A null company gives a null literal; any other company is written as an integer.
    const QString daEmpresa = QStringLiteral("codigo_empresa = ") + SqlLiteral(empresa.isNull() ? QVariant() : QVariant(empresa.toLongLong()));
    if (utiliza_rendimento == 1) {
        // 1
        QVariant id;
        if (numero) {
            withTemporaryQuery([&](TQuery &q) {
                q.SQL = ProdutoStatements::loteDaFamilia();
                q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
                q.ParamByName(QStringLiteral("NUMERO_LOTE")).setAsInteger(*numero);
                q.ParamByName(QStringLiteral("ID_FAMILIA")).setValue(entrada(QStringLiteral("ID_FAMILIA")));
                q.Open();
                if (!q.IsEmpty())
                    id = q.FieldByName(QStringLiteral("ID_PARAMETRO_LOTE")).Value();
            });
        }
        // When the lot is found, the button is enabled only for feBalanca and feManual, and other
        // forms leave it as it was. When it is not found, the id becomes 0, the button is disabled
        // and an error naming the family is shown.
        if (!id.isNull()) {
            id_parametro_lote = id.toDouble();
            const int forma = cxRadioGroup1->ItemIndex();
            if (forma == feBalanca || forma == feManual)
                SpeedButton10->setEnabled(true);
        } else {
            id_parametro_lote = 0;
            SpeedButton10->setEnabled(false);
            modalSeam().error(this, EntradaProduto::tituloErro(),
                              EntradaProduto::loteForaDaFamilia(entrada(QStringLiteral("DESC_FAMILIA")).toString()));
        }
    } else {
        // 2: a number without a lot parameter is no lot.
        id_parametro_lote = numero ? BuscaValor(QStringLiteral("ORVEX_PCP.PARAMETRO_LOTE"), QStringLiteral("ID_PARAMETRO_LOTE"),
                                                QStringLiteral("NUMERO_LOTE"), *numero, daEmpresa)
                                         .toDouble()
                                   : 0;
    }
    // 3
    Label16->setText(numero ? BuscaValor(QStringLiteral("ORVEX_PCP.PARAMETRO_LOTE"), QStringLiteral("DESCRICAO"),
                                         QStringLiteral("NUMERO_LOTE"), *numero, daEmpresa)
                                  .toString()
                            : QString());
}

void TF_PesagemDesossaDetalhe::DBLookupComboBox1CloseUp()
{
    if (utiliza_rendimento != 1 || versaoControleEstoque != 1)
        return;
    Q_Lote.Close();
    Q_Lote.ParamByName(QStringLiteral("codigo_empresa")).setValue(linha(QStringLiteral("CODIGO_EMPRESA")));
    Q_Lote.ParamByName(QStringLiteral("id_especie_gado")).setValue(DBLookupComboBox1->KeyValue());
    // Only a positive lot id is passed; otherwise 0 is passed.
    Q_Lote.ParamByName(QStringLiteral("id_parametro_lote")).setAsFloat(id_parametro_lote > 0 ? id_parametro_lote : 0);
    Q_Lote.ParamByName(QStringLiteral("usuario")).setAsString(UsuarioBanco());
    Q_Lote.ParamByName(QStringLiteral("id_familia")).setValue(entrada(QStringLiteral("ID_FAMILIA")));
    Q_Lote.Open();
    // When no lot is allowed for the species, the box and the description are cleared, but
    // id_parametro_lote keeps its last value.
    if (Q_Lote.IsEmpty()) {
        Edit4->clear();
        Label16->clear();
        return;
    }
    const QString numero = EntradaProduto::textoDoNumero(Q_Lote.FieldByName(QStringLiteral("NUMERO_LOTE")).Value());
    const std::optional<qlonglong> naCaixa = EntradaProduto::numeroDaCaixa(Edit4->text());
    // The box is rewritten, and Edit4Exit run again, only when it holds no number or a number
    // whose text differs from the query's lot number.
    if (!naCaixa || QString::number(*naCaixa) != numero) {
        Edit4->setText(numero);
        Edit4Exit();
    }
}
