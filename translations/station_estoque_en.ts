<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>TF_PesagemDesossaDetalhe</name>
    <message>
        <source>Operação não permitida.&#xd; A Etiqueta lida pertence à Gancheira %1 !</source>
        <translation>Operation not allowed.&#xd; The label read belongs to Hook Rack %1 !</translation>
    </message>
    <message>
        <source>Código de Barras Inválido!</source>
        <translation>Invalid Barcode!</translation>
    </message>
    <message>
        <source>Essa etiqueta de quarteio só pode ser lida na opção Leitor/Balança!</source>
        <translation>This quartering label can only be read with the Reader/Scale option!</translation>
    </message>
    <message>
        <source>Etiqueta Inexistente!</source>
        <translation>Label does not exist!</translation>
    </message>
    <message>
        <source>Etiqueta já lida na Desossa!</source>
        <translation>Label already read in Deboning!</translation>
    </message>
    <message>
        <source>Esta etiqueta está cancelada no sistema!</source>
        <translation>This label is cancelled in the system!</translation>
    </message>
    <message>
        <source>Produto já expedido!</source>
        <translation>Product already shipped!</translation>
    </message>
    <message>
        <source>Esta etiqueta possui entrada de Recepção Física (%1) e a matéria-prima Informada está com à ( %2) </source>
        <translation>This label has a Physical Reception entry (%1) and the raw material given is on ( %2) </translation>
    </message>
    <message>
        <source>Esta etiqueta não possui entrada de Recepção Física e a matéria-prima está com a Recepção ( %1) </source>
        <translation>This label has no Physical Reception entry and the raw material is on Reception ( %1) </translation>
    </message>
    <message>
        <source>A Etiqueta lida não foi localizada no sistema!</source>
        <translation>The label read was not found in the system!</translation>
    </message>
    <message>
        <source>Atenção, peso do produto não pode ser menor ou igual a zero! Verifique!</source>
        <translation>Attention, the product weight cannot be zero or less! Check!</translation>
    </message>
    <message>
        <source>Operação não Permitida! A Quantidade de Peças da Etiqueta é maior que a Quantidade Máxima Configurada nos Parâmetros da Produção.</source>
        <translation>Operation not Allowed! The label's number of pieces is above the maximum set in the Production Parameters.</translation>
    </message>
    <message>
        <source>É necessário informar o produto!</source>
        <translation>The product must be given!</translation>
    </message>
    <message>
        <source>Este Produto não está cadastrado como Matéria-Prima em nenhuma das OP Ativas! Verifique!</source>
        <translation>This Product is not registered as Raw Material in any Active PO! Check!</translation>
    </message>
    <message>
        <source>Operação não permitida! Na OP %1 foi indicado que a Materia-Prima %2 precisa ser do tipo sobra de produção!</source>
        <translation>Operation not allowed! PO %1 states that the Raw Material %2 must be a production leftover!</translation>
    </message>
    <message>
        <source>Operação não permitida! A etiqueta lida é de sobra de produção e na OP %1 foi indicado que a Materia-Prima %2 deve ser de produção normal!</source>
        <translation>Operation not allowed! The label read is a production leftover and PO %1 states that the Raw Material %2 must be normal production!</translation>
    </message>
    <message>
        <source>Data de Abate lido(%1) diferente da Matéria-Prima Informada na OP!</source>
        <translation>Slaughter Date read(%1) differs from the Raw Material given in the PO!</translation>
    </message>
    <message>
        <source>Não é possível iniciar/estornar a pesagem! &#xd;Não existe Ordem de Produção Tendal ativa  para a empresa %1 !</source>
        <translation>The weighing cannot be started/reversed! &#xd;There is no active Tendal Production Order  for company %1 !</translation>
    </message>
    <message>
        <source>Não é permitido gravar o SIF %1!&#xd;O lote de Matéria-Prima %2, da Ordem de Produção %3 pertence ao SIF %4!</source>
        <translation>Recording inspection number (SIF) %1 is not allowed!&#xd;Raw Material lot %2 of Production Order %3 belongs to SIF %4!</translation>
    </message>
    <message>
        <source>Etiqueta inválida!</source>
        <translation>Invalid label!</translation>
    </message>
    <message>
        <source>Registro Abate(%1) Inválido!</source>
        <translation>Slaughter Record(%1) Invalid!</translation>
    </message>
    <message>
        <source>Operação não permitida!&#xd;Não foi gerado Quarteio para esta Etiqueta!</source>
        <translation>Operation not allowed!&#xd;No Quartering was made for this Label!</translation>
    </message>
    <message>
        <source>Operação não permitida!&#xd;Para ler etiqueta da Rastreabilidade é necessário informar a forma entrada &quot;Leitor e Balança&quot;!</source>
        <translation>Operation not allowed!&#xd;To read a Traceability label the input form &quot;Leitor e Balança&quot; must be chosen!</translation>
    </message>
    <message>
        <source>Código de Barras Inválido!&#xd;CodBar deve ter 16 posições!</source>
        <translation>Invalid Barcode!&#xd;The barcode must have 16 characters!</translation>
    </message>
    <message>
        <source>Código de Barras com Origem (%1) Inválida!</source>
        <translation>Barcode with Invalid Origin (%1)!</translation>
    </message>
    <message>
        <source>Código de Barras com Banda (%1) Inválida!</source>
        <translation>Barcode with Invalid Side (%1)!</translation>
    </message>
    <message>
        <source>A Etiqueta já foi lida!</source>
        <translation>The Label was already read!</translation>
    </message>
    <message>
        <source>Etiqueta já Lida!</source>
        <translation>Label already Read!</translation>
    </message>
    <message>
        <source>Registro Abate (%1) não encontrado!</source>
        <translation>Slaughter Record (%1) not found!</translation>
    </message>
    <message>
        <source>Não foi encontrada a pesagem da carcaça para esta etiqueta lida!</source>
        <translation>No carcass weighing was found for this label!</translation>
    </message>
    <message>
        <source>Operação não permitida!&#xd;Esta etiqueta pertence ao abate de &quot;%1&quot;, diferente da data de abate informada no lote &quot;%2&quot;!</source>
        <translation>Operation not allowed!&#xd;This label belongs to the slaughter of &quot;%1&quot;, unlike the slaughter date given in the lot &quot;%2&quot;!</translation>
    </message>
    <message>
        <source>Já foram lidas todas as %1 etiquetas informadas na Gancheira!&#xd;Pese o Produto ou aumente a quantidade de Peças da Gancheira.</source>
        <translation>All %1 labels given for the Hook Rack were already read!&#xd;Weigh the Product or raise the number of Pieces on the Hook Rack.</translation>
    </message>
</context>
</TS>
