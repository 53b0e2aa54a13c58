// The weighing station: the checks of a stock label (a box of raw material)
// before its weighing, and those repeated when a pallet is registered.
#include "TF_PesagemDesossaDetalhe.h"

#include "LeituraEstoqueComum.h"
#include "LeituraEstoqueStatements.h"
#include "LotesPallet.h"
#include "dialogs/U_Mensagem.h"
#include "framework/TDBLookupComboBox.h"
#include "framework/TRadioGroup.h"
#include "session/U_RotinasLibrary.h"
#include "station/rules/PesoOperacoes.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

using namespace LeituraEstoque;

namespace {

// Lets the free functions and ChecagemEstoque call an unqualified tr in the form's translation
// context.
QString tr(const char *texto)
{
    return TF_PesagemDesossaDetalhe::tr(texto);
}

// The refusals of a stock label.
enum class Recusa {
    Gancheira,          // the box belongs to a hook rack
    CodigoInvalido,     // box number of the wrong length
    DevolucaoRastreio,  // unreleased return, traced reception
    QuebraFrio,         // quartering label under cold-loss control
    Sif,                // another inspection number
    LoteIndisponivel,   // inexistent, weighed, cancelled, shipped
    ValidadeBloqueio,   // expired, blocked
    RecepcaoFisica,     // another physical reception
    NaoLocalizada,      // box without lot row
    PesoZero,           // weight 0 or less
    MateriaPrimaOP,     // not raw material of an active order, leftover rules
    PecasMaximo,        // more pieces than a hook rack takes
    SemProduto,         // empty product box
    DataAbate,          // slaughter date of another day
};

// One refusal with its sound and its RegraRecusa; tratamento finds it by its refusal.
struct Tratamento {
    Recusa recusa;
    bool som;
    RegraRecusa regra;
};

// How each refusal leaves the station: the error sound, whether it ends the
// hook rack being read, and what becomes of the code read (every one sets
// v_erro).
using C = RegraRecusa;
// Every Recusa must have an entry here, because tratamento reaches Q_UNREACHABLE otherwise. For
// example, Sif keeps the code, leaves the rack and lot alone, and always sets erroUSB.
const Tratamento kTratamentos[] = {
    // refusal                 sound  code        v_erro rack   lot    erroUSB
    {Recusa::Gancheira,         true, {C::Manual,    true, false, false, false}},
    {Recusa::CodigoInvalido,    true, {C::Manual,    true, true,  false, false}},
    {Recusa::DevolucaoRastreio, false, {C::Esquecido, true, false, true,  false}},
    {Recusa::QuebraFrio,        true, {C::Manual,    true, true,  false, false}},
    {Recusa::Sif,               true, {C::Mantido,   true, false, false, true}},
    {Recusa::LoteIndisponivel,  true, {C::Manual,    true, true,  false, false}},
    {Recusa::ValidadeBloqueio,  true, {C::Manual,    true, false, false, false}},
    {Recusa::RecepcaoFisica,    true, {C::Manual,    true, true,  false, false}},
    {Recusa::NaoLocalizada,     true, {C::Manual,    true, true,  false, false}},
    {Recusa::PesoZero,          false, {C::Mantido,   true, false, false, false}},
    {Recusa::MateriaPrimaOP,    true, {C::Manual,    true, true,  false, false}},
    {Recusa::PecasMaximo,       true, {C::Manual,    true, true,  false, false}},
    {Recusa::SemProduto,        false, {C::Mantido,   true, false, false, false}},
    {Recusa::DataAbate,         true, {C::Manual,    true, true,  false, false}},
};

const Tratamento &tratamento(Recusa r)
{
    // Linear search over the 14 entries; the first match is returned.
    for (const Tratamento &t : kTratamentos)
        if (t.recusa == r)
            return t;
    Q_UNREACHABLE();
}

QString inteiro(const QVariant &v)
{
    // Whole-number text: a double 123.0 prints as 123, and a null prints as 0.
    return QString::number(v.toLongLong());
}

// One pass of the stock-label checks over the station's CodBarra: the read
// of a label, or the checks of a pallet's box when the pallet is registered
// (no hook-rack, traced-reception, expiry, block or physical-reception
// check, no piece counter, no weighing started).
class ChecagemEstoque
{
public:
    enum class Modo { Leitura, Pallet };
    ChecagemEstoque(TF_PesagemDesossaDetalhe &estacao, Modo modo) : e(estacao), m_modo(modo) {}

