// Layout printing of a label job: the job's first or second layout, either
// a ZPL program with placeholders (new layouts) or records and fields turned
// into one select whose result goes to a print file.

#include "U_GeraEtiquetaProducao.h"

#include "labels/ArquivoImpressaoEtiqueta.h"
#include "labels/LinhasEtiqueta.h"
#include "labels/MontadorSqlLayout.h"
#include "labels/U_EtiquetaZPL.h"

#include "session/EDatabaseError.h"
#include "session/TQuery.h"
#include "session/U_RotinasLibrary.h"

#include <QFile>

namespace ArquivoImpressao = orvex::labels::ArquivoImpressaoEtiqueta;
using orvex::labels::MontadorSqlLayout;

namespace {

// The label query parameters a job supplies, in the order they are given.
struct ParametroEtiqueta {
    // The name the label query declares as ":NAME"; vincularParametros and imprimirLayoutNovo look
    // it up in the query, and valorParametro answers to it.
    const char *nome;
    // The data type set on the bound parameter, after its value, so a null value still goes with
    // the type from this table.
    TFieldType tipo;
    // Only vincularParametros honours this flag, and the field-layout path always calls it with
    // false, so DATA, RASTREABILIDADE, ID_TABELA_PCP and ID_ITEM_TABELA_PCP are never bound there;
    // imprimirLayoutNovo offers every entry its query declares.
    bool somenteNovoLayout;
};

// A name the query does not declare is skipped, so the table may list more than any one layout
// uses; each entry needs a branch in valorParametro, which gives an invalid QVariant for a name it
// does not know.
const ParametroEtiqueta kParametros[] = {
    {"ID_LOTE_ENTRADA", ftFloat, false},
    {"NUMERO_CAIXA", ftString, false},
    {"ID_IDIOMA", ftFloat, false},
    {"MAQUINA", ftString, false},
    {"DATA_IMPRESSA", ftDateTime, false},
    {"DATA_PRODUCAO", ftDateTime, false},
    {"DATA", ftDateTime, true},
    {"PESO", ftFloat, false},
    {"NUMERO_LOTE", ftFloat, false},
    {"DATA_VALIDADE", ftDate, false},
    {"QUANTIDADE", ftFloat, false},
    {"CODIGO_PRODUTO", ftString, false},
    {"TARA_CAIXA", ftFloat, false},
    {"TARA_EMBALAGEM", ftFloat, false},
    {"PESO_BRUTO", ftFloat, false},
    {"PESO_LIQUIDO", ftFloat, false},
    {"SEQUENCIAL_PRODUTO", ftFloat, false},
    {"CODIGO_EMPRESA", ftFloat, false},
    {"EMPRESA", ftFloat, false},
    {"CLIENTE", ftFloat, false},
    {"CODIGO_FABRICA", ftString, false},
    {"PRODUTO_SIMILAR", ftString, false},
    {"SEQUENCIAL_PRODUTO_SIMILAR", ftFloat, false},
    {"ID_CARCACA_PESAGEM", ftFloat, false},
    {"CRACHA", ftString, false},
    {"DATA_ABATE", ftDateTime, false},
    {"EMPRESA_CONECTADA", ftFloat, false},
    {"ID_PALLET", ftFloat, false},
    {"ID_GANCHEIRA", ftFloat, false},
    {"BANDA", ftInteger, false},
    {"RASTREABILIDADE", ftString, true},
    {"ID_TABELA_PCP", ftFloat, true},
    {"ID_ITEM_TABELA_PCP", ftFloat, true},
};

QString numero(double id)
{
    // Fifteen significant digits keep whole ids in plain form, e.g. 1234567 gives "1234567", not
    // "1.23457e+06" or "1234567.0".
    return QString::number(id, 'g', 15);
}

QVariant dataHora(const QDateTime &d)
{
    // The return weighing leaves dates invalid; they become a null QVariant of type QDateTime, so
    // the parameter is bound as a typed null rather than an invalid variant.
    return d.isValid() ? QVariant(d) : QVariant(QMetaType::fromType<QDateTime>());
}

QVariant dataHora(const QVariant &d)
{
    // The same for dates held in a QVariant (DATA_ABATE): null or invalid gives a typed null, and
    // any other value is passed on unchanged.
    return d.isNull() || !d.isValid() ? QVariant(QMetaType::fromType<QDateTime>()) : d;
}

QString textoErro(std::exception_ptr erro)
{
    try {
        // Rethrows only to tell the kinds apart: database errors give their message, standard
        // exceptions their what() as UTF-8, and anything else an empty text.
        std::rethrow_exception(erro);
    } catch (const EDatabaseError &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QString();
    }
}

// The inactive layout ends the field printing with the general error; its
// own message was shown already.
struct LayoutInativo : std::exception {
    // Empty, so textoErro adds nothing to the general error message that the catch in
    // imprimirLayoutCampos shows.
    const char *what() const noexcept override { return ""; }
};

// First column of the first row, null when there is none.
QVariant primeiroValor(TQuery &q)
{
    q.Open();
    // Opens the query itself; callers only set its SQL and parameters.
    return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
}

} // namespace

