<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>TF_PesagemDesossaDetalhe</name>
    <message>
        <source>Pallet não Encontrado!</source>
        <translation>Pallet not found!</translation>
    </message>
    <message>
        <source>Não foi encontrado o Pallet </source>
        <translation>Pallet </translation>
    </message>
    <message>
        <source>, verifique se o mesmo foi desmontado!</source>
        <translation> was not found, check whether it was dismantled!</translation>
    </message>
    <message>
        <source>É Necessário informar a Forma de Entrada Leitor para a leitura de Pallet! </source>
        <translation>The input form Reader is required to read a pallet! </translation>
    </message>
    <message>
        <source>É Necessário Informar Ignorar Pesagem na Matéria-Prima da O.P, para a leitura de Pallet! </source>
        <translation>Ignore Weighing must be set on the raw material of the production order to read a pallet! </translation>
    </message>
    <message>
        <source>O(s) Produto(s) </source>
        <translation>The product(s) </translation>
    </message>
    <message>
        <source> não pertence à Família </source>
        <translation> do not belong to the family </translation>
    </message>
    <message>
        <source>Não Existe(m) mais Etiqueta(s) para ser(em) lida(s) nesta O.P. Por favor verifique!</source>
        <translation>There are no more labels to read in this production order. Please check!</translation>
    </message>
    <message>
        <source>O Peso deve ser maior que zero!</source>
        <translation>The weight must be greater than zero!</translation>
    </message>
    <message>
        <source>O Peso da Etiqueta informada é menor do que o peso informadado na pesagem!</source>
        <translation>The weight of the label read is less than the weight of the weighing!</translation>
    </message>
    <message>
        <source>Falha na geração da nova pesagem!</source>
        <translation>The new weighing could not be generated!</translation>
    </message>
    <message>
        <source>Aguarde executando validações</source>
        <translation>Please wait, running checks</translation>
    </message>
    <message>
        <source>As etiquetas do Pallet não possuem peso! Não é possível ratear o peso da pesagem.</source>
        <translation>The pallet's labels have no weight! The weighing cannot be shared among them.</translation>
    </message>
</context>
</TS>