    // False when refused (the refusal shown and the station set as it says).
    bool executar();

private:
    bool lendo() const { return m_modo == Modo::Leitura; }
    int forma() const { return e.cxRadioGroup1->ItemIndex(); }
    QVariant parametro(const char *campo) const;
    bool recusa(Recusa r, const QString &texto, int tamanho);
    bool recusa(Recusa r, Veredicto v);
    bool verificarLote();
    Veredicto verificarRecepcaoFisica() const;
    bool caminhoCurto();
    bool caminhoLongo();
    bool verificarMateriaPrimaOP();
    bool lerRegistroAbate();
    void mostrarPeso(const PesoDecimal &peso);
    void iniciarPesagem(bool caminhoCurto);

    // The station is held by reference, so a ChecagemEstoque must not outlive it; every check
    // reads and writes the station's members.
    TF_PesagemDesossaDetalhe &e;
    Modo m_modo;
    // Box number cut from CodBarra in executar and used by the later steps.
    QString m_numeroCaixa;
};

// A column of Q_Parametros; invalid when the query is closed or empty, or when it lacks the
// column.
QVariant ChecagemEstoque::parametro(const char *campo) const
{
    const TQuery &q = e.Q_Parametros;
    if (!q.Active() || q.IsEmpty())
        return {};
    const TField *f = q.FindField(QString::fromLatin1(campo));
    return f ? f->Value() : QVariant();
}

bool ChecagemEstoque::recusa(Recusa r, const QString &texto, int tamanho)
{
    // The sound comes from the table, not from the caller. The method always returns false, so
    // callers can return its result directly.
    const Tratamento &t = tratamento(r);
    e.recusarLeitura(Veredicto::recusa(texto, tamanho, t.som), t.regra);
    return false;
}

bool ChecagemEstoque::recusa(Recusa r, Veredicto v)
{
    // The Veredicto's own sound flag is dropped in favour of the table's.
    return recusa(r, v.mensagem, v.tamanhoFonte);
}

bool ChecagemEstoque::executar()
{
    // 1. Box number with the factory code where the company prints it.
    const CorteNumeroCaixa corte = e.cortarNumeroCaixa(e.CodBarra, true);
    m_numeroCaixa = corte.numeroCaixa;
    // tipo_peca is reset on every pass. It is set only for codes starting with 'R' read by a
    // reader form, and an unparsable piece type gives 0.
    e.tipo_peca = 0;
    if (e.CodBarra.startsWith(QLatin1Char('R')) && formaLeitor(e))
        e.tipo_peca = CodigoBarras(e.CodBarra).tipoPeca().value_or(0);
    // 2. A box of a hook rack is read with its rack.
    if (lendo() && !e.lendo_gancheira) {
        // The pallet cache answers first. Only without its answer is Q_VerificaEtqGancheira
        // opened, and a box with no row there yields an invalid QVariant, which passes.
        std::optional<QVariant> gancheira = e.lotesPallet ? e.lotesPallet->gancheira(m_numeroCaixa) : std::nullopt;
        if (!gancheira) {
            TQuery &q = e.Q_VerificaEtqGancheira;
            q.Close();
            q.ParamByName(QStringLiteral("numero_caixa")).setAsString(m_numeroCaixa);
            q.Open();
            gancheira = q.IsEmpty() ? QVariant() : q.FieldByName(QStringLiteral("ID_GANCHEIRA")).Value();
        }
        // Refused with the rack number; for example, rack 15 gives "... pertence à Gancheira 15
        // !".
        if (gancheira->isValid())
            return recusa(Recusa::Gancheira,
                          tr("Operação não permitida.\r A Etiqueta lida pertence à Gancheira %1 !").arg(inteiro(*gancheira)),
                          24);
    }
    // 3.
    if (!corte.tamanhoCorreto())
        return recusa(Recusa::CodigoInvalido, tr("Código de Barras Inválido!"), 24);
    // The lot is opened before verificarLote, because every lot check reads Q_LoteEntrada.
    e.abrirLoteEntrada(m_numeroCaixa);
    if (!verificarLote())
        return false;
    // The short path is taken for a return operation, a lot moved in form "S", or a lot with both
    // a programme item and a reception item. For example, OPERACAO "N", a form other than "S",
    // ID_ITEM_TABELA_PCP 5 and ID_ITEM_RECEPCAO_PRODUTO 0 take the long path.
    const bool curto = TF_PesagemDesossaDetalhe::entrada(QStringLiteral("OPERACAO")).toString() == QLatin1String("R")
                       || campoLote(e, QStringLiteral("FORMA_MOVIMENTACAO")).toString() == QLatin1String("S")
                       || (preenchido(campoLote(e, QStringLiteral("ID_ITEM_TABELA_PCP")))
                           && preenchido(campoLote(e, QStringLiteral("ID_ITEM_RECEPCAO_PRODUTO"))));
    return curto ? caminhoCurto() : caminhoLongo();
}

// Steps 3.1 to 3.8: the lot itself.
bool ChecagemEstoque::verificarLote()
{
    // The return and trace refusals share one table entry: it forgets the code and clears the lot
    // data, without sound.
    Veredicto v = e.verificarDevolucaoAberta();
    if (!v.aceito)
        return recusa(Recusa::DevolucaoRastreio, v);
    if (lendo() && !(v = e.verificarRastreioOrigem()).aceito)
        return recusa(Recusa::DevolucaoRastreio, v);
    // Refused only with cold-loss control on, the plain reader form, a quartering on the lot, and
    // stock control version 1.
    if (parametro("UTILIZA_QUEBRA_FRIO_DESOSSA").toInt() == 1 && forma() == TF_PesagemDesossaDetalhe::feLeitor
        && preenchido(campoLote(e, QStringLiteral("ID_QUARTEIO"))) && e.versaoControleEstoque == 1)
        return recusa(Recusa::QuebraFrio, tr("Essa etiqueta de quarteio só pode ser lida na opção Leitor/Balança!"), 18);
    if (!(v = verificarSif(e)).aceito)
        return recusa(Recusa::Sif, v);
    if (!loteLido(e))
        return recusa(Recusa::LoteIndisponivel, tr("Etiqueta Inexistente!"), 24);
    // These form fields are set from the lot before the remaining refusals, so a lot refused below
    // still leaves its values in them.
    e.v_apuracao_quantidade_expedida = campoLote(e, QStringLiteral("APURACAO_QUANTIDADE_EXPEDIDA")).toString();
    e.v_tipo_classificacao = campoLote(e, QStringLiteral("TIPO_CLASSIFICACAO")).toString();
    e.LeuProdutoCompostoBalanca = campoLote(e, QStringLiteral("PRODUTO_COMPOSTO")).toInt() == 1;
    const QVariant lote = campoLote(e, QStringLiteral("ID_LOTE_ENTRADA"));
    // The pallet cache says whether the lot has already been weighed. Failing that, any row in
    // Q_VerificaPesagem counts as weighed.
    std::optional<bool> pesado = e.lotesPallet ? e.lotesPallet->pesado(lote.toLongLong()) : std::nullopt;
    if (!pesado) {
        TQuery &pesagem = e.Q_VerificaPesagem;
        pesagem.Close();
        pesagem.ParamByName(QStringLiteral("id_lote_entrada")).setValue(lote);
        pesagem.Open();
        pesado = !pesagem.IsEmpty();
    }
    if (*pesado)
        return recusa(Recusa::LoteIndisponivel, tr("Etiqueta já lida na Desossa!"), 24);
    if (campoLote(e, QStringLiteral("CANCELADO")).toInt() == 1)
        return recusa(Recusa::LoteIndisponivel, tr("Esta etiqueta está cancelada no sistema!"), 24);
    if (campoLote(e, QStringLiteral("EXPEDIDO")).toInt() == 1)
        return recusa(Recusa::LoteIndisponivel, tr("Produto já expedido!"), 24);
    // The pallet mode stops here: expiry, block and physical reception are only checked on a live
    // read.
    if (!lendo())
        return true;
    if (!(v = e.verificarValidade()).aceito || !(v = e.verificarBloqueio()).aceito)
        return recusa(Recusa::ValidadeBloqueio, v);
    if (!(v = verificarRecepcaoFisica()).aceito)
        return recusa(Recusa::RecepcaoFisica, v);
    return true;
}

Veredicto ChecagemEstoque::verificarRecepcaoFisica() const
{
    const QVariant daOrdem = e.ordemAtual(QStringLiteral("ID_RECEPCAO_PRODUTO"));
    const QVariant doLote = campoLote(e, QStringLiteral("ID_RECEPCAO_PRODUTO"));
    // An order without a reception (null or 0) accepts any lot. For example, order 40 with lot 40
    // passes, and order 40 with a null lot is refused with the second text.
    if (!preenchido(daOrdem) || daOrdem.toLongLong() == doLote.toLongLong())
        return Veredicto::aceite();
    const QString texto =
        preenchido(doLote)
            ? tr("Esta etiqueta possui entrada de Recepção Física (%1) e a matéria-prima Informada está com à ( %2) ")
                  .arg(inteiro(doLote), inteiro(daOrdem))
            : tr("Esta etiqueta não possui entrada de Recepção Física e a matéria-prima está com a Recepção ( %1) ")
                  .arg(inteiro(daOrdem));
    return Veredicto::recusa(texto, 12, true);
}

void ChecagemEstoque::mostrarPeso(const PesoDecimal &peso)
{
    // With feLeitorBalanca, Edit2 is left untouched.
    if (forma() != TF_PesagemDesossaDetalhe::feLeitorBalanca)
        e.Edit2->setText(formataPeso(peso));
}

// 3.9: a return, a product moved without label, or a lot of a programme item
// received physically: no slaughter record, no piece maximum.
bool ChecagemEstoque::caminhoCurto()
{
    // This path sets the lot and address ids but leaves id_carcaca_pesagem as it was.
    e.id_lote_entrada = campoLote(e, QStringLiteral("ID_LOTE_ENTRADA")).toDouble();
    e.id_endereco_almoxarifado = campoLote(e, QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).toDouble();
    const bool reclassifica = TF_PesagemDesossaDetalhe::parametroLista(QStringLiteral("RECLAS_PRODUTOS_ENTR_DESOSSA")).toInt() == 1;
    // The same reclassification rule as elsewhere: a typed product is kept only when the parameter
    // is 1.
    if (!(reclassifica && !e.Edit3->text().trimmed().isEmpty())) {
        e.Edit3->setText(campoLote(e, QStringLiteral("CODIGO_PRODUTO")).toString());
        e.Label13->setText(campoLote(e, QStringLiteral("DESC_PRODUTO")).toString());
    }
    // An unreadable weight shows as a default PesoDecimal and is not refused here, unlike on the
    // long path.
    mostrarPeso(pesoDoTexto(campoLote(e, QStringLiteral("PESO")).toString()).value_or(PesoDecimal()));
    if (!lendo())
        return true;
    // QUANTIDADE 3 sets the spinner to 3 and ticks the rack box; 1 or 0 leaves it unticked.
    const int pecas = int(campoLote(e, QStringLiteral("QUANTIDADE")).toLongLong());
    e.SpinGancheira->setValue(pecas);
    e.cbGancheira->setChecked(pecas > 1);
    iniciarPesagem(true);
    return true;
}

// 3.10 to 3.13.
bool ChecagemEstoque::caminhoLongo()
{
    // The cache is asked first, and a one-off query runs otherwise. The found flag stays false
    // when the query is empty.
    std::optional<LotesPallet::Quarteio> caixa = e.lotesPallet ? e.lotesPallet->quarteio(m_numeroCaixa) : std::nullopt;
    if (!caixa) {
        caixa = withTemporaryQuery([this](TQuery &q) {
            q.SQL = LeituraEstoqueSQL::caixaQuarteio();
            q.ParamByName(QStringLiteral("numero_caixa")).setAsString(m_numeroCaixa);
            q.ParamByName(QStringLiteral("codigo_empresa")).setValue(TF_PesagemDesossaDetalhe::linha(QStringLiteral("CODIGO_EMPRESA")));
            q.Open();
            LotesPallet::Quarteio c;
            if (q.IsEmpty())
                return c;
            c.encontrada = true;
            c.idLote = q.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).AsFloat();
            c.idEndereco = q.FieldByName(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).AsFloat();
            c.idCarcaca = q.FieldByName(QStringLiteral("ID_CARCACA_PESAGEM")).AsFloat();
            c.banda = q.FieldByName(QStringLiteral("BANDA")).AsInteger();
            c.sobra = q.FieldByName(QStringLiteral("SOBRA_PRODUCAO")).AsFloat();
            return c;
        });
    }
    // The form's ids change only when the box was found; otherwise the read is refused and the
    // earlier ids stay in place.
    if (caixa->encontrada) {
        e.id_lote_entrada = caixa->idLote;
        e.id_endereco_almoxarifado = caixa->idEndereco;
        e.id_carcaca_pesagem = caixa->idCarcaca;
        e.banda = caixa->banda;
        e.sobraProducao = caixa->sobra;
    }
    if (!caixa->encontrada)
        return recusa(Recusa::NaoLocalizada, tr("A Etiqueta lida não foi localizada no sistema!"), 24);
    // On this path the lot's product always overwrites Edit3, whatever the reclassification
    // parameter says.
    e.Edit3->setText(campoLote(e, QStringLiteral("CODIGO_PRODUTO")).toString());
    e.Label13->setText(campoLote(e, QStringLiteral("DESC_PRODUTO")).toString());
    // 3.11
    const std::optional<PesoDecimal> peso = pesoDoTexto(campoLote(e, QStringLiteral("PESO")).toString());
    // A missing or unparsable weight is refused like zero.
    if (!peso || !positivo(*peso))
        return recusa(Recusa::PesoZero, tr("Atenção, peso do produto não pode ser menor ou igual a zero! Verifique!"), 20);
    mostrarPeso(*peso);
    if (e.versaoControleEstoque == 2 && !verificarMateriaPrimaOP())
        return false;
    // 3.12
    const std::optional<PesoDecimal> pecas = pesoDoTexto(campoLote(e, QStringLiteral("QUANTIDADE")).toString());
    const std::optional<PesoDecimal> maximo = pesoDoTexto(parametro("PECAS_MAXIMA_GANCHEIRA").toString());
    // Checked only when both values parse and the maximum is positive. A maximum of 8 with 10
    // pieces refuses; a maximum of 0 turns the check off.
    if (pecas && maximo && positivo(*maximo) && maiorQue(*pecas, *maximo))
        return recusa(Recusa::PecasMaximo,
                      tr("Operação não Permitida! A Quantidade de Peças da Etiqueta é maior que a Quantidade Máxima "
                         "Configurada nos Parâmetros da Produção."),
                      20);
    if (lendo()) {
        // An unreadable piece count falls back to 1. The value is truncated, so 2.7 gives 2.
        const int n = pecas ? int(pecas->toDouble()) : 1;
        e.SpinGancheira->setValue(n);
        e.cbGancheira->setChecked(n > 1);
    }
    if (e.Edit3->text().trimmed().isEmpty()) {
        // SemProduto keeps the code, and focus then goes to the product box.
        recusa(Recusa::SemProduto, tr("É necessário informar o produto!"), 27);
        focarControle(e.Edit3);
        return false;
    }
    // 3.13
    if (!lerRegistroAbate())
        return false;
    if (lendo())
        iniciarPesagem(false);
    return true;
}

