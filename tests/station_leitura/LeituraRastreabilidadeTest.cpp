// Carcass traceability labels ("R" + slaughter record + side + piece) read on
// the demo plant: order 1001 (hindquarters, slaughter date yesterday).
#include "LeituraEstoqueApoio.h"

#include "dialogs/DialogStyle.h"
#include "framework/TDBLookupComboBox.h"
#include "session/TClientDataSet.h"
#include "session/TsiLangDispatcher.h"
#include "session/U_DataModule_Library.h"
#include "station/TF_PesagemDesossaLeituraEtiqueta.h"

#include <QCheckBox>
#include <QDate>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

namespace {

using E = TF_PesagemDesossaDetalhe;

// Today moved by `deslocamento` days, in the dd/MM/yyyy form the refusal texts carry: dia(-2) is
// two days before today, the slaughter date of record 5 in the table below.
QString dia(int deslocamento)
{
    return QDate::currentDate().addDays(deslocamento).toString(QStringLiteral("dd/MM/yyyy"));
}

// Reads `codigo` with `produto` in the product box.
void le(EstacaoLeitura &t, const QString &codigo, const QString &produto = QStringLiteral("1001"))
{
    // The product goes in before the read because one refusal in the table below is for an empty
    // product box. `t.codigo` then sets CodBarra, clears v_erro and erroUSB and restarts the sound
    // and message counts, so the checks that follow see only this read.
    t.e->Edit3->setText(produto);
    t.e->Edit6->setText(codigo);
    t.codigo(codigo);
    t.e->lerEtiquetaRastreabilidade();
}

// F1 was pressed for the piece: the weighing is open (with "Leitor e
// Balança" F1 stays disabled until a label is read).
bool pesagemAberta(const E *e)
{
    // All three must hold: F1 enabled, b_Liga checked and its caption switched to the "encerrar"
    // one; any one alone is not an open weighing.
    return e->SpeedButton10->isEnabled() && e->b_Liga->isChecked() && e->SpeedButton10->text() == E::captionEncerrar();
}

// Because `t.codigo` emptied the message list, a size of one means this read showed exactly one
// dialog, so the last message is also the only one. The expected text goes through the same
// quebrasDeLinha, so a "\r" in a table entry compares with the shown form. `sons` is 2 when the
// dialog's sound and the reader's error sound both play, 1 when only one does.
void esperaRecusa(EstacaoLeitura &t, const QString &texto, int tamanho, int sons, bool vErro)
{
    const Mostrado m = ultimaMensagem(t.s);
    EXPECT_EQ(t.s.seam.messages.size(), 1);
    EXPECT_EQ(m.texto, DialogStyle::quebrasDeLinha(texto));
    EXPECT_EQ(m.tamanho, tamanho);
    EXPECT_EQ(t.sons(), sons);
    EXPECT_EQ(t.e->v_erro, vErro);
}

} // namespace

