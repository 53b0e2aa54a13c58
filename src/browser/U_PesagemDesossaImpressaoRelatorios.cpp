// Bands, groups and totals of the analytic and synthetic reports.

#include "U_PesagemDesossaImpressao.h"

#include "framework/report/TDisplayFormat.h"
#include "session/U_RotinasLibrary.h"

#include <QCheckBox>
#include <QCoreApplication>

namespace {

// Columns of the totals (mm from the left margin).
constexpr double kPecas = 105;
// The pieces label sits just after the 25 mm pieces value, which starts at 105 and ends at 130.
constexpr double kPecasRotulo = 131;
// The weight value is 33 mm wide and ends at 179, just before the kg label at 180.
constexpr double kPeso = 146;
constexpr double kPesoRotulo = 180;
// This is the printable width used for the separator lines and the right edge of the header
// values.
constexpr double kLargura = 197.3;

// Three decimals with grouping, so 1234.5 becomes 1,234.500 in the format's notation.
const QString kFmtPeso = QStringLiteral("#,##0.000");
// Two decimals; it is also applied to piece counts, so 12 pieces print as 12.00.
const QString kFmtDuas = QStringLiteral("#,##0.00");
// The synthetic formats have separate positive and negative sections and are applied to the
// report's own calc texts.
const QString kFmtPecasSint = QStringLiteral("#,0;-#,0");
const QString kFmtPesoSint = QStringLiteral("#,0.000;-#,0.000");

TReportLabel *valor(TReportBand &band, const QString &name, double x, double w, double y = 0.5)
{
    // The label is 5 mm high and right-aligned, with empty text until a handler fills it through
    // setTexto.
    TReportLabel *l = band.addLabel(name, QString(), QRectF(x, y, w, 5));
    l->Alignment = Qt::AlignRight | Qt::AlignVCenter;
    return l;
}

// "n Peças  n kg" at the total columns, from labels set by the handlers.
void totais(TReportBand &band, const QString &prefixo, bool negrito)
{
    // Element names are the prefix plus Pecas or Peso. For example, the prefix lblTotalEspecie
    // gives lblTotalEspeciePecas, the exact name ppGroupFooterBand5BeforePrint passes to setTexto.
    // If the names differ, the label stays empty, because setTexto ignores names it cannot find.
    valor(band, prefixo + QStringLiteral("Pecas"), kPecas, 25)->Font.setBold(negrito);
    band.addLabel(prefixo + QStringLiteral("PecasRotulo"), QCoreApplication::translate("TF_PesagemDesossaImpressao", "Peças"), QRectF(kPecasRotulo, 0.5, 14, 5));
    valor(band, prefixo + QStringLiteral("Peso"), kPeso, 33)->Font.setBold(negrito);
    band.addLabel(prefixo + QStringLiteral("PesoRotulo"), QStringLiteral("kg"), QRectF(kPesoRotulo, 0.5, 10, 5));
}

// The same, from report variables (synthetic report).
void totais(TReportBand &band, const QString &prefixo, TReportVariable *pecas, TReportVariable *peso, bool negrito)
{
    // Here the values are calc texts bound to report variables, so the report engine computes the
    // totals and no handler sets them.
    auto *p = band.add<TReportCalcText>(prefixo + QStringLiteral("Pecas"), pecas, QRectF(kPecas, 0.5, 25, 5));
    p->DisplayFormat = kFmtPecasSint;
    p->Alignment = Qt::AlignRight | Qt::AlignVCenter;
    p->Font.setBold(negrito);
    band.addLabel(prefixo + QStringLiteral("PecasRotulo"), QCoreApplication::translate("TF_PesagemDesossaImpressao", "Peças"), QRectF(kPecasRotulo, 0.5, 14, 5));
    auto *k = band.add<TReportCalcText>(prefixo + QStringLiteral("Peso"), peso, QRectF(kPeso, 0.5, 33, 5));
    k->DisplayFormat = kFmtPesoSint;
    k->Alignment = Qt::AlignRight | Qt::AlignVCenter;
    k->Font.setBold(negrito);
    band.addLabel(prefixo + QStringLiteral("PesoRotulo"), QStringLiteral("kg"), QRectF(kPesoRotulo, 0.5, 10, 5));
}

} // namespace

