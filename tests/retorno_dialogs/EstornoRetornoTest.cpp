// "Estorno Pesagem": a return of the order undone by its label.
#include "RetornoFixture.h"

#include "devices/TComDataPacket.h"
#include "devices/TComPort.h"
#include "retorno/TF_PesagemDesossaRetornoEstorno.h"
#include "support/PortaPty.h"
#include "support/Simulador.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>

namespace {

using Dialogo = TF_PesagemDesossaRetornoEstorno;

// The product text the dialog is expected to show for any found label; every lot that novoRetorno
// inserts has sequencial_produto 3, so each found case compares against this one text.
const QString kProduto = QStringLiteral("1003 - PONTA DE AGULHA BOVINA");

// Polls condicao, processing events for at most 20 ms per pass so that serial packets and timers
// are delivered, until it holds or more than ms have elapsed. It returns false on timeout; with
// the default, a reader packet has about 5 s to arrive.
template <typename F>
bool aguardar(F condicao, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!condicao()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

class EstornoRetorno : public RetornoDialogos
{
protected:
    // Typed codes: the reader types into the screen.
    void manual() { retorno->parametros.TipoLeitor = QStringLiteral("L"); }
    // Builds the dialog on the stack over the shared return context and runs it through mostrar,
    // handing the actions the typed dialog so they can reach its widgets. The dialog exists only
    // for this call, and the exec result is returned.
    int mostrarEstorno(std::function<void(Dialogo *)> acoes)
    {
        Dialogo d(*retorno);
        return mostrar(d, [&](QDialog *) { acoes(&d); });
    }
    // Counts whole recorded messages equal to texto; mensagens first turns each newline into a
    // carriage return, so texto must be in that form.
    int contar(const QString &texto) const { return int(mensagens().count(texto)); }
};

// One typed-code case: what is typed, what the box must hold after the lookup, and whether that
// label is among this order's returns.
struct CasoDigitado {
    const char *digitado;
    const char *procurado;
    bool existe;
    bool botaoPesquisar = false;   // left by the search button rather than Enter
};

// Names each parameterised case by its typed text in gtest output.
void PrintTo(const CasoDigitado &c, std::ostream *os) { *os << '"' << c.digitado << '"'; }

class CodigoDigitado : public EstornoRetorno, public ::testing::WithParamInterface<CasoDigitado> {};

TEST_P(CodigoDigitado, completadoEProcuradoNasEtiquetasDaOrdem)
{
    const CasoDigitado &c = GetParam();
    // Labels in every form the completion yields: R-prefixed, another letter, a full 16
    // characters, a short code kept as typed, and an eight-digit box number.
    novoRetorno(901, 9901, QStringLiteral("R000000000000123"));
    novoRetorno(902, 9902, QStringLiteral("A000000000000123"));
    novoRetorno(903, 9903, QStringLiteral("X000000000000456"));
    novoRetorno(904, 9904, QStringLiteral("PA"));
    // The last row inserted for the default order, so the dialog opens showing this label.
    novoRetorno(905, 9905, QStringLiteral("00009901"));
    novoRetorno(906, 9906, QStringLiteral("R000000000000777"), 0, 0, 1001);   // another order's
    // Typed entry: the reader option is disabled and the box accepts keys after F3.
    manual();
    QString inicial, procurado, produto, peso, pecas;
    bool okHabilitado = false, inicialOk = false;
    const int resultado = mostrarEstorno([&](Dialogo *d) {
        EXPECT_TRUE(d->rdbEntradaManual->isChecked());
        EXPECT_FALSE(d->rdbEntradaLeitor->isEnabled());
        EXPECT_TRUE(d->rdbUltimaPesagem->isChecked());
        inicial = d->edtEtiqueta->text();
        inicialOk = d->SpeedButton2->isEnabled();
        // F3 clears the box and makes it editable, so the typed code replaces the one shown at
        // opening.
        tecla(d, Qt::Key_F3);
        EXPECT_TRUE(d->edtEtiqueta->text().isEmpty());
        EXPECT_FALSE(d->edtEtiqueta->isReadOnly());
        EXPECT_TRUE(d->btnPesquisar->isEnabled());
        d->edtEtiqueta->setText(QString::fromLatin1(c.digitado));
        if (c.botaoPesquisar) {
            d->btnPesquisar->click();
        } else {
            tecla(d, Qt::Key_Return);   // Enter moves on; leaving the box looks the label up
            EXPECT_NE(QApplication::focusWidget(), d->edtEtiqueta);
        }
        // Read after the lookup: the box now holds the completed code, e.g. "123" becomes
        // "R000000000000123".
        procurado = d->edtEtiqueta->text();
        okHabilitado = d->SpeedButton2->isEnabled();
        produto = d->lblProduto->text();
        peso = d->lblPesoEtiqueta->text();
        pecas = d->lblPecasEtiqueta->text();
        // F4 cancels, so nothing is reversed and the result is Rejected.
        tecla(d, Qt::Key_F4);
    });
    EXPECT_EQ(resultado, QDialog::Rejected);
    EXPECT_EQ(inicial, QStringLiteral("00009901"));   // the newest return of the order
    EXPECT_TRUE(inicialOk);
    EXPECT_EQ(procurado, QString::fromLatin1(c.procurado));
    EXPECT_EQ(okHabilitado, c.existe);
    EXPECT_EQ(contar(Dialogo::msgEtiquetaInexistente()), c.existe ? 0 : 1) << mensagens().join(" | ").toStdString();
    EXPECT_EQ(produto, c.existe ? kProduto : QString());
    EXPECT_EQ(peso, c.existe ? QStringLiteral("4.250") : QString());
    EXPECT_EQ(pecas, c.existe ? QStringLiteral("2") : QString());
    EXPECT_FALSE(houveErro());
    // Lookups only read: every inserted return, including the other order's, is still there.
    for (int id = 901; id <= 906; ++id)
        EXPECT_EQ(retornos(id), 1) << id;
    EXPECT_FALSE(retorno->Estorno);
}

// "777" completes to "R000000000000777", which exists only on order 1001, so the lookup fails with
// one message and OK disabled; "PA" is left through the search button rather than Enter.
INSTANTIATE_TEST_SUITE_P(
    Tabela, CodigoDigitado,
    ::testing::Values(CasoDigitado{"123", "R000000000000123", true},
                      CasoDigitado{"A123", "A000000000000123", true},
                      CasoDigitado{"X000000000000456", "X000000000000456", true},
                      CasoDigitado{"PA", "PA", true, true},
                      CasoDigitado{"00009901", "00009901", true},   // the box number's own length
                      CasoDigitado{"777", "R000000000000777", false}));

// With the default reader type "S", codes come from a reader simulator on COM2 and are looked up
// exactly as read, with no completion.
TEST_F(EstornoRetorno, leitorProcuraOCodigoComoLido)
{
    novoRetorno(901, 9901, QStringLiteral("R000000000000123"));
    novoRetorno(902, 9902, QStringLiteral("00009902"));
    Simulador leitor(caminhoSimulador("reader-sim"), {QStringLiteral("--stop"), QStringLiteral("\\r")});
    ASSERT_TRUE(leitor.iniciado()) << leitor.erros().toStdString();
    // Maps COM2 to the simulator's pseudo-terminal for the lifetime of com2, which outlasts the
    // dialog below.
    PortaMapeada com2(QStringLiteral("COM2"), leitor.endereco());
    ASSERT_EQ(retorno->parametros.TipoLeitor, QStringLiteral("S"));
    Dialogo d(*retorno);
    const int resultado = mostrar(d, [&](QDialog *) {
        EXPECT_TRUE(d.ComPortLeitor->Connected());
        EXPECT_TRUE(d.rdbEntradaLeitor->isChecked());
        EXPECT_FALSE(d.rdbUltimaPesagem->isEnabled());
        EXPECT_FALSE(d.rdbEtiqueta->isEnabled());
        EXPECT_TRUE(d.edtEtiqueta->isReadOnly());
        EXPECT_EQ(d.edtEtiqueta->text(), QStringLiteral("00009902"));
        // Counts the dialog's reader packets so that each code sent is awaited before its effects
        // are checked.
        QSignalSpy pacotes(d.ComDataPacketLeitor, &TComDataPacket::Packet);

        EXPECT_EQ(leitor.comando(QStringLiteral("R000000000000123")), QStringLiteral("sent R000000000000123"));
        EXPECT_TRUE(aguardar([&] { return pacotes.count() > 0; }));
        EXPECT_EQ(d.CodBarra, QStringLiteral("R000000000000123"));
        EXPECT_EQ(d.edtEtiqueta->text(), QStringLiteral("R000000000000123"));
        EXPECT_TRUE(d.SpeedButton2->isEnabled());
        EXPECT_EQ(d.lblProduto->text(), kProduto);

        // A short code read is not completed: "123" is no label of the order.
        EXPECT_EQ(leitor.comando(QStringLiteral("123")), QStringLiteral("sent 123"));
        // Second packet: the short read "123" is left as it arrived, and it is no label of the
        // order.
        EXPECT_TRUE(aguardar([&] { return pacotes.count() > 1; }));
        EXPECT_EQ(d.edtEtiqueta->text(), QStringLiteral("123"));
        EXPECT_FALSE(d.SpeedButton2->isEnabled());
        EXPECT_FALSE(d.ComPortLeitor->DiscardNull());
        tecla(&d, Qt::Key_F4);
    });
    EXPECT_EQ(resultado, QDialog::Rejected);
    // The one message comes from the short read; the full code was found.
    EXPECT_EQ(contar(Dialogo::msgEtiquetaInexistente()), 1) << mensagens().join(" | ").toStdString();
    EXPECT_FALSE(d.ComPortLeitor->Connected());   // let go when the dialog closed
    // Reading never removes anything: both returns remain.
    EXPECT_EQ(retornos(901) + retornos(902), 2);
}

// The only return belongs to order 1001, so the dialog opens with an empty box and OK disabled.
TEST_F(EstornoRetorno, ultimaPesagemSemRetornosNaOrdem)
{
    manual();
    novoRetorno(901, 9901, QStringLiteral("00009901"), 0, 0, 1001);   // another order's
    bool okHabilitado = true;
    QString caixa = QStringLiteral("?");
    const int resultado = mostrarEstorno([&](Dialogo *d) {
        okHabilitado = d->SpeedButton2->isEnabled();
        caixa = d->edtEtiqueta->text();
        // With OK disabled, F5 must leave the dialog open.
        tecla(d, Qt::Key_F5);   // disabled: nothing
        EXPECT_TRUE(d->isVisible());
        tecla(d, Qt::Key_F4);
    });
    EXPECT_EQ(resultado, QDialog::Rejected);
    EXPECT_FALSE(okHabilitado);
    EXPECT_TRUE(caixa.isEmpty());
    EXPECT_EQ(mensagens(), QStringList{Dialogo::msgEtiquetaInexistente()});
    EXPECT_EQ(retornos(901), 1);
    EXPECT_FALSE(retorno->Estorno);
    // After a cancel, the test expects both flags of the return screen to be false.
    EXPECT_FALSE(retorno->Pesando);
}

// Refusals: a message, nothing removed, the dialog closes with the return
// screen's weighing resumed.
struct CasoRecusa {
    const char *nome;
    int expedido, cancelado;
    bool etiquetaVazia;
    QString mensagem;
};

void PrintTo(const CasoRecusa &c, std::ostream *os) { *os << c.nome; }

class Recusa : public EstornoRetorno, public ::testing::WithParamInterface<CasoRecusa> {};

// Each refusal leaves OK enabled; F5 shows the message and closes the dialog as Accepted. Nothing
// is deleted, the grids are not refreshed, and weighing on the return screen is resumed.
TEST_P(Recusa, mensagemENadaExcluido)
{
    const CasoRecusa &c = GetParam();
    manual();
    novoRetorno(901, 9901, QStringLiteral("00009901"), c.expedido, c.cancelado);
    const int resultado = mostrarEstorno([&](Dialogo *d) {
        if (c.etiquetaVazia)
            tecla(d, Qt::Key_F3);
        EXPECT_TRUE(d->SpeedButton2->isEnabled()) << c.nome;
        tecla(d, Qt::Key_F5);
    });
    EXPECT_EQ(resultado, QDialog::Accepted) << c.nome;
    EXPECT_EQ(mensagens(), QStringList{c.mensagem}) << c.nome;
    EXPECT_FALSE(houveErro());
    EXPECT_EQ(retornos(901), 1) << c.nome;
    EXPECT_EQ(lotes(9901), 1) << c.nome;
    EXPECT_EQ(retorno->atualizacoes, 0) << c.nome;
    EXPECT_FALSE(retorno->Estorno) << c.nome;
    EXPECT_TRUE(retorno->Pesando) << c.nome;
}

// shipped sets expedido on the lot, cancelled sets cancelado, and "no label" clears the box with
// F3 before OK.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Recusa,
    ::testing::Values(CasoRecusa{"shipped", 1, 0, false, Dialogo::msgEtiquetaBaixada()},
                      CasoRecusa{"cancelled", 0, 1, false, Dialogo::msgEtiquetaCancelada()},
                      CasoRecusa{"no label", 0, 0, true, Dialogo::msgEtiquetaNaoInformada()}));

// OK on the newest return (902) deletes it and its lot 9902. Return 901, lot 9901 and the lot both
// were read from (101, set by novoRetorno) stay in place.
TEST_F(EstornoRetorno, estornoExcluiRetornoELoteEAtualizaAsGrades)
{
    manual();
    novoRetorno(901, 9901, QStringLiteral("00009901"));
    novoRetorno(902, 9902, QStringLiteral("00009902"));
    // Clears the host's company setting, so the check at the end shows that the reversal left it
    // at 1.
    s->hostExec(QStringLiteral("select pkg_orvex.set_empresa(null)"));
    QString caixa;
    const int resultado = mostrarEstorno([&](Dialogo *d) {
        caixa = d->edtEtiqueta->text();
        tecla(d, Qt::Key_F5);
    });
    EXPECT_EQ(resultado, QDialog::Accepted);
    EXPECT_EQ(caixa, QStringLiteral("00009902"));
    EXPECT_EQ(mensagens(), QStringList{Dialogo::msgEstornoRealizado()});
    EXPECT_EQ(retornos(902), 0);
    EXPECT_EQ(lotes(9902), 0);
    EXPECT_EQ(retornos(901), 1);   // the older return stays
    EXPECT_EQ(lotes(9901), 1);
    EXPECT_EQ(lotes(101), 1);      // so does the box it was read from
    // The grids are refreshed once, while Estorno is still set and weighing is paused; both flags
    // are back to normal afterwards.
    EXPECT_EQ(retorno->atualizacoes, 1);
    EXPECT_TRUE(retorno->estornoAoAtualizar);   // paused while it worked
    EXPECT_FALSE(retorno->pesandoAoAtualizar);
    EXPECT_FALSE(retorno->Estorno);
    EXPECT_TRUE(retorno->Pesando);
    EXPECT_EQ(s->hostValue(QStringLiteral("select current_setting('pkg_orvex.v_empresa')")).toString(),
              QStringLiteral("1"));
}

TEST_F(EstornoRetorno, blocoRecusadoNaoExcluiNenhumaDasDuasLinhas)
{
    manual();
    novoRetorno(901, 9901, QStringLiteral("00009901"));
    // The trigger function refuses any row it runs for with an application-style error; the
    // trigger limits it to lot 9901.
    s->db.exec(QStringLiteral("create function public.recusa_lote_teste() returns trigger language plpgsql as $$ begin "
                              "raise exception 'ORA-20999: lote em uso'; end $$"));
    s->db.exec(QStringLiteral("create trigger recusa_lote before delete on orvex_pcp.lote_entrada for each row "
                              "when (old.id_lote_entrada = 9901) execute function public.recusa_lote_teste()"));
    bool aberto = false;
    const int resultado = mostrarEstorno([&](Dialogo *d) {
        tecla(d, Qt::Key_F5);
        aberto = d->isVisible();
        tecla(d, Qt::Key_F4);
    });
    // The refused OK shows an error dialog and keeps the dialog open; F4 then cancels it.
    EXPECT_TRUE(aberto);
    EXPECT_EQ(resultado, QDialog::Rejected);
    EXPECT_TRUE(houveErro());
    // Neither the return row nor its lot is gone, so both deletes stand or fall together.
    EXPECT_EQ(retornos(901), 1);
    EXPECT_EQ(lotes(9901), 1);
    EXPECT_EQ(retorno->atualizacoes, 0);
    EXPECT_FALSE(retorno->Estorno);
    EXPECT_FALSE(retorno->Pesando);
}

// The label went (another workstation reversed it) between the dialog's
// showing and OK: OK stops with the message and the dialog stays; Cancel
// then leaves the return screen's flags as they were before.
TEST_F(EstornoRetorno, flagsVoltamNoCancelarDepoisDeUmaRecusa)
{
    manual();
    novoRetorno(901, 9901, QStringLiteral("00009901"));
    // Starts with weighing off, so the test can check that Cancel restores this value instead of
    // resuming weighing.
    retorno->Pesando = false;
    bool aberto = false, estornoDepoisDoOk = true;
    const int resultado = mostrarEstorno([&](Dialogo *d) {
        // Removes the rows behind the open dialog; OK is still enabled from the lookup done when
        // it opened.
        s->db.exec(QStringLiteral("delete from orvex_pec.entrada_desossa_retorno where id_entrada_desossa_retorno = 901;"
                                  "delete from orvex_pcp.lote_entrada where id_lote_entrada = 9901"));
        EXPECT_TRUE(d->SpeedButton2->isEnabled());
        tecla(d, Qt::Key_F5);
        aberto = d->isVisible();
        // Read just after the refused OK: Estorno must already be cleared.
        estornoDepoisDoOk = retorno->Estorno;
        EXPECT_FALSE(d->SpeedButton2->isEnabled());
        tecla(d, Qt::Key_F4);
    });
    EXPECT_EQ(resultado, QDialog::Rejected);
    EXPECT_TRUE(aberto);
    EXPECT_FALSE(estornoDepoisDoOk);
    EXPECT_FALSE(retorno->Estorno);
    EXPECT_FALSE(retorno->Pesando);
    EXPECT_EQ(contar(Dialogo::msgEtiquetaInexistente()), 1);
    EXPECT_EQ(retorno->atualizacoes, 0);
}

} // namespace
