<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>zelbrin-render</name>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>impossibile scrivere sull’output standard: %1</translation>
    </message>
    <message>
        <source>%1 (try &apos;zelbrin-render --help&apos;)</source>
        <translation>%1 (provare &apos;zelbrin-render --help&apos;)</translation>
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
        <translation>Uso: zelbrin-render COMANDO [OPZIONI]
Disegna l’onda stazionaria dell’elettrone in «L’atomo di Zelbrin»
senza schermo.

Comandi:
  points              stampa i 121 punti dell’onda come righe CSV i,x,y
  png -o FILE         scrive l’immagine come PNG
  gif -o FILE         scrive un periodo (20 passi dalla fase 0)
                      come GIF in ciclo
  strip -o FILE --frames K
                      scrive K fasi equidistanti di un periodo affiancate
                      in un’unica immagine PNG

Opzioni:
  --quantum N         numero quantico da 0.5 a %1, come 4 o 2.5
                      (predefinito 4); solo i numeri interi chiudono l’onda
  --steps S           points, png, explore, unrolled, waves: passi di
                      animazione dalla fase 0,
                      da 0 a %2 (predefinito 0)
  --size LxA          dimensione dell’immagine (o di un fotogramma) in pixel,
                      da 1 a %3 per lato (predefinito 294x281)
  --background COLORE sfondo dell’immagine (predefinito #000000)
  --wave COLORE       colore dell’onda sullo sfondo (predefinito #FF0000)
  --circle COLORE     colore del cerchio dell’orbita (predefinito #FFFF00)
  --period MS         gif: durata di ogni fotogramma, da %4 a %5
                      a passi di %6 (predefinito %7)
  --frames K          strip: numero di fotogrammi, da %8 a %9
  -o, --output FILE   dove scrive un comando di immagine
  --help              mostra questo aiuto ed esce
  --version           mostra la versione ed esce

Un COLORE è #RRGGBB in cifre esadecimali (come #FF8000) o un nome
come white o navy.
Un valore può anche seguire la sua opzione dopo &apos;=&apos; (come --size=400x300).
Dopo -- nessun argomento è un’opzione.
</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>l’opzione %1 richiede un valore</translation>
    </message>
    <message>
        <source>--quantum must be a decimal number from 0.5 to %4 (like 4 or 2.5), not %1</source>
        <translation>--quantum deve essere un numero decimale da 0.5 a %4 (come 4 o 2.5), non %1</translation>
    </message>
    <message>
        <source>--steps must be a whole number from 0 to %4, not %1</source>
        <translation>--steps deve essere un numero intero da 0 a %4, non %1</translation>
    </message>
    <message>
        <source>--size must be WxH with each side from 1 to %4, not %1</source>
        <translation>--size deve essere LxA con ogni lato da 1 a %4, non %1</translation>
    </message>
    <message>
        <source>%2 must be a colour #RRGGBB of hex digits (like #FF0000) or a colour name (like white), not %1</source>
        <translation>%2 deve essere un colore #RRGGBB di cifre esadecimali (come #FF0000) o un nome di colore (come white), non %1</translation>
    </message>
    <message>
        <source>--period must be %4 to %5 milliseconds in steps of %6, not %1</source>
        <translation>--period deve essere da %4 a %5 millisecondi a passi di %6, non %1</translation>
    </message>
    <message>
        <source>--frames must be a whole number from %4 to %5, not %1</source>
        <translation>--frames deve essere un numero intero da %4 a %5, non %1</translation>
    </message>
    <message>
        <source>option %3 needs a file name</source>
        <translation>l’opzione %3 richiede un nome di file</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argomento inatteso %1</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>comando sconosciuto %1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nessun comando indicato</translation>
    </message>
    <message>
        <source>%1 needs an output file: -o FILE</source>
        <translation>%1 richiede un file di uscita: -o FILE</translation>
    </message>
    <message>
        <source>points writes to standard output and takes no -o</source>
        <translation>points scrive sull’output standard e non accetta -o</translation>
    </message>
    <message>
        <source>strip needs --frames K, a whole number from %2 to %3</source>
        <translation>strip richiede --frames K, un numero intero da %2 a %3</translation>
    </message>
    <message>
        <source>--size width must be from 1 to %1 for a strip of %2 frames (at most %3 pixels in all), not %4</source>
        <translation>la larghezza di --size deve andare da 1 a %1 per una striscia di %2 fotogrammi (al massimo %3 pixel in tutto), non %4</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>not a regular file, a character device or a FIFO</source>
        <translation>non è un file normale, un dispositivo a caratteri o una FIFO</translation>
    </message>
    <message>
        <source>changed while being opened</source>
        <translation>è cambiato durante l’apertura</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insufficiente</translation>
    </message>
    <message>
        <source>%1 does not apply to %2</source>
        <translation>%1 non vale per %2</translation>
    </message>
    <message>
        <source>--view must be ring, unrolled or waves, not %1</source>
        <translation>--view deve essere ring, unrolled o waves, non %1</translation>
    </message>
    <message>
        <source>--seconds must be a decimal number from 0.1 to 60, not %1</source>
        <translation>--seconds deve essere un numero decimale da 0.1 a 60, non %1</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>l’opzione %1 non accetta valori</translation>
    </message>
    <message>
        <source>cannot write %1: %2 (a link in a shared sticky directory, owned by another user)</source>
        <translation>impossibile scrivere %1: %2 (un collegamento in una directory condivisa con sticky bit, di un altro utente)</translation>
    </message>
    <message>
        <source>a socket, which takes no picture; use -o - to write to standard output</source>
        <translation>un socket, che non riceve immagini; usare -o - per scrivere sull’output standard</translation>
    </message>
    <message>
        <source>an open file of another process, which is not written into</source>
        <translation>un file aperto di un altro processo, in cui non si scrive</translation>
    </message>
    <message>
        <source>%1 written, but the directory could not be synced: %2</source>
        <translation>%1 è stato scritto, ma non è stato possibile sincronizzare la directory: %2</translation>
    </message>
    <message>
        <source>not enough memory for a %1×%2 picture</source>
        <translation>memoria insufficiente per un’immagine di %1×%2</translation>
    </message>
    <message>
        <source>step %1 of %2 (%3%)</source>
        <translation>passo %1 di %2 (%3%)</translation>
    </message>
    <message>
        <source>option %1 may be given only once</source>
        <translation>l’opzione %1 può essere data una sola volta</translation>
    </message>
    <message>
        <source>an animation needs at least one frame</source>
        <translation>un’animazione richiede almeno un fotogramma</translation>
    </message>
    <message>
        <source>the frames differ in size</source>
        <translation>i fotogrammi hanno dimensioni diverse</translation>
    </message>
    <message>
        <source>the frames hold more than 256 colours, too many for one GIF palette</source>
        <translation>i fotogrammi contengono più di 256 colori, troppi per una tavolozza GIF</translation>
    </message>
    <message>
        <source>the frames changed between two passes</source>
        <translation>i fotogrammi sono cambiati tra due passate</translation>
    </message>
    <message>
        <source>give the atom by --gas or by --z, not both</source>
        <translation>date l’atomo con --gas o con --z, non con entrambi</translation>
    </message>
    <message>
        <source>--lower applies to --mode absorption only</source>
        <translation>--lower vale solo per --mode absorption</translation>
    </message>
    <message>
        <source>--paper must be a4 or letter, not %1</source>
        <translation>--paper deve essere a4 o letter, non %1</translation>
    </message>
    <message>
        <source>not enough memory for the tone</source>
        <translation>memoria insufficiente per il suono</translation>
    </message>
    <message>
        <source>not enough memory for the text</source>
        <translation>memoria insufficiente per il testo</translation>
    </message>
    <message>
        <source>not enough memory for the worksheet</source>
        <translation>memoria insufficiente per la scheda di lavoro</translation>
    </message>
    <message>
        <source>no installed font has your language&apos;s letters, so the words are missing from the picture</source>
        <translation>nessun carattere installato ha le lettere della tua lingua, quindi le parole mancano nell’immagine</translation>
    </message>
    <message>
        <source>cannot write %1: the directory %2 takes no new file: %3</source>
        <translation>impossibile scrivere %1: la cartella %2 non accetta nuovi file: %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%2 must be a decimal number from %3 to %4, not %1</source>
        <translation>%2 deve essere un numero decimale da %3 a %4, non %1</translation>
    </message>
    <message>
        <source>%2 must be a whole number from %3 to %4, not %1</source>
        <translation>%2 deve essere un numero intero da %3 a %4, non %1</translation>
    </message>
    <message>
        <source>%2 must list %3, each at most once, with commas (like %4), not %1</source>
        <translation>%2 deve elencare %3, ciascuno al massimo una volta, separati da virgole (come %4), non %1</translation>
    </message>
    <message>
        <source>%2 must be %3, not %1</source>
        <translation>%2 deve essere %3, non %1</translation>
    </message>
    <message>
        <source>%1 applies to %2 only</source>
        <translation>%1 si applica solo a %2</translation>
    </message>
    <message>
        <source>%1 applies to %3 only; %2 always starts at phase 0</source>
        <translation>%1 si applica solo a %3; %2 parte sempre dalla fase 0</translation>
    </message>
    <message>
        <source>--lesson must be %4, not %1</source>
        <translation>--lesson deve essere %4, non %1</translation>
    </message>
    <message>
        <source>%1 needs --lesson: %2</source>
        <translation>%1 richiede --lesson: %2</translation>
    </message>
    <message>
        <source>%1 does not apply to %2, which takes only %3</source>
        <translation>%1 non si applica a %2, che accetta solo %3</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, da %2 a %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (default %2)</source>
        <translation>%1 (predefinito %2)</translation>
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
        <translation>  explore -o FILE     scrive l’anello dell’esploratore come PNG: l’onda dal
                      taglio per un giro, la barra dove non si richiude,
                      l’orbita tratteggiata se n non è intero
  unrolled -o FILE    scrive l’orbita tagliata e distesa come PNG,
                      con lunghezze d’onda, nodi ed entrambi gli estremi
  points --view unrolled
                      stampa l’onda srotolata come righe CSV i,s,offset
  listen -o FILE      scrive un giro dell’onda come un suono di 110 giri al
                      secondo, WAV mono a 16 bit a 44100 Hz
</translation>
    </message>
    <message>
        <source>  --view VIEW         points: ring (default) or unrolled
  --seconds S         listen: length, 0.1 to 60 (default 2)
</source>
        <translation>  --view VISTA        points: ring (predefinito) o unrolled
  --seconds S         listen: durata, da 0.1 a 60 (predefinito 2)
</translation>
    </message>
    <message>
        <source>  ladder -o FILE      the energy levels 1 to 10 of --z on a true scale, the
                      crowded top magnified; with --from and --to, a jump
                      and its light: photon energy, wavelength, series, colour
  scale -o FILE       the orbits 1 to n at their true relative size, with a
                      scale bar in nm and n wavelengths round orbit n
</source>
        <translation>  ladder -o FILE      i livelli di energia da 1 a 10 di --z in scala reale, la
                      cima affollata ingrandita; con --from e --to, un salto
                      e la sua luce: energia del fotone, lunghezza d’onda,
                      serie, colore
  scale -o FILE       le orbite da 1 a n nella loro vera grandezza relativa,
                      con una barra di scala in nm e n lunghezze d’onda
                      attorno all’orbita n
</translation>
    </message>
    <message>
        <source>  --size WxH          ladder: default 800x500; scale: default 400x400
</source>
        <translation>  --size WxH          ladder: predefinito 800x500; scale: predefinito 400x400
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
        <translation>  waves -o FILE       scrive l’onda stazionaria come due onde che percorrono
                      l’orbita, ciascuna alta la metà, e la loro somma, come
                      immagine PNG, con i suoi nodi, un segnaposto e la sua
                      altezza in un periodo
  points --view waves stampa le due onde e la loro somma a ogni grado come
                      righe CSV i,angle_deg,clockwise,anticlockwise,sum,
                      mean_square
</translation>
    </message>
    <message>
        <source>  --size WxH          waves: default 640x640
</source>
        <translation>  --size LxA          waves: predefinito 640x640
</translation>
    </message>
    <message>
        <source>  spectrum -o FILE    write the light of a gas as a strip linear in wavelength,
                      every line between levels 1 to 10 with the nucleus&apos;s
                      recoil, the visible band in its colours
  transitions --gas G the jumps of a gas given by name, its series named
</source>
        <translation>  spectrum -o FILE    scrive la luce di un gas come striscia lineare nella
                      lunghezza d’onda: ogni riga tra i livelli 1 e 10 con il
                      rinculo del nucleo, la banda visibile nei suoi colori
  transitions --gas G i salti di un gas dato per nome, con le sue serie
</translation>
    </message>
    <message>
        <source>  --size WxH          spectrum: default 900x300
</source>
        <translation>  --size LxA          spectrum: predefinito 900x300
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
        <translation>I numeri dell’atomo, in CSV sullo standard output (10 cifre significative):
  numbers [--z Z]     livelli n = 1 a 10: raggio, velocità, lunghezza d’onda,
                      momento angolare ed energia
  transitions [--z Z] ogni salto tra due dei livelli: energia del fotone,
                      lunghezza d’onda nel vuoto e in aria, serie,
                      visibile o no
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
Per l’insegnante:
  worksheet -o FILE --lesson LEZIONE
                      scrive la scheda di una lezione come PDF nella tua
                      lingua: le sue immagini come vettori, le sue domande da
                      prevedere e verificare, con spazio per scrivere

  --lesson LEZIONE    worksheet: %1
  --answers           worksheet: le soluzioni svolte al posto dello spazio
  --paper CARTA       worksheet: a4 (predefinito) o letter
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
Per la classe:
  --projector         explore, unrolled, ladder, scale: linee spesse il doppio,
                      testi una volta e mezza più grandi e, se non si danno
                      colori, sfondo bianco, onda nera, orbita blu scuro
</translation>
    </message>
    <message>
        <source>no installed font has your language&apos;s letters, so the words are missing from the worksheet</source>
        <translation>nessun carattere installato ha le lettere della tua lingua, quindi le parole mancano nella scheda di lavoro</translation>
    </message>
</context>
</TS>
