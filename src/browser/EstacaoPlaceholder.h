#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// Stands in the place of the weighing station until the station exists:
// a window of the station's name that shows the order it was opened for,
// read from the entry list as the station will read it.
class EstacaoPlaceholder : public QDialog
{
    Q_OBJECT
public:
    explicit EstacaoPlaceholder(QWidget *parent = nullptr);

    QLabel *txtOrdemProducao = nullptr;
    QLabel *lblAviso = nullptr;
    QPushButton *B_Sair = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setTexts();
};
