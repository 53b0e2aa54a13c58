// The packet splitter on received text, and the small text routines.

#include "devices/MapaPortasSeriais.h"
#include "devices/Rotinas.h"
#include "devices/TComDataPacket.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// One splitter case: start and end strings, size, whether delimiters are kept, the chunks fed in
// order, and the packets expected.
struct CasoPacote {
    const char *nome;
    const char *inicio;
    const char *fim;
    int tamanho;
    bool incluir;
    QStringList pedacos;
    QStringList esperados;
};

TEST(TComDataPacket, SeparaPacotes)
{
    // For example, in the first case the text before STX is dropped and the frame split over two
    // chunks is joined. In "so fim" the trailing G00 stays buffered with no packet. In "fim antes
    // do tamanho" the \r ends the first frame early, and the second is cut at six characters after
    // STX. In "nada antes do inicio" text ending in ] with no [ before it gives nothing.
    const CasoPacote casos[] = {
        {"inicio e fim", "\x02", "\x03", 0, true, {"lixo\x02" "E012345\x03\x02" "E0123", "46\x03"},
         {"\x02" "E012345\x03", "\x02" "E012346\x03"}},
        {"sem incluir", "\x02", "\x03", 0, false, {"\x02" "ABC\x03" "xx\x02" "D\x03"}, {"ABC", "D"}},
        {"so fim", "", "\r\n", 0, false, {"G0001\r", "\nG0002\r\nG00"}, {"G0001", "G0002"}},
        {"fim de dois caracteres partido", "", "\r\n", 0, true, {"12\r", "\n"}, {"12\r\n"}},
        {"inicio de dois caracteres partido", "ST", "\r", 0, true, {"xxS", "T1\r"}, {"ST1\r"}},
        {"tamanho", "\x02", "", 4, true, {"..\x02" "1234\x02" "56", "78"}, {"\x02" "1234", "\x02" "5678"}},
        {"fim antes do tamanho", "\x02", "\r", 6, true, {"\x02" "12\r\x02" "1234567"}, {"\x02" "12\r", "\x02" "123456"}},
        {"sem delimitadores", "", "", 0, true, {"abc", "de"}, {"abc", "de"}},
        {"nada antes do inicio", "[", "]", 0, true, {"1.0]", "[2.0]"}, {"[2.0]"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        TComDataPacket p;
        p.setStartString(QLatin1String(c.inicio));
        p.setStopString(QLatin1String(c.fim));
        p.setSize(c.tamanho);
        p.setIncludeStrings(c.incluir);
        QStringList recebidos;
        QObject::connect(&p, &TComDataPacket::Packet, &p, [&](const QString &s) { recebidos.append(s); });
        for (const QString &pedaco : c.pedacos)
            p.receber(pedaco);
        EXPECT_EQ(recebidos, c.esperados);
    }
}

TEST(TComDataPacket, SemFimGuardaUmLimite)
{
    TComDataPacket p;
    p.setStartString(QStringLiteral("\x02"));
    p.setStopString(QStringLiteral("\x03"));
    QStringList recebidos;
    QObject::connect(&p, &TComDataPacket::Packet, &p, [&](const QString &s) { recebidos.append(s); });
    // A start followed by twice MaxBufferSize characters and no end never becomes a packet; the
    // later frame comes out as OK alone, without delimiters, since setIncludeStrings is left at
    // its default here.
    p.receber(QStringLiteral("\x02") + QString(TComDataPacket::MaxBufferSize * 2, QLatin1Char('9')));
    p.receber(QStringLiteral("\x02" "OK\x03"));
    EXPECT_EQ(recebidos, QStringList({QStringLiteral("OK")}));
}

TEST(Rotinas, TextosPequenos)
{
    // Only the ASCII digits survive, in order: " 12,5 kg-07\x02" gives 12507.
    EXPECT_EQ(somenteNumeros(QStringLiteral(" 12,5 kg-07\x02")), QStringLiteral("12507"));
    EXPECT_EQ(somenteNumeros(QStringLiteral("abc")), QString());
    EXPECT_EQ(somenteNumeros(QStringLiteral("١٢3")), QStringLiteral("3"));  // other scripts' digits are not 0-9
    // Every occurrence of the character is replaced, wherever it stands.
    EXPECT_EQ(substituirCaracter(QStringLiteral("A0B1A"), QLatin1Char('A'), QLatin1Char('1')), QStringLiteral("10B11"));
    EXPECT_EQ(substituirCaracter(QStringLiteral("A0B1A"), QLatin1Char('B'), QLatin1Char('2')), QStringLiteral("A021A"));
    // The second value is returned only when the first is invalid or a null double; a zero or an
    // empty text still counts as a value.
    EXPECT_EQ(primeiroNaoNulo(QVariant(), QVariant(7)), QVariant(7));
    EXPECT_EQ(primeiroNaoNulo(QVariant(QMetaType::fromType<double>()), QVariant(7)), QVariant(7));
    EXPECT_EQ(primeiroNaoNulo(QVariant(0), QVariant(7)), QVariant(0));
    EXPECT_EQ(primeiroNaoNulo(QVariant(QStringLiteral("")), QVariant(7)), QVariant(QStringLiteral("")));
}

TEST(MapaPortasSeriais, AmbienteArquivoEPadrao)
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("pesagemdesossa.ini"));
    QFile f(config);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[PortasSeriais]\nCOM2=/dev/ttyUSB1\nCOM3=/dev/ttyACM0\n");
    f.close();
    // The config file is pointed at the temporary ini, and a per-port variable is set for COM3.
    qputenv("ORVEX_CONFIG", config.toLocal8Bit());
    qputenv("ORVEX_PORT_COM3", "/dev/pts/9");

    EXPECT_EQ(MapaPortasSeriais::dispositivo(QStringLiteral("COM2")), QStringLiteral("/dev/ttyUSB1"));
    EXPECT_EQ(MapaPortasSeriais::dispositivo(QStringLiteral("com2")), QStringLiteral("/dev/ttyUSB1"));
    EXPECT_EQ(MapaPortasSeriais::dispositivo(QStringLiteral("COM3")), QStringLiteral("/dev/pts/9"));  // environment first
    // An unmapped COMn gives /dev/ttySn-1, so COM12 gives /dev/ttyS11; a device path is passed
    // through as it is, and an empty name gives an empty result.
    EXPECT_EQ(MapaPortasSeriais::dispositivo(QStringLiteral("COM1")), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(MapaPortasSeriais::dispositivo(QStringLiteral("COM12")), QStringLiteral("/dev/ttyS11"));
    EXPECT_EQ(MapaPortasSeriais::dispositivo(QStringLiteral("/dev/ttyUSB0")), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(MapaPortasSeriais::dispositivo(QString()), QString());

    // The variables are removed so later tests in the same process do not see them.
    qunsetenv("ORVEX_PORT_COM3");
    qunsetenv("ORVEX_CONFIG");
}

} // namespace
