// What the stock-label and carcass-label readers share.
#include "LeituraEstoqueComum.h"

#include "LeituraEstoqueStatements.h"
#include "LotesPallet.h"
#include "TF_PesagemDesossaDetalhe.h"
#include "framework/TRadioGroup.h"

#include <QWidget>

namespace LeituraEstoque {

// A closed query counts as no lot, the same as an empty one, so campoLote never reads fields of a
// closed dataset.
bool loteLido(const TF_PesagemDesossaDetalhe &e)
{
    return e.Q_LoteEntrada.Active() && !e.Q_LoteEntrada.IsEmpty();
}

// A missing lot and a column absent from the query give the same invalid value. Callers therefore
// treat "CODIGO_SIF" not selected the same as no SIF.
QVariant campoLote(const TF_PesagemDesossaDetalhe &e, const QString &campo)
{
    if (!loteLido(e))
        return {};
    const TField *f = e.Q_LoteEntrada.FindField(campo);
    return f ? f->Value() : QVariant();
}

bool preenchido(const QVariant &v)
{
    return v.isValid() && !v.isNull() && v.toDouble() != 0;
}

bool formaLeitor(const TF_PesagemDesossaDetalhe &e)
{
    const int forma = e.cxRadioGroup1->ItemIndex();
    return forma == TF_PesagemDesossaDetalhe::feLeitor || forma == TF_PesagemDesossaDetalhe::feLeitorBalanca;
}

// An empty lot SIF accepts at once, with no query. Otherwise the order's SIF is cached under
// "order|programme", for example "1234|56". An empty result is cached too, so later boxes of the
// same pallet never query again. A missing order row reads as empty and accepts.
Veredicto verificarSif(TF_PesagemDesossaDetalhe &e)
{
    const QString doLote = campoLote(e, QStringLiteral("CODIGO_SIF")).toString().trimmed();
    if (doLote.isEmpty())
        return Veredicto::aceite();
    const QVariant tabela = TF_PesagemDesossaDetalhe::entrada(QStringLiteral("ID_TABELA_PCP"));
    const QVariant ordem = e.ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO"));
    // The boxes of a pallet being recorded ask it of the same order.
    const QString chave = ordem.toString() + QLatin1Char('|') + tabela.toString();
    const bool guardado = e.lotesPallet && e.lotesPallet->sifPorOrdem.contains(chave);
    const QString daOrdem = guardado ? e.lotesPallet->sifPorOrdem.value(chave) : withTemporaryQuery([&](TQuery &q) {
        q.SQL = LeituraEstoqueSQL::sifOrdem();
        q.ParamByName(QStringLiteral("id_ordem_producao")).setValue(ordem);
        q.ParamByName(QStringLiteral("id_tabela_pcp")).setValue(tabela);
        q.Open();
        return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("SIF")).AsString().trimmed();
    });
    if (e.lotesPallet && !guardado)
        e.lotesPallet->sifPorOrdem.insert(chave, daOrdem);
    if (daOrdem.isEmpty() || daOrdem == doLote)
        return Veredicto::aceite();
    const QString lote = QString::number(TF_PesagemDesossaDetalhe::entrada(QStringLiteral("ID_ORDEM_PRODUCAO")).toLongLong());
    return Veredicto::recusa(TF_PesagemDesossaDetalhe::tr("Não é permitido gravar o SIF %1!\rO lote de Matéria-Prima %2, "
                                                          "da Ordem de Produção %3 pertence ao SIF %4!")
                                 .arg(doLote, lote, QString::number(tabela.toLongLong()), daOrdem),
                             25, true);
}

// A null or unparsable value gives an invalid QDate and so an empty string. For example, 5 March
// 2024 gives "05/03/2024".
QString textoData(const QVariant &data)
{
    const QDate d = data.toDate();
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// Null, hidden, disabled and no-focus controls are ignored, so callers can pass any control
// without checking it first.
void focarControle(QWidget *controle)
{
    if (controle && controle->isVisible() && controle->isEnabled() && controle->focusPolicy() != Qt::NoFocus)
        controle->setFocus(Qt::OtherFocusReason);
}

} // namespace LeituraEstoque