// Stock control version 2: the product must feed an active order, as a
// leftover exactly when the order asks for one.
bool ChecagemEstoque::verificarMateriaPrimaOP()
{
    // After the refusal, which forgets the code in manual mode, focus moves to the product box, in
    // manual mode only.
    if (!e.existeOPAtivaProduto()) {
        recusa(Recusa::MateriaPrimaOP,
               tr("Este Produto não está cadastrado como Matéria-Prima em nenhuma das OP Ativas! Verifique!"), 20);
        if (e.CheckBox2->isChecked())
            focarControle(e.Edit3);
        return false;
    }
    const QString op = inteiro(e.ordemAtual(QStringLiteral("ID_TABELA_PCP")));
    const QString produto = campoLote(e, QStringLiteral("CODIGO_PRODUTO")).toString()
                            + campoLote(e, QStringLiteral("DESC_PRODUTO")).toString();
    // The order's leftover demand must match the box's SOBRA_PRODUCAO, read in caminhoLongo. For
    // example, sobraProducao 1 with an order that asks for no leftover is refused with the second
    // text.
    const bool pedeSobra = e.produtoSobra();
    const bool ehSobra = e.sobraProducao == 1;
    if (pedeSobra && !ehSobra)
        return recusa(Recusa::MateriaPrimaOP,
                      tr("Operação não permitida! Na OP %1 foi indicado que a Materia-Prima %2 precisa ser do tipo "
                         "sobra de produção!")
                          .arg(op, produto),
                      20);
    if (!pedeSobra && ehSobra)
        return recusa(Recusa::MateriaPrimaOP,
                      tr("Operação não permitida! A etiqueta lida é de sobra de produção e na OP %1 foi indicado que "
                         "a Materia-Prima %2 deve ser de produção normal!")
                          .arg(op, produto),
                      20);
    e.configurarFormaEntradaOP();
    return true;
}