void TF_PesagemDesossaImpressao::setTexto(const QString &elemento, const QString &texto)
{
    // The report is chosen by the current ItemIndex, so the radio choice must not change while a
    // report is generating. A missing element is ignored.
    TReport &r = ItemIndex() == 0 ? ppReportAnalitico : ppReportSintetico;
    if (auto *l = r.findAs<TReportLabel>(elemento))
        l->Caption = texto;
}

// Both reports share this header. Its DB texts show the current row of the report's dataset, which
// holds the same order, date and origin on every row.
void TF_PesagemDesossaImpressao::criarCabecalho(TReport &r, const QString &titulo)
{
    TReportBand &h = r.PageHeader;
    h.Height = 32;
    h.add<TReportImage>(QStringLiteral("imgLogotipo"), QRectF(0, 0, 40, 22));
    auto *t = h.addLabel(QStringLiteral("lblTitulo"), titulo, QRectF(44, 0, kLargura - 44, 8), 13, true);
    t->Alignment = Qt::AlignCenter;
    struct Campo {
        const char *rotulo;
        QString texto;
        const char *campo;
        double x, y;
        QString formato;
    };
    const Campo campos[] = {
        {"lblOrdemProducao", tr("Ordem de Produção:"), "ID_ORDEM_PRODUCAO", 44, 10, QString()},
        {"lblData", tr("Data:"), "DATA", 122, 10, QStringLiteral("dd/mm/yyyy")},
        {"lblProcedencia", tr("Procedência:"), "DESCRICAO_PROCEDENCIA", 44, 16, QString()},
        {"lblPlaca", tr("Placa:"), "PLACA", 122, 16, QString()},
        {"lblTotalEstimado", tr("Total Estimado:"), "QUANTIDADE", 44, 22, QString()},
        {"lblCertificado", tr("N. Certificado:"), "NUMERO_CERTIFICADO", 122, 22, QString()},
    };
    for (const Campo &c : campos) {
        // Left-column labels are 38 mm wide and right-column labels 30 mm. Each value starts 1 mm
        // after its label. Left values run to x = 120 and right values to the page width. For
        // example, at x 44 the value spans 83 to 120, and at x 122 it spans 153 to 197.3.
        const double rotulo = c.x < 100 ? 38 : 30;
        h.addLabel(QLatin1String(c.rotulo), c.texto, QRectF(c.x, c.y, rotulo, 5), 9, true);
        const double x = c.x + rotulo + 1;
        h.addDBText(QStringLiteral("db%1").arg(QLatin1String(c.campo)), QLatin1String(c.campo),
                    QRectF(x, c.y, c.x < 100 ? 120 - x : kLargura - x, 5), c.formato);
    }
    // The line at 30 mm sits just above the band's 32 mm bottom.
    h.add<TReportLine>(QStringLiteral("linCabecalho"), QRectF(0, 30, kLargura, 0));
}

void TF_PesagemDesossaImpressao::criarRodape(TReport &r)
{
    TReportBand &f = r.PageFooter;
    f.Height = 9;
    f.add<TReportLine>(QStringLiteral("linRodape"), QRectF(0, 1, kLargura, 0));
    f.addLabel(QStringLiteral("lblOrvex"), QStringLiteral("Orvex - Sistemas Corporativos"), QRectF(0, 2.5, 70, 5), 8);
    // The print date and time go in the middle and the page number on the right, both in 8-point
    // type.
    auto *data = f.add<TReportSystemVariable>(QStringLiteral("sysDataHora"), TReportSystemVariable::PrintDateTime,
                                              QRectF(75, 2.5, 50, 5));
    data->DisplayFormat = QStringLiteral("dd/mm/yyyy hh:nn:ss");
    data->Font = TReportElement::defaultFont(8);
    auto *pagina = f.add<TReportSystemVariable>(QStringLiteral("sysPagina"), TReportSystemVariable::PageNoDesc,
                                                QRectF(kLargura - 50, 2.5, 50, 5));
    pagina->Alignment = Qt::AlignRight | Qt::AlignVCenter;
    pagina->Font = TReportElement::defaultFont(8);
}

