// What the station sets up when shown, on the demo plant.
#include "EstacaoAcoes.h"

#include "browser/TF_PesagemDesossa.h"
#include "browser/U_ControleParadaProducao.h"
#include "framework/TDBGrid.h"
#include "framework/TDBLookupComboBox.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "framework/TRadioGroup.h"
#include "session/TQuery.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QLocale>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

TEST(EstacaoAbertura, UserNamesAreMatchedExactly)
{
    StationFixture s;
    // abrir returns null when the station fails to open, so every check below first asserts a real
    // form.
    TF_PesagemDesossaDetalhe *e = s.abrir(1001);
    ASSERT_NE(e, nullptr);
    // Both queries must already have rows for the fixture's user; an empty result would otherwise
    // make the two negative cases below pass for nothing.
    ASSERT_FALSE(e->Q_Especie.IsEmpty());
    ASSERT_FALSE(e->Q_Funcionario.IsEmpty());
    // "_" in a name is a letter like the others, not "any character".
    for (const QString &outro : {QStringLiteral("OPERADOR_"), QStringLiteral("OPERADOR%")}) {
        // The query is closed before its parameter changes and reopened after, so each name gets a
        // fresh result.
        e->Q_Especie.Close();
        e->Q_Especie.ParamByName(QStringLiteral("USUARIO")).setAsString(outro);
        e->Q_Especie.Open();
        // An empty result for both names shows USUARIO is compared literally: as a LIKE pattern,
        // "_" or "%" would match the real user.
        EXPECT_TRUE(e->Q_Especie.IsEmpty()) << outro.toStdString();
    }
}

TEST(EstacaoAbertura, HookRackTakesAtLeastOnePiece)
{
    // "null" and "0" both expect a maximum of 1, while "4" is kept as given, so the spin box never
    // allows fewer than one piece per rack.
    for (const QString &limite : {QStringLiteral("null"), QStringLiteral("0"), QStringLiteral("4")}) {
        SCOPED_TRACE(limite.toStdString());
        StationFixture s;
        // The parameter is changed after the fixture is built but before abrir, so the station
        // reads the new limit when it opens.
        s.db.exec(QStringLiteral("update orvex_pcp.parametros set pecas_maxima_gancheira = %1").arg(limite));
        TF_PesagemDesossaDetalhe *e = s.abrir(1001);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->SpinGancheira->minimum(), 1);
        EXPECT_EQ(e->SpinGancheira->maximum(), limite == QLatin1String("4") ? 4 : 1);
        EXPECT_GE(e->SpinGancheira->value(), 1);
    }
}

TEST(EstacaoAbertura, ShowLeavesTheHostLocaleAndClosingStopsTheWeighing)
{
    // The default locale is captured before opening, so the check after it can show that showing
    // the station left the default locale unchanged.
    const QLocale antes;
    StationFixture s;
    TF_PesagemDesossaDetalhe *e = s.abrir(1001);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(QLocale(), antes);
    // Production by terminal: the workstation's alias is shown.
    EXPECT_TRUE(e->txtTerminal->isVisible());
    EXPECT_EQ(e->txtTerminal->text(), s.lista->AliasTerminal);
    EXPECT_EQ(e->Label19->text(), QStringLiteral("-3.300"));
    EXPECT_EQ(e->Label28->isVisible(), false);
    EXPECT_TRUE(e->btnRetornarMateriaPrima->isVisible());
    EXPECT_EQ(e->cmbOrdemProducao->KeyValue().toInt(), 1001);
    // The GRF packages of the line label (layout 2): package 1.
    ASSERT_TRUE(e->Q_Grf.Active());
    EXPECT_TRUE(e->Q_Grf.Locate(QStringLiteral("ID_PACOTE_GRF"), 1));
    abrePesagem(s);
    e->close();
    // processEvents lets the close handling run before Pesando is read; closing with the weighing
    // open must leave it false.
    QCoreApplication::processEvents();
    EXPECT_FALSE(e->Pesando);
}
