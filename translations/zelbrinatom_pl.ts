<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>zelbrin::TForm1</name>
    <message>
        <source>Quantum Number =</source>
        <translation>Liczba kwantowa =</translation>
    </message>
    <message>
        <source>Animate</source>
        <translation>Animuj</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Quantum number</source>
        <translation>Liczba kwantowa</translation>
    </message>
    <message>
        <source>Animation period in milliseconds</source>
        <translation>Okres animacji w milisekundach</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Kopiuj obraz</translation>
    </message>
    <message>
        <source>Enter or Space copies the picture to the clipboard.</source>
        <translation>Enter lub Spacja kopiuje obraz do schowka.</translation>
    </message>
    <message>
        <source>When on, the wave moves on its own; when off, Step moves it.</source>
        <translation>Włączone: fala porusza się sama; wyłączone: porusza ją Krok.</translation>
    </message>
    <message>
        <source>Moves the wave one step; any typed character does the same.</source>
        <translation>Przesuwa falę o jeden krok; każdy wpisany znak działa tak samo.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>animating</source>
        <translation>w ruchu</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>zatrzymana</translation>
    </message>
    <message numerus="yes">
        <source>Standing wave, quantum number %1: %n wavelength(s) and %2 nodes round the orbit, %3.</source>
        <translation>
            <numerusform>Fala stojąca, liczba kwantowa %1: fal na orbicie: %n, węzłów: %2; %3.</numerusform>
            <numerusform>Fala stojąca, liczba kwantowa %1: fal na orbicie: %n, węzłów: %2; %3.</numerusform>
            <numerusform>Fala stojąca, liczba kwantowa %1: fal na orbicie: %n, węzłów: %2; %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Tło</translation>
    </message>
    <message>
        <source>Wavefunction</source>
        <translation>Funkcja falowa</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Okrąg</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Zelbrin Atom</source>
        <translation>Atom Zelbrina</translation>
    </message>
    <message>
        <source>The Zelbrin Atom</source>
        <translation>Atom Zelbrina</translation>
    </message>
    <message>
        <source>The Zelbrin Atom, 2026, by the Zelbrin Atom project team.</source>
        <translation>Atom Zelbrina, 2026, zespół projektu Zelbrin Atom.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Animation period</source>
        <translation>Okres animacji</translation>
    </message>
    <message>
        <source>Escape, P or the context-menu key hides it.</source>
        <translation>Esc, P lub klawisz menu kontekstowego ukrywa to pole.</translation>
    </message>
    <message>
        <source>stopped, %1 of %2 steps into the period</source>
        <translation>zatrzymana, krok %1 z %2 w okresie</translation>
    </message>
    <message numerus="yes">
        <source>Standing wave, n = %1: %n wavelength(s), %2 nodes, %3.</source>
        <translation>
            <numerusform>Fala stojąca, n = %1: %n długość fali, węzłów: %2; %3.</numerusform>
            <numerusform>Fala stojąca, n = %1: %n długości fali, węzłów: %2; %3.</numerusform>
            <numerusform>Fala stojąca, n = %1: %n długości fali, węzłów: %2; %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>P or the context-menu key shows or hides the animation period.</source>
        <translation>P lub klawisz menu kontekstowego pokazuje lub ukrywa okres animacji.</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Kolor tła</translation>
    </message>
    <message>
        <source>Wavefunction colour</source>
        <translation>Kolor funkcji falowej</translation>
    </message>
    <message>
        <source>Circle colour</source>
        <translation>Kolor okręgu</translation>
    </message>
