#include "Trabalhador.h"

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

void linha(const QString &texto)
{
    std::fputs(texto.toLocal8Bit().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void aviso(const QString &texto)
{
    std::fprintf(stderr, "reliability-worker[%d]: %s\n", int(::getpid()), texto.toLocal8Bit().constData());
    std::fflush(stderr);
}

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
    return QString::number((55000 + acaso.bounded(5000)) / 1000.0, 'f', 3);
}

} // namespace

Trabalhador::Trabalhador(const OpcoesTrabalhador &opcoes, TRecordingModalSeam &seam, Simulador &balanca,
                         QSqlDatabase sessao)
    : m_opcoes(opcoes), m_seam(seam), m_balanca(balanca), m_sessao(sessao), m_acaso(opcoes.seed)
{
}

void Trabalhador::falhar(Codigo codigo, const QString &texto)
{
    if (m_codigo == Pronto)
        m_codigo = codigo;
    aviso(texto);
}

int Trabalhador::naEstacao(QDialog *dialogo)
{
    auto *estacao = qobject_cast<TF_PesagemDesossaDetalhe *>(dialogo);
    if (!estacao || m_e) {
        // Another dialog the station opens: nobody answers it.
        aviso(QStringLiteral("dialog %1 rejected").arg(dialogo->objectName()));
        return QDialog::Rejected;
    }
    m_e = estacao;
    const orvex::StatementObserver::Scope observador([this](const orvex::StatementEvent &ev) {
        if (!m_confirmando)
            return;
        ++m_instrucoes;
        const qint64 id = qint64(m_e->idPesagemReservado);
        if (id > 0 && !m_ids.contains(id))
            m_ids << id;
        if (m_opcoes.trace)
            aviso(QStringLiteral("%1.%2 %3 %4 %5").arg(m_confirmacao).arg(m_instrucoes)
                      .arg(ev.dataset, ev.ok ? QStringLiteral("ok") : QStringLiteral("refused"),
                           ev.text.simplified().left(90)));
        if (m_confirmacao == m_opcoes.killIn && m_instrucoes == m_opcoes.killAt)
            ::kill(::getpid(), SIGKILL);
    });
    if (preparar()) {
        for (int i = 1; i <= m_opcoes.pieces; ++i) {
            if (!pesar(i) && !m_opcoes.keepGoing)
                break;
            if (m_codigo == SemResposta || m_codigo == GravouParte)
                break;
        }
    }
    m_confirmando = false;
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
    if (m_e->F_PesagemQuarteioImpressora)
        m_e->F_PesagemQuarteioImpressora->ComboBox1->setEditText(m_opcoes.printer);
    QRadioButton *balanca = m_e->cxRadioGroup1->Buttons(TF_PesagemDesossaDetalhe::feBalanca);
    if (!balanca || !balanca->isEnabled()) {
        falhar(FalhaPreparo, QStringLiteral("the form \"Balança\" is not offered"));
        return false;
    }
    if (m_e->cxRadioGroup1->ItemIndex() != TF_PesagemDesossaDetalhe::feBalanca)
        balanca->click();
    QCoreApplication::processEvents();
    if (!m_opcoes.product.isEmpty()) {
        m_e->Edit3->setText(m_opcoes.product);
        m_e->Edit3Exit();
    }
    if (m_opcoes.kind == OpcoesTrabalhador::Tipo::Gancheira) {
        if (!m_e->cbGancheira->isChecked())
            m_e->cbGancheira->click();
        m_e->SpinGancheira->setValue(3);
    }
    QCoreApplication::processEvents();
    // F1: the weighing opens (choosing the product may have opened it).
    if (!m_e->Pesando) {
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QCoreApplication::sendEvent(m_e, &f1);
        QCoreApplication::processEvents();
    }
    if (!m_e->Pesando) {
        mensagensDesde(0);
        falhar(FalhaPreparo, QStringLiteral("the weighing did not open"));
        return false;
    }
    QObject::connect(m_e->B_Confirma, &QAbstractButton::pressed, m_e, [this] {
        m_confirmando = true;
        ++m_confirmacao;
        m_instrucoes = 0;
        m_ids.clear();
    });
    // After the station's own handler: the confirmation is over.
    QObject::connect(m_e->B_Confirma, &QAbstractButton::clicked, m_e, [this] { aoEnviar(); });
    mensagensDesde(0);
    return true;
}

bool Trabalhador::pesar(int numero)
{
    const int antes = m_confirmadas;
    const int primeira = int(m_seam.messages.size());
    m_balanca.comando(QStringLiteral("weight ") + carga(m_acaso));
    if (!aguardar([&] { return m_confirmadas > antes; }, 60000)) {
        mensagensDesde(primeira);
        falhar(SemResposta, QStringLiteral("load %1 was not confirmed").arg(numero));
        return false;
    }
    const Codigo antesDaCarga = m_codigo;
    const QList<qint64> feitos = gravados(m_ids);
    for (qint64 id : feitos)
        linha(QString::number(id));
    if (m_opcoes.count)
        linha(QStringLiteral("statements %1").arg(m_instrucoes));
    bool ok = true;
    if (feitos.size() != m_opcoes.linhasPorCarga()) {
        mensagensDesde(primeira);
        falhar(feitos.isEmpty() ? NadaGravado : GravouParte,
               QStringLiteral("load %1 wrote %2 of %3 rows").arg(numero).arg(feitos.size()).arg(m_opcoes.linhasPorCarga()));
        if (m_opcoes.keepGoing && feitos.isEmpty() && antesDaCarga == Pronto)
            m_codigo = Pronto;
        ok = false;
    }
    m_balanca.comando(QStringLiteral("empty"));
    if (!aguardarVazia()) {
        falhar(SemResposta, QStringLiteral("the scale did not empty"));
        return false;
    }
    return ok;
}

bool Trabalhador::aguardarVazia()
{
    // As long as a confirmation may take: on a loaded machine frames wait too.
    return aguardar([this] { return m_e->Label8->text() == QLatin1String("0.000"); }, 60000);
}

void Trabalhador::aoEnviar()
{
    if (!m_confirmando)
        return;
    m_confirmando = false;
    ++m_confirmadas;
}

// The ids among `ids` that another session sees: committed.
QList<qint64> Trabalhador::gravados(const QList<qint64> &ids) const
{
    const QString nome = QStringLiteral("worker_check");
    QSqlDatabase db = QSqlDatabase::database(nome, false);
    if (!db.isValid()) {
        db = QSqlDatabase::cloneDatabase(m_sessao, nome);
        db.setConnectOptions(QStringLiteral("connect_timeout=10;application_name=reliability-worker"));
        db.setPassword(m_opcoes.password);
    }
    QList<qint64> feitos;
    // A server restarting meanwhile is waited for (up to a minute), so a
    // weighing it committed is not taken for one that wrote nothing.
    QElapsedTimer prazo;
    prazo.start();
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

void Trabalhador::mensagensDesde(int primeira) const
{
    for (int i = primeira; i < m_seam.messages.size(); ++i)
        aviso(QStringLiteral("message: ") + m_seam.messages[i].text.simplified());
}