// A code is "R", a 13-digit slaughter record, a side digit and an origin digit. In
// R100000000000214 the record is 1000000000002, the side 1 and the origin 4, which is why its
// refusal names "Origem (4)".
TEST(LeituraRastreabilidade, RefusalsOfTheLabelWithTheirTextSizeAndSound)
{
    struct Caso {
        int forma;
        const char *codigo;
        const char *produto;
        QString texto;
        int tamanho;
        int sons;
        bool vErro;
    };
    // Only the empty product gives one sound instead of two, and only the reader form's short
    // label ends without v_erro.
    const Caso casos[] = {
        // A record id that is no number is refused before any statement sees it.
        {E::feLeitorBalanca, "R10000000000X211", "1001", QStringLiteral("Registro Abate(10000000000X2) Inválido!"), 20, 2, true},
        {E::feLeitorBalanca, "R100000000000214", "1001", QStringLiteral("Código de Barras com Origem (4) Inválida!"), 23, 2, true},
        {E::feLeitorBalanca, "R100000000000231", "1001", QStringLiteral("Código de Barras com Banda (3) Inválida!"), 23, 2, true},
        {E::feLeitorBalanca, "X100000000000211", "1001",
         QStringLiteral("Código de Barras Inválido!\rCodBar deve ter 16 posições!"), 27, 2, true},
        // Record 1's hindquarters were weighed today: both sides are marked,
        // the side read as a digit or as its letter.
        {E::feLeitorBalanca, "R100000000000111", "1001", QStringLiteral("A Etiqueta já foi lida!"), 23, 2, true},
        {E::feLeitorBalanca, "R1000000000001B1", "1001", QStringLiteral("A Etiqueta já foi lida!"), 23, 2, true},
        {E::feLeitorBalanca, "R100000000009911", "1001", QStringLiteral("Registro Abate (1000000000099) não encontrado!"), 20, 2, true},
        {E::feLeitorBalanca, "R100000000000611", "1001",
         QStringLiteral("Não foi encontrada a pesagem da carcaça para esta etiqueta lida!"), 20, 2, true},
        {E::feLeitorBalanca, "R100000000000511", "1001",
         QStringLiteral("Operação não permitida!\rEsta etiqueta pertence ao abate de \"%1\", diferente da data de abate "
                        "informada no lote \"%2\"!")
             .arg(dia(-2), dia(-1)),
         20, 2, true},
        {E::feLeitorBalanca, "R100000000000211", "", QStringLiteral("É necessário informar o produto!"), 27, 1, true},
        {E::feBalanca, "R100000000000211", "1001",
         QStringLiteral("Operação não permitida!\rPara ler etiqueta da Rastreabilidade é necessário informar a forma "
                        "entrada \"Leitor e Balança\"!"),
         20, 2, true},
        // A reader form takes only whole labels, and the read ends without v_erro.
        {E::feLeitor, "R10000000000021", "1001", QStringLiteral("Etiqueta inválida!"), 27, 2, false},
    };
    // One station serves every case; the form is chosen again and the flags are reset by each
    // read, so the cases do not depend on each other's outcome.
    EstacaoLeitura t;
    ASSERT_TRUE(t.abrir(1001));
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.codigo);
        t.forma(c.forma);
        le(t, QString::fromLatin1(c.codigo), QString::fromLatin1(c.produto));
        esperaRecusa(t, c.texto, c.tamanho, c.sons, c.vErro);
        // "F12 - Manual" is off: the code stays where it was.
        EXPECT_FALSE(t.e->CodBarra.isEmpty());
        EXPECT_FALSE(t.e->Edit6->text().isEmpty());
        // With "F12 - Manual" off, no refusal here sets the keyboard reader's flag.
        EXPECT_FALSE(t.e->erroUSB);
    }
    // No refusal in the table opens the manual-quantity panel.
    EXPECT_FALSE(t.e->pnlQtdManual->isVisible());
}

// Record 1's label is already read, so it gives the same refusal as in the table, but here it also
// shows what manual entry does to the code left behind.
TEST(LeituraRastreabilidade, WithManualEntryARefusedCodeIsForgottenAndTheKeyboardReaderTold)
{
    EstacaoLeitura t;
    ASSERT_TRUE(t.abrir(1001));
    t.forma(E::feLeitorBalanca);
    // A reader that types into the screen.
    t.e->parametroPeriferico.TipoLeitor = QStringLiteral("L");
    // Together with a reader of type "L" this is the combination the stock test traces as "F12 -
    // Manual".
    t.e->CheckBox2->setChecked(true);
    le(t, QStringLiteral("R100000000000111"));
    esperaRecusa(t, QStringLiteral("A Etiqueta já foi lida!"), 23, 2, true);
    EXPECT_TRUE(t.e->CodBarra.isEmpty());
    EXPECT_TRUE(t.e->Edit6->text().isEmpty());
    // The box stays enabled with its text cleared, so the next code can be typed straight in.
    EXPECT_TRUE(t.e->Edit6->isEnabled());
    EXPECT_TRUE(t.e->erroUSB);
}

TEST(LeituraRastreabilidade, AGoodLabelLeavesTheCarcassForTheWeighing)
{
    EstacaoLeitura t;
    ASSERT_TRUE(t.abrir(1001));
    t.forma(E::feLeitorBalanca);
    le(t, QStringLiteral("R1000000000002A1"));
    EXPECT_TRUE(t.s.seam.messages.isEmpty());
    EXPECT_FALSE(t.e->v_erro);
    EXPECT_TRUE(t.e->LeuEtiquetaRastreabilidade);
    EXPECT_EQ(t.e->CodBarra, QStringLiteral("R100000000000211"));
    EXPECT_EQ(t.e->id_registro_abate, 1000000000002.0);
    EXPECT_EQ(t.e->id_carcaca_pesagem, 2.0);
    // The store address and the piece type come from the carcass found for record 2, not from
    // anything typed.
    EXPECT_EQ(t.e->id_endereco_almoxarifado, 103.0);
    EXPECT_EQ(t.e->banda, 1);
    EXPECT_EQ(t.e->tipo_peca, 1);
    // Species, typification and quality come from the carcass and are locked.
    EXPECT_EQ(t.e->DBLookupComboBox1->KeyValue().toInt(), 1);
    EXPECT_EQ(t.e->DBLookupComboBox2->KeyValue().toInt(), 2);
    EXPECT_EQ(t.e->DBLookupComboBox3->KeyValue().toInt(), 2);
    EXPECT_FALSE(t.e->DBLookupComboBox1->isEnabled());
    EXPECT_FALSE(t.e->DBLookupComboBox3->isEnabled());
    // The weighing is open for the piece.
    EXPECT_TRUE(pesagemAberta(t.e));
}

