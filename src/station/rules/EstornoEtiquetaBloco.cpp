/*
 * Turns a DadosEstornoBloco into the lines of one server block and the names of the parameters
 * that block binds. The constructor settles the weighing ids and, for a traceability label, the
 * slaughter record and side. sql() and parametros() then test the same conditions
 * (incluiComposicao, idLoteEntrada, estornarQuarteio, estornaQuarteioAutomatico), so the parameter
 * list follows the steps that get written. Only the weighing ids are spliced in as literals,
 * through the writer the caller passes.
 */
#include "EstornoEtiquetaBloco.h"

#include "CodigoBarras.h"

#include <algorithm>

EstornoEtiquetaBloco::EstornoEtiquetaBloco(DadosEstornoBloco dados)
    : m_dados(std::move(dados))
{
    // The weighing itself comes first. The lot's other weighings are added once each, with zero
    // ids skipped, and only when the block has a lot, which is when step 4 deletes them.
    if (m_dados.idPesagemDesossa != 0)
        m_pesagens << m_dados.idPesagemDesossa;
    if (m_dados.idLoteEntrada != 0)
        for (qint64 id : std::as_const(m_dados.pesagensLote))
            if (id != 0 && !m_pesagens.contains(id))
                m_pesagens << id;
    // Sorting makes the IN list independent of the input order. For example, weighing 7 with the
    // lot's list 9, 4, 9 gives 7, 9, 4, which sorts to 4, 7, 9.
    std::sort(m_pesagens.begin(), m_pesagens.end());
    // Only a traceability label is parsed. Any other label leaves the record empty and the side 0,
    // which keeps the automatic quartering call out of the block and out of the parameters.
    if (etiquetaRastreabilidade(m_dados.codigoBarras)) {
        const CodigoBarras cb(m_dados.codigoBarras);
        m_registro = cb.idRegistroAbate();
        m_banda = cb.banda();
    }
}

bool EstornoEtiquetaBloco::etiquetaRastreabilidade(const QString &codigo)
{
    // Blanks around the code are trimmed before its type is read.
    return CodigoBarras::tipoDe(codigo.trimmed()) == TipoCodigoBarras::Rastreabilidade;
}

bool EstornoEtiquetaBloco::incluiComposicao() const
{
    // All four conditions must hold, and a label beginning with "R" never adds the composition
    // entry, even when trimmed.
    return !m_dados.codigoBarras.trimmed().startsWith(QLatin1Char('R')) && m_dados.produtoComposto
           && m_dados.saidaComposicaoPendente && m_dados.idLoteEntrada != 0;
}

QList<qint64> EstornoEtiquetaBloco::pesagens() const
{
    return m_pesagens;
}

bool EstornoEtiquetaBloco::usaClausulaIn() const
{
    // When the only id is the weighing's own, the filter binds :id_pesagem_desossa instead of a
    // list. An empty list takes the same path, but sql() writes no filter in that case.
    return !(m_pesagens.isEmpty() || (m_pesagens.size() == 1 && m_pesagens.first() == m_dados.idPesagemDesossa));
}

bool EstornoEtiquetaBloco::estornaQuarteioAutomatico() const
{
    // This needs the station's quartering flag, a record read from a traceability label, and side
    // 1 or 2.
    return m_dados.estornarQuarteio && m_registro.has_value() && (m_banda == 1 || m_banda == 2);
}

QString EstornoEtiquetaBloco::filtroPesagens(const Literal &literal) const
{
    if (!usaClausulaIn())
        return QStringLiteral(" WHERE ID_PESAGEM_DESOSSA = :id_pesagem_desossa");
    QStringList ids;
    // Each id passes through the caller's writer. A writer that prints plain numbers turns 4, 7, 9
    // into " WHERE ID_PESAGEM_DESOSSA IN (4,7,9)".
    for (qint64 id : m_pesagens)
        ids << literal(id);
    return QStringLiteral(" WHERE ID_PESAGEM_DESOSSA IN (") + ids.join(QLatin1Char(',')) + QLatin1Char(')');
}

