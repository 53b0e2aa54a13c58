<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>TF_PesagemDesossaDetalhe</name>
    <message>
        <source>ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique.</source>
        <translation>ATTENTION! No scales are set up. Please check.</translation>
    </message>
    <message>
        <source>Erro na Rotina de Pesagem Genérica. Erro:</source>
        <translation>Error in the Generic Weighing Routine. Error:</translation>
    </message>
    <message>
        <source>É Necessário abrir a pesagem! </source>
        <translation>The weighing must be opened! </translation>
    </message>
    <message>
        <source>Valor da tara carretilha não pode ser menor que zero!</source>
        <translation>The trolley tare cannot be less than zero!</translation>
    </message>
    <message>
        <source>Valor da tara gancheira não pode ser menor que zero!</source>
        <translation>The hook rack tare cannot be less than zero!</translation>
    </message>
    <message>
        <source>A tara da Carretilha foi fixada nos parâmetros com o valor atual!</source>
        <translation>The trolley tare was fixed in the parameters at the current value!</translation>
    </message>
    <message>
        <source>A tara da Gancheira foi fixada nos parâmetros com o valor atual de acordo com o produto informado!</source>
        <translation>The hook rack tare was fixed in the parameters at the current value for the product entered!</translation>
    </message>
    <message>
        <source>A tara da Gancheira foi fixada nos parâmetros com o valor atual!</source>
        <translation>The hook rack tare was fixed in the parameters at the current value!</translation>
    </message>
    <message>
        <source>Está iniciado a leitura de Etiquetas da Rastreabilidade!</source>
        <translation>The reading of traceability labels has started!</translation>
    </message>
    <message>
        <source>Termine esse processo para poder alterar a gancheira!</source>
        <translation>Finish that process to change the hook rack!</translation>
    </message>
    <message>
        <source>Existem </source>
        <translation>There are </translation>
    </message>
    <message>
        <source> Etiquetas da Rastreabilidade lidas!</source>
        <translation> traceability labels read!</translation>
    </message>
    <message>
        <source>A quantidade mínima deve ser </source>
        <translation>The minimum quantity must be </translation>
    </message>
    <message>
        <source>É Necessário informar o produto!</source>
        <translation>The product must be entered!</translation>
    </message>
    <message>
        <source>Produto não possui tara balancim cadastrada!</source>
        <translation>The product has no balancim tare registered!</translation>
    </message>
    <message>
        <source>.:: Erro ::.</source>
        <translation>.:: Error ::.</translation>
    </message>
    <message>
        <source>.:: Informação ::.</source>
        <translation>.:: Information ::.</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
</context>
<context>
    <name>FormaEntrada</name>
    <message>
        <source>É necessário configurar a porta da Balança em Parâmetros de Produção!!</source>
        <translation>The Scale port must be set up in Production Parameters!!</translation>
    </message>
    <message>
        <source>É necessário configurar o IP da Balança em Parâmetros de Produção!!</source>
        <translation>The Scale IP must be set up in Production Parameters!!</translation>
    </message>
    <message>
        <source>É necessário configurar a porta do Leitor em Parâmetros de Produção!!</source>
        <translation>The Reader port must be set up in Production Parameters!!</translation>
    </message>
</context>
</TS>
