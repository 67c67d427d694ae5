<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>zelbrin::TForm1</name>
    <message>
        <source>Quantum Number =</source>
        <translation>Quantenzahl =</translation>
    </message>
    <message>
        <source>Animate</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Quantum number</source>
        <translation>Quantenzahl</translation>
    </message>
    <message>
        <source>Animation period in milliseconds</source>
        <translation>Animationsperiode in Millisekunden</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Enter or Space copies the picture to the clipboard.</source>
        <translation>Eingabe oder Leertaste kopiert das Bild in die Zwischenablage.</translation>
    </message>
    <message>
        <source>When on, the wave moves on its own; when off, Step moves it.</source>
        <translation>Eingeschaltet bewegt sich die Welle selbst; ausgeschaltet bewegt sie „Schritt“.</translation>
    </message>
    <message>
        <source>Moves the wave one step; any typed character does the same.</source>
        <translation>Bewegt die Welle um einen Schritt; jedes getippte Zeichen ebenso.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>animating</source>
        <translation>animiert</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>angehalten</translation>
    </message>
    <message numerus="yes">
        <source>Standing wave, quantum number %1: %n wavelength(s) and %2 nodes round the orbit, %3.</source>
        <translation>
            <numerusform>Stehende Welle, Quantenzahl %1: %n Wellenlänge und %2 Knoten auf der Bahn, %3.</numerusform>
            <numerusform>Stehende Welle, Quantenzahl %1: %n Wellenlängen und %2 Knoten auf der Bahn, %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Hintergrund</translation>
    </message>
    <message>
        <source>Wavefunction</source>
        <translation>Wellenfunktion</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Zelbrin Atom</source>
        <translation>Zelbrin-Atom</translation>
    </message>
    <message>
        <source>The Zelbrin Atom</source>
        <translation>Das Zelbrin-Atom</translation>
    </message>
    <message>
        <source>The Zelbrin Atom, 2026, by the Zelbrin Atom project team.</source>
        <translation>Das Zelbrin-Atom, 2026, vom Projektteam Zelbrin-Atom.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Animation period</source>
        <translation>Animationsperiode</translation>
    </message>
    <message>
        <source>Escape, P or the context-menu key hides it.</source>
        <translation>Esc, P oder die Kontextmenütaste blendet das Feld aus.</translation>
    </message>
    <message>
        <source>stopped, %1 of %2 steps into the period</source>
        <translation>angehalten, %1 von %2 Schritten in der Periode</translation>
    </message>
    <message numerus="yes">
        <source>Standing wave, n = %1: %n wavelength(s), %2 nodes, %3.</source>
        <translation>
            <numerusform>Stehende Welle, n = %1: %n Wellenlänge, %2 Knoten, %3.</numerusform>
            <numerusform>Stehende Welle, n = %1: %n Wellenlängen, %2 Knoten, %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>P or the context-menu key shows or hides the animation period.</source>
        <translation>P oder die Kontextmenütaste blendet die Animationsperiode ein oder aus.</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Wavefunction colour</source>
        <translation>Farbe der Wellenfunktion</translation>
    </message>
    <message>
        <source>Circle colour</source>
        <translation>Kreisfarbe</translation>
    </message>
