<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>TF_PesagemDesossaDetalhe</name>
    <message>
        <source>.:: Erro ::.</source>
        <translation>.:: Error ::.</translation>
    </message>
    <message>
        <source>Problemas ao confirmar processo. Processo cancelado!</source>
        <translation>Problems confirming the process. Process cancelled!</translation>
    </message>
    <message>
        <source>A Ordem de Produção %1 está sendo gravada por outra estação e não foi liberada em %2 segundos. Confirme a pesagem novamente.</source>
        <translation>Production order %1 is being recorded by another station and was not released within %2 seconds. Confirm the weighing again.</translation>
    </message>
    <message>
        <source>Valor da tara do produto não pode ser menor que zero! Verifique no cadastro do produto as embalagens cadastradas, embalagem individual e coletiva!</source>
        <translation>The product's tare cannot be less than zero! Check the packaging registered for the product, individual and collective!</translation>
    </message>
    <message>
        <source>Lote Informado não permitido para o usuário ou Espécie de Gado código </source>
        <translation>Lot not allowed for the user or for cattle species code </translation>
    </message>
    <message>
        <source>. Checar Cadastro de permissões do Lote e Espécies de Gado!!!</source>
        <translation>. Check the permissions of the lot and cattle species!!!</translation>
    </message>
    <message>
        <source> não pertence a família do Traseiro!. Verifique nos Parâmetros de Rendimento!!</source>
        <translation> does not belong to the hindquarter family!. Check the yield parameters!!</translation>
    </message>
    <message>
        <source> não pertence a família da PA!. Verifique nos Parâmetros de Rendimento!!</source>
        <translation> does not belong to the flank family!. Check the yield parameters!!</translation>
    </message>
    <message>
        <source> não pertence a família do Dianteiro!. Verifique nos Parâmetros de Rendimento!!</source>
        <translation> does not belong to the forequarter family!. Check the yield parameters!!</translation>
    </message>
    <message>
        <source>O produto </source>
        <translation>Product </translation>
    </message>
    <message>
        <source>Produto não permitido porque não pertence à Família </source>
        <translation>Product not allowed because it does not belong to family </translation>
    </message>
    <message>
        <source>Esta etiqueta ja foi expedida no sistema!!</source>
        <translation>This label was already shipped!!</translation>
    </message>
</context>
</TS>
