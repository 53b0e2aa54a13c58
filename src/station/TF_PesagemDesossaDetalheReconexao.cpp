// The weighing station: a confirmation cut by a lost connection (server
// restarted, session ended). The server rolled back whatever was not
// committed; only the commit's own answer can be lost after the weighing was
// recorded. The weighing's id was taken before its transaction, so the new
// session can tell which of the two happened.
#include "TF_PesagemDesossaDetalhe.h"

#include "session/EDatabaseError.h"
#include "session/ModalSeam.h"
#include "session/TQuery.h"

#include <QMessageBox>

namespace {

bool pesagemNoServidor(double idPesagem)
{
    return withTemporaryQuery([&](TQuery &q) {
        q.SQL.Add(QStringLiteral("SELECT COUNT(*) AS QTDE FROM ORVEX_PEC.PESAGEM_DESOSSA"));
        q.SQL.Add(QStringLiteral(" WHERE ID_PESAGEM_DESOSSA = :ID_PESAGEM_DESOSSA"));
        q.ParamByName(QStringLiteral("ID_PESAGEM_DESOSSA")).setAsFloat(idPesagem);
        q.Open();
        return q.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0;
    });
}

} // namespace

bool TF_PesagemDesossaDetalhe::conexaoPerdida(std::exception_ptr erro)
{
    try {
        if (erro)
            std::rethrow_exception(erro);
    } catch (const EDatabaseError &e) {
        return e.connectionLost();
    } catch (...) {
    }
    return false;
}

int TF_PesagemDesossaDetalhe::situacaoPesagem(double idPesagem)
{
    // The first read may be the one that finds the connection gone; the
    // second runs on the session opened again.
    for (int tentativa = 0; tentativa < 2; ++tentativa) {
        try {
            return pesagemNoServidor(idPesagem) ? 1 : 0;
        } catch (const EDatabaseError &e) {
            if (!e.connectionLost())
                return -1;
        }
    }
    return -1;
}

TF_PesagemDesossaDetalhe::ResultadoRegistro TF_PesagemDesossaDetalhe::informarQuedaConexao(const QString &erro,
                                                                                           double idPesagem)
{
    const QString id = QString::number(idPesagem, 'f', 0);
    int situacao = 0;
    QString veredito;
    if (idPesagem <= 0) {
        // No id taken yet: nothing of this weighing was written.
        veredito = msgProcessoCancelado();
    } else {
        // A transaction still to be rolled back (a reading's) went with the
        // connection, and the weighing in it.
        const TDatabase banco;
        situacao = banco.ConnectionLost() && banco.InTransaction() ? 0 : situacaoPesagem(idPesagem);
        veredito = situacao == 1   ? msgPesagemGravadaAposQueda(id)
                   : situacao == 0 ? msgPesagemCanceladaAposQueda(id)
                                   : msgPesagemIncertaAposQueda(id);
    }
    modalSeam().messageBox(this, QMessageBox::Critical, tituloErroConfirmacao(), erro + QLatin1Char('\r') + veredito,
                           QMessageBox::Ok);
    return situacao == 1 ? ResultadoRegistro::Gravado : ResultadoRegistro::Excecao;
}

QString TF_PesagemDesossaDetalhe::msgPesagemGravadaAposQueda(const QString &idPesagem)
{
    return tr("A conexão com o banco de dados foi restabelecida: a pesagem %1 foi gravada. "
              "Não confirme esta pesagem novamente.")
        .arg(idPesagem);
}

QString TF_PesagemDesossaDetalhe::msgPesagemCanceladaAposQueda(const QString &idPesagem)
{
    return tr("A conexão com o banco de dados foi restabelecida: a pesagem %1 não foi gravada. "
              "Processo cancelado, confirme a pesagem novamente.")
        .arg(idPesagem);
}

QString TF_PesagemDesossaDetalhe::msgPesagemIncertaAposQueda(const QString &idPesagem)
{
    return tr("A conexão com o banco de dados não pôde ser restabelecida: não se sabe se a pesagem %1 foi gravada. "
              "Verifique antes de confirmar novamente.")
        .arg(idPesagem);
}
