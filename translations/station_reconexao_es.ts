<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>TF_PesagemDesossaDetalhe</name>
    <message>
        <source>A conexão com o banco de dados foi restabelecida: a pesagem %1 foi gravada. Não confirme esta pesagem novamente.</source>
        <translation>La conexión con la base de datos fue restablecida: el pesaje %1 fue grabado. No confirme este pesaje nuevamente.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi restabelecida: a pesagem %1 não foi gravada. Processo cancelado, confirme a pesagem novamente.</source>
        <translation>La conexión con la base de datos fue restablecida: el pesaje %1 no fue grabado. Proceso cancelado, confirme el pesaje nuevamente.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados não pôde ser restabelecida: não se sabe se a pesagem %1 foi gravada. Verifique antes de confirmar novamente.</source>
        <translation>La conexión con la base de datos no pudo ser restablecida: no se sabe si el pesaje %1 fue grabado. Verifique antes de confirmar nuevamente.</translation>
    </message>
</context>
<context>
    <name>TDatabase</name>
    <message>
        <source>A conexão com o banco de dados foi perdida (%1).</source>
        <translation>Se perdió la conexión con la base de datos (%1).</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida e a transação em curso foi desfeita pelo servidor.</source>
        <translation>Se perdió la conexión con la base de datos y la transacción en curso fue deshecha por el servidor.</translation>
    </message>
    <message>
        <source>Não foi possível conectar novamente ao banco de dados (%1).</source>
        <translation>No fue posible conectar nuevamente a la base de datos (%1).</translation>
    </message>
</context>
<context>
    <name>TSessionDatabase</name>
    <message>
        <source>Não foi possível conectar novamente ao banco de dados (%1).</source>
        <translation>No fue posible conectar nuevamente a la base de datos (%1).</translation>
    </message>
    <message>
        <source>A conexão %1 não está ligada a uma sessão do banco de dados.</source>
        <translation>La conexión %1 no está vinculada a una sesión de la base de datos.</translation>
    </message>
</context>
</TS>
