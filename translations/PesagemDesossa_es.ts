<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>EntryListPlaceholder</name>
    <message>
        <source>Entrada Produção - Desossa</source>
        <translation>Entrada Producción - Deshuese</translation>
    </message>
    <message>
        <source>Módulo de pesagem da desossa conectado. A lista de entradas de produção será aberta aqui.</source>
        <translation>Módulo de pesaje del deshuese conectado. La lista de entradas de producción se abrirá aquí.</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>ModuleExceptionHandler</name>
    <message>
        <source>Erro desconhecido.</source>
        <translation>Error desconocido.</translation>
    </message>
</context>
<context>
    <name>ModuleSettings</name>
    <message>
        <source>O arquivo de configuração %1 pode ser lido por outros usuários; deixe-o acessível só ao dono (chmod 600).</source>
        <translation>El archivo de configuración %1 puede ser leído por otros usuarios; déjelo accesible solo al dueño (chmod 600).</translation>
    </message>
    <message>
        <source>A senha do papel ORVEX_USER não está configurada (ORVEX_ROLE_PASSWORD ou Database/RolePassword em %1).</source>
        <translation>La contraseña del rol ORVEX_USER no está configurada (ORVEX_ROLE_PASSWORD o Database/RolePassword en %1).</translation>
    </message>
</context>
<context>
    <name>SharedSessionDriver</name>
    <message>
        <source>A conexão Data_Base não está ligada a uma sessão do banco de dados.</source>
        <translation>La conexión Data_Base no está ligada a una sesión de la base de datos.</translation>
    </message>
</context>
<context>
    <name>TDataModule_Library</name>
    <message>
        <source>Não foi possível ler o arquivo de tradução %1.</source>
        <translation>No fue posible leer el archivo de traducción %1.</translation>
    </message>
    <message>
        <source>O usuário não tem o papel ORVEX_USER.</source>
        <translation>El usuario no tiene el rol ORVEX_USER.</translation>
    </message>
    <message>
        <source>A senha do papel ORVEX_USER não pode conter aspas.</source>
        <translation>La contraseña del rol ORVEX_USER no puede contener comillas.</translation>
    </message>
</context>
<context>
    <name>TModuleApplication</name>
    <message>
        <source>O módulo precisa de uma aplicação gráfica no hospedeiro.</source>
        <translation>El módulo necesita una aplicación gráfica en el programa anfitrión.</translation>
    </message>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del equipo local.</translation>
    </message>
    <message>
        <source>O módulo não foi sincronizado com o hospedeiro (DBSync).</source>
        <translation>El módulo no fue sincronizado con el programa anfitrión (DBSync).</translation>
    </message>
</context>
<context>
    <name>TSessionDatabase</name>
    <message>
        <source>A conexão &quot;%1&quot; entregue pelo programa hospedeiro não existe.</source>
        <translation>La conexión &quot;%1&quot; entregada por el programa anfitrión no existe.</translation>
    </message>
    <message>
        <source>A conexão &quot;%1&quot; entregue pelo programa hospedeiro não tem driver válido.</source>
        <translation>La conexión &quot;%1&quot; entregada por el programa anfitrión no tiene un driver válido.</translation>
    </message>
    <message>
        <source>A conexão &quot;%1&quot; entregue pelo programa hospedeiro não está aberta.</source>
        <translation>La conexión &quot;%1&quot; entregada por el programa anfitrión no está abierta.</translation>
    </message>
    <message>
        <source>A conexão &quot;%1&quot; não é uma sessão do programa hospedeiro.</source>
        <translation>La conexión &quot;%1&quot; no es una sesión del programa anfitrión.</translation>
    </message>
</context>
<context>
    <name>U_RotinasLibrary</name>
    <message>
        <source>Nome inválido no comando SQL: &quot;%1&quot;.</source>
        <translation>Nombre inválido en la sentencia SQL: &quot;%1&quot;.</translation>
    </message>
</context>
</TS>
