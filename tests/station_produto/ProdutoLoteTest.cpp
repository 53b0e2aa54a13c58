// The lot box and the searches of both boxes at the station; the species
// that keeps the lot allowed; F1 opened by the product, F11 back to the lot.
#include "EstacaoProduto.h"

#include "framework/TDBLookupComboBox.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "session/TQuery.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

// The exact text every refused lot must raise with yield control on. It is compared verbatim, so
// any change to the station's wording has to be mirrored here.
const QString kForaDaFamilia = QStringLiteral("Este Lote não pertence à Família TRASEIRO!");

// Every value of a column of the search dialog's rows.
QStringList coluna(const QString &nome)
{
    QStringList valores;
    // The dialog's shared query is walked from First to Eof, which leaves its cursor past the last
    // row. That is why the callbacks below call Locate afterwards to pick the row that the
    // accepted dialog returns.
    TQuery *q = F_PesquisaGlobal5->Query;
    for (q->First(); !q->Eof(); q->Next())
        valores << q->FieldByName(nome).AsString();
    return valores;
}

} // namespace

TEST(ProdutoLote, LotOfTheFamilyWithYieldControl)
{
    StationFixture s;
    TF_PesagemDesossaDetalhe *e = s.abrir(1001);
    ASSERT_NE(e, nullptr);
    escolheForma(s, TF_PesagemDesossaDetalhe::feBalanca);
    // id and descricao are what id_parametro_lote and Label16 must hold after the lot is typed.
    // recusado means the station must show exactly one critical message and leave the F1 button
    // disabled.
    struct Caso {
        const char *numero;
        double id;
        const char *descricao;
        bool recusado;
    };
    // The cases run in order on one open station. Lot 1 comes after the refused lot 2, so it shows
    // that a refusal leaves id 0 and does not block a later valid lot. "77", "ABC", "1 OR 1=1" and
    // "1'" are each expected to give id 0, an empty description and the same family message.
    const Caso casos[] = {
        {"5", 5, "SOBRA DE PRODUCAO", false},
        {"2", 0, "LOTE DIANTEIRO BOVINO", true},   // family DIANTEIRO
        {"1", 1, "LOTE TRASEIRO BOVINO", false},
        {"77", 0, "", true},
        {"ABC", 0, "", true},
        {"1 OR 1=1", 0, "", true},
        {"1'", 0, "", true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.numero);
        s.seam.messages.clear();
        // The button is put in the opposite state to the expected result, so the check below only
        // passes if informaLote itself set it. For example, for "2" the button starts enabled and
        // must end disabled.
        e->SpeedButton10->setEnabled(c.recusado);
        informaLote(e, QString::fromLatin1(c.numero));
        EXPECT_DOUBLE_EQ(e->id_parametro_lote, c.id);
        EXPECT_EQ(e->Label16->text(), QString::fromLatin1(c.descricao));
        EXPECT_EQ(e->SpeedButton10->isEnabled(), !c.recusado);
        if (c.recusado) {
            ASSERT_EQ(s.seam.messages.size(), 1);
            EXPECT_EQ(s.seam.messages[0].text, kForaDaFamilia);
            EXPECT_EQ(s.seam.messages[0].icon, QMessageBox::Critical);
        } else {
            EXPECT_TRUE(s.seam.messages.isEmpty());
        }
    }
}

TEST(ProdutoLote, LotWithoutYieldControl)
{
    StationFixture s;
    // The setting is changed before abrir, which reads the configuration when it opens the
    // station.
    s.db.exec(QStringLiteral("UPDATE ORVEX.CONFIG_ORVEX SET UTILIZA_RENDIMENTO = 0"));
    TF_PesagemDesossaDetalhe *e = s.abrir(1001);
    ASSERT_NE(e, nullptr);
    s.seam.messages.clear();
    struct Caso {
        const char *numero;
        double id;
        const char *descricao;
    };
    for (const Caso &c : {Caso{"2", 2, "LOTE DIANTEIRO BOVINO"}, Caso{"77", 0, ""}, Caso{"ABC", 0, ""}, Caso{"9", 9, "LOTE BUBALINO (SUPERVISOR)"}}) {
        SCOPED_TRACE(c.numero);
        informaLote(e, QString::fromLatin1(c.numero));
        EXPECT_DOUBLE_EQ(e->id_parametro_lote, c.id);
        EXPECT_EQ(e->Label16->text(), QString::fromLatin1(c.descricao));
    }
    EXPECT_TRUE(s.seam.messages.isEmpty());
}

