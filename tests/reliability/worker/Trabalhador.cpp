/*
 * Drives a weighing-station dialog as its operator would. naEstacao takes the first
 * TF_PesagemDesossaDetalhe it is handed; preparar sets the form, product and rack; then each load
 * goes through pesar, lerPallet or estornar, which send weights to the scale simulator and wait
 * until the confirm button's clicked handler has counted a confirmation. A statement observer
 * counts the statements run while m_vigiando is set and sends SIGKILL at the chosen one. Results
 * are read through a second connection, so only committed rows reach stdout. Failures go to stderr
 * and keep the first failure code.
 */
#include "Trabalhador.h"

#include "framework/ModuleForm.h"
#include "framework/TRadioGroup.h"
#include "session/ModalSeam.h"
#include "session/StatementObserver.h"
#include "station/TF_PesagemDesossaDetalhe.h"
#include "support/Simulador.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

// Flushed at once, so a parent reading stdout has each id before this process may be killed.
void linha(const QString &texto)
{
    std::fputs(texto.toLocal8Bit().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Each message is prefixed with the process id, so the output of several workers can be told
// apart.
void aviso(const QString &texto)
{
    std::fprintf(stderr, "reliability-worker[%d]: %s\n", int(::getpid()), texto.toLocal8Bit().constData());
    std::fflush(stderr);
}

// Polls condition, running the event loop in slices of up to 10 ms so the station and the scale
// can act. The condition is tested before the deadline, so one already met returns true even with
// ms 0.
template <typename F>
bool aguardar(F condicao, int ms)
{
    const QDeadlineTimer prazo(ms);
    while (!condicao()) {
        if (prazo.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// A load for the station's limits: a hindquarter or forequarter on its
// trolley, 55 to 60 kg gross.
QString carga(QRandomGenerator &acaso)
{
    // bounded(5000) gives 0 to 4999, so loads run from 55.000 to 59.999 kg: a draw of 2345 gives
    // "57.345".
    return QString::number((55000 + acaso.bounded(5000)) / 1000.0, 'f', 3);
}

} // namespace

// m_acaso is seeded from opcoes.seed, so the same seed gives the same sequence of loads.
Trabalhador::Trabalhador(const OpcoesTrabalhador &opcoes, TRecordingModalSeam &seam, Simulador &balanca,
                         QSqlDatabase sessao)
    : m_opcoes(opcoes), m_seam(seam), m_balanca(balanca), m_sessao(sessao), m_acaso(opcoes.seed)
{
}

// Only the first failure sets the code; later ones are only logged. NadaGravado followed by
// SemResposta stays NadaGravado.
void Trabalhador::falhar(Codigo codigo, const QString &texto)
{
    if (m_codigo == Pronto)
        m_codigo = codigo;
    aviso(texto);
}

// Drives all the loads before it returns. Any other dialog, or a second station dialog while the
// first is held, is rejected. The return value is always Rejected.
int Trabalhador::naEstacao(QDialog *dialogo)
{
    auto *estacao = qobject_cast<TF_PesagemDesossaDetalhe *>(dialogo);
    if (!estacao || m_e) {
        // Another dialog the station opens: nobody answers it.
        aviso(QStringLiteral("dialog %1 rejected").arg(dialogo->objectName()));
        return QDialog::Rejected;
    }
    m_e = estacao;
    // The observer lives through the whole run. While a confirmation or a watched step is under
    // way it records the id the station has reserved, and it counts the statement only while
    // watching.
    const orvex::StatementObserver::Scope observador([this](const orvex::StatementEvent &ev) {
        if (!m_vigiando && !m_confirmando)
            return;
        // Each reserved id is added once, so m_ids holds this confirmation's ids in the order they
        // appeared.
        const qint64 id = qint64(m_e->idPesagemReservado);
        if (id > 0 && !m_ids.contains(id))
            m_ids << id;
        if (!m_vigiando)
            return;
        ++m_instrucoes;
        if (m_opcoes.trace)
            aviso(QStringLiteral("%1.%2 %3 %4 %5").arg(m_confirmacao).arg(m_instrucoes)
                      .arg(ev.dataset, ev.ok ? QStringLiteral("ok") : QStringLiteral("refused"),
                           ev.text.simplified().left(90)));
        // The count includes this statement, whose result the event already carries. SIGKILL
        // cannot be caught, so nothing after it runs in this process.
        if (m_confirmacao == m_opcoes.killIn && m_instrucoes == m_opcoes.killAt)
            ::kill(::getpid(), SIGKILL);
    });
    if (preparar()) {
        for (int i = 1; i <= m_opcoes.pieces; ++i) {
            // Reversal kinds take precedence over pallet kinds, so box-reversal goes through
            // estornar, which reads its pallet itself.
            const bool ok = m_opcoes.estorna() ? estornar(i) : m_opcoes.lePallet() ? lerPallet(i) : pesar(i);
            if (!ok && !m_opcoes.keepGoing)
                break;
            // Even with --keep-going, a station that stopped answering or a partly written load
            // ends the run.
            if (m_codigo == SemResposta || m_codigo == GravouParte)
                break;
        }
    }
    // Cleared so statements run while the dialog closes are neither counted nor able to trigger
    // the kill.
    m_confirmando = false;
    m_vigiando = false;
    // "done" is printed only when no failure was recorded.
    if (m_codigo == Pronto)
        linha(QStringLiteral("done"));
    m_e->close();
    QCoreApplication::processEvents();
    return QDialog::Rejected;
}

bool Trabalhador::preparar()
{
    m_e->PlayerErro = {QStringLiteral("/nonexistent/erro.wav"), true};
    m_e->PlayerOK = {QStringLiteral("/nonexistent/ok.wav"), true};
    m_e->show();
    m_e->activateWindow();
    QCoreApplication::processEvents();
    // The printer port is set only when the quartered print form exists.
    if (m_e->F_PesagemQuarteioImpressora)
        m_e->F_PesagemQuarteioImpressora->ComboBox1->setEditText(m_opcoes.printer);
    // Ordinary pallets are read in form "Leitor", tendal pallets and grouped
    // boxes in "Leitor e Balança", every other load in "Balança".
    const int forma = m_opcoes.kind == OpcoesTrabalhador::Tipo::Pallet ? TF_PesagemDesossaDetalhe::feLeitor
                      : m_opcoes.lePallet()                            ? TF_PesagemDesossaDetalhe::feLeitorBalanca
                                                                       : TF_PesagemDesossaDetalhe::feBalanca;
    // A missing or disabled button for the form ends preparation with FalhaPreparo.
    QRadioButton *botaoForma = m_e->cxRadioGroup1->Buttons(forma);
    if (!botaoForma || !botaoForma->isEnabled()) {
        falhar(FalhaPreparo, QStringLiteral("the form %1 is not offered").arg(forma));
        return false;
    }
    // Clicked only when another form is selected.
    if (m_e->cxRadioGroup1->ItemIndex() != forma)
        botaoForma->click();
    QCoreApplication::processEvents();
    if (!m_opcoes.product.isEmpty()) {
        m_e->Edit3->setText(m_opcoes.product);
        // setText moves no focus, so the exit handler is called directly to take the product.
        m_e->Edit3Exit();
    }
    if (m_opcoes.kind == OpcoesTrabalhador::Tipo::Gancheira) {
        if (!m_e->cbGancheira->isChecked())
            m_e->cbGancheira->click();
        // Three pieces on the hook, matching the three rows linhasPorCarga expects for a rack.
        m_e->SpinGancheira->setValue(3);
    }
    QCoreApplication::processEvents();
    // A pallet's read opens its weighing (an ordinary one is recorded in it).
    if (!m_opcoes.lePallet() && !abrirPesagem()) {
        mensagensDesde(0);
        falhar(FalhaPreparo, QStringLiteral("the weighing did not open"));
        return false;
    }
    // pressed comes before the station's clicked handling. For pallet kinds, watching was already
    // started by lerPallet and is left as it is. For Estorno only m_ids is reset: the plain load's
    // ids are still collected through m_confirmando, but its statements are not counted. Other
    // kinds start a new numbered confirmation at statement 0.
    QObject::connect(m_e->B_Confirma, &QAbstractButton::pressed, m_e, [this] {
        m_confirmando = true;
        if (m_opcoes.trace)
            aviso(QStringLiteral("F5: pesando %1 nova %2 agrupado %3 tendal %4 peso %5 forma %6")
                      .arg(m_e->Pesando).arg(m_e->Nova_Pesagem).arg(m_e->vLendoPalletAgrupadoPorLote)
                      .arg(m_e->vLendoPalletTendal).arg(m_e->Peso_Gravar).arg(m_e->cxRadioGroup1->ItemIndex()));
        // A pallet's statements are watched from its read on; a reversal's
        // plain load is not watched.
        if (m_opcoes.lePallet())
            return;
        m_ids.clear();
        if (m_opcoes.kind == OpcoesTrabalhador::Tipo::Estorno)
            return;
        m_vigiando = true;
        ++m_confirmacao;
        m_instrucoes = 0;
        m_ids.clear();
    });
    // After the station's own handler: the confirmation is over.
    QObject::connect(m_e->B_Confirma, &QAbstractButton::clicked, m_e, [this] { aoEnviar(); });
    // Messages shown while the station opened go to stderr.
    mensagensDesde(0);
    return true;
}

bool Trabalhador::abrirPesagem()
{
    // F1: the weighing opens (choosing the product may have opened it).
    if (!m_e->Pesando) {
        // sendEvent is synchronous; processEvents then handles what the key posted.
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QCoreApplication::sendEvent(m_e, &f1);
        QCoreApplication::processEvents();
    }
    return m_e->Pesando;
}

bool Trabalhador::pesar(int numero)
{
    // primeira marks this load's first message, so a failure prints only the messages this load
    // produced.
    const int antes = m_confirmadas;
    const int primeira = int(m_seam.messages.size());
    m_balanca.comando(QStringLiteral("weight ") + carga(m_acaso));
    if (!aguardar([&] { return m_confirmadas > antes; }, 60000)) {
        mensagensDesde(primeira);
        falhar(SemResposta, QStringLiteral("load %1 was not confirmed").arg(numero));
        return false;
    }
    // The code from before this load, so the --keep-going reset below applies only when this load
    // was the first failure.
    const Codigo antesDaCarga = m_codigo;
    // The ids the observer saw reserved, kept only if the check connection sees them, which means
    // they are committed.
    const QList<qint64> feitos = gravados(m_ids);
    m_ultimos = feitos;
    for (qint64 id : feitos)
        linha(QString::number(id));
    // Estorno prints its count in estornar, because the statements of its plain load are not
    // counted.
    if (m_opcoes.count && m_opcoes.kind != OpcoesTrabalhador::Tipo::Estorno)
        linha(QStringLiteral("statements %1").arg(m_instrucoes));
    bool ok = true;
    // A rack load expects 3 rows: 0 gives NadaGravado, while 1 or 2 give GravouParte.
    if (feitos.size() != m_opcoes.linhasPorCarga()) {
        mensagensDesde(primeira);
        falhar(feitos.isEmpty() ? NadaGravado : GravouParte,
               QStringLiteral("load %1 wrote %2 of %3 rows").arg(numero).arg(feitos.size()).arg(m_opcoes.linhasPorCarga()));
        // With --keep-going, a load that wrote nothing does not fail the run if nothing had failed
        // before.
        if (m_opcoes.keepGoing && feitos.isEmpty() && antesDaCarga == Pronto)
            m_codigo = Pronto;
        ok = false;
    }
    // The scale is emptied even after a failed load, so the next weight arrives as a new load.
    m_balanca.comando(QStringLiteral("empty"));
    if (!aguardarVazia()) {
        falhar(SemResposta, QStringLiteral("the scale did not empty"));
        return false;
    }
    return ok;
}

// Done once the weight label reads 0.000.
bool Trabalhador::aguardarVazia()
{
    // As long as a confirmation may take: on a loaded machine frames wait too.
    return aguardar([this] { return m_e->Label8->text() == QLatin1String("0.000"); }, 60000);
}

void Trabalhador::aoEnviar()
{
    // A click with no pressed before it is ignored, so each press counts at most one confirmation.
    if (!m_confirmando)
        return;
    m_confirmando = false;
    m_vigiando = false;
    if (m_opcoes.trace)
        aviso(QStringLiteral("confirmed %1 kg").arg(m_e->Peso_Gravar));
    ++m_confirmadas;
}

bool Trabalhador::lerPallet(int numero)
{
    // Labels follow the 1-based load number; loads past the last --code reuse the last label.
    // parse guarantees at least one label.
    const QString codigo = m_opcoes.codes.value(numero - 1, m_opcoes.codes.constLast());
    const int primeira = int(m_seam.messages.size());
    // Rows above this id after the read are taken as this load's, which holds only while one
    // worker uses the database.
    const qint64 desde = maiorId();
    // Before a box reversal the pallet's statements are not watched: the
    // reversal is.
    m_vigiando = !m_opcoes.estorna();
    if (m_vigiando)
        ++m_confirmacao;
    m_instrucoes = 0;
    m_ids.clear();
    ModuleForm::guarded([&] { m_e->LerCodigoBarraAcumulado(codigo); });
    QCoreApplication::processEvents();
    // An ordinary pallet is recorded by the read itself and needs no weight on the scale.
    if (m_opcoes.kind != OpcoesTrabalhador::Tipo::Pallet) {
        const bool tendal = m_opcoes.tendal();
        // The flag shows the station took the label; without it nothing was written.
        if (!(tendal ? m_e->vLendoPalletTendal : m_e->vLendoPalletAgrupadoPorLote)) {
            m_vigiando = false;
            mensagensDesde(primeira);
            falhar(NadaGravado, QStringLiteral("label %1 was not taken").arg(codigo));
            return false;
        }
        // The whole tendal pallet on the scale; 25 kg of the grouped boxes.
        double liquido = 25.0;
        // The tendal weight is PESO_TOTAL from the pallet's first row, while grouped boxes use 25
        // kg. The tare is added on top, so 25 kg with a 2.5 kg tare sends "27.500".
        if (tendal) {
            m_e->cdsPalletTendal.First();
            liquido = m_e->cdsPalletTendal.FieldByName(QStringLiteral("PESO_TOTAL")).AsFloat();
        }
        const int antes = m_confirmadas;
        m_balanca.comando(QStringLiteral("weight ") + QString::number(liquido + m_e->taraTotal(), 'f', 3));
        if (!aguardar([&] { return m_confirmadas > antes; }, 60000)) {
            m_vigiando = false;
            mensagensDesde(primeira);
            falhar(SemResposta, QStringLiteral("the weight of %1 was not confirmed").arg(codigo));
            return false;
        }
    }
    m_vigiando = false;
    // Taken from the database rather than the observer, because one pallet may write several rows.
    const QList<qint64> feitos = idsDesde(desde);
    m_ultimos = feitos;
    for (qint64 id : feitos)
        linha(QString::number(id));
    // For box-reversal the pallet's statements were not counted; estornar prints the reversal's
    // count instead.
    if (m_opcoes.count && !m_opcoes.estorna())
        linha(QStringLiteral("statements %1").arg(m_instrucoes));
    bool ok = true;
    // Any number of rows above zero is accepted here; the pallet's box count is not checked.
    if (feitos.isEmpty()) {
        mensagensDesde(primeira);
        falhar(NadaGravado, QStringLiteral("label %1 wrote nothing").arg(codigo));
        ok = false;
    }
    if (m_opcoes.kind != OpcoesTrabalhador::Tipo::Pallet) {
        m_balanca.comando(QStringLiteral("empty"));
        if (!aguardarVazia()) {
            falhar(SemResposta, QStringLiteral("the scale did not empty"));
            return false;
        }
    }
    return ok;
}

bool Trabalhador::estornar(int numero)
{
    const bool caixa = m_opcoes.kind == OpcoesTrabalhador::Tipo::EstornoCaixa;
    // The reversal targets the last id reported for this load, so a load that failed or reported
    // nothing is not reversed.
    if (!(caixa ? lerPallet(numero) : pesar(numero)) || m_ultimos.isEmpty())
        return false;
    const qint64 id = m_ultimos.constLast();
    const int primeira = int(m_seam.messages.size());
    // "Deseja estornar a ultima pesagem?": Yes, the first of its buttons.
    m_vigiando = true;
    ++m_confirmacao;
    m_instrucoes = 0;
    m_ids.clear();
    ModuleForm::guarded([&] { m_e->SpeedButton11Click(); });
    QCoreApplication::processEvents();
    m_vigiando = false;
    if (m_opcoes.count)
        linha(QStringLiteral("statements %1").arg(m_instrucoes));
    // The reversal worked only if the check connection no longer sees the row; if it is still
    // there, the code is NadaGravado.
    if (!gravados({id}).isEmpty()) {
        mensagensDesde(primeira);
        falhar(NadaGravado, QStringLiteral("weighing %1 was not reversed").arg(id));
        return false;
    }
    linha(QStringLiteral("reversed %1").arg(id));
    // The reversal closed the weighing: open it again for the next load (a
    // pallet's read opens its own).
    if (!caixa && !abrirPesagem()) {
        mensagensDesde(primeira);
        falhar(FalhaPreparo, QStringLiteral("the weighing did not open again"));
        return false;
    }
    return true;
}

// A second connection, cloned from the station's session under the name worker_check, is made once
// and reused, and reopened whenever it is closed. Being another session, it sees only committed
// rows.
QSqlDatabase Trabalhador::verificacao() const
{
    const QString nome = QStringLiteral("worker_check");
    QSqlDatabase db = QSqlDatabase::database(nome, false);
    if (!db.isValid()) {
        db = QSqlDatabase::cloneDatabase(m_sessao, nome);
        db.setConnectOptions(QStringLiteral("connect_timeout=10;application_name=reliability-worker"));
        db.setPassword(m_opcoes.password);
    }
    if (!db.isOpen())
        db.open(m_opcoes.user, m_opcoes.password);
    return db;
}

qint64 Trabalhador::maiorId() const
{
    QSqlQuery q(verificacao());
    // coalesce gives 0 on an empty table, so every row written afterwards counts as new.
    if (q.exec(QStringLiteral("select coalesce(max(id_pesagem_desossa), 0) from orvex_pec.pesagem_desossa")) && q.next())
        return q.value(0).toLongLong();
    // A failed check also returns 0.
    aviso(QStringLiteral("check failed: ") + q.lastError().text());
    return 0;
}

// Weighings other sessions see above `id` (one worker per database in the
// pallet trials: they are this load's).
QList<qint64> Trabalhador::idsDesde(qint64 id) const
{
    QList<qint64> ids;
    QSqlQuery q(verificacao());
    q.prepare(QStringLiteral("select id_pesagem_desossa from orvex_pec.pesagem_desossa"
                             " where id_pesagem_desossa > ? order by 1"));
    q.addBindValue(id);
    // A failed query logs and gives an empty list, which lerPallet reports as NadaGravado.
    if (!q.exec())
        aviso(QStringLiteral("check failed: ") + q.lastError().text());
    while (q.next())
        ids << q.value(0).toLongLong();
    return ids;
}

// The ids among `ids` that another session sees: committed.
QList<qint64> Trabalhador::gravados(const QList<qint64> &ids) const
{
    QSqlDatabase db = verificacao();
    QList<qint64> feitos;
    // A server restarting meanwhile is waited for (up to a minute), so a
    // weighing it committed is not taken for one that wrote nothing.
    QElapsedTimer prazo;
    prazo.start();
    // Each attempt reopens the connection if needed and checks every id afresh, waiting 500 ms
    // between tries. A failed query closes the connection so the next attempt reconnects. After a
    // minute, whatever the last attempt gathered is returned.
    for (int tentativa = 0; prazo.elapsed() < 60000; ++tentativa) {
        if (tentativa > 0)
            QThread::msleep(500);
        if (!db.isOpen() && !db.open(m_opcoes.user, m_opcoes.password))
            continue;
        QSqlQuery q(db);
        q.prepare(QStringLiteral("select 1 from orvex_pec.pesagem_desossa where id_pesagem_desossa = ?"));
        bool ok = true;
        feitos.clear();
        for (qint64 id : ids) {
            q.addBindValue(id);
            if (!q.exec()) {
                ok = false;
                break;
            }
            if (q.next())
                feitos << id;
        }
        if (ok)
            return feitos;
        aviso(QStringLiteral("check failed: ") + q.lastError().text());
        db.close();
    }
    return feitos;
}

// Prints every dialog message from index primeira on, so a failure shows what the operator saw
// during that step.
void Trabalhador::mensagensDesde(int primeira) const
{
    for (int i = primeira; i < m_seam.messages.size(); ++i)
        aviso(QStringLiteral("message: ") + m_seam.messages[i].text.simplified());
}