// The groups are added in the same order as the query's ORDER BY columns: species, product, then
// quality. The totals in this report come from the BeforePrint handlers, which run the sum queries
// or carry the detail subtotals.
void TF_PesagemDesossaImpressao::criarRelatorioAnalitico()
{
    TReport &r = ppReportAnalitico;
    r.DocumentName = tr("Resumo de Pesagem para Desossa - Analítico");
    r.DataSet = &Q_Relatorio;
    criarCabecalho(r, tr("Resumo de Pesagem para Desossa - Analítico"));
    criarRodape(r);
    // Before each run, this loads the logo, sets whether the subtotal footer shows, and resets the
    // subtotals.
    r.BeforePrint = [this] { ppReportAnaliticoBeforePrint(); };

    TReportGroup *especie = r.addGroup(QStringLiteral("ppGroupEspecie"), QStringLiteral("ID_ESPECIE_GADO"));
    especie->Header.Height = 7;
    especie->Header.addLabel(QStringLiteral("lblEspecie"), tr("Espécie:"), QRectF(0, 1.5, 18, 5), 10, true);
    especie->Header.addDBText(QStringLiteral("dbEspecie"), QStringLiteral("DESCRICAO_ESPECIE_GADO"),
                              QRectF(19, 1.5, 100, 5))->Font = TReportElement::defaultFont(10, true);
    especie->Footer.Height = 8;
    especie->Footer.add<TReportLine>(QStringLiteral("linEspecie"), QRectF(0, 0.5, kLargura, 0));
    especie->Footer.addLabel(QStringLiteral("lblTotalEspecie"), tr("Total da Espécie: "), QRectF(0, 1.5, 40, 5), 9, true);
    totais(especie->Footer, QStringLiteral("lblTotalEspecie"), true);
    // totais places its elements at y 0.5. This loop moves them to 1.5, level with the caption and
    // clear of the line at 0.5. Only the exact names of the line and caption are skipped;
    // lblTotalEspeciePecas and the others do not match them, so they move.
    for (const auto &e : especie->Footer.elements())
        if (e->Name != QLatin1String("linEspecie") && e->Name != QLatin1String("lblTotalEspecie"))
            e->Rect.moveTop(1.5);
    especie->Footer.BeforePrint = [this] { ppGroupFooterBand5BeforePrint(); };

    TReportGroup *produto = r.addGroup(QStringLiteral("ppGroupProduto"), QStringLiteral("CODIGO_PRODUTO"));
    produto->Header.Height = 6;
    produto->Header.addLabel(QStringLiteral("lblProduto"), tr("Produto:"), QRectF(4, 0.5, 16, 5), 9, true);
    produto->Header.addDBText(QStringLiteral("dbCodigoProduto"), QStringLiteral("CODIGO_PRODUTO"), QRectF(21, 0.5, 18, 5));
    produto->Header.addDBText(QStringLiteral("dbDescricaoProduto"), QStringLiteral("DESCRICAO_PRODUTO"),
                              QRectF(40, 0.5, 120, 5));
    produto->Footer.Height = 6;
    produto->Footer.addLabel(QStringLiteral("lblTotalProduto"), tr("Total do Produto: "), QRectF(4, 0.5, 32, 5), 9, true);
    produto->Footer.addLabel(QStringLiteral("lblTaraMediaRotulo"), tr("Tara Média"), QRectF(40, 0.5, 20, 5));
    valor(produto->Footer, QStringLiteral("lblTaraMedia"), 60, 22);
    produto->Footer.addLabel(QStringLiteral("lblTaraMediaKg"), QStringLiteral("kg"), QRectF(83, 0.5, 8, 5));
    totais(produto->Footer, QStringLiteral("lblTotalProduto"), false);
    // This handler fills the product's pieces, weight and tare mean from Q_SomaProduto.
    produto->Footer.BeforePrint = [this] { ppGroupFooterBand3BeforePrint(); };

    // Quality: breaks only, no bands of its own.
    r.addGroup(QStringLiteral("ppGroupQualidade"), QStringLiteral("ID_QUALIDADE_CARCACA"));

    // Inner group whose footer is the quality subtotal.
    TReportGroup *subtotal = r.addGroup(QStringLiteral("ppGroupSubtotal"), QStringLiteral("ID_ESPECIE_GADO"));
    subtotal->Footer.Height = 6;
    subtotal->Footer.addLabel(QStringLiteral("lblQualidade"), tr("Qualidade:"), QRectF(10, 0.5, 20, 5));
    subtotal->Footer.addDBText(QStringLiteral("dbQualidade"), QStringLiteral("DESCRICAO_QUALIDADE_CARCACA"),
                               QRectF(30, 0.5, 55, 5));
    subtotal->Footer.addLabel(QStringLiteral("lblSubtotal"), tr("Subtotal"), QRectF(86, 0.5, 18, 5));
    totais(subtotal->Footer, QStringLiteral("lblSubTotal"), false);
    // BeforePrint writes the running subtotal into the labels, and AfterPrint sets it back to
    // zero.
    subtotal->Footer.BeforePrint = [this] { ppGroupFooterBand2BeforePrint(); };
    subtotal->Footer.AfterPrint = [this] { ppGroupFooterBand2AfterPrint(); };

    r.Detail.Height = 5;
    // The memo stretches and wraps, so a long list of weights makes the detail band taller than 5
    // mm.
    auto *memo = r.Detail.add<TReportMemo>(QStringLiteral("mmPesos"), QRectF(10, 0, kLargura - 10, 5));
    memo->Stretch = true;
    memo->WordWrap = true;
    // BeforePrint fetches this row's weights into the memo and subtotals. AfterPrint clears the
    // memo and copies the subtotals into the subtotal labels.
    r.Detail.BeforePrint = [this] { ppDetailBand1BeforePrint(); };
    r.Detail.AfterPrint = [this] { ppDetailBand1AfterPrint(); };

    r.Summary.Height = 9;
    r.Summary.add<TReportLine>(QStringLiteral("linTotalGeral"), QRectF(0, 1, kLargura, 0));
    r.Summary.addLabel(QStringLiteral("lblTotalGeral"), tr("Total Geral"), QRectF(0, 2.5, 40, 5), 10, true);
    totais(r.Summary, QStringLiteral("lblTotalGeral"), true);
    // The summary elements move to 2.5, under the line at 1, the same way the species footer's
    // elements do.
    for (const auto &e : r.Summary.elements())
        if (e->Name != QLatin1String("linTotalGeral"))
            e->Rect.moveTop(2.5);
    r.Summary.BeforePrint = [this] { ppSummaryBand1BeforePrint(); };
}

