<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>zelbrin::TForm1</name>
    <message>
        <source>Quantum Number =</source>
        <translation>Numero quantico =</translation>
    </message>
    <message>
        <source>Animate</source>
        <translation>Anima</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Quantum number</source>
        <translation>Numero quantico</translation>
    </message>
    <message>
        <source>Animation period in milliseconds</source>
        <translation>Periodo dell’animazione in millisecondi</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copia immagine</translation>
    </message>
    <message>
        <source>Enter or Space copies the picture to the clipboard.</source>
        <translation>Invio o Spazio copia l’immagine negli appunti.</translation>
    </message>
    <message>
        <source>When on, the wave moves on its own; when off, Step moves it.</source>
        <translation>Attivo, l’onda si muove da sola; spento, Passo la fa avanzare.</translation>
    </message>
    <message>
        <source>Moves the wave one step; any typed character does the same.</source>
        <translation>Fa avanzare l’onda di un passo; qualsiasi carattere digitato fa lo stesso.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>animating</source>
        <translation>in movimento</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>ferma</translation>
    </message>
    <message numerus="yes">
        <source>Standing wave, quantum number %1: %n wavelength(s) and %2 nodes round the orbit, %3.</source>
        <translation>
            <numerusform>Onda stazionaria, numero quantico %1: %n lunghezza d’onda e %2 nodi sull’orbita, %3.</numerusform>
            <numerusform>Onda stazionaria, numero quantico %1: %n lunghezze d’onda e %2 nodi sull’orbita, %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Sfondo</translation>
    </message>
    <message>
        <source>Wavefunction</source>
        <translation>Funzione d’onda</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cerchio</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Zelbrin Atom</source>
        <translation>Atomo di Zelbrin</translation>
    </message>
    <message>
        <source>The Zelbrin Atom</source>
        <translation>L’atomo di Zelbrin</translation>
    </message>
    <message>
        <source>The Zelbrin Atom, 2026, by the Zelbrin Atom project team.</source>
        <translation>L’atomo di Zelbrin, 2026, dal gruppo del progetto Zelbrin Atom.</translation>
    </message>
</context>
<context>
    <name>zelbrin::platform::TApplication</name>
    <message>
        <source>Not enough timers available</source>
        <translation>Timer disponibili insufficienti</translation>
    </message>
    <message>
        <source>Out of system resources</source>
        <translation>Risorse di sistema insufficienti</translation>
    </message>
    <message>
        <source>Canvas does not allow drawing</source>
        <translation>L’area di disegno non consente di disegnare</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>zelbrin::platform::TColorChooser</name>
    <message>
        <source>Colour</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>&amp;Basic colours:</source>
        <translation>Colori di &amp;base:</translation>
    </message>
    <message>
        <source>&amp;Custom colours:</source>
        <translation>Colori &amp;personalizzati:</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colours &gt;&gt;</source>
        <translation>&amp;Definisci colori &gt;&gt;</translation>
    </message>
    <message>
        <source>Basic colours</source>
        <translation>Colori di base</translation>
    </message>
    <message>
        <source>Custom colours</source>
        <translation>Colori personalizzati</translation>
    </message>
</context>
<context>
    <name>zelbrinatom</name>
    <message>
        <source>Usage: zelbrinatom [--help | --version]
Opens The Zelbrin Atom: the electron of an atom as a standing wave round its orbit.
The window takes no arguments; zelbrin-render draws the picture without a display.
</source>
        <translation>Uso: zelbrinatom [--help | --version]
Apre «L’atomo di Zelbrin»: l’elettrone di un atomo come onda stazionaria sulla sua orbita.
La finestra non accetta argomenti; zelbrin-render disegna l’immagine senza schermo.
</translation>
    </message>
    <message>
        <source>no graphical display (DISPLAY is not set); zelbrin-render draws the picture without one</source>
        <translation>nessuno schermo grafico (DISPLAY non è impostato); zelbrin-render disegna l’immagine senza schermo</translation>
    </message>
    <message>
        <source>the graphical display cannot be used (see DISPLAY and QT_QPA_PLATFORM); zelbrin-render draws the picture without one</source>
        <translation>lo schermo grafico non è utilizzabile (vedere DISPLAY e QT_QPA_PLATFORM); zelbrin-render disegna l’immagine senza schermo</translation>
    </message>
    <message>
        <source>out of memory: a thread cannot be created</source>
        <translation>memoria esaurita: impossibile creare un thread</translation>
    </message>
</context>
</TS>
