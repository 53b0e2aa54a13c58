<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>TF_PesagemDesossaDetalhe</name>
    <message>
        <source>A conexão com o banco de dados foi restabelecida: a pesagem %1 foi gravada. Não confirme esta pesagem novamente.</source>
        <translation>The connection to the database was restored: weighing %1 was recorded. Do not confirm this weighing again.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi restabelecida: a pesagem %1 não foi gravada. Processo cancelado, confirme a pesagem novamente.</source>
        <translation>The connection to the database was restored: weighing %1 was not recorded. Process cancelled, confirm the weighing again.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados não pôde ser restabelecida: não se sabe se a pesagem %1 foi gravada. Verifique antes de confirmar novamente.</source>
        <translation>The connection to the database could not be restored: it is not known whether weighing %1 was recorded. Check before confirming again.</translation>
    </message>
</context>
<context>
    <name>TDatabase</name>
    <message>
        <source>A conexão com o banco de dados foi perdida (%1).</source>
        <translation>The connection to the database was lost (%1).</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida e a transação em curso foi desfeita pelo servidor.</source>
        <translation>The connection to the database was lost and the transaction in progress was undone by the server.</translation>
    </message>
    <message>
        <source>Não foi possível conectar novamente ao banco de dados (%1).</source>
        <translation>Could not connect to the database again (%1).</translation>
    </message>
</context>
<context>
    <name>TSessionDatabase</name>
    <message>
        <source>Não foi possível conectar novamente ao banco de dados (%1).</source>
        <translation>Could not connect to the database again (%1).</translation>
    </message>
    <message>
        <source>A conexão %1 não está ligada a uma sessão do banco de dados.</source>
        <translation>The connection %1 is not bound to a database session.</translation>
    </message>
</context>
</TS>
