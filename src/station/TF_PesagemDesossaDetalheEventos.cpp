// The weighing station: which handler each control and device event runs.
#include "TF_PesagemDesossaDetalhe.h"

#include "devices/TClientSocket.h"
#include "devices/TComDataPacket.h"
#include "framework/TDBGrid.h"
#include "framework/TDBLookupComboBox.h"
#include "framework/TRadioGroup.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

// Wires the station's buttons, check boxes, edits, combos, grid, timer, serial packets and scale
// socket to their handlers, using three helpers for the common shapes.
void TF_PesagemDesossaDetalhe::ligarEventos()
{
    // Clicked buttons run their member handler through guarded.
    auto botao = [this](QAbstractButton *b, void (TF_PesagemDesossaDetalhe::*handler)()) {
        connect(b, &QAbstractButton::clicked, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    // Check boxes run their handler whenever their state changes, also from code.
    auto caixa = [this](QAbstractButton *b, void (TF_PesagemDesossaDetalhe::*handler)()) {
        connect(b, &QAbstractButton::toggled, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    // Exit handlers are called directly, not through guarded.
    auto saida = [this](QWidget *w, void (TF_PesagemDesossaDetalhe::*handler)()) {
        setOnExit(w, [this, handler] { (this->*handler)(); });
    };

    botao(SpeedButton10, &TF_PesagemDesossaDetalhe::SpeedButton10Click);
    botao(SpeedButton9, &TF_PesagemDesossaDetalhe::SpeedButton9Click);
    botao(SpeedButton8, &TF_PesagemDesossaDetalhe::SpeedButton8Click);
    botao(SpeedButton7, &TF_PesagemDesossaDetalhe::SpeedButton7Click);
    botao(SpeedButton6, &TF_PesagemDesossaDetalhe::SpeedButton6Click);
    botao(SpeedButton5, &TF_PesagemDesossaDetalhe::SpeedButton5Click);
    // These two handlers take an argument, so they are connected by hand with true.
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { guarded([this] { SpeedButton4Click(true); }); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { guarded([this] { SpeedButton2Click(true); }); });
    botao(SpeedButton11, &TF_PesagemDesossaDetalhe::SpeedButton11Click);
    botao(btnEstornarEtiquetas, &TF_PesagemDesossaDetalhe::btnEstornarEtiquetasClick);
    botao(SpeedButton13, &TF_PesagemDesossaDetalhe::SpeedButton13Click);
    botao(b_parar, &TF_PesagemDesossaDetalhe::b_pararClick);
    botao(SpeedButton1, &TF_PesagemDesossaDetalhe::SpeedButton1Click);
    botao(SpeedButton12, &TF_PesagemDesossaDetalhe::SpeedButton12Click);
    botao(btnOp, &TF_PesagemDesossaDetalhe::btnOpClick);
    botao(B_ConfLeitor, &TF_PesagemDesossaDetalhe::B_ConfLeitorClick);
    botao(b_Impressora, &TF_PesagemDesossaDetalhe::b_ImpressoraClick);
    botao(btnRetornarMateriaPrima, &TF_PesagemDesossaDetalhe::btnRetornarMateriaPrimaClick);
    botao(B_CarregarGRF, &TF_PesagemDesossaDetalhe::B_CarregarGRFClick);
    // B_Confirma passes itself to its handler.
    connect(B_Confirma, &QPushButton::clicked, this, [this] { guarded([this] { B_ConfirmaClick(B_Confirma); }); });

    caixa(CheckBox2, &TF_PesagemDesossaDetalhe::CheckBox2Click);
    caixa(cbGancheira, &TF_PesagemDesossaDetalhe::cbGancheiraClick);
    caixa(chkBalancim, &TF_PesagemDesossaDetalhe::chkBalancimClick);
    caixa(ChkPesagemManual, &TF_PesagemDesossaDetalhe::ChkPesagemManualClick);
    // The toggle's new state picks the handler: on runs b_LigaOn, off runs b_LigaOff.
    connect(b_Liga, &QPushButton::toggled, this, [this](bool ligado) {
        guarded([this, ligado] { ligado ? b_LigaOn() : b_LigaOff(); });
    });
    // Runs on every value change; SpinGancheiraChange blocks this signal when it puts an old value
    // back.
    connect(SpinGancheira, &QSpinBox::valueChanged, this, [this] { guarded([this] { SpinGancheiraChange(); }); });

    connect(cxRadioGroup1, &TRadioGroup::Editing, this, [this] { guarded([this] { cxRadioGroup1Editing(); }); });
    connect(cxRadioGroup1, &TRadioGroup::Click, this, [this] { guarded([this] { cxRadioGroup1Click(); }); });
    // The lookup combos react when their list closes, not on each change.
    connect(cmbOrdemProducao, &TDBLookupComboBox::CloseUp, this, [this] { guarded([this] { cmbOrdemProducaoClick(); }); });
    connect(cmbBalanca, &TDBLookupComboBox::CloseUp, this, [this] { guarded([this] { cmbBalancaClick(); }); });
    connect(cmbRecipienteIndustrial, &TDBLookupComboBox::CloseUp, this,
            [this] { guarded([this] { cmbRecipienteIndustrialCloseUp(); }); });

    saida(Edit2, &TF_PesagemDesossaDetalhe::Edit2Exit);
    saida(nEdtQtdManual, &TF_PesagemDesossaDetalhe::nEdtQtdManualExit);
    saida(NumEdit1, &TF_PesagemDesossaDetalhe::NumEdit1Exit);
    saida(edtTaraGancheira, &TF_PesagemDesossaDetalhe::edtTaraGancheiraExit);
    saida(edtVaras, &TF_PesagemDesossaDetalhe::edtVarasExit);
    // A read moves the focus through the product box after running its exit
    // itself: that move does not check the product a second time.
    setOnExit(Edit3, [this] {
        if (!lendoCodigo)
            Edit3Exit();
    });
    saida(Edit4, &TF_PesagemDesossaDetalhe::Edit4Exit);
    saida(Edit6, &TF_PesagemDesossaDetalhe::Edit6Exit);

    // Moving the grid's current row runs the handler that follows the main query's scroll.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { guarded([this] { Q_PrincipalAfterScroll(); }); });
    connect(Timer1, &QTimer::timeout, this, [this] { guarded([this] { Timer1Timer(); }); });

    // Scale and reader packets pass their own packet object along with the text.
    connect(ComDataPacketBalanca, &TComDataPacket::Packet, this, [this](const QString &str) {
        guarded([this, str] { ComDataPacketBalancaPacket(ComDataPacketBalanca, str); });
    });
    // Product and reading events are wired by their own helpers.
    ligarEventosProduto();
    ligarEventosLeitura();
    connect(DataPacketLeitor, &TComDataPacket::Packet, this, [this](const QString &str) {
        guarded([this, str] { DataPacketLeitorPacket(DataPacketLeitor, str); });
    });
    connect(ssClientBalanca, &TClientSocket::OnRead, this, [this] { guarded([this] { ssClientBalancaRead(); }); });
    // The socket's error text is dropped; only the error code reaches the handler.
    connect(ssClientBalanca, &TClientSocket::OnError, this, [this](int codigo, const QString &) {
        guarded([this, codigo]() mutable { ssClientBalancaError(codigo); });
    });
}
