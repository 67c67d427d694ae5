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
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Animation period</source>
        <translation>Periodo dell’animazione</translation>
    </message>
    <message>
        <source>Escape, P or the context-menu key hides it.</source>
        <translation>Esc, P o il tasto del menu contestuale lo nasconde.</translation>
    </message>
    <message>
        <source>stopped, %1 of %2 steps into the period</source>
        <translation>ferma, %1 passi su %2 nel periodo</translation>
    </message>
    <message numerus="yes">
        <source>Standing wave, n = %1: %n wavelength(s), %2 nodes, %3.</source>
        <translation>
            <numerusform>Onda stazionaria, n = %1: %n lunghezza d’onda, %2 nodi, %3.</numerusform>
            <numerusform>Onda stazionaria, n = %1: %n lunghezze d’onda, %2 nodi, %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>P or the context-menu key shows or hides the animation period.</source>
        <translation>P o il tasto del menu contestuale mostra o nasconde il periodo dell’animazione.</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Colore dello sfondo</translation>
    </message>
    <message>
        <source>Wavefunction colour</source>
        <translation>Colore della funzione d’onda</translation>
    </message>
    <message>
        <source>Circle colour</source>
        <translation>Colore del cerchio</translation>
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
    <message>
        <source>empty slot</source>
        <translation>casella vuota</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A colour swatch for a screen reader: its plain name, then its hex value.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>light red</source>
        <translation>rosso chiaro</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>giallo chiaro</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>verde chiaro</translation>
    </message>
    <message>
        <source>spring green</source>
        <translation>verde primavera</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>ciano chiaro</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>azzurro</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>magenta chiaro</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>lime green</source>
        <translation>verde lime</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>verde brillante</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>ciano</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>blu oceano</translation>
    </message>
    <message>
        <source>greyish blue</source>
        <translation>blu grigiastro</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>brownish red</source>
        <translation>rosso bruno</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>arancione chiaro</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>verde petrolio</translation>
    </message>
    <message>
        <source>dark sky blue</source>
        <translation>azzurro scuro</translation>
    </message>
    <message>
        <source>lavender blue</source>
        <translation>blu lavanda</translation>
    </message>
    <message>
        <source>wine red</source>
        <translation>bordeaux</translation>
    </message>
    <message>
        <source>deep pink</source>
        <translation>rosa intenso</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rosso scuro</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>arancione</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>verde scuro</translation>
    </message>
    <message>
        <source>sea green</source>
        <translation>verde mare</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>deep blue</source>
        <translation>blu intenso</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>porpora</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>viola</translation>
    </message>
    <message>
        <source>very dark red</source>
        <translation>rosso molto scuro</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrone</translation>
    </message>
    <message>
        <source>very dark green</source>
        <translation>verde molto scuro</translation>
    </message>
    <message>
        <source>dark teal</source>
        <translation>verde petrolio scuro</translation>
    </message>
    <message>
        <source>navy blue</source>
        <translation>blu marino</translation>
    </message>
    <message>
        <source>very dark blue</source>
        <translation>blu molto scuro</translation>
    </message>
    <message>
        <source>very dark purple</source>
        <translation>porpora molto scuro</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>indaco</translation>
    </message>
    <message>
        <source>black</source>
        <translation>nero</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>oliva</translation>
    </message>
    <message>
        <source>greyish olive</source>
        <translation>oliva grigiastro</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grigio</translation>
    </message>
    <message>
        <source>greyish teal</source>
        <translation>verde petrolio grigiastro</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>grigio chiaro</translation>
    </message>
    <message>
        <source>white</source>
        <translation>bianco</translation>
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
Apre The Zelbrin Atom: l&apos;elettrone di un atomo come onda stazionaria sulla sua orbita.
La finestra non accetta argomenti; zelbrin-render disegna l&apos;immagine senza schermo.
</translation>
    </message>
    <message>
        <source>no graphical display (DISPLAY is not set); zelbrin-render draws the picture without one</source>
        <translation>nessuno schermo grafico (DISPLAY non è impostato); zelbrin-render disegna l&apos;immagine senza</translation>
    </message>
    <message>
        <source>the graphical display cannot be used (see DISPLAY and QT_QPA_PLATFORM); zelbrin-render draws the picture without one</source>
        <translation>lo schermo grafico non è utilizzabile (vedere DISPLAY e QT_QPA_PLATFORM); zelbrin-render disegna l&apos;immagine senza</translation>
    </message>
    <message>
        <source>out of memory: a thread cannot be created</source>
        <translation>memoria esaurita: impossibile creare un thread</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR must be a number from 0.5 to 4</source>
        <translation>QT_SCALE_FACTOR deve essere un numero da 0.5 a 4</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR below 1 is taken as 1: the window cannot be drawn smaller than 100 %</source>
        <translation>QT_SCALE_FACTOR inferiore a 1 è considerato 1: la finestra non può essere disegnata più piccola del 100 %</translation>
    </message>
    <message>
        <source>the display&apos;s colour depth is not supported: the window needs 15 bits per pixel or more</source>
        <translation>la profondità di colore dello schermo non è supportata: la finestra richiede 15 bit per pixel o più</translation>
    </message>
</context>
</TS>
