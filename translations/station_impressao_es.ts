<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>TF_PesagemDesossaDetalhe</name>
    <message>
        <source>&amp;Visualizar Etiqueta</source>
        <translation>&amp;Ver Etiqueta</translation>
    </message>
    <message>
        <source>Mostra as etiquetas da última confirmação</source>
        <translation>Muestra las etiquetas de la última confirmación</translation>
    </message>
    <message>
        <source>É necessário configurar o Layout de Etiqueta no cadastro Destino do Abate!!!</source>
        <translation>¡¡¡Es necesario configurar el Layout de Etiqueta en el registro Destino de la Faena!!!</translation>
    </message>
    <message>
        <source>É necessário configurar o Layout de Etiqueta no Cadastro de Linha de Produção!!!</source>
        <translation>¡¡¡Es necesario configurar el Layout de Etiqueta en el Registro de Línea de Producción!!!</translation>
    </message>
    <message>
        <source>O Layout (</source>
        <translation>¡El Layout (</translation>
    </message>
    <message>
        <source>) encontra-se inativo! Por favor, verifique! </source>
        <translation>) está inactivo! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <source>A etiqueta de destino não pode ser impressa: nenhuma etiqueta de rastreabilidade foi lida nesta estação (o lote e o dia do abate vêm dela).</source>
        <translation>La etiqueta de destino no puede imprimirse: ninguna etiqueta de trazabilidad fue leída en esta estación (el lote y el día de faena vienen de ella).</translation>
    </message>
    <message>
        <source>Nenhuma etiqueta foi impressa nesta estação desde que foi aberta.</source>
        <translation>Ninguna etiqueta fue impresa en esta estación desde que se abrió.</translation>
    </message>
    <message>
        <source>Visualizar Etiqueta</source>
        <translation>Ver Etiqueta</translation>
    </message>
</context>
<context>
    <name>TF_PesagemQuarteioImpressora</name>
    <message>
        <source>Impressora</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Porta Impressora</source>
        <translation>Puerto Impresora</translation>
    </message>
    <message>
        <source>Não foi possível gravar a porta da impressora em %1.</source>
        <translation>No fue posible grabar el puerto de la impresora en %1.</translation>
    </message>
</context>
<context>
    <name>TF_QuarteioImpressora</name>
    <message>
        <source>Impressora</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Porta Impressora</source>
        <translation>Puerto Impresora</translation>
    </message>
</context>
</TS>
