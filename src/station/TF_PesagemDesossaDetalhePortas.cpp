// The weighing station: the scales of the workstation, the choice of one and
// the opening of its serial port or network connection.
#include "TF_PesagemDesossaDetalhe.h"

#include "browser/TF_PesagemDesossa.h"
#include "devices/BalancaGenerica.h"
#include "devices/Rotinas.h"
#include "devices/TClientSocket.h"
#include "devices/TComDataPacket.h"
#include "devices/TComPort.h"
#include "framework/TDBLookupComboBox.h"
#include "session/ModalSeam.h"
#include "session/TSQLLines.h"

#include <QCheckBox>
#include <QLabel>

namespace {

// The workstation's scale ports (a serial port, or the address of a network
// scale), each with its first item.
TSQLLines portasBalanca()
{
    // Returns one row per distinct port: the serial port name, or "ip:port" for a network scale.
    // An item with neither value falls into a null port group. MIN keeps the lowest item id per
    // port. For example, items 5 and 9 on COM3 give the single row COM3, 5.
    return {
        QStringLiteral("SELECT X.PORTA, MIN(X.ID_PARAMETRO_BALANCA_ITEM) ID_PARAMETRO_BALANCA_ITEM"),
        QStringLiteral("  FROM (SELECT CASE WHEN I.PORTA IS NOT NULL THEN I.PORTA"),
        QStringLiteral("                    WHEN I.IP_PORTA IS NOT NULL THEN I.IP || ':' || I.IP_PORTA"),
        QStringLiteral("               END PORTA,"),
        QStringLiteral("               I.ID_PARAMETRO_BALANCA_ITEM"),
        QStringLiteral("          FROM ORVEX_PCP.PARAMETRO_BALANCA_ITEM I"),
        QStringLiteral("          JOIN ORVEX_PCP.PARAMETRO_BALANCA PB ON PB.ID_PARAMETRO_BALANCA = I.ID_PARAMETRO_BALANCA"),
        QStringLiteral("         WHERE PB.ESTACAO = :NOME_ESTACAO"),
        QStringLiteral("           AND PB.CODIGO_EMPRESA = :CODIGO_EMPRESA) X"),
        QStringLiteral(" GROUP BY X.PORTA"),
        QStringLiteral(" ORDER BY X.PORTA"),
    };
}

// A code of 0 yields an empty string, so a frame delimiter that is not configured stays unset.
QString caractere(qint32 codigo)
{
    return codigo == 0 ? QString() : QString(QChar(codigo));
}

} // namespace

// Builds the key that shares one device per physical port. Serial keys are trimmed and
// upper-cased, so " com3" and "COM3" both become "S:COM3". Network keys combine "I:", the trimmed
// host and the port number.
QString TF_PesagemDesossaDetalhe::chavePorta(const TParametrizacaoPeriferico &p)
{
    if (p.balancaComunicacao == QLatin1String("I"))
        return QStringLiteral("I:") + p.balancaIP.trimmed() + QLatin1Char(':') + QString::number(p.balancaIpPorta);
    return QStringLiteral("S:") + p.PortaComunicacao.trimmed().toUpper();
}

// Reuses the device already created for the same key. Otherwise it creates a serial port or a
// socket owned by the form, named after the current list size, so the third device becomes
// ComPortBalanca2 or ssClientBalanca2. Any other communication type returns nullptr and stores
// nothing.
QObject *TF_PesagemDesossaDetalhe::balancaDaPorta(const TParametrizacaoPeriferico &p)
{
    const QString chave = chavePorta(p);
    if (QObject *o = balancasPorPorta.value(chave))
        return o;
    // A port the list did not know (an item added while the station is open).
    QObject *novo = nullptr;
    if (p.balancaComunicacao == QLatin1String("S"))
        novo = new TComPort(QStringLiteral("ComPortBalanca%1").arg(FListaDeBalanca.size()), this);
    else if (p.balancaComunicacao == QLatin1String("I"))
        novo = new TClientSocket(QStringLiteral("ssClientBalanca%1").arg(FListaDeBalanca.size()), this);
    if (novo) {
        FListaDeBalanca.append(novo);
        balancasPorPorta.insert(chave, novo);
    }
    return novo;
}

