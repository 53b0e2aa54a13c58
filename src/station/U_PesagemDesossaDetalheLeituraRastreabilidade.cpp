// The weighing station: the checks of a carcass traceability label
// ("R" + slaughter record + side + piece) and the labels of a hook rack.
#include "TF_PesagemDesossaDetalhe.h"

#include "ILeitorCodigoBarraAcumulado.h"
#include "LeituraEstoqueComum.h"
#include "LeituraEstoqueStatements.h"
#include "station/TF_PesagemDesossaLeituraEtiqueta.h"
#include "framework/TDBLookupComboBox.h"
#include "framework/TRadioGroup.h"
#include "session/SqlLiteral.h"
#include "session/TClientDataSet.h"
#include "session/U_RotinasLibrary.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QSpinBox>

using namespace LeituraEstoque;

namespace {

// Checks a carcass traceability label and then stores it. lerEtiquetaRastreabilidade turns the
// side letter into a digit and checks size and SIF. With a reader and no ProcessoEtiqueta, it
// reads the quartering box made from the piece instead. Otherwise it requires "Leitor e Balança",
// an "R" code with a valid piece and side, a piece not yet read, a label not already in the order
// or rack list, and a slaughter record with a carcass weighing or an accepted reception type and
// the lot's slaughter date. It then either appends the label to the hook-rack list, created on
// demand with a LeitorDaEstacao adapter, or fills and locks the species, typification and quality
// boxes.
QString tr(const char *texto)
{
    // Free functions in this file translate within the station's context.
    return TF_PesagemDesossaDetalhe::tr(texto);
}

// A refusal of a carcass label: the error sound, v_erro, and the code
// forgotten only with "F12 - Manual" ticked.
const RegraRecusa kRecusa{RegraRecusa::Manual, true, false, false, false};
// Refusals that end the read without v_erro.
const RegraRecusa kSemErro{RegraRecusa::Manual, false, false, false, false};
// Another inspection number: the code stays, the keyboard reader is told.
const RegraRecusa kSif{RegraRecusa::Mantido, true, false, false, true};
// No product: the code stays for when the product is given.
const RegraRecusa kSemProduto{RegraRecusa::Mantido, true, false, false, false};

// The hook-rack label list asks the station for its reading and set-up.
class LeitorDaEstacao : public ILeitorCodigoBarraAcumulado
{
public:
    // The station is not owned; the adapter itself is deleted when the list it was made for is
    // destroyed (464).
    explicit LeitorDaEstacao(TF_PesagemDesossaDetalhe *estacao) : e(estacao) {}
    void LerCodigoBarraAcumulado(const QString &StringLida) override { e->LerCodigoBarraAcumulado(StringLida); }
    bool CodBarManualMarcado() const override { return e->CheckBox2->isChecked(); }
    QString FormaEntrada() const override
    {
        return TF_PesagemDesossaDetalhe::letraFormaEntrada(e->cxRadioGroup1->ItemIndex());
    }
    QString TipoLeitor() const override { return e->parametroPeriferico.TipoLeitor; }

private:
    TF_PesagemDesossaDetalhe *e;
};

// The slaughter record of a label.
struct RegistroAbate {
    // When no row exists, only encontrado tells the caller; the other fields stay null or 0.
    bool encontrado = false;
    QVariant idCarcacaPesagem;
    QVariant idEnderecoAlmoxarifado;
    QVariant dataAbate;
    QVariant especie, tipificacao, qualidade;
    // Null ages become 0 through toInt.
    int idadeMinima = 0;
    int idadeMaxima = 0;
};

// Reads one row of registroAbateEtiqueta for the record id through a temporary query.
RegistroAbate lerRegistroAbate(qint64 id)
{
    return withTemporaryQuery([id](TQuery &q) {
        RegistroAbate r;
        q.SQL = LeituraEstoqueSQL::registroAbateEtiqueta();
        q.ParamByName(QStringLiteral("id_registro_abate")).setAsInteger(id);
        q.Open();
        if (q.IsEmpty())
            return r;
        auto campo = [&q](const char *nome) { return q.FieldByName(QString::fromLatin1(nome)).Value(); };
        r.encontrado = true;
        r.idCarcacaPesagem = campo("ID_CARCACA_PESAGEM");
        r.idEnderecoAlmoxarifado = campo("ID_ENDERECO_ALMOXARIFADO");
        r.dataAbate = campo("DATA_ABATE");
        r.especie = campo("ID_ESPECIE_GADO");
        r.tipificacao = campo("ID_TIPIFICACAO_GADO");
        r.qualidade = campo("ID_QUALIDADE_CARCACA");
        r.idadeMinima = campo("IDADE_MINIMA").toInt();
        r.idadeMaxima = campo("IDADE_MAXIMA").toInt();
        return r;
    });
}

// Reception type of the traced reception a lot came from.
QString tipoRecepcaoLote(double idLoteEntrada)
{
    // A lot id of 0, or a lot with no row, gives an empty type, which the caller refuses (428).
    if (idLoteEntrada == 0)
        return {};
    return withTemporaryQuery([idLoteEntrada](TQuery &q) {
        q.SQL = LeituraEstoqueSQL::tipoRecepcao();
        q.ParamByName(QStringLiteral("id_lote_entrada")).setAsFloat(idLoteEntrada);
        q.Open();
        return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("TIPO_RECEPCAO")).AsString();
    });
}

