<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>zelbrin-render</name>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>nie można pisać na standardowe wyjście: %1</translation>
    </message>
    <message>
        <source>%1 (try &apos;zelbrin-render --help&apos;)</source>
        <translation>%1 (zobacz &apos;zelbrin-render --help&apos;)</translation>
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
        <translation>Użycie: zelbrin-render POLECENIE [OPCJE]
Rysuje falę stojącą elektronu z programu „Atom Zelbrina” bez ekranu.

Polecenia:
  points              wypisuje 121 punktów fali jako wiersze CSV i,x,y
  png -o PLIK         zapisuje obraz jako PNG
  gif -o PLIK         zapisuje jeden okres (20 kroków od fazy 0)
                      jako zapętlony GIF
  strip -o PLIK --frames K
                      zapisuje K równo rozłożonych faz jednego okresu
                      obok siebie jako jeden obraz PNG

Opcje:
  --quantum N         liczba kwantowa od 0.5 do %1, np. 4 lub 2.5
                      (domyślnie 4); tylko liczby całkowite zamykają falę
  --steps S           points, png, explore, unrolled, waves: kroki animacji od
                      fazy 0, od 0 do %2 (domyślnie 0)
  --size SxW          rozmiar obrazu (lub klatki paska) w pikselach,
                      od 1 do %3 na bok (domyślnie 294x281)
  --background KOLOR  tło obrazu (domyślnie #000000)
  --wave KOLOR        kolor fali na tle (domyślnie #FF0000)
  --circle KOLOR      kolor okręgu orbity (domyślnie #FFFF00)
  --period MS         gif: czas wyświetlania klatki, od %4 do %5 co %6
                      (domyślnie %7)
  --frames K          strip: liczba klatek, od %8 do %9
  -o, --output PLIK   dokąd pisze polecenie obrazu
  --help              pokazuje tę pomoc i kończy
  --version           pokazuje wersję i kończy

KOLOR to #RRGGBB z cyfr szesnastkowych (np. #FF8000) lub nazwa,
np. white lub navy.
Wartość może też stać po opcji po znaku &apos;=&apos; (np. --size=400x300).
Po -- żaden argument nie jest opcją.
</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>opcja %1 wymaga wartości</translation>
    </message>
    <message>
        <source>--quantum must be a decimal number from 0.5 to %4 (like 4 or 2.5), not %1</source>
        <translation>--quantum musi być liczbą dziesiętną od 0.5 do %4 (np. 4 lub 2.5), a nie %1</translation>
    </message>
    <message>
        <source>--steps must be a whole number from 0 to %4, not %1</source>
        <translation>--steps musi być liczbą całkowitą od 0 do %4, a nie %1</translation>
    </message>
    <message>
        <source>--size must be WxH with each side from 1 to %4, not %1</source>
        <translation>--size musi mieć postać SxW, każdy bok od 1 do %4, a nie %1</translation>
    </message>
    <message>
        <source>%2 must be a colour #RRGGBB of hex digits (like #FF0000) or a colour name (like white), not %1</source>
        <translation>%2 musi być kolorem #RRGGBB z cyfr szesnastkowych (np. #FF0000) lub nazwą koloru (np. white), a nie %1</translation>
    </message>
    <message>
        <source>--period must be %4 to %5 milliseconds in steps of %6, not %1</source>
        <translation>--period musi wynosić od %4 do %5 milisekund co %6, a nie %1</translation>
    </message>
    <message>
        <source>--frames must be a whole number from %4 to %5, not %1</source>
        <translation>--frames musi być liczbą całkowitą od %4 do %5, a nie %1</translation>
    </message>
    <message>
        <source>option %3 needs a file name</source>
        <translation>opcja %3 wymaga nazwy pliku</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>nieznana opcja %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>nieoczekiwany argument %1</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>nieznane polecenie %1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nie podano polecenia</translation>
    </message>
    <message>
        <source>%1 needs an output file: -o FILE</source>
        <translation>%1 wymaga pliku wyjściowego: -o PLIK</translation>
    </message>
    <message>
        <source>points writes to standard output and takes no -o</source>
        <translation>points pisze na standardowe wyjście i nie przyjmuje -o</translation>
    </message>
    <message>
        <source>strip needs --frames K, a whole number from %2 to %3</source>
        <translation>strip wymaga --frames K, liczby całkowitej od %2 do %3</translation>
    </message>
    <message>
        <source>--size width must be from 1 to %1 for a strip of %2 frames (at most %3 pixels in all), not %4</source>
        <translation>szerokość w --size musi wynosić od 1 do %1 dla paska z %2 klatek (najwyżej %3 pikseli w sumie), a nie %4</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>not a regular file, a character device or a FIFO</source>
        <translation>nie jest zwykłym plikiem, urządzeniem znakowym ani FIFO</translation>
    </message>
    <message>
        <source>changed while being opened</source>
        <translation>zmienił się podczas otwierania</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>brak pamięci</translation>
    </message>
    <message>
        <source>%1 does not apply to %2</source>
        <translation>%1 nie dotyczy %2</translation>
    </message>
    <message>
        <source>--view must be ring, unrolled or waves, not %1</source>
        <translation>--view musi mieć wartość ring, unrolled lub waves, a nie %1</translation>
    </message>
    <message>
        <source>--seconds must be a decimal number from 0.1 to 60, not %1</source>
        <translation>--seconds musi być liczbą dziesiętną od 0.1 do 60, a nie %1</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>opcja %1 nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>cannot write %1: %2 (a link in a shared sticky directory, owned by another user)</source>
        <translation>nie można zapisać %1: %2 (dowiązanie we wspólnym katalogu z bitem sticky, należące do innego użytkownika)</translation>
    </message>
    <message>
        <source>a socket, which takes no picture; use -o - to write to standard output</source>
        <translation>gniazdo, które nie przyjmuje obrazu; -o - zapisuje na standardowe wyjście</translation>
    </message>
    <message>
        <source>an open file of another process, which is not written into</source>
        <translation>otwarty plik innego procesu, do którego nic nie jest zapisywane</translation>
    </message>
    <message>
        <source>%1 written, but the directory could not be synced: %2</source>
        <translation>zapisano %1, ale nie udało się zsynchronizować katalogu: %2</translation>
    </message>
    <message>
        <source>not enough memory for a %1×%2 picture</source>
        <translation>za mało pamięci na obraz %1×%2</translation>
    </message>
    <message>
        <source>step %1 of %2 (%3%)</source>
        <translation>krok %1 z %2 (%3%)</translation>
    </message>
    <message>
        <source>option %1 may be given only once</source>
        <translation>opcję %1 można podać tylko raz</translation>
    </message>
    <message>
        <source>an animation needs at least one frame</source>
        <translation>animacja wymaga co najmniej jednej klatki</translation>
    </message>
    <message>
        <source>the frames differ in size</source>
        <translation>klatki mają różne rozmiary</translation>
    </message>
    <message>
        <source>the frames hold more than 256 colours, too many for one GIF palette</source>
        <translation>klatki zawierają ponad 256 kolorów, za dużo na jedną paletę GIF</translation>
    </message>
    <message>
        <source>the frames changed between two passes</source>
        <translation>klatki zmieniły się między dwoma przebiegami</translation>
    </message>
    <message>
        <source>give the atom by --gas or by --z, not both</source>
        <translation>podaj atom przez --gas albo przez --z, nie oba</translation>
    </message>
    <message>
        <source>--lower applies to --mode absorption only</source>
        <translation>--lower dotyczy tylko --mode absorption</translation>
    </message>
    <message>
        <source>--paper must be a4 or letter, not %1</source>
        <translation>--paper musi mieć wartość a4 lub letter, a nie %1</translation>
    </message>
    <message>
        <source>not enough memory for the tone</source>
        <translation>za mało pamięci na dźwięk</translation>
    </message>
    <message>
        <source>not enough memory for the text</source>
        <translation>za mało pamięci na tekst</translation>
    </message>
    <message>
        <source>not enough memory for the worksheet</source>
        <translation>za mało pamięci na kartę pracy</translation>
    </message>
    <message>
        <source>no installed font has your language&apos;s letters, so the words are missing from the picture</source>
        <translation>żaden zainstalowany krój pisma nie ma liter twojego języka, więc na obrazie brak słów</translation>
    </message>
    <message>
        <source>cannot write %1: the directory %2 takes no new file: %3</source>
        <translation>nie można zapisać %1: katalog %2 nie przyjmuje nowego pliku: %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 lub %2</translation>
    </message>
    <message>
        <source>%2 must be a decimal number from %3 to %4, not %1</source>
        <translation>%2 musi być liczbą dziesiętną od %3 do %4, a nie %1</translation>
    </message>
    <message>
        <source>%2 must be a whole number from %3 to %4, not %1</source>
        <translation>%2 musi być liczbą całkowitą od %3 do %4, a nie %1</translation>
    </message>
    <message>
        <source>%2 must list %3, each at most once, with commas (like %4), not %1</source>
        <translation>%2 musi wymieniać %3, każde najwyżej raz, rozdzielone przecinkami (np. %4), a nie %1</translation>
    </message>
    <message>
        <source>%2 must be %3, not %1</source>
        <translation>%2 musi być %3, a nie %1</translation>
    </message>
    <message>
        <source>%1 applies to %2 only</source>
        <translation>%1 dotyczy tylko %2</translation>
    </message>
    <message>
        <source>%1 applies to %3 only; %2 always starts at phase 0</source>
        <translation>%1 dotyczy tylko %3; %2 zawsze zaczyna od fazy 0</translation>
    </message>
    <message>
        <source>--lesson must be %4, not %1</source>
        <translation>--lesson musi być %4, a nie %1</translation>
    </message>
    <message>
        <source>%1 needs --lesson: %2</source>
        <translation>%1 wymaga --lesson: %2</translation>
    </message>
    <message>
        <source>%1 does not apply to %2, which takes only %3</source>
        <translation>%1 nie dotyczy %2, które przyjmuje tylko %3</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, od %2 do %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (default %2)</source>
        <translation>%1 (domyślnie %2)</translation>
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
        <translation>  explore -o PLIK     zapisuje pierścień eksploratora jako PNG: falę od
                      przecięcia raz dookoła, pasek tam, gdzie się nie
                      domyka, orbitę przerywaną, chyba że n jest całkowite
  unrolled -o PLIK    zapisuje orbitę przeciętą i wyprostowaną jako PNG,
                      z długościami fali, węzłami i oboma końcami
  points --view unrolled
                      wypisuje rozwiniętą falę jako wiersze CSV i,s,offset
  listen -o PLIK      zapisuje jedno okrążenie fali jako ton 110 okrążeń na
                      sekundę, WAV mono 16 bitów 44100 Hz
</translation>
    </message>
    <message>
        <source>  --view VIEW         points: ring (default) or unrolled
  --seconds S         listen: length, 0.1 to 60 (default 2)
</source>
        <translation>  --view WIDOK        points: ring (domyślnie) lub unrolled
  --seconds S         listen: długość, 0.1 do 60 (domyślnie 2)
</translation>
    </message>
    <message>
        <source>  ladder -o FILE      the energy levels 1 to 10 of --z on a true scale, the
                      crowded top magnified; with --from and --to, a jump
                      and its light: photon energy, wavelength, series, colour
  scale -o FILE       the orbits 1 to n at their true relative size, with a
                      scale bar in nm and n wavelengths round orbit n
</source>
        <translation>  ladder -o PLIK      poziomy energii 1 do 10 dla --z w prawdziwej skali,
                      zatłoczony szczyt powiększony; z --from i --to
                      przejście i jego światło: energia fotonu, długość fali,
                      seria, barwa
  scale -o PLIK       orbity 1 do n w prawdziwej względnej wielkości,
                      z podziałką w nm i n długościami fali wokół orbity n
</translation>
    </message>
    <message>
        <source>  --size WxH          ladder: default 800x500; scale: default 400x400
</source>
        <translation>  --size WxH          ladder: domyślnie 800x500; scale: domyślnie 400x400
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
        <translation>  waves -o PLIK       zapisuje falę stojącą jako dwie fale biegnące po
                      orbicie, każda o połowie wysokości, i ich sumę jako obraz
                      PNG, z węzłami, znacznikiem i jego wysokością w ciągu
                      jednego okresu
  points --view waves wypisuje obie fale i ich sumę dla każdego stopnia jako
                      wiersze CSV i,angle_deg,clockwise,anticlockwise,sum,
                      mean_square
</translation>
    </message>
    <message>
        <source>  --size WxH          waves: default 640x640
</source>
        <translation>  --size SxW          waves: domyślnie 640x640
</translation>
    </message>
    <message>
        <source>  spectrum -o FILE    write the light of a gas as a strip linear in wavelength,
                      every line between levels 1 to 10 with the nucleus&apos;s
                      recoil, the visible band in its colours
  transitions --gas G the jumps of a gas given by name, its series named
</source>
        <translation>  spectrum -o PLIK    zapisuje światło gazu jako pasek liniowy w długości fali:
                      każda linia między poziomami 1 a 10 z odrzutem jądra,
                      pasmo widzialne w jego kolorach
  transitions --gas G przejścia gazu podanego z nazwy, z nazwami serii
</translation>
    </message>
    <message>
        <source>  --size WxH          spectrum: default 900x300
</source>
        <translation>  --size SxW          spectrum: domyślnie 900x300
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
        <translation>Liczby atomu jako CSV na standardowe wyjście (10 cyfr znaczących):
  numbers [--z Z]     poziomy n = 1 do 10: promień, prędkość, długość fali,
                      moment pędu i energia
  transitions [--z Z] każde przejście między dwoma poziomami: energia fotonu,
                      długość fali w próżni i w powietrzu, seria,
                      widoczna czy nie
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
Dla nauczyciela:
  worksheet -o PLIK --lesson LEKCJA
                      zapisuje kartę pracy lekcji jako PDF w Twoim języku:
                      jej obrazy jako wektory, jej pytania do przewidzenia i
                      sprawdzenia, z miejscem na odpowiedź

  --lesson LEKCJA     worksheet: %1
  --answers           worksheet: rozwiązane odpowiedzi zamiast miejsca
  --paper PAPIER      worksheet: a4 (domyślnie) lub letter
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
Na lekcję:
  --projector         explore, unrolled, ladder, scale: linie dwa razy
                      grubsze, teksty półtora raza większe i, jeśli nie podano
                      kolorów, białe tło, czarna fala, ciemnoniebieska orbita
</translation>
    </message>
    <message>
        <source>no installed font has your language&apos;s letters, so the words are missing from the worksheet</source>
        <translation>żaden zainstalowany krój pisma nie ma liter twojego języka, więc na karcie pracy brak słów</translation>
    </message>
</context>
</TS>
