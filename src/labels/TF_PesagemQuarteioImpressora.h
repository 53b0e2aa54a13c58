#pragma once

// The station's printer port ("Impressora"): an editable list of the usual
// ports; whatever is typed there (a file, a share, host:port, a printer's
// name) is used as it stands. The station keeps one for its lifetime and
// reads the port from it at each label. The choice is kept in PORT.INI
// (section F_PesagemQuarteioImpressora, key PORT).

#include "framework/TF_Single_Form5.h"

#include <QStringList>

class QComboBox;
class QGroupBox;
class QVBoxLayout;

class TF_PesagemQuarteioImpressora : public TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_PesagemQuarteioImpressora(QWidget *owner = nullptr);

    QGroupBox *GroupBox1 = nullptr;   // "Porta Impressora"
    QComboBox *ComboBox1 = nullptr;

    // The port labels go to: the box's text, trimmed.
    QString porta() const;

    // The ports offered by the station's printer dialogs.
    static QStringList portasPadrao();
    // The group "Porta Impressora" holding an editable box of those ports,
    // added to `layout`.
    static QComboBox *criarCaixaPortas(QWidget *dono, QVBoxLayout *layout, const QString &nomeGrupo,
                                       const QString &nomeCaixa, QGroupBox **grupo);

    // A port kept in one of the workstation's port files (ArquivosPorta),
    // INI form: `chave` is "section/key".
    static QString lerPorta(const QString &arquivo, const QString &chave, const QString &padrao);
    // A file that cannot be written is reported, never fatal.
    static void gravarPorta(const QString &arquivo, const QString &chave, const QString &porta);

protected:
    void FormClose(TCloseAction &Action) override;
    void changeEvent(QEvent *event) override;

private:
    void FormCreate();
    void setTexts();
};
