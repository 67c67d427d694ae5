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
        <translation>Eingeschaltet bewegt sich die Welle selbst; ausgeschaltet wird sie mit „Schritt“ weiterbewegt.</translation>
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
</context>
<context>
    <name>zelbrinatom</name>
    <message>
        <source>Usage: zelbrinatom [--help | --version]
Opens The Zelbrin Atom: the electron of an atom as a standing wave round its orbit.
The window takes no arguments; zelbrin-render draws the picture without a display.
</source>
        <translation>Aufruf: zelbrinatom [--help | --version]
Öffnet „Das Zelbrin-Atom“: das Elektron eines Atoms als stehende Welle auf seiner Bahn.
Das Fenster nimmt keine Argumente; zelbrin-render zeichnet das Bild ohne Bildschirm.
</translation>
    </message>
    <message>
        <source>no graphical display (DISPLAY is not set); zelbrin-render draws the picture without one</source>
        <translation>kein grafischer Bildschirm (DISPLAY ist nicht gesetzt); zelbrin-render zeichnet das Bild ohne Bildschirm</translation>
    </message>
    <message>
        <source>the graphical display cannot be used (see DISPLAY and QT_QPA_PLATFORM); zelbrin-render draws the picture without one</source>
        <translation>der grafische Bildschirm ist nicht nutzbar (siehe DISPLAY und QT_QPA_PLATFORM); zelbrin-render zeichnet das Bild ohne Bildschirm</translation>
    </message>
    <message>
        <source>out of memory: a thread cannot be created</source>
        <translation>zu wenig Speicher: ein Thread kann nicht erzeugt werden</translation>
    </message>
</context>
</TS>
