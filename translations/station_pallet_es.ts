<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>TF_PesagemDesossaDetalhe</name>
    <message>
        <source>Pallet não Encontrado!</source>
        <translation>¡Pallet no encontrado!</translation>
    </message>
    <message>
        <source>Não foi encontrado o Pallet </source>
        <translation>No se encontró el Pallet </translation>
    </message>
    <message>
        <source>, verifique se o mesmo foi desmontado!</source>
        <translation>, ¡verifique si el mismo fue desarmado!</translation>
    </message>
    <message>
        <source>É Necessário informar a Forma de Entrada Leitor para a leitura de Pallet! </source>
        <translation>¡Es necesario informar la Forma de Entrada Lector para la lectura de Pallet! </translation>
    </message>
    <message>
        <source>É Necessário Informar Ignorar Pesagem na Matéria-Prima da O.P, para a leitura de Pallet! </source>
        <translation>¡Es necesario informar Ignorar Pesaje en la Materia Prima de la O.P. para la lectura de Pallet! </translation>
    </message>
    <message>
        <source>O(s) Produto(s) </source>
        <translation>El(los) Producto(s) </translation>
    </message>
    <message>
        <source> não pertence à Família </source>
        <translation> no pertenece(n) a la Familia </translation>
    </message>
    <message>
        <source>Não Existe(m) mais Etiqueta(s) para ser(em) lida(s) nesta O.P. Por favor verifique!</source>
        <translation>No existe(n) más Etiqueta(s) para leer en esta O.P. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>O Peso deve ser maior que zero!</source>
        <translation>¡El peso debe ser mayor que cero!</translation>
    </message>
    <message>
        <source>O Peso da Etiqueta informada é menor do que o peso informadado na pesagem!</source>
        <translation>¡El peso de la etiqueta informada es menor que el peso informado en el pesaje!</translation>
    </message>
    <message>
        <source>Falha na geração da nova pesagem!</source>
        <translation>¡Falla en la generación del nuevo pesaje!</translation>
    </message>
    <message>
        <source>Aguarde executando validações</source>
        <translation>Aguarde, ejecutando validaciones</translation>
    </message>
    <message>
        <source>As etiquetas do Pallet não possuem peso! Não é possível ratear o peso da pesagem.</source>
        <translation>¡Las etiquetas del Pallet no tienen peso! No es posible prorratear el peso del pesaje.</translation>
    </message>
</context>
</TS>