void TF_PesagemDesossaImpressao::criarRelatorioSintetico()
{
    // This report's totals come from Sum variables over TOTAL_PECAS and TOTAL_PESO, not from extra
    // queries, so it has only one BeforePrint handler.
    TReport &r = ppReportSintetico;
    r.DocumentName = tr("Resumo de Pesagem para Desossa - Sintético");
    r.DataSet = &Q_RelatorioSintetico;
    criarCabecalho(r, tr("Resumo de Pesagem para Desossa - Sintético"));
    criarRodape(r);
    r.BeforePrint = [this] { ppReportSinteticoBeforePrint(); };

    // Builds a Sum variable over the given field. Given a group, it resets at that group's break;
    // given nullptr, it accumulates over the whole report.
    auto soma = [&r](const QString &name, const QString &field, TReportGroup *grupo) {
        TReportVariable *v = r.addVariable(name, TReportVariable::Sum, field);
        if (grupo) {
            v->Reset = TReportVariable::OnGroup;
            v->ResetGroup = grupo;
        }
        return v;
    };

    TReportGroup *especie = r.addGroup(QStringLiteral("ppGroupEspecie"), QStringLiteral("ID_ESPECIE_GADO"));
    especie->Header.Height = 7;
    especie->Header.addLabel(QStringLiteral("lblEspecie"), tr("Espécie:"), QRectF(0, 1.5, 18, 5), 10, true);
    especie->Header.addDBText(QStringLiteral("dbEspecie"), QStringLiteral("DESCRICAO_ESPECIE_GADO"),
                              QRectF(19, 1.5, 100, 5))->Font = TReportElement::defaultFont(10, true);
    especie->Footer.Height = 7;
    especie->Footer.addLabel(QStringLiteral("lblTotalEspecie"), tr("Total Espécie:"), QRectF(0, 0.5, 40, 5), 9, true);
    totais(especie->Footer, QStringLiteral("calcEspecie"), soma(QStringLiteral("vEspeciePecas"), QStringLiteral("TOTAL_PECAS"), especie),
           soma(QStringLiteral("vEspeciePeso"), QStringLiteral("TOTAL_PESO"), especie), true);

    TReportGroup *produto = r.addGroup(QStringLiteral("ppGroupProduto"), QStringLiteral("CODIGO_PRODUTO"));
    produto->Header.Height = 6;
    produto->Header.addLabel(QStringLiteral("lblProduto"), tr("Produto:"), QRectF(4, 0.5, 16, 5), 9, true);
    produto->Header.addDBText(QStringLiteral("dbCodigoProduto"), QStringLiteral("CODIGO_PRODUTO"), QRectF(21, 0.5, 18, 5));
    produto->Header.addDBText(QStringLiteral("dbDescricaoProduto"), QStringLiteral("DESCRICAO_PRODUTO"),
                              QRectF(40, 0.5, 120, 5));
    produto->Footer.Height = 6;
    produto->Footer.addLabel(QStringLiteral("lblTotalProduto"), tr("Total Produto:"), QRectF(4, 0.5, 32, 5), 9, true);
    totais(produto->Footer, QStringLiteral("calcProduto"), soma(QStringLiteral("vProdutoPecas"), QStringLiteral("TOTAL_PECAS"), produto),
           soma(QStringLiteral("vProdutoPeso"), QStringLiteral("TOTAL_PESO"), produto), false);

    // Each detail row is one quality of a product, with its count and weight taken straight from
    // the grouped query.
    r.Detail.Height = 5;
    r.Detail.addLabel(QStringLiteral("lblQualidade"), tr("Qualidade:"), QRectF(10, 0, 20, 5));
    r.Detail.addDBText(QStringLiteral("dbQualidade"), QStringLiteral("DESCRICAO_QUALIDADE_CARCACA"), QRectF(30, 0, 70, 5));
    auto *pecas = r.Detail.addDBText(QStringLiteral("dbTotalPecas"), QStringLiteral("TOTAL_PECAS"),
                                     QRectF(kPecas, 0, 25, 5), kFmtPecasSint);
    pecas->Alignment = Qt::AlignRight | Qt::AlignVCenter;
    r.Detail.addLabel(QStringLiteral("lblPecasRotulo"), tr("Peças"), QRectF(kPecasRotulo, 0, 14, 5));
    auto *peso = r.Detail.addDBText(QStringLiteral("dbTotalPeso"), QStringLiteral("TOTAL_PESO"),
                                    QRectF(kPeso, 0, 33, 5), kFmtPesoSint);
    peso->Alignment = Qt::AlignRight | Qt::AlignVCenter;
    r.Detail.addLabel(QStringLiteral("lblPesoRotulo"), QStringLiteral("kg"), QRectF(kPesoRotulo, 0, 10, 5));

    r.Summary.Height = 9;
    r.Summary.add<TReportLine>(QStringLiteral("linTotalGeral"), QRectF(0, 1, kLargura, 0));
    r.Summary.addLabel(QStringLiteral("lblTotalGeral"), tr("Total Geral:"), QRectF(0, 2.5, 40, 5), 10, true);
    totais(r.Summary, QStringLiteral("calcGeral"), soma(QStringLiteral("vGeralPecas"), QStringLiteral("TOTAL_PECAS"), nullptr),
           soma(QStringLiteral("vGeralPeso"), QStringLiteral("TOTAL_PESO"), nullptr), true);
    // Everything but the line moves to 2.5, so the calc texts that totais placed at 0.5 line up
    // with the caption.
    for (const auto &e : r.Summary.elements())
        if (e->Name != QLatin1String("linTotalGeral"))
            e->Rect.moveTop(2.5);
}

