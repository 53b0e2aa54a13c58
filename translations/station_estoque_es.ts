<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>TF_PesagemDesossaDetalhe</name>
    <message>
        <source>Operação não permitida.&#xd; A Etiqueta lida pertence à Gancheira %1 !</source>
        <translation>Operación no permitida.&#xd; La Etiqueta leída pertenece a la Percha %1 !</translation>
    </message>
    <message>
        <source>Código de Barras Inválido!</source>
        <translation>¡Código de Barras Inválido!</translation>
    </message>
    <message>
        <source>Essa etiqueta de quarteio só pode ser lida na opção Leitor/Balança!</source>
        <translation>¡Esta etiqueta de cuarteo solo puede leerse en la opción Lector/Balanza!</translation>
    </message>
    <message>
        <source>Etiqueta Inexistente!</source>
        <translation>¡Etiqueta Inexistente!</translation>
    </message>
    <message>
        <source>Etiqueta já lida na Desossa!</source>
        <translation>¡Etiqueta ya leída en el Deshuese!</translation>
    </message>
    <message>
        <source>Esta etiqueta está cancelada no sistema!</source>
        <translation>¡Esta etiqueta está cancelada en el sistema!</translation>
    </message>
    <message>
        <source>Produto já expedido!</source>
        <translation>¡Producto ya expedido!</translation>
    </message>
    <message>
        <source>Esta etiqueta possui entrada de Recepção Física (%1) e a matéria-prima Informada está com à ( %2) </source>
        <translation>Esta etiqueta tiene entrada de Recepción Física (%1) y la materia prima Informada está con la ( %2) </translation>
    </message>
    <message>
        <source>Esta etiqueta não possui entrada de Recepção Física e a matéria-prima está com a Recepção ( %1) </source>
        <translation>Esta etiqueta no tiene entrada de Recepción Física y la materia prima está con la Recepción ( %1) </translation>
    </message>
    <message>
        <source>A Etiqueta lida não foi localizada no sistema!</source>
        <translation>¡La Etiqueta leída no fue localizada en el sistema!</translation>
    </message>
    <message>
        <source>Atenção, peso do produto não pode ser menor ou igual a zero! Verifique!</source>
        <translation>Atención, ¡el peso del producto no puede ser menor o igual a cero! ¡Verifique!</translation>
    </message>
    <message>
        <source>Operação não Permitida! A Quantidade de Peças da Etiqueta é maior que a Quantidade Máxima Configurada nos Parâmetros da Produção.</source>
        <translation>¡Operación no Permitida! La Cantidad de Piezas de la Etiqueta es mayor que la Cantidad Máxima Configurada en los Parámetros de la Producción.</translation>
    </message>
    <message>
        <source>É necessário informar o produto!</source>
        <translation>¡Es necesario informar el producto!</translation>
    </message>
    <message>
        <source>Este Produto não está cadastrado como Matéria-Prima em nenhuma das OP Ativas! Verifique!</source>
        <translation>¡Este Producto no está registrado como Materia Prima en ninguna de las OP Activas! ¡Verifique!</translation>
    </message>
    <message>
        <source>Operação não permitida! Na OP %1 foi indicado que a Materia-Prima %2 precisa ser do tipo sobra de produção!</source>
        <translation>¡Operación no permitida! En la OP %1 se indicó que la Materia Prima %2 debe ser del tipo sobra de producción!</translation>
    </message>
    <message>
        <source>Operação não permitida! A etiqueta lida é de sobra de produção e na OP %1 foi indicado que a Materia-Prima %2 deve ser de produção normal!</source>
        <translation>¡Operación no permitida! La etiqueta leída es de sobra de producción y en la OP %1 se indicó que la Materia Prima %2 debe ser de producción normal!</translation>
    </message>
    <message>
        <source>Data de Abate lido(%1) diferente da Matéria-Prima Informada na OP!</source>
        <translation>¡Fecha de Faena leída(%1) diferente de la Materia Prima Informada en la OP!</translation>
    </message>
    <message>
        <source>Não é possível iniciar/estornar a pesagem! &#xd;Não existe Ordem de Produção Tendal ativa  para a empresa %1 !</source>
        <translation>¡No es posible iniciar/revertir el pesaje! &#xd;No existe Orden de Producción Tendal activa  para la empresa %1 !</translation>
    </message>
    <message>
        <source>Não é permitido gravar o SIF %1!&#xd;O lote de Matéria-Prima %2, da Ordem de Produção %3 pertence ao SIF %4!</source>
        <translation>¡No está permitido grabar el SIF %1!&#xd;El lote de Materia Prima %2, de la Orden de Producción %3 pertenece al SIF %4!</translation>
    </message>
    <message>
        <source>Etiqueta inválida!</source>
        <translation>¡Etiqueta inválida!</translation>
    </message>
    <message>
        <source>Registro Abate(%1) Inválido!</source>
        <translation>¡Registro Faena(%1) Inválido!</translation>
    </message>
    <message>
        <source>Operação não permitida!&#xd;Não foi gerado Quarteio para esta Etiqueta!</source>
        <translation>¡Operación no permitida!&#xd;¡No se generó Cuarteo para esta Etiqueta!</translation>
    </message>
    <message>
        <source>Operação não permitida!&#xd;Para ler etiqueta da Rastreabilidade é necessário informar a forma entrada &quot;Leitor e Balança&quot;!</source>
        <translation>¡Operación no permitida!&#xd;¡Para leer etiqueta de Trazabilidad es necesario informar la forma de entrada &quot;Leitor e Balança&quot;!</translation>
    </message>
    <message>
        <source>Código de Barras Inválido!&#xd;CodBar deve ter 16 posições!</source>
        <translation>¡Código de Barras Inválido!&#xd;¡CodBar debe tener 16 posiciones!</translation>
    </message>
    <message>
        <source>Código de Barras com Origem (%1) Inválida!</source>
        <translation>¡Código de Barras con Origen (%1) Inválido!</translation>
    </message>
    <message>
        <source>Código de Barras com Banda (%1) Inválida!</source>
        <translation>¡Código de Barras con Banda (%1) Inválida!</translation>
    </message>
    <message>
        <source>A Etiqueta já foi lida!</source>
        <translation>¡La Etiqueta ya fue leída!</translation>
    </message>
    <message>
        <source>Etiqueta já Lida!</source>
        <translation>¡Etiqueta ya Leída!</translation>
    </message>
    <message>
        <source>Registro Abate (%1) não encontrado!</source>
        <translation>¡Registro Faena (%1) no encontrado!</translation>
    </message>
    <message>
        <source>Não foi encontrada a pesagem da carcaça para esta etiqueta lida!</source>
        <translation>¡No se encontró el pesaje de la canal para esta etiqueta leída!</translation>
    </message>
    <message>
        <source>Operação não permitida!&#xd;Esta etiqueta pertence ao abate de &quot;%1&quot;, diferente da data de abate informada no lote &quot;%2&quot;!</source>
        <translation>¡Operación no permitida!&#xd;¡Esta etiqueta pertenece a la faena de &quot;%1&quot;, diferente de la fecha de faena informada en el lote &quot;%2&quot;!</translation>
    </message>
    <message>
        <source>Já foram lidas todas as %1 etiquetas informadas na Gancheira!&#xd;Pese o Produto ou aumente a quantidade de Peças da Gancheira.</source>
        <translation>¡Ya fueron leídas todas las %1 etiquetas informadas en la Percha!&#xd;Pese el Producto o aumente la cantidad de Piezas de la Percha.</translation>
    </message>
</context>
</TS>
