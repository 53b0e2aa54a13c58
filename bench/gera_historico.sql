-- History of a large plant for the order list and label read benchmarks: a
-- copy of the template with, for each day back from today, 50 programmes of
-- 4 orders on the deboning line (200 orders a day) and 200 weighings per
-- order (40,000 weighings a day), each of a raw-material box of its own. Today's orders are still open; older ones are closed.
--
-- Run as the cluster administrator:
--   psql -h "$ORVEX_PG_SOCKET" -U "$ORVEX_ADMIN_USER" -d postgres \
--        -v dias=365 -f bench/gera_historico.sql
-- Variables: dias (days of history, today included), banco (database made,
-- default orvex_bench; dropped first when it exists).
--
-- A full year (365 days, 14.6 million weighings) takes a long while on a
-- small machine; the default of 30 days (1.2 million weighings) loads in
-- about two minutes here. Ask for the year with -v dias=365.

\set ON_ERROR_STOP on
\if :{?dias}
\else
\set dias 30
\endif
\if :{?banco}
\else
\set banco orvex_bench
\endif

DROP DATABASE IF EXISTS :"banco";
CREATE DATABASE :"banco" TEMPLATE orvex_template;
\c :"banco"
\set ON_ERROR_STOP on

-- The load is the server's own work: no stock movements from the weighing
-- trigger.
SELECT pkg_rpl.enable_replication_mode();

SELECT COALESCE(MAX(id_tabela_pcp), 0) + 1 AS base_t FROM orvex_pcp.tabela_pcp \gset
SELECT COALESCE(MAX(id_ordem_producao), 0) + 1 AS base_o FROM orvex_pcp.ordem_producao \gset
SELECT COALESCE(MAX(id_pesagem_desossa), 0) + 1 AS base_p FROM orvex_pec.pesagem_desossa \gset
SELECT COALESCE(MAX(id_lote_entrada), 0) + 1 AS base_l FROM orvex_pcp.lote_entrada \gset

-- Products the orders and weighings may carry.
CREATE TEMP TABLE produtos AS
SELECT row_number() OVER (ORDER BY sequencial_produto) - 1 AS n, sequencial_produto
  FROM orvex_ven.produto;
SELECT COUNT(*) AS n_produtos FROM produtos \gset

-- Programmes: day d (0 = today), slot k.
INSERT INTO orvex_pcp.tabela_pcp
       (id_tabela_pcp, descricao, id_linha_producao, codigo_empresa, data_programacao,
        operacao, prioridade, origem, situacao, data_encerramento)
SELECT :base_t + d * 50 + k,
       'DESOSSA ' || (k + 1) || ' - TURNO ' || (k % 2 + 1),
       1, 1, current_date - d,
       'D', k % 5, 'P',
       CASE WHEN d = 0 THEN 'A' ELSE 'C' END,
       CASE WHEN d = 0 THEN NULL ELSE current_date - d + interval '22 hours' END
  FROM generate_series(0, :dias - 1) d
 CROSS JOIN generate_series(0, 49) k;

-- Orders: four per programme.
INSERT INTO orvex_pcp.ordem_producao
       (id_ordem_producao, id_tabela_pcp, id_procedencia, codigo_empresa, data, data_abate,
        quantidade, codigo_unidade_medida, situacao, sequencial_produto)
SELECT :base_o + (t.id_tabela_pcp - :base_t) * 4 + j,
       t.id_tabela_pcp,
       1 + j % 3,
       1,
       t.data_programacao,
       t.data_programacao - interval '1 day',
       CASE WHEN j % 2 = 0 THEN 5000 ELSE 200 END,
       CASE WHEN j % 2 = 0 THEN 'KG' ELSE 'UN' END,
       CASE WHEN t.situacao = 'A' THEN 'P' ELSE 'A' END,
       p.sequencial_produto
  FROM orvex_pcp.tabela_pcp t
 CROSS JOIN generate_series(0, 3) j
  JOIN produtos p ON p.n = ((t.id_tabela_pcp - :base_t) * 4 + j) % :n_produtos
 WHERE t.id_tabela_pcp >= :base_t;

-- Weighings: 200 per order across the day, four scales.
INSERT INTO orvex_pec.pesagem_desossa
       (id_pesagem_desossa, id_ordem_producao, numero, peso, sequencial_produto,
        id_local_producao, data_movimento, usuario, nome_terminal, forma_entrada)
SELECT :base_p + (o.id_ordem_producao - :base_o) * 200 + (n - 1),
       o.id_ordem_producao,
       n,
       round((5 + random() * 25)::numeric, 3),
       o.sequencial_produto,
       1 + n % 2,
       o.data + interval '6 hours' + n * interval '4 minutes',
       'OPERADOR1',
       'ESTACAO-0' || (1 + n % 4),
       'B'
  FROM orvex_pcp.ordem_producao o
 CROSS JOIN generate_series(1, 200) n
 WHERE o.id_ordem_producao >= :base_o;

-- The raw-material boxes those weighings consumed, one each (box numbers
-- "H" + weighing id, never a demo label), for the label reads' lookups.
INSERT INTO orvex_pcp.lote_entrada
       (id_lote_entrada, sequencial_produto, numero_caixa, id_linha_producao, codigo_almoxarifado,
        data_producao, data_validade, peso, quantidade, tipo_movimento, especie_movimento, cancelado, expedido)
SELECT :base_l + (p.id_pesagem_desossa - :base_p),
       p.sequencial_produto,
       'H' || p.id_pesagem_desossa,
       2, 10,
       p.data_movimento - interval '1 day', p.data_movimento + interval '30 days',
       p.peso, 1, 51, 'QA', 0, 0
  FROM orvex_pec.pesagem_desossa p
 WHERE p.id_pesagem_desossa >= :base_p;
UPDATE orvex_pec.pesagem_desossa
   SET id_lote_entrada = :base_l + (id_pesagem_desossa - :base_p)
 WHERE id_pesagem_desossa >= :base_p;

SELECT pkg_rpl.disable_replication_mode();

SELECT setval('orvex_pcp.sq_tabela_pcp', GREATEST(nextval('orvex_pcp.sq_tabela_pcp'), (SELECT MAX(id_tabela_pcp) FROM orvex_pcp.tabela_pcp)::bigint));
SELECT setval('orvex_pcp.sq_ordem_producao', GREATEST(nextval('orvex_pcp.sq_ordem_producao'), (SELECT MAX(id_ordem_producao) FROM orvex_pcp.ordem_producao)::bigint));
SELECT setval('orvex_pcp.sq_lote_entrada', GREATEST(nextval('orvex_pcp.sq_lote_entrada'), (SELECT MAX(id_lote_entrada) FROM orvex_pcp.lote_entrada)::bigint));
SELECT setval('orvex_pec.sq_pesagem_desossa', GREATEST(nextval('orvex_pec.sq_pesagem_desossa'), (SELECT MAX(id_pesagem_desossa) FROM orvex_pec.pesagem_desossa)::bigint));

-- Vacuumed as well: the totals' index-only scans need the visibility map.
VACUUM ANALYZE;
