// Refusals inside the register, piece by piece: each with its text, size and
// sound, the refusals of the weighing-message dialog logged when it is left
// with Cancela&r; what a hook rack keeps when one of its labels is refused.
#include "RegistroEstacao.h"

#include "dialogs/TSoundPlayer.h"
#include "station/ILeitorCodigoBarraAcumulado.h"
#include "station/TF_PesagemDesossaLeituraEtiqueta.h"

#include <QLabel>
#include <QSignalSpy>

namespace {

using Resultado = TF_PesagemDesossaDetalhe::ResultadoRegistro;

QString U(const char *texto)
{
    return QString::fromUtf8(texto);
}

// The station's side of the hook-rack list: nothing is read through it here.
struct LeitorNenhum : ILeitorCodigoBarraAcumulado {
    void LerCodigoBarraAcumulado(const QString &) override {}
    bool CodBarManualMarcado() const override { return false; }
    QString FormaEntrada() const override { return QStringLiteral("A"); }
    QString TipoLeitor() const override { return QStringLiteral("S"); }
};

struct Etiqueta {
    const char *codigo;   // R + carcass + side + piece
    int lado;
    int especie;
};

class RegistroRecusa : public RegistroEstacao {
protected:
    void SetUp() override
    {
        RegistroEstacao::SetUp();
        if (HasFatalFailure())
            return;
        // The error sound is a file that is not there: a beep the test
        // counts. The confirmation sound is the system's beep, not counted.
        e->PlayerErro = {QStringLiteral("/nao/existe/erro.wav"), true};
        e->PlayerOK = {QStringLiteral("/nao/existe/ok.wav"), false};
        bipes = std::make_unique<QSignalSpy>(&TSoundPlayer::instance(), &TSoundPlayer::beeped);
    }

    int logs() { return s->hostValue(QStringLiteral("select count(*) from orvex_pec.pesagem_desossa_log")).toInt(); }
    QString ultimoLog()
    {
        return s->hostValue(QStringLiteral("select descricao from orvex_pec.pesagem_desossa_log"
                                           " order by id_pesagem_desossa_log desc limit 1")).toString();
    }

    // A hook rack of carcass 2's hindquarters, its labels read into the list.
    void gancheira(const char *peso, std::initializer_list<Etiqueta> etiquetas)
    {
        preparar(peso, int(etiquetas.size()), TF_PesagemDesossaDetalhe::feLeitorBalanca);
        e->tipo_peca = 1;
        e->id_lote_entrada = 0;
        auto *lista = new TF_PesagemDesossaLeituraEtiqueta(&leitor, e);
        e->F_PesagemDesossaLeituraEtiqueta = lista;
        lista->qtd_registros = int(etiquetas.size());
        int i = 0;
        for (const Etiqueta &etq : etiquetas) {
            TClientDataSet *q = lista->qEtq;
            q->Append();
            q->FieldByName(QStringLiteral("ID_ETIQUETA")).setAsInteger(++i);
            q->FieldByName(QStringLiteral("ID_REGISTRO_ABATE")).setValue(QVariant(qlonglong(1000000000002LL)));
            q->FieldByName(QStringLiteral("CODBAR_ETIQUETA")).setAsString(QString::fromLatin1(etq.codigo));
            q->FieldByName(QStringLiteral("BANDA")).setAsInteger(etq.lado);
            q->FieldByName(QStringLiteral("TIPO_PECA")).setAsInteger(1);
            q->FieldByName(QStringLiteral("ID_CARCACA_PESAGEM")).setAsInteger(2);
            q->FieldByName(QStringLiteral("ID_ESPECIE")).setAsInteger(etq.especie);
            q->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setAsInteger(1);
            q->FieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")).setAsInteger(1001);
            q->Post();
        }
    }

