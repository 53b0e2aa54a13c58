// The station's captions and messages in the host's other languages.
#include "support/StationFixture.h"

#include "session/TsiLangDispatcher.h"
#include "session/U_DataModule_Library.h"
#include "station/rules/FormaEntrada.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QScopeGuard>

namespace {

// Texts are keyed by object name: the window title, each button with text, labels whose names
// start with "lbl", and two messages. Keying this way lets the same widget be compared across
// languages.
QMap<QString, QString> textos(TF_PesagemDesossaDetalhe *e)
{
    QMap<QString, QString> t;
    t[QStringLiteral("window")] = e->windowTitle();
    for (QAbstractButton *b : e->findChildren<QAbstractButton *>())
        if (!b->text().isEmpty())
            t[b->objectName()] = b->text();
    for (QLabel *l : e->findChildren<QLabel *>())
        if (l->objectName().startsWith(QLatin1String("lbl")) && !l->text().isEmpty())
            t[l->objectName()] = l->text();
    t[QStringLiteral("msgPesagemEncerrada")] = TF_PesagemDesossaDetalhe::msgPesagemEncerrada();
    t[QStringLiteral("msgMaisDeUmaOP")] = TF_PesagemDesossaDetalhe::msgMaisDeUmaOP();
    return t;
}

} // namespace

TEST(EstacaoTextos, EveryCaptionHasSpanishAndEnglish)
{
    StationFixture s;
    // The guard sets language 1 back on every exit, including a failed assertion, so the language
    // switched to here does not outlast the test.
    auto volta = qScopeGuard([] { DataModule_Library->siLangDispatcher_Main->setActiveLanguage(1); });
    TF_PesagemDesossaDetalhe *e = s.abrir(1001);
    ASSERT_NE(e, nullptr);
    const QMap<QString, QString> pt = textos(e);
    EXPECT_EQ(pt.value(QStringLiteral("window")), QStringLiteral("Detalhes Entrada Produção"));
    EXPECT_EQ(pt.value(QStringLiteral("B_Confirma")), QStringLiteral("F5 - &Confirma"));
    // Texts that read the same in the other language (or are no words).
    const QStringList iguais{QStringLiteral("..."), QStringLiteral("="), QStringLiteral("Terminal"), QStringLiteral("KG"),
                             QStringLiteral("0.000"),
                             QStringLiteral("F6-&Qual."),
                             QStringLiteral("Manual"), QStringLiteral("F12 - Manual ")};
    const QStringList iguaisEs{QStringLiteral("F1-&Abrir"), QStringLiteral("F5 - &Confirma"), QStringLiteral("F7-Pe&so"),
                               QStringLiteral("F9-&Tara"), QStringLiteral("F4-&Tipif."), QStringLiteral("F11-&Lote"),
                               QStringLiteral("Alt+F10-Et&iq."), QStringLiteral("Lote<Ctrl+F2>"), QStringLiteral("Tara"),
                               QStringLiteral("Bruto"), QStringLiteral("Etiqueta"), QStringLiteral("Registrado"),
                               QStringLiteral("Restante"), QStringLiteral("Recipiente"), QStringLiteral("Varas"),
                               QStringLiteral("Número"), QStringLiteral("Peso"), QStringLiteral("O.P."),
                               QStringLiteral("OP"), QStringLiteral("Código de Barras:")};
    for (int lingua : {2, 3}) {
        DataModule_Library->siLangDispatcher_Main->setActiveLanguage(lingua);
        // processEvents lets the language switch reach the widgets before their texts are read
        // again.
        QCoreApplication::processEvents();
        const QMap<QString, QString> outra = textos(e);
        for (auto it = pt.cbegin(); it != pt.cend(); ++it) {
            // Every text must exist in the other language. Unless exempt, it must also differ from
            // the language-1 text.
            EXPECT_FALSE(outra.value(it.key()).isEmpty()) << it.key().toStdString();
            if (!iguais.contains(it.value()) && !(lingua == 2 && iguaisEs.contains(it.value()))) {
                EXPECT_NE(outra.value(it.key()), it.value()) << lingua << ' ' << it.key().toStdString();
            }
        }
    }
    // The loop ends in language 3, English, where F1's button reads "F1-&Close".
    EXPECT_EQ(textos(e).value(QStringLiteral("SpeedButton10")), QStringLiteral("F1-&Close"));
}

TEST(EstacaoTextos, MissingDeviceSettingsAreSaidInTheHostsLanguage)
{
    StationFixture s;
    auto volta = qScopeGuard([] { DataModule_Library->siLangDispatcher_Main->setActiveLanguage(1); });
    // The settings ask for scale communication ("S") but set no port, so "Balança" reports a
    // missing port.
    TParametrizacaoPeriferico semPorta;
    semPorta.balancaComunicacao = QStringLiteral("S");
    const auto falta = [&] {
        // value(0) takes the first missing setting, or an empty string if none is reported.
        return FormaEntrada::faltasDeConfiguracao(FormaEntrada::Balanca, semPorta, QStringLiteral("ESTACAO-DEMO")).value(0);
    };
    // The same missing port is reported in each language with the terminal's name: language 1
    // Portuguese, 2 Spanish, 3 English.
    EXPECT_EQ(falta(), QStringLiteral("Terminal: ESTACAO-DEMO. É necessário configurar a porta da Balança em Parâmetros de Produção!!"));
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(2);
    EXPECT_EQ(falta(), QStringLiteral("Terminal: ESTACAO-DEMO. Es necesario configurar el puerto de la Balanza en Parámetros de Producción!!"));
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(3);
    EXPECT_EQ(falta(), QStringLiteral("Terminal: ESTACAO-DEMO. The Scale port must be set up in Production Parameters!!"));
}
