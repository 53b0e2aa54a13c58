/*
 * Builds the port error once: the translated text naming the port and the cause, plus the UTF-8
 * copy that what() returns.
 */
#include "EPortaImpressao.h"

#include <QCoreApplication>

EPortaImpressao::EPortaImpressao(const QString &porta, const QString &causa, Etapa etapa, bool arquivoOuDispositivo)
    : m_porta(porta),
      m_causa(causa),
      m_etapa(etapa),
      m_arquivoOuDispositivo(arquivoOuDispositivo),
      m_message(QCoreApplication::translate("PortaImpressao", "Porta de impressão \"%1\": %2").arg(porta, causa)),
      m_utf8(m_message.toStdString())
{
}
