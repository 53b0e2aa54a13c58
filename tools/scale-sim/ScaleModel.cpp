/*
 * Parses text scripts into timed steps and plays them back as scale readings. lerRoteiro splits a
 * script and parses each step with lerPasso. definirRoteiro or definir loads steps and enters the
 * first one. Each call of ler first lets avancar move past any step whose time has run out, then
 * builds one reading from the current step. The step timer, the frame counter and the weighing
 * sequence carry over from call to call.
 */
#include "ScaleModel.h"

#include <QStringList>

bool ScaleModel::lerPasso(const QString &texto, Passo &passo, QString &erro)
{
    QString corpo = texto.trimmed();
    passo = Passo();
    const qsizetype arroba = corpo.indexOf(QLatin1Char('@'));
    if (arroba >= 0) {
        bool ok = false;
        const double s = corpo.mid(arroba + 1).toDouble(&ok);
        if (!ok || s < 0) {
            erro = QStringLiteral("bad duration in '%1'").arg(texto);
            return false;
        }
        passo.ms = int(s * 1000);
        corpo = corpo.left(arroba);
    }
    QString nome = corpo;
    QString valor;
    const qsizetype igual = corpo.indexOf(QLatin1Char('='));
    if (igual >= 0) {
        nome = corpo.left(igual);
        valor = corpo.mid(igual + 1);
    }
    nome = nome.trimmed().toLower();
    bool ok = true;
    if (!valor.isEmpty())
        passo.peso = valor.toDouble(&ok);
    if (!ok) {
        erro = QStringLiteral("bad weight in '%1'").arg(texto);
        return false;
    }
    if (nome == QLatin1String("empty"))
        passo.estado = Vazia;
    else if (nome == QLatin1String("moving"))
        passo.estado = Movendo;
    else if (nome == QLatin1String("stable"))
        passo.estado = Estavel;
    else if (nome == QLatin1String("removed"))
        passo.estado = Retirada;
    else {
        // A bare number such as "12.5" is a stable load. A name that is neither a state nor a
        // number fails, even when its value parsed.
        passo.peso = nome.toDouble(&ok);
        if (!ok) {
            erro = QStringLiteral("unknown step '%1'").arg(texto);
            return false;
        }
        passo.estado = Estavel;
    }
    return true;
}

bool ScaleModel::lerRoteiro(const QString &texto, QList<Passo> &passos, QString &erro)
{
    passos.clear();
    const QStringList partes = texto.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &p : partes) {
        Passo passo;
        if (!lerPasso(p, passo, erro))
            return false;
        passos.append(passo);
    }
    if (passos.isEmpty()) {
        erro = QStringLiteral("empty script");
        return false;
    }
    // A moving step without a weight moves around the next load.
    for (int i = 0; i < passos.size(); ++i) {
        // For example, "moving@1,stable=12.345@3" gives the moving step 12.345. With no later
        // stable step it stays 0, and ler then uses the small built-in values.
        if (passos[i].estado == Movendo && passos[i].peso == 0) {
            for (int j = i + 1; j < passos.size(); ++j) {
                if (passos[j].estado == Estavel) {
                    passos[i].peso = passos[j].peso;
                    break;
                }
            }
        }
    }
    return true;
}

void ScaleModel::definirRoteiro(const QList<Passo> &passos, bool repetir)
{
    m_passos = passos;
    m_repetir = repetir;
    entrar(0);
}

void ScaleModel::definir(Estado estado, double peso)
{
    // The single step has ms 0, and the list is cleared after entering it, so avancar returns at
    // once and the state holds until the next call.
    m_passos = {Passo{estado, peso, 0}};
    m_repetir = false;
    entrar(0);
    m_passos.clear();
}

void ScaleModel::entrar(int indice)
{
    // This is read before m_atual is replaced, so a removed step without a weight starts from the
    // load it follows: 12.345 after stable=12.345, or 0 after empty.
    const double pesoAnterior = m_atual.estado == Vazia ? 0 : m_atual.peso;
    m_indice = indice;
    m_atual = m_passos.value(indice);
    if (m_atual.estado == Retirada)
        m_pesoRetirado = m_atual.peso > 0 ? m_atual.peso : pesoAnterior;
    // Each new load at rest is a new weighing.
    if (m_atual.estado == Estavel && m_atual.peso != 0)
        ++m_sequencia;
    // A step's time counts from its entry, which happens inside ler, so time that runs past the
    // end of a step is not carried into the next one.
    m_relogio.start();
}

void ScaleModel::avancar()
{
    if (m_passos.isEmpty())
        return;
    // Steps with ms 0 never time out. After entrar restarts the timer, the new step's time has
    // only just begun.
    while (m_atual.ms > 0 && m_relogio.elapsed() >= m_atual.ms) {
        if (m_indice + 1 < m_passos.size())
            entrar(m_indice + 1);
        else if (m_repetir)
            entrar(0);
        else {
            // The last step stays; a removed load ends empty.
            if (m_atual.estado == Retirada)
                m_atual = Passo{Vazia, 0, 0};
            // With ms 0 the loop condition stays false, so later calls leave this last step in
            // place.
            m_atual.ms = 0;
            break;
        }
    }
}

Leitura ScaleModel::ler()
{
    avancar();
    ++m_quadro;
    Leitura l;
    l.sequencia = m_sequencia;
    switch (m_atual.estado) {
    case Vazia:
        l.peso = 0;
        l.estavel = true;
        break;
    case Estavel:
        l.peso = m_atual.peso;
        l.estavel = true;
        break;
    case Movendo: {
        static const double fatores[] = {0.55, 0.8, 0.93, 1.04, 0.98};
        static const double pequenos[] = {0.12, 0.3, 0.05, 0.21, 0.08};
        // With m_quadro at 1 through 5, a 10 kg moving load reads 8, 9.3, 10.4, 9.8 and 5.5, and
        // the cycle of five repeats. The counter is not reset between steps.
        const int k = int(m_quadro % 5);
        l.peso = m_atual.peso > 0 ? m_atual.peso * fatores[k] : pequenos[k];
        l.estavel = false;
        break;
    }
    case Retirada: {
        // The load falls linearly over the step's time, with a small wobble. For example, 12 kg
        // halfway through a 1000 ms step reads 6 times 0.9, 0.92 or 0.94. A removed step with ms 0
        // reads 0.
        const double fracao = m_atual.ms > 0 ? qBound(0.0, double(m_relogio.elapsed()) / m_atual.ms, 1.0) : 1.0;
        l.peso = m_pesoRetirado * (1.0 - fracao) * (0.9 + 0.02 * double(m_quadro % 3));
        l.estavel = false;
        break;
    }
    }
    return l;
}

QString ScaleModel::descricao() const
{
    // The array is indexed by Estado, so the names must follow the enum's order.
    static const char *const nomes[] = {"empty", "moving", "stable", "removed"};
    return QStringLiteral("%1 %2 seq %3").arg(QLatin1String(nomes[m_atual.estado])).arg(m_atual.peso).arg(m_sequencia);
}
