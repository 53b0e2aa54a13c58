// The weighing station: the barcode reader's port and keys, the lot of a box
// number and the lot checks the label readers share, and how a refusal leaves
// the station.
#include "TF_PesagemDesossaDetalhe.h"

#include "LotesPallet.h"

#include "LeituraStatements.h"
#include "devices/Rotinas.h"
#include "devices/TComPort.h"
#include "devices/TComSetupDialog.h"
#include "dialogs/U_Mensagem.h"
#include "framework/TRadioGroup.h"
#include "session/U_RotinasLibrary.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <functional>

namespace {

// Keys pressed in one control, offered to a handler before anything else
// sees them (the form's own keys included); the handler says whether it
// used the key.
class FiltroTeclaEtiqueta : public QObject
{
public:
    // The filter is parented to the watched control, so Qt deletes it together with that control.
    FiltroTeclaEtiqueta(QWidget *controle, std::function<bool(QKeyEvent *)> handler)
        : QObject(controle)
        , m_controle(controle)
        , m_handler(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Installed on the application, the filter sees every object's events. Anything but a key
        // press aimed at this control passes on untouched.
        if (watched != m_controle || event->type() != QEvent::KeyPress)
            return false;
        // Returning true swallows the key, so neither the control nor the form receives it.
        return m_handler(static_cast<QKeyEvent *>(event));
    }

private:
    QWidget *m_controle;
    std::function<bool(QKeyEvent *)> m_handler;
};

QVariant campoLote(const TQuery &q, const QString &campo)
{
    // A closed or empty query gives an invalid QVariant, which callers turn into 0 or an empty
    // string.
    if (!q.Active() || q.IsEmpty())
        return {};
    return q.FieldByName(campo).Value();
}

} // namespace

// Only the SQL text is set; each query is bound and opened later, when it is used.
void TF_PesagemDesossaDetalhe::definirConsultasLeitura()
{
    Q_LoteEntrada.SQL = LeituraSQL::loteEntrada();
    Q_HistoricoBloqueioLoteEntrada.SQL = LeituraSQL::historicoBloqueioLoteEntrada();
    Q_VerificaQuarteioAutomatico.SQL = LeituraSQL::verificaQuarteioAutomatico();
    Q_BuscaProdutoQuarteio.SQL = LeituraSQL::buscaProdutoQuarteio();
    Q_VerificaGancheira.SQL = LeituraSQL::verificaGancheira();
    Q_EtiquetasGancheira.SQL = LeituraSQL::etiquetasGancheira();
}

void TF_PesagemDesossaDetalhe::ligarEventosLeitura()
{
    // The port event and the key handler both run inside guarded.
    connect(ComPortLeitor, &TComPort::AfterOpen, this, [this] { guarded([this] { ComPortLeitorAfterOpen(); }); });
    // The label box sees F3 before the form's keys do.
    auto *filtro = new FiltroTeclaEtiqueta(Edit6, [this](QKeyEvent *e) {
        bool usada = false;
        guarded([&] { usada = Edit6KeyDown(e); });
        return usada;
    });
    // Installed on qApp rather than on Edit6, so it runs before the form's own key handling. The
    // watched-object test in eventFilter keeps it limited to Edit6.
    qApp->installEventFilter(filtro);
}

bool TF_PesagemDesossaDetalhe::Edit6KeyDown(QKeyEvent *event)
{
    // Acts only on F3 and only while btnOp is visible. Any other key returns false and reaches
    // Edit6 as usual.
    if (event->key() != Qt::Key_F3 || btnOp->isHidden())
        return false;
    btnOp->click();
    return true;
}

void TF_PesagemDesossaDetalhe::B_ConfLeitorClick()
{
    // Only TipoLeitor "S" has a port to configure; every other reader type returns at once.
    if (parametroPeriferico.TipoLeitor != QLatin1String("S"))
        return;
    // The port is closed before the setup dialog opens. It is reopened after the settings are
    // written to PORT.INI in PastaTemp, and its buffers are then cleared.
    if (ComPortLeitor->Connected())
        ComPortLeitor->Close();
    mostrarConfiguracaoPorta(*ComPortLeitor, this);
    gravarConfiguracaoPorta(ComPortLeitor, PastaTemp, QStringLiteral("PORT.INI"));
    ComPortLeitor->Open();
    ComPortLeitor->ClearBuffer(true, true);
}

void TF_PesagemDesossaDetalhe::ComPortLeitorAfterOpen()
{
    ComPortLeitor->ClearBuffer(true, true);
}

void TF_PesagemDesossaDetalhe::desmontarPallet(double id_pallet)
{
    withTemporaryQuery([id_pallet](TQuery &q) {
        q.SQL = LeituraSQL::desmontarPallet();
        q.ParamByName(QStringLiteral("id_pallet")).setAsFloat(id_pallet);
        q.ExecSQL();
    });
}