// 3.13: the carcass the box came from (a traced reception stands for one).
bool ChecagemEstoque::lerRegistroAbate()
{
    // The reception type comes from the pallet cache or from a one-off query. An empty result
    // gives an empty type, which is not traced.
    std::optional<QString> doPallet =
        e.lotesPallet ? e.lotesPallet->tipoRecepcao(qint64(e.id_lote_entrada)) : std::nullopt;
    const QString tipoRecepcao = doPallet ? *doPallet : withTemporaryQuery([this](TQuery &q) {
        q.SQL = LeituraEstoqueSQL::tipoRecepcao();
        q.ParamByName(QStringLiteral("id_lote_entrada")).setAsFloat(e.id_lote_entrada);
        q.Open();
        return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("TIPO_RECEPCAO")).AsString();
    });
    const bool rastreada = tipoRecepcao == QLatin1String("R");
    // For a traced reception the carcass id is set to 1, so that the record query below runs,
    // binding the lot. It is set back to 0 at the end when no refusal returned first.
    if (rastreada)
        e.id_carcaca_pesagem = 1;
    if (e.id_carcaca_pesagem != 0) {
        TQuery &q = e.Q_RegistroAbate;
        q.Close();
        q.ParamByName(QStringLiteral("id_carcaca_pesagem")).setAsFloat(e.id_carcaca_pesagem);
        // The lot only for a traced reception (its record comes through it).
        if (TParam *lote = q.FindParam(QStringLiteral("id_lote_entrada"))) {
            // The type is set before either a value or a clear, so the parameter stays typed even
            // when it is null.
            lote->setDataType(ftFloat);
            if (rastreada)
                lote->setAsFloat(e.id_lote_entrada);
            else
                lote->Clear();
        }
        if (TParam *banda = q.FindParam(QStringLiteral("banda")))
            banda->setAsString(ExigenciasDestino::letraBanda(QString::number(e.banda)));
        q.Open();
        if (!q.IsEmpty()) {
            auto campo = [&q](const char *nome) { return q.FieldByName(QString::fromLatin1(nome)).Value(); };
            e.DBLookupComboBox1->setKeyValue(campo("ID_ESPECIE_GADO"));
            e.DBLookupComboBox2->setKeyValue(campo("ID_TIPIFICACAO_GADO"));
            e.DBLookupComboBox3->setKeyValue(campo("ID_QUALIDADE_CARCACA"));
            // The three lookups are filled from the record and then disabled.
            for (QWidget *w : {static_cast<QWidget *>(e.DBLookupComboBox1), static_cast<QWidget *>(e.DBLookupComboBox2),
                               static_cast<QWidget *>(e.DBLookupComboBox3)})
                w->setEnabled(false);
            e.id_registro_abate = campo("ID_REGISTRO_ABATE").toDouble();
            // The age limits are kept on the form, where verificarCronologia reads them in
            // validarExigenciasDestino.
            e.minimoMesesCronologia = campo("IDADE_MINIMA").toInt();
            e.maximoMesesCronologia = campo("IDADE_MAXIMA").toInt();
            const QDate doRegistro = campo("DATA_ABATE").toDate();
            const QDate daEntrada = TF_PesagemDesossaDetalhe::entrada(QStringLiteral("DATA_ABATE")).toDate();
            // Refused only when both dates are valid, they differ, and the same date is demanded.
            // exigeDataAbateIgual is evaluated last, so its queries run only when the dates
            // differ.
            if (doRegistro.isValid() && daEntrada.isValid() && doRegistro != daEntrada && e.exigeDataAbateIgual())
                return recusa(Recusa::DataAbate,
                              tr("Data de Abate lido(%1) diferente da Matéria-Prima Informada na OP!")
                                  .arg(textoData(campo("DATA_ABATE"))),
                              15);
        }
    }
    if (rastreada)
        e.id_carcaca_pesagem = 0;
    return true;
}

