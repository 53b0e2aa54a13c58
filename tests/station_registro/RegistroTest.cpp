// The register of a confirmation: what a weighing writes, how a reading is
// split into pieces, the quartering lot, refusals and errors that write
// nothing, the labels that follow only a committed weighing.
#include "RegistroEstacao.h"

#include <QLabel>

namespace {

const QString kCancelado = QStringLiteral("Problemas ao confirmar processo. Processo cancelado!");

} // namespace

// A reader-and-scale weighing of carcass 2's side-1 hindquarter: its row as
// the confirmation left it, the quartering lot of the piece consumed, the
// side record written, both labels out after the commit.
TEST_F(RegistroEstacao, WeighingOfACarcassPieceWritesItsRowsAndBothLabels)
{
    preparar("61.650", 1, TF_PesagemDesossaDetalhe::feLeitorBalanca);
    e->id_registro_abate = 1000000000002;
    e->banda = 1;
    e->tipo_peca = 1;
    e->Edit6->setText(QStringLiteral("R100000000000211"));
    const double antes = s->hostValue(QStringLiteral("select max(id_pesagem_desossa) from orvex_pec.pesagem_desossa")).toDouble();

    EXPECT_EQ(e->registrar(), TF_PesagemDesossaDetalhe::ResultadoRegistro::Gravado)
        << s->mensagens().join(QLatin1Char('|')).toStdString();

    const QString linha = s->hostValue(QStringLiteral(
        "select numero || '|' || peso || '|' || forma_entrada || '|' || tara_carretilha || '|' || tara_gancheira"
        " || '|' || id_lote_entrada || '|' || etiqueta_rastreabilidade || '|' || id_registro_abate || '|' || banda"
        " || '|' || id_parametro_lote || '|' || (data_movimento is not null)"
        "  from orvex_pec.pesagem_desossa where id_ordem_producao = 1001 and numero = 3")).toString();
    EXPECT_EQ(linha, QStringLiteral("3|61.650|A|3.300|1.500|10211|R100000000000211|1000000000002|1|1|true"));
    const double id = s->hostValue(QStringLiteral(
        "select id_pesagem_desossa from orvex_pec.pesagem_desossa where id_ordem_producao = 1001 and numero = 3")).toDouble();
    EXPECT_GT(id, antes);
    // The side record, and the piece's lot no longer in stock.
    EXPECT_EQ(s->hostValue(QStringLiteral("select count(*) from orvex_pec.pesagem_desossa_capote"
                                          " where id_pesagem_desossa = %1").arg(id, 0, 'f', 0)).toInt(), 1);
    EXPECT_EQ(s->hostValue(QStringLiteral("select cancelado from orvex_pcp.lote_entrada where id_lote_entrada = 10211"))
                  .toInt(), 1);
    // Committed: another session sees it.
    EXPECT_EQ(s->db.value(QStringLiteral("select count(*) from orvex_pec.pesagem_desossa where id_ordem_producao = 1001"))
                  .toInt(), 3);
    // Destination label (domestic market) then the line label, and the sign.
    EXPECT_EQ(quantosTrabalhos(), 2);
    EXPECT_TRUE(trabalho(1).contains("MERCADO INTERNO"));
    EXPECT_TRUE(trabalho(2).contains("PESO: 61,650 KG"));
    EXPECT_TRUE(e->Label28->isVisible());
    EXPECT_FALSE(e->v_erro);
    EXPECT_TRUE(e->CodBarra.isEmpty());
}

// A reading split over its pieces: every piece but the last to the gram
// (halves to even), the last takes the rest; one number and id per piece.
TEST_F(RegistroEstacao, HookRackPiecesAddUpToTheReading)
{
    struct Caso {
        const char *peso;
        int pecas;
        const char *pesos;   // by number
    };
    const Caso casos[] = {
        {"10.000", 3, "3.333|3.333|3.334"},
        {"1.003", 2, "0.502|0.501"},
    };
    int numero = 2;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.peso);
        preparar(c.peso, c.pecas);
        ASSERT_EQ(e->registrar(), TF_PesagemDesossaDetalhe::ResultadoRegistro::Gravado)
            << s->mensagens().join(QLatin1Char('|')).toStdString();
        const QString sql = QStringLiteral(
            "select string_agg(peso::text, '|' order by numero) || ';' || count(distinct id_pesagem_desossa)"
            "  from orvex_pec.pesagem_desossa where id_ordem_producao = 1001 and numero between %1 and %2")
                                .arg(numero + 1).arg(numero + c.pecas);
        EXPECT_EQ(s->hostValue(sql).toString(), QString::fromLatin1(c.pesos) + QLatin1Char(';') + QString::number(c.pecas));
        numero += c.pecas;
    }
    EXPECT_EQ(pesagens(), numero);
}