void TF_PesagemDesossaDetalhe::abrirLoteEntrada(const QString &numeroCaixa)
{
    // The parameters are bound before the pallet cache is asked, so the query holds the same
    // parameters whether the cache or the database answers. When the cache answers, the query is
    // not opened here.
    Q_LoteEntrada.Close();
    Q_LoteEntrada.ParamByName(QStringLiteral("codigo_empresa")).setValue(linha(QStringLiteral("CODIGO_EMPRESA")));
    Q_LoteEntrada.ParamByName(QStringLiteral("numero_caixa")).setAsString(numeroCaixa);
    // A box of the pallet being recorded was read with the others.
    if (lotesPallet && lotesPallet->abrirLote(Q_LoteEntrada, numeroCaixa))
        return;
    Q_LoteEntrada.Open();
    Q_LoteEntrada.First();
}

bool TF_PesagemDesossaDetalhe::imprimeEmpresa()
{
    return campoLote(Q_ParametroNumeroEtiqueta, QStringLiteral("IMPRIME_EMPRESA")).toInt() == 1;
}

CorteNumeroCaixa TF_PesagemDesossaDetalhe::cortarNumeroCaixa(const QString &codigo, bool comFabrica)
{
    // The layout of the code's length, all its items; the factory code counts
    // only where the caller asks for it and the company prints it.
    const CodigoBarras cb(codigo);
    // The boxes of a pallet being recorded share the layout of their length.
    if (lotesPallet && lotesPallet->layoutsPorTamanho.contains(cb.tamanho()))
        return cb.cortarNumeroCaixa(lotesPallet->layoutsPorTamanho.value(cb.tamanho()), comFabrica && imprimeEmpresa());
    // LocalizaParametros fills Q_ParametoCodigoBarras for this length; its rows are copied in
    // query order into the layout list.
    LocalizaParametros(cb.tamanho(), QString());
    QList<ItemParametroCodigoBarras> itens;
    for (Q_ParametoCodigoBarras.First(); !Q_ParametoCodigoBarras.Eof(); Q_ParametoCodigoBarras.Next()) {
        ItemParametroCodigoBarras item;
        item.colunaRelacionada = Q_ParametoCodigoBarras.FieldByName(QStringLiteral("COLUNA_RELACIONADA")).AsString().trimmed();
        item.posicao = Q_ParametoCodigoBarras.FieldByName(QStringLiteral("POSICAO")).AsInteger();
        item.qtdDigitos = Q_ParametoCodigoBarras.FieldByName(QStringLiteral("QTD_DIGITOS")).AsInteger();
        itens << item;
    }
    if (lotesPallet)
        lotesPallet->layoutsPorTamanho.insert(cb.tamanho(), itens);
    return cb.cortarNumeroCaixa(itens, comFabrica && imprimeEmpresa());
}

bool TF_PesagemDesossaDetalhe::loteEncontrado() const
{
    return Q_LoteEntrada.Active() && !Q_LoteEntrada.IsEmpty();
}

Veredicto TF_PesagemDesossaDetalhe::verificarDevolucaoAberta()
{
    // No lot found passes. Only a lot of species "DEV" with LIBERADO 0 is refused.
    if (!loteEncontrado())
        return Veredicto::aceite();
    if (Q_LoteEntrada.FieldByName(QStringLiteral("ESPECIE_MOVIMENTO")).AsString().trimmed() != QLatin1String("DEV")
        || Q_LoteEntrada.FieldByName(QStringLiteral("LIBERADO")).AsInteger() != 0)
        return Veredicto::aceite();
    return Veredicto::recusa(tr("Operação não permitida! Esta etiqueta é de origem \"Devolução\" e a mesma encontra-se "
                                "em aberto! É necessário concluir a Devolução para efetuar a saida desta etiqueta!"),
                             20, false);
}