    LeitorNenhum leitor;
    std::unique_ptr<QSignalSpy> bipes;
};

struct CasoRecusa {
    const char *nome;
    const char *preparo;   // on the database, before the weighing
    int forma;
    const char *produto;
    int tipoPeca;
    const char *texto;     // null: the piece is written
    int tamanho;
    bool dialogoPesagem;   // the weighing-message dialog, logged on Cancela&r
};

// One station for every case: a refused piece writes nothing, so the next
// case starts where the last one did.
TEST_F(RegistroRecusa, APieceRefusedInsideTheRegisterShowsItsMessageAndWritesNothing)
{
    const CasoRecusa casos[] = {
        // The forequarter is quartered here; its packaging weighs less than nothing.
        {"packaging tare", "update orvex_ven.produto set embalagem_coletiva = -1 where codigo_produto = 1002",
         TF_PesagemDesossaDetalhe::feBalanca, "1002", 0,
         "Valor da tara do produto não pode ser menor que zero! Verifique no cadastro do produto as embalagens "
         "cadastradas, embalagem individual e coletiva!",
         20, false},
        {"hindquarter piece of a forequarter", "update orvex_ven.produto set embalagem_coletiva = 0 where codigo_produto = 1002",
         TF_PesagemDesossaDetalhe::feLeitorBalanca, "1002", 1,
         "O produto 1002 - DESCRICAO não pertence a família do Traseiro!. Verifique nos Parâmetros de Rendimento!!", 14,
         true},
        {"flank piece of a hindquarter", nullptr, TF_PesagemDesossaDetalhe::feLeitorBalanca, "1001", 2,
         "O produto 1001 - DESCRICAO não pertence a família da PA!. Verifique nos Parâmetros de Rendimento!!", 14, true},
        {"forequarter piece of a hindquarter", nullptr, TF_PesagemDesossaDetalhe::feLeitorBalanca, "1001", 3,
         "O produto 1001 - DESCRICAO não pertence a família do Dianteiro!. Verifique nos Parâmetros de Rendimento!!",
         14, true},
        // Without a piece type, the entry's family (TRASEIRO) decides.
        {"outside the entry's family", nullptr, TF_PesagemDesossaDetalhe::feBalanca, "1002", 0,
         "Produto não permitido porque não pertence à Família TRASEIRO!", 12, true},
        // Piece type 9 is looked up as the flank's.
        {"piece 9 of a flank", nullptr, TF_PesagemDesossaDetalhe::feLeitorBalanca, "1003", 9, nullptr, 0, false},
    };
    int gravadas = 2;
    for (const CasoRecusa &c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.preparo)
            s->db.exec(QString::fromUtf8(c.preparo));
        s->seam.messages.clear();
        bipes->clear();
        const int logsAntes = logs();
        const int trabalhosAntes = quantosTrabalhos();
        preparar("61.650", 1, c.forma, QString::fromLatin1(c.produto));
        e->pesoPeca = e->pesoGravarExato;
        e->utiliza_rendimento = 1;
        e->tipo_peca = c.tipoPeca;
        e->banda = 0;
        e->Label13->setText(QStringLiteral("DESCRICAO"));
        const Resultado r = e->registrar();
        if (!c.texto) {
            EXPECT_EQ(r, Resultado::Gravado) << s->mensagens().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(pesagens(), ++gravadas);
            continue;
        }
        EXPECT_EQ(r, Resultado::Recusado);
        ASSERT_EQ(s->seam.messages.size(), 1) << s->mensagens().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(s->seam.messages.first().text, U(c.texto));
        EXPECT_EQ(s->seam.messages.first().fontSize, c.tamanho);
        EXPECT_GE(bipes->count(), 1) << "the error sound";
        EXPECT_TRUE(e->v_erro);
        EXPECT_EQ(pesagens(), gravadas);
        EXPECT_EQ(quantosTrabalhos(), trabalhosAntes);
        EXPECT_FALSE(e->Label28->isVisible());
        EXPECT_FALSE(TDatabase().InTransaction());
        ASSERT_EQ(logs(), logsAntes + (c.dialogoPesagem ? 1 : 0));
        if (c.dialogoPesagem)
            EXPECT_TRUE(ultimoLog().endsWith(U(" NÚMERO: %1 PESO: 61.65 ").arg(gravadas + 1)))
                << ultimoLog().toStdString();
        else
            EXPECT_EQ(s->seam.messages.first().visibleButtons.size(), 1) << "only its first button";
    }
}

// A label of the rack whose species the operator may not use with the lot:
// the message, then the whole rack taken back as an error.
TEST_F(RegistroRecusa, RackLabelOfASpeciesWithoutLotPermissionTakesTheRackBack)
{
    gancheira("120.000", {{"R100000000000211", 1, 1}, {"R100000000000221", 2, 2}});
    e->utiliza_rendimento = 1;

    EXPECT_EQ(e->registrar(), Resultado::Excecao);

    ASSERT_EQ(s->seam.messages.size(), 2) << s->mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(s->seam.messages[0].text,
              U("Lote Informado não permitido para o usuário ou Espécie de Gado código 2. Checar Cadastro de "
                "permissões do Lote e Espécies de Gado!!!"));
    EXPECT_EQ(s->seam.messages[0].fontSize, 20);
    EXPECT_GE(bipes->count(), 1);
    EXPECT_EQ(s->seam.messages[1].title, U(".:: Erro ::."));
    EXPECT_TRUE(s->seam.messages[1].text.endsWith(U("\rProblemas ao confirmar processo. Processo cancelado!")));
    // The first label's piece went back with it.
    EXPECT_EQ(pesagens(), 2);
    EXPECT_EQ(s->db.value(QStringLiteral("select cancelado from orvex_pcp.lote_entrada where id_lote_entrada = 10211"))
                  .toInt(), 0);
    EXPECT_EQ(quantosTrabalhos(), 0);
    EXPECT_FALSE(TDatabase().InTransaction());
}

// The second label's piece left the plant after the rack was read: that
// piece is refused, the first one stays recorded with its own label.
TEST_F(RegistroRecusa, RackWhoseSecondLabelWasShippedMeanwhileKeepsTheFirstPiece)
{
    gancheira("120.000", {{"R100000000000211", 1, 1}, {"R100000000000221", 2, 1}});
    // The station was left on the last label read.
    e->id_registro_abate = 1000000000002;
    e->banda = 2;
    s->db.exec(QStringLiteral("update orvex_pcp.lote_entrada set expedido = 1 where id_lote_entrada = 10221"));

    EXPECT_EQ(e->registrar(), Resultado::Recusado);

    ASSERT_EQ(s->seam.messages.size(), 1) << s->mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(s->seam.messages.first().text, U("Esta etiqueta ja foi expedida no sistema!!"));
    EXPECT_EQ(s->seam.messages.first().fontSize, 20);
    EXPECT_GE(bipes->count(), 1);
    EXPECT_TRUE(e->v_erro);
    // Committed: another session sees the first piece.
    EXPECT_EQ(s->db.value(QStringLiteral(
                  "select string_agg(numero || '|' || peso || '|' || etiqueta_rastreabilidade || '|' || banda"
                  "                  || '|' || id_lote_entrada, ';')"
                  "  from orvex_pec.pesagem_desossa where id_ordem_producao = 1001 and numero > 2")).toString(),
              QStringLiteral("3|60.000|R100000000000211|1|10211"));
    EXPECT_EQ(s->db.value(QStringLiteral("select cancelado from orvex_pcp.lote_entrada where id_lote_entrada = 10211"))
                  .toInt(), 1);
    EXPECT_EQ(quantosTrabalhos(), 0) << "no label for a refused rack";
}

} // namespace
