<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>TF_Preview</name>
    <message>
        <location filename="../src/framework/report/TF_Preview.cpp" line="384" />
        <source>Visualização</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Preview.cpp" line="385" />
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Preview.cpp" line="386" />
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Preview.cpp" line="387" />
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Preview.cpp" line="388" />
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Preview.cpp" line="389" />
        <source>Primeira página</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Preview.cpp" line="390" />
        <source>Página anterior</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Preview.cpp" line="391" />
        <source>Próxima página</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Preview.cpp" line="392" />
        <source>Última página</source>
        <translation>Última página</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Preview.cpp" line="393" />
        <source>Paginação</source>
        <translation>Paginación</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Preview.cpp" line="394" />
        <source>Ir para a página ...</source>
        <translation>Ir a la página ...</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Preview.cpp" line="395" />
        <location filename="../src/framework/report/TF_Preview.cpp" line="403" />
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Preview.cpp" line="396" />
        <source>Largura da Página</source>
        <translation>Ancho de página</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Preview.cpp" line="396" />
        <source>Página Inteira</source>
        <translation>Página entera</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Preview.cpp" line="396" />
        <source>Tamanho Normal</source>
        <translation>Tamaño normal</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Preview.cpp" line="401" />
        <source>Imprime</source>
        <translation>Imprime</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Preview.cpp" line="402" />
        <source>Ir para página ...</source>
        <translation>Ir a página ...</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Preview.cpp" line="404" />
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>TF_Print_Form5</name>
    <message>
        <location filename="../src/framework/report/TF_Print_Form5.cpp" line="117" />
        <source>O Arquivo informado já existe. </source>
        <translation>El archivo informado ya existe. </translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Print_Form5.cpp" line="118" />
        <source>Deseja sobrescrever o arquivo existente?</source>
        <translation>¿Desea sobrescribir el archivo existente?</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Print_Form5.cpp" line="124" />
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>No fue posible grabar el archivo %1.</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Print_Form5.cpp" line="126" />
        <source>Relatório exportado com sucesso</source>
        <translation>Informe exportado con éxito</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Print_Form5.cpp" line="164" />
        <source>Relatorio</source>
        <translation>Informe</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Print_Form5.cpp" line="165" />
        <source>&amp;Visualiza</source>
        <translation>&amp;Visualiza</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Print_Form5.cpp" line="166" />
        <source>Exibir o relatório em vídeo</source>
        <translation>Mostrar el informe en pantalla</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Print_Form5.cpp" line="167" />
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Print_Form5.cpp" line="168" />
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Print_Form5.cpp" line="169" />
        <source>E&amp;xportar</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Print_Form5.cpp" line="170" />
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Print_Form5.cpp" line="171" />
        <source>&amp;Envia</source>
        <translation>&amp;Envía</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Print_Form5.cpp" line="172" />
        <source>Enviar E-mail</source>
        <translation>Enviar correo electrónico</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Print_Form5.cpp" line="173" />
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Print_Form5.cpp" line="174" />
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="75" />
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="161" />
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="75" />
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="161" />
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="75" />
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="161" />
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="75" />
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="161" />
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="75" />
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="161" />
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="76" />
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="162" />
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="154" />
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="157" />
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="155" />
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="156" />
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="158" />
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación de Inconsistencias de Contabilización</translation>
    </message>
    <message>
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="159" />
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="160" />
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="166" />
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="167" />
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
</context>
<context>
    <name>TReport</name>
    <message>
        <location filename="../src/framework/report/TReport.cpp" line="257" />
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
</TS>