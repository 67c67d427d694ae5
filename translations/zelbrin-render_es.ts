<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>zelbrin-render</name>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>no se puede escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <source>%1 (try &apos;zelbrin-render --help&apos;)</source>
        <translation>%1 (pruebe &apos;zelbrin-render --help&apos;)</translation>
    </message>
    <message>
        <source>Usage: zelbrin-render COMMAND [OPTIONS]
Draws the standing electron wave of The Zelbrin Atom without a display.

Commands:
  points              print the 121 wave points as CSV lines i,x,y
  png -o FILE         write the picture as a PNG image
  gif -o FILE         write one period (20 steps from phase 0) as a looping GIF
  strip -o FILE --frames K
                      write K equally spaced phases of one period side by side
                      as one PNG image

Options:
  --quantum N         quantum number from 0.5 to 10, like 4 or 2.5 (default 4);
                      only whole numbers close the wave
  --steps S           points, png: animation steps from phase 0,
                      0 to 2147483647 (default 0)
  --size WxH          picture (or strip frame) size in pixels, 1 to 8192 a side
                      (default 294x281)
  --background COLOUR picture background (default #000000)
  --wave COLOUR       wave colour where it lies on the background (default #FF0000)
  --circle COLOUR     orbit circle colour (default #FFFF00)
  --period MS         gif: time each frame shows, 20 to 1000 in steps of 10
                      (default 100)
  --frames K          strip: number of frames, 2 to 20
  -o, --output FILE   where a picture command writes
  --help              show this help and exit
  --version           show the version and exit

A COLOUR is #RRGGBB in hex digits (like #FF8000) or a name like white or navy.
A value may also follow its option after &apos;=&apos; (like --size=400x300).
After -- no argument is an option.
</source>
        <translation>Uso: zelbrin-render ORDEN [OPCIONES]
Dibuja la onda estacionaria del electrón de «El átomo de Zelbrin» sin pantalla.

Órdenes:
  points              muestra los 121 puntos de la onda como líneas CSV i,x,y
  png -o ARCHIVO      escribe la imagen como PNG
  gif -o ARCHIVO      escribe un periodo (20 pasos desde la fase 0) como GIF en bucle
  strip -o ARCHIVO --frames K
                      escribe K fases equidistantes de un periodo una junto a otra
                      en una sola imagen PNG

Opciones:
  --quantum N         número cuántico de 0.5 a 10, como 4 o 2.5 (por defecto 4);
                      solo los enteros cierran la onda
  --steps S           points, png: pasos de animación desde la fase 0,
                      0 a 2147483647 (por defecto 0)
  --size AxA          tamaño de la imagen (o de cada cuadro) en píxeles, 1 a 8192
                      por lado (por defecto 294x281)
  --background COLOR  fondo de la imagen (por defecto #000000)
  --wave COLOR        color de la onda sobre el fondo (por defecto #FF0000)
  --circle COLOR      color del círculo de la órbita (por defecto #FFFF00)
  --period MS         gif: tiempo de cada cuadro, 20 a 1000 en pasos de 10
                      (por defecto 100)
  --frames K          strip: número de cuadros, 2 a 20
  -o, --output ARCHIVO  dónde escribe una orden de imagen
  --help              muestra esta ayuda y sale
  --version           muestra la versión y sale

Un COLOR es #RRGGBB en dígitos hexadecimales (como #FF8000) o un nombre como white o navy.
Un valor también puede seguir a su opción tras &apos;=&apos; (como --size=400x300).
Tras --, ningún argumento es una opción.
</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>la opción %1 necesita un valor</translation>
    </message>
    <message>
        <source>--quantum must be a decimal number from 0.5 to 10 (like 4 or 2.5), not %1</source>
        <translation>--quantum debe ser un número decimal de 0.5 a 10 (como 4 o 2.5), no %1</translation>
    </message>
    <message>
        <source>--steps must be a whole number from 0 to 2147483647, not %1</source>
        <translation>--steps debe ser un número entero de 0 a 2147483647, no %1</translation>
    </message>
    <message>
        <source>--size must be WxH with each side from 1 to 8192, not %1</source>
        <translation>--size debe ser AxA con cada lado de 1 a 8192, no %1</translation>
    </message>
    <message>
        <source>%2 must be a colour #RRGGBB of hex digits (like #FF0000) or a colour name (like white), not %1</source>
        <translation>%2 debe ser un color #RRGGBB de dígitos hexadecimales (como #FF0000) o un nombre de color (como white), no %1</translation>
    </message>
    <message>
        <source>--period must be 20 to 1000 milliseconds in steps of 10, not %1</source>
        <translation>--period debe ser de 20 a 1000 milisegundos en pasos de 10, no %1</translation>
    </message>
    <message>
        <source>--frames must be a whole number from 2 to 20, not %1</source>
        <translation>--frames debe ser un número entero de 2 a 20, no %1</translation>
    </message>
    <message>
        <source>option %3 needs a file name</source>
        <translation>la opción %3 necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argumento inesperado %1</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>orden desconocida %1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no se ha dado ninguna orden</translation>
    </message>
    <message>
        <source>%1 needs an output file: -o FILE</source>
        <translation>%1 necesita un archivo de salida: -o ARCHIVO</translation>
    </message>
    <message>
        <source>points writes to standard output and takes no -o</source>
        <translation>points escribe en la salida estándar y no admite -o</translation>
    </message>
    <message>
        <source>%1 applies to points and png only; %2 always starts at phase 0</source>
        <translation>%1 solo vale para points y png; %2 siempre empieza en la fase 0</translation>
    </message>
    <message>
        <source>%1 applies to the picture commands png, gif and strip only</source>
        <translation>%1 solo vale para las órdenes de imagen png, gif y strip</translation>
    </message>
    <message>
        <source>--period applies to gif only</source>
        <translation>--period solo vale para gif</translation>
    </message>
    <message>
        <source>--frames applies to strip only</source>
        <translation>--frames solo vale para strip</translation>
    </message>
    <message>
        <source>strip needs --frames K, a whole number from 2 to 20</source>
        <translation>strip necesita --frames K, un número entero de 2 a 20</translation>
    </message>
    <message>
        <source>--size width must be from 1 to %1 for a strip of %2 frames (at most %3 pixels in all), not %4</source>
        <translation>el ancho de --size debe ir de 1 a %1 para una tira de %2 cuadros (como mucho %3 píxeles en total), no %4</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>not a regular file, a character device or a FIFO</source>
        <translation>no es un archivo normal, un dispositivo de caracteres ni un FIFO</translation>
    </message>
    <message>
        <source>changed while being opened</source>
        <translation>cambió mientras se abría</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insuficiente</translation>
    </message>
</context>
</TS>
