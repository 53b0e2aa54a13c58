-- Views of the production schema (ORVEX_PCP).

-- Current block of each blocked stock lot (the newest one not yet released),
-- with the refusal texts shown when the lot's label is read on its own or
-- inside a pallet.
CREATE VIEW ORVEX_PCP.V_HIST_BLOQUEIO_LOTE_ENTRADA AS
SELECT DISTINCT ON (H.ID_LOTE_ENTRADA)
       H.ID_LOTE_ENTRADA,
       H.ID_HIST_BLOQUEIO_LOTE_ENTRADA,
       H.SETOR,
       H.MOTIVO,
       H.DATA_BLOQUEIO,
       H.USUARIO_BLOQUEIO,
       CAST('Operação não permitida! Esse produto foi bloqueado pelo setor ' || H.SETOR
            || '. Motivo: ' || H.MOTIVO || '. Verifique!' AS varchar(4000)) AS MENSAGEM_ERRO,
       CAST('Operação não permitida! Esse produto foi bloqueado pelo setor ' || H.SETOR
            || ' dentro deste Pallet. Motivo: ' || H.MOTIVO || '. Verifique!' AS varchar(4000)) AS MENSAGEM_ERRO_PALLET
  FROM ORVEX_PCP.HIST_BLOQUEIO_LOTE_ENTRADA H
 WHERE H.DATA_DESBLOQUEIO IS NULL
 ORDER BY H.ID_LOTE_ENTRADA, H.DATA_BLOQUEIO DESC, H.ID_HIST_BLOQUEIO_LOTE_ENTRADA DESC;
COMMENT ON VIEW ORVEX_PCP.V_HIST_BLOQUEIO_LOTE_ENTRADA IS 'Current block of each blocked stock lot: sector, reason and the refusal texts for a box and for a box in a pallet';

GRANT SELECT ON ORVEX_PCP.V_HIST_BLOQUEIO_LOTE_ENTRADA TO "ORVEX_USER";
