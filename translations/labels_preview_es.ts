<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>orvex::labels::DialogoVisualizacaoEtiqueta</name>
    <message>
        <source>Visualização da Etiqueta</source>
        <translation>Vista Previa de la Etiqueta</translation>
    </message>
    <message>
        <source>Etiqueta %1 de %2 (%3 x %4 mm)</source>
        <translation>Etiqueta %1 de %2 (%3 x %4 mm)</translation>
    </message>
    <message>
        <source>%1 x %2 pontos</source>
        <translation>%1 x %2 puntos</translation>
    </message>
    <message>
        <source>O texto não tem etiquetas (^XA ... ^XZ).</source>
        <translation>El texto no tiene etiquetas (^XA ... ^XZ).</translation>
    </message>
    <message>
        <source>Mais %1 etiquetas não mostradas.</source>
        <translation>%1 etiquetas más no mostradas.</translation>
    </message>
    <message>
        <source>Etiqueta %1: %2</source>
        <translation>Etiqueta %1: %2</translation>
    </message>
    <message>
        <source>Todos os comandos foram reproduzidos.</source>
        <translation>Todos los comandos fueron reproducidos.</translation>
    </message>
    <message>
        <source>Comandos não reproduzidos (marcados em vermelho na etiqueta):</source>
        <translation>Comandos no reproducidos (marcados en rojo en la etiqueta):</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>%1 na posição %2: comando não reproduzido</source>
        <translation>%1 en la posición %2: comando no reproducido</translation>
    </message>
    <message>
        <source>%1 na posição %2: gráfico %3 não carregado</source>
        <translation>%1 en la posición %2: gráfico %3 no cargado</translation>
    </message>
    <message>
        <source>%1 na posição %2: valor não reproduzido (%3)</source>
        <translation>%1 en la posición %2: valor no reproducido (%3)</translation>
    </message>
    <message>
        <source>%1 na posição %2: %3 pontos reduzidos a %4</source>
        <translation>%1 en la posición %2: %3 puntos reducidos a %4</translation>
    </message>
</context>
</TS>
