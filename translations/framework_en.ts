<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TF_Consult_Form5</name>
    <message>
        <location filename="../src/framework/TF_Consult_Form5.cpp" line="62"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_Consult_Form5.cpp" line="63"/>
        <source>Localiza um registro</source>
        <translation>Find a record</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_Consult_Form5.cpp" line="64"/>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_Consult_Form5.cpp" line="65"/>
        <source>Exibir detalhes do item selecionado</source>
        <translation>Show details of the selected item</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_Consult_Form5.cpp" line="66"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_Consult_Form5.cpp" line="67"/>
        <source>Imprimir os dados da consulta</source>
        <translation>Print the data of the query</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_Consult_Form5.cpp" line="68"/>
        <source>&amp;Gráfico</source>
        <translation>&amp;Chart</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid5</name>
    <message>
        <location filename="../src/framework/TF_DetailGrid5.cpp" line="51"/>
        <source>Deseja excluir registro?</source>
        <translation>Do you delete record?</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_DetailGrid5.cpp" line="56"/>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Do you save record?</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_DetailGrid5.cpp" line="252"/>
        <location filename="../src/framework/TF_DetailGrid5.cpp" line="332"/>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_DetailGrid5.cpp" line="354"/>
        <location filename="../src/framework/TF_DetailGrid5.cpp" line="360"/>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_DetailGrid5.cpp" line="355"/>
        <source>Gravar e inserir um registro</source>
        <translation>Save and insert a record</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_DetailGrid5.cpp" line="356"/>
        <location filename="../src/framework/TF_DetailGrid5.cpp" line="361"/>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_DetailGrid5.cpp" line="357"/>
        <source>Gravar e fechar a tela</source>
        <translation>Save and close the screen</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_DetailGrid5.cpp" line="358"/>
        <location filename="../src/framework/TF_DetailGrid5.cpp" line="362"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_DetailGrid5.cpp" line="359"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_DetailGrid5.cpp" line="363"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_DetailGrid5.cpp" line="364"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_DetailGrid5.cpp" line="365"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <location filename="../src/framework/TF_Global_Form5.cpp" line="102"/>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a Title&gt;</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <location filename="../src/framework/TF_PesquisaGlobal5.cpp" line="312"/>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <location filename="../src/framework/TF_PesquisaGlobal5.cpp" line="313"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_PesquisaGlobal5.cpp" line="314"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_PesquisaGlobal5.cpp" line="315"/>
        <location filename="../src/framework/TF_PesquisaGlobal5.cpp" line="324"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_PesquisaGlobal5.cpp" line="316"/>
        <source>Localiza um registro</source>
        <translation>Find a record</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_PesquisaGlobal5.cpp" line="317"/>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_PesquisaGlobal5.cpp" line="318"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_PesquisaGlobal5.cpp" line="319"/>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_PesquisaGlobal5.cpp" line="320"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Identical</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_PesquisaGlobal5.cpp" line="321"/>
        <source>Iniciado</source>
        <translation>Starting with</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_PesquisaGlobal5.cpp" line="321"/>
        <source>Finalizado</source>
        <translation>Ending with</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_PesquisaGlobal5.cpp" line="321"/>
        <source>Contendo</source>
        <translation>Containing</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_PesquisaGlobal5.cpp" line="325"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_PesquisaGlobal5.cpp" line="326"/>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_PesquisaGlobal5.cpp" line="327"/>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <location filename="../src/framework/TF_Single_Form5.cpp" line="48"/>
        <location filename="../src/framework/TF_Single_Form5.cpp" line="50"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_Single_Form5.cpp" line="49"/>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
</context>
<context>
    <name>TFilter5</name>
    <message>
        <location filename="../src/framework/TFilter5.cpp" line="64"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/framework/TFilter5.cpp" line="65"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
</TS>
