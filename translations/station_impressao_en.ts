<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>TF_PesagemDesossaDetalhe</name>
    <message>
        <source>&amp;Visualizar Etiqueta</source>
        <translation>&amp;View Label</translation>
    </message>
    <message>
        <source>Mostra as etiquetas da última confirmação</source>
        <translation>Shows the labels of the last confirmation</translation>
    </message>
    <message>
        <source>É necessário configurar o Layout de Etiqueta no cadastro Destino do Abate!!!</source>
        <translation>The Label Layout must be set up in the Slaughter Destination record!!!</translation>
    </message>
    <message>
        <source>É necessário configurar o Layout de Etiqueta no Cadastro de Linha de Produção!!!</source>
        <translation>The Label Layout must be set up in the Production Line record!!!</translation>
    </message>
    <message>
        <source>O Layout (</source>
        <translation>The Layout (</translation>
    </message>
    <message>
        <source>) encontra-se inativo! Por favor, verifique! </source>
        <translation>) is inactive! Please check! </translation>
    </message>
    <message>
        <source>A etiqueta de destino não pode ser impressa: nenhuma etiqueta de rastreabilidade foi lida nesta estação (o lote e o dia do abate vêm dela).</source>
        <translation>The destination label cannot be printed: no traceability label has been read at this station (the slaughter lot and day come from it).</translation>
    </message>
    <message>
        <source>Nenhuma etiqueta foi impressa nesta estação desde que foi aberta.</source>
        <translation>No label has been printed at this station since it was opened.</translation>
    </message>
    <message>
        <source>Visualizar Etiqueta</source>
        <translation>View Label</translation>
    </message>
</context>
<context>
    <name>TF_PesagemQuarteioImpressora</name>
    <message>
        <source>Impressora</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Porta Impressora</source>
        <translation>Printer Port</translation>
    </message>
    <message>
        <source>Não foi possível gravar a porta da impressora em %1.</source>
        <translation>The printer port could not be saved in %1.</translation>
    </message>
</context>
<context>
    <name>TF_QuarteioImpressora</name>
    <message>
        <source>Impressora</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Porta Impressora</source>
        <translation>Printer Port</translation>
    </message>
</context>
</TS>
