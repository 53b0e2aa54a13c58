<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>TF_Consult_Form5</name>
    <message>
        <location filename="../src/framework/TF_Consult_Form5.cpp" line="62"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_Consult_Form5.cpp" line="63"/>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_Consult_Form5.cpp" line="64"/>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_Consult_Form5.cpp" line="65"/>
        <source>Exibir detalhes do item selecionado</source>
        <translation>Mostrar detalles del ítem seleccionado</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_Consult_Form5.cpp" line="66"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_Consult_Form5.cpp" line="67"/>
        <source>Imprimir os dados da consulta</source>
        <translation>Imprimir los datos de la consulta</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_Consult_Form5.cpp" line="68"/>
        <source>&amp;Gráfico</source>
        <translation>&amp;Gráfico</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid5</name>
    <message>
        <location filename="../src/framework/TF_DetailGrid5.cpp" line="51"/>
        <source>Deseja excluir registro?</source>
        <translation>Desea borrar el registro?</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_DetailGrid5.cpp" line="56"/>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Desea gravar el registro?</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_DetailGrid5.cpp" line="252"/>
        <location filename="../src/framework/TF_DetailGrid5.cpp" line="332"/>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_DetailGrid5.cpp" line="354"/>
        <location filename="../src/framework/TF_DetailGrid5.cpp" line="360"/>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_DetailGrid5.cpp" line="355"/>
        <source>Gravar e inserir um registro</source>
        <translation>Grabar e insertar un registro</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_DetailGrid5.cpp" line="356"/>
        <location filename="../src/framework/TF_DetailGrid5.cpp" line="361"/>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_DetailGrid5.cpp" line="357"/>
        <source>Gravar e fechar a tela</source>
        <translation>Grabar y cerrar la pantalla</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_DetailGrid5.cpp" line="358"/>
        <location filename="../src/framework/TF_DetailGrid5.cpp" line="362"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_DetailGrid5.cpp" line="359"/>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_DetailGrid5.cpp" line="363"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agrega</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_DetailGrid5.cpp" line="364"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_DetailGrid5.cpp" line="365"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <location filename="../src/framework/TF_Global_Form5.cpp" line="102"/>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un Título&gt;</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <location filename="../src/framework/TF_PesquisaGlobal5.cpp" line="312"/>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <location filename="../src/framework/TF_PesquisaGlobal5.cpp" line="313"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_PesquisaGlobal5.cpp" line="314"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_PesquisaGlobal5.cpp" line="315"/>
        <location filename="../src/framework/TF_PesquisaGlobal5.cpp" line="324"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_PesquisaGlobal5.cpp" line="316"/>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_PesquisaGlobal5.cpp" line="317"/>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_PesquisaGlobal5.cpp" line="318"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_PesquisaGlobal5.cpp" line="319"/>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_PesquisaGlobal5.cpp" line="320"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_PesquisaGlobal5.cpp" line="321"/>
        <source>Iniciado</source>
        <translation>Iniciado</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_PesquisaGlobal5.cpp" line="321"/>
        <source>Finalizado</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_PesquisaGlobal5.cpp" line="321"/>
        <source>Contendo</source>
        <translation>Conteniendo</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_PesquisaGlobal5.cpp" line="325"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_PesquisaGlobal5.cpp" line="326"/>
        <source>Cancela</source>
        <translation>Cancela</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_PesquisaGlobal5.cpp" line="327"/>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <location filename="../src/framework/TF_Single_Form5.cpp" line="48"/>
        <location filename="../src/framework/TF_Single_Form5.cpp" line="50"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/framework/TF_Single_Form5.cpp" line="49"/>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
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
        <translation>&amp;Cancela</translation>
    </message>
</context>
</TS>
