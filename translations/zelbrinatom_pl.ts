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
            <numerusform>Fala stojąca, liczba kwantowa %1: długości fali na orbicie: %n, węzłów: %2; %3.</numerusform>
            <numerusform>Fala stojąca, liczba kwantowa %1: długości fali na orbicie: %n, węzłów: %2; %3.</numerusform>
            <numerusform>Fala stojąca, liczba kwantowa %1: długości fali na orbicie: %n, węzłów: %2; %3.</numerusform>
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
</context>
<context>
    <name>zelbrinatom</name>
    <message>
        <source>Usage: zelbrinatom [--help | --version]
Opens The Zelbrin Atom: the electron of an atom as a standing wave round its orbit.
The window takes no arguments; zelbrin-render draws the picture without a display.
</source>
        <translation>Użycie: zelbrinatom [--help | --version]
Otwiera „Atom Zelbrina”: elektron atomu jako falę stojącą na jego orbicie.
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
</context>
</TS>