// The piece flag of the record (side letter + piece) is set: the piece was read.
bool pecaLida(TQuery &q, qint64 idRegistroAbate, const QString &campo)
{
    // The shared query is closed first so that it runs again with the new record and flag name;
    // any row found means the flag is set.
    q.Close();
    q.ParamByName(QStringLiteral("id_registro_abate")).setAsInteger(idRegistroAbate);
    q.ParamByName(QStringLiteral("campo")).setAsString(campo);
    q.Open();
    return !q.IsEmpty();
}

} // namespace

void TF_PesagemDesossaDetalhe::lerEtiquetaRastreabilidade()
{
    // 1. The side as a digit.
    if (CodBarra.size() >= 15) {
        // Example: a code with 'A' at index 14 gets '1' there, and 'B' gets '2'. Any other
        // character, or a code shorter than 15, is left as is. Later checks and the stored
        // CODBAR_ETIQUETA see the digit.
        if (CodBarra.at(14) == QLatin1Char('A'))
            CodBarra[14] = QLatin1Char('1');
        else if (CodBarra.at(14) == QLatin1Char('B'))
            CodBarra[14] = QLatin1Char('2');
    }
    // The flag is set before any check, so it stays set even when the label is refused.
    LeuEtiquetaRastreabilidade = true;
    const bool leitor = formaLeitor(*this);
    const CodigoBarras codigo(CodBarra);
    // 2
    if (leitor) {
        // With a reader, size is checked first; this refusal uses kSemErro and also hides the
        // manual quantity panel.
        if (!codigo.tamanhoRastreabilidade()) {
            recusarLeitura(Veredicto::recusa(tr("Etiqueta inválida!"), 27, true), kSemErro);
            pnlQtdManual->hide();
            return;
        }
        // A code with no piece type gives 0.
        tipo_peca = codigo.tipoPeca().value_or(0);
    }
    // 3
    const Veredicto sif = verificarSif(*this);
    if (!sif.aceito) {
        recusarLeitura(sif, kSif);
        return;
    }
    const std::optional<qint64> idRegistro = codigo.idRegistroAbate();
    auto registroInvalido = [&] {
        recusarLeitura(Veredicto::recusa(tr("Registro Abate(%1) Inválido!").arg(codigo.textoRegistroAbate()), 20, true),
                       kRecusa);
    };
    // 4. A quartering label: the box made of this piece is read instead.
    if (!ProcessoEtiqueta && leitor) {
        if (!idRegistro) {
            registroInvalido();
            return;
        }
        // The quartering query is found by record, piece type, side and the code itself as the box
        // number.
        Q_RegistroQuarteio.Close();
        Q_RegistroQuarteio.ParamByName(QStringLiteral("id_registro_abate")).setAsInteger(*idRegistro);
        Q_RegistroQuarteio.ParamByName(QStringLiteral("tipo_peca")).setAsInteger(codigo.tipoPeca().value_or(0));
        Q_RegistroQuarteio.ParamByName(QStringLiteral("banda")).setAsInteger(codigo.banda());
        Q_RegistroQuarteio.ParamByName(QStringLiteral("numero_caixa")).setAsString(CodBarra);
        Q_RegistroQuarteio.Open();
        if (Q_RegistroQuarteio.IsEmpty()) {
            recusarLeitura(Veredicto::recusa(tr("Operação não permitida!\rNão foi gerado Quarteio para esta Etiqueta!"),
                                             20, true),
                           kSemErro);
            return;
        }
        // The code is replaced by the box's code; an empty box code ends the read without reading
        // anything.
        CodBarra = Q_RegistroQuarteio.FieldByName(QStringLiteral("CodBarra")).AsString();
        if (!CodBarra.isEmpty())
            lerEtiquetaEstoque();
        return;
    }
    // 5
    if (cxRadioGroup1->ItemIndex() != feLeitorBalanca) {
        recusarLeitura(Veredicto::recusa(tr("Operação não permitida!\rPara ler etiqueta da Rastreabilidade é necessário "
                                            "informar a forma entrada \"Leitor e Balança\"!"),
                                         20, true),
                       kRecusa);
        return;
    }
    if (!codigo.tamanhoRastreabilidade() || !CodBarra.startsWith(QLatin1Char('R'))) {
        recusarLeitura(Veredicto::recusa(tr("Código de Barras Inválido!\rCodBar deve ter 16 posições!"), 27, true),
                       kRecusa);
        return;
    }
    if (!codigo.tipoPecaValido()) {
        recusarLeitura(Veredicto::recusa(tr("Código de Barras com Origem (%1) Inválida!").arg(codigo.caracterTipoPeca()),
                                         23, true),
                       kRecusa);
        return;
    }
    if (!codigo.bandaValida()) {
        recusarLeitura(Veredicto::recusa(tr("Código de Barras com Banda (%1) Inválida!").arg(codigo.caracterBanda()),
                                         23, true),
                       kRecusa);
        return;
    }
    // The record id goes into statements only as a number.
    if (!idRegistro) {
        registroInvalido();
        return;
    }
    // The piece flags are named by the side's letter (A1 .. B3), as the
    // database marks them when a piece is weighed.
    const QString letra = ExigenciasDestino::letraBanda(QString::number(codigo.banda()));
    // The piece's own flag is tested first.
    bool lida = pecaLida(Q_VerificaRegistroAbate, *idRegistro, letra + codigo.caracterTipoPeca());
    bool numero = false;
    // The product box counts only when it holds a whole number; otherwise the composition search
    // is skipped.
    const qint64 produto = Edit3->text().trimmed().toLongLong(&numero);
    // If the piece itself is not marked, each traceability reference in the product's composition
    // for this piece type is tested as a flag (side letter + reference). The first flag found set
    // counts the label as read.
    if (!lida && numero) {
        Q_VerificaComposicao.Close();
        Q_VerificaComposicao.ParamByName(QStringLiteral("codigo_produto")).setAsInteger(produto);
        Q_VerificaComposicao.ParamByName(QStringLiteral("tipo_peca")).setAsInteger(codigo.tipoPeca().value_or(0));
        Q_VerificaComposicao.Open();
        QStringList referencias;
        for (Q_VerificaComposicao.First(); !Q_VerificaComposicao.Eof(); Q_VerificaComposicao.Next())
            referencias << QString::number(
                Q_VerificaComposicao.FieldByName(QStringLiteral("REFERENCIA_RASTREABILIDADE")).AsLargeInt());
        for (const QString &referencia : std::as_const(referencias))
            if ((lida = pecaLida(Q_VerificaRegistroAbate, *idRegistro, letra + referencia)))
                break;
    }
    if (lida) {
        recusarLeitura(Veredicto::recusa(tr("A Etiqueta já foi lida!"), 23, true), kRecusa);
        return;
    }
    // Read in this order, or already in the rack's list.
    const QVariant ordem = ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO"));
    // The order check runs only with a valid, non-null current order: any PESAGEM_DESOSSA row of
    // that order with this label counts as a repeat.
    bool repetida = ordem.isValid() && !ordem.isNull()
                    && !BuscaValor(QStringLiteral("ORVEX_PEC.PESAGEM_DESOSSA"), QStringLiteral("ID_PESAGEM_DESOSSA"),
                                   QStringLiteral("ETIQUETA_RASTREABILIDADE"), CodBarra,
                                   QStringLiteral("ID_ORDEM_PRODUCAO = ") + SqlLiteral(ordem.toLongLong()))
                            .isNull();
    // The rack list may not exist yet; it is searched only while its dataset is active.
    auto *lista = qobject_cast<TF_PesagemDesossaLeituraEtiqueta *>(F_PesagemDesossaLeituraEtiqueta.data());
    if (!repetida && lista && lista->qEtq->Active())
        repetida = lista->qEtq->Lookup(QStringLiteral("CODBAR_ETIQUETA"), {CodBarra}, QStringLiteral("ID_ETIQUETA")).isValid();
    if (repetida) {
        recusarLeitura(Veredicto::recusa(tr("Etiqueta já Lida!"), 30, true), kRecusa);
        return;
    }
    // The carcass.
    const RegistroAbate registro = lerRegistroAbate(*idRegistro);
    if (!registro.encontrado) {
        recusarLeitura(Veredicto::recusa(tr("Registro Abate (%1) não encontrado!").arg(*idRegistro), 20, true), kRecusa);
        return;
    }
    double carcaca = registro.idCarcacaPesagem.toDouble();
    // A record with no carcass weighing is accepted only for reception types "R", "E" and "C", and
    // 1 then stands as the carcass id. The lot id is id_lote_entrada, or the lot field when that
    // is 0.
    if (registro.idCarcacaPesagem.isNull()) {
        const double lote = id_lote_entrada != 0 ? id_lote_entrada : campoLote(*this, QStringLiteral("ID_LOTE_ENTRADA")).toDouble();
        const QString tipo = tipoRecepcaoLote(lote);
        if (tipo != QLatin1String("R") && tipo != QLatin1String("E") && tipo != QLatin1String("C")) {
            recusarLeitura(Veredicto::recusa(tr("Não foi encontrada a pesagem da carcaça para esta etiqueta lida!"), 20,
                                             true),
                           kRecusa);
            return;
        }
        carcaca = 1;
    }
    // The date is compared only when the lot has a valid slaughter date.
    const QDate daEntrada = entrada(QStringLiteral("DATA_ABATE")).toDate();
    if (daEntrada.isValid() && registro.dataAbate.toDate() != daEntrada) {
        recusarLeitura(Veredicto::recusa(tr("Operação não permitida!\rEsta etiqueta pertence ao abate de \"%1\", "
                                            "diferente da data de abate informada no lote \"%2\"!")
                                             .arg(textoData(registro.dataAbate), textoData(daEntrada)),
                                         20, true),
                       kRecusa);
        return;
    }
    // These station fields are set before the destination and product checks; a refusal after this
    // point leaves them set.
    id_registro_abate = double(*idRegistro);
    id_carcaca_pesagem = carcaca;
    id_endereco_almoxarifado = registro.idEnderecoAlmoxarifado.toDouble();
    banda = codigo.banda();
    tipo_peca = codigo.tipoPeca().value_or(0);
    minimoMesesCronologia = registro.idadeMinima;
    maximoMesesCronologia = registro.idadeMaxima;
    if (!validarExigenciasDestino(codigo.caracterBanda()))
        return;
    if (Edit3->text().trimmed().isEmpty()) {
        // With no product, kSemProduto keeps the code and focus goes to the product box.
        recusarLeitura(Veredicto::recusa(tr("É necessário informar o produto!"), 27, false), kSemProduto);
        focarControle(Edit3);
        return;
    }
    // Several pieces on the hook rack: the label joins the rack's list.
    if (cbGancheira->isChecked() && SpinGancheira->value() > 1) {
        // The list is made once and kept in F_PesagemDesossaLeituraEtiqueta; its adapter lives
        // exactly as long as it does.
        if (!lista) {
            auto *leitor = new LeitorDaEstacao(this);
            lista = new TF_PesagemDesossaLeituraEtiqueta(leitor, this);
            connect(lista, &QObject::destroyed, [leitor] { delete leitor; });
            F_PesagemDesossaLeituraEtiqueta = lista;
        }
        // The limit is taken from the spin box on each read, so raising the spin box lets more
        // labels in.
        lista->qtd_registros = SpinGancheira->value();
        if (!lista->isVisible())
            lista->show();
        TClientDataSet *q = lista->qEtq;
        // Example: with the spin box at 3 and 3 rows already listed, a fourth label is refused and
        // the summary is refreshed.
        if (q->RecordCount() >= lista->qtd_registros) {
            recusarLeitura(Veredicto::recusa(tr("Já foram lidas todas as %1 etiquetas informadas na Gancheira!\rPese o "
                                                "Produto ou aumente a quantidade de Peças da Gancheira.")
                                                 .arg(lista->qtd_registros),
                                             20, true),
                           kRecusa);
            lista->AtualizaResumoEtiquetas();
            return;
        }
        // Labels are numbered by their position in the list: with 2 rows present, the new row gets
        // ID_ETIQUETA 3.
        const int numeroEtiqueta = q->RecordCount() + 1;
        q->Append();
        auto grava = [q](const char *campo, const QVariant &valor) {
            q->FieldByName(QString::fromLatin1(campo)).setValue(valor);
        };
        grava("ID_ETIQUETA", numeroEtiqueta);
        grava("ID_REGISTRO_ABATE", *idRegistro);
        grava("ID_ESPECIE", registro.especie);
        grava("ID_TIPIFICACAO", registro.tipificacao);
        grava("ID_QUALIDADE", registro.qualidade);
        grava("CODBAR_ETIQUETA", CodBarra);
        grava("BANDA", banda);
        grava("TIPO_PECA", tipo_peca);
        grava("ID_ENDERECO_ALMOXARIFADO", registro.idEnderecoAlmoxarifado);
        grava("ID_CARCACA_PESAGEM", carcaca);
        grava("SEQUENCIAL_PRODUTO", ordemAtual(QStringLiteral("SEQUENCIAL_PRODUTO")));
        grava("ID_ORDEM_PRODUCAO", ordem);
        q->Post();
        lista->AtualizaResumoEtiquetas();
        // The rack is concluded on the label that fills it; with the spin box at 3, that is the
        // third label.
        if (q->RecordCount() == lista->qtd_registros)
            concluirLeituraGancheira();
        return;
    }
    // One piece: the carcass gives species, typification and quality.
    DBLookupComboBox1->setKeyValue(registro.especie);
    DBLookupComboBox2->setKeyValue(registro.tipificacao);
    DBLookupComboBox3->setKeyValue(registro.qualidade);
    DBLookupComboBox1->setEnabled(false);
    DBLookupComboBox2->setEnabled(false);
    DBLookupComboBox3->setEnabled(false);
    concluirLeituraGancheira();
}