// 14: the weighing of the box starts (recorded at once outside "Leitor e Balança").
void ChecagemEstoque::iniciarPesagem(bool caminhoCurto)
{
    // With Leitor e Balança the product is left and the weighing button is enabled. The short path
    // clicks it here only while its caption is still captionAbrir().
    if (forma() == TF_PesagemDesossaDetalhe::feLeitorBalanca) {
        e.Edit3Exit();
        e.SpeedButton10->setEnabled(true);
        // The long path opens it when the read ends.
        if (caminhoCurto && e.SpeedButton10->text() == TF_PesagemDesossaDetalhe::captionAbrir())
            e.SpeedButton10->click();
    } else if (!e.lendo_pallet && !e.vLendoPallet) {
        // Other forms confirm at once, except while a pallet is being read.
        e.B_Confirma->setEnabled(true);
        e.B_Confirma->click();
    }
}

} // namespace

void TF_PesagemDesossaDetalhe::definirConsultasLeituraEstoque()
{
    Q_VerificaEtqGancheira.SQL = LeituraEstoqueSQL::verificaEtqGancheira();
    Q_VerificaPesagem.SQL = LeituraEstoqueSQL::verificaPesagem();
    Q_VerificaRegistroAbate.SQL = LeituraEstoqueSQL::verificaRegistroAbate();
    Q_VerificaComposicao.SQL = LeituraEstoqueSQL::verificaComposicao();
    Q_RegistroQuarteio.SQL = LeituraEstoqueSQL::registroQuarteio();
}