void TF_PesagemDesossaDetalhe::montarListaBalancas()
{
    // The flag is set before the query. An empty result therefore warns only once and is never
    // queried again.
    if (listaBalancasMontada)
        return;
    listaBalancasMontada = true;
    const int empresa = linha(QStringLiteral("CODIGO_EMPRESA")).toInt();
    const QString terminal = F_PesagemDesossa ? F_PesagemDesossa->NomeTerminal : nomeTerminal;
    QList<int> itens;
    withTemporaryQuery([&](TQuery &q) {
        q.SQL = portasBalanca();
        q.ParamByName(QStringLiteral("NOME_ESTACAO")).setAsString(terminal);
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(empresa);
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            itens << q.FieldByName(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")).AsInteger();
    });
    if (itens.isEmpty()) {
        modalSeam().warning(this, tr(".:: Advertência ::."), msgSemBalancas());
        return;
    }
    // Loads each item's parameters to create its device. parametroPeriferico is left holding the
    // last item's settings.
    for (int item : std::as_const(itens)) {
        parametroPeriferico = buscarParametrizacaoPeriferico(empresa, terminal, item);
        balancaDaPorta(parametroPeriferico);
    }
}

QObject *TF_PesagemDesossaDetalhe::balancaDaLista(int indice) const
{
    // An index out of range gives nullptr rather than failing.
    return indice >= 0 && indice < FListaDeBalanca.size() ? FListaDeBalanca.at(indice) : nullptr;
}

void TF_PesagemDesossaDetalhe::cmbBalancaClick()
{
    // Detaches the packet reader first, so no frame from the previous port is decoded during the
    // switch. A terminal without a serial port leaves it detached.
    ComDataPacketBalanca->setComPort(nullptr);
    const QVariant item = cmbBalanca->KeyValue();
    if (!item.isNull())
        qryBalanca.Locate(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM"), item);
    const QString terminal = F_PesagemDesossa ? F_PesagemDesossa->NomeTerminal : nomeTerminal;
    parametroPeriferico = buscarParametrizacaoPeriferico(linha(QStringLiteral("CODIGO_EMPRESA")).toInt(), terminal,
                                                         item.isNull() ? 0 : item.toInt());
    if (parametroPeriferico.TerminalSemPortaSerial != 0)
        return;
    if (parametroPeriferico.TipoRotinaBalanca == QLatin1String("G"))
        configurarBalancaGenerica();
    abrirBalanca(parametroPeriferico);
    // Under the request protocol, the waiting label is shown and auto-confirm is hidden and
    // unchecked. Otherwise auto-confirm is shown and checked only for employees with the
    // automatic-weighing permission.
    if (usaProtocoloPedido()) {
        lblAguardandoPesagem->show();
        CheckBox1->setChecked(false);
        CheckBox1->hide();
    } else {
        if (permissaoFuncionario("PERMITIR_PESAGEM_DESOSSA_AUT")) {
            CheckBox1->show();
            CheckBox1->setChecked(true);
        }
        lblAguardandoPesagem->hide();
    }
}

// Takes the parameters by value, so the item id set below changes only this copy. The cadence is
// cleared and given the new scale's wait time before any frame arrives.
void TF_PesagemDesossaDetalhe::abrirBalanca(TParametrizacaoPeriferico parametros)
{
    cadencia.limpar();
    cadencia.setTempoEspera(parametros.TempoEspera);
    if (parametros.balancaComunicacao == QLatin1String("S")) {
        // A scale without its port is not opened (the input form says so).
        if (parametros.PortaComunicacao.trimmed().isEmpty())
            return;
        // The socket is closed before a serial scale is used.
        fecharPorta(ssClientBalanca);
        auto *porta = qobject_cast<TComPort *>(balancaDaPorta(parametros));
        if (!porta)
            return;
        // A different serial port that is still connected is closed. The same port is kept open.
        if (ComPortBalanca && ComPortBalanca != porta && ComPortBalanca->Connected())
            fecharPorta(ComPortBalanca);
        ComPortBalanca = porta;
        ComDataPacketBalanca->setComPort(ComPortBalanca);
        ComDataPacketBalanca->setStartString(caractere(parametros.CaracterInicio));
        ComDataPacketBalanca->setStopString(caractere(parametros.CaracterFim));
        abrirPortaBalanca(ComPortBalanca, parametros);
        if (qryBalanca.Active() && !qryBalanca.IsEmpty())
            parametros.id_parametro_balanca_item = qryBalanca.FieldByName(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")).Value();
        detectarPortaBalanca(parametros, ComPortBalanca);
    } else if (parametros.balancaComunicacao == QLatin1String("I")) {
        if (parametros.balancaIP.trimmed().isEmpty())
            return;
        // Connected to another scale's address: that one is let go.
        const bool outroEndereco = ssClientBalanca->Host() != parametros.balancaIP.trimmed()
                                   || ssClientBalanca->Port() != parametros.balancaIpPorta;
        if (ssClientBalanca->Active() && !outroEndereco)
            return;
        if (ComPortBalanca)
            fecharPorta(ComPortBalanca);
        abrirPortaBalanca(ssClientBalanca, parametros);
        verificarConexaoBalanca(ssClientBalanca);
    }
}

void TF_PesagemDesossaDetalhe::configurarBalancaGenerica()
{
    ::configurarBalancaGenerica(*objBalanca, parametroPeriferico);
}
