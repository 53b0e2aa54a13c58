/*
 * Converts between the numeric input forms and the letters recorded for them. It also picks the
 * form a station opens with, from the line default and the slaughter date, and turns "Manual" into
 * "Balança" for users without permission. Finally it lists the device settings a form still lacks.
 * Every function is a stateless static that takes and returns plain ints, so the result of
 * formaInicial can go straight into comPermissao and faltasDeConfiguracao.
 */
#include "station/rules/FormaEntrada.h"

#include <QCoreApplication>

namespace {

// Passes only when the variant converts to an int and that int is 1; a null or non-numeric value
// leaves ok false and fails.
bool igualUm(const QVariant &v)
{
    bool ok = false;
    const int n = v.toInt(&ok);
    return ok && n == 1;
}

} // namespace

QString FormaEntrada::letra(int forma)
{
    switch (forma) {
    case Balanca: return QStringLiteral("B");
    case Manual: return QStringLiteral("M");
    case Leitor: return QStringLiteral("L");
    case LeitorEBalanca: return QStringLiteral("A");
    // Any int outside 0..3 gives an empty string.
    default: return {};
    }
}

int FormaEntrada::formaInicial(const QVariant &formaEntradaPadrao, bool temDataAbate, int formaAtual)
{
    // An empty text is a null on the plant's server.
    QString padrao = formaEntradaPadrao.isNull() ? QString() : formaEntradaPadrao.toString();
    // Null and empty both fall back to "B", so a missing default opens in Balança unless a
    // slaughter date forces Leitor.
    if (padrao.isEmpty())
        padrao = QStringLiteral("B");
    // "A" is tested before the slaughter date, so it alone survives one: "M" with a date gives
    // Leitor (2), "A" with a date gives 3.
    if (padrao == QLatin1String("A"))
        return LeitorEBalanca;
    if (temDataAbate)
        return Leitor;
    if (padrao == QLatin1String("B"))
        return Balanca;
    if (padrao == QLatin1String("M"))
        return Manual;
    if (padrao == QLatin1String("L"))
        return Leitor;
    // A letter such as "X" with no slaughter date keeps the caller's formaAtual.
    return formaAtual;
}

bool FormaEntrada::manualPermitido(const QVariant &permitePesagemManual, const QVariant &pesagemManual)
{
    return igualUm(permitePesagemManual) && igualUm(pesagemManual);
}

int FormaEntrada::comPermissao(int forma, bool manualPermitido)
{
    // Only form 1 changes: (1, false) gives 0, while (2, false) stays 2.
    return forma == Manual && !manualPermitido ? Balanca : forma;
}

QStringList FormaEntrada::faltasDeConfiguracao(int forma, const TParametrizacaoPeriferico &parametros,
                                               const QString &nomeTerminal)
{
    const QString terminal = QStringLiteral("Terminal: ") + nomeTerminal;
    QStringList faltas;
    // A serial scale is flagged only when the workstation has serial ports (TerminalSemPortaSerial
    // 0). A balancaComunicacao other than "S" or "I" adds nothing.
    if (formaBalanca(forma)) {
        if (parametros.balancaComunicacao == QLatin1String("S") && parametros.PortaComunicacao.isEmpty()
            && parametros.TerminalSemPortaSerial == 0)
            faltas << terminal
                          + QStringLiteral(". ") + QCoreApplication::translate("FormaEntrada", "É necessário configurar a porta da Balança em Parâmetros de Produção!!");
        if (parametros.balancaComunicacao == QLatin1String("I") && parametros.balancaIP.isEmpty())
            faltas << terminal
                          + QStringLiteral(". ") + QCoreApplication::translate("FormaEntrada", "É necessário configurar o IP da Balança em Parâmetros de Produção!!");
    }
    // Form 3 with every device unset yields up to two entries, scale first and reader second; a
    // reader of type "L" needs no port.
    if (formaLeitor(forma) && parametros.PortaComunicacaoLeitor.isEmpty()
        && parametros.TipoLeitor != QLatin1String("L"))
        faltas << terminal
                      + QStringLiteral(". ") + QCoreApplication::translate("FormaEntrada", "É necessário configurar a porta do Leitor em Parâmetros de Produção!!");
    return faltas;
}