</context>
<context>
    <name>zelbrin::platform::TApplication</name>
    <message>
        <source>Not enough timers available</source>
        <translation>Za mało dostępnych czasomierzy</translation>
    </message>
    <message>
        <source>Out of system resources</source>
        <translation>Za mało zasobów systemowych</translation>
    </message>
    <message>
        <source>Canvas does not allow drawing</source>
        <translation>Płótno nie pozwala na rysowanie</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>zelbrin::platform::TColorChooser</name>
    <message>
        <source>Colour</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>&amp;Basic colours:</source>
        <translation>Kolory &amp;podstawowe:</translation>
    </message>
    <message>
        <source>&amp;Custom colours:</source>
        <translation>Kolory &amp;niestandardowe:</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colours &gt;&gt;</source>
        <translation>&amp;Definiuj kolory &gt;&gt;</translation>
    </message>
    <message>
        <source>Basic colours</source>
        <translation>Kolory podstawowe</translation>
    </message>
    <message>
        <source>Custom colours</source>
        <translation>Kolory niestandardowe</translation>
    </message>
    <message>
        <source>empty slot</source>
        <translation>puste miejsce</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A colour swatch for a screen reader: its plain name, then its hex value.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>light red</source>
        <translation>jasnoczerwony</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>jasnożółty</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>jasnozielony</translation>
    </message>
    <message>
        <source>spring green</source>
        <translation>wiosenna zieleń</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>jasny cyjan</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>błękitny</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>różowy</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>jasna magenta</translation>
    </message>
    <message>
        <source>red</source>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>żółty</translation>
    </message>
    <message>
        <source>lime green</source>
        <translation>limonkowy</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>jaskrawozielony</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyjan</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>oceaniczny błękit</translation>
    </message>
    <message>
        <source>greyish blue</source>
        <translation>szaroniebieski</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>brownish red</source>
        <translation>brązowoczerwony</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>jasnopomarańczowy</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zielony</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>morski</translation>
    </message>
    <message>
        <source>dark sky blue</source>
        <translation>ciemnobłękitny</translation>
    </message>
    <message>
        <source>lavender blue</source>
        <translation>lawendowy</translation>
    </message>
    <message>
        <source>wine red</source>
        <translation>bordowy</translation>
    </message>
    <message>
        <source>deep pink</source>
        <translation>intensywnie różowy</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>ciemnoczerwony</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>pomarańczowy</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>ciemnozielony</translation>
    </message>
    <message>
        <source>sea green</source>
        <translation>zieleń morska</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>deep blue</source>
        <translation>głęboki niebieski</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>purpurowy</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>fioletowy</translation>
    </message>
    <message>
        <source>very dark red</source>
        <translation>bardzo ciemny czerwony</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>brązowy</translation>
    </message>
    <message>
        <source>very dark green</source>
        <translation>bardzo ciemny zielony</translation>
    </message>
    <message>
        <source>dark teal</source>
        <translation>ciemny morski</translation>
    </message>
    <message>
        <source>navy blue</source>
        <translation>granatowy</translation>
    </message>
    <message>
        <source>very dark blue</source>
        <translation>bardzo ciemny niebieski</translation>
    </message>
    <message>
        <source>very dark purple</source>
        <translation>bardzo ciemny purpurowy</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>indygo</translation>
    </message>
    <message>
        <source>black</source>
        <translation>czarny</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>oliwkowy</translation>
    </message>
    <message>
        <source>greyish olive</source>
        <translation>szarooliwkowy</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>szary</translation>
    </message>
    <message>
        <source>greyish teal</source>
        <translation>szaromorski</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>jasnoszary</translation>
    </message>
    <message>
        <source>white</source>
        <translation>biały</translation>
    </message>
</context>
<context>
    <name>zelbrinatom</name>
    <message>
        <source>Usage: zelbrinatom [--help | --version]
Opens The Zelbrin Atom: the electron of an atom as a standing wave round its orbit.
The window takes no arguments; zelbrin-render draws the picture without a display.
</source>
        <translation>Użycie: zelbrinatom [--help | --version]
Otwiera The Zelbrin Atom: elektron atomu jako falę stojącą na jego orbicie.
Okno nie przyjmuje argumentów; zelbrin-render rysuje obraz bez ekranu.
</translation>
    </message>
    <message>
        <source>no graphical display (DISPLAY is not set); zelbrin-render draws the picture without one</source>
        <translation>brak ekranu graficznego (DISPLAY nie jest ustawione); zelbrin-render rysuje obraz bez niego</translation>
    </message>
    <message>
        <source>the graphical display cannot be used (see DISPLAY and QT_QPA_PLATFORM); zelbrin-render draws the picture without one</source>
        <translation>nie można użyć ekranu graficznego (zobacz DISPLAY i QT_QPA_PLATFORM); zelbrin-render rysuje obraz bez niego</translation>
    </message>
    <message>
        <source>out of memory: a thread cannot be created</source>
        <translation>brak pamięci: nie można utworzyć wątku</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR must be a number from 0.5 to 4</source>
        <translation>QT_SCALE_FACTOR musi być liczbą od 0.5 do 4</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR below 1 is taken as 1: the window cannot be drawn smaller than 100 %</source>
        <translation>QT_SCALE_FACTOR poniżej 1 jest traktowany jako 1: okna nie można narysować mniejszego niż 100 %</translation>
    </message>
    <message>
        <source>the display&apos;s colour depth is not supported: the window needs 15 bits per pixel or more</source>
        <translation>głębia kolorów ekranu nie jest obsługiwana: okno wymaga co najmniej 15 bitów na piksel</translation>
    </message>
</context>
</TS>
