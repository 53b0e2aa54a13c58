#pragma once

#include "dialogs/U_Mensagem.h"
#include "session/TClientDataSet.h"
#include "station/ILeitorCodigoBarraAcumulado.h"
#include "station/TF_PesagemDesossaLeituraEtiqueta.h"

#include <QSet>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

// Stands in for the weighing station: its manual-entry set-up, and a label
// reading that adds the label to the rack's list unless told to refuse it
// (then it shows a refusal, as the station's checks do).
class EstacaoDeTeste : public ILeitorCodigoBarraAcumulado
{
public:
    bool manual = false;
    QString forma = QStringLiteral("L");
    QString tipoLeitor = QStringLiteral("S");
    QSet<QString> recusadas;
    QStringList lidas;   // every code handed to the reading
    TF_PesagemDesossaLeituraEtiqueta *lista = nullptr;

    void LerCodigoBarraAcumulado(const QString &StringLida) override
    {
        lidas << StringLida;
        if (recusadas.contains(StringLida)) {
            MostraMensagem(QStringLiteral("Etiqueta já Lida!"), 30);
            return;
        }
        acrescenta(StringLida);
    }
    bool CodBarManualMarcado() const override { return manual; }
    QString FormaEntrada() const override { return forma; }
    QString TipoLeitor() const override { return tipoLeitor; }

    // What the station does with a good label of a multi-piece rack.
    void acrescenta(const QString &codigo)
    {
        TClientDataSet *q = lista->qEtq;
        const int numero = q->RecordCount() + 1;
        q->Append();
        q->FieldByName(QStringLiteral("ID_ETIQUETA")).setAsInteger(numero);
        q->FieldByName(QStringLiteral("ID_REGISTRO_ABATE")).setAsInteger(7000 + numero);
        q->FieldByName(QStringLiteral("CODBAR_ETIQUETA")).setAsString(codigo);
        q->FieldByName(QStringLiteral("BANDA")).setAsInteger(1);
        q->FieldByName(QStringLiteral("TIPO_PECA")).setAsInteger(2);
        q->Post();
    }
};
