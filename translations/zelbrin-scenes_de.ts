<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>zelbrin-scenes</name>
    <message>
        <source>allowed orbit</source>
        <extracomment>Explore: caption over the ring and the unrolled orbit when n is a whole number.</extracomment>
        <translation>erlaubte Bahn</translation>
    </message>
    <message>
        <source>not an allowed orbit</source>
        <extracomment>Explore: caption over the ring and the unrolled orbit when n is not whole.</extracomment>
        <translation>keine erlaubte Bahn</translation>
    </message>
    <message>
        <source>comes back in step: the wave joins itself</source>
        <extracomment>Explore: caption under the ring; the wave ends where it started.</extracomment>
        <translation>kommt in Phase zurück: die Welle schließt sich</translation>
    </message>
    <message>
        <source>comes back half a wavelength out of step</source>
        <extracomment>Explore: caption under the ring; the wave&apos;s end is half a wavelength from its start.</extracomment>
        <translation>kommt eine halbe Wellenlänge versetzt zurück</translation>
    </message>
    <message>
        <source>comes back %1 of a wavelength out of step</source>
        <extracomment>Explore: caption under the ring. %1: a fraction of a wavelength, such as 0.25.</extracomment>
        <translation>kommt um %1 Wellenlängen versetzt zurück</translation>
    </message>
    <message>
        <source>radius and height of the wave not to scale</source>
        <extracomment>Explore and Two waves: small note under the ring; the drawing is a model.</extracomment>
        <translation>Radius und Höhe der Welle nicht maßstabsgetreu</translation>
    </message>
    <message>
        <source>model</source>
        <extracomment>No longer shown; kept for older catalogues. Heading of a picture&apos;s key.</extracomment>
        <translation>Modell</translation>
    </message>
    <message numerus="yes">
        <source>mean of %n lap(s): %2 × one lap</source>
        <extracomment>Explore: caption in the mean&apos;s green. %n: the laps added up; %2: the mean&apos;s size against one lap, such as 0.33.</extracomment>
        <translation>
            <numerusform>Mittel aus %n Runde: %2 × eine Runde</numerusform>
            <numerusform>Mittel aus %n Runden: %2 × eine Runde</numerusform>
        </translation>
    </message>
    <message>
        <source>2πr = n·λ: %1 nm = %2 × %3 nm</source>
        <extracomment>Explore: caption over the unrolled orbit of a whole n. %1: the orbit&apos;s length in nm; %2: n; %3: the wavelength in nm.</extracomment>
        <translation>2πr = n·λ: %1 nm = %2 × %3 nm</translation>
    </message>
    <message>
        <source>%1</source>
        <extracomment>A number alone: a wavelength&apos;s count under its bracket, an orbit&apos;s number on the to-scale picture, the zero of the marker&apos;s graph. Keep as %1.
