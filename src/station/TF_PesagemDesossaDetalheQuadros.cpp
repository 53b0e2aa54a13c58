// The weighing station: scale frames, the gross weight and the stable load.
#include "TF_PesagemDesossaDetalhe.h"

void TF_PesagemDesossaDetalhe::ComDataPacketBalancaPacket(QObject *Sender, const QString &Str)
{
    Q_UNUSED(Sender);
    Q_UNUSED(Str);
}

void TF_PesagemDesossaDetalhe::ssClientBalancaRead()
{
}

void TF_PesagemDesossaDetalhe::ssClientBalancaError(int &ErrorCode)
{
    ErrorCode = 0;
}

void TF_PesagemDesossaDetalhe::LeituraFixa(const QString &quadro)
{
    Q_UNUSED(quadro);
}

void TF_PesagemDesossaDetalhe::LeituraGenerica(const QString &vString)
{
    Q_UNUSED(vString);
}

bool TF_PesagemDesossaDetalhe::TestaReal(const QString &Linha)
{
    bool ok = false;
    Linha.trimmed().toDouble(&ok);
    return ok;
}

QString TF_PesagemDesossaDetalhe::extrairEntreCaracteres(const QString &inicio, const QString &fim, const QString &texto)
{
    Q_UNUSED(inicio);
    Q_UNUSED(fim);
    Q_UNUSED(texto);
    return QString();
}