void TF_PesagemDesossaImpressao::carregarLogotipo(TReport &r)
{
    auto *img = r.findAs<TReportImage>(QStringLiteral("imgLogotipo"));
    // Tag marks the image as handled, so the logo is fetched at most once per report object even
    // across repeated runs. A hidden image is marked but never loaded.
    if (!img || img->Tag != 0)
        return;
    img->Tag = 1;
    if (!img->Visible)
        return;
    try {
        if (std::unique_ptr<QImage> logo = LogotipoEmpresa())
            img->Picture = *logo;
    } catch (...) {
        // A report without the logo is still a report.
        img->Picture = QImage();
    }
}

void TF_PesagemDesossaImpressao::ppReportAnaliticoBeforePrint()
{
    carregarLogotipo(ppReportAnalitico);
    // The quality subtotal footer shows only when the break by quality is on.
    ppReportAnalitico.group(QStringLiteral("ppGroupSubtotal"))->Footer.Visible = ckBoxQuebra->isChecked();
    SubTotalPeca = 0;
    SubTotalPeso = 0;
}

void TF_PesagemDesossaImpressao::ppReportSinteticoBeforePrint()
{
    carregarLogotipo(ppReportSintetico);
    // The per-quality detail rows show only when the break by quality is on; otherwise only the
    // product, species and grand totals print.
    ppReportSintetico.Detail.Visible = ckBoxQuebra->isChecked();
}

