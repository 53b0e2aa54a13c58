#pragma once
// The server block that reverses one weighing and puts its lot back:
//   1. a composed lot (not an "R" label) back in stock: uncancelled and an
//      entry movement, only while its composition exit still stands;
//   2. the stock movements of the weighings deleted below cleared (the
//      weighings' links to them emptied first);
//   3. the weighing deleted;
//   4. every weighing of the lot deleted;
//   5. the quartering of the piece reversed where the station asks for it;
//      the slaughter floor's automatic quartering only for an "R" label;
//   6. the lot uncancelled;
//   7. commit.
// No widget and no database: the station reads what the block needs and
// binds the values; the only literals are the ids of the weighings, numbers,
// written by the literal writer the caller passes (the dataset layer's).

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct DadosEstornoBloco {
    QString codigoBarras;              // the weighing's traceability label
    bool produtoComposto = false;      // the lot is a composed product
    // The composed lot's composition exit (a movement tied to no weighing)
    // is not offset yet: only then does step 1 add its entry.
    bool saidaComposicaoPendente = true;
    qint64 idLoteEntrada = 0;
    qint64 idPesagemDesossa = 0;
    // Every weighing of the lot (those step 4 deletes).
    QList<qint64> pesagensLote;
    // Stock control version 1 with automatic quartering, and an "R" label, a
    // composed lot or a deboned lot: the quartering row is reversed.
    bool estornarQuarteio = false;
};

class EstornoEtiquetaBloco {
public:
    explicit EstornoEtiquetaBloco(DadosEstornoBloco dados);

    using Literal = std::function<QString(qint64)>;
    // The block's lines; `literal` writes each id of the IN list.
    QStringList sql(const Literal &literal) const;
    // Names of the parameters the block carries (without the colon).
    QStringList parametros() const;

    bool incluiComposicao() const;
    // The weighings whose movements are cleared: exactly those steps 3 and 4 delete.
    QList<qint64> pesagens() const;
    bool usaClausulaIn() const;
    // The slaughter floor's automatic quartering of the label's piece.
    bool estornaQuarteioAutomatico() const;
    std::optional<qint64> idRegistroAbate() const { return m_registro; }
    int banda() const { return m_banda; }

    static bool etiquetaRastreabilidade(const QString &codigo);
private:
    QString filtroPesagens(const Literal &literal) const;

    DadosEstornoBloco m_dados;
    QList<qint64> m_pesagens;
    std::optional<qint64> m_registro;
    int m_banda = 0;
};
