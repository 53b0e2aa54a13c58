<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>PortaImpressao</name>
    <message>
        <source>a porta de impressão não foi informada</source>
        <translation>no se informó el puerto de impresión</translation>
    </message>
    <message>
        <source>o dispositivo não aceitou os dados em %1 ms</source>
        <translation>el dispositivo no aceptó los datos en %1 ms</translation>
    </message>
    <message>
        <source>o dispositivo foi desligado</source>
        <translation>el dispositivo fue desconectado</translation>
    </message>
    <message>
        <source>o dispositivo não recebeu os dados em %1 ms</source>
        <translation>el dispositivo no recibió los datos en %1 ms</translation>
    </message>
    <message>
        <source>%1 é uma pasta</source>
        <translation>%1 es una carpeta</translation>
    </message>
    <message>
        <source>não foi possível abrir %1: %2</source>
        <translation>no fue posible abrir %1: %2</translation>
    </message>
    <message>
        <source>acesso negado</source>
        <translation>acceso denegado</translation>
    </message>
    <message>
        <source>caminho não encontrado</source>
        <translation>ruta no encontrada</translation>
    </message>
    <message>
        <source>é uma pasta</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>dispositivo ausente ou sem leitor</source>
        <translation>dispositivo ausente o sin lector</translation>
    </message>
    <message>
        <source>dispositivo ocupado</source>
        <translation>dispositivo ocupado</translation>
    </message>
    <message>
        <source>disco cheio</source>
        <translation>disco lleno</translation>
    </message>
    <message>
        <source>conexão recusada</source>
        <translation>conexión rechazada</translation>
    </message>
    <message>
        <source>conexão interrompida pela impressora</source>
        <translation>conexión interrumpida por la impresora</translation>
    </message>
    <message>
        <source>tempo esgotado</source>
        <translation>tiempo agotado</translation>
    </message>
    <message>
        <source>impressora inalcançável</source>
        <translation>impresora inalcanzable</translation>
    </message>
    <message>
        <source>erro %1 do sistema (%2)</source>
        <translation>error %1 del sistema (%2)</translation>
    </message>
    <message>
        <source>nenhuma impressora padrão está instalada</source>
        <translation>no hay ninguna impresora predeterminada instalada</translation>
    </message>
    <message>
        <source>o servidor de impressão %1 não atendeu</source>
        <translation>el servidor de impresión %1 no respondió</translation>
    </message>
    <message>
        <source>a impressora %1 não está instalada</source>
        <translation>la impresora %1 no está instalada</translation>
    </message>
    <message>
        <source>a impressora %1 está parada</source>
        <translation>la impresora %1 está detenida</translation>
    </message>
    <message>
        <source>a impressora %1 está parada: %2</source>
        <translation>la impresora %1 está detenida: %2</translation>
    </message>
    <message>
        <source>a impressora %1 recusou o trabalho: %2</source>
        <translation>la impresora %1 rechazó el trabajo: %2</translation>
    </message>
    <message>
        <source>o envio à impressora %1 falhou: %2</source>
        <translation>el envío a la impresora %1 falló: %2</translation>
    </message>
    <message>
        <source>a impressora %1 não aceitou o trabalho: %2</source>
        <translation>la impresora %1 no aceptó el trabajo: %2</translation>
    </message>
    <message>
        <source>a impressora %1 não aceitou a página</source>
        <translation>la impresora %1 no aceptó la página</translation>
    </message>
    <message>
        <source>a impressora %1 não aceitou outra página</source>
        <translation>la impresora %1 no aceptó otra página</translation>
    </message>
    <message>
        <source>endereço %1 desconhecido (%2)</source>
        <translation>dirección %1 desconocida (%2)</translation>
    </message>
    <message>
        <source>a impressora não atendeu em %1 ms</source>
        <translation>la impresora no respondió en %1 ms</translation>
    </message>
    <message>
        <source>a impressora não aceitou os dados em %1 ms</source>
        <translation>la impresora no aceptó los datos en %1 ms</translation>
    </message>
    <message>
        <source>a impressora não confirmou o fim do trabalho em %1 ms</source>
        <translation>la impresora no confirmó el fin del trabajo en %1 ms</translation>
    </message>
    <message>
        <source>Porta de impressão &quot;%1&quot;: %2</source>
        <translation>Puerto de impresión &quot;%1&quot;: %2</translation>
    </message>
</context>
</TS>
