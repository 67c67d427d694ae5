<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>zelbrin-web</name>
    <message>
        <source>Period (ms)</source>
        <translation>Periode (ms)</translation>
    </message>
    <message>
        <source>Enter, Space or Control+C copies the picture to the clipboard; P or a double click shows or hides the period.</source>
        <translation>Eingabe, Leertaste oder Strg+C kopiert das Bild in die Zwischenablage; P oder ein Doppelklick zeigt oder verbirgt die Periode.</translation>
    </message>
    <message>
        <source>Your system asks for less motion, so the wave stands still: tick Animate to start it.</source>
        <translation>Ihr System wünscht weniger Bewegung, daher steht die Welle still: Kreuzen Sie „Animation“ an, um sie zu starten.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Save PNG</source>
        <translation>Als PNG speichern</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Vollbild beenden</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>On the picture, Enter or Space copies it to the clipboard; Control+C does so anywhere.</source>
        <translation>Auf dem Bild kopiert Eingabe oder Leertaste es in die Zwischenablage; Strg+C tut das überall.</translation>
    </message>
    <message>
        <source>On the picture, P or a double click shows or hides the period; Escape hides it.</source>
        <translation>Auf dem Bild zeigt oder verbirgt P oder ein Doppelklick die Periode; Esc verbirgt sie.</translation>
    </message>
    <message>
        <source>In the quantum number and the period, the Up and Down arrows go one step, Page Up and Page Down ten, Home and End to the smallest and largest value.</source>
        <translation>In Quantenzahl und Periode gehen die Pfeiltasten nach oben und unten einen Schritt, Bild auf und Bild ab zehn, Pos1 und Ende zum kleinsten und größten Wert.</translation>
    </message>
    <message>
        <source>Space on Animate starts or stops the wave; on Step, any character moves it one step.</source>
        <translation>Die Leertaste auf „Animation“ startet oder stoppt die Welle; auf „Schritt“ bewegt jedes Zeichen sie um einen Schritt.</translation>
    </message>
    <message>
        <source>Tab and Shift+Tab go from control to control.</source>
        <translation>Tab und Umschalt+Tab gehen von Element zu Element.</translation>
    </message>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>braun</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violett</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>%1, %2; %3. %4</source>
        <translation>%1, %2; %3. %4</translation>
    </message>
    <message numerus="yes">
        <source>n = %n: %n wavelength(s) round the orbit</source>
        <translation>
            <numerusform>n = %n: %n Wellenlänge auf der Bahn</numerusform>
            <numerusform>n = %n: %n Wellenlängen auf der Bahn</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n node(s)</source>
        <translation>
            <numerusform>%n Knoten</numerusform>
            <numerusform>%n Knoten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the wave, %2: the orbit, %3: the background</source>
        <translation>Welle: %1, Bahn: %2, Hintergrund: %3</translation>
    </message>
    <message>
        <source>Animating.</source>
        <translation>Animiert.</translation>
    </message>
    <message>
        <source>Stopped: Step moves the wave on.</source>
        <translation>Angehalten: „Schritt“ bewegt die Welle weiter.</translation>
    </message>
    <message>
        <source>The picture could not be drawn: %1</source>
        <translation>Das Bild konnte nicht gezeichnet werden: %1</translation>
    </message>
    <message>
        <source>the picture could not be made into a PNG</source>
        <translation>das Bild konnte nicht als PNG erzeugt werden</translation>
    </message>
    <message>
        <source>the browser did not allow it</source>
        <translation>der Browser hat es nicht erlaubt</translation>
    </message>
    <message>
        <source>Could not copy the picture: %1. Save PNG keeps it as a file instead.</source>
        <translation>Das Bild konnte nicht kopiert werden: %1. „Als PNG speichern“ sichert es stattdessen als Datei.</translation>
    </message>
    <message>
        <source>this browser offers no clipboard for pictures here.</source>
        <translation>dieser Browser bietet hier keine Zwischenablage für Bilder.</translation>
    </message>
    <message>
        <source>The picture is on the clipboard.</source>
        <translation>Das Bild ist in der Zwischenablage.</translation>
    </message>
    <message>
        <source>Downloading %1…</source>
        <translation>%1 wird heruntergeladen …</translation>
    </message>
    <message>
        <source>Could not save the picture: %1</source>
        <translation>Das Bild konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Full screen is not available: %1</source>
        <translation>Vollbild ist nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>The Zelbrin Atom cannot start: this browser has no WebAssembly (it is too old, or WebAssembly is turned off).</source>
        <translation>Das Zelbrin-Atom kann nicht starten: Dieser Browser hat kein WebAssembly (er ist zu alt, oder WebAssembly ist ausgeschaltet).</translation>
    </message>
    <message>
        <source>The Zelbrin Atom cannot start: this site's content security policy forbids WebAssembly (it must allow 'wasm-unsafe-eval').</source>
        <translation>Das Zelbrin-Atom kann nicht starten: Die Inhaltssicherheitsrichtlinie (CSP) dieser Website verbietet WebAssembly (sie muss 'wasm-unsafe-eval' erlauben).</translation>
    </message>
    <message>
        <source>The Zelbrin Atom cannot start: the browser could not load its WebAssembly (%1).</source>
        <translation>Das Zelbrin-Atom kann nicht starten: Der Browser konnte sein WebAssembly nicht laden (%1).</translation>
    </message>
    <message>
        <source>Explore: why n must be whole</source>
        <translation>Erkunden: warum n ganzzahlig sein muss</translation>
    </message>
    <message>
        <source>Drag on the ring, or press the arrow keys, to move the cut; Home puts it back at 3 o'clock.</source>
        <translation>Ziehen Sie auf dem Ring oder drücken Sie die Pfeiltasten, um den Schnitt zu verschieben; Pos1 setzt ihn zurück auf 3 Uhr.</translation>
    </message>
    <message>
        <source>Back to the atom</source>
        <translation>Zurück zum Atom</translation>
    </message>
    <message>
        <source>Quantum number n</source>
        <translation>Quantenzahl n</translation>
    </message>
    <message>
        <source>Cut (degrees)</source>
        <translation>Schnitt (Grad)</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Add the laps</source>
        <translation>Runden addieren</translation>
    </message>
    <message>
        <source>Unroll</source>
        <translation>Abwickeln</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Anhören</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>Beamer</translation>
    </message>
    <message>
        <source>n = %1: %2, %3, the wave joins itself: an allowed orbit</source>
        <translation>n = %1: %2, %3, die Welle schließt sich: eine erlaubte Bahn</translation>
    </message>
    <message>
        <source>n = %1: the wave comes back half a wavelength out of step and breaks at the cut: not an allowed orbit</source>
        <translation>n = %1: die Welle kommt eine halbe Wellenlänge versetzt zurück und hat am Schnitt einen Sprung: keine erlaubte Bahn</translation>
    </message>
    <message>
        <source>n = %1: the wave comes back %2 of a wavelength out of step and breaks at the cut: not an allowed orbit</source>
        <translation>n = %1: die Welle kommt um %2 Wellenlängen versetzt zurück und hat am Schnitt einen Sprung: keine erlaubte Bahn</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>The wave round the orbit: %1</source>
        <translation>Die Welle auf der Bahn: %1</translation>
    </message>
    <message>
        <source>The orbit unrolled: %1</source>
        <translation>Die abgewickelte Bahn: %1</translation>
    </message>
    <message>
        <source>Type a number from %1 to %2.</source>
        <translation>Geben Sie eine Zahl von %1 bis %2 ein.</translation>
    </message>
    <message>
        <source>The cut is at %1°; the break goes with it.</source>
        <translation>Der Schnitt liegt bei %1°; die Sprungstelle wandert mit.</translation>
    </message>
    <message>
        <source>%1 per cent unrolled</source>
        <translation>zu %1 Prozent abgewickelt</translation>
    </message>
    <message>
        <source>Playing the wave: %1 Hz, one pure tone.</source>
        <translation>Die Welle klingt: %1 Hz, ein reiner Ton.</translation>
    </message>
    <message>
        <source>Playing the wave: it buzzes, with a jump at the join on every lap.</source>
        <translation>Die Welle klingt: sie schnarrt, mit einem Sprung an der Nahtstelle in jeder Runde.</translation>
    </message>
    <message>
        <source>This browser cannot play sound here.</source>
        <translation>Dieser Browser kann hier keinen Ton abspielen.</translation>
    </message>
    <message>
        <source>Sound off.</source>
        <translation>Ton aus.</translation>
    </message>
    <message>
        <source>Projector: white background, black wave, dark blue orbit, lines twice as thick, texts half as large again.</source>
        <translation>Beamer: weißer Hintergrund, schwarze Welle, dunkelblaue Bahn, doppelt so dicke Linien, anderthalbmal so große Schrift.</translation>
    </message>
    <message>
        <source>The colours of the atom&apos;s picture again, at desk size.</source>
        <translation>Wieder die Farben des Atombilds, in Arbeitsplatzgröße.</translation>
    </message>
    <message numerus="yes">
        <source>%n wavelength(s)</source>
        <translation>
            <numerusform>%n Wellenlänge</numerusform>
            <numerusform>%n Wellenlängen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lap(s) round the orbit</source>
        <translation>
            <numerusform>%n Runde auf der Bahn</numerusform>
            <numerusform>%n Runden auf der Bahn</numerusform>
        </translation>
    </message>
    <message>
        <source>In Explore, on the quantum number&apos;s slider and field the arrows go 0.05 and Page Up and Page Down one; on the ring or the cut the arrows turn the cut 5°, Page Up and Page Down 45°, and Home puts it back at 0°; Escape goes back to the atom.</source>
        <translation>In „Erkunden“ ändern die Pfeiltasten auf Schieberegler und Feld der Quantenzahl n um 0,05, Bild auf und Bild ab um eins; auf dem Ring oder beim Schnitt drehen die Pfeiltasten den Schnitt um 5°, Bild auf und Bild ab um 45°, Pos1 setzt ihn auf 0° zurück; Esc führt zurück zum Atom.</translation>
    </message>
    <message>
        <source>The atom&apos;s numbers</source>
        <translation>Die Zahlen des Atoms</translation>
    </message>
    <message>
        <source>Atom</source>
        <translation>Atom</translation>
    </message>
    <message>
        <source>Show the energy ladder</source>
        <translation>Energieniveauschema zeigen</translation>
    </message>
    <message>
        <source>Up and Down choose a level, Enter or Space picks it: pick two levels for a jump; Escape clears it.</source>
        <translation>Pfeil auf/ab wählt ein Niveau, Eingabe oder Leertaste übernimmt es: zwei Niveaus ergeben einen Sprung; Esc hebt ihn auf.</translation>
    </message>
    <message>
        <source>n = %1 is not a whole number: the wave does not join itself round the orbit, so there is no such orbit and no energy level.</source>
        <translation>n = %1 ist keine ganze Zahl: die Welle schließt sich auf der Bahn nicht, also gibt es weder diese Bahn noch ein Energieniveau dazu.</translation>
    </message>
    <message>
        <source>r = %1 nm = n²/Z × a₀ = %2 × a₀</source>
        <translation>r = %1 nm = n²/Z × a₀ = %2 × a₀</translation>
    </message>
    <message>
        <source>v = %1 km/s = %2 % of c</source>
        <translation>v = %1 km/s = %2 % von c</translation>
    </message>
    <message>
        <source>λ = %1 nm; n·λ = %2 nm = 2πr = %3 nm</source>
        <translation>λ = %1 nm; n·λ = %2 nm = 2πr = %3 nm</translation>
    </message>
    <message>
        <source>L = nħ = %1 ħ</source>
        <translation>L = nħ = %1 ħ</translation>
    </message>
    <message>
        <source>E = %1 eV</source>
        <translation>E = %1 eV</translation>
    </message>
    <message>
        <source>Level %1: %2 eV</source>
        <translation>Niveau %1: %2 eV</translation>
    </message>
    <message>
        <source>From level %1: pick a second level.</source>
        <translation>Von Niveau %1: ein zweites Niveau wählen.</translation>
    </message>
    <message>
        <source>The atom to scale: %1</source>
        <translation>Das Atom maßstabsgetreu: %1</translation>
    </message>
    <message>
        <source>The energy ladder: %1</source>
        <translation>Das Energieniveauschema: %1</translation>
    </message>
    <message>
        <source>The cut on the ring</source>
        <translation>Der Schnitt auf dem Ring</translation>
    </message>
    <message>
        <source>The energy ladder&apos;s levels</source>
        <translation>Die Niveaus des Energieniveauschemas</translation>
    </message>
    <message>
        <source>Try this:</source>
        <translation>Probieren Sie:</translation>
    </message>
    <message>
        <source>n = 4</source>
        <translation>n = 4</translation>
    </message>
    <message>
        <source>n = 4.5, 5 laps added</source>
        <translation>n = 4,5, 5 Runden addiert</translation>
    </message>
    <message>
        <source>n = 4.25</source>
        <translation>n = 4,25</translation>
    </message>
    <message>
        <source>n = 4.1</source>
        <translation>n = 4,1</translation>
    </message>
    <message>
        <source>The electron goes round again and again: laps that come back out of step cancel, so only a whole n lasts.</source>
        <translation>Das Elektron läuft immer wieder um: Runden, die versetzt zurückkommen, heben sich auf, nur ein ganzzahliges n bleibt.</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Ring to scale (r grows as n²)</source>
        <translation>Ring maßstabsgetreu (r wächst wie n²)</translation>
    </message>
    <message>
        <source>In every lesson, the address holds what the view shows: Copy link copies it, to share the view as it is; Escape goes back to the atom, but not from a field you type in.</source>
        <translation>In jeder Lektion hält die Adresse fest, was die Ansicht zeigt: „Link kopieren“ kopiert sie, um die Ansicht so zu teilen, wie sie ist; Esc führt zurück zum Atom, aber nicht aus einem Feld, in das man tippt.</translation>
    </message>
    <message>
        <source>r = %1 nm, E = %2 eV</source>
        <translation>r = %1 nm, E = %2 eV</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1 Grad</translation>
    </message>
    <message>
        <source>The ring to scale: its radius grows as n², so λ grows with n.</source>
        <translation>Der Ring maßstabsgetreu: sein Radius wächst wie n², also wächst λ mit n.</translation>
    </message>
    <message>
        <source>The ring at one size again.</source>
        <translation>Der Ring wieder in einer Größe.</translation>
    </message>
    <message>
        <source>%1 is more than %2: n = %3</source>
        <translation>%1 ist mehr als %2: n = %3</translation>
    </message>
    <message>
        <source>%1 is less than %2: n = %3</source>
        <translation>%1 ist weniger als %2: n = %3</translation>
    </message>
    <message>
        <source>Could not copy the link: %1</source>
        <translation>Der Link konnte nicht kopiert werden: %1</translation>
    </message>
    <message>
        <source>this browser offers no clipboard here</source>
        <translation>dieser Browser bietet hier keine Zwischenablage</translation>
    </message>
    <message>
        <source>The link to this view is on the clipboard.</source>
        <translation>Der Link zu dieser Ansicht liegt in der Zwischenablage.</translation>
    </message>
    <message>
        <source>The address&apos;s %1 was left out: it is not a value this view takes.</source>
        <translation>%1 aus der Adresse wurde ausgelassen: diesen Wert nimmt die Ansicht nicht an.</translation>
    </message>
    <message>
        <source>Two waves make one</source>
        <translation>Zwei Wellen ergeben eine</translation>
    </message>
    <message>
        <source>The marker on the ring</source>
        <translation>Die Marke auf dem Ring</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>the wave running clockwise</source>
        <translation>die Welle im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>the wave running anticlockwise</source>
        <translation>die Welle gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <source>their sum</source>
        <translation>ihre Summe</translation>
    </message>
    <message>
        <source>One direction only</source>
        <translation>Nur eine Richtung</translation>
    </message>
    <message>
        <source>Drawn as</source>
        <translation>Dargestellt als</translation>
    </message>
    <message>
        <source>displacement</source>
        <translation>Auslenkung</translation>
    </message>
    <message>
        <source>signed brightness</source>
        <translation>Helligkeit mit Vorzeichen</translation>
    </message>
    <message>
        <source>time-averaged brightness</source>
        <translation>zeitlich gemittelte Helligkeit</translation>
    </message>
    <message>
        <source>Marker (degrees)</source>
        <translation>Marke (Grad)</translation>
    </message>
    <message>
        <source>Drag on the ring, or press the arrow keys, to move the marker; the box beside the ring traces its height over one period.</source>
        <translation>Auf dem Ring ziehen oder die Pfeiltasten drücken, um die Marke zu verschieben; das Kästchen neben dem Ring zeichnet ihre Höhe über eine Periode auf.</translation>
    </message>
    <message>
        <source>Is the red curve the electron&apos;s path?</source>
        <translation>Ist die rote Kurve die Bahn des Elektrons?</translation>
    </message>
    <message>
        <source>No. The curve is the height of a wave, drawn out from the orbit so that the eye can see it: nothing travels along it. The standing wave only breathes in place, and where a measurement finds the electron is given by the mean of its square (the third drawing): often where the wave is large, never at a node.</source>
        <translation>Nein. Die Kurve ist die Höhe einer Welle, von der Bahn aus gezeichnet, damit das Auge sie sieht: Nichts bewegt sich an ihr entlang. Die stehende Welle atmet nur auf der Stelle, und wo eine Messung das Elektron findet, gibt der Mittelwert ihres Quadrats an (die dritte Darstellung): oft, wo die Welle groß ist, nie an einem Knoten.</translation>
    </message>
    <message>
        <source>Angular momentum</source>
        <translation>Drehimpuls</translation>
    </message>
    <message>
        <source>The two waves round the orbit: %1</source>
        <translation>Die zwei Wellen um die Bahn: %1</translation>
    </message>
    <message>
        <source>The two waves along the unrolled orbit: %1</source>
        <translation>Die zwei Wellen entlang der abgewickelten Bahn: %1</translation>
    </message>
    <message>
        <source>n = %1: the two waves add up to a standing wave that stays in place</source>
        <translation>n = %1: Die zwei Wellen ergeben zusammen eine stehende Welle, die an ihrem Platz bleibt</translation>
    </message>
    <message>
        <source>n = %1: each wave breaks at the cut, so their sum cannot stand</source>
        <translation>n = %1: Jede Welle hat am Schnitt einen Sprung, daher kann ihre Summe nicht stehen</translation>
    </message>
    <message>
        <source>The crests of each wave shown run round the orbit: the clockwise one clockwise, the anticlockwise one the other way.</source>
        <translation>Die Berge jeder gezeigten Welle laufen um die Bahn: die eine im Uhrzeigersinn, die andere gegen ihn.</translation>
    </message>
    <message>
        <source>Their sum does not run: it only grows and shrinks in place, and its nodes never move.</source>
        <translation>Ihre Summe läuft nicht: Sie wächst und schrumpft nur an ihrem Platz, und ihre Knoten bewegen sich nie.</translation>
    </message>
    <message>
        <source>One direction only: at the marker the height goes up and down, but the crest it shows moves on.</source>
        <translation>Nur eine Richtung: An der Marke geht die Höhe auf und ab, aber der Berg, den sie zeigt, wandert weiter.</translation>
    </message>
    <message>
        <source>n = %1 is not whole: neither wave joins itself round the orbit, so neither is an orbit of the atom.</source>
        <translation>n = %1 ist nicht ganzzahlig: Keine der Wellen schließt sich um die Bahn, daher ist keine eine Bahn des Atoms.</translation>
    </message>
    <message>
        <source>Running clockwise: L = +%1ħ</source>
        <translation>Im Uhrzeigersinn laufend: L = +%1ħ</translation>
    </message>
    <message>
        <source>Running anticlockwise: L = %1ħ</source>
        <translation>Gegen den Uhrzeigersinn laufend: L = %1ħ</translation>
    </message>
    <message>
        <source>Their sum, the standing wave: an equal mix, so a measurement finds +%1ħ or %2ħ, each half the time; Bohr&apos;s L = nħ is its size.</source>
        <translation>Ihre Summe, die stehende Welle: eine Mischung zu gleichen Teilen, daher findet eine Messung +%1ħ oder %2ħ, jedes in der Hälfte der Fälle; Bohrs L = nħ ist ihr Betrag.</translation>
    </message>
    <message>
        <source>Displacement: each wave&apos;s height drawn out from the orbit.</source>
        <translation>Auslenkung: Die Höhe jeder Welle, von der Bahn aus gezeichnet.</translation>
    </message>
    <message>
        <source>Signed brightness: the wave&apos;s colour where it points outwards, blue where inwards, none at zero.</source>
        <translation>Helligkeit mit Vorzeichen: die Farbe der Welle, wo sie nach außen zeigt, Blau, wo nach innen, keine bei null.</translation>
    </message>
    <message>
        <source>Time-averaged brightness: bright where a measurement often finds the electron, dark at the nodes; one wave alone gives an even ring, not a path.</source>
        <translation>Zeitlich gemittelte Helligkeit: hell, wo eine Messung das Elektron oft findet, dunkel an den Knoten; eine Welle allein ergibt einen gleichmäßigen Ring, keine Bahnkurve.</translation>
    </message>
    <message>
        <source>The marker is at %1°.</source>
        <translation>Die Marke steht bei %1°.</translation>
    </message>
    <message>
        <source>One of them at least stays shown.</source>
        <translation>Mindestens eines davon bleibt sichtbar.</translation>
    </message>
    <message>
        <source>The crests of the clockwise wave run round the orbit clockwise.</source>
        <translation>Die Berge der Welle im Uhrzeigersinn laufen im Uhrzeigersinn um die Bahn.</translation>
    </message>
    <message>
        <source>The crests of the anticlockwise wave run round the orbit the other way.</source>
        <translation>Die Berge der Welle gegen den Uhrzeigersinn laufen andersherum um die Bahn.</translation>
    </message>
    <message>
        <source>The spectrum bench</source>
        <translation>Die Spektrumbank</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Light from</source>
        <translation>Licht von</translation>
    </message>
    <message>
        <source>a hot gas (emission)</source>
        <translation>einem heißen Gas (Emission)</translation>
    </message>
    <message>
        <source>white light through a cool gas (absorption)</source>
        <translation>weißem Licht durch ein kühles Gas (Absorption)</translation>
    </message>
    <message>
        <source>a hot solid</source>
        <translation>einem heißen Festkörper</translation>
    </message>
    <message>
        <source>The cool gas&apos;s atoms in</source>
        <translation>Die Atome des kühlen Gases in</translation>
    </message>
    <message>
        <source>n = 1 (all in the ground level)</source>
        <translation>n = 1 (alle im Grundniveau)</translation>
    </message>
    <message>
        <source>n = 2 (as in a hot star&apos;s atmosphere)</source>
        <translation>n = 2 (wie in der Atmosphäre eines heißen Sterns)</translation>
    </message>
    <message>
        <source>Wavelengths in air (from 200 nm)</source>
        <translation>Wellenlängen in Luft (ab 200 nm)</translation>
    </message>
    <message>
        <source>Range (nm)</source>
        <translation>Bereich (nm)</translation>
    </message>
    <message>
        <source>from</source>
        <translation>von</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Visible only</source>
        <translation>Nur Sichtbares</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Drag across the strip to zoom to that range; click a line, or choose it in the list, to see its jump.</source>
        <translation>Über den Streifen ziehen, um auf diesen Bereich zu vergrößern; eine Linie anklicken oder in der Liste wählen, um ihren Sprung zu sehen.</translation>
    </message>
    <message>
        <source>Lines (Up and Down choose, + and − zoom)</source>
        <translation>Linien (Auf und Ab wählen, + und − vergrößern)</translation>
    </message>
    <message>
        <source>Unknown sample</source>
        <translation>Unbekannte Probe</translation>
    </message>
    <message>
        <source>It is</source>
        <translation>Es ist</translation>
    </message>
    <message>
        <source>choose a gas</source>
        <translation>Gas wählen</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>The spectrum: %1</source>
        <translation>Das Spektrum: %1</translation>
    </message>
    <message>
        <source>Fowler series</source>
        <translation>Fowler-Serie</translation>
    </message>
    <message>
        <source>Pickering series</source>
        <translation>Pickering-Serie</translation>
    </message>
    <message>
        <source>%1 nm: n = %2 → %3</source>
        <translation>%1 nm: n = %2 → %3</translation>
    </message>
    <message>
        <source>photon of %1 eV</source>
        <translation>Photon von %1 eV</translation>
    </message>
    <message>
        <source>A hot gas: bright lines on dark, drawn alike (this model gives no intensities).</source>
        <translation>Ein heißes Gas: helle Linien auf Dunkel, alle gleich gezeichnet (dieses Modell gibt keine Intensitäten).</translation>
    </message>
    <message>
        <source>White light through a cool gas with its atoms in n = %1: dark lines where it takes light out.</source>
        <translation>Weißes Licht durch ein kühles Gas mit seinen Atomen in n = %1: dunkle Linien, wo es Licht herausnimmt.</translation>
    </message>
    <message>
        <source>A hot solid: every colour, no lines.</source>
        <translation>Ein heißer Festkörper: alle Farben, keine Linien.</translation>
    </message>
    <message>
        <source>From %1 to %2 nm.</source>
        <translation>Von %1 bis %2 nm.</translation>
    </message>
    <message>
        <source>An unknown sample: compare its lines with the gases&apos; and name it.</source>
        <translation>Eine unbekannte Probe: ihre Linien mit denen der Gase vergleichen und sie benennen.</translation>
    </message>
    <message>
        <source>Wavelengths in air, from 200 nm up.</source>
        <translation>Wellenlängen in Luft, ab 200 nm.</translation>
    </message>
    <message>
        <source>Wavelengths in vacuum.</source>
        <translation>Wellenlängen im Vakuum.</translation>
    </message>
    <message>
        <source>No line in this range.</source>
        <translation>Keine Linie in diesem Bereich.</translation>
    </message>
    <message>
        <source>Right: the sample is %1.</source>
        <translation>Richtig: Die Probe ist %1.</translation>
    </message>
    <message>
        <source>Not %1: compare the sample&apos;s lines with the gases&apos; again; zoom in where two lie close.</source>
        <translation>Nicht %1: die Linien der Probe noch einmal mit denen der Gase vergleichen; dort vergrößern, wo zwei dicht liegen.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) in view.</source>
        <translation>
            <numerusform>%n Linie im Blick.</numerusform>
            <numerusform>%n Linien im Blick.</numerusform>
        </translation>
    </message>
    <message>
        <source>For teachers</source>
        <translation>Für Lehrkräfte</translation>
    </message>
    <message>
        <source>Predict, then check</source>
        <translation>Vorhersagen, dann prüfen</translation>
    </message>
    <message>
        <source>Print worksheet</source>
        <translation>Arbeitsblatt drucken</translation>
    </message>
    <message>
        <source>Controls that are not obvious</source>
        <translation>Bedienung, die nicht offensichtlich ist</translation>
    </message>
    <message>
        <source>A double click on the picture, or P, shows the animation&apos;s period; Escape hides it.</source>
        <translation>Ein Doppelklick auf das Bild oder P zeigt die Periode der Animation; Escape blendet sie aus.</translation>
    </message>
    <message>
        <source>In Explore, drag on the ring to move the cut; the Try this buttons set n and the laps in one click.</source>
        <translation>In Explore auf dem Ring ziehen, um den Schnitt zu verschieben; die Knöpfe unter „Probier das“ setzen n und die Umläufe mit einem Klick.</translation>
    </message>
    <message>
        <source>Every lesson keeps its settings in the address: share the link, and the class opens the same view.</source>
        <translation>Jede Lektion hält ihre Einstellungen in der Adresse: Den Link teilen, und die Klasse öffnet dieselbe Ansicht.</translation>
    </message>
    <message>
        <source>What the model leaves out</source>
        <translation>Was das Modell auslässt</translation>
    </message>
    <message>
        <source>The ring is not to scale: the wave&apos;s height and the orbit&apos;s radius are drawn for the eye; the orbits to scale and the ladder are true to scale.</source>
        <translation>Der Ring ist nicht maßstabsgetreu: Höhe der Welle und Radius der Bahn sind fürs Auge gezeichnet; die maßstabsgetreuen Bahnen und die Leiter sind maßstabsgetreu.</translation>
    </message>
    <message>
        <source>No fine structure: hydrogen&apos;s Hα is 656.28 nm measured, 656.29 nm here.</source>
        <translation>Keine Feinstruktur: Hα des Wasserstoffs misst 656,28 nm, hier 656,29 nm.</translation>
    </message>
    <message>
        <source>No line intensities: every line is drawn alike.</source>
        <translation>Keine Linienintensitäten: Jede Linie ist gleich gezeichnet.</translation>
    </message>
    <message>
        <source>The orbit is Bohr&apos;s, not today&apos;s atom: the electron has no path, only places where it is more or less likely to be found.</source>
        <translation>Die Bahn ist die Bohrs, nicht das heutige Atom: Das Elektron hat keine Bahn, nur Orte, an denen es mehr oder weniger wahrscheinlich gefunden wird.</translation>
    </message>
    <message>
        <source>The standing wave is an equal mix of L = +nħ and −nħ; Bohr&apos;s L = nħ is its size.</source>
        <translation>Die stehende Welle ist eine Mischung zu gleichen Teilen aus L = +nħ und −nħ; Bohrs L = nħ ist ihr Betrag.</translation>
    </message>
    <message>
        <source>What students think, and where the views answer it</source>
        <translation>Was Lernende denken und wo die Ansichten antworten</translation>
    </message>
    <message>
        <source>The wave is the electron&apos;s path (University of Maryland Physics Education Research Group; Institute of Physics, IOP Spark): Two waves make one, with the mean of the square.</source>
        <translation>Die Welle sei die Bahn des Elektrons (University of Maryland Physics Education Research Group; Institute of Physics, IOP Spark): Zwei Wellen ergeben eine, mit dem Mittelwert des Quadrats.</translation>
    </message>
    <message>
        <source>A bigger orbit has a shorter wavelength: Explore&apos;s ring to scale and the atom&apos;s numbers, where λ = 2πa₀n/Z grows with n.</source>
        <translation>Eine größere Bahn habe eine kürzere Wellenlänge: der maßstabsgetreue Ring in Explore und die Zahlen des Atoms, wo λ = 2πa₀n/Z mit n wächst.</translation>
    </message>
    <message>
        <source>The slit or the grating decides whether lines appear (Ivanjek, Shaffer, Planinic and McDermott): the spectrum bench, where only the source changes.</source>
        <translation>Der Spalt oder das Gitter entscheide, ob Linien erscheinen (Ivanjek, Shaffer, Planinic und McDermott): die Spektrumbank, wo sich nur die Quelle ändert.</translation>
    </message>
    <message>
        <source>A sequence for one or two lessons</source>
        <translation>Ein Ablauf für eine oder zwei Stunden</translation>
    </message>
    <message>
        <source>The atom: the standing wave breathes in place.</source>
        <translation>Das Atom: Die stehende Welle atmet auf der Stelle.</translation>
    </message>
    <message>
        <source>Why n must be whole: n = 4, then 4.5 with 5 laps added.</source>
        <translation>Warum n ganzzahlig sein muss: n = 4, dann 4,5 mit 5 addierten Umläufen.</translation>
    </message>
    <message>
        <source>Two waves make one: the two travelling waves and their sum.</source>
        <translation>Zwei Wellen ergeben eine: die zwei laufenden Wellen und ihre Summe.</translation>
    </message>
    <message>
        <source>The numbers: radius, speed and energy, and the ladder.</source>
        <translation>Die Zahlen: Radius, Geschwindigkeit und Energie, und die Leiter.</translation>
    </message>
    <message>
        <source>The spectrum bench: hydrogen&apos;s light, emitted and absorbed.</source>
        <translation>Die Spektrumbank: das Licht des Wasserstoffs, ausgesandt und aufgenommen.</translation>
    </message>
    <message>
        <source>Each lesson has questions to predict and check, and prints a worksheet; zelbrin-render worksheet writes the same sheets as PDF files.</source>
        <translation>Jede Lektion hat Fragen zum Vorhersagen und Prüfen und druckt ein Arbeitsblatt; zelbrin-render worksheet schreibt dieselben Blätter als PDF-Dateien.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>choose</source>
        <translation>wählen</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>Zeig es mir</translation>
    </message>
    <message>
        <source>Here it is: %1</source>
        <translation>Hier ist es: %1</translation>
    </message>
    <message>
        <source>Right: %1</source>
        <translation>Richtig: %1</translation>
    </message>
    <message>
        <source>Not quite: %1</source>
        <translation>Nicht ganz: %1</translation>
    </message>
    <message>
        <source>The lessons cannot start: %1.</source>
        <translation>Die Lektionen können nicht starten: %1.</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Lektionen</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>The link to this view is on the clipboard; as the page is a file here, it opens only on this computer.</source>
        <translation>Der Link zu dieser Ansicht liegt in der Zwischenablage; da die Seite hier eine Datei ist, öffnet er sich nur auf diesem Computer.</translation>
    </message>
</context>
</TS>