// ---------------------------------------------------------------- parameters

QVariant TGeraEtiquetaTesteira::empresaLinha()
{
    // Read once per job: later calls return the stored value, even the fallback.
    if (!m_empresaLinhaLida) {
        // A line id of 0 means no line, so no query runs and the job's codigoEmpresa is used.
        if (etiqueta.idLinhaProducao != 0) {
            TQuery q(dataBaseNameThread);
            q.SQL.Add(QStringLiteral("SELECT CODIGO_EMPRESA FROM ORVEX_PCP.LINHA_PRODUCAO"));
            q.SQL.Add(QStringLiteral(" WHERE ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO"));
            q.ParamByName(QStringLiteral("ID_LINHA_PRODUCAO")).setAsFloat(etiqueta.idLinhaProducao);
            m_empresaLinha = primeiroValor(q);
        }
        // No row, or a line without a company, also falls back to the job's codigoEmpresa.
        if (m_empresaLinha.isNull() || !m_empresaLinha.isValid())
            m_empresaLinha = etiqueta.codigoEmpresa;
        m_empresaLinhaLida = true;
    }
    return m_empresaLinha;
}

QVariant TGeraEtiquetaTesteira::maquina()
{
    if (!m_maquinaLida) {
        TQuery q(dataBaseNameThread);
        q.SQL.Add(QStringLiteral("SELECT ID_PARAMETRO_BALANCA FROM ORVEX_PCP.PARAMETRO_BALANCA"));
        q.SQL.Add(QStringLiteral(" WHERE UPPER(ESTACAO) = :ESTACAO"));
        // Only the parameter is uppercased here, and the column is uppercased in the SQL, so the
        // station name matches in any case.
        q.ParamByName(QStringLiteral("ESTACAO")).setAsString(m_nomeEstacao.toUpper());
        const QVariant v = primeiroValor(q);
        // No row gives a null QVariant of type QString; a found id is turned into text, matching
        // the ftString type that MAQUINA has in kParametros.
        m_maquina = v.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(v.toString());
        m_maquinaLida = true;
    }
    return m_maquina;
}

