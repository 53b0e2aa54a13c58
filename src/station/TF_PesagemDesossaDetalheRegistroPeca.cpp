// The weighing station: one piece of a confirmation written (its weighing
// row, the quartering row and lot it may create, the lot it consumes, its
// side record). The pallets record their boxes through here too.
#include "TF_PesagemDesossaDetalhe.h"

#include "RegistroStatements.h"
#include "browser/TF_PesagemDesossa.h"
#include "dialogs/EAbort.h"
#include "dialogs/U_Mensagem.h"
#include "framework/TDBLookupComboBox.h"
#include "framework/TRadioGroup.h"
#include "session/ModalSeam.h"
#include "session/U_RotinasLibrary.h"
#include "station/TF_PesagemDesossaLeituraEtiqueta.h"
#include "station/rules/DataMovimento.h"
#include "station/rules/DivisaoPecas.h"
#include "station/rules/FormaEntrada.h"
#include "station/rules/NumeroCaixa.h"
#include "station/rules/PesoOperacoes.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Values of the registration block, typed so the block's arguments keep
// their server types (ids and weights are numbers, also when null).
class Valores {
public:
    explicit Valores(TQuery &q) : m_q(q) {}
    void num(const char *nome, double v) { m_q.ParamByName(QLatin1String(nome)).setAsFloat(v); }
    // Zero is "none" for the station's ids.
    void id(const char *nome, double v)
    {
        TParam &p = m_q.ParamByName(QLatin1String(nome));
        // A zero id is sent as a null rather than as 0, so an id of 0 never reaches the server as
        // a value.
        if (v != 0) {
            p.setAsFloat(v);
        } else {
            // The type is set before Clear so the null still goes to the block as a number,
            // keeping the argument's server type as the class comment requires.
            p.setDataType(ftFloat);
            p.Clear();
        }
    }
    void valor(const char *nome, const QVariant &v)
    {
        id(nome, v.isNull() ? 0 : v.toDouble());
    }
    void txt(const char *nome, const QString &v)
    {
        TParam &p = m_q.ParamByName(QLatin1String(nome));
        // The text is always written as given; unlike id, no value here is turned into null.
        p.setAsString(v);
    }
    // A text column's value, null kept null (species of movement are codes
    // such as "QA", no numbers).
    void txt(const char *nome, const QVariant &v)
    {
        // A non-null value goes through the QString overload, so a numeric field would be sent as
        // its text form.
        if (!v.isNull()) {
            txt(nome, v.toString());
            return;
        }
        TParam &p = m_q.ParamByName(QLatin1String(nome));
        // As in id, the type is set before Clear so the null keeps a string type.
        p.setDataType(ftString);
        p.Clear();
    }
    void data(const char *nome, const QDateTime &v) { m_q.ParamByName(QLatin1String(nome)).setAsDateTime(v); }

private:
    // A reference, so a Valores must not outlive the query it fills. Every setter writes straight
    // into that query's named parameters, with no copy kept.
    TQuery &m_q;
};

bool visivel(const QWidget *w)
{
    // A null widget counts as not visible. isHidden reports only a widget hidden on its own, so a
    // panel inside a hidden parent still counts as visible here.
    return w && !w->isHidden();
}

} // namespace

void TF_PesagemDesossaDetalhe::abrirRegistroQuarteio(double registroAbate, int tipoPeca, int lado, const QString &caixa)
{
    // Closing first makes the next Open run the query again with the new keys. Later steps test
    // IsEmpty on whatever this last opened.
    Q_RegistroQuarteio.Close();
    Q_RegistroQuarteio.ParamByName(QStringLiteral("ID_REGISTRO_ABATE")).setAsFloat(registroAbate);
    Q_RegistroQuarteio.ParamByName(QStringLiteral("TIPO_PECA")).setAsFloat(tipoPeca);
    Q_RegistroQuarteio.ParamByName(QStringLiteral("BANDA")).setAsFloat(lado);
    Q_RegistroQuarteio.ParamByName(QStringLiteral("numero_caixa")).setAsString(caixa);
    Q_RegistroQuarteio.Open();
}