// A product quartered automatically, weighed without a quartering of its
// piece: a quartering row and its lot with a new box number, the weighing
// consuming that lot.
TEST_F(RegistroEstacao, QuarteredProductCreatesQuarteringAndLot)
{
    preparar("50.000", 1, TF_PesagemDesossaDetalhe::feBalanca, QStringLiteral("1002"));
    e->utiliza_rendimento = 0;
    const qlonglong caixa = s->db.value(QStringLiteral(
        "select case when is_called then last_value + 1 else last_value end from orvex_pcp.sq_numero_caixa")).toLongLong();

    ASSERT_EQ(e->registrar(), TF_PesagemDesossaDetalhe::ResultadoRegistro::Gravado)
        << s->mensagens().join(QLatin1Char('|')).toStdString();

    const QString linha = s->hostValue(QStringLiteral(
        "select l.numero_caixa || '|' || l.quarteio || '|' || l.origem || '|' || l.cancelado || '|' || q.forma_pesagem"
        "       || '|' || q.peso || '|' || (q.id_lote_entrada = l.id_lote_entrada)"
        "  from orvex_pec.pesagem_desossa p"
        "  join orvex_pcp.lote_entrada l on l.id_lote_entrada = p.id_lote_entrada"
        "  join orvex_pcp.quarteio q on q.id_lote_entrada = l.id_lote_entrada"
        " where p.id_ordem_producao = 1001 and p.numero = 3")).toString();
    EXPECT_EQ(linha, QStringLiteral("%1|1|QA|1|Q|50.000|true").arg(caixa, 8, 10, QLatin1Char('0')));
}