TEST(LeituraRastreabilidade, APieceFlagSetOnALiveCarcassRefusesItsLabel)
{
    struct Caso {
        const char *marca;     // piece flag set on record 2
        const char *produto;   // product box
        bool recusada;
    };
    // 5002 is made of hindquarter and flank: reading its hindquarter also
    // asks whether the flank of that side was read.
    const Caso casos[] = {
        {"a1", "1001", true},
        {"b1", "1001", false},
        {"a2", "5002", true},
        {"a2", "1001", false},
    };
    // Each case needs a fresh station, because the flag is written to the database before the
    // order is opened.
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.marca) + " " + c.produto);
        EstacaoLeitura t;
        // `c.marca` names the flag column of record 2 that is set to 1.
        t.s.db.exec(QStringLiteral("update orvex_pec.registro_abate set %1 = 1 where id_registro_abate = 1000000000002")
                        .arg(QString::fromLatin1(c.marca)));
        ASSERT_TRUE(t.abrir(1001));
        ASSERT_EQ(t.e->versaoControleEstoque, 1);
        t.forma(E::feLeitorBalanca);
        // Flag a2 refuses only with product 5002, which also asks about the flank; with 1001 it is
        // not looked at and the weighing opens.
        le(t, QStringLiteral("R100000000000211"), QString::fromLatin1(c.produto));
        if (c.recusada)
            esperaRecusa(t, QStringLiteral("A Etiqueta já foi lida!"), 23, 2, true);
        else {
            EXPECT_TRUE(t.s.seam.messages.isEmpty());
            EXPECT_TRUE(pesagemAberta(t.e));
        }
    }
}

TEST(LeituraRastreabilidade, ALabelAlreadyWeighedInTheOrderIsReadOnlyOnce)
{
    EstacaoLeitura t;
    // The second weighing of order 1001 carries record 2's side-2 label (its
    // piece flag left as it was); order 1002 has no weighing with it.
    t.s.db.exec(QStringLiteral("update orvex_pec.pesagem_desossa set etiqueta_rastreabilidade = 'R100000000000221' "
                               "where id_pesagem_desossa = 2"));
    ASSERT_TRUE(t.abrir(1001));
    t.forma(E::feLeitorBalanca);
    // Side B is side 2, so this is the same label as R100000000000221 stored on weighing 2, and it
    // is refused with size 30 rather than the piece-flag refusal's 23.
    le(t, QStringLiteral("R1000000000002B1"));
    esperaRecusa(t, QStringLiteral("Etiqueta já Lida!"), 30, 2, true);
}