TEST(ProdutoLote, VersionTwoLeavesTheLotBoxAlone)
{
    StationFixture s;
    s.db.exec(QStringLiteral("UPDATE ORVEX.CONFIG_ORVEX SET VERSAO_CONTROLE_ESTOQUE = 2"));
    TF_PesagemDesossaDetalhe *e = s.abrir(1001);
    ASSERT_NE(e, nullptr);
    s.seam.messages.clear();
    informaLote(e, QStringLiteral("2"));
    // The id stays at 1, the value it had after opening, so in version 2 the typed lot is ignored.
    EXPECT_DOUBLE_EQ(e->id_parametro_lote, 1);
    EXPECT_TRUE(s.seam.messages.isEmpty());
}

TEST(ProdutoLote, SpeciesChosenKeepsOnlyAnAllowedLot)
{
    // The supervisor may use the buffalo lot 9 of the hindquarter family.
    struct Caso {
        const char *nome;
        double idAntes;
        const char *caixaAntes;
        int especie;
        const char *caixa;
        const char *descricao;   // nullptr: as it was
        double id;
    };
    // For example, in "no lot yet" the id is 0 and species 2 is chosen, so the box gets the
    // species' first allowed lot, "9", and the id becomes 9. In "lot of another species" the box
    // and description are cleared, but the id stays at 1.
    const Caso casos[] = {
        {"lot of another species", 1, "1", 2, "", "", 1},
        {"no lot yet: the species' first", 0, "", 2, "9", "LOTE BUBALINO (SUPERVISOR)", 9},
        {"lot of the species", 1, "1", 1, "1", nullptr, 1},
        {"box other than the lot", 1, "5", 1, "1", "LOTE TRASEIRO BOVINO", 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        StationFixture s(QStringLiteral("SUPERVISOR"));
        TF_PesagemDesossaDetalhe *e = s.abrir(1001);
        ASSERT_NE(e, nullptr);
        e->id_parametro_lote = c.idAntes;
        e->Edit4->setText(QString::fromLatin1(c.caixaAntes));
        e->Label16->setText(QStringLiteral("?"));
        e->DBLookupComboBox1->setKeyValue(c.especie);
        // This guards against a species key that is missing from the combo's list, which would
        // leave the selection unchanged and make the checks meaningless.
        ASSERT_EQ(e->DBLookupComboBox1->KeyValue().toInt(), c.especie);
        // CloseUp is emitted as the closing drop-down would emit it, and processEvents lets any
        // posted work finish before the boxes are read.
        emit e->DBLookupComboBox1->CloseUp();
        QCoreApplication::processEvents();
        EXPECT_EQ(e->Edit4->text(), QString::fromLatin1(c.caixa));
        EXPECT_EQ(e->Label16->text(), c.descricao ? QString::fromLatin1(c.descricao) : QStringLiteral("?"));
        EXPECT_DOUBLE_EQ(e->id_parametro_lote, c.id);
    }
}

TEST(ProdutoLote, F3SearchesTheProductsOfTheList)
{
    StationFixture s;
    TF_PesagemDesossaDetalhe *e = s.abrir(1001);
    ASSERT_NE(e, nullptr);
    QStringList codigos;
    // The callback records the listed codes while the dialog is open, then accepts it only if the
    // row for product 1001 can be located. Otherwise it rejects the dialog.
    s.seam.onDialog = [&](QDialog *) {
        codigos = coluna(QStringLiteral("Código"));
        return int(F_PesquisaGlobal5->Query->Locate(QStringLiteral("Código"), 1001) ? QDialog::Accepted : QDialog::Rejected);
    };
    e->Edit3->clear();
    e->Label13->clear();
    e->Edit3->setFocus();
    QCoreApplication::processEvents();
    // F3 acts on the focused box, so the test stops here if focus did not reach the product box.
    ASSERT_EQ(QApplication::focusWidget(), e->Edit3);
    s.tecla(Qt::Key_F3);
    ASSERT_EQ(s.seam.dialogs.size(), 1);
    EXPECT_EQ(codigos, QStringList{QStringLiteral("1001")});
    EXPECT_EQ(e->Edit3->text(), QStringLiteral("1001"));
    EXPECT_EQ(e->Label13->text(), QStringLiteral("TRASEIRO BOVINO"));
    // F3 stayed in the product box: the species was not chosen.
    EXPECT_NE(QApplication::focusWidget(), e->DBLookupComboBox1);
    EXPECT_TRUE(semErroDoServidor(s));
}

TEST(ProdutoLote, F3SearchesTheLotsOfTheUser)
{
    // Lot 5 (leftovers) is not for the second operator; lot 9 only for the supervisor's buffalo.
    for (const auto &[usuario, lotes] : {std::pair{QStringLiteral("OPERADOR1"), QStringList{"1", "5"}},
                                         std::pair{QStringLiteral("OPERADOR2"), QStringList{"1"}}}) {
        SCOPED_TRACE(usuario.toStdString());
        StationFixture s(usuario);
        TF_PesagemDesossaDetalhe *e = s.abrir(1001);
        ASSERT_NE(e, nullptr);
        QStringList numeros;
        s.seam.onDialog = [&](QDialog *) {
            numeros = coluna(QStringLiteral("Número Lote"));
            numeros.sort();
            // The last lot of the list is chosen. The id is then compared with its number, which
            // holds in this data because each lot's id equals its number.
            return int(F_PesquisaGlobal5->Query->Locate(QStringLiteral("Número Lote"), lotes.last()) ? QDialog::Accepted
                                                                                                  : QDialog::Rejected);
        };
        e->Edit4->setFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), e->Edit4);
        s.tecla(Qt::Key_F3);
        ASSERT_EQ(s.seam.dialogs.size(), 1);
        EXPECT_EQ(numeros, lotes);
        EXPECT_EQ(e->Edit4->text(), lotes.last());
        EXPECT_DOUBLE_EQ(e->id_parametro_lote, lotes.last().toDouble());
        EXPECT_TRUE(semErroDoServidor(s));
    }
}