void TF_PesagemDesossaDetalhe::lerEtiquetaEstoque()
{
    // The result of executar is ignored; v_erro, which every refusal sets, decides whether the
    // weighing is opened.
    ChecagemEstoque(*this, ChecagemEstoque::Modo::Leitura).executar();
    // On leaving, a good read opens the weighing of "Leitor e Balança".
    if (!ChkPesagemManual->isChecked() && cxRadioGroup1->ItemIndex() == feLeitorBalanca && !v_erro) {
        Edit3Exit();
        SpeedButton10->setEnabled(true);
        // The caption is set to captionAbrir before the click, so that the click opens the
        // weighing.
        setCaptionF1(captionAbrir());
        SpeedButton10->click();
    }
}

void TF_PesagemDesossaDetalhe::validarEtiqueta()
{
    ChecagemEstoque(*this, ChecagemEstoque::Modo::Pallet).executar();
}

bool TF_PesagemDesossaDetalhe::produtoSobra()
{
    // A product code that is not an integer is never a leftover, and no query is run for it.
    bool numero = false;
    const qint64 codigo = Edit3->text().trimmed().toLongLong(&numero);
    if (!numero)
        return false;
    return withTemporaryQuery([&](TQuery &q) {
        q.SQL = LeituraEstoqueSQL::ordemSobra();
        q.ParamByName(QStringLiteral("id_tabela_pcp")).setValue(entrada(QStringLiteral("ID_TABELA_PCP")));
        q.ParamByName(QStringLiteral("codigo_produto")).setAsInteger(codigo);
        q.Open();
        return !q.IsEmpty() && q.FieldByName(QStringLiteral("SOBRA")).AsInteger() == 1;
    });
}