// DATA_PRODUCAO and DATA share dataProducao, PESO and PESO_LIQUIDO share pesoLiquido, and
// CODIGO_EMPRESA and EMPRESA share empresaLinha().
QVariant TGeraEtiquetaTesteira::valorParametro(const QString &nome)
{
    const U_GeraEtiquetaProducao::TEtiqueta &e = etiqueta;
    if (nome == QLatin1String("ID_LOTE_ENTRADA")) return e.idLoteEntrada;
    if (nome == QLatin1String("NUMERO_CAIXA")) return e.numeroCaixa;
    if (nome == QLatin1String("ID_IDIOMA")) return e.idIdioma;
    if (nome == QLatin1String("MAQUINA")) return maquina();
    if (nome == QLatin1String("DATA_IMPRESSA")) return dataHora(e.dataImpressa);
    if (nome == QLatin1String("DATA_PRODUCAO") || nome == QLatin1String("DATA")) return dataHora(e.dataProducao);
    // Weights are handed over as the text of PesoDecimal; the ftFloat type of these entries is set
    // on the parameter afterwards.
    if (nome == QLatin1String("PESO") || nome == QLatin1String("PESO_LIQUIDO")) return e.pesoLiquido.toString();
    if (nome == QLatin1String("NUMERO_LOTE")) return e.numeroLote;
    if (nome == QLatin1String("DATA_VALIDADE")) return dataHora(e.dataValidade);
    if (nome == QLatin1String("QUANTIDADE")) return e.qtdPC;
    if (nome == QLatin1String("CODIGO_PRODUTO")) return e.codigoProduto;
    if (nome == QLatin1String("TARA_CAIXA")) return e.taraCaixa.toString();
    if (nome == QLatin1String("TARA_EMBALAGEM")) return e.taraEmbalagem.toString();
    if (nome == QLatin1String("PESO_BRUTO")) return e.pesoBruto.toString();
    if (nome == QLatin1String("SEQUENCIAL_PRODUTO")) return e.sequencialProduto;
    if (nome == QLatin1String("CODIGO_EMPRESA") || nome == QLatin1String("EMPRESA")) return empresaLinha();
    if (nome == QLatin1String("CLIENTE")) return e.codigoCliente;
    if (nome == QLatin1String("CODIGO_FABRICA")) return e.codigoFabricaCodBar;
    if (nome == QLatin1String("PRODUTO_SIMILAR")) return e.codigoProdutoSimilar;
    if (nome == QLatin1String("SEQUENCIAL_PRODUTO_SIMILAR")) return e.sequencialProdutoSimilar;
    if (nome == QLatin1String("ID_CARCACA_PESAGEM")) return e.idCarcacaPesagem;
    if (nome == QLatin1String("CRACHA")) return e.cracha;
    if (nome == QLatin1String("DATA_ABATE")) return dataHora(e.dataAbate);
    if (nome == QLatin1String("EMPRESA_CONECTADA")) {
        TQuery q(dataBaseNameThread);
        // Asked from the database on every call, unlike the line company and the machine, which
        // are cached.
        q.SQL.Add(QStringLiteral("select ORVEX.PKG_ORVEX.Get_Empresa EMPRESA from dual"));
        return primeiroValor(q);
    }
    if (nome == QLatin1String("ID_PALLET")) return e.idPallet;
    if (nome == QLatin1String("ID_GANCHEIRA")) return e.idGancheira;
    if (nome == QLatin1String("BANDA")) return e.banda;
    if (nome == QLatin1String("RASTREABILIDADE")) return e.rastreabilidade;
    if (nome == QLatin1String("ID_TABELA_PCP")) return e.idTabelaPcp;
    if (nome == QLatin1String("ID_ITEM_TABELA_PCP")) return e.idItemTabelaPcp;
    return {};
}

void TGeraEtiquetaTesteira::vincularParametros(TQuery &query, bool novoLayout)
{
    for (const ParametroEtiqueta &p : kParametros) {
        if (p.somenteNovoLayout && !novoLayout)
            continue;
        TParam *param = query.FindParam(QLatin1String(p.nome));
        // A name the query does not declare is left out, so the query never gets a parameter it
        // lacks.
        if (!param)
            continue;
        param->setValue(valorParametro(QLatin1String(p.nome)));
        param->setDataType(p.tipo);
    }
}

// ---------------------------------------------------------------- layouts

