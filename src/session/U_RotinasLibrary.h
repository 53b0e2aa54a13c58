#pragma once

// Small recurring questions to the database and helpers for texts and
// screens, shared by every screen of the module. Each routine that touches
// the database runs its own temporary query on `Data_Base` and frees it
// before returning, also when an error passes through.

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>
#include <memory>

class QWidget;
class TDataSet;
class TQuery;

// Imports the host's session parameters ("*BDE*" rows of ORVEX.ORVEX_SESSION)
// as lines "NAME=value" (each followed by a line break) and deletes the rows.
QString ImportaParametrosSessao();

QString UsuarioBanco();
QVariant EmpresaAtual();
QDateTime GetDataServidor();

// One column or expression of ORVEX.CONFIG_ORVEX ("nvl(utiliza_rendimento,0)"),
// read as the first column of the answer; null when the table is empty or
// the value is null. `coluna` comes from the module's own code.
QVariant BuscaConfig(const QString &coluna);

// `campo` of the row of `tabela` whose `campoChave` equals `chave` (bound as
// text), with an optional extra condition; null when there is no such row.
// Table, column (or expression) and condition come from the module's own
// code, never from what a person typed; the value read is the first column.
QVariant BuscaValor(const QString &tabela, const QString &campo, const QString &campoChave,
                    const QVariant &chave, const QString &condicao = QString());

// Next value of a sequence ("ORVEX_PCP.SEQ_X"); any failure is reported as
// "Sequence X não existe!".
double ProximoSequencial(const QString &sequence);

QString NomeEmpresa(double codigo);
// The logo of the current company, or null when there is none or it cannot
// be read.
std::unique_ptr<QImage> LogotipoEmpresa();

// Key lists of ORVEX.CLAUSULA_IN.
void LimpaClausulaIn(int chave);
// Numbers (16/32-bit integers, float, double, byte), dates and texts;
// anything else raises "Tipo de dado inválido!".
void InsereClausulaIn(int chave, const QVariant &valor);

void RegistraUsoLayout(const QString &databaseName, double idLayoutExp);

// True when the current record of an open dataset has a changed field.
bool DataSetModificado(TDataSet *query);
// Enables or disables the input controls inside `container` (plain edit
// boxes turn read-only instead).
void HabilitaControles(QWidget *container, bool habilitar);

QString SubstituiTexto(const QString &texto, const QString &velho, const QString &novo);
void SubstituiTextoSQL(TQuery &query, const QString &velho, const QString &novo);

// The workstation's name in upper case: the terminal client's name
// ("ClientName") or the computer's name (at most 15 characters).
QString NomeEstacao();
// UTF-16LE text from hexadecimal digits ("41004200" is "AB").
QString HexParaTexto(const QByteArray &hex);

// Upper case of the letters a-z only (accented letters stay as they are).
QString UpperCaseAscii(const QString &text);
// True for NAME, SCHEMA.NAME and OWNER.SCHEMA.NAME made of letters, digits,
// "_", "$" and "#", starting with a letter or "_".
bool IsSqlIdentifier(const QString &name);
// False when a name or expression for a statement carries a statement
// separator (;) or a comment marker (--, /*): the guard of BuscaConfig
// and BuscaValor, whose names come from the module's own code.
bool IsSqlFragment(const QString &text);