QStringList EstornoEtiquetaBloco::sql(const Literal &literal) const
{
    QStringList s;
    // BEGIN and END wrap all steps in one block, so they run together up to the COMMIT written
    // just before END.
    s.append(QStringLiteral("BEGIN"));
    // 1
    if (incluiComposicao()) {
        s.append(QStringLiteral("  UPDATE ORVEX_PCP.LOTE_ENTRADA"));
        s.append(QStringLiteral("     SET CANCELADO = 0"));
        s.append(QStringLiteral("   WHERE ID_LOTE_ENTRADA = :id_lote_entrada_composicao;"));
        s.append(QStringLiteral("  ORVEX_PCP.PKG_LOTE_ENTRADA.INCLUIR_CONTA_CORRENTE(SYSDATE, :especie_movimento_composicao,"));
        s.append(QStringLiteral("    :ID_LOTE_ENTRADA_COMPOSICAO, :peso_composicao, :sequencial_produto,"));
        s.append(QStringLiteral("    :tipo_movimento_composicao, :numero_caixa_composicao, 0, 0, 0, ORVEX.PKG_ORVEX.GET_EMPRESA,"));
        s.append(QStringLiteral("    :id_parametro_lote_composicao, :quantidade_composicao, :id_linha_producao_composicao,"));
        s.append(QStringLiteral("    :codigo_almoxarifado_composicao, 0, 0, 'E', NULL);"));
    }
    // 2
    if (!m_pesagens.isEmpty()) {
        // One filter text is built once and reused by the update and by both deletes.
        const QString filtro = filtroPesagens(literal);
        s.append(QStringLiteral("  UPDATE ORVEX_PEC.PESAGEM_DESOSSA"));
        s.append(QStringLiteral("     SET SQ_CONTA_CORRENTE_ENTRADA = NULL,"));
        s.append(QStringLiteral("         SQ_CONTA_CORRENTE_SAIDA = NULL"));
        s.append(QLatin1String("  ") + filtro);
        // The update only touches weighings that still hold a link.
        s.append(QStringLiteral("     AND (SQ_CONTA_CORRENTE_ENTRADA IS NOT NULL OR SQ_CONTA_CORRENTE_SAIDA IS NOT NULL);"));
        s.append(QStringLiteral("  DELETE FROM ORVEX_VEN.CONTA_CORRENTE_PRODUTO"));
        s.append(QLatin1String("  ") + filtro);
        s.append(QStringLiteral("     AND OPERACAO = 'S';"));
        s.append(QStringLiteral("  DELETE FROM ORVEX_VEN.CONTA_CORRENTE_PRODUTO"));
        s.append(QLatin1String("  ") + filtro);
        s.append(QStringLiteral("     AND OPERACAO = 'E';"));
    }
    // 3
    s.append(QStringLiteral("  DELETE FROM ORVEX_PEC.PESAGEM_DESOSSA"));
    // The weighing itself is always deleted, whatever else the block holds.
    s.append(QStringLiteral("   WHERE ID_PESAGEM_DESOSSA = :id_pesagem_desossa;"));
    // 4
    if (m_dados.idLoteEntrada != 0) {
        s.append(QStringLiteral("  DELETE FROM ORVEX_PEC.PESAGEM_DESOSSA"));
        s.append(QStringLiteral("   WHERE ID_LOTE_ENTRADA = :id_lote_entrada;"));
    }
    // 5
    if (m_dados.estornarQuarteio) {
        s.append(QStringLiteral("  UPDATE ORVEX_PCP.QUARTEIO"));
        s.append(QStringLiteral("     SET DATA_ESTORNO = :data_estorno,"));
        s.append(QStringLiteral("         USUARIO_ESTORNO = :usuario_estorno"));
        s.append(QStringLiteral("   WHERE ID_QUARTEIO = :id_quarteio"));
        s.append(QStringLiteral("     AND NVL(ORIGEM, 'D') NOT IN ('H', 'A', 'P');"));
        if (estornaQuarteioAutomatico())
            s.append(QStringLiteral("  ORVEX_PCP.PKG_QUARTEIO.ESTORNAR_QUARTEIO_AUTOMATICO(:ID_REGISTRO_ABATE, :BANDA);"));
    }
    // 6
    if (m_dados.idLoteEntrada != 0) {
        // Step 6 binds :id_lote_entrada_composicao to the lot itself. That is why parametros()
        // adds that name whenever there is a lot, composed or not.
        s.append(QStringLiteral("  UPDATE ORVEX_PCP.LOTE_ENTRADA"));
        s.append(QStringLiteral("     SET CANCELADO = 0,"));
        s.append(QStringLiteral("         DATA_CANCELAMENTO = NULL,"));
        s.append(QStringLiteral("         USUARIO_CANCELAMENTO = NULL"));
        s.append(QStringLiteral("   WHERE ID_LOTE_ENTRADA = :id_lote_entrada_composicao;"));
    }
    // 7
    s.append(QStringLiteral("  COMMIT;"));
    s.append(QStringLiteral("END;"));
    return s;
}

QStringList EstornoEtiquetaBloco::parametros() const
{
    QStringList p;
    // Names are listed by the step that first uses them. The composition names come only with step
    // 1.
    if (incluiComposicao())
        p << QStringLiteral("especie_movimento_composicao") << QStringLiteral("peso_composicao")
          << QStringLiteral("sequencial_produto") << QStringLiteral("tipo_movimento_composicao")
          << QStringLiteral("numero_caixa_composicao") << QStringLiteral("id_parametro_lote_composicao")
          << QStringLiteral("quantidade_composicao") << QStringLiteral("id_linha_producao_composicao")
          << QStringLiteral("codigo_almoxarifado_composicao");
    if (incluiComposicao() || m_dados.idLoteEntrada != 0)
        p << QStringLiteral("id_lote_entrada_composicao");
    p << QStringLiteral("id_pesagem_desossa");
    if (m_dados.idLoteEntrada != 0)
        p << QStringLiteral("id_lote_entrada");
    if (m_dados.estornarQuarteio)
        p << QStringLiteral("data_estorno") << QStringLiteral("usuario_estorno") << QStringLiteral("id_quarteio");
    // These names are uppercase to match the placeholders of the automatic quartering call.
    if (estornaQuarteioAutomatico())
        p << QStringLiteral("ID_REGISTRO_ABATE") << QStringLiteral("BANDA");
    return p;
}