bool TGeraEtiquetaTesteira::imprimirLayout(bool segunda)
{
    const double id = segunda ? etiqueta.idLayoutImpressaoSecundaria : etiqueta.idLayoutImpressao;
    // A missing secondary layout (0, negative or NaN, since the test is !(id > 0)) counts as
    // printed without any query, so a job with a single layout passes its second step.
    if (segunda && !(id > 0)) {
        etiquetaImpressa = true;
        return true;
    }
    TQuery layout(dataBaseNameThread);
    layout.SQL.Add(QStringLiteral("SELECT ID_LAYOUT_EXP, DESCRICAO, PREFIXO, EXTENSAO, TIPO, ID_IDIOMA, SQL, ATIVO,"));
    layout.SQL.Add(QStringLiteral("       NVL(NOVO_LAYOUT, 0) NOVO_LAYOUT"));
    layout.SQL.Add(QStringLiteral("  FROM ORVEX_VEN.LAYOUT_EXP"));
    layout.SQL.Add(QStringLiteral(" WHERE ID_LAYOUT_EXP = :ID_LAYOUT"));
    layout.ParamByName(QStringLiteral("ID_LAYOUT")).setAsFloat(id);
    layout.Open();
    if (layout.IsEmpty()) {
        mostrarMensagem(QStringLiteral("Verifique a existência do Layout Informado(") + numero(id)
                            + QStringLiteral(")!"),
                        20, true);
        // A layout that does not exist ends the job.
        m_encerrar = true;
        etiquetaImpressa = false;
        return false;
    }
    // NVL in the select turns a null NOVO_LAYOUT into 0, so only an explicit 1 takes the ZPL path.
    const bool novo = layout.FieldByName(QStringLiteral("NOVO_LAYOUT")).AsInteger() == 1;
    etiquetaImpressa = novo ? imprimirLayoutNovo(id, layout) : imprimirLayoutCampos(id, layout);
    return etiquetaImpressa;
}

bool TGeraEtiquetaTesteira::imprimirLayoutNovo(double id, TDataSet &layout)
{
    // The layout's own query, only to learn which parameters it declares.
    TQuery declarados(dataBaseNameThread);
    // This query is never opened; its SQL is set only so FindParam can tell which label parameters
    // the layout declares.
    declarados.SQL.setText(layout.FieldByName(QStringLiteral("SQL")).AsString());
    TParametrosEtiquetaList lista;
    for (const ParametroEtiqueta &p : kParametros) {
        if (!declarados.FindParam(QLatin1String(p.nome)))
            continue;
        auto *item = new TParametrosEtiqueta;
        item->nome = QLatin1String(p.nome);
        item->valor = valorParametro(item->nome);
        item->tipoDados = p.tipo;
        lista.Add(item);
    }
    // Any error of the ZPL printing becomes a message and a false result instead of leaving the
    // job.
    try {
        return imprimirEtiquetaZPL(lista, etiqueta.portaImpressora, etiqueta.sqlFixaImpressao, QString(), id,
                                   dataBaseNameThread);
    } catch (...) {
        mostrarMensagem(textoErro(std::current_exception()), 20, true);
        return false;
    }
}

void TGeraEtiquetaTesteira::montarItemLayout(MontadorSqlLayout &montador, const TDataSet &campos,
                                             const TDataSet &base)
{
    // One field of TIPO "U" turns the whole layout to Unicode text; every return of
    // imprimirLayoutCampos sets the flag back to false.
    if (campos.FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("U"))
        Impressaodll = true;
    // The data query goes along so the builder can see its columns.
    montador.montarCampoLayout(campos, base);
}

