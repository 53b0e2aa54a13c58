<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>TF_PesagemDesossaDetalhe</name>
    <message>
        <source>.:: Erro ::.</source>
        <translation>.:: Error ::.</translation>
    </message>
    <message>
        <source>Problemas ao confirmar processo. Processo cancelado!</source>
        <translation>¡Problemas al confirmar el proceso. Proceso cancelado!</translation>
    </message>
    <message>
        <source>A Ordem de Produção %1 está sendo gravada por outra estação e não foi liberada em %2 segundos. Confirme a pesagem novamente.</source>
        <translation>La Orden de Producción %1 está siendo grabada por otra estación y no fue liberada en %2 segundos. Confirme el pesaje nuevamente.</translation>
    </message>
    <message>
        <source>Valor da tara do produto não pode ser menor que zero! Verifique no cadastro do produto as embalagens cadastradas, embalagem individual e coletiva!</source>
        <translation>¡El valor de la tara del producto no puede ser menor que cero! ¡Verifique en el registro del producto los embalajes registrados, embalaje individual y colectivo!</translation>
    </message>
    <message>
        <source>Lote Informado não permitido para o usuário ou Espécie de Gado código </source>
        <translation>Lote informado no permitido para el usuario o Especie de Ganado código </translation>
    </message>
    <message>
        <source>. Checar Cadastro de permissões do Lote e Espécies de Gado!!!</source>
        <translation>. ¡¡¡Verifique el registro de permisos del Lote y Especies de Ganado!!!</translation>
    </message>
    <message>
        <source> não pertence a família do Traseiro!. Verifique nos Parâmetros de Rendimento!!</source>
        <translation> ¡no pertenece a la familia del Trasero!. ¡¡Verifique en los Parámetros de Rendimiento!!</translation>
    </message>
    <message>
        <source> não pertence a família da PA!. Verifique nos Parâmetros de Rendimento!!</source>
        <translation> ¡no pertenece a la familia de la PA!. ¡¡Verifique en los Parámetros de Rendimiento!!</translation>
    </message>
    <message>
        <source> não pertence a família do Dianteiro!. Verifique nos Parâmetros de Rendimento!!</source>
        <translation> ¡no pertenece a la familia del Delantero!. ¡¡Verifique en los Parámetros de Rendimiento!!</translation>
    </message>
    <message>
        <source>O produto </source>
        <translation>El producto </translation>
    </message>
    <message>
        <source>Produto não permitido porque não pertence à Família </source>
        <translation>Producto no permitido porque no pertenece a la Familia </translation>
    </message>
    <message>
        <source>Esta etiqueta ja foi expedida no sistema!!</source>
        <translation>¡¡Esta etiqueta ya fue expedida en el sistema!!</translation>
    </message>
</context>
</TS>
