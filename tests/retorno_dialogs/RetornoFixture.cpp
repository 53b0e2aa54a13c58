/*
 * Test fixture for the return dialogs. SetUp builds a station fixture (database and modal seam)
 * and then a demo return context whose peripheral parameters must be set up for station
 * "ESTACAO-DEMO". Helpers insert return rows with their lots, count rows, run a dialog through the
 * seam with scripted actions, send keys, and read the recorded messages. TearDown destroys the two
 * objects in the reverse order of SetUp.
 */
#include "RetornoFixture.h"

#include "devices/Rotinas.h"
#include "retorno/RetornoStatements.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>

ContextoDemo::ContextoDemo()
{
    parametros = buscarParametrizacaoPeriferico(1, QStringLiteral("ESTACAO-DEMO"));
    Q_ParametoCodigoBarras.Name = QStringLiteral("Q_ParametoCodigoBarras");
    Q_ParametoCodigoBarras.SQL = RetornoSQL::parametoCodigoBarras();
}

// Close comes first so that the query reopens with the new key and column.
void ContextoDemo::LocalizaParametros(double campo_chave, const QString &coluna_relacionada)
{
    Q_ParametoCodigoBarras.Close();
    Q_ParametoCodigoBarras.ParamByName(QStringLiteral("campo_chave")).setAsFloat(campo_chave);
    Q_ParametoCodigoBarras.ParamByName(QStringLiteral("coluna_relacionada")).setAsString(coluna_relacionada);
    Q_ParametoCodigoBarras.Open();
}

void RetornoDialogos::SetUp()
{
    s = std::make_unique<StationFixture>();
    retorno = std::make_unique<ContextoDemo>();
    ASSERT_TRUE(retorno->parametros.Parametrizado);
}

void RetornoDialogos::TearDown()
{
    retorno.reset();
    s.reset();
}

// Inserts a lot with weight 4.25 and 2 pieces, which the dialogs show as "4.250" and "2", then a
// return on ordem that was read from lot 101 and produced this lot. Values are spliced into the
// SQL text, so caixa must not contain a quote.
void RetornoDialogos::novoRetorno(int id, int lote, const QString &caixa, int expedido, int cancelado, int ordem)
{
    s->db.exec(QStringLiteral(
                   "insert into orvex_pcp.lote_entrada (id_lote_entrada, sequencial_produto, numero_caixa, peso,"
                   " quantidade, tara_total, data_producao, data_validade, expedido, cancelado, producao, desossa)"
                   " values (%1, 3, '%2', 4.25, 2, 0.5, current_date, current_date + 30, %3, %4, 1, 1)")
                   .arg(lote).arg(caixa).arg(expedido).arg(cancelado));
    s->db.exec(QStringLiteral("insert into orvex_pec.entrada_desossa_retorno (id_entrada_desossa_retorno,"
                              " id_ordem_producao, id_lote_entrada_lido, peso_retorno, qtde_pecas_retorno,"
                              " id_lote_entrada_retorno) values (%1, %2, 101, 4.25, 2, %3)")
                   .arg(id).arg(ordem).arg(lote));
}

int RetornoDialogos::retornos(int id)
{
    return valor(QStringLiteral("select count(*) from orvex_pec.entrada_desossa_retorno"
                                " where id_entrada_desossa_retorno = %1").arg(id)).toInt();
}

int RetornoDialogos::lotes(int lote)
{
    return valor(QStringLiteral("select count(*) from orvex_pcp.lote_entrada where id_lote_entrada = %1").arg(lote))
        .toInt();
}

// Queues the actions as the seam's next scripted step, then runs the dialog through the seam; the
// actions run while it is shown, and its result is returned.
int RetornoDialogos::mostrar(QDialog &dialogo, std::function<void(QDialog *)> acoes)
{
    s->seam.script << TRecordingModalSeam::run(std::move(acoes));
    QDialog *d = &dialogo;
    return s->seam.execDialog(d);
}

// Targets the application's focus widget when it belongs to d's window, otherwise d's own focus
// widget, otherwise d itself. Press and release are sent synchronously, then pending events are
// processed so that work queued by the key runs before the caller checks.
void RetornoDialogos::tecla(QDialog *d, int key)
{
    QWidget *alvo = QApplication::focusWidget();
    if (!alvo || alvo->window() != d)
        alvo = d->focusWidget() ? d->focusWidget() : d;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(alvo, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(alvo, &release);
    QCoreApplication::processEvents();
}

QStringList RetornoDialogos::mensagens() const
{
    QStringList t;
    for (const auto &m : s->seam.messages)
        t << QString(m.text).replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return t;
}

// True when any recorded message was shown as an error dialog.
bool RetornoDialogos::houveErro() const
{
    for (const auto &m : s->seam.messages)
        if (m.kind == TModalShown::ErrorDialog)
            return true;
    return false;
}