TEST(LeituraRastreabilidade, TheLabelsOfAHookRackGoToItsListUntilFull)
{
    EstacaoLeitura t;
    ASSERT_TRUE(t.abrir(1001));
    t.forma(E::feLeitorBalanca);
    {
        // The blockers keep these two widgets from running their own handlers while the test sets
        // a rack of two pieces directly.
        const QSignalBlocker a(t.e->cbGancheira);
        const QSignalBlocker b(t.e->SpinGancheira);
        t.e->cbGancheira->setChecked(true);
        t.e->SpinGancheira->setValue(2);
    }
    // The first label only joins the list: with one of two pieces read, the weighing stays closed.
    le(t, QStringLiteral("R100000000000211"));
    EXPECT_TRUE(t.s.seam.messages.isEmpty());
    auto *lista = qobject_cast<TF_PesagemDesossaLeituraEtiqueta *>(t.e->F_PesagemDesossaLeituraEtiqueta.data());
    ASSERT_NE(lista, nullptr);
    EXPECT_TRUE(lista->isVisible());
    EXPECT_EQ(lista->qEtq->RecordCount(), 1);
    EXPECT_FALSE(pesagemAberta(t.e));

    // The same label twice on one rack.
    le(t, QStringLiteral("R1000000000002A1"));
    esperaRecusa(t, QStringLiteral("Etiqueta já Lida!"), 30, 2, true);
    EXPECT_EQ(lista->qEtq->RecordCount(), 1);

    // The second label fills the rack of two, so it becomes the last row and the list closes.
    le(t, QStringLiteral("R100000000000221"));
    EXPECT_TRUE(t.s.seam.messages.isEmpty());
    ASSERT_EQ(lista->qEtq->RecordCount(), 2);
    TClientDataSet *q = lista->qEtq;
    q->Last();
    // Rows are numbered in reading order, so the second label read gets ID_ETIQUETA 2.
    EXPECT_EQ(q->FieldByName(QStringLiteral("ID_ETIQUETA")).AsInteger(), 2);
    EXPECT_EQ(q->FieldByName(QStringLiteral("ID_REGISTRO_ABATE")).AsLargeInt(), 1000000000002LL);
    EXPECT_EQ(q->FieldByName(QStringLiteral("CODBAR_ETIQUETA")).AsString(), QStringLiteral("R100000000000221"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("BANDA")).AsInteger(), 2);
    EXPECT_EQ(q->FieldByName(QStringLiteral("TIPO_PECA")).AsInteger(), 1);
    EXPECT_EQ(q->FieldByName(QStringLiteral("ID_CARCACA_PESAGEM")).AsInteger(), 2);
    EXPECT_EQ(q->FieldByName(QStringLiteral("ID_ESPECIE")).AsInteger(), 1);
    EXPECT_EQ(q->FieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")).AsInteger(), 1001);
    // The rack is complete: its weighing opens.
    EXPECT_FALSE(lista->isVisible());
    EXPECT_TRUE(pesagemAberta(t.e));

    // A full rack refuses any further label, even one not read before, until the product is
    // weighed or the piece count is raised.
    le(t, QStringLiteral("R100000000000311"));
    esperaRecusa(t,
                 QStringLiteral("Já foram lidas todas as 2 etiquetas informadas na Gancheira!\rPese o Produto ou "
                                "aumente a quantidade de Peças da Gancheira."),
                 20, 2, true);
    EXPECT_EQ(lista->qEtq->RecordCount(), 2);
}

TEST(LeituraRastreabilidade, AQuarteringLabelWithoutItsBoxIsRefusedWithoutError)
{
    EstacaoLeitura t;
    // Record 2's side-1 hindquarter was reversed.
    t.s.db.exec(QStringLiteral("update orvex_pcp.quarteio set data_estorno = trunc(sysdate()) "
                               "where id_registro_abate = 1000000000002 and banda = 1 and tipo_peca = 1"));
    // With record 2's side-1 hindquarter quartering reversed, the reader form finds no quartering
    // for its label.
    ASSERT_TRUE(t.abrir(1001));
    t.forma(E::feLeitor);
    // ProcessoEtiqueta is turned off for this reading, and the refusal that follows ends without
    // v_erro.
    t.e->ProcessoEtiqueta = false;
    le(t, QStringLiteral("R100000000000211"));
    esperaRecusa(t, QStringLiteral("Operação não permitida!\rNão foi gerado Quarteio para esta Etiqueta!"), 20, 2, false);
    // A record id that is no number never reaches the quartering statement.
    le(t, QStringLiteral("R1000000000O0211"));
    esperaRecusa(t, QStringLiteral("Registro Abate(1000000000O02) Inválido!"), 20, 2, true);
}

TEST(LeituraRastreabilidade, RefusalsAreSaidInTheHostsLanguage)
{
    EstacaoLeitura t;
    // Puts language 1 back when the test ends, including after a failed ASSERT, so later tests
    // read their messages in it.
    auto volta = qScopeGuard([] { DataModule_Library->siLangDispatcher_Main->setActiveLanguage(1); });
    ASSERT_TRUE(t.abrir(1001));
    struct Caso {
        int lingua;
        int forma;
        const char *codigo;
        QString texto;
    };
    const Caso casos[] = {
        {2, E::feLeitorBalanca, "R100000000000111", QStringLiteral("¡La Etiqueta ya fue leída!")},
        {3, E::feLeitorBalanca, "R100000000000231", QStringLiteral("Barcode with Invalid Side (3)!")},
        {2, E::feBalanca, "R100000000000211",
         QStringLiteral("¡Operación no permitida!\r¡Para leer etiqueta de Trazabilidad es necesario informar la forma de "
                        "entrada \"Leitor e Balança\"!")},
        {3, E::feLeitorBalanca, "R10000000000X211", QStringLiteral("Slaughter Record(10000000000X2) Invalid!")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.codigo);
        DataModule_Library->siLangDispatcher_Main->setActiveLanguage(c.lingua);
        // Events are processed so the language switch is handled before the form is chosen and the
        // label read.
        QCoreApplication::processEvents();
        t.forma(c.forma);
        le(t, QString::fromLatin1(c.codigo));
        // Each case expects one message in the language just chosen: 2 gives Spanish texts, 3
        // English.
        ASSERT_EQ(t.s.seam.messages.size(), 1);
        EXPECT_EQ(ultimaMensagem(t.s).texto, DialogStyle::quebrasDeLinha(c.texto));
    }
}
