#pragma once

// A scrolling grid of large tiles, one per row of a dataset (the stop
// categories on the left, the reasons of the chosen category on the right).
// The chosen tile stays yellow until another one of the same list is chosen
// or the list is loaded again.

#include <QColor>
#include <QList>
#include <QScrollArea>

class QGridLayout;
class QPushButton;
class TDataSet;

class TListaBlocos : public QScrollArea
{
    Q_OBJECT
public:
    TListaBlocos(const QString &name, const QString &prefixoBloco, int colunas, int linhas,
                 QWidget *parent = nullptr);

    // One tile per record: its id from `campoId`, its text from `campoDescricao`.
    void carregar(TDataSet &dados, const QString &campoId, const QString &campoDescricao);
    void limpar();

    int quantidade() const { return int(m_blocos.size()); }
    QPushButton *bloco(int index) const { return m_blocos.value(index); }
    QPushButton *blocoPorId(double id) const;
    double idDe(const QPushButton *bloco) const;
    // The tile chosen last, null when none.
    QPushButton *marcado() const { return m_marcado; }

    // The click effect: the tile goes grey for a moment, then yellow.
    void efeitoBotoes(QPushButton *bloco);

    static QColor corTexto() { return QColor(140, 0, 0); }
    static QColor corFundo() { return QColor(255, 207, 206); }
    static QColor corAreaTrabalho() { return QColor(171, 171, 171); }
    static QColor corMarcado() { return QColor(Qt::yellow); }
    static QColor corDe(const QPushButton *bloco);

signals:
    void blocoClicado(double id, QPushButton *bloco);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void pintar(QPushButton *bloco, const QColor &fundo);
    void ajustarAltura();

    QString m_prefixo;
    int m_colunas;
    int m_linhas;
    QWidget *m_conteudo = nullptr;
    QGridLayout *m_grade = nullptr;
    QList<QPushButton *> m_blocos;
    QList<double> m_ids;
    QPushButton *m_marcado = nullptr;
};