// Writes piece i of the split under idPesagemReservado, which the caller sets before each call. It
// returns false after a refusal, before the main statement runs for that piece; registrar then
// stops, keeping the earlier pieces. Database errors propagate to registrar's handler.
bool TF_PesagemDesossaDetalhe::gravarPeca(int i, const DivisaoPecas &divisao, double sequencialProduto)
{
    TQuery &g = Q_PrincipalGrava;
    // The main statement's text is reloaded if it has been emptied.
    if (g.SQL.Text().trimmed().isEmpty())
        g.SQL = RegistroSQL::principalGrava();
    // 19: what this piece does not set is null, the flags 0.
    for (int k = 0; k < g.ParamCount(); ++k)
        g.Params()[k].Clear();
    Valores v(g);
    // The three flags are set explicitly because the clear above left them null; later steps raise
    // them to 1 when they apply.
    v.num("PRODUTO_COMPOSTO", 0);
    v.num("INSERE_QUARTEIO", 0);
    v.num("ATUALIZA_TARA_GANCHEIRA", 0);

    // t is the piece count. It divides the hook rack tare in step 9 and multiplies the individual
    // packaging tare in step 3.
    const int t = divisao.pecas();
    const int forma = cxRadioGroup1->ItemIndex();
    const bool formaLeitor = ::FormaEntrada::formaLeitor(forma);
    const QString codigoProduto = Edit3->text().trimmed();
    auto *dialogo = qobject_cast<TF_PesagemDesossaLeituraEtiqueta *>(F_PesagemDesossaLeituraEtiqueta.data());
    // The labels dataset is used only when the dialog exists, is of the expected type
    // (qobject_cast otherwise gives null) and its dataset is open.
    TClientDataSet *etq = dialogo && dialogo->qEtq->Active() ? dialogo->qEtq : nullptr;
    // With more than one piece read from labels at the scale reader, each piece takes its carcass,
    // side, product and order from its own label instead of the station's.
    const bool etiquetasGancheira = forma == feLeitorBalanca && t > 1 && etq;

    // 1
    if (etiquetasGancheira) {
        // Moves the labels to the row whose ID_ETIQUETA equals the piece number, so piece 2 reads
        // the second label's carcass, side and barcode.
        etq->Locate(QStringLiteral("ID_ETIQUETA"), i);
        abrirRegistroQuarteio(etq->FieldByName(QStringLiteral("ID_REGISTRO_ABATE")).AsFloat(), tipo_peca,
                              etq->FieldByName(QStringLiteral("BANDA")).AsInteger(),
                              etq->FieldByName(QStringLiteral("CODBAR_ETIQUETA")).AsString());
    } else {
        // Otherwise the quartering row is looked up for the station's current carcass, side and
        // barcode.
        abrirRegistroQuarteio(id_registro_abate, tipo_peca, banda, CodBarra);
    }
    // The automatic-quartering flag is queried only when the product code differs from the last
    // one checked, so the pieces of one confirmation query it once. A missing row means no
    // automatic quartering.
    if (produtoQuarteioVerificado != codigoProduto) {
        Q_VerificaQuarteioAutomatico.Close();
        Q_VerificaQuarteioAutomatico.ParamByName(QStringLiteral("CODIGO_PRODUTO")).setAsFloat(codigoProduto.toDouble());
        Q_VerificaQuarteioAutomatico.Open();
        quarteio_automatico = Q_VerificaQuarteioAutomatico.IsEmpty()
                                  ? 0
                                  : Q_VerificaQuarteioAutomatico.FieldByName(QStringLiteral("QUARTEIO_AUTOMATICO")).AsInteger();
        produtoQuarteioVerificado = codigoProduto;
    }
    // 2
    if (id_lote_entrada == 0) {
        // The lot is filled only when none is set yet: first from the quartering row just opened,
        // then from the lot entry query if that is open and has a row.
        if (!Q_RegistroQuarteio.IsEmpty())
            id_lote_entrada = Q_RegistroQuarteio.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).AsFloat();
        else if (Q_LoteEntrada.Active() && !Q_LoteEntrada.IsEmpty())
            id_lote_entrada = Q_LoteEntrada.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).AsFloat();
    }
    // 3: the carcass piece enters the stock as a quartering lot.
    double loteNovo = 0;
    // A new quartering row and lot are created only when none exists for this carcass, side and
    // box. The product must also quarter automatically, and the movement form must not be "S".
    if (Q_RegistroQuarteio.IsEmpty() && quarteio_automatico == 1 && vFormaMovimentacao != QLatin1String("S")) {
        const double idLinha = linha(QStringLiteral("ID_LINHA_PRODUCAO")).toDouble();
        // The box number comes from its own sequence. When the label parameters are not loaded,
        // the format is passed as an empty string and the company flag as 0.
        const QString caixa = numeroCaixa(
            std::int64_t(ProximoSequencial(QStringLiteral("ORVEX_PCP.SQ_NUMERO_CAIXA"))),
            Q_ParametroNumeroEtiqueta.Active() && !Q_ParametroNumeroEtiqueta.IsEmpty()
                ? Q_ParametroNumeroEtiqueta.FieldByName(QStringLiteral("FORMATO_NUMERO_CAIXA")).AsString()
                : QString(),
            Q_ParametroNumeroEtiqueta.Active() && !Q_ParametroNumeroEtiqueta.IsEmpty()
                ? Q_ParametroNumeroEtiqueta.FieldByName(QStringLiteral("IMPRIME_EMPRESA")).AsInteger()
                : 0,
            std::int64_t(idLinha));
        // The composition columns are filled only when the scale read a composed product and its
        // lot entry row is loaded. Otherwise they stay null from the clear above.
        if (LeuProdutoCompostoBalanca && Q_LoteEntrada.Active() && !Q_LoteEntrada.IsEmpty()) {
            // Raw field values are passed on so that valor and txt keep a null field null.
            auto campo = [this](const char *nome) { return Q_LoteEntrada.FieldByName(QLatin1String(nome)).Value(); };
            v.num("PRODUTO_COMPOSTO", 1);
            v.valor("ID_LOTE_ENTRADA_COMPOSTO", campo("ID_LOTE_ENTRADA"));
            // The composed lot leaves the stock as the product it entered
            // with, whatever product it is weighed as.
            v.valor("SEQUENCIAL_PRODUTO_COMPOSICAO", campo("SEQUENCIAL_PRODUTO"));
            v.txt("ESPECIE_MOVIMENTO_COMPOSICAO", campo("ESPECIE_MOVIMENTO"));
            v.txt("NUMERO_CAIXA_COMPOSICAO", campo("NUMERO_CAIXA"));
            v.valor("TIPO_MOVIMENTO_COMPOSICAO", campo("TIPO_MOVIMENTO"));
            v.valor("PESO_COMPOSICAO", campo("PESO"));
            v.valor("ID_PARAMETRO_LOTE_COMPOSICAO", campo("ID_PARAMETRO_LOTE"));
            v.valor("QUANTIDADE_COMPOSICAO", campo("QUANTIDADE"));
            v.valor("ID_LINHA_PRODUCAO_COMPOSICAO", campo("ID_LINHA_PRODUCAO"));
            v.valor("CODIGO_ALMOXARIFADO_COMPOSICAO", campo("CODIGO_ALMOXARIFADO"));
        }
        // Two more sequence values are drawn here, one for the quartering row and one for its lot.
        // loteNovo then overrides the lot read in step 11.
        v.num("ID_QUARTEIO", ProximoSequencial(QStringLiteral("Orvex_Pcp.SQ_quarteio")));
        loteNovo = ProximoSequencial(QStringLiteral("orvex_pcp.sq_lote_entrada"));
        v.num("INSERE_QUARTEIO", 1);
        v.valor("CODIGO_ALMOXARIFADO", linha(QStringLiteral("CODIGO_ALMOXARIFADO_PRODUCAO")));
        v.id("ID_CARCACA_PESAGEM", id_carcaca_pesagem);
        // The tare is read from the label's text. Text that does not parse sends a
        // default-constructed PesoDecimal.
        v.num("TARA", pesoDoTexto(Label19->text()).value_or(PesoDecimal()).toDouble());
        v.num("ID_LINHA_PRODUCAO", idLinha);
        v.txt("FORMA_PESAGEM", QStringLiteral("Q"));
        v.num("TIPO_PECA", tipo_peca);
        v.txt("NUMERO_CAIXA", caixa);
        v.valor("TIPO_MOVIMENTO", Q_Parametros.FieldByName(QStringLiteral("TIPO_MOV_QUARTEIO_ENTRADA")).Value());
        v.txt("ESPECIE_MOVIMENTO", Q_Parametros.FieldByName(QStringLiteral("ESPECIE_RELACIONADA_QUARTEIO")).Value());
        // The program date is the entry's DATA, or the browser's weighing date when that is not a
        // valid date.
        QDate programa = entrada(QStringLiteral("DATA")).toDate();
        if (!programa.isValid() && F_PesagemDesossa)
            programa = F_PesagemDesossa->DataDesossa();
        // Days that do not convert to a number give 0, and the validity is then the program day
        // itself.
        const int dias = BuscaValor(QStringLiteral("ORVEX_VEN.PRODUTO"), QStringLiteral("DIAS_VALIDADE"),
                                    QStringLiteral("SEQUENCIAL_PRODUTO"), sequencialProduto)
                             .toInt();
        // The validity is the program day plus the product's days, at the start of the day. A day
        // D with 30 days gives D+30 at midnight.
        v.data("DATA_VALIDADE", programa.addDays(dias).startOfDay());
        v.num("QUANTIDADE", 1);
        v.num("TIPO_EMBALAGEM", 1);
        Q_Tara.Close();
        Q_Tara.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setAsFloat(sequencialProduto);
        // The tare is asked for one piece in one box; the piece count is applied just below.
        Q_Tara.ParamByName(QStringLiteral("p_qtd_pc")).setAsFloat(1);
        Q_Tara.ParamByName(QStringLiteral("p_qtd_cx")).setAsFloat(1);
        Q_Tara.Open();
        // Individual packaging counts once per piece, collective once. Individual 0.02 and
        // collective 0.5 with t = 3 give 0.56.
        v.num("TARA_EMBALAGEM", Q_Tara.FieldByName(QStringLiteral("EMBALAGEM_INDIVIDUAL")).AsFloat() * t
                                    + Q_Tara.FieldByName(QStringLiteral("EMBALAGEM_COLETIVA")).AsFloat());
        // A negative total tare refuses the piece before anything of it is written.
        if (Q_Tara.FieldByName(QStringLiteral("TARA_TOTAL")).AsFloat() < 0) {
            recusarRegistro(msgTaraProdutoNegativa(), 20);
            return false;
        }
        v.num("TARA_TOTAL", Q_Tara.FieldByName(QStringLiteral("TARA_TOTAL")).AsFloat());
        v.num("TARA_CAIXA", Q_Tara.FieldByName(QStringLiteral("PESO_EMBALAGEM")).AsFloat());
        v.txt("CODIGO_SIF", Q_ParametroNumeroEtiqueta.Active() && !Q_ParametroNumeroEtiqueta.IsEmpty()
                                ? Q_ParametroNumeroEtiqueta.FieldByName(QStringLiteral("SIF")).AsString()
                                : QString());
    }
    // 4
    AtualizaNumeroCarcaca();
    // These base values hold for every piece. With labels, step 9 overwrites the product, order
    // and carcass-related values with the label's.
    v.num("SEQUENCIAL_PRODUTO", sequencialProduto);
    v.num("NUMERO", numero_carcaca);
    // This id is the one the lost-connection check later looks up. Each piece of a split gets its
    // own id from registrar.
    v.num("ID_PESAGEM_DESOSSA", idPesagemReservado);
    v.valor("ID_ORDEM_PRODUCAO", ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")));
    v.txt("USUARIO", Usuario_conectado);
    v.txt("FORMA_ENTRADA", letraFormaEntrada(forma));
    // 5
    if (edtTaraGancheira->value() < 0) {
        // Both negative-tare refusals come after parameters are set but before the statement runs,
        // so nothing of the piece is written and focus goes to the field to correct.
        recusarRegistro(msgTaraGancheiraNegativa(), 20);
        focar(edtTaraGancheira);
        return false;
    }
    if (NumEdit1->value() < 0) {
        recusarRegistro(msgTaraCarretilhaNegativa(), 20);
        focar(NumEdit1);
        return false;
    }
    // The hook rack tare is written whole only for a single piece. With labels it is shared in
    // step 9; otherwise it stays null for split pieces.
    v.num("TARA_CARRETILHA", NumEdit1->value());
    v.num("TARA_BALANCIM", edtTaraBalancim->value());
    if (t <= 1)
        v.num("TARA_GANCHEIRA", edtTaraGancheira->value());
    v.num("TARA_CARRETILHA_PRODUTO", tara_carretilha_produto);
    v.num("TARA_GANCHEIRA_PRODUTO", tara_gancheira_produto);
    // 6
    if (formaLeitor)
        v.id("ID_REGISTRO_ABATE", id_registro_abate);
    // 7: the last piece takes what is left.
    v.num("PESO", divisao.peso(i).toDouble());
    // 8
    if (banda == 1 || banda == 2)
        v.num("BANDA", banda);
    // 9
    const bool especieVisivel = visivel(pnlDadosEspecie);
    // The label's values replace those set above for the same parameters; the later call is the
    // one that counts.
    if (etiquetasGancheira) {
        auto campo = [etq](const char *nome) { return etq->FieldByName(QLatin1String(nome)).Value(); };
        v.valor("SEQUENCIAL_PRODUTO", campo("SEQUENCIAL_PRODUTO"));
        v.valor("ID_ORDEM_PRODUCAO", campo("ID_ORDEM_PRODUCAO"));
        if (especieVisivel) {
            v.valor("ID_QUALIDADE_CARCACA", campo("ID_QUALIDADE"));
            v.valor("ID_TIPIFICACAO_GADO", campo("ID_TIPIFICACAO"));
            v.valor("ID_ESPECIE_GADO", campo("ID_ESPECIE"));
        }
        v.txt("ETIQUETA_RASTREABILIDADE", campo("CODBAR_ETIQUETA").toString());
        v.valor("ID_CARCACA_PESAGEM", campo("ID_CARCACA_PESAGEM"));
        v.valor("ID_ENDERECO_ALMOXARIFADO", campo("ID_ENDERECO_ALMOXARIFADO"));
        bool numero = false;
        // A null or non-numeric carcass id gives 0, which id sends as null.
        const double registro = campo("ID_REGISTRO_ABATE").toDouble(&numero);
        v.id("ID_REGISTRO_ABATE", numero ? registro : 0);
        const int lado = campo("BANDA").toInt();
        // Only sides 1 and 2 are written. Any other label side leaves whatever step 8 set from the
        // station's side.
        if (lado == 1 || lado == 2)
            v.num("BANDA", lado);
        v.num("ATUALIZA_TARA_GANCHEIRA", 1);
        // Each piece carries its share of the rack tare: 12 over 3 pieces gives 4 each.
        v.num("TARA_GANCHEIRA", edtTaraGancheira->value() / t);
        // The quartering row is opened again with the label's own values. Its lot then becomes the
        // piece's lot, replacing the one found in step 2.
        abrirRegistroQuarteio(numero ? registro : 0, tipo_peca, lado, campo("CODBAR_ETIQUETA").toString());
        if (!Q_RegistroQuarteio.IsEmpty())
            id_lote_entrada = Q_RegistroQuarteio.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).AsFloat();
        if (utiliza_rendimento == 1) {
            Q_Lote.Close();
            Q_Lote.ParamByName(QStringLiteral("codigo_empresa")).setValue(linha(QStringLiteral("CODIGO_EMPRESA")));
            Q_Lote.ParamByName(QStringLiteral("id_especie_gado")).setValue(campo("ID_ESPECIE"));
            // A parameter id of zero or less is sent as 0.
            Q_Lote.ParamByName(QStringLiteral("id_parametro_lote")).setAsFloat(id_parametro_lote > 0 ? id_parametro_lote : 0);
            Q_Lote.ParamByName(QStringLiteral("usuario")).setAsString(UsuarioBanco());
            Q_Lote.ParamByName(QStringLiteral("id_familia")).setValue(entrada(QStringLiteral("ID_FAMILIA")));
            Q_Lote.Open();
            // An empty result means the label's species or lot is not allowed. This path ends in
            // Abort() after the message instead of returning false, so recusarRegistro's flags are
            // not set.
            if (Q_Lote.IsEmpty()) {
                TocarSom(1);
                MostraMensagem(msgLoteEspecieNaoPermitido(campo("ID_ESPECIE").toString()), 20);
                Abort();
            }
        }
    } else {
        if (especieVisivel) {
            // Each combo key is passed as it stands, so an unselected box gives a null.
            v.valor("ID_ESPECIE_GADO", DBLookupComboBox1->KeyValue());
            v.valor("ID_TIPIFICACAO_GADO", DBLookupComboBox2->KeyValue());
            v.valor("ID_QUALIDADE_CARCACA", DBLookupComboBox3->KeyValue());
        }
        if (formaLeitor)
            v.txt("ETIQUETA_RASTREABILIDADE", Edit6->text());
    }
    // 10
    if (formaLeitor && id_endereco_almoxarifado != 0)
        v.id("ID_ENDERECO_ALMOXARIFADO", id_endereco_almoxarifado);
    else
        v.valor("ID_ENDERECO_ALMOXARIFADO", DBLookupComboBox4->KeyValue());
    // 11
    // A piece quartered here enters the stock as its new lot and is taken
    // from that lot: the lot read (a composed product's, already cancelled
    // above) cannot lend its id to the new one.
    if (forma == feBalanca)
        id_lote_entrada = 0;
    // A lot created in step 3 takes precedence. Otherwise the lot found earlier is used, with 0
    // becoming null.
    if (loteNovo != 0)
        v.id("ID_LOTE_ENTRADA", loteNovo);
    else
        v.id("ID_LOTE_ENTRADA", id_lote_entrada);
    // 12
    if (F_PesagemDesossa && F_PesagemDesossa->UsandoLocalProducao)
        v.id("ID_LOCAL_PRODUCAO", F_PesagemDesossa->LocalProducao);
    // 13
    if (utiliza_rendimento == 1) {
        // At the scale reader with a known piece type, the product must be in that type's yield
        // family; otherwise the piece is refused with a logged text.
        if (forma == feLeitorBalanca && tipo_peca != 0) {
            Q_ParametroRendimento.Close();
            Q_ParametroRendimento.ParamByName(QStringLiteral("tipo_peca")).setAsFloat(tipo_peca);
            Q_ParametroRendimento.ParamByName(QStringLiteral("codigo_produto")).setAsFloat(codigoProduto.toDouble());
            Q_ParametroRendimento.Open();
            if (Q_ParametroRendimento.IsEmpty()) {
                Mensagem = textoLogRecusa();
                recusarPecaPesagem(msgPecaForaFamiliaRendimento(codigoProduto, Label13->text(), tipo_peca), 14);
                return false;
            }
        } else if (!entrada(QStringLiteral("ID_FAMILIA")).isNull()
                   && entrada(QStringLiteral("OPERACAO")).toString() != QLatin1String("R")
                   && vFormaMovimentacao != QLatin1String("S")
                   && (!Q_LoteEntrada.Active() || Q_LoteEntrada.IsEmpty()
                       || Q_LoteEntrada.FindField(QStringLiteral("ID_ITEM_TABELA_PCP")) == nullptr
                       || Q_LoteEntrada.FieldByName(QStringLiteral("ID_ITEM_TABELA_PCP")).IsNull())) {
            // The family check runs only for an entry with a family, an operation other than "R"
            // and a form other than "S". It also requires that no lot row carries a PCP table
            // item.
            Q_Familia.Close();
            Q_Familia.ParamByName(QStringLiteral("ID_FAMILIA")).setAsFloat(entrada(QStringLiteral("ID_FAMILIA")).toDouble());
            Q_Familia.ParamByName(QStringLiteral("CODIGO_PRODUTO")).setAsFloat(codigoProduto.toDouble());
            Q_Familia.Open();
            if (Q_Familia.IsEmpty()) {
                SpeedButton10Click();
                focar(Edit4);
                Mensagem = textoLogRecusa();
                recusarPecaPesagem(msgProdutoForaFamilia(entrada(QStringLiteral("DESC_FAMILIA")).toString()), 12);
                return false;
            }
        }
        // With yield in use, the movement date is the server time moved by the day-start and
        // transaction hours. Without yield, the raw server time is written.
        v.data("DATA_MOVIMENTO", dataMovimento(GetDataServidor(), true,
                                               Q_Parametros.FieldByName(QStringLiteral("HORA_INICIO_DIA")).AsString(),
                                               Q_Parametros.FieldByName(QStringLiteral("HORA_TRANSACAO")).AsString()));
        v.id("ID_PARAMETRO_LOTE", id_parametro_lote);
    } else {
        v.data("DATA_MOVIMENTO", GetDataServidor());
    }
    // 14
    v.txt("NOME_TERMINAL", nomeTerminal);
    // 15: a piece whose quartering lot left the plant was shipped. A piece
    // of a hook rack is its own label's carcass side, in whatever lot.
    double carcaca = id_registro_abate;
    int ladoPeca = banda;
    if (etiquetasGancheira) {
        bool numero = false;
        // For a labelled piece, the carcass and side come from its label. A non-numeric carcass
        // gives 0, and the shipped check is skipped.
        carcaca = etq->FieldByName(QStringLiteral("ID_REGISTRO_ABATE")).Value().toDouble(&numero);
        if (!numero)
            carcaca = 0;
        ladoPeca = etq->FieldByName(QStringLiteral("BANDA")).AsInteger();
    }
    if (carcaca != 0) {
        const bool expedida = withTemporaryQuery([&](TQuery &q) {
            q.SQL = RegistroSQL::etiquetaExpedida();
            q.ParamByName(QStringLiteral("ID_REGISTRO_ABATE")).setAsFloat(carcaca);
            q.ParamByName(QStringLiteral("BANDA")).setAsFloat(ladoPeca);
            q.ParamByName(QStringLiteral("TIPO_PECA")).setAsFloat(tipo_peca);
            q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(linha(QStringLiteral("CODIGO_EMPRESA")));
            // The read lot's id narrows the check only for a reader entry without labels and with
            // a lot row loaded; otherwise 0 is sent.
            const bool doLote = formaLeitor && !etiquetasGancheira && Q_LoteEntrada.Active() && !Q_LoteEntrada.IsEmpty();
            q.ParamByName(QStringLiteral("ID_LOTE_ENTRADA"))
                .setAsFloat(doLote ? Q_LoteEntrada.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).AsFloat() : 0);
            q.Open();
            // Any row means this carcass side was already shipped.
            return !q.IsEmpty();
        });
        if (expedida) {
            recusarRegistro(msgEtiquetaExpedida(), 20);
            // With CheckBox2 checked, the reader field is cleared and enabled again for a new
            // read.
            if (CheckBox2->isChecked()) {
                Edit6->clear();
                Edit6->setEnabled(true);
                focar(Edit6);
            }
            return false;
        }
    }
    // 16
    if (visivel(pnlRecipienteIndustrial) && Q_RecipienteIndustrial.Active() && !Q_RecipienteIndustrial.IsEmpty()) {
        v.valor("ID_RECIPIENTE_INDUSTRIAL", Q_RecipienteIndustrial.FieldByName(QStringLiteral("ID_RECIPIENTE_INDUSTRIAL")).Value());
        v.valor("PESO_RECIPIENTE", Q_RecipienteIndustrial.FieldByName(QStringLiteral("PESO")).Value());
    } else {
        v.id("ID_RECIPIENTE_INDUSTRIAL", 0);
        // Both go through id, so the container's id and weight are nulls, not zeros, when no
        // container is shown.
        v.id("PESO_RECIPIENTE", 0);
    }
    v.num("QTDE_VARA", edtVaras->value());
    v.num("TARA_TOTAL_VARA", vTaraTotalVara);
    // 17
    if (quarteio_automatico == 1)
        v.valor("ID_ENDERECO_ALMOXARIFADO", linha(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")));
    // 18
    v.id("ID_TABELA_PCP_TENDAL", id_tabela_pcp_tendal);
    // 20
    g.ExecSQL();
    // The second statement runs only after the main one, for the same weighing id. Both sit in the
    // caller's transaction, so a later failure takes both back.
    if (Q_PesagemCapote.SQL.Text().trimmed().isEmpty())
        Q_PesagemCapote.SQL = RegistroSQL::pesagemCapote();
    Q_PesagemCapote.ParamByName(QStringLiteral("p_id_pesagem_desossa")).setAsFloat(idPesagemReservado);
    Q_PesagemCapote.ExecSQL();
    // The carcass number is refreshed after the write, so the next piece or weighing shows the new
    // number.
    AtualizaNumeroCarcaca();
    // True is returned only after both statements ran without raising.
    return true;
}
