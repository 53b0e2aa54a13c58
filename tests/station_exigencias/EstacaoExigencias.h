#pragma once

// The station on a database of its own, with what a label read leaves in it
// for the order's requirements: the lot, the carcass, the side, the age.

#include "support/StationFixture.h"

#include "dialogs/TSoundPlayer.h"
#include "framework/TRadioGroup.h"
#include "session/TQuery.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QStringList>

#include <memory>

namespace exigencias {

inline QString U(const char *texto)
{
    return QString::fromUtf8(texto);
}

// Opens the station on `ordem` after running `preparo` on its database
// (the switches of the case). The sounds are counted from then on.
class Estacao
{
public:
    Estacao(int ordem, int linha, const std::vector<const char *> &preparo = {})
    {
        for (const char *sql : preparo)
            s.db.exec(U(sql));
        e = s.abrir(ordem, linha);
        if (!e)
            return;
        // A sound file that is not there: every sound is a beep we can count.
        e->PlayerErro.FileName = QStringLiteral("/nao/existe/erro.wav");
        e->PlayerErro.Enabled = true;
        s.seam.messages.clear();
        bipes = std::make_unique<QSignalSpy>(&TSoundPlayer::instance(), &TSoundPlayer::beeped);
        tocados = std::make_unique<QSignalSpy>(&TSoundPlayer::instance(), &TSoundPlayer::played);
    }

    // The lot of a box as the reading leaves it: Q_LoteEntrada on it (a
    // statement of the test's own, so that only the requirements are judged
    // here) and its id kept.
    void leCaixa(const QString &caixa)
    {
        TQuery &q = e->Q_LoteEntrada;
        q.Close();
        q.SQL.Clear();
        q.SQL.Add(QStringLiteral(
            "SELECT L.*, Q.ID_QUARTEIO FROM ORVEX_PCP.LOTE_ENTRADA L"
            " JOIN ORVEX_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = L.CODIGO_ALMOXARIFADO"
            " LEFT JOIN ORVEX_PCP.QUARTEIO Q ON Q.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA AND Q.DATA_ESTORNO IS NULL"
            " WHERE L.NUMERO_CAIXA = :numero_caixa AND A.CODIGO_EMPRESA = :codigo_empresa"
            " AND L.CANCELADO = 0 AND L.EXPEDIDO = 0 AND L.ID_ITEM_PEDIDO_LOTE IS NULL"
            " ORDER BY L.ID_LOTE_ENTRADA DESC"));
        q.ParamByName(QStringLiteral("numero_caixa")).setAsString(caixa);
        q.ParamByName(QStringLiteral("codigo_empresa")).setAsFloat(1);
        q.Open();
        ASSERT_FALSE(q.IsEmpty()) << caixa.toStdString();
        e->id_lote_entrada = q.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).AsFloat();
        e->CodBarra = caixa;
    }

    // No lot read.
    void semCaixa()
    {
        e->Q_LoteEntrada.Close();
        e->id_lote_entrada = 0;
    }

    // "F12 - Manual" ticked, form "Leitor", a keyboard reader.
    void tecladoManual()
    {
        e->parametroPeriferico.TipoLeitor = QStringLiteral("L");
        e->cxRadioGroup1->setItemIndex(TF_PesagemDesossaDetalhe::feLeitor);
        e->CheckBox2->setChecked(true);
    }

    int sons() const { return int(bipes->count() + tocados->count()); }

    // Texts, sizes and kinds of what was shown.
    QStringList mensagens() const
    {
        QStringList t;
        for (const auto &m : s.seam.messages)
            t << m.text;
        return t;
    }

    // A day relative to the server's, as the messages write it.
    QString dia(int dias)
    {
        return s.db.value(QStringLiteral("select to_char(trunc(sysdate()) + %1, 'DD/MM/YYYY')").arg(dias)).toString();
    }

    StationFixture s;
    TF_PesagemDesossaDetalhe *e = nullptr;
    std::unique_ptr<QSignalSpy> bipes;
    std::unique_ptr<QSignalSpy> tocados;
};

// Texts of the cases name days as "{-1}" (yesterday on the server) and so on.
inline QString comDias(Estacao &x, QString texto)
{
    for (int d = -3; d <= 1; ++d)
        texto.replace(QStringLiteral("{%1}").arg(d), x.dia(d));
    return texto;
}

// Programme 102 (the EU order 1005) started today, as the switch of a case.
inline const char *kPrograma102Iniciado =
    "insert into orvex_pcp.historico_horas_tabela_pcp (id_historico_horas_tabela_pcp, id_tabela_pcp, situacao,"
    " data_inicio, motivo, usuario) values (90, 102, 'A', trunc(sysdate()), 'INICIO DE PRODUCAO', 'SUPERVISOR')";

} // namespace exigencias
