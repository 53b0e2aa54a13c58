#pragma once

#include <QDialog>

class QComboBox;
class TComPort;

// The serial port set-up a screen shows for its reader ("Configurar"): port
// name, rate, data bits, stop bits, parity and flow control of a TComPort.
// Controls: cmbPorta (editable: COM1..COM20 or any name), cmbBaudRate,
// cmbDataBits, cmbStopBits, cmbParity, cmbFlowControl.
class TComSetupDialog : public QDialog {
    Q_OBJECT
public:
    explicit TComSetupDialog(const TComPort &porta, QWidget *parent = nullptr);

    // Writes the choices into the port (applied at once when it is open).
    void aplicar(TComPort &porta) const;

private:
    QComboBox *m_porta;
    QComboBox *m_taxa;
    QComboBox *m_bitsDados;
    QComboBox *m_bitsParada;
    QComboBox *m_paridade;
    QComboBox *m_fluxo;
};

// Shows the set-up through the modal seam; true when confirmed and applied.
bool mostrarConfiguracaoPorta(TComPort &porta, QWidget *parent = nullptr);
