<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>TF_PesagemDesossaDetalhe</name>
    <message>
        <source>ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique.</source>
        <translation>¡ATENCIÓN! No existen balanzas parametrizadas. Por favor verifique.</translation>
    </message>
    <message>
        <source>Erro na Rotina de Pesagem Genérica. Erro:</source>
        <translation>Error en la Rutina de Pesaje Genérica. Error:</translation>
    </message>
    <message>
        <source>É Necessário abrir a pesagem! </source>
        <translation>¡Es Necesario abrir el pesaje! </translation>
    </message>
    <message>
        <source>Valor da tara carretilha não pode ser menor que zero!</source>
        <translation>¡El valor de la tara carretilla no puede ser menor que cero!</translation>
    </message>
    <message>
        <source>Valor da tara gancheira não pode ser menor que zero!</source>
        <translation>¡El valor de la tara gancho no puede ser menor que cero!</translation>
    </message>
    <message>
        <source>A tara da Carretilha foi fixada nos parâmetros com o valor atual!</source>
        <translation>¡La tara de la Carretilla fue fijada en los parámetros con el valor actual!</translation>
    </message>
    <message>
        <source>A tara da Gancheira foi fixada nos parâmetros com o valor atual de acordo com o produto informado!</source>
        <translation>¡La tara del Gancho fue fijada en los parámetros con el valor actual de acuerdo con el producto informado!</translation>
    </message>
    <message>
        <source>A tara da Gancheira foi fixada nos parâmetros com o valor atual!</source>
        <translation>¡La tara del Gancho fue fijada en los parámetros con el valor actual!</translation>
    </message>
    <message>
        <source>Está iniciado a leitura de Etiquetas da Rastreabilidade!</source>
        <translation>¡Está iniciada la lectura de Etiquetas de Trazabilidad!</translation>
    </message>
    <message>
        <source>Termine esse processo para poder alterar a gancheira!</source>
        <translation>¡Termine ese proceso para poder cambiar el gancho!</translation>
    </message>
    <message>
        <source>Existem </source>
        <translation>Existen </translation>
    </message>
    <message>
        <source> Etiquetas da Rastreabilidade lidas!</source>
        <translation> Etiquetas de Trazabilidad leídas!</translation>
    </message>
    <message>
        <source>A quantidade mínima deve ser </source>
        <translation>La cantidad mínima debe ser </translation>
    </message>
    <message>
        <source>É Necessário informar o produto!</source>
        <translation>¡Es Necesario informar el producto!</translation>
    </message>
    <message>
        <source>Produto não possui tara balancim cadastrada!</source>
        <translation>¡El producto no tiene tara balancín registrada!</translation>
    </message>
    <message>
        <source>.:: Erro ::.</source>
        <translation>.:: Error ::.</translation>
    </message>
    <message>
        <source>.:: Informação ::.</source>
        <translation>.:: Información ::.</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
</context>
<context>
    <name>FormaEntrada</name>
    <message>
        <source>É necessário configurar a porta da Balança em Parâmetros de Produção!!</source>
        <translation>Es necesario configurar el puerto de la Balanza en Parámetros de Producción!!</translation>
    </message>
    <message>
        <source>É necessário configurar o IP da Balança em Parâmetros de Produção!!</source>
        <translation>Es necesario configurar la IP de la Balanza en Parámetros de Producción!!</translation>
    </message>
    <message>
        <source>É necessário configurar a porta do Leitor em Parâmetros de Produção!!</source>
        <translation>Es necesario configurar el puerto del Lector en Parámetros de Producción!!</translation>
    </message>
</context>
</TS>
