<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>PortaImpressao</name>
    <message>
        <source>a porta de impressão não foi informada</source>
        <translation>no printer port was given</translation>
    </message>
    <message>
        <source>o dispositivo não aceitou os dados em %1 ms</source>
        <translation>the device did not take the data within %1 ms</translation>
    </message>
    <message>
        <source>o dispositivo foi desligado</source>
        <translation>the device was disconnected</translation>
    </message>
    <message>
        <source>o dispositivo não recebeu os dados em %1 ms</source>
        <translation>the device did not receive the data within %1 ms</translation>
    </message>
    <message>
        <source>%1 é uma pasta</source>
        <translation>%1 is a folder</translation>
    </message>
    <message>
        <source>não foi possível abrir %1: %2</source>
        <translation>%1 could not be opened: %2</translation>
    </message>
    <message>
        <source>acesso negado</source>
        <translation>access denied</translation>
    </message>
    <message>
        <source>caminho não encontrado</source>
        <translation>path not found</translation>
    </message>
    <message>
        <source>é uma pasta</source>
        <translation>is a folder</translation>
    </message>
    <message>
        <source>dispositivo ausente ou sem leitor</source>
        <translation>device missing or with no reader</translation>
    </message>
    <message>
        <source>dispositivo ocupado</source>
        <translation>device busy</translation>
    </message>
    <message>
        <source>disco cheio</source>
        <translation>disk full</translation>
    </message>
    <message>
        <source>conexão recusada</source>
        <translation>connection refused</translation>
    </message>
    <message>
        <source>conexão interrompida pela impressora</source>
        <translation>connection reset by the printer</translation>
    </message>
    <message>
        <source>tempo esgotado</source>
        <translation>timed out</translation>
    </message>
    <message>
        <source>impressora inalcançável</source>
        <translation>printer unreachable</translation>
    </message>
    <message>
        <source>erro %1 do sistema (%2)</source>
        <translation>system error %1 (%2)</translation>
    </message>
    <message>
        <source>nenhuma impressora padrão está instalada</source>
        <translation>no default printer is installed</translation>
    </message>
    <message>
        <source>o servidor de impressão %1 não atendeu</source>
        <translation>the print server %1 did not answer</translation>
    </message>
    <message>
        <source>a impressora %1 não está instalada</source>
        <translation>the printer %1 is not installed</translation>
    </message>
    <message>
        <source>a impressora %1 está parada</source>
        <translation>the printer %1 is stopped</translation>
    </message>
    <message>
        <source>a impressora %1 está parada: %2</source>
        <translation>the printer %1 is stopped: %2</translation>
    </message>
    <message>
        <source>a impressora %1 recusou o trabalho: %2</source>
        <translation>the printer %1 refused the job: %2</translation>
    </message>
    <message>
        <source>o envio à impressora %1 falhou: %2</source>
        <translation>sending to the printer %1 failed: %2</translation>
    </message>
    <message>
        <source>a impressora %1 não aceitou o trabalho: %2</source>
        <translation>the printer %1 did not accept the job: %2</translation>
    </message>
    <message>
        <source>a impressora %1 não aceitou a página</source>
        <translation>the printer %1 did not accept the page</translation>
    </message>
    <message>
        <source>a impressora %1 não aceitou outra página</source>
        <translation>the printer %1 did not accept another page</translation>
    </message>
    <message>
        <source>endereço %1 desconhecido (%2)</source>
        <translation>unknown address %1 (%2)</translation>
    </message>
    <message>
        <source>a impressora não atendeu em %1 ms</source>
        <translation>the printer did not answer within %1 ms</translation>
    </message>
    <message>
        <source>a impressora não aceitou os dados em %1 ms</source>
        <translation>the printer did not take the data within %1 ms</translation>
    </message>
    <message>
        <source>a impressora não confirmou o fim do trabalho em %1 ms</source>
        <translation>the printer did not confirm the end of the job within %1 ms</translation>
    </message>
    <message>
        <source>Porta de impressão &quot;%1&quot;: %2</source>
        <translation>Printer port &quot;%1&quot;: %2</translation>
    </message>
</context>
</TS>
