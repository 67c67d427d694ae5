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
  --quantum N         quantum number from 0.5 to %1, like 4 or 2.5 (default 4);
                      only whole numbers close the wave
  --steps S           points, png, explore, unrolled, waves: animation steps
                      from phase 0, 0 to %2 (default 0)
  --size WxH          picture (or strip frame) size in pixels, 1 to %3 a side
                      (default 294x281)
  --background COLOUR picture background (default #000000)
  --wave COLOUR       wave colour where it lies on the background
                      (default #FF0000)
  --circle COLOUR     orbit circle colour (default #FFFF00)
  --period MS         gif: time each frame shows, %4 to %5 in steps of %6
                      (default %7)
  --frames K          strip: number of frames, %8 to %9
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
  gif -o ARCHIVO      escribe un periodo (20 pasos desde la fase 0)
                      como GIF en bucle
  strip -o ARCHIVO --frames K
                      escribe K fases equidistantes de un periodo,
                      una junto a otra, en una sola imagen PNG

Opciones:
  --quantum N         número cuántico de 0.5 a %1, como 4 o 2.5
                      (por defecto 4); solo los enteros cierran la onda
  --steps S           points, png, explore, unrolled, waves: pasos de animación
                      desde la fase 0, 0 a %2 (por defecto 0)
  --size AxA          tamaño de la imagen (o de cada cuadro) en píxeles,
                      1 a %3 por lado (por defecto 294x281)
  --background COLOR  fondo de la imagen (por defecto #000000)
  --wave COLOR        color de la onda sobre el fondo (por defecto #FF0000)
  --circle COLOR      color del círculo de la órbita (por defecto #FFFF00)
  --period MS         gif: tiempo de cada cuadro, %4 a %5 en pasos de %6
                      (por defecto %7)
  --frames K          strip: número de cuadros, %8 a %9
  -o, --output ARCHIVO
                      dónde escribe una orden de imagen
  --help              muestra esta ayuda y sale
  --version           muestra la versión y sale

Un COLOR es #RRGGBB en dígitos hexadecimales (como #FF8000) o un nombre
como white o navy.
Un valor también puede seguir a su opción tras &apos;=&apos; (como --size=400x300).
Tras --, ningún argumento es una opción.
</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>la opción %1 necesita un valor</translation>
    </message>
    <message>
        <source>--quantum must be a decimal number from 0.5 to %4 (like 4 or 2.5), not %1</source>
        <translation>--quantum debe ser un número decimal de 0.5 a %4 (como 4 o 2.5), no %1</translation>
    </message>
    <message>
        <source>--steps must be a whole number from 0 to %4, not %1</source>
        <translation>--steps debe ser un número entero de 0 a %4, no %1</translation>
    </message>
    <message>
        <source>--size must be WxH with each side from 1 to %4, not %1</source>
        <translation>--size debe ser AxA con cada lado de 1 a %4, no %1</translation>
    </message>
    <message>
        <source>%2 must be a colour #RRGGBB of hex digits (like #FF0000) or a colour name (like white), not %1</source>
        <translation>%2 debe ser un color #RRGGBB de dígitos hexadecimales (como #FF0000) o un nombre de color (como white), no %1</translation>
    </message>
    <message>
        <source>--period must be %4 to %5 milliseconds in steps of %6, not %1</source>
        <translation>--period debe ser de %4 a %5 milisegundos en pasos de %6, no %1</translation>
    </message>
    <message>
        <source>--frames must be a whole number from %4 to %5, not %1</source>
        <translation>--frames debe ser un número entero de %4 a %5, no %1</translation>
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
        <source>strip needs --frames K, a whole number from %2 to %3</source>
        <translation>strip necesita --frames K, un número entero de %2 a %3</translation>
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
    <message>
        <source>%1 does not apply to %2</source>
        <translation>%1 no vale para %2</translation>
    </message>
    <message>
        <source>--view must be ring, unrolled or waves, not %1</source>
        <translation>--view debe ser ring, unrolled o waves, no %1</translation>
    </message>
    <message>
        <source>--seconds must be a decimal number from 0.1 to 60, not %1</source>
        <translation>--seconds debe ser un número decimal de 0.1 a 60, no %1</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>la opción %1 no lleva valor</translation>
    </message>
    <message>
        <source>cannot write %1: %2 (a link in a shared sticky directory, owned by another user)</source>
        <translation>no se puede escribir %1: %2 (un enlace en un directorio compartido con sticky bit, de otro usuario)</translation>
    </message>
    <message>
        <source>a socket, which takes no picture; use -o - to write to standard output</source>
        <translation>un socket, que no admite una imagen; use -o - para escribir en la salida estándar</translation>
    </message>
    <message>
        <source>an open file of another process, which is not written into</source>
        <translation>un archivo abierto de otro proceso, en el que no se escribe</translation>
    </message>
    <message>
        <source>%1 written, but the directory could not be synced: %2</source>
        <translation>%1 se escribió, pero no se pudo sincronizar el directorio: %2</translation>
    </message>
    <message>
        <source>not enough memory for a %1×%2 picture</source>
        <translation>memoria insuficiente para una imagen de %1×%2</translation>
    </message>
    <message>
        <source>step %1 of %2 (%3%)</source>
        <translation>paso %1 de %2 (%3 %)</translation>
    </message>
    <message>
        <source>option %1 may be given only once</source>
        <translation>la opción %1 solo puede darse una vez</translation>
    </message>
    <message>
        <source>an animation needs at least one frame</source>
        <translation>una animación necesita al menos un cuadro</translation>
    </message>
    <message>
        <source>the frames differ in size</source>
        <translation>los cuadros tienen tamaños distintos</translation>
    </message>
    <message>
        <source>the frames hold more than 256 colours, too many for one GIF palette</source>
        <translation>los cuadros tienen más de 256 colores, demasiados para una paleta GIF</translation>
    </message>
    <message>
        <source>the frames changed between two passes</source>
        <translation>los cuadros cambiaron entre dos pasadas</translation>
    </message>
    <message>
        <source>give the atom by --gas or by --z, not both</source>
        <translation>dé el átomo con --gas o con --z, no con ambos</translation>
    </message>
    <message>
        <source>--lower applies to --mode absorption only</source>
        <translation>--lower solo vale para --mode absorption</translation>
    </message>
    <message>
        <source>--paper must be a4 or letter, not %1</source>
        <translation>--paper debe ser a4 o letter, no %1</translation>
    </message>
    <message>
        <source>not enough memory for the tone</source>
        <translation>memoria insuficiente para el tono</translation>
    </message>
    <message>
        <source>not enough memory for the text</source>
        <translation>memoria insuficiente para el texto</translation>
    </message>
    <message>
        <source>not enough memory for the worksheet</source>
        <translation>memoria insuficiente para la hoja de trabajo</translation>
    </message>
    <message>
        <source>no installed font has your language&apos;s letters, so the words are missing from the picture</source>
        <translation>ninguna fuente instalada tiene las letras de su idioma, así que faltan las palabras en la imagen</translation>
    </message>
    <message>
        <source>cannot write %1: the directory %2 takes no new file: %3</source>
        <translation>no se puede escribir %1: el directorio %2 no admite archivos nuevos: %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%2 must be a decimal number from %3 to %4, not %1</source>
        <translation>%2 debe ser un número decimal de %3 a %4, no %1</translation>
    </message>
    <message>
        <source>%2 must be a whole number from %3 to %4, not %1</source>
        <translation>%2 debe ser un número entero de %3 a %4, no %1</translation>
    </message>
    <message>
        <source>%2 must list %3, each at most once, with commas (like %4), not %1</source>
        <translation>%2 debe enumerar %3, cada uno como mucho una vez, separados por comas (como %4), no %1</translation>
    </message>
    <message>
        <source>%2 must be %3, not %1</source>
        <translation>%2 debe ser %3, no %1</translation>
    </message>
    <message>
        <source>%1 applies to %2 only</source>
        <translation>%1 solo se aplica a %2</translation>
    </message>
    <message>
        <source>%1 applies to %3 only; %2 always starts at phase 0</source>
        <translation>%1 solo se aplica a %3; %2 siempre empieza en la fase 0</translation>
    </message>
    <message>
        <source>--lesson must be %4, not %1</source>
        <translation>--lesson debe ser %4, no %1</translation>
    </message>
    <message>
        <source>%1 needs --lesson: %2</source>
        <translation>%1 necesita --lesson: %2</translation>
    </message>
    <message>
        <source>%1 does not apply to %2, which takes only %3</source>
        <translation>%1 no se aplica a %2, que solo admite %3</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, de %2 a %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (default %2)</source>
        <translation>%1 (por defecto %2)</translation>
    </message>
    <message>
        <source>  explore -o FILE     write the explorer&apos;s ring as a PNG image: the wave from
                      the cut once round, the bar where it fails to join,
                      the orbit dashed unless n is whole
  unrolled -o FILE    write the orbit cut and laid straight as a PNG image,
                      with its wavelengths, nodes and both ends
  points --view unrolled
                      print the unrolled wave as CSV lines i,s,offset
  listen -o FILE      write one lap of the wave as a tone of 110 laps a second,
                      a 16-bit mono WAV at 44100 Hz
</source>
        <translation>  explore -o ARCHIVO  escribe el anillo del explorador como PNG: la onda desde
                      el corte una vuelta, la barra donde no se cierra,
                      la órbita discontinua salvo si n es entero
  unrolled -o ARCHIVO escribe la órbita cortada y extendida como PNG,
                      con sus longitudes de onda, nodos y ambos extremos
  points --view unrolled
                      muestra la onda desenrollada como líneas CSV i,s,offset
  listen -o ARCHIVO   escribe una vuelta de la onda como un tono de 110 vueltas
                      por segundo, WAV mono de 16 bits a 44100 Hz
</translation>
    </message>
    <message>
        <source>  --view VIEW         points: ring (default) or unrolled
  --seconds S         listen: length, 0.1 to 60 (default 2)
</source>
        <translation>  --view VISTA        points: ring (por defecto) o unrolled
  --seconds S         listen: duración, 0.1 a 60 (por defecto 2)
</translation>
    </message>
    <message>
        <source>  ladder -o FILE      the energy levels 1 to 10 of --z on a true scale, the
                      crowded top magnified; with --from and --to, a jump
                      and its light: photon energy, wavelength, series, colour
  scale -o FILE       the orbits 1 to n at their true relative size, with a
                      scale bar in nm and n wavelengths round orbit n
</source>
        <translation>  ladder -o ARCHIVO   los niveles de energía 1 a 10 de --z a escala real, la
                      parte alta apretada ampliada; con --from y --to, un
                      salto y su luz: energía del fotón, longitud de onda,
                      serie, color
  scale -o ARCHIVO    las órbitas 1 a n a su tamaño relativo real, con una
                      barra de escala en nm y n longitudes de onda alrededor
                      de la órbita n
</translation>
    </message>
    <message>
        <source>  --size WxH          ladder: default 800x500; scale: default 400x400
</source>
        <translation>  --size WxH          ladder: por defecto 800x500; scale: por defecto 400x400
</translation>
    </message>
    <message>
        <source>  waves -o FILE       write the standing wave as two waves running round the
                      orbit, each half its height, and their sum, as a PNG
                      image, with its nodes, a marker and the marker&apos;s height
                      over one period
  points --view waves print both waves and their sum at every degree as CSV
                      lines i,angle_deg,clockwise,anticlockwise,sum,mean_square
</source>
        <translation>  waves -o ARCHIVO    escribe la onda estacionaria como dos ondas que recorren
                      la órbita, cada una de media altura, y su suma, como
                      imagen PNG, con sus nodos, un marcador y la altura del
                      marcador durante un periodo
  points --view waves imprime ambas ondas y su suma en cada grado como líneas
                      CSV i,angle_deg,clockwise,anticlockwise,sum,mean_square
</translation>
    </message>
    <message>
        <source>  --size WxH          waves: default 640x640
</source>
        <translation>  --size AxA          waves: por defecto 640x640
</translation>
    </message>
    <message>
        <source>  spectrum -o FILE    write the light of a gas as a strip linear in wavelength,
                      every line between levels 1 to 10 with the nucleus&apos;s
                      recoil, the visible band in its colours
  transitions --gas G the jumps of a gas given by name, its series named
</source>
        <translation>  spectrum -o ARCHIVO escribe la luz de un gas como una franja lineal en la
                      longitud de onda: cada línea entre los niveles 1 a 10 con
                      el retroceso del núcleo, la banda visible en sus colores
  transitions --gas G los saltos de un gas dado por su nombre, con sus series
</translation>
    </message>
    <message>
        <source>  --size WxH          spectrum: default 900x300
</source>
        <translation>  --size AxA          spectrum: por defecto 900x300
</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>The atom&apos;s numbers, as CSV on standard output (10 significant digits):
  numbers [--z Z]     levels n = 1 to 10: radius, speed, wavelength,
                      angular momentum and energy
  transitions [--z Z] every jump between two of the levels: photon energy,
                      wavelength in vacuum and in air, series, visible or not
</source>
        <translation>Los números del átomo, en CSV por la salida estándar
(10 cifras significativas):
  numbers [--z Z]     niveles n = 1 a 10: radio, velocidad, longitud de onda,
                      momento angular y energía
  transitions [--z Z] cada salto entre dos de los niveles: energía del fotón,
                      longitud de onda en el vacío y en el aire, serie,
                      visible o no
</translation>
    </message>
    <message>
        <source>
For the teacher:
  worksheet -o FILE --lesson LESSON
                      write a lesson&apos;s worksheet as a PDF in your language:
                      its pictures as vectors, its questions to predict and
                      check, with room to write

  --lesson LESSON     worksheet: %1
  --answers           worksheet: the worked answers in place of the room
  --paper PAPER       worksheet: a4 (the default) or letter
</source>
        <translation>
Para el docente:
  worksheet -o ARCHIVO --lesson LECCIÓN
                      escribe la hoja de trabajo de una lección como PDF en su
                      idioma: sus imágenes como vectores, sus preguntas para
                      predecir y comprobar, con espacio para escribir

  --lesson LECCIÓN    worksheet: %1
  --answers           worksheet: las respuestas resueltas en lugar del espacio
  --paper PAPEL       worksheet: a4 (por defecto) o letter
</translation>
    </message>
    <message>
        <source>
For a class:
  --projector         explore, unrolled, ladder, scale: lines twice as thick,
                      texts half as large again, and unless colours are
                      given a white background, black wave, dark blue orbit
</source>
        <translation>
Para la clase:
  --projector         explore, unrolled, ladder, scale: líneas el doble de
                      gruesas, textos una vez y media más grandes y, salvo que
                      se den colores, fondo blanco, onda negra, órbita azul
                      oscuro
</translation>
    </message>
    <message>
        <source>no installed font has your language&apos;s letters, so the words are missing from the worksheet</source>
        <translation>ninguna fuente instalada tiene las letras de su idioma, así que faltan las palabras en la hoja de trabajo</translation>
    </message>
</context>
</TS>