void TF_PesagemDesossaImpressao::ppDetailBand1BeforePrint()
{
    // Each detail row starts its subtotal from zero.
    SubTotalPeca = 0;
    SubTotalPeso = 0;
    const TDataSet &linha = Q_Relatorio;
    const TField &qualidade = linha.FieldByName(QStringLiteral("ID_QUALIDADE_CARCACA"));
    double idQualidade = 0;   // every quality
    // With the break off, quality 0 matches every quality in Q_Peso. With it on, a null quality is
    // sent as -1, the value COALESCE gives null qualities.
    if (ckBoxQuebra->isChecked())
        idQualidade = qualidade.IsNull() ? -1 : qualidade.AsFloat();
    Q_Peso.Close();
    Q_Peso.ParamByName(QStringLiteral("ORDEM_PRODUCAO"))
        .setAsFloat(linha.FieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")).AsFloat());
    Q_Peso.ParamByName(QStringLiteral("QUALIDADE")).setAsFloat(idQualidade);
    Q_Peso.ParamByName(QStringLiteral("ESPECIE")).setAsFloat(linha.FieldByName(QStringLiteral("ID_ESPECIE_GADO")).AsFloat());
    Q_Peso.ParamByName(QStringLiteral("SEQ_PRODUTO"))
        .setAsFloat(linha.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat());
    Q_Peso.Open();
    // The number of weights returned counts as the row's pieces.
    SubTotalPeca = Q_Peso.RecordCount();
    QString pesos;
    for (Q_Peso.First(); !Q_Peso.Eof(); Q_Peso.Next()) {
        const double peso = Q_Peso.FieldByName(QStringLiteral("PESO")).AsFloat();
        // Each weight gets a space before it and " -" after it. For example, 10.5 and 12 give "
        // 10.500 - 12.000 -".
        pesos += QLatin1Char(' ') + FormatFloat(kFmtPeso, peso) + QStringLiteral(" -");
        SubTotalPeso += peso;
    }
    if (auto *memo = ppReportAnalitico.findAs<TReportMemo>(QStringLiteral("mmPesos")))
        memo->Lines = pesos;
}

void TF_PesagemDesossaImpressao::ppDetailBand1AfterPrint()
{
    // The memo is cleared so the next row does not start with this row's list. The subtotal labels
    // are then set from this row's figures for the subtotal footer.
    if (auto *memo = ppReportAnalitico.findAs<TReportMemo>(QStringLiteral("mmPesos")))
        memo->Lines.clear();
    setTexto(QStringLiteral("lblSubTotalPecas"), FormatFloat(kFmtDuas, SubTotalPeca));
    setTexto(QStringLiteral("lblSubTotalPeso"), FormatFloat(kFmtPeso, SubTotalPeso));
}

void TF_PesagemDesossaImpressao::ppGroupFooterBand2BeforePrint()
{
    // The labels are written again right before the footer prints, from the subtotal the detail
    // band left behind.
    setTexto(QStringLiteral("lblSubTotalPecas"), FormatFloat(kFmtDuas, SubTotalPeca));
    setTexto(QStringLiteral("lblSubTotalPeso"), FormatFloat(kFmtPeso, SubTotalPeso));
}

void TF_PesagemDesossaImpressao::ppGroupFooterBand2AfterPrint()
{
    // Zeroing here keeps the next subtotal from starting with this one's figures.
    SubTotalPeca = 0;
    SubTotalPeso = 0;
}

void TF_PesagemDesossaImpressao::ppGroupFooterBand3BeforePrint()
{
    // The product sums use the current row's species and product. The count and weight print with
    // two decimals and the tare mean with three.
    somar(Q_SomaProduto, true, true);
    setTexto(QStringLiteral("lblTotalProdutoPecas"),
             FormatFloat(kFmtDuas, Q_SomaProduto.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat()));
    setTexto(QStringLiteral("lblTotalProdutoPeso"),
             FormatFloat(kFmtDuas, Q_SomaProduto.FieldByName(QStringLiteral("PESO")).AsFloat()));
    setTexto(QStringLiteral("lblTaraMedia"),
             FormatFloat(kFmtPeso, Q_SomaProduto.FieldByName(QStringLiteral("TARA_MEDIA")).AsFloat()));
}

void TF_PesagemDesossaImpressao::ppGroupFooterBand5BeforePrint()
{
    // The species sums cover the order and species only, across all products.
    somar(Q_SomaEspecie, true, false);
    setTexto(QStringLiteral("lblTotalEspeciePecas"),
             FormatFloat(kFmtDuas, Q_SomaEspecie.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat()));
    setTexto(QStringLiteral("lblTotalEspeciePeso"),
             FormatFloat(kFmtDuas, Q_SomaEspecie.FieldByName(QStringLiteral("PESO")).AsFloat()));
}

void TF_PesagemDesossaImpressao::ppSummaryBand1BeforePrint()
{
    // The grand total covers the whole order. The count prints with two decimals and the weight
    // with three.
    somar(Q_SomaTotal, false, false);
    setTexto(QStringLiteral("lblTotalGeralPecas"),
             FormatFloat(kFmtDuas, Q_SomaTotal.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat()));
    setTexto(QStringLiteral("lblTotalGeralPeso"),
             FormatFloat(kFmtPeso, Q_SomaTotal.FieldByName(QStringLiteral("PESO")).AsFloat()));
}
