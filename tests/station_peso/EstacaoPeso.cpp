/*
 * Builds the weighing-station fixture and its scale helpers. The constructor rewrites the demo
 * settings through hostExec before any station opens. It also stores the highest weighing id, so
 * pesosGravados reads back only weighings made afterwards. The shown tests call the operator
 * helpers in a fixed order: abrir, then escolherForma, then abrirPesagem, with escolherBalanca
 * used to switch items.
 */
#include "EstacaoPeso.h"

#include "framework/TDBLookupComboBox.h"
#include "framework/TRadioGroup.h"

#include <gtest/gtest.h>

#include <QRadioButton>
#include <QToolButton>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

QByteArray quadroToledo(int gramas, bool estavel)
{
    // For 12340 grams, stable, this gives STX, '0', '0', '0', "012340", "000000", CR: 17
    // characters. rightJustified does not cut, so a weight of seven or more digits makes a longer
    // frame.
    return "\x02" "0" + QByteArray(1, estavel ? '0' : '8') + "0"
           + QByteArray::number(gramas).rightJustified(6, '0') + "000000\r";
}

void esperar(int ms)
{
    QElapsedTimer t;
    t.start();
    // Each pass handles events for at most 10 ms. Unlike aguardar, there is no condition, so the
    // full time is always spent.
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

EstacaoPeso::EstacaoPeso(const QString &usuario) : s(usuario)
{
    // Line 1 opens in "Balança" for order 1001; the reader types into the
    // screen, so no reader port is opened.
    s.hostExec(QStringLiteral("UPDATE ORVEX_PCP.LINHA_PRODUCAO SET FORMA_ENTRADA_PADRAO = 'B' WHERE ID_LINHA_PRODUCAO = 1"));
    s.hostExec(QStringLiteral("UPDATE ORVEX_PCP.ORDEM_PRODUCAO SET DATA_ABATE = NULL WHERE ID_ORDEM_PRODUCAO = 1001"));
    s.hostExec(QStringLiteral("UPDATE ORVEX_PCP.PARAMETRO_BALANCA SET TIPO_LEITOR = 'L', PORTA_LEITOR = NULL"
                              " WHERE ESTACAO = 'ESTACAO-DEMO'"));
    // The test loads weigh a few kilograms, far below 80 % of the order's
    // 60 kg hindquarter: without a minimum the confirmation takes them.
    s.hostExec(QStringLiteral("UPDATE ORVEX_PCP.PARAMETROS SET LIMITE_PESO_MINIMO = 0 WHERE CODIGO_EMPRESA = 1"));
    // No label read, no label to print: the weighing is recorded without one.
    s.hostExec(QStringLiteral("UPDATE ORVEX_PEC.DESTINO_ABATE SET IMPRIME_ETIQUETA = 0"));
    s.hostExec(QStringLiteral("UPDATE ORVEX_PCP.LINHA_PRODUCAO SET LOCALIZA_OP_SAID_PROD_CODBARRA = 0 WHERE ID_LINHA_PRODUCAO = 1"));
    // COALESCE gives 0 on an empty table, so every weighing then counts as new.
    m_ultimaPesagemAntes = s.hostValue(QStringLiteral("SELECT COALESCE(MAX(ID_PESAGEM_DESOSSA), 0) FROM ORVEX_PEC.PESAGEM_DESOSSA"))
                               .toLongLong();
}

TF_PesagemDesossaDetalhe *EstacaoPeso::abrir(int ordem)
{
    TF_PesagemDesossaDetalhe *e = s.abrir(ordem);
    // Lets events queued while the station opened run before the caller reads the screen.
    QCoreApplication::processEvents();
    return e;
}

void EstacaoPeso::escolherForma(int forma)
{
    QRadioButton *item = e()->cxRadioGroup1->Buttons(forma);
    // A failing ASSERT here returns only from this helper, and the calling test goes on.
    ASSERT_TRUE(item->isEnabled());
    item->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(e()->cxRadioGroup1->ItemIndex(), forma);
}

void EstacaoPeso::abrirPesagem()
{
    // Checked first because F1 toggles: on a weighing already open it would close it.
    ASSERT_EQ(e()->SpeedButton10->text(), TF_PesagemDesossaDetalhe::captionAbrir());
    s.tecla(Qt::Key_F1);
    ASSERT_EQ(e()->SpeedButton10->text(), TF_PesagemDesossaDetalhe::captionEncerrar());
    ASSERT_TRUE(e()->Pesando);
}

void EstacaoPeso::escolherBalanca(int item)
{
    e()->cmbBalanca->setKeyValue(item);
    ASSERT_EQ(e()->cmbBalanca->KeyValue().toInt(), item);
    // The station learns of the choice only through CloseUp, emitted by hand once the key is set.
    emit e()->cmbBalanca->CloseUp();
    QCoreApplication::processEvents();
}

QString EstacaoPeso::pesosGravados(int ordem)
{
    // Empty when there is no new weighing, which the tests poll for. A weight of 9.04 shows as
    // "9.040".
    return s.hostValue(QStringLiteral("SELECT COALESCE(string_agg(to_char(PESO, 'FM999990.000'), ',' ORDER BY NUMERO), '')"
                                      " FROM ORVEX_PEC.PESAGEM_DESOSSA WHERE ID_ORDEM_PRODUCAO = %1"
                                      "   AND ID_PESAGEM_DESOSSA > %2")
                                   .arg(ordem)
                                   .arg(m_ultimaPesagemAntes))
        .toString();
}