----------
A number alone: an orbit&apos;s number on the to-scale picture. Keep as %1.</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 λ</source>
        <extracomment>Explore: under the last bracket of the unrolled orbit, the part of a wavelength left over. %1: such as 0.5.</extracomment>
        <translation>%1 λ</translation>
    </message>
    <message>
        <source>start</source>
        <extracomment>Explore: beside the unrolled wave&apos;s first end.</extracomment>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>Explore: beside the unrolled wave&apos;s last end.</extracomment>
        <translation>Ende</translation>
    </message>
    <message>
        <source>hydrogen H (Z = 1)</source>
        <extracomment>The gas&apos;s name: the energy ladder&apos;s title, the spectrum&apos;s caption and the gas menus.</extracomment>
        <translation>Wasserstoff H (Z = 1)</translation>
    </message>
    <message>
        <source>helium ion He⁺ (Z = 2)</source>
        <extracomment>The ion&apos;s name: the energy ladder&apos;s title, the spectrum&apos;s caption and the gas menus.</extracomment>
        <translation>Heliumion He⁺ (Z = 2)</translation>
    </message>
    <message>
        <source>lithium ion Li²⁺ (Z = 3)</source>
        <extracomment>The ion&apos;s name: the energy ladder&apos;s title, the spectrum&apos;s caption and the gas menus.</extracomment>
        <translation>Lithiumion Li²⁺ (Z = 3)</translation>
    </message>
    <message>
        <source>n = %1</source>
        <extracomment>An energy level&apos;s number beside its line on the ladder; also n in a picture&apos;s description and a question&apos;s choice. %1: n.</extracomment>
        <translation>n = %1</translation>
    </message>
    <message>
        <source>n = ∞</source>
        <extracomment>Energy ladder: the dashed top line, where the electron is free.</extracomment>
        <translation>n = ∞</translation>
    </message>
    <message>
        <source>%1 eV</source>
        <extracomment>Energy ladder: a level&apos;s energy beside its line. %1: in eV, negative, such as −13.606.</extracomment>
        <translation>%1 eV</translation>
    </message>
    <message>
        <source>H</source>
        <extracomment>No longer shown; kept for older catalogues. Hydrogen&apos;s chemical symbol.</extracomment>
        <translation>H</translation>
    </message>
    <message>
        <source>the top, magnified %1×</source>
        <extracomment>Energy ladder: under the inset that shows the crowded top levels larger. %1: the magnification, such as 4.5.</extracomment>
        <translation>oberer Bereich, %1-fach vergrößert</translation>
    </message>
    <message>
        <source>n = %1 → %2: gives off a photon of %3 eV</source>
        <extracomment>Energy ladder: the jump picked, downwards. %1, %2: the levels; %3: the photon&apos;s energy in eV. The atom gives the photon off.</extracomment>
        <translation>n = %1 → %2: gibt ein Photon mit %3 eV ab</translation>
    </message>
    <message>
        <source>n = %1 → %2: takes in a photon of %3 eV</source>
        <extracomment>Energy ladder: the jump picked, upwards. %1, %2: the levels; %3: the photon&apos;s energy in eV. The atom takes the photon in.</extracomment>
        <translation>n = %1 → %2: nimmt ein Photon mit %3 eV auf</translation>
    </message>
    <message>
        <source>λ = %1 nm in vacuum</source>
        <extracomment>Energy ladder: the jump&apos;s light. %1: its wavelength in vacuum, nm.</extracomment>
        <translation>λ = %1 nm im Vakuum</translation>
    </message>
    <message>
        <source>λ = %1 nm in air</source>
        <extracomment>Energy ladder: the jump&apos;s light. %1: its wavelength in air, nm.</extracomment>
        <translation>λ = %1 nm in Luft</translation>
    </message>
    <message>
        <source>Lyman series</source>
        <extracomment>A spectral series&apos; name (its lower level 1), under the jump&apos;s wavelengths.</extracomment>
        <translation>Lyman-Serie</translation>
    </message>
    <message>
        <source>Balmer series</source>
        <extracomment>A spectral series&apos; name (its lower level 2), under the jump&apos;s wavelengths.</extracomment>
        <translation>Balmer-Serie</translation>
    </message>
    <message>
        <source>Paschen series</source>
        <extracomment>A spectral series&apos; name (its lower level 3), under the jump&apos;s wavelengths.</extracomment>
        <translation>Paschen-Serie</translation>
    </message>
    <message>
        <source>Brackett series</source>
        <extracomment>A spectral series&apos; name (its lower level 4), under the jump&apos;s wavelengths.</extracomment>
        <translation>Brackett-Serie</translation>
    </message>
    <message>
        <source>Pfund series</source>
        <extracomment>A spectral series&apos; name (its lower level 5), under the jump&apos;s wavelengths.</extracomment>
        <translation>Pfund-Serie</translation>
    </message>
    <message>
        <source>Humphreys series</source>
        <extracomment>A spectral series&apos; name (its lower level 6), under the jump&apos;s wavelengths.</extracomment>
        <translation>Humphreys-Serie</translation>
    </message>
    <message>
        <source>ultraviolet</source>
        <extracomment>A region of the spectrum: beside the jump&apos;s colour swatch and over the spectrum strip.</extracomment>
        <translation>ultraviolett</translation>
    </message>
    <message>
        <source>visible</source>
        <extracomment>A region of the spectrum: beside the jump&apos;s colour swatch and over the spectrum strip.</extracomment>
        <translation>sichtbar</translation>
    </message>
    <message>
        <source>infrared</source>
        <extracomment>A region of the spectrum: beside the jump&apos;s colour swatch and over the spectrum strip.</extracomment>
        <translation>infrarot</translation>
    </message>
    <message>
        <source>%1 nm</source>
        <extracomment>A wavelength on an axis, a scale bar or a picked line. %1: nm.</extracomment>
        <translation>%1 nm</translation>
    </message>
    <message>
        <source>pick two levels to see the light of a jump</source>
        <extracomment>Energy ladder: where the jump&apos;s words go until two levels are picked.</extracomment>
        <translation>zwei Niveaus wählen, um das Licht eines Sprungs zu sehen</translation>
    </message>
    <message>
        <source>the ring is not to scale; this is</source>
        <extracomment>No longer shown; kept for older catalogues. Title of the orbits to scale.</extracomment>
        <translation>der Ring ist nicht maßstabsgetreu, dieses Bild schon</translation>
    </message>
    <message>
        <source>n = %1: r = %2 nm, λ = 2πr/n = %3 nm</source>
        <extracomment>Orbits to scale: caption under the picture. %1: n; %2: the radius in nm; %3: the wavelength in nm.</extracomment>
        <translation>n = %1: r = %2 nm, λ = 2πr/n = %3 nm</translation>
    </message>
    <message>
        <source>the break</source>
        <extracomment>Explore: short label inside the ring next to the bar where the wave fails to join.</extracomment>
        <translation>die Sprungstelle</translation>
    </message>
    <message>
        <source>joins here — wherever you cut</source>
        <extracomment>Explore: note under the orbit&apos;s caption for a whole n, in the cut&apos;s colour: the cut can be anywhere.</extracomment>
        <translation>schließt sich hier – wo auch immer der Schnitt liegt</translation>
    </message>
    <message>
        <source>λ = %1 µm in vacuum</source>
        <extracomment>Energy ladder: the jump&apos;s light from 1000 nm on. %1: its wavelength in vacuum, µm.</extracomment>
        <translation>λ = %1 µm im Vakuum</translation>
    </message>
    <message>
        <source>λ = %1 µm in air</source>
        <extracomment>Energy ladder: the jump&apos;s light from 1000 nm on. %1: its wavelength in air, µm.</extracomment>
        <translation>λ = %1 µm in Luft</translation>
    </message>
    <message>
        <source>the wave</source>
        <extracomment>A picture&apos;s key, beside a short line in the wave&apos;s colour.</extracomment>
        <translation>die Welle</translation>
    </message>
    <message>
        <source>the orbit</source>
        <extracomment>A picture&apos;s key, beside a short line in the orbit&apos;s colour.</extracomment>
        <translation>die Bahn</translation>
    </message>
    <message>
        <source>the orbit, dashed: not allowed</source>
        <extracomment>A picture&apos;s key, beside a short dashed line: the orbit when n is not whole.</extracomment>
        <translation>die Bahn, gestrichelt: nicht erlaubt</translation>
    </message>
    <message>
        <source>further laps, fading</source>
        <extracomment>Explore&apos;s key: the laps after the first, drawn fainter each time round.</extracomment>
        <translation>weitere Runden, verblassend</translation>
    </message>
    <message>
        <source>their mean</source>
        <extracomment>Explore&apos;s key, beside a green line: the mean of the laps.</extracomment>
        <translation>ihr Mittel</translation>
    </message>
    <message>
        <source>where the start would go on</source>
        <extracomment>Explore&apos;s key, beside a faint dashed line after the unrolled wave&apos;s end: where its start would continue.</extracomment>
        <translation>wo der Anfang weiterginge</translation>
    </message>
    <message>
        <source>nodes</source>
        <extracomment>A picture&apos;s key, beside a small filled dot: the wave&apos;s nodes (where it is always zero).</extracomment>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>start and end</source>
        <extracomment>Explore&apos;s key, beside a small ring: the unrolled wave&apos;s two ends.</extracomment>
        <translation>Anfang und Ende</translation>
    </message>
    <message>
        <source>one wavelength λ</source>
        <extracomment>Explore&apos;s key, beside a bracket under the unrolled orbit.</extracomment>
        <translation>eine Wellenlänge λ</translation>
    </message>
    <message>
        <source>the break at the cut</source>
        <extracomment>A picture&apos;s key, beside a thick line in the cut&apos;s colour: the bar where the wave fails to join.</extracomment>
        <translation>die Sprungstelle am Schnitt</translation>
    </message>
    <message>
        <source>the cut</source>
        <extracomment>A picture&apos;s key, beside a line in the cut&apos;s colour: where the whole wave is cut, for it joins anywhere.</extracomment>
        <translation>der Schnitt</translation>
    </message>
    <message>
        <source>the level n</source>
        <extracomment>Energy ladder&apos;s key, beside a thick line in the wave&apos;s colour: the level of the n chosen.</extracomment>
        <translation>das Niveau n</translation>
    </message>
    <message>
        <source>the keys&apos; level</source>
        <extracomment>Energy ladder&apos;s key, beside a dashed frame: the level the keyboard is on.</extracomment>
        <translation>das Niveau der Pfeiltasten</translation>
    </message>
    <message>
        <source>the waves&apos; height out from the orbit</source>
        <extracomment>Two waves: caption over the pictures in the look that draws the waves&apos; heights.</extracomment>
        <translation>die Höhe der Wellen, von der Bahn aus gezeichnet</translation>
    </message>
    <message>
        <source>the wave&apos;s sign and size as a colour</source>
        <extracomment>Two waves: caption over the pictures in the look that colours a ring by the wave&apos;s sign and size.</extracomment>
        <translation>Vorzeichen und Größe der Welle als Farbe</translation>
    </message>
    <message>
        <source>the square&apos;s mean over a period</source>
        <extracomment>Two waves: caption over the pictures in the look that shows the mean of the square over a period.</extracomment>
        <translation>der Mittelwert des Quadrats über eine Periode</translation>
    </message>
    <message>
        <source>their sum stands still: its nodes never move</source>
        <extracomment>Two waves: caption; a whole n, both waves and their sum shown.</extracomment>
        <translation>ihre Summe steht still: ihre Knoten bewegen sich nie</translation>
    </message>
    <message>
        <source>each wave breaks at the cut: their sum cannot stand</source>
        <extracomment>Two waves: caption for a non-whole n: each wave jumps at the cut, so their sum is no standing wave.</extracomment>
        <translation>jede Welle hat am Schnitt einen Sprung: ihre Summe kann keine stehende Welle bilden</translation>
    </message>
    <message>
        <source>one wave alone runs round: its crests move on</source>
        <extracomment>Two waves: caption when one travelling wave is shown alone.</extracomment>
        <translation>eine Welle allein läuft um: ihre Berge wandern weiter</translation>
    </message>
    <message>
        <source>running clockwise, half the height</source>
        <extracomment>Two waves&apos; key, beside an orange line: the wave that runs clockwise, half the standing wave&apos;s height.</extracomment>
        <translation>im Uhrzeigersinn laufend, halb so hoch</translation>
    </message>
    <message>
        <source>running anticlockwise, half the height</source>
        <extracomment>Two waves&apos; key, beside a dashed blue line: the wave that runs anticlockwise.</extracomment>
        <translation>gegen den Uhrzeigersinn laufend, halb so hoch</translation>
    </message>
    <message>
        <source>their sum: the standing wave</source>
        <extracomment>Two waves&apos; key, beside a thick line in the wave&apos;s colour.</extracomment>
        <translation>ihre Summe: die stehende Welle</translation>
    </message>
    <message>
        <source>the marker</source>
        <extracomment>Two waves&apos; key, beside a line: the marker, a fixed angle the trace follows.</extracomment>
        <translation>die Marke</translation>
    </message>
    <message>
        <source>outwards</source>
        <extracomment>Two waves&apos; key in the signed-brightness look: the colour where the wave is outside the orbit.</extracomment>
        <translation>nach außen</translation>
    </message>
    <message>
        <source>inwards</source>
        <extracomment>Two waves&apos; key in the signed-brightness look: the colour where the wave is inside the orbit.</extracomment>
        <translation>nach innen</translation>
    </message>
    <message>
        <source>outer ring: clockwise</source>
        <extracomment>Two waves&apos; key: the ring outside the orbit shows the clockwise wave.</extracomment>
        <translation>äußerer Ring: im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>on the orbit: their sum</source>
        <extracomment>Two waves&apos; key: the ring on the orbit shows their sum.</extracomment>
        <translation>auf der Bahn: ihre Summe</translation>
    </message>
    <message>
        <source>inner ring: anticlockwise</source>
        <extracomment>Two waves&apos; key: the ring inside the orbit shows the anticlockwise wave.</extracomment>
        <translation>innerer Ring: gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <source>bright: found often; dark: never</source>
        <extracomment>Two waves&apos; key in the mean-square look: bright where a measurement often finds the electron, dark where never.</extracomment>
        <translation>hell: oft gefunden; dunkel: nie</translation>
    </message>
    <message>
        <source>the marker over one period</source>
        <extracomment>Two waves: title over the small graph of the wave&apos;s height at the marker over one period.</extracomment>
        <translation>die Marke über eine Periode</translation>
    </message>
    <message>
        <source>deuterium D (Z = 1)</source>
        <extracomment>The gas&apos;s name: the spectrum&apos;s caption, the energy ladder&apos;s title and the gas menus.</extracomment>
        <translation>Deuterium D (Z = 1)</translation>
    </message>
    <message>
        <source>unknown sample</source>
        <extracomment>Spectrum bench: caption of the sample strip whose gas the class must name.</extracomment>
        <translation>unbekannte Probe</translation>
    </message>
    <message>
        <source>a hot gas: bright lines on dark</source>
        <extracomment>Spectrum bench: caption of the emission strip, drawn dark.</extracomment>
        <translation>ein heißes Gas: helle Linien auf Dunkel</translation>
    </message>
    <message>
        <source>white light through a cool gas, its atoms in n = %1: dark lines</source>
        <extracomment>Spectrum bench: caption of the absorption strip. %1: the level the gas&apos;s atoms are in, 1 or 2.</extracomment>
        <translation>weißes Licht durch ein kühles Gas, seine Atome in n = %1: dunkle Linien</translation>
    </message>
    <message>
        <source>a hot solid: a continuous spectrum, no lines</source>
        <extracomment>Spectrum bench: caption of the continuous strip.</extracomment>
        <translation>ein heißer Festkörper: ein kontinuierliches Spektrum, keine Linien</translation>
    </message>
    <message>
        <source>wavelength in vacuum, in nm</source>
        <extracomment>Spectrum bench: the axis&apos;s unit, at the top right.</extracomment>
        <translation>Wellenlänge im Vakuum, in nm</translation>
    </message>
    <message>
        <source>wavelength in air (in vacuum below 200 nm), in nm</source>
        <extracomment>Spectrum bench: the axis&apos;s unit, at the top right, when air wavelengths are shown.</extracomment>
        <translation>Wellenlänge in Luft (unter 200 nm im Vakuum), in nm</translation>
    </message>
    <message>
        <source>all lines drawn alike: this model gives no intensities</source>
        <extracomment>Spectrum bench: note under the strip.</extracomment>
        <translation>alle Linien gleich gezeichnet: dieses Modell gibt keine Intensitäten</translation>
    </message>
    <message>
        <source>How many nodes does the wave have at n = %1?</source>
        <extracomment>Question (Explore). %1: n, whole.</extracomment>
        <translation>Wie viele Knoten hat die Welle bei n = %1?</translation>
    </message>
    <message>
        <source>%1 nodes: two for each wavelength, 2n.</source>
        <extracomment>Worked answer. %1: the number of nodes.</extracomment>
        <translation>%1 Knoten: zwei je Wellenlänge, 2n.</translation>
    </message>
    <message>
        <source>What is the mean of %1 laps at n = %2, as a share of one lap?</source>
        <extracomment>Question (Explore). %1: the number of laps; %2: n.</extracomment>
        <translation>Wie groß ist der Mittelwert von %1 Runden bei n = %2, als Anteil einer Runde?</translation>
    </message>
    <message>
        <source>|sin(πnK) / (K·sin πn)| = %1 of one lap.</source>
        <extracomment>Worked answer; K is the number of laps. %1: the mean, such as 0.33.</extracomment>
        <translation>|sin(πnK) / (K·sin πn)| = %1 eines Umlaufs.</translation>
    </message>
    <message>
        <source>How far out of step, in wavelengths, does the wave come back at n = %1?</source>
        <extracomment>Question (Explore). %1: n, not whole.</extracomment>
        <translation>Um wie viele Wellenlängen versetzt kommt die Welle bei n = %1 zurück?</translation>
    </message>
    <message>
        <source>%1 of a wavelength: n less the nearest whole number.</source>
        <extracomment>Worked answer. %1: a fraction of a wavelength.</extracomment>
        <translation>%1 einer Wellenlänge: n weniger die nächste ganze Zahl.</translation>
    </message>
    <message>
        <source>Which n makes the mean of %1 laps vanish?</source>
        <extracomment>Question with choices (Explore). %1: the number of laps.</extracomment>
        <translation>Bei welchem n verschwindet der Mittelwert von %1 Runden?</translation>
    </message>
    <message>
        <source>n = %1: n·K is whole while n is not, so the laps cancel.</source>
        <extracomment>Worked answer; K is the number of laps. %1: n.</extracomment>
        <translation>n = %1: n·K ist ganzzahlig, n aber nicht, also heben sich die Runden auf.</translation>
    </message>
    <message>
        <source>×%1: λ = 2πa₀n/Z grows as n, while the drawn one shrinks.</source>
        <extracomment>Worked answer. %1: the factor; the drawn wavelength is the one on the ring of fixed size.</extracomment>
        <translation>×%1: λ = 2πa₀n/Z wächst mit n, während die gezeichnete schrumpft.</translation>
    </message>
    <message>
        <source>What is the radius of hydrogen&apos;s orbit n = %1, in nm?</source>
        <extracomment>Question (the atom&apos;s numbers). %1: n.</extracomment>
        <translation>Wie groß ist der Radius der Wasserstoffbahn n = %1, in nm?</translation>
    </message>
    <message>
        <source>r = n²a₀/Z = %1 nm.</source>
        <extracomment>Worked answer. %1: the radius in nm.</extracomment>
        <translation>r = n²a₀/Z = %1 nm.</translation>
    </message>
    <message>
        <source>What is the energy of level %1 of the helium ion He⁺, in eV?</source>
        <extracomment>Question (the atom&apos;s numbers). %1: the level.</extracomment>
        <translation>Welche Energie hat das Niveau %1 des Heliumions He⁺, in eV?</translation>
    </message>
    <message>
        <source>E = −13.606 eV × Z²/n² = %1 eV: the same as hydrogen&apos;s ground level.</source>
        <extracomment>Worked answer. %1: the energy in eV.</extracomment>
        <translation>E = −13,606 eV × Z²/n² = %1 eV: genauso groß wie im Grundzustand des Wasserstoffatoms.</translation>
    </message>
    <message>
        <source>%1°: the nodes lie at (2k + 1)·180°/2n.</source>
        <extracomment>Worked answer. %1: the angle in degrees.</extracomment>
        <translation>%1°: die Knoten liegen bei (2k + 1)·180°/2n.</translation>
    </message>
    <message>
        <source>Which jump of hydrogen gives light of %1 nm in air?</source>
        <extracomment>Question with choices (Spectrum bench). %1: a wavelength in nm.</extracomment>
        <translation>Welcher Sprung des Wasserstoffs gibt Licht von %1 nm in Luft?</translation>
    </message>
    <message>
        <source>n = %1 → %2: %3 nm in air.</source>
        <extracomment>Worked answer. %1, %2: the levels; %3: the wavelength in nm.</extracomment>
        <translation>n = %1 → %2: %3 nm in Luft.</translation>
    </message>
    <message>
        <source>How many visible lines does a cool hydrogen gas with its atoms in n = 1 take out of white light?</source>
        <extracomment>Question (Spectrum bench).</extracomment>
        <translation>Wie viele sichtbare Linien nimmt ein kühles Wasserstoffgas mit seinen Atomen in n = 1 aus weißem Licht heraus?</translation>
    </message>
    <message>
        <source>%1: its lines are Lyman&apos;s, all in the ultraviolet.</source>
        <extracomment>Worked answer. %1: the number of lines, 0.</extracomment>
        <translation>%1: seine Linien sind die der Lyman-Serie, alle im Ultraviolett.</translation>
    </message>
    <message>
        <source>By how many nm is deuterium&apos;s Hα shorter than hydrogen&apos;s, in air?</source>
        <extracomment>Question (Spectrum bench). Hα is the line of the jump 3 → 2.</extracomment>
        <translation>Um wie viele nm ist die Hα-Linie des Deuteriums kürzer als die des Wasserstoffs (in Luft)?</translation>
    </message>
    <message>
        <source>%1 nm: the heavier deuteron recoils less.</source>
        <extracomment>Worked answer. %1: the shift in nm. The deuteron is deuterium&apos;s nucleus.</extracomment>
        <translation>%1 nm: das schwerere Deuteron erfährt weniger Rückstoß.</translation>
    </message>
    <message>
        <source>Which line of the helium ion He⁺ lies within 0.3 nm of hydrogen&apos;s Hα?</source>
        <extracomment>Question with choices (Spectrum bench).</extracomment>
        <translation>Welche Linie des Heliumions He⁺ liegt weniger als 0,3 nm neben Hα des Wasserstoffs?</translation>
    </message>
    <message>
        <source>n = %1 → %2 of He⁺, at %3 nm in air.</source>
        <extracomment>Worked answer. %1, %2: the levels; %3: the wavelength in nm.</extracomment>
        <translation>n = %1 → %2 des He⁺, bei %3 nm in Luft.</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <extracomment>A choice of a question: a jump between two levels. %1: upper; %2: lower.</extracomment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Worksheet: why n must be whole</source>
        <extracomment>Title of a printed worksheet, and of the lesson&apos;s sheet in the page.</extracomment>
        <translation>Arbeitsblatt: Warum n ganzzahlig sein muss</translation>
    </message>
    <message>
        <source>Worksheet: two waves make one</source>
        <extracomment>Title of a printed worksheet, and of the lesson&apos;s sheet in the page.</extracomment>
        <translation>Arbeitsblatt: Zwei Wellen ergeben eine</translation>
    </message>
    <message>
        <source>Worksheet: the spectrum bench</source>
        <extracomment>Title of a printed worksheet, and of the lesson&apos;s sheet in the page.</extracomment>
        <translation>Arbeitsblatt: Die Spektrumbank</translation>
    </message>
    <message>
        <source>Worksheet: the atom&apos;s numbers</source>
        <extracomment>Title of a printed worksheet, and of the lesson&apos;s sheet in the page.</extracomment>
        <translation>Arbeitsblatt: Die Zahlen des Atoms</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Worksheet: before a line where the student writes their name.</extracomment>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Predict first, then check in the program.</source>
        <extracomment>Worksheet: over the questions.</extracomment>
        <translation>Erst vorhersagen, dann im Programm prüfen.</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>Worksheet: added to the title of the sheet with the worked answers.</extracomment>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>the atom&apos;s jump</source>
        <extracomment>Energy ladder&apos;s key, beside an arrow: the atom jumps between two levels (the photon carries the energy).</extracomment>
        <translation>der Sprung des Atoms</translation>
    </message>
    <message>
        <source>By what factor does the electron&apos;s wavelength in hydrogen grow from n = %1 to n = %2?</source>
        <extracomment>Question (the atom&apos;s numbers): the electron wave&apos;s wavelength, not the light&apos;s. %1, %2: two levels.</extracomment>
        <translation>Um welchen Faktor wächst die Wellenlänge des Elektrons im Wasserstoffatom von n = %1 bis n = %2?</translation>
    </message>
    <message>
        <source>At n = %1, at what angle from 3 o&apos;clock (the marker&apos;s 0°), in degrees, is the first node?</source>
        <extracomment>Question (Two waves): the angle runs clockwise from 3 o&apos;clock, where the marker&apos;s slider starts. %1: n.</extracomment>
        <translation>Bei n = %1: Unter welchem Winkel von 3 Uhr aus (0° der Marke), in Grad, liegt der erste Knoten?</translation>
    </message>
    <message>
        <source>The standing wave is A high, so each travelling wave is A/2. What is the mean square of one travelling wave over a period, in units of A²?</source>
        <extracomment>Question (Two waves): A is the standing wave&apos;s height; each travelling wave is half of it.</extracomment>
        <translation>Die stehende Welle ist A hoch, jede laufende Welle also A/2. Wie groß ist das mittlere Quadrat einer laufenden Welle über eine Periode, in Einheiten von A²?</translation>
    </message>
    <message>
        <source>(½)²·½ = %1, the same all round: an even ring, not a path. The mean pictures a classical wave; a stationary state&apos;s |ψ|² does not breathe.</source>
        <extracomment>Worked answer. %1: the mean square, 0.125. |ψ|² is the square of the wave function.</extracomment>
        <translation>(½)²·½ = %1, überall gleich: ein gleichmäßiger Ring, kein Weg. Der Mittelwert gehört zu einer klassischen Welle; |ψ|² eines stationären Zustands atmet nicht.</translation>
    </message>
    <message>
        <source>What angular momentum, in ħ, does the clockwise wave carry at n = %1? Count anticlockwise, as you see it, as positive.</source>
        <extracomment>Question (Two waves). %1: n. The usual sign: anticlockwise as the viewer sees it is positive.</extracomment>
        <translation>Welchen Drehimpuls, in ħ, trägt die Welle im Uhrzeigersinn bei n = %1? Zählen Sie den Gegenuhrzeigersinn, so wie Sie ihn sehen, positiv.</translation>
    </message>
    <message>
        <source>L = %1ħ: seen from the front, with the axis towards you, clockwise is negative; the anticlockwise wave carries the opposite.</source>
        <extracomment>Worked answer. %1: L in ħ with its sign, such as −4.</extracomment>
        <translation>L = %1ħ: Von vorn gesehen, die Achse zu Ihnen hin, ist der Uhrzeigersinn negativ; die Welle gegen den Uhrzeigersinn trägt den entgegengesetzten Drehimpuls.</translation>
    </message>
    <message>
        <source>2πr = n·λ holds only for whole n: no orbit has n = %1</source>
        <extracomment>Explore: caption over the unrolled orbit when n is not whole (no real orbit, so no size in nm). %1: n.</extracomment>
        <translation>2πr = n·λ gilt nur für ganze n: Keine Bahn hat n = %1</translation>
    </message>
    <message>
        <source>orbit to scale (r grows as n²); the wave&apos;s height is not</source>
        <extracomment>Explore: small note under the ring and the unrolled orbit when they are drawn to scale.</extracomment>
        <translation>Bahn maßstabsgetreu (r wächst mit n²), die Höhe der Welle nicht</translation>
    </message>
    <message numerus="yes">
        <source>%n lap(s) of the wave</source>
        <extracomment>Read by screen readers only (the picture&apos;s description). %n: the laps drawn.</extracomment>
        <translation>
            <numerusform>%n Runde der Welle</numerusform>
            <numerusform>%n Runden der Welle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n node(s)</source>
        <extracomment>Read by screen readers only (the picture&apos;s description). %n: the wave&apos;s nodes.</extracomment>
        <translation>
            <numerusform>%n Knoten</numerusform>
            <numerusform>%n Knoten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 % unrolled</source>
        <extracomment>Read by screen readers only: how far the ring is opened into a line. %1: per cent, 0 to 100.</extracomment>
        <translation>zu %1 Prozent abgewickelt</translation>
    </message>
    <message>
        <source>the marker at %1°</source>
        <extracomment>Read by screen readers only (Two waves). %1: the marker&apos;s angle in degrees.</extracomment>
        <translation>die Marke bei %1°</translation>
    </message>
    <message>
        <source>each wave&apos;s height at the marker</source>
        <extracomment>Two waves&apos; key, beside a dot: the coloured dots where the marker crosses each wave.</extracomment>
        <translation>die Höhe jeder Welle an der Marke</translation>
    </message>
    <message>
        <source>time 0</source>
        <extracomment>Two waves: under the left end of the small graph of the height at the marker.</extracomment>
        <translation>Zeit 0</translation>
    </message>
    <message>
        <source>one period later</source>
        <extracomment>Two waves: under the right end of the same graph, one period after its left end.</extracomment>
        <translation>eine Periode später</translation>
    </message>
    <message>
        <source>the breathing pictures a classical wave: a stationary state&apos;s |ψ|² does not breathe</source>
        <extracomment>Two waves: note in the mean-square look. |ψ|² is the square of the wave function; a stationary state&apos;s is constant in time.</extracomment>
        <translation>das Atmen zeigt eine klassische Welle: |ψ|² eines stationären Zustands atmet nicht</translation>
    </message>
    <message>
        <source>hydrogen&apos;s levels</source>
        <extracomment>Energy ladder of He⁺ or Li²⁺: under the short grey ticks at hydrogen&apos;s levels, for comparison.</extracomment>
        <translation>die Niveaus des Wasserstoffs</translation>
    </message>
    <message>
        <source>a hot gas: light only at its lines</source>
        <extracomment>Spectrum bench: caption of the emission strip when it is drawn on white (projector, paper).</extracomment>
        <translation>ein heißes Gas: Licht nur bei seinen Linien</translation>
    </message>
    <message>
        <source>orbits n = 1 to %1 at their true sizes</source>
        <extracomment>Orbits to scale: title. %1: the largest n drawn.</extracomment>
        <translation>die Bahnen n = 1 bis %1 in ihrer wahren Größe</translation>
    </message>
    <message>
        <source>+%1ħ is right too with the axis into the screen, the way the program&apos;s angles run (clockwise).</source>
        <extracomment>A second right answer, with the other sign convention. %1: n.</extracomment>
        <translation>Auch +%1ħ ist richtig, wenn die Achse in den Bildschirm zeigt, so wie die Winkel des Programms laufen (im Uhrzeigersinn).</translation>
    </message>
    <message>
        <source>Why n must be whole</source>
        <translation>Warum n ganzzahlig sein muss</translation>
    </message>
    <message>
        <source>The atom&apos;s numbers</source>
        <translation>Die Zahlen des Atoms</translation>
    </message>
    <message>
        <source>Two waves make one</source>
        <translation>Zwei Wellen ergeben eine</translation>
    </message>
    <message>
        <source>The spectrum bench</source>
        <translation>Der Spektrumtisch</translation>
    </message>
    <message>
        <source>Quantum number n</source>
        <translation>Quantenzahl n</translation>
    </message>
    <message>
        <source>the wavelengths that fit round the orbit</source>
        <translation>die Wellenlängen, die auf die Bahn passen</translation>
    </message>
    <message>
        <source>Cut θ₀</source>
        <translation>Schnitt θ₀</translation>
    </message>
    <message>
        <source>where the wave starts, in degrees clockwise from the right of the centre</source>
        <translation>wo die Welle beginnt, in Grad im Uhrzeigersinn von rechts des Mittelpunkts</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>the laps drawn round the orbit</source>
        <translation>die um die Bahn gezeichneten Runden</translation>
    </message>
    <message>
        <source>Mean of the laps</source>
        <translation>Mittel der Runden</translation>
    </message>
    <message>
        <source>also draw the mean of the laps</source>
        <translation>auch das Mittel der Runden zeichnen</translation>
    </message>
    <message>
        <source>Unroll</source>
        <translation>Abrollen</translation>
    </message>
    <message>
        <source>how far the orbit is laid straight, 0 the ring and 1 a straight line</source>
        <translation>wie weit die Bahn gerade gelegt ist, 0 der Ring und 1 eine gerade Linie</translation>
    </message>
    <message>
        <source>Nuclear charge Z</source>
        <translation>Kernladung Z</translation>
    </message>
    <message>
        <source>the atom: 1 hydrogen, 2 the helium ion He⁺, 3 the lithium ion Li²⁺</source>
        <translation>das Atom: 1 Wasserstoff, 2 das Heliumion He⁺, 3 das Lithiumion Li²⁺</translation>
    </message>
    <message>
        <source>Ring to scale</source>
        <translation>Ring maßstabsgetreu</translation>
    </message>
    <message>
        <source>the ring&apos;s radius follows n², as the orbit&apos;s does</source>
        <translation>der Radius des Rings folgt n², wie der der Bahn</translation>
    </message>
    <message>
        <source>Energy ladder</source>
        <translation>Energieleiter</translation>
    </message>
    <message>
        <source>show the energy levels with the light of a jump</source>
        <translation>die Energieniveaus mit dem Licht eines Sprungs zeigen</translation>
    </message>
    <message>
        <source>Jump from level</source>
        <translation>Sprung von Niveau</translation>
    </message>
    <message>
        <source>the level the electron jumps from</source>
        <translation>das Niveau, von dem das Elektron springt</translation>
    </message>
    <message>
        <source>Jump to level</source>
        <translation>Sprung auf Niveau</translation>
    </message>
    <message>
        <source>the level the electron jumps to</source>
        <translation>das Niveau, auf das das Elektron springt</translation>
    </message>
    <message>
        <source>Level n</source>
        <translation>Niveau n</translation>
    </message>
    <message>
        <source>the level and the orbit shown in the wave&apos;s colour</source>
        <translation>das Niveau und die Bahn, in der Farbe der Welle gezeigt</translation>
    </message>
    <message>
        <source>Level under the keys</source>
        <translation>Niveau unter den Tasten</translation>
    </message>
    <message>
        <source>the level the arrow keys are on</source>
        <translation>das Niveau, auf dem die Pfeiltasten stehen</translation>
    </message>
    <message>
        <source>Waves shown</source>
        <translation>Gezeigte Wellen</translation>
    </message>
    <message>
        <source>the waves drawn, listed with commas</source>
        <translation>die gezeichneten Wellen, mit Kommas getrennt</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>how the waves are drawn</source>
        <translation>wie die Wellen gezeichnet werden</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>the marker&apos;s angle, in degrees clockwise from the cut</source>
        <translation>der Winkel der Markierung, in Grad im Uhrzeigersinn vom Schnitt</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>the gas whose light is shown</source>
        <translation>das Gas, dessen Licht gezeigt wird</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>where the light comes from</source>
        <translation>woher das Licht kommt</translation>
    </message>
    <message>
        <source>Atoms in level</source>
        <translation>Atome im Niveau</translation>
    </message>
    <message>
        <source>the level a cool gas&apos;s atoms are in</source>
        <translation>das Niveau, in dem die Atome eines kühlen Gases sind</translation>
    </message>
    <message>
        <source>Wavelengths in air</source>
        <translation>Wellenlängen in Luft</translation>
    </message>
    <message>
        <source>wavelengths in air from 200 nm up, in vacuum below</source>
        <translation>Wellenlängen in Luft ab 200 nm, darunter im Vakuum</translation>
    </message>
    <message>
        <source>From (nm)</source>
        <translation>Von (nm)</translation>
    </message>
    <message>
        <source>the shortest wavelength shown, in nm</source>
        <translation>die kürzeste gezeigte Wellenlänge, in nm</translation>
    </message>
    <message>
        <source>To (nm)</source>
        <translation>Bis (nm)</translation>
    </message>
    <message>
        <source>the longest wavelength shown, in nm</source>
        <translation>die längste gezeigte Wellenlänge, in nm</translation>
    </message>
    <message>
        <source>Picked line&apos;s upper level</source>
        <translation>Oberes Niveau der gewählten Linie</translation>
    </message>
    <message>
        <source>the upper level of the line picked on the strip</source>
        <translation>das obere Niveau der auf dem Streifen gewählten Linie</translation>
    </message>
    <message>
        <source>Picked line&apos;s lower level</source>
        <translation>Unteres Niveau der gewählten Linie</translation>
    </message>
    <message>
        <source>the lower level of the line picked on the strip</source>
        <translation>das untere Niveau der auf dem Streifen gewählten Linie</translation>
    </message>
    <message>
        <source>Gas named</source>
        <translation>Gas benannt</translation>
    </message>
    <message>
        <source>name the gas on the strip; an unknown sample is not named</source>
        <translation>das Gas auf dem Streifen nennen; eine unbekannte Probe wird nicht genannt</translation>
    </message>
    <message>
        <source>emission: a hot gas</source>
        <translation>Emission: ein heißes Gas</translation>
    </message>
    <message>
        <source>absorption: white light through a cool gas</source>
        <translation>Absorption: weißes Licht durch ein kühles Gas</translation>
    </message>
    <message>
        <source>continuous: a hot solid</source>
        <translation>kontinuierlich: ein heißer Festkörper</translation>
    </message>
    <message>
        <source>%1 and %2 go together: give both or neither</source>
        <translation>%1 und %2 gehören zusammen: beide angeben oder keines</translation>
    </message>
    <message>
        <source>%1 and %2 must be two different levels, not both %3</source>
        <translation>%1 und %2 müssen zwei verschiedene Niveaus sein, nicht beide %3</translation>
    </message>
    <message>
        <source>%2 must be at least %3 nm above %1, not %4 and %5</source>
        <translation>%2 muss mindestens %3 nm über %1 liegen, nicht %4 und %5</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1s</translation>
    </message>
    <message>
        <source>%1p</source>
        <translation>%1p</translation>
    </message>
    <message>
        <source>%1d</source>
        <translation>%1d</translation>
    </message>
    <message>
        <source>%1f</source>
        <translation>%1f</translation>
    </message>
    <message>
        <source>%1g</source>
        <translation>%1g</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1h</translation>
    </message>
    <message>
        <source>%1i</source>
        <translation>%1i</translation>
    </message>
    <message>
        <source>%1k</source>
        <translation>%1k</translation>
    </message>
    <message>
        <source>%1l</source>
        <translation>%1l</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1m</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <source>f</source>
        <translation>f</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>i</source>
        <translation>i</translation>
    </message>
    <message>
        <source>k</source>
        <translation>k</translation>
    </message>
    <message>
        <source>l</source>
        <translation>l</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>free</source>
        <translation>frei</translation>
    </message>
    <message numerus="yes">
        <source>n = %n: %n whole wavelength(s) round the orbit</source>
        <translation>
            <numerusform>n = %n: %n ganze Wellenlänge rund um die Bahn</numerusform>
            <numerusform>n = %n: %n ganze Wellenlängen rund um die Bahn</numerusform>
        </translation>
    </message>
    <message>
        <source>lives %1 ns on average</source>
        <translation>mittlere Lebensdauer %1 ns</translation>
    </message>
    <message>
        <source>lives %1 µs on average</source>
        <translation>mittlere Lebensdauer %1 µs</translation>
    </message>
    <message>
        <source>lives %1 ms on average</source>
        <translation>mittlere Lebensdauer %1 ms</translation>
    </message>
    <message>
        <source>lives %1 s on average</source>
        <translation>mittlere Lebensdauer %1 s</translation>
    </message>
    <message>
        <source>the ground state: it stays until something strikes it</source>
        <translation>der Grundzustand: er bleibt, bis etwas ihn trifft</translation>
    </message>
    <message>
        <source>no single photon can take it to 1s: it waits, then gives off two</source>
        <translation>kein einzelnes Photon kann es nach 1s bringen: es wartet und gibt dann zwei ab</translation>
    </message>
    <message>
        <source>ionised: the electron has left the atom</source>
        <translation>ionisiert: das Elektron hat das Atom verlassen</translation>
    </message>
    <message>
        <source>shown slowed down; the times are the real ones</source>
        <translation>verlangsamt gezeigt; die Zeiten sind die echten</translation>
    </message>
    <message>
        <source>an electron of %1 eV lifts it by %2 eV and keeps %3 eV</source>
        <translation>ein Elektron von %1 eV hebt es um %2 eV an und behält %3 eV</translation>
    </message>
    <message>
        <source>gives off two photons, %1 eV and %2 eV: a continuum, not a line</source>
        <translation>gibt zwei Photonen ab, %1 eV und %2 eV: ein Kontinuum, keine Linie</translation>
    </message>
    <message>
        <source>a photon of %1 eV frees the electron: it leaves with %2 eV</source>
        <translation>ein Photon von %1 eV befreit das Elektron: es geht mit %2 eV</translation>
    </message>
    <message>
        <source>an electron of %1 eV frees the atom&apos;s electron and keeps %2 eV</source>
        <translation>ein Elektron von %1 eV befreit das Elektron des Atoms und behält %2 eV</translation>
    </message>
    <message>
        <source>catches an electron of %1 eV and gives off %2 eV</source>
        <translation>fängt ein Elektron von %1 eV ein und gibt %2 eV ab</translation>
    </message>
    <message>
        <source>the atom&apos;s state</source>
        <translation>der Zustand des Atoms</translation>
    </message>
    <message>
        <source>a photon taken in</source>
        <translation>ein aufgenommenes Photon</translation>
    </message>
    <message>
        <source>lifted by an electron</source>
        <translation>von einem Elektron angehoben</translation>
    </message>
    <message>
        <source>a photon given off</source>
        <translation>ein abgegebenes Photon</translation>
    </message>
    <message>
        <source>two photons at once</source>
        <translation>zwei Photonen zugleich</translation>
    </message>
    <message>
        <source>freed: the electron leaves</source>
        <translation>befreit: das Elektron geht</translation>
    </message>
    <message>
        <source>caught again: a photon given off</source>
        <translation>wieder eingefangen: ein Photon abgegeben</translation>
    </message>
    <message>
        <source>photons, λ = %1 nm in vacuum</source>
        <translation>Photonen, λ = %1 nm im Vakuum</translation>
    </message>
    <message>
        <source>photons, λ = %1 nm in air</source>
        <translation>Photonen, λ = %1 nm in Luft</translation>
    </message>
    <message>
        <source>white light, %1 to %2 nm</source>
        <translation>weißes Licht, %1 bis %2 nm</translation>
    </message>
    <message>
        <source>electrons of %1 eV</source>
        <translation>Elektronen von %1 eV</translation>
    </message>
    <message numerus="yes">
        <source>straight through: %n particle(s)</source>
        <translation>
            <numerusform>geradeaus: %n Teilchen</numerusform>
            <numerusform>geradeaus: %n Teilchen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>to the side: %n photon(s)</source>
        <translation>
            <numerusform>zur Seite: %n Photon</numerusform>
            <numerusform>zur Seite: %n Photonen</numerusform>
        </translation>
    </message>
    <message>
        <source>a photon, in its colour</source>
        <translation>ein Photon, in seiner Farbe</translation>
    </message>
    <message>
        <source>a photon the eye cannot see</source>
        <translation>ein Photon, das das Auge nicht sieht</translation>
    </message>
    <message>
        <source>an electron</source>
        <translation>ein Elektron</translation>
    </message>
    <message numerus="yes">
        <source>what the atom gives off, counted: %n photon(s)</source>
        <translation>
            <numerusform>was das Atom abgibt, gezählt: %n Photon</numerusform>
            <numerusform>was das Atom abgibt, gezählt: %n Photonen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>what passes straight through, counted: %n photon(s)</source>
        <translation>
            <numerusform>was geradeaus durchgeht, gezählt: %n Photon</numerusform>
            <numerusform>was geradeaus durchgeht, gezählt: %n Photonen</numerusform>
        </translation>
    </message>
    <message>
        <source>line heights are counts: %1 at the top of the strip</source>
        <translation>Linienhöhe = Anzahl der Photonen: %1 am oberen Rand des Streifens</translation>
    </message>
    <message>
        <source>the detector&apos;s resolution: %1 nm</source>
        <translation>Auflösung des Detektors: %1 nm</translation>
    </message>
    <message>
        <source>1/n₁² − 1/n₂²</source>
        <translation>1/n₁² − 1/n₂²</translation>
    </message>
    <message>
        <source>1/λ in µm⁻¹</source>
        <translation>1/λ in µm⁻¹</translation>
    </message>
    <message numerus="yes">
        <source>from %n line(s): R = %2 ± %3 m⁻¹</source>
        <translation>
            <numerusform>aus %n Linie: R = %2 ± %3 m⁻¹</numerusform>
            <numerusform>aus %n Linien: R = %2 ± %3 m⁻¹</numerusform>
        </translation>
    </message>
    <message>
        <source>the model&apos;s R for this gas, R∞·μ/mₑ: %1 m⁻¹</source>
        <translation>R des Modells für dieses Gas, R∞·μ/mₑ: %1 m⁻¹</translation>
    </message>
    <message>
        <source>air makes the wavelengths shorter by about 0.03 %, so R comes out that much too high</source>
        <translation>Luft macht die Wellenlängen um etwa 0,03 % kürzer, daher fällt R um so viel zu hoch aus</translation>
    </message>
    <message>
        <source>count the lines of two jumps or more to test the straight line</source>
        <translation>die Linien von zwei Sprüngen oder mehr zählen, um die Gerade zu prüfen</translation>
    </message>
</context>
</TS>
