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
  --quantum N         quantum number from 0.5 to 10, like 4 or 2.5 (default 4);
                      only whole numbers close the wave
  --steps S           points, png: animation steps from phase 0,
                      0 to 2147483647 (default 0)
  --size WxH          picture (or strip frame) size in pixels, 1 to 8192 a side
                      (default 294x281)
  --background COLOUR picture background (default #000000)
  --wave COLOUR       wave colour where it lies on the background
                      (default #FF0000)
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
        <translation>Użycie: zelbrin-render POLECENIE [OPCJE]
Rysuje falę stojącą elektronu z The Zelbrin Atom bez ekranu.

Polecenia:
  points              wypisuje 121 punktów fali jako wiersze CSV i,x,y
  png -o PLIK         zapisuje obraz jako PNG
  gif -o PLIK         zapisuje jeden okres (20 kroków od fazy 0)
                      jako zapętlony GIF
  strip -o PLIK --frames K
                      zapisuje K równo rozłożonych faz jednego okresu
                      obok siebie jako jeden obraz PNG

Opcje:
  --quantum N         liczba kwantowa od 0.5 do 10, np. 4 lub 2.5
                      (domyślnie 4); tylko liczby całkowite zamykają falę
  --steps S           points, png: kroki animacji od fazy 0,
                      od 0 do 2147483647 (domyślnie 0)
  --size SxW          rozmiar obrazu (lub klatki paska) w pikselach,
                      od 1 do 8192 na bok (domyślnie 294x281)
  --background KOLOR  tło obrazu (domyślnie #000000)
  --wave KOLOR        kolor fali na tle (domyślnie #FF0000)
  --circle KOLOR      kolor okręgu orbity (domyślnie #FFFF00)
  --period MS         gif: czas wyświetlania klatki, od 20 do 1000 co 10
                      (domyślnie 100)
  --frames K          strip: liczba klatek, od 2 do 20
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
        <source>--quantum must be a decimal number from 0.5 to 10 (like 4 or 2.5), not %1</source>
        <translation>--quantum musi być liczbą dziesiętną od 0.5 do 10 (np. 4 lub 2.5), a nie %1</translation>
    </message>
    <message>
        <source>--steps must be a whole number from 0 to 2147483647, not %1</source>
        <translation>--steps musi być liczbą całkowitą od 0 do 2147483647, a nie %1</translation>
    </message>
    <message>
        <source>--size must be WxH with each side from 1 to 8192, not %1</source>
        <translation>--size musi mieć postać SxW, każdy bok od 1 do 8192, a nie %1</translation>
    </message>
    <message>
        <source>%2 must be a colour #RRGGBB of hex digits (like #FF0000) or a colour name (like white), not %1</source>
        <translation>%2 musi być kolorem #RRGGBB z cyfr szesnastkowych (np. #FF0000) lub nazwą koloru (np. white), a nie %1</translation>
    </message>
    <message>
        <source>--period must be 20 to 1000 milliseconds in steps of 10, not %1</source>
        <translation>--period musi wynosić od 20 do 1000 milisekund co 10, a nie %1</translation>
    </message>
    <message>
        <source>--frames must be a whole number from 2 to 20, not %1</source>
        <translation>--frames musi być liczbą całkowitą od 2 do 20, a nie %1</translation>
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
        <source>%1 applies to points and png only; %2 always starts at phase 0</source>
        <translation>%1 dotyczy tylko points i png; %2 zawsze zaczyna od fazy 0</translation>
    </message>
    <message>
        <source>%1 applies to the picture commands png, gif and strip only</source>
        <translation>%1 dotyczy tylko poleceń obrazu png, gif i strip</translation>
    </message>
    <message>
        <source>--period applies to gif only</source>
        <translation>--period dotyczy tylko gif</translation>
    </message>
    <message>
        <source>--frames applies to strip only</source>
        <translation>--frames dotyczy tylko strip</translation>
    </message>
    <message>
        <source>strip needs --frames K, a whole number from 2 to 20</source>
        <translation>strip wymaga --frames K, liczby całkowitej od 2 do 20</translation>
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
        <source>--z must be 1 (hydrogen), 2 (helium ion He+) or 3 (lithium ion Li2+), not %1</source>
        <translation>--z musi być 1 (wodór), 2 (jon helu He+) lub 3 (jon litu Li2+), a nie %1</translation>
    </message>
    <message>
        <source>--z applies to numbers and transitions only</source>
        <translation>--z dotyczy tylko numbers i transitions</translation>
    </message>
    <message>
        <source>%1 does not apply to %2, which takes only --z</source>
        <translation>%1 nie dotyczy %2, które przyjmuje tylko --z</translation>
    </message>
    <message>
        <source>The atom&apos;s numbers, as CSV on standard output (10 significant digits):
  numbers [--z Z]     levels n = 1 to 10: radius, speed, wavelength,
                      angular momentum and energy
  transitions [--z Z] every jump between two of the levels: photon energy,
                      wavelength in vacuum and in air, series, visible or not
  --z Z               nuclear charge: 1 hydrogen, 2 helium ion He+,
                      3 lithium ion Li2+ (default 1)
</source>
        <translation>Liczby atomu jako CSV na standardowe wyjście (10 cyfr znaczących):
  numbers [--z Z]     poziomy n = 1 do 10: promień, prędkość, długość fali,
                      moment pędu i energia
  transitions [--z Z] każde przejście między dwoma poziomami: energia fotonu,
                      długość fali w próżni i w powietrzu, seria, widoczna czy nie
  --z Z               ładunek jądra: 1 wodór, 2 jon helu He+,
                      3 jon litu Li2+ (domyślnie 1)
</translation>
    </message>
</context>
</TS>
