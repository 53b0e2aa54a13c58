/*
 * Judges raw material read at the station against what its production order's destinations demand,
 * and builds the refusal messages, all as static functions without state. Each verifier returns at
 * its first refusal, so a carcass failing several demands sees only the first.
 * verificarPHMaturacao runs verificarPH before verificarMaturacao, and uses the first reading for
 * chamber data. Messages are joined from translated pieces with line breaks and quotes. Dates and
 * optional numbers are written through data() and numero().
 */
#include "station/rules/ExigenciasDestino.h"

#include "station/rules/PesoOperacoes.h"

#include <QCoreApplication>

namespace {

QString tr(const char *texto)
{
    return QCoreApplication::translate("ExigenciasDestino", texto);
}

const QChar quebra = QLatin1Char('\n');
const QChar aspas = QLatin1Char('"');

// An invalid date gives an empty text, so a missing date shows as empty brackets in the messages.
QString data(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// A reading without pH prints nothing after its label in the refusal.
QString numero(const std::optional<PesoDecimal> &n)
{
    return n ? n->toString() : QString();
}

// Both bounds count as inside, so 5.4 passes a range of 5.4 to 5.8.
bool dentro(const PesoDecimal &valor, const PesoDecimal &minimo, const PesoDecimal &maximo)
{
    return maiorOuIgual(valor, minimo) && menorOuIgual(valor, maximo);
}

Veredicto verificarPH(const RequisitosDestino &r, const std::vector<LeituraPH> &leituras, bool habilitadoUE)
{
    // leituras must not be empty, because front() needs a first element. verificarPHMaturacao
    // refuses that case before calling here.
    const LeituraPH &primeira = leituras.front();
    // With the EU enablement the pH value decides. Without it, only the first reading's typed
    // classification does.
    if (habilitadoUE) {
        // One range for every reading, chosen by the first reading's chamber.
        const PesoDecimal &minimo = primeira.maturacao ? r.minimoPhMaturado : r.minimoPh;
        const PesoDecimal &maximo = primeira.maturacao ? r.maximoPhMaturado : r.maximoPh;
        // The first reading that is out of range or has no pH is named in the message. For
        // example, readings 5.6 and 6.1 against 5.4 to 5.8 are refused on 6.1.
        for (const LeituraPH &l : leituras) {
            // A reading without pH is no pH in the range.
            if (l.ph && dentro(*l.ph, minimo, maximo))
                continue;
            return Veredicto::recusa(tr("Esta carcaça não está classificada por PH!") + quebra
                                         + tr("PH Carcaça = ") + numero(l.ph) + quebra
                                         + tr("PH Mercado Destino = ") + minimo.toString() + tr(" a ")
                                         + maximo.toString(),
                                     22, true);
        }
        return Veredicto::aceite();
    }
    const QString exigePH = tr("E o destino informado na Ordem de Venda exige que o PH seja verificado.!!");
    // Model 2 or above accepts only "EX". Model 1 refuses only "NE", so "EX" and "NR" pass. Model
    // 0 checks no classification.
    if (r.modeloRastreabilidade >= 2) {
        if (primeira.classificacao != QLatin1String("EX"))
            return Veredicto::recusa(tr("Esta carcaça não está classificada como \"EX\" - Exportável na Digitação de PH. ")
                                         + quebra + exigePH,
                                     20, true);
    } else if (r.modeloRastreabilidade == 1) {
        if (primeira.classificacao == QLatin1String("NE"))
            return Veredicto::recusa(
                tr("Esta carcaça não está classificada como \"EX\" ou \"NR\" - Exportável ou Não Exportável na Digitação de PH. ")
                    + quebra + exigePH,
                20, true);
    }
    return Veredicto::aceite();
}

Veredicto verificarMaturacao(const RequisitosDestino &r, const LeituraPH &primeira)
{
    // Only the first reading's chamber is judged, both for the matured flag and for the hours.
    if (!primeira.maturacao)
        return Veredicto::recusa(
            tr("A Carcaça pertence a uma Câmara que NÃO está marcada como Maturada na Digitação de PH!!"), 22, true);
    // Hours below the demand refuse and equal hours pass: 48.00 hours meets a demand of 48.
    if (menorQue(primeira.horas, r.qtdeTempoMaturacao))
        return Veredicto::recusa(tr("A quantidade de tempo de maturação - ") + r.qtdeTempoMaturacao.toString()
                                     + tr(" hora(s) -  é maior que o intervalo entre o fechamento e a abertura da câmara (")
                                     + primeira.camara + tr(") - ") + primeira.horas.toString() + tr(" hora(s) -. ")
                                     + quebra
                                     + tr("E o destino informado na Ordem de Venda exige que seja maior ou igual.!!"),
                                 20, true);
    return Veredicto::aceite();
}

} // namespace

QString ExigenciasDestino::letraBanda(const QString &banda)
{
    // Only the exact texts "1" and "2" are mapped. " 1" or "A" come back unchanged.
    if (banda == QLatin1String("1"))
        return QStringLiteral("A");
    if (banda == QLatin1String("2"))
        return QStringLiteral("B");
    return banda;
}

bool ExigenciasDestino::exigeDataAbateIgual(bool dataAbateMercadoDestino, int ordemExportacao, bool dataAbateDestinos,
                                            std::optional<bool> dataAbateMercadoInterno)
{
    // Without the tie to the destination, the dates must always match. An export order
    // (ordemExportacao not 0) then follows its destinations' flag, and any other order follows the
    // domestic destination, which demands equal dates when it is unset.
    if (!dataAbateMercadoDestino)
        return true;
    if (ordemExportacao != 0)
        return dataAbateDestinos;
    return dataAbateMercadoInterno.value_or(true);
}

Veredicto ExigenciasDestino::verificarDataAbate(const RequisitosDestino &r, const QDate &dataEntrada,
                                                const QDate &dataRegistro)
{
    // Without a slaughter-date demand, neither date is looked at.
    if (!r.dataAbate)
        return Veredicto::aceite();
    // A missing order date is refused with its own message before any comparison.
    if (!dataEntrada.isValid())
        return Veredicto::recusa(tr("Operação não Pemitida! É necessário informar a Data de Abate para a Ordem de "
                                    "Produção na Aba \"Lote Matéria-Prima\"."),
                                 20, true);
    // Only whole days are compared. An invalid carcass date differs from any valid order date, so
    // it is refused here.
    if (dataRegistro != dataEntrada)
        return Veredicto::recusa(tr("A data de abate da ordem de produção (") + data(dataEntrada) + tr(") ")
                                     + tr("não é a mesma do abate da carcaça (") + data(dataRegistro) + tr("). ")
                                     + quebra
                                     + tr("E o destino informado na Ordem de Venda exige que essas datas sejam iguais.!"),
                                 20, true);
    return Veredicto::aceite();
}

Veredicto ExigenciasDestino::verificarPHMaturacao(const RequisitosDestino &r, const std::vector<LeituraPH> &leituras,
                                                  bool habilitadoUE, const QDate &dataAbateRegistro,
                                                  const QString &sequenciaAbate)
{
    // When neither pH nor maturation is demanded, a carcass passes even with no readings.
    if (!r.ph && !r.tempoMaturacao)
        return Veredicto::aceite();
    // Readings are required as soon as either demand is set. This check is what lets the helpers
    // use front().
    if (leituras.empty())
        return Veredicto::recusa(tr("PH não informado para esta Carcaça!") + quebra + tr("Data Abate: ")
                                     + data(dataAbateRegistro) + quebra + tr("Sequência: ") + sequenciaAbate,
                                 22, true);
    // pH is judged first and its refusal ends the check, so a maturation problem is reported only
    // for a carcass whose pH passes.
    if (r.ph) {
        const Veredicto v = verificarPH(r, leituras, habilitadoUE);
        if (!v.aceito)
            return v;
    }
    if (r.tempoMaturacao)
        return verificarMaturacao(r, leituras.front());
    return Veredicto::aceite();
}

Veredicto ExigenciasDestino::verificarCronologia(const RequisitosDestino &r, int minimoMeses, int maximoMeses)
{
    if (!r.exigenciaCronologia)
        return Veredicto::aceite();
    // The carcass's band must lie inside the destination's, bounds included. A destination of 12
    // to 30 months accepts a carcass of 18 to 24 and refuses one of 10 to 24.
    if (r.mesMinimoCronologia <= minimoMeses && r.mesMaximoCronologia >= maximoMeses)
        return Veredicto::aceite();
    return Veredicto::recusa(tr("Esta carcaça possui uma cronologia(") + QString::number(minimoMeses) + tr(" - ")
                                 + QString::number(maximoMeses) + tr(") não válida para o Destino da Ordem de Venda ")
                                 + tr("que prevê Cronologia de ") + aspas + QString::number(r.mesMinimoCronologia)
                                 + tr(" à ") + QString::number(r.mesMaximoCronologia) + aspas + QStringLiteral(". ")
                                 + quebra + tr("O destino informado na Ordem de Venda exige que a Cronologia seja válida!!"),
                             18, true);
}

bool ExigenciasDestino::classificacaoChilePermitida(const QString &classificacao, const QString &permitidas)
{
    // Items are trimmed and empty ones skipped. So "A; B;;" allows "A" and "B" but never matches
    // an empty classification.
    const QStringList lista = permitidas.split(QLatin1Char(';'));
    for (const QString &item : lista) {
        if (!item.trimmed().isEmpty() && item.trimmed() == classificacao.trimmed())
            return true;
    }
    return false;
}

// With an expiry on day d, server day d still passes and day d+1 is expired.
bool ExigenciasDestino::vencido(const QDate &dataValidade, const QDate &diaServidor)
{
    // Day zero is before any server day.
    return !dataValidade.isValid() || diaServidor > dataValidade;
}

Veredicto ExigenciasDestino::semQuarteio()
{
    // This refusal uses font 16 with the error sound, the smallest font among the destination
    // refusals here.
    return Veredicto::recusa(tr("A etiqueta lida não foi gerada pela pesagem de Quarteio!") + quebra
                                 + tr("Não é possível obter dados necessários para validação de exigências do destino "
                                      "informado nos Itens da Ordem de Venda desta O.P. !")
                                 + quebra + tr("Esta etiqueta não pode ser lida nesta O.P.!"),
                             16, true);
}

Veredicto ExigenciasDestino::loteDesclassificado(const QString &destino)
{
    // The refusals from here through loteVencido play no sound.
    return Veredicto::recusa(tr("Operação não permitida!") + quebra
                                 + tr("Esta carcaça pertence a um lote desclassificado para o Mercado de Destino ")
                                 + destino + QLatin1Char('!'),
                             18, false);
}

Veredicto ExigenciasDestino::procedenciasNaoParametrizadas()
{
    return Veredicto::recusa(tr("Não está parametrizado as procedências do Mercado Destino Informado nos Itens desta "
                                "Ordem de Produção.")
                                 + quebra
                                 + tr("Acesse o cadastro de \"Destino Abate\" e informe as procedências permitidas!!!"),
                             18, false);
}

Veredicto ExigenciasDestino::procedenciaNaoPermitida(const QString &siglaDestino, const QString &descricaoDestino,
                                                     const QString &siglaProcedencia,
                                                     const QString &descricaoProcedencia)
{
    return Veredicto::recusa(tr("O Mercado Destino ") + aspas + siglaDestino + aspas + QStringLiteral(" - ")
                                 + descricaoDestino + tr(" da O.V. não permite carcaças habilitada para ") + aspas
                                 + siglaProcedencia + aspas + QStringLiteral(" - ") + descricaoProcedencia,
                             18, false);
}

Veredicto ExigenciasDestino::classificacaoChileNaoPermitida(const QString &descricaoDestino,
                                                            const QString &classificacao)
{
    return Veredicto::recusa(tr("O Mercado Destino ") + aspas + descricaoDestino + aspas
                                 + tr(" da O.V. não permite a Classificação Chile ") + aspas + classificacao + aspas,
                             18, false);
}

Veredicto ExigenciasDestino::carcacaDesclassificada(const QString &siglaMercado, const QStringList &motivos)
{
    // The reasons are joined with " , " after a single "Motivo(s) :" label.
    return Veredicto::recusa(tr("Operação não Permitida! Carcaça foi Desclassificada para o Mercado de Destino ")
                                 + siglaMercado + quebra + tr("Motivo(s) :") + motivos.join(QStringLiteral(" , ")),
                             18, false);
}

Veredicto ExigenciasDestino::loteVencido(const QDate &dataValidade, bool lendoPallet)
{
    const QString inicio = tr("Operação não permitida! Produto com data validade vencida (") + data(dataValidade);
    // Reading a pallet adds "dentro deste Pallet" to the ending, so the expired product is placed
    // inside the pallet being read.
    return Veredicto::recusa(inicio + (lendoPallet ? tr(") dentro deste Pallet! Verifique!") : tr(")! Verifique!")), 20,
                             false);
}

PesoDecimal ExigenciasDestino::horasEntre(const QDateTime &fechamento, const QDateTime &abertura)
{
    // The default PesoDecimal is returned for a missing date or for an opening earlier than the
    // closing.
    if (!fechamento.isValid() || !abertura.isValid() || abertura < fechamento)
        return {};
    const qint64 segundos = fechamento.secsTo(abertura);
    // Integer division cuts the remainder. For example, 5399 seconds give 539900 / 3600 = 149
    // hundredths, which is 1.49 hours and never 1.50.
    return PesoDecimal::deMantissa(segundos * 100 / 3600, -2);
}

Veredicto ExigenciasDestino::dataAbateLidaDiferente(const QDate &dataLida)
{
    // This one uses font 15 with the error sound, unlike the lot and reception refusals that
    // follow.
    return Veredicto::recusa(tr("Data de Abate lido(") + data(dataLida) + tr(") diferente da Matéria-Prima Informada na OP!"),
                             15, true);
}

Veredicto ExigenciasDestino::loteAbateSemOrdem(const QString &numeroLote, const QString &sequencia,
                                               const QString &idTabelaPcp)
{
    return Veredicto::recusa(tr("O Lote (") + numeroLote + tr(") Sequência ( ") + sequencia
                                 + tr(" ) deste Produto não está cadastrado na Matéria-Prima da OP ") + idTabelaPcp
                                 + tr("! Verifique!"),
                             20, false);
}

Veredicto ExigenciasDestino::produtoNaoRecepcionado(const QString &idOrdemProducao, const QString &idTabelaPcp,
                                                    const QStringList &recepcoes)
{
    // The receptions are joined with ", " inside square brackets after the order's raw-material
    // lot and table id.
    return Veredicto::recusa(tr("Produto não permitido!") + quebra + tr("O lote de matéria prima ") + idOrdemProducao
                                 + tr(" da Ordem de Produção ") + idTabelaPcp + tr(" está relacionado à recepção [")
                                 + recepcoes.join(QStringLiteral(", ")) + tr("] e este produto não foi recepcionado!"),
                             18, false);
}

Veredicto ExigenciasDestino::procedenciaNaoPermitidaOrdem(const QString &sigla, const QStringList &permitidas)
{
    // An empty list prints a sentence inside the brackets instead of leaving them empty.
    const QString lista = permitidas.isEmpty()
        ? tr("Nenhuma Procêdencia permitida para essa Ordem de Produção! Por favor, verifique.")
        : permitidas.join(QLatin1Char(','));
    // This refusal carries font size 0 and no sound.
    return Veredicto::recusa(tr("Não é possível fazer a Entrada dessa MP, a procedência da mesma é ") + aspas + sigla
                                 + aspas + tr(" e não está permitida para esta Ordem de Produção! ")
                                 + tr("Procedências permitidas: (") + lista + QStringLiteral(")!"),
                             0, false);
}