Veredicto TF_PesagemDesossaDetalhe::verificarRastreioOrigem()
{
    const QVariant rastreado = ordemAtual(QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO"));
    // An order without a traced reception item (null or 0) accepts every lot.
    if (rastreado.isNull() || rastreado.toLongLong() == 0 || !loteEncontrado())
        return Veredicto::aceite();
    // A lot without a trace is said so, never compared as trace 0.
    const TField &origem = Q_LoteEntrada.FieldByName(QStringLiteral("ID_RASTREIO_ORIGEM"));
    if (origem.IsNull() || origem.AsLargeInt() == 0)
        return Veredicto::recusa(tr("Operação não permitida! Etiqueta lida não possui o Rastreio informado !"), 20, false);
    // Different nonzero traces refuse, and the message shows the lot's trace. For example, order
    // 57 and lot 58 show 58.
    if (origem.AsLargeInt() != rastreado.toLongLong())
        return Veredicto::recusa(tr("Operação não permitida! Rastreio da Ordem de Produção esta divergente do rastreio "
                                    "da etiqueta Lida ( %1 ) !")
                                     .arg(origem.AsLargeInt()),
                                 20, false);
    return Veredicto::aceite();
}

Veredicto TF_PesagemDesossaDetalhe::verificarValidade()
{
    // Only lines with BLOQUEIA_MATERIA_PRIMA_VENCIDA set to 1 check expiry. A null validity passes
    // an invalid date to vencido, and the server date is the reference.
    if (!loteEncontrado() || linha(QStringLiteral("BLOQUEIA_MATERIA_PRIMA_VENCIDA")).toInt() != 1)
        return Veredicto::aceite();
    const TField &validade = Q_LoteEntrada.FieldByName(QStringLiteral("DATA_VALIDADE"));
    const QDate dia = validade.IsNull() ? QDate() : validade.AsDateTime().date();
    if (!ExigenciasDestino::vencido(dia, GetDataServidor().date()))
        return Veredicto::aceite();
    Veredicto v = ExigenciasDestino::loteVencido(dia, lendoPallet());
    // The expiry refusal always sounds, whatever loteVencido set.
    v.som = true;
    return v;
}

Veredicto TF_PesagemDesossaDetalhe::verificarBloqueio()
{
    if (!loteEncontrado() || Q_LoteEntrada.FieldByName(QStringLiteral("BLOQUEADO")).AsInteger() != 1)
        return Veredicto::aceite();
    Q_HistoricoBloqueioLoteEntrada.Close();
    Q_HistoricoBloqueioLoteEntrada.ParamByName(QStringLiteral("id_lote_entrada"))
        .setValue(Q_LoteEntrada.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).Value());
    Q_HistoricoBloqueioLoteEntrada.Open();
    // A blocked lot with no history row gets a fixed text. Otherwise the history row's message is
    // used, in its pallet version while a pallet is being read.
    if (Q_HistoricoBloqueioLoteEntrada.IsEmpty())
        return Veredicto::recusa(tr("Operação não permitida! Esse produto foi bloqueado pelo processo de Bloqueio Produção "
                                    "dentro deste Pallet! Verifique!"),
                                 20, true);
    const QString coluna = lendoPallet() ? QStringLiteral("MENSAGEM_ERRO_PALLET") : QStringLiteral("MENSAGEM_ERRO");
    return Veredicto::recusa(Q_HistoricoBloqueioLoteEntrada.FieldByName(coluna).AsString(), 20, true);
}

bool TF_PesagemDesossaDetalhe::lendoPallet() const
{
    return vLendoPallet || lendo_pallet;
}

bool TF_PesagemDesossaDetalhe::leitorTecladoManual() const
{
    const int forma = cxRadioGroup1->ItemIndex();
    // True only for the keyboard reader in manual mode: F12 ticked, a reader form of entry, and
    // TipoLeitor "L".
    return CheckBox2->isChecked() && (forma == feLeitor || forma == feLeitorBalanca)
        && parametroPeriferico.TipoLeitor == QLatin1String("L");
}

void TF_PesagemDesossaDetalhe::esquecerCodigo()
{
    // Both the box and the CodBarra copy are cleared, so the refused code is not read again from
    // either place.
    Edit6->clear();
    Edit6->setEnabled(true);
    CodBarra.clear();
    focar(Edit6);
}

void TF_PesagemDesossaDetalhe::limparDadosLote()
{
    LimpaDados();
    // The product box is only cleared when it is read-only, so a product the operator typed stays.
    if (Edit3->isReadOnly())
        Edit3->clear();
}

void TF_PesagemDesossaDetalhe::recusarLeitura(const Veredicto &v, const RegraRecusa &regra)
{
    // The keyboard reader's flag goes with the error sound (and always where
    // the rule says so).
    if (regra.sempreErroUSB || (v.som && leitorTecladoManual()))
        erroUSB = true;
    // The sound plays before the message is shown. The error flags are set after the message.
    if (v.som)
        TocarSom(1);
    MostraMensagem(v.mensagem, v.tamanhoFonte);
    if (regra.erro)
        v_erro = true;
    if (regra.marcaGancheira && lendo_gancheira)
        erroEtqGancheira = true;
    // Esquecido always forgets the code, Manual forgets it only with F12 ticked, and Mantido
    // leaves it in place.
    switch (regra.codigo) {
    case RegraRecusa::Esquecido:
        esquecerCodigo();
        break;
    case RegraRecusa::Manual:
        if (CheckBox2->isChecked())
            esquecerCodigo();
        break;
    case RegraRecusa::Mantido:
        break;
    }
    // Lot data are cleared last, after the code has been handled.
    if (regra.limpaLote)
        limparDadosLote();
}