</context>
<context>
    <name>zelbrin::platform::TApplication</name>
    <message>
        <source>Not enough timers available</source>
        <translation>Nicht genügend Zeitgeber verfügbar</translation>
    </message>
    <message>
        <source>Out of system resources</source>
        <translation>Nicht genügend Systemressourcen</translation>
    </message>
    <message>
        <source>Canvas does not allow drawing</source>
        <translation>Die Zeichenfläche erlaubt kein Zeichnen</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>zelbrin::platform::TColorChooser</name>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>&amp;Basic colours:</source>
        <translation>&amp;Grundfarben:</translation>
    </message>
    <message>
        <source>&amp;Custom colours:</source>
        <translation>&amp;Benutzerdefinierte Farben:</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colours &gt;&gt;</source>
        <translation>Farben &amp;definieren &gt;&gt;</translation>
    </message>
    <message>
        <source>Basic colours</source>
        <translation>Grundfarben</translation>
    </message>
    <message>
        <source>Custom colours</source>
        <translation>Benutzerdefinierte Farben</translation>
    </message>
    <message>
        <source>empty slot</source>
        <translation>leerer Platz</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A colour swatch for a screen reader: its plain name, then its hex value.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>light red</source>
        <translation>Hellrot</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>Hellgelb</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>spring green</source>
        <translation>Frühlingsgrün</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>Hellcyan</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>Hellmagenta</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>lime green</source>
        <translation>Gelbgrün</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>Leuchtendes Grün</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>Ozeanblau</translation>
    </message>
    <message>
        <source>greyish blue</source>
        <translation>Graublau</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>brownish red</source>
        <translation>Braunrot</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>Hellorange</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>dark sky blue</source>
        <translation>Dunkles Himmelblau</translation>
    </message>
    <message>
        <source>lavender blue</source>
        <translation>Lavendelblau</translation>
    </message>
    <message>
        <source>wine red</source>
        <translation>Weinrot</translation>
    </message>
    <message>
        <source>deep pink</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>sea green</source>
        <translation>Meergrün</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>deep blue</source>
        <translation>Tiefblau</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>Purpur</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>very dark red</source>
        <translation>Sehr dunkles Rot</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>very dark green</source>
        <translation>Sehr dunkles Grün</translation>
    </message>
    <message>
        <source>dark teal</source>
        <translation>Dunkles Blaugrün</translation>
    </message>
    <message>
        <source>navy blue</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>very dark blue</source>
        <translation>Sehr dunkles Blau</translation>
    </message>
    <message>
        <source>very dark purple</source>
        <translation>Sehr dunkles Purpur</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>greyish olive</source>
        <translation>Grauoliv</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>greyish teal</source>
        <translation>Graues Blaugrün</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>white</source>
        <translation>Weiß</translation>
    </message>
</context>
<context>
    <name>zelbrinatom</name>
    <message>
        <source>Usage: zelbrinatom [--help | --version]
Opens The Zelbrin Atom: the electron of an atom as a standing wave round its orbit.
The window takes no arguments; zelbrin-render draws the picture without a display.
</source>
        <translation>Aufruf: zelbrinatom [--help | --version]
Öffnet The Zelbrin Atom: das Elektron eines Atoms als stehende Welle auf seiner Bahn.
Das Fenster nimmt keine Argumente; zelbrin-render zeichnet das Bild ohne Bildschirm.
</translation>
    </message>
    <message>
        <source>no graphical display (DISPLAY is not set); zelbrin-render draws the picture without one</source>
        <translation>kein grafischer Bildschirm (DISPLAY ist nicht gesetzt); zelbrin-render zeichnet das Bild ohne einen</translation>
    </message>
    <message>
        <source>the graphical display cannot be used (see DISPLAY and QT_QPA_PLATFORM); zelbrin-render draws the picture without one</source>
        <translation>der grafische Bildschirm ist nicht nutzbar (siehe DISPLAY und QT_QPA_PLATFORM); zelbrin-render zeichnet das Bild ohne einen</translation>
    </message>
    <message>
        <source>out of memory: a thread cannot be created</source>
        <translation>zu wenig Speicher: ein Thread kann nicht erzeugt werden</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR must be a number from 0.5 to 4</source>
        <translation>QT_SCALE_FACTOR muss eine Zahl von 0.5 bis 4 sein</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR below 1 is taken as 1: the window cannot be drawn smaller than 100 %</source>
        <translation>QT_SCALE_FACTOR unter 1 wird als 1 genommen: das Fenster kann nicht kleiner als 100 % gezeichnet werden</translation>
    </message>
    <message>
        <source>the display&apos;s colour depth is not supported: the window needs 15 bits per pixel or more</source>
        <translation>die Farbtiefe des Bildschirms wird nicht unterstützt: das Fenster braucht 15 Bit pro Pixel oder mehr</translation>
    </message>
</context>
</TS>
