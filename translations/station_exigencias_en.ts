<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>ExigenciasDestino</name>
    <message>
        <source>Esta carcaça não está classificada por PH!</source>
        <translation>This carcass is not classified by pH!</translation>
    </message>
    <message>
        <source>PH Carcaça = </source>
        <translation>Carcass pH = </translation>
    </message>
    <message>
        <source>PH Mercado Destino = </source>
        <translation>Destination market pH = </translation>
    </message>
    <message>
        <source> a </source>
        <translation> to </translation>
    </message>
    <message>
        <source>E o destino informado na Ordem de Venda exige que o PH seja verificado.!!</source>
        <translation>And the destination given in the Sales Order demands that the pH be checked.!!</translation>
    </message>
    <message>
        <source>Esta carcaça não está classificada como &quot;EX&quot; - Exportável na Digitação de PH. </source>
        <translation>This carcass is not classified as &quot;EX&quot; - Exportable in the pH entry. </translation>
    </message>
    <message>
        <source>Esta carcaça não está classificada como &quot;EX&quot; ou &quot;NR&quot; - Exportável ou Não Exportável na Digitação de PH. </source>
        <translation>This carcass is not classified as &quot;EX&quot; or &quot;NR&quot; - Exportable or Not Exportable in the pH entry. </translation>
    </message>
    <message>
        <source>A Carcaça pertence a uma Câmara que NÃO está marcada como Maturada na Digitação de PH!!</source>
        <translation>The carcass belongs to a chamber that is NOT marked as a maturation chamber in the pH entry!!</translation>
    </message>
    <message>
        <source>A quantidade de tempo de maturação - </source>
        <translation>The maturation time - </translation>
    </message>
    <message>
        <source> hora(s) -  é maior que o intervalo entre o fechamento e a abertura da câmara (</source>
        <translation> hour(s) -  is longer than the interval between the closing and the opening of the chamber (</translation>
    </message>
    <message>
        <source>) - </source>
        <translation>) - </translation>
    </message>
    <message>
        <source> hora(s) -. </source>
        <translation> hour(s) -. </translation>
    </message>
    <message>
        <source>E o destino informado na Ordem de Venda exige que seja maior ou igual.!!</source>
        <translation>And the destination given in the Sales Order demands that it be longer or equal.!!</translation>
    </message>
    <message>
        <source>Operação não Pemitida! É necessário informar a Data de Abate para a Ordem de Produção na Aba &quot;Lote Matéria-Prima&quot;.</source>
        <translation>Operation not allowed! The slaughter date of the Production Order must be given on the &quot;Raw Material Lot&quot; tab.</translation>
    </message>
    <message>
        <source>A data de abate da ordem de produção (</source>
        <translation>The slaughter date of the production order (</translation>
    </message>
    <message>
        <source>) </source>
        <translation>) </translation>
    </message>
    <message>
        <source>não é a mesma do abate da carcaça (</source>
        <translation>is not the slaughter date of the carcass (</translation>
    </message>
    <message>
        <source>). </source>
        <translation>). </translation>
    </message>
    <message>
        <source>E o destino informado na Ordem de Venda exige que essas datas sejam iguais.!</source>
        <translation>And the destination given in the Sales Order demands that these dates be equal.!</translation>
    </message>
    <message>
        <source>PH não informado para esta Carcaça!</source>
        <translation>No pH given for this carcass!</translation>
    </message>
    <message>
        <source>Data Abate: </source>
        <translation>Slaughter date: </translation>
    </message>
    <message>
        <source>Sequência: </source>
        <translation>Sequence: </translation>
    </message>
    <message>
        <source>Esta carcaça possui uma cronologia(</source>
        <translation>This carcass has an age range(</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>) não válida para o Destino da Ordem de Venda </source>
        <translation>) not valid for the destination of the Sales Order </translation>
    </message>
    <message>
        <source>que prevê Cronologia de </source>
        <translation>that provides for an age range of </translation>
    </message>
    <message>
        <source> à </source>
        <translation> to </translation>
    </message>
    <message>
        <source>O destino informado na Ordem de Venda exige que a Cronologia seja válida!!</source>
        <translation>The destination given in the Sales Order demands a valid age range!!</translation>
    </message>
    <message>
        <source>A etiqueta lida não foi gerada pela pesagem de Quarteio!</source>
        <translation>The label read was not made by a quartering weighing!</translation>
    </message>
    <message>
        <source>Não é possível obter dados necessários para validação de exigências do destino informado nos Itens da Ordem de Venda desta O.P. !</source>
        <translation>The data needed to check the demands of the destination given in the Sales Order items of this P.O. cannot be obtained !</translation>
    </message>
    <message>
        <source>Esta etiqueta não pode ser lida nesta O.P.!</source>
        <translation>This label cannot be read in this P.O.!</translation>
    </message>
    <message>
        <source>Operação não permitida!</source>
        <translation>Operation not allowed!</translation>
    </message>
    <message>
        <source>Esta carcaça pertence a um lote desclassificado para o Mercado de Destino </source>
        <translation>This carcass belongs to a lot disqualified for the destination market </translation>
    </message>
    <message>
        <source>Não está parametrizado as procedências do Mercado Destino Informado nos Itens desta Ordem de Produção.</source>
        <translation>The origins of the destination market given in the items of this Production Order are not set up.</translation>
    </message>
    <message>
        <source>Acesse o cadastro de &quot;Destino Abate&quot; e informe as procedências permitidas!!!</source>
        <translation>Open the &quot;Slaughter Destination&quot; register and enter the permitted origins!!!</translation>
    </message>
    <message>
        <source>O Mercado Destino </source>
        <translation>The destination market </translation>
    </message>
    <message>
        <source> da O.V. não permite carcaças habilitada para </source>
        <translation> of the S.O. does not allow carcasses enabled for </translation>
    </message>
    <message>
        <source> da O.V. não permite a Classificação Chile </source>
        <translation> of the S.O. does not allow the Chile classification </translation>
    </message>
    <message>
        <source>Operação não Permitida! Carcaça foi Desclassificada para o Mercado de Destino </source>
        <translation>Operation not allowed! The carcass was disqualified for the destination market </translation>
    </message>
    <message>
        <source>Motivo(s) :</source>
        <translation>Reason(s) :</translation>
    </message>
    <message>
        <source>Data de Abate lido(</source>
        <translation>Slaughter date read(</translation>
    </message>
    <message>
        <source>) diferente da Matéria-Prima Informada na OP!</source>
        <translation>) differs from the raw material given in the PO!</translation>
    </message>
    <message>
        <source>O Lote (</source>
        <translation>The lot (</translation>
    </message>
    <message>
        <source>) Sequência ( </source>
        <translation>) sequence ( </translation>
    </message>
    <message>
        <source> ) deste Produto não está cadastrado na Matéria-Prima da OP </source>
        <translation> ) of this product is not registered as raw material of the PO </translation>
    </message>
    <message>
        <source>! Verifique!</source>
        <translation>! Please check!</translation>
    </message>
    <message>
        <source>Produto não permitido!</source>
        <translation>Product not allowed!</translation>
    </message>
    <message>
        <source>O lote de matéria prima </source>
        <translation>The raw material lot </translation>
    </message>
    <message>
        <source> da Ordem de Produção </source>
        <translation> of the Production Order </translation>
    </message>
    <message>
        <source> está relacionado à recepção [</source>
        <translation> is tied to the reception [</translation>
    </message>
    <message>
        <source>] e este produto não foi recepcionado!</source>
        <translation>] and this product was not received!</translation>
    </message>
    <message>
        <source>Nenhuma Procêdencia permitida para essa Ordem de Produção! Por favor, verifique.</source>
        <translation>No origin permitted for this Production Order! Please check.</translation>
    </message>
    <message>
        <source>Não é possível fazer a Entrada dessa MP, a procedência da mesma é </source>
        <translation>This raw material cannot be entered, its origin is </translation>
    </message>
    <message>
        <source> e não está permitida para esta Ordem de Produção! </source>
        <translation> and it is not permitted for this Production Order! </translation>
    </message>
    <message>
        <source>Procedências permitidas: (</source>
        <translation>Permitted origins: (</translation>
    </message>
</context>
</TS>