TEST(ProdutoLote, ProductOpensTheWeighingInTheScaleForm)
{
    StationFixture s;
    TF_PesagemDesossaDetalhe *e = s.abrir(1001);
    ASSERT_NE(e, nullptr);
    escolheForma(s, TF_PesagemDesossaDetalhe::feBalanca);
    ASSERT_EQ(e->SpeedButton10->text(), TF_PesagemDesossaDetalhe::captionAbrir());
    // Informing the product in the scale form opens the weighing: the caption turns to "close",
    // Pesando is set and the scale is switched on.
    informaProduto(e, QStringLiteral("1001"));
    EXPECT_EQ(e->SpeedButton10->text(), TF_PesagemDesossaDetalhe::captionEncerrar());
    EXPECT_TRUE(e->Pesando);
    EXPECT_TRUE(e->b_Liga->isChecked());
    // Back in the product box the scale is switched off.
    e->Edit3->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(e->b_Liga->isChecked());
    // Without a lot F1 stays off.
    e->id_parametro_lote = 0;
    s.tecla(Qt::Key_F11);
    EXPECT_EQ(QApplication::focusWidget(), e->Edit4);
    informaProduto(e, QStringLiteral("1001"));
    EXPECT_FALSE(e->SpeedButton10->isEnabled());
}

TEST(ProdutoLote, F11GoesBackToTheLot)
{
    StationFixture s;
    TF_PesagemDesossaDetalhe *e = s.abrir(1001);
    ASSERT_NE(e, nullptr);
    escolheForma(s, TF_PesagemDesossaDetalhe::feBalanca);
    s.tecla(Qt::Key_F1);
    ASSERT_EQ(e->SpeedButton10->text(), TF_PesagemDesossaDetalhe::captionEncerrar());
    // This makes sure the scale is not switched off merely because focus is in the product box,
    // which the test above shows switches it off on its own.
    ASSERT_NE(QApplication::focusWidget(), e->Edit3);
    s.tecla(Qt::Key_F11);
    EXPECT_EQ(e->SpeedButton10->text(), TF_PesagemDesossaDetalhe::captionAbrir());
    EXPECT_FALSE(e->b_Liga->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), e->Edit4);
}

TEST(ProdutoLote, LeavingTheProductBoxChecksIt)
{
    StationFixture s;
    TF_PesagemDesossaDetalhe *e = s.abrir(1001);
    ASSERT_NE(e, nullptr);
    e->Edit3->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), e->Edit3);
    s.seam.messages.clear();
    // Product 1003 is not a raw material of order 101. Moving focus away is what triggers the
    // check, so the text is set first and then focus leaves the box.
    e->Edit3->setText(QStringLiteral("1003"));
    e->Edit4->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(s.mensagens(),
              QStringList{QStringLiteral("O Produto 1003 não está cadastrado como Matéria-Prima na OP 101! Verifique!")});
    EXPECT_TRUE(e->v_erro);
}

TEST(ProdutoLote, F3WithoutTheSearchIsTheSpecies)
{
    // Version 2: the product comes from the order, its search is off.
    StationFixture s;
    s.db.exec(QStringLiteral("UPDATE ORVEX.CONFIG_ORVEX SET VERSAO_CONTROLE_ESTOQUE = 2"));
    TF_PesagemDesossaDetalhe *e = s.abrir(1001);
    ASSERT_NE(e, nullptr);
    // In version 2 the product search button is disabled. F3 in the product box then opens no
    // dialog and instead moves focus to the species combo.
    ASSERT_FALSE(e->SpeedButton1->isEnabled());
    e->Edit3->setFocus();
    QCoreApplication::processEvents();
    s.tecla(Qt::Key_F3);
    EXPECT_TRUE(s.seam.dialogs.isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), e->DBLookupComboBox1);
}