bool TGeraEtiquetaTesteira::imprimirLayoutCampos(double id, TDataSet &layout)
{
    QString arquivo;
    // The print file goes however this ends.
    struct Remover {
        const QString &arquivo;
        ~Remover()
        {
            if (!arquivo.isEmpty())
                QFile::remove(arquivo);
        }
    } remover{arquivo};
    bool unicode = false;
    bool resposta = false;
    // Set only after every row is written, so an exception in the middle leaves the file unsent;
    // it is still removed.
    bool enviar = false;
    try {
        if (layout.FieldByName(QStringLiteral("ATIVO")).AsInteger() != 1) {
            mostrarMensagem(QStringLiteral("O Layout Informado(") + numero(id)
                                + QStringLiteral(") encontra-se inativo! Por favor, verifique!"),
                            20, true);
            throw LayoutInativo();
        }
        // A fixed SQL that is not blank replaces the layout's own; text of spaces only counts as
        // blank, and the untrimmed text is what runs.
        const QString sql = etiqueta.sqlFixaImpressao.trimmed().isEmpty()
                                ? layout.FieldByName(QStringLiteral("SQL")).AsString()
                                : etiqueta.sqlFixaImpressao;
        // The data query, opened once to learn the type of each column.
        TQuery base(dataBaseNameThread);
        base.SQL.setText(sql);
        vincularParametros(base, false);
        base.Open();

        MontadorSqlLayout montador(numero(id), MontadorSqlLayout::Variante::Tarefa);
        TQuery campos(dataBaseNameThread);
        campos.SQL.setText(orvex::labels::CampoLayoutSql());
        campos.ParamByName(QStringLiteral("ID_LAYOUT_EXP")).setAsFloat(id);
        campos.Open();
        for (campos.First(); !campos.Eof(); campos.Next())
            montarItemLayout(montador, campos, base);
        // Read only after the loop, because any field of the layout may set it.
        unicode = Impressaodll;

        TQuery etiquetaSql(dataBaseNameThread);
        // The select the builder made from the fields and the data SQL, bound with the same
        // parameters as base.
        etiquetaSql.SQL.setText(montador.statement(sql));
        vincularParametros(etiquetaSql, false);
        etiquetaSql.Open();
        // No rows: the message lists each parameter of base as "NAME = value" ended by '\r', e.g.
        // "ID_LOTE_ENTRADA = 15\rNUMERO_CAIXA = 0042\rTotal parametros: 2"; this early return
        // skips RegistraUsoLayout.
        if (etiquetaSql.IsEmpty()) {
            QString parametros;
            for (int i = 0; i < base.ParamCount(); ++i) {
                const TParam &p = base.Params()[i];
                parametros += p.Name() + QStringLiteral(" = ") + p.AsString() + QLatin1Char('\r');
            }
            mostrarMensagem(QStringLiteral("Etiqueta não impressa, faça a pesagem novamente.Layout (") + numero(id)
                                + QStringLiteral(") ! Parametros: ") + parametros
                                + QStringLiteral("Total parametros: ") + QString::number(base.ParamCount()),
                            20, true);
            Impressaodll = false;
            return false;
        }

        if (unicode) {
            // One text of every column of every row, Unicode columns decoded.
            QString texto;
            // Every column of every row is joined with no separator; columns whose name contains
            // UNICODE hold hex text that HexParaTexto turns back into text.
            for (etiquetaSql.First(); !etiquetaSql.Eof(); etiquetaSql.Next())
                for (int i = 0; i < etiquetaSql.FieldCount(); ++i) {
                    const TField &c = etiquetaSql.Fields(i);
                    texto += c.FieldName().contains(QLatin1String("UNICODE"))
                                 ? HexParaTexto(c.AsString().toLatin1())
                                 : c.AsString();
                }
            // Sent straight to the port with no print file; the label counts as printed once the
            // call returns.
            enviarImpressora(texto, etiqueta.portaImpressora);
            resposta = true;
        } else {
            // The print file is named from the box number, and each row of the select adds its
            // lines.
            arquivo = ArquivoImpressao::criar(etiqueta.numeroCaixa);
            for (etiquetaSql.First(); !etiquetaSql.Eof(); etiquetaSql.Next())
                ArquivoImpressao::acrescentar(arquivo, orvex::labels::LinhasEtiqueta::linhasDoRegistro(etiquetaSql));
            enviar = true;
        }
    } catch (...) {
        const QString descricao = layout.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        // The longer text uses a size of 9, against 20 for the other messages; for an inactive
        // layout the error text at the end is empty.
        mostrarMensagem(QStringLiteral("Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\r") + numero(id)
                            + QStringLiteral(" - ") + descricao + QStringLiteral("!\r\r")
                            + textoErro(std::current_exception()),
                        9, true);
        // A print file left half written is not sent.
        resposta = false;
        enviar = false;
    }
    // Use of the layout is recorded after success and after a caught error alike.
    if (id != 0)
        RegistraUsoLayout(dataBaseNameThread, id);
    if (enviar)
        resposta = !imprimirArquivo(arquivo, etiqueta.portaImpressora);
    Impressaodll = false;
    return resposta;
}
