/*
 * Loads five result sets for one pallet's box numbers in the constructor, then answers questions
 * per box number and per lot from memory. The lot query stays open in m_lotes, and m_linhas maps
 * each number to its row indices there. Every answer is gated on m_linhas, directly or through
 * doPallet. So esquecer or esquecerLote, which only remove from m_linhas, make every getter return
 * nothing for that number and its lots, while the other maps keep their entries.
 */
#include "LotesPallet.h"

#include "PalletStatements.h"
#include "TQueryLote.h"

LotesPallet::LotesPallet(double idPallet, const QVariant &codigoEmpresa) : m_lotes(std::make_unique<TQueryLote>())
{
    m_lotes->Name = QStringLiteral("Q_LotesPallet");
    m_lotes->SQL = PalletSQL::lotesDoPallet();
    m_lotes->ParamByName(QStringLiteral("id_pallet")).setAsFloat(idPallet);
    m_lotes->ParamByName(QStringLiteral("codigo_empresa")).setValue(codigoEmpresa);
    m_lotes->Open();
    int linha = 0;
    // linha counts alongside Next, so it is each row's index in m_lotes; rows come ordered by
    // number and then newest first, so each list is newest first.
    for (m_lotes->First(); !m_lotes->Eof(); m_lotes->Next(), ++linha) {
        const QString numero = m_lotes->FieldByName(QStringLiteral("NUMERO_CAIXA")).AsString();
        m_linhas[numero].append(linha);
        m_numeroDoLote.insert(m_lotes->FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).AsLargeInt(), numero);
    }

    // One query object is reused: each block sets new SQL, binds it and reopens it before
    // iterating.
    TQuery q;
    q.SQL = PalletSQL::gancheirasDoPallet();
    q.ParamByName(QStringLiteral("id_pallet")).setAsFloat(idPallet);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        const QString numero = q.FieldByName(QStringLiteral("NUMERO_CAIXA")).AsString();
        // Rows come newest lot first per number, so only the first rack seen is kept, which is the
        // newest lot that has one.
        if (!m_gancheiras.contains(numero))
            m_gancheiras.insert(numero, q.FieldByName(QStringLiteral("ID_GANCHEIRA")).Value());
    }

    q.SQL = PalletSQL::pesagensDoPallet();
    q.ParamByName(QStringLiteral("id_pallet")).setAsFloat(idPallet);
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        m_pesados.insert(q.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).AsLargeInt());

    q.SQL = PalletSQL::quarteiosDoPallet();
    q.ParamByName(QStringLiteral("id_pallet")).setAsFloat(idPallet);
    q.ParamByName(QStringLiteral("codigo_empresa")).setValue(codigoEmpresa);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        const QString numero = q.FieldByName(QStringLiteral("NUMERO_CAIXA")).AsString();
        // Only the first row per number is kept, which is the newest lot in stock; a number with
        // no row gets a default Quarteio with encontrada false.
        if (m_quarteios.contains(numero))
            continue;
        Quarteio c;
        c.encontrada = true;
        c.idLote = q.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).AsFloat();
        c.idEndereco = q.FieldByName(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).AsFloat();
        c.idCarcaca = q.FieldByName(QStringLiteral("ID_CARCACA_PESAGEM")).AsFloat();
        c.banda = q.FieldByName(QStringLiteral("BANDA")).AsInteger();
        c.sobra = q.FieldByName(QStringLiteral("SOBRA_PRODUCAO")).AsFloat();
        m_quarteios.insert(numero, c);
    }

    q.SQL = PalletSQL::tiposRecepcaoDoPallet();
    q.ParamByName(QStringLiteral("id_pallet")).setAsFloat(idPallet);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        const qint64 lote = q.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).AsLargeInt();
        // If a lot yields several rows, the first one returned is kept.
        if (!m_tiposRecepcao.contains(lote))
            m_tiposRecepcao.insert(lote, q.FieldByName(QStringLiteral("TIPO_RECEPCAO")).AsString());
    }
}

// Defined here, where TQueryLote is complete, as std::unique_ptr needs for its deleter.
LotesPallet::~LotesPallet() = default;

bool LotesPallet::abrirLote(TQueryLote &q, const QString &numeroCaixa)
{
    const auto it = m_linhas.constFind(numeroCaixa);
    if (it == m_linhas.cend())
        return false;
    // Passes the open pallet query and this number's row indices, so nothing is asked of the
    // server.
    q.abrirComLinhas(*m_lotes, *it);
    return true;
}

std::optional<QVariant> LotesPallet::gancheira(const QString &numeroCaixa) const
{
    if (!m_linhas.contains(numeroCaixa))
        return std::nullopt;
    // A pallet number with no rack gets a default, null QVariant rather than nothing.
    return m_gancheiras.value(numeroCaixa);
}

bool LotesPallet::doPallet(qint64 idLote) const
{
    const auto it = m_numeroDoLote.constFind(idLote);
    // A lot counts only while its box number is still in m_linhas, so a forgotten number hides all
    // of its lots.
    return it != m_numeroDoLote.cend() && m_linhas.contains(*it);
}

std::optional<bool> LotesPallet::pesado(qint64 idLote) const
{
    if (!doPallet(idLote))
        return std::nullopt;
    return m_pesados.contains(idLote);
}

std::optional<LotesPallet::Quarteio> LotesPallet::quarteio(const QString &numeroCaixa) const
{
    if (!m_linhas.contains(numeroCaixa))
        return std::nullopt;
    return m_quarteios.value(numeroCaixa);
}

std::optional<QString> LotesPallet::tipoRecepcao(qint64 idLote) const
{
    if (!doPallet(idLote))
        return std::nullopt;
    // A lot of the pallet with no traced reception gets an empty string.
    return m_tiposRecepcao.value(idLote);
}

void LotesPallet::esquecer(const QString &numeroCaixa)
{
    m_linhas.remove(numeroCaixa);
}

void LotesPallet::esquecerLote(qint64 idLote)
{
    // Forgets the lot's whole box number, including its other lots; an unknown lot does nothing.
    const auto it = m_numeroDoLote.constFind(idLote);
    if (it != m_numeroDoLote.cend())
        m_linhas.remove(*it);
}
