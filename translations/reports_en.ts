<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>TF_Preview</name>
    <message>
        <location filename="../src/framework/report/TF_Preview.cpp" line="384" />
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Preview.cpp" line="385" />
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Preview.cpp" line="386" />
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Preview.cpp" line="387" />
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Preview.cpp" line="388" />
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Preview.cpp" line="389" />
        <source>Primeira página</source>
        <translation>First page</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Preview.cpp" line="390" />
        <source>Página anterior</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Preview.cpp" line="391" />
        <source>Próxima página</source>
        <translation>Next page</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Preview.cpp" line="392" />
        <source>Última página</source>
        <translation>Last page</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Preview.cpp" line="393" />
        <source>Paginação</source>
        <translation>Page</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Preview.cpp" line="394" />
        <source>Ir para a página ...</source>
        <translation>Go to page ...</translation>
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
        <translation>Page Width</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Preview.cpp" line="396" />
        <source>Página Inteira</source>
        <translation>Whole Page</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Preview.cpp" line="396" />
        <source>Tamanho Normal</source>
        <translation>Normal Size</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Preview.cpp" line="401" />
        <source>Imprime</source>
        <translation>Print</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Preview.cpp" line="402" />
        <source>Ir para página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Preview.cpp" line="404" />
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>TF_Print_Form5</name>
    <message>
        <location filename="../src/framework/report/TF_Print_Form5.cpp" line="117" />
        <source>O Arquivo informado já existe. </source>
        <translation>The file given already exists. </translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Print_Form5.cpp" line="118" />
        <source>Deseja sobrescrever o arquivo existente?</source>
        <translation>Do you want to overwrite the existing file?</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Print_Form5.cpp" line="124" />
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Print_Form5.cpp" line="126" />
        <source>Relatório exportado com sucesso</source>
        <translation>Report exported successfully</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Print_Form5.cpp" line="164" />
        <source>Relatorio</source>
        <translation>Report</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Print_Form5.cpp" line="165" />
        <source>&amp;Visualiza</source>
        <translation>Pre&amp;view</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Print_Form5.cpp" line="166" />
        <source>Exibir o relatório em vídeo</source>
        <translation>Show the report on screen</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Print_Form5.cpp" line="167" />
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Print_Form5.cpp" line="168" />
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Print_Form5.cpp" line="169" />
        <source>E&amp;xportar</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Print_Form5.cpp" line="170" />
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Print_Form5.cpp" line="171" />
        <source>&amp;Envia</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Print_Form5.cpp" line="172" />
        <source>Enviar E-mail</source>
        <translation>Send e-mail</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Print_Form5.cpp" line="173" />
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../src/framework/report/TF_Print_Form5.cpp" line="174" />
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="75" />
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="161" />
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="75" />
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="161" />
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="75" />
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="161" />
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="75" />
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="161" />
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="75" />
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="161" />
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="76" />
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="162" />
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="154" />
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="157" />
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="155" />
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="156" />
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="158" />
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting Posting Inconsistencies</translation>
    </message>
    <message>
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="159" />
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="160" />
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="166" />
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <location filename="../src/framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="167" />
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>TReport</name>
    <message>
        <location filename="../src/framework/report/TReport.cpp" line="257" />
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
</TS>