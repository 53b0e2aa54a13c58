/*
 * A plain dialog with a word-wrapped notice and a button that accepts it. Its texts are set in
 * retranslate, once at construction and again on every language change, so they follow the active
 * translation.
 */
#include "EntryListPlaceholder.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

EntryListPlaceholder::EntryListPlaceholder(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_PesagemDesossa"));
    auto *layout = new QVBoxLayout(this);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("lblAviso"));
    m_text->setWordWrap(true);
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("B_Fechar"));
    layout->addWidget(m_text);
    layout->addWidget(m_close, 0, Qt::AlignRight);
    // Closing goes through accept, so an exec() of this dialog returns Accepted.
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    resize(640, 360);
    retranslate();
}

void EntryListPlaceholder::changeEvent(QEvent *event)
{
    // Reapplies the tr() texts when the application's translators change; the base class still
    // receives the event.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void EntryListPlaceholder::retranslate()
{
    setWindowTitle(tr("Entrada Produção - Desossa"));
    m_text->setText(tr("Módulo de pesagem da desossa conectado. A lista de entradas de produção "
                       "será aberta aqui."));
    m_close->setText(tr("&Fechar"));
}