// Refusals inside the register: their message, the flags, nothing written,
// no label, no confirmation sign.
TEST_F(RegistroEstacao, NegativeTaresRefuseAndWriteNothing)
{
    struct Caso {
        const char *nome;
        double carretilha;
        double gancheira;
        QString texto;
    };
    const Caso casos[] = {
        {"trolley", -0.1, 1.5, QStringLiteral("Valor da tara carretilha não pode ser menor que zero!")},
        {"hook rack", 3.3, -1.5, QStringLiteral("Valor da tara gancheira não pode ser menor que zero!")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        s->seam.messages.clear();
        preparar("20.000", 1);
        e->NumEdit1->setValue(c.carretilha);
        e->edtTaraGancheira->setValue(c.gancheira);
        EXPECT_EQ(e->registrar(), TF_PesagemDesossaDetalhe::ResultadoRegistro::Recusado);
        EXPECT_EQ(s->mensagens(), QStringList{c.texto});
        ASSERT_FALSE(s->seam.messages.isEmpty());
        EXPECT_EQ(s->seam.messages.first().fontSize, 20);
        EXPECT_TRUE(e->v_erro);
        EXPECT_EQ(pesagens(), 2);
        EXPECT_EQ(quantosTrabalhos(), 0);
        EXPECT_FALSE(e->Label28->isVisible());
    }
}

// A database error at the second piece of a rack, and a commit the server
// refuses: nothing of the weighing stays, the error box says so, no label
// and no confirmation sign after the failure in the pieces.
TEST_F(RegistroEstacao, ErrorRollsBackTheWholeWeighing)
{
    struct Caso {
        const char *nome;
        const char *gatilho;
        bool etiquetasSaem;   // the labels go out before the commit
    };
    const Caso casos[] = {
        {"second piece",
         "create function public.falha_registro() returns trigger language plpgsql as $$ begin"
         "  if new.numero = 4 then raise exception 'falha na segunda peca'; end if; return new; end $$;"
         "create trigger falha before insert on orvex_pec.pesagem_desossa for each row execute function public.falha_registro()",
         false},
        {"commit",
         "create function public.falha_registro() returns trigger language plpgsql as $$ begin"
         "  raise exception 'falha na confirmacao'; end $$;"
         "create constraint trigger falha after insert on orvex_pec.pesagem_desossa deferrable initially deferred"
         "  for each row execute function public.falha_registro()",
         true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        s->db.exec(QString::fromLatin1(c.gatilho));
        const double lote = s->db.value(QStringLiteral("select last_value from orvex_pec.sq_pesagem_desossa")).toDouble();
        preparar("10.000", 3);

        EXPECT_EQ(e->registrar(), TF_PesagemDesossaDetalhe::ResultadoRegistro::Excecao);

        EXPECT_EQ(s->db.value(QStringLiteral("select count(*) from orvex_pec.pesagem_desossa where id_pesagem_desossa > %1")
                                  .arg(lote, 0, 'f', 0)).toInt(), 0);
        EXPECT_EQ(pesagens(), 2);
        ASSERT_EQ(s->seam.messages.size(), 1);
        const auto &m = s->seam.messages.first();
        EXPECT_EQ(m.title, QStringLiteral(".:: Erro ::."));
        EXPECT_TRUE(m.text.contains(QStringLiteral("falha na"))) << m.text.toStdString();
        EXPECT_TRUE(m.text.endsWith(QLatin1Char('\r') + kCancelado)) << m.text.toStdString();
        if (!c.etiquetasSaem)
            EXPECT_EQ(quantosTrabalhos(), 0);
        EXPECT_FALSE(e->Label28->isVisible());
        EXPECT_FALSE(TDatabase().InTransaction());
        // The station goes on: the next weighing is written.
        s->db.exec(QStringLiteral("drop trigger falha on orvex_pec.pesagem_desossa"));
        s->seam.messages.clear();
        preparar("10.000", 1);
        EXPECT_EQ(e->registrar(), TF_PesagemDesossaDetalhe::ResultadoRegistro::Gravado)
            << s->mensagens().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(pesagens(), 3);
    }
}

// Fractions of a gram on too many pieces leave a last piece of nothing:
// the reading is not written at all.
TEST_F(RegistroEstacao, SplitWithoutWeightForTheLastPieceWritesNothing)
{
    preparar("0.003", 4);
    EXPECT_EQ(e->registrar(), TF_PesagemDesossaDetalhe::ResultadoRegistro::Recusado);
    EXPECT_EQ(pesagens(), 2);
    EXPECT_EQ(quantosTrabalhos(), 0);
    EXPECT_FALSE(e->Label28->isVisible());
    EXPECT_FALSE(TDatabase().InTransaction());
}

// Inside a hook-rack reading, which owns the transaction: a weighing that
// fails is taken back alone and the reading is told (its error flag), so it
// can roll back as a whole; what the reading wrote before is still there
// until it decides, and nothing is committed behind its back.
TEST_F(RegistroEstacao, FailureInsideAHookRackReadingIsHandedToTheReading)
{
    // The second box of the rack fails on the server.
    s->db.exec(QStringLiteral(
        "create function public.falha_registro() returns trigger language plpgsql as $$ begin"
        "  if new.peso = 15 then raise exception 'falha na segunda caixa'; end if; return new; end $$;"
        "create trigger falha before insert on orvex_pec.pesagem_desossa for each row"
        "  execute function public.falha_registro()"));
    TDatabase banco;
    banco.StartTransaction();
    e->lendo_gancheira = true;
    e->erroEtqGancheira = false;
    preparar("20.000", 1);
    ASSERT_EQ(e->registrar(), TF_PesagemDesossaDetalhe::ResultadoRegistro::Gravado)
        << s->mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(banco.InTransaction());
    EXPECT_FALSE(e->erroEtqGancheira);

    preparar("15.000", 1);
    EXPECT_EQ(e->registrar(), TF_PesagemDesossaDetalhe::ResultadoRegistro::Excecao);

    EXPECT_TRUE(e->erroEtqGancheira);
    ASSERT_TRUE(banco.InTransaction());
    // The reading's transaction is usable: its first weighing is there,
    // only for it.
    EXPECT_EQ(pesagens(), 3);
    EXPECT_EQ(s->db.value(QStringLiteral("select count(*) from orvex_pec.pesagem_desossa where id_ordem_producao = 1001"))
                  .toInt(), 2);
    ASSERT_EQ(s->seam.messages.size(), 1);
    EXPECT_EQ(s->seam.messages.first().title, QStringLiteral(".:: Erro ::."));
    banco.Rollback();
    e->lendo_gancheira = false;
    EXPECT_EQ(pesagens(), 2);
}