// Finds the company's ID_TABELA_PCP through tabelaPcpTendal and keeps it in id_tabela_pcp_tendal;
// returns true when one was found.
bool TF_PesagemDesossaDetalhe::localizarTabelaPcpTendal()
{
    const QVariant empresa = linha(QStringLiteral("CODIGO_EMPRESA"));
    const QVariant id = withTemporaryQuery([&](TQuery &q) {
        q.SQL = LeituraEstoqueSQL::tabelaPcpTendal();
        q.ParamByName(QStringLiteral("codigo_empresa")).setValue(empresa);
        q.Open();
        return q.IsEmpty() ? QVariant() : q.FieldByName(QStringLiteral("ID_TABELA_PCP")).Value();
    });
    // A missing or null id plays the error sound, shows the message with the company number, and
    // zeroes id_tabela_pcp_tendal.
    if (id.isValid() && !id.isNull()) {
        id_tabela_pcp_tendal = id.toDouble();
        return true;
    }
    TocarSom(1);
    MostraMensagem(tr("Não é possível iniciar/estornar a pesagem! \rNão existe Ordem de Produção Tendal ativa  para a "
                      "empresa %1 !")
                       .arg(inteiro(empresa)),
                   27);
    id_tabela_pcp_tendal = 0;
    return false;
}
