<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>orvex::labels::DialogoVisualizacaoEtiqueta</name>
    <message>
        <source>Visualização da Etiqueta</source>
        <translation>Label Preview</translation>
    </message>
    <message>
        <source>Etiqueta %1 de %2 (%3 x %4 mm)</source>
        <translation>Label %1 of %2 (%3 x %4 mm)</translation>
    </message>
    <message>
        <source>%1 x %2 pontos</source>
        <translation>%1 x %2 dots</translation>
    </message>
    <message>
        <source>O texto não tem etiquetas (^XA ... ^XZ).</source>
        <translation>The text holds no labels (^XA ... ^XZ).</translation>
    </message>
    <message>
        <source>Mais %1 etiquetas não mostradas.</source>
        <translation>%1 more labels not shown.</translation>
    </message>
    <message>
        <source>Etiqueta %1: %2</source>
        <translation>Label %1: %2</translation>
    </message>
    <message>
        <source>Todos os comandos foram reproduzidos.</source>
        <translation>Every command was reproduced.</translation>
    </message>
    <message>
        <source>Comandos não reproduzidos (marcados em vermelho na etiqueta):</source>
        <translation>Commands not reproduced (marked in red on the label):</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>%1 na posição %2: comando não reproduzido</source>
        <translation>%1 at position %2: command not reproduced</translation>
    </message>
    <message>
        <source>%1 na posição %2: gráfico %3 não carregado</source>
        <translation>%1 at position %2: graphic %3 not loaded</translation>
    </message>
    <message>
        <source>%1 na posição %2: valor não reproduzido (%3)</source>
        <translation>%1 at position %2: value not reproduced (%3)</translation>
    </message>
    <message>
        <source>%1 na posição %2: %3 pontos reduzidos a %4</source>
        <translation>%1 at position %2: %3 dots cut to %4</translation>
    </message>
</context>
</TS>
