#pragma once
// The station's input forms and the one it opens with. Items of cxRadioGroup1:
// 0 "Balança" ("B"), 1 "Manual" ("M"), 2 "Leitor" ("L"), 3 "Leitor e Balança"
// ("A"). The scale forms are 0 and 3, the reader forms 2 and 3.

#include "devices/TParametrizacaoPeriferico.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class FormaEntrada {
public:
    enum Forma { Balanca = 0, Manual = 1, Leitor = 2, LeitorEBalanca = 3 };

    static bool formaBalanca(int forma) { return forma == Balanca || forma == LeitorEBalanca; }
    static bool formaLeitor(int forma) { return forma == Leitor || forma == LeitorEBalanca; }

    // The letter recorded for a form ("B", "M", "L", "A"); "" for no form.
    static QString letra(int forma);

    // The form the station opens with, from the line's FORMA_ENTRADA_PADRAO
    // and whether the entry has a slaughter date (DATA_ABATE): null or "B" is
    // "Balança", "M" "Manual", "L" "Leitor", "A" "Leitor e Balança"; a
    // slaughter date turns every form but "Leitor e Balança" into "Leitor";
    // any other value without a slaughter date leaves `formaAtual`.
    static int formaInicial(const QVariant &formaEntradaPadrao, bool temDataAbate, int formaAtual = Balanca);

    // "Manual" is open to users with both PERMITE_PESAGEM_DESOSSA_MANUAL = 1
    // and PESAGEM_DESOSSA_MANUAL = 1.
    static bool manualPermitido(const QVariant &permitePesagemManual, const QVariant &pesagemManual);
    // With "Manual" closed to the user, a station that would open in it opens
    // in "Balança".
    static int comPermissao(int forma, bool manualPermitido);

    // The error texts for a form whose devices are not set up on this
    // workstation, in the order they are shown: the scale's serial port (a
    // serial scale on a workstation that has serial ports), the scale's IP (a
    // TCP scale), the reader's port (a serial reader). Empty: the form can be
    // applied and its ports opened; otherwise no port is opened.
    static QStringList faltasDeConfiguracao(int forma, const TParametrizacaoPeriferico &parametros,
                                            const QString &nomeTerminal);
};
