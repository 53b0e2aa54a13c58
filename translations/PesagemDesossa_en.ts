<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>EntryListPlaceholder</name>
    <message>
        <source>Entrada Produção - Desossa</source>
        <translation>Production Entry - Deboning</translation>
    </message>
    <message>
        <source>Módulo de pesagem da desossa conectado. A lista de entradas de produção será aberta aqui.</source>
        <translation>Deboning weighing module connected. The list of production entries will open here.</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>ModuleExceptionHandler</name>
    <message>
        <source>Erro desconhecido.</source>
        <translation>Unknown error.</translation>
    </message>
</context>
<context>
    <name>ModuleSettings</name>
    <message>
        <source>O arquivo de configuração %1 pode ser lido por outros usuários; deixe-o acessível só ao dono (chmod 600).</source>
        <translation>The configuration file %1 can be read by other users; make it accessible to its owner only (chmod 600).</translation>
    </message>
    <message>
        <source>A senha do papel ORVEX_USER não está configurada (ORVEX_ROLE_PASSWORD ou Database/RolePassword em %1).</source>
        <translation>The password of the role ORVEX_USER is not configured (ORVEX_ROLE_PASSWORD or Database/RolePassword in %1).</translation>
    </message>
</context>
<context>
    <name>SharedSessionDriver</name>
    <message>
        <source>A conexão Data_Base não está ligada a uma sessão do banco de dados.</source>
        <translation>The connection Data_Base is not attached to a database session.</translation>
    </message>
</context>
<context>
    <name>TDataModule_Library</name>
    <message>
        <source>Não foi possível ler o arquivo de tradução %1.</source>
        <translation>The translation file %1 could not be read.</translation>
    </message>
    <message>
        <source>O usuário não tem o papel ORVEX_USER.</source>
        <translation>The user does not have the role ORVEX_USER.</translation>
    </message>
    <message>
        <source>A senha do papel ORVEX_USER não pode conter aspas.</source>
        <translation>The password of the role ORVEX_USER cannot contain quotes.</translation>
    </message>
</context>
<context>
    <name>TModuleApplication</name>
    <message>
        <source>O módulo precisa de uma aplicação gráfica no hospedeiro.</source>
        <translation>The module needs a graphical application in the host.</translation>
    </message>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server date/time is very different from the local computer.</translation>
    </message>
    <message>
        <source>O módulo não foi sincronizado com o hospedeiro (DBSync).</source>
        <translation>The module was not synchronised with the host (DBSync).</translation>
    </message>
</context>
<context>
    <name>TSessionDatabase</name>
    <message>
        <source>A conexão &quot;%1&quot; entregue pelo programa hospedeiro não existe.</source>
        <translation>The connection &quot;%1&quot; handed over by the host does not exist.</translation>
    </message>
    <message>
        <source>A conexão &quot;%1&quot; entregue pelo programa hospedeiro não tem driver válido.</source>
        <translation>The connection &quot;%1&quot; handed over by the host has no valid driver.</translation>
    </message>
    <message>
        <source>A conexão &quot;%1&quot; entregue pelo programa hospedeiro não está aberta.</source>
        <translation>The connection &quot;%1&quot; handed over by the host is not open.</translation>
    </message>
    <message>
        <source>A conexão &quot;%1&quot; não é uma sessão do programa hospedeiro.</source>
        <translation>The connection &quot;%1&quot; is not a session of the host.</translation>
    </message>
</context>
<context>
    <name>U_RotinasLibrary</name>
    <message>
        <source>Nome inválido no comando SQL: &quot;%1&quot;.</source>
        <translation>Invalid name in the SQL statement: &quot;%1&quot;.</translation>
    </message>
</context>
</TS>
