<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>zelbrin-render</name>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>Standardausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>%1 (try &apos;zelbrin-render --help&apos;)</source>
        <translation>%1 (siehe &apos;zelbrin-render --help&apos;)</translation>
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
        <translation>Aufruf: zelbrin-render BEFEHL [OPTIONEN]
Zeichnet die stehende Elektronenwelle aus „Das Zelbrin-Atom“ ohne Bildschirm.

Befehle:
  points              die 121 Wellenpunkte als CSV-Zeilen i,x,y ausgeben
  png -o DATEI        das Bild als PNG-Datei schreiben
  gif -o DATEI        eine Periode (20 Schritte ab Phase 0) als endloses GIF
                      schreiben
  strip -o DATEI --frames K
                      K gleich verteilte Phasen einer Periode nebeneinander
                      als ein PNG-Bild schreiben

Optionen:
  --quantum N         Quantenzahl von 0.5 bis %1, etwa 4 oder 2.5 (Vorgabe 4);
                      nur ganze Zahlen schließen die Welle
  --steps S           points, png, explore, unrolled, waves: Animationsschritte
                      ab Phase 0, 0 bis %2 (Vorgabe 0)
  --size BxH          Größe des Bildes (oder Streifenbildes) in Pixeln,
                      1 bis %3 je Seite (Vorgabe 294x281)
  --background FARBE  Hintergrund des Bildes (Vorgabe #000000)
  --wave FARBE        Farbe der Welle auf dem Hintergrund (Vorgabe #FF0000)
  --circle FARBE      Farbe des Bahnkreises (Vorgabe #FFFF00)
  --period MS         gif: Anzeigedauer jedes Bildes, %4 bis %5
                      in Schritten von %6 (Vorgabe %7)
  --frames K          strip: Anzahl der Bilder, %8 bis %9
  -o, --output DATEI  wohin ein Bildbefehl schreibt
  --help              diese Hilfe zeigen und beenden
  --version           die Version zeigen und beenden

Eine FARBE ist #RRGGBB in Hexziffern (etwa #FF8000) oder ein Farbname
wie white oder navy.
Ein Wert kann seiner Option auch nach &apos;=&apos; folgen (etwa --size=400x300).
Nach -- ist kein Argument eine Option.
</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>Option %1 braucht einen Wert</translation>
    </message>
    <message>
        <source>--quantum must be a decimal number from 0.5 to %4 (like 4 or 2.5), not %1</source>
        <translation>--quantum muss eine Dezimalzahl von 0.5 bis %4 sein (etwa 4 oder 2.5), nicht %1</translation>
    </message>
    <message>
        <source>--steps must be a whole number from 0 to %4, not %1</source>
        <translation>--steps muss eine ganze Zahl von 0 bis %4 sein, nicht %1</translation>
    </message>
    <message>
        <source>--size must be WxH with each side from 1 to %4, not %1</source>
        <translation>--size muss BxH sein, jede Seite von 1 bis %4, nicht %1</translation>
    </message>
    <message>
        <source>%2 must be a colour #RRGGBB of hex digits (like #FF0000) or a colour name (like white), not %1</source>
        <translation>%2 muss eine Farbe #RRGGBB aus Hexadezimalziffern (etwa #FF0000) oder ein Farbname (etwa white) sein, nicht %1</translation>
    </message>
    <message>
        <source>--period must be %4 to %5 milliseconds in steps of %6, not %1</source>
        <translation>--period muss %4 bis %5 Millisekunden in Schritten von %6 sein, nicht %1</translation>
    </message>
    <message>
        <source>--frames must be a whole number from %4 to %5, not %1</source>
        <translation>--frames muss eine ganze Zahl von %4 bis %5 sein, nicht %1</translation>
    </message>
    <message>
        <source>option %3 needs a file name</source>
        <translation>Option %3 braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>unbekannter Befehl %1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>%1 needs an output file: -o FILE</source>
        <translation>%1 braucht eine Ausgabedatei: -o DATEI</translation>
    </message>
    <message>
        <source>points writes to standard output and takes no -o</source>
        <translation>points schreibt in die Standardausgabe und nimmt kein -o</translation>
    </message>
    <message>
        <source>strip needs --frames K, a whole number from %2 to %3</source>
        <translation>strip braucht --frames K, eine ganze Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>--size width must be from 1 to %1 for a strip of %2 frames (at most %3 pixels in all), not %4</source>
        <translation>--size-Breite muss für einen Streifen aus %2 Bildern von 1 bis %1 reichen (höchstens %3 Pixel insgesamt), nicht %4</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>not a regular file, a character device or a FIFO</source>
        <translation>weder eine normale Datei noch ein Zeichengerät oder FIFO</translation>
    </message>
    <message>
        <source>changed while being opened</source>
        <translation>wurde beim Öffnen verändert</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nicht genug Speicher</translation>
    </message>
    <message>
        <source>%1 does not apply to %2</source>
        <translation>%1 gilt nicht für %2</translation>
    </message>
    <message>
        <source>--view must be ring, unrolled or waves, not %1</source>
        <translation>--view muss ring, unrolled oder waves sein, nicht %1</translation>
    </message>
    <message>
        <source>--seconds must be a decimal number from 0.1 to 60, not %1</source>
        <translation>--seconds muss eine Dezimalzahl von 0.1 bis 60 sein, nicht %1</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>Option %1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>cannot write %1: %2 (a link in a shared sticky directory, owned by another user)</source>
        <translation>%1 kann nicht geschrieben werden: %2 (ein Link in einem gemeinsam genutzten Verzeichnis mit Sticky-Bit, der einem anderen Benutzer gehört)</translation>
    </message>
    <message>
        <source>a socket, which takes no picture; use -o - to write to standard output</source>
        <translation>ein Socket, der kein Bild aufnimmt; mit -o - wird auf die Standardausgabe geschrieben</translation>
    </message>
    <message>
        <source>an open file of another process, which is not written into</source>
        <translation>eine geöffnete Datei eines anderen Prozesses, in die nicht geschrieben wird</translation>
    </message>
    <message>
        <source>%1 written, but the directory could not be synced: %2</source>
        <translation>%1 wurde geschrieben, aber das Verzeichnis konnte nicht synchronisiert werden: %2</translation>
    </message>
    <message>
        <source>not enough memory for a %1×%2 picture</source>
        <translation>nicht genug Speicher für ein Bild von %1×%2</translation>
    </message>
    <message>
        <source>step %1 of %2 (%3%)</source>
        <translation>Schritt %1 von %2 (%3 %)</translation>
    </message>
    <message>
        <source>option %1 may be given only once</source>
        <translation>Option %1 darf nur einmal angegeben werden</translation>
    </message>
    <message>
        <source>an animation needs at least one frame</source>
        <translation>eine Animation braucht mindestens ein Bild</translation>
    </message>
    <message>
        <source>the frames differ in size</source>
        <translation>die Bilder sind verschieden groß</translation>
    </message>
    <message>
        <source>the frames hold more than 256 colours, too many for one GIF palette</source>
        <translation>die Bilder enthalten mehr als 256 Farben, zu viele für eine GIF-Palette</translation>
    </message>
    <message>
        <source>the frames changed between two passes</source>
        <translation>die Bilder haben sich zwischen zwei Durchläufen geändert</translation>
    </message>
    <message>
        <source>give the atom by --gas or by --z, not both</source>
        <translation>das Atom mit --gas oder mit --z angeben, nicht mit beiden</translation>
    </message>
    <message>
        <source>--lower applies to --mode absorption only</source>
        <translation>--lower gilt nur für --mode absorption</translation>
    </message>
    <message>
        <source>--paper must be a4 or letter, not %1</source>
        <translation>--paper muss a4 oder letter sein, nicht %1</translation>
    </message>
    <message>
        <source>not enough memory for the tone</source>
        <translation>nicht genug Speicher für den Ton</translation>
    </message>
    <message>
        <source>not enough memory for the text</source>
        <translation>nicht genug Speicher für den Text</translation>
    </message>
    <message>
        <source>not enough memory for the worksheet</source>
        <translation>nicht genug Speicher für das Arbeitsblatt</translation>
    </message>
    <message>
        <source>no installed font has your language&apos;s letters, so the words are missing from the picture</source>
        <translation>keine installierte Schrift hat die Buchstaben Ihrer Sprache, daher fehlen die Wörter im Bild</translation>
    </message>
    <message>
        <source>cannot write %1: the directory %2 takes no new file: %3</source>
        <translation>%1 kann nicht geschrieben werden: das Verzeichnis %2 nimmt keine neue Datei an: %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%2 must be a decimal number from %3 to %4, not %1</source>
        <translation>%2 muss eine Dezimalzahl von %3 bis %4 sein, nicht %1</translation>
    </message>
    <message>
        <source>%2 must be a whole number from %3 to %4, not %1</source>
        <translation>%2 muss eine ganze Zahl von %3 bis %4 sein, nicht %1</translation>
    </message>
    <message>
        <source>%2 must list %3, each at most once, with commas (like %4), not %1</source>
        <translation>%2 muss %3 aufzählen, jedes höchstens einmal, mit Kommas (etwa %4), nicht %1</translation>
    </message>
    <message>
        <source>%2 must be %3, not %1</source>
        <translation>%2 muss %3 sein, nicht %1</translation>
    </message>
    <message>
        <source>%1 applies to %2 only</source>
        <translation>%1 gilt nur für %2</translation>
    </message>
    <message>
        <source>%1 applies to %3 only; %2 always starts at phase 0</source>
        <translation>%1 gilt nur für %3; %2 beginnt immer bei Phase 0</translation>
    </message>
    <message>
        <source>--lesson must be %4, not %1</source>
        <translation>--lesson muss %4 sein, nicht %1</translation>
    </message>
    <message>
        <source>%1 needs --lesson: %2</source>
        <translation>%1 braucht --lesson: %2</translation>
    </message>
    <message>
        <source>%1 does not apply to %2, which takes only %3</source>
        <translation>%1 gilt nicht für %2, das nur %3 annimmt</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, %2 bis %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (default %2)</source>
        <translation>%1 (Vorgabe %2)</translation>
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
        <translation>  explore -o DATEI    den Ring des Erkunders als PNG-Bild schreiben: die Welle
                      vom Schnitt einmal herum, der Balken, wo sie sich nicht
                      schließt, die Bahn gestrichelt, außer wenn n ganz ist
  unrolled -o DATEI   die aufgeschnittene, gerade gelegte Bahn als PNG-Bild
                      schreiben, mit Wellenlängen, Knoten und beiden Enden
  points --view unrolled
                      die abgewickelte Welle als CSV-Zeilen i,s,offset ausgeben
  listen -o DATEI     eine Runde der Welle als Ton mit 110 Runden pro Sekunde
                      schreiben, als 16-Bit-Mono-WAV mit 44100 Hz
</translation>
    </message>
    <message>
        <source>  --view VIEW         points: ring (default) or unrolled
  --seconds S         listen: length, 0.1 to 60 (default 2)
</source>
        <translation>  --view ANSICHT      points: ring (Vorgabe) oder unrolled
  --seconds S         listen: Länge, 0.1 bis 60 (Vorgabe 2)
</translation>
    </message>
    <message>
        <source>  ladder -o FILE      the energy levels 1 to 10 of --z on a true scale, the
                      crowded top magnified; with --from and --to, a jump
                      and its light: photon energy, wavelength, series, colour
  scale -o FILE       the orbits 1 to n at their true relative size, with a
                      scale bar in nm and n wavelengths round orbit n
</source>
        <translation>  ladder -o DATEI     die Energieniveaus 1 bis 10 von --z maßstabsgetreu, die
                      gedrängte Spitze vergrößert; mit --from und --to ein
                      Sprung und sein Licht: Photonenenergie, Wellenlänge,
                      Serie, Farbe
  scale -o DATEI      die Bahnen 1 bis n in ihrer wahren relativen Größe, mit
                      Maßstab in nm und n Wellenlängen um Bahn n
</translation>
    </message>
    <message>
        <source>  --size WxH          ladder: default 800x500; scale: default 400x400
</source>
        <translation>  --size WxH          ladder: Vorgabe 800x500; scale: Vorgabe 400x400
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
        <translation>  waves -o FILE       schreibt die stehende Welle als zwei um die Bahn laufende
                      Wellen, jede halb so hoch, und ihre Summe als PNG-Bild,
                      mit ihren Knoten, einer Marke und deren Höhe über eine
                      Periode
  points --view waves gibt beide Wellen und ihre Summe für jedes Grad als
                      CSV-Zeilen aus: i,angle_deg,clockwise,anticlockwise,sum,
                      mean_square
</translation>
    </message>
    <message>
        <source>  --size WxH          waves: default 640x640
</source>
        <translation>  --size BxH          waves: Vorgabe 640x640
</translation>
    </message>
    <message>
        <source>  spectrum -o FILE    write the light of a gas as a strip linear in wavelength,
                      every line between levels 1 to 10 with the nucleus&apos;s
                      recoil, the visible band in its colours
  transitions --gas G the jumps of a gas given by name, its series named
</source>
        <translation>  spectrum -o FILE    schreibt das Licht eines Gases als Streifen, linear in
                      der Wellenlänge: jede Linie zwischen den Niveaus 1 bis
                      10 mit dem Rückstoß des Kerns, das sichtbare Band in
                      seinen Farben
  transitions --gas G die Sprünge eines namentlich genannten Gases, mit den
                      Namen seiner Serien
</translation>
    </message>
    <message>
        <source>  --size WxH          spectrum: default 900x300
</source>
        <translation>  --size BxH          spectrum: Vorgabe 900x300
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
        <translation>Die Zahlen des Atoms als CSV in die Standardausgabe (10 signifikante Stellen):
  numbers [--z Z]     Niveaus n = 1 bis 10: Radius, Geschwindigkeit,
                      Wellenlänge, Drehimpuls und Energie
  transitions [--z Z] jeder Sprung zwischen zwei der Niveaus: Photonenenergie,
                      Wellenlänge im Vakuum und in Luft, Serie,
                      sichtbar oder nicht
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
Für die Lehrkraft:
  worksheet -o FILE --lesson LEKTION
                      schreibt das Arbeitsblatt einer Lektion als PDF in Ihrer
                      Sprache: ihre Bilder als Vektoren, ihre Fragen zum
                      Vorhersagen und Prüfen, mit Platz zum Schreiben

  --lesson LEKTION    worksheet: %1
  --answers           worksheet: die ausgearbeiteten Lösungen statt des Platzes
  --paper PAPIER      worksheet: a4 (die Vorgabe) oder letter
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
Für den Unterricht:
  --projector         explore, unrolled, ladder, scale: doppelt so dicke
                      Linien, anderthalbmal so große Schrift und, sofern keine
                      Farben angegeben sind, weißer Hintergrund, schwarze
                      Welle, dunkelblaue Bahn
</translation>
    </message>
    <message>
        <source>no installed font has your language&apos;s letters, so the words are missing from the worksheet</source>
        <translation>keine installierte Schrift hat die Buchstaben Ihrer Sprache, daher fehlen die Wörter im Arbeitsblatt</translation>
    </message>
</context>
</TS>
