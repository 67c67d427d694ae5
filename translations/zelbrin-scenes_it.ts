<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>zelbrin-scenes</name>
    <message>
        <source>allowed orbit</source>
        <extracomment>Explore: caption over the ring and the unrolled orbit when n is a whole number.</extracomment>
        <translation>orbita permessa</translation>
    </message>
    <message>
        <source>not an allowed orbit</source>
        <extracomment>Explore: caption over the ring and the unrolled orbit when n is not whole.</extracomment>
        <translation>orbita non permessa</translation>
    </message>
    <message>
        <source>comes back in step: the wave joins itself</source>
        <extracomment>Explore: caption under the ring; the wave ends where it started.</extracomment>
        <translation>torna in fase: l’onda si richiude</translation>
    </message>
    <message>
        <source>comes back half a wavelength out of step</source>
        <extracomment>Explore: caption under the ring; the wave&apos;s end is half a wavelength from its start.</extracomment>
        <translation>torna sfasata di mezza lunghezza d’onda</translation>
    </message>
    <message>
        <source>comes back %1 of a wavelength out of step</source>
        <extracomment>Explore: caption under the ring. %1: a fraction of a wavelength, such as 0.25.</extracomment>
        <translation>torna sfasata di %1 lunghezze d’onda</translation>
    </message>
    <message>
        <source>radius and height of the wave not to scale</source>
        <extracomment>Explore and Two waves: small note under the ring; the drawing is a model.</extracomment>
        <translation>raggio e altezza dell’onda non in scala</translation>
    </message>
    <message>
        <source>model</source>
        <extracomment>No longer shown; kept for older catalogues. Heading of a picture&apos;s key.</extracomment>
        <translation>modello</translation>
    </message>
    <message numerus="yes">
        <source>mean of %n lap(s): %2 × one lap</source>
        <extracomment>Explore: caption in the mean&apos;s green. %n: the laps added up; %2: the mean&apos;s size against one lap, such as 0.33.</extracomment>
        <translation>
            <numerusform>media di %n giro: %2 × un giro</numerusform>
            <numerusform>media di %n giri: %2 × un giro</numerusform>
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
        <translation>inizio</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>Explore: beside the unrolled wave&apos;s last end.</extracomment>
        <translation>fine</translation>
    </message>
    <message>
        <source>hydrogen H (Z = 1)</source>
        <extracomment>The gas&apos;s name: the energy ladder&apos;s title, the spectrum&apos;s caption and the gas menus.</extracomment>
        <translation>idrogeno H (Z = 1)</translation>
    </message>
    <message>
        <source>helium ion He⁺ (Z = 2)</source>
        <extracomment>The ion&apos;s name: the energy ladder&apos;s title, the spectrum&apos;s caption and the gas menus.</extracomment>
        <translation>ione elio He⁺ (Z = 2)</translation>
    </message>
    <message>
        <source>lithium ion Li²⁺ (Z = 3)</source>
        <extracomment>The ion&apos;s name: the energy ladder&apos;s title, the spectrum&apos;s caption and the gas menus.</extracomment>
        <translation>ione litio Li²⁺ (Z = 3)</translation>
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
        <translation>la parte alta, ingrandita %1×</translation>
    </message>
    <message>
        <source>n = %1 → %2: gives off a photon of %3 eV</source>
        <extracomment>Energy ladder: the jump picked, downwards. %1, %2: the levels; %3: the photon&apos;s energy in eV. The atom gives the photon off.</extracomment>
        <translation>n = %1 → %2: emette un fotone di %3 eV</translation>
    </message>
    <message>
        <source>n = %1 → %2: takes in a photon of %3 eV</source>
        <extracomment>Energy ladder: the jump picked, upwards. %1, %2: the levels; %3: the photon&apos;s energy in eV. The atom takes the photon in.</extracomment>
        <translation>n = %1 → %2: assorbe un fotone di %3 eV</translation>
    </message>
    <message>
        <source>λ = %1 nm in vacuum</source>
        <extracomment>Energy ladder: the jump&apos;s light. %1: its wavelength in vacuum, nm.</extracomment>
        <translation>λ = %1 nm nel vuoto</translation>
    </message>
    <message>
        <source>λ = %1 nm in air</source>
        <extracomment>Energy ladder: the jump&apos;s light. %1: its wavelength in air, nm.</extracomment>
        <translation>λ = %1 nm in aria</translation>
    </message>
    <message>
        <source>Lyman series</source>
        <extracomment>A spectral series&apos; name (its lower level 1), under the jump&apos;s wavelengths.</extracomment>
        <translation>serie di Lyman</translation>
    </message>
    <message>
        <source>Balmer series</source>
        <extracomment>A spectral series&apos; name (its lower level 2), under the jump&apos;s wavelengths.</extracomment>
        <translation>serie di Balmer</translation>
    </message>
    <message>
        <source>Paschen series</source>
        <extracomment>A spectral series&apos; name (its lower level 3), under the jump&apos;s wavelengths.</extracomment>
        <translation>serie di Paschen</translation>
    </message>
    <message>
        <source>Brackett series</source>
        <extracomment>A spectral series&apos; name (its lower level 4), under the jump&apos;s wavelengths.</extracomment>
        <translation>serie di Brackett</translation>
    </message>
    <message>
        <source>Pfund series</source>
        <extracomment>A spectral series&apos; name (its lower level 5), under the jump&apos;s wavelengths.</extracomment>
        <translation>serie di Pfund</translation>
    </message>
    <message>
        <source>Humphreys series</source>
        <extracomment>A spectral series&apos; name (its lower level 6), under the jump&apos;s wavelengths.</extracomment>
        <translation>serie di Humphreys</translation>
    </message>
    <message>
        <source>ultraviolet</source>
        <extracomment>A region of the spectrum: beside the jump&apos;s colour swatch and over the spectrum strip.</extracomment>
        <translation>ultravioletto</translation>
    </message>
    <message>
        <source>visible</source>
        <extracomment>A region of the spectrum: beside the jump&apos;s colour swatch and over the spectrum strip.</extracomment>
        <translation>visibile</translation>
    </message>
    <message>
        <source>infrared</source>
        <extracomment>A region of the spectrum: beside the jump&apos;s colour swatch and over the spectrum strip.</extracomment>
        <translation>infrarosso</translation>
    </message>
    <message>
        <source>%1 nm</source>
        <extracomment>A wavelength on an axis, a scale bar or a picked line. %1: nm.</extracomment>
        <translation>%1 nm</translation>
    </message>
    <message>
        <source>pick two levels to see the light of a jump</source>
        <extracomment>Energy ladder: where the jump&apos;s words go until two levels are picked.</extracomment>
        <translation>scegli due livelli per vedere la luce di un salto</translation>
    </message>
    <message>
        <source>the ring is not to scale; this is</source>
        <extracomment>No longer shown; kept for older catalogues. Title of the orbits to scale.</extracomment>
        <translation>l’anello non è in scala; questo sì</translation>
    </message>
    <message>
        <source>n = %1: r = %2 nm, λ = 2πr/n = %3 nm</source>
        <extracomment>Orbits to scale: caption under the picture. %1: n; %2: the radius in nm; %3: the wavelength in nm.</extracomment>
        <translation>n = %1: r = %2 nm, λ = 2πr/n = %3 nm</translation>
    </message>
    <message>
        <source>the break</source>
        <extracomment>Explore: short label inside the ring next to the bar where the wave fails to join.</extracomment>
        <translation>il salto</translation>
    </message>
    <message>
        <source>joins here — wherever you cut</source>
        <extracomment>Explore: note under the orbit&apos;s caption for a whole n, in the cut&apos;s colour: the cut can be anywhere.</extracomment>
        <translation>si richiude qui, ovunque si tagli</translation>
    </message>
    <message>
        <source>λ = %1 µm in vacuum</source>
        <extracomment>Energy ladder: the jump&apos;s light from 1000 nm on. %1: its wavelength in vacuum, µm.</extracomment>
        <translation>λ = %1 µm nel vuoto</translation>
    </message>
    <message>
        <source>λ = %1 µm in air</source>
        <extracomment>Energy ladder: the jump&apos;s light from 1000 nm on. %1: its wavelength in air, µm.</extracomment>
        <translation>λ = %1 µm in aria</translation>
    </message>
    <message>
        <source>the wave</source>
        <extracomment>A picture&apos;s key, beside a short line in the wave&apos;s colour.</extracomment>
        <translation>l’onda</translation>
    </message>
    <message>
        <source>the orbit</source>
        <extracomment>A picture&apos;s key, beside a short line in the orbit&apos;s colour.</extracomment>
        <translation>l’orbita</translation>
    </message>
    <message>
        <source>the orbit, dashed: not allowed</source>
        <extracomment>A picture&apos;s key, beside a short dashed line: the orbit when n is not whole.</extracomment>
        <translation>l’orbita, tratteggiata: non permessa</translation>
    </message>
    <message>
        <source>further laps, fading</source>
        <extracomment>Explore&apos;s key: the laps after the first, drawn fainter each time round.</extracomment>
        <translation>giri successivi, sempre più tenui</translation>
    </message>
    <message>
        <source>their mean</source>
        <extracomment>Explore&apos;s key, beside a green line: the mean of the laps.</extracomment>
        <translation>la loro media</translation>
    </message>
    <message>
        <source>where the start would go on</source>
        <extracomment>Explore&apos;s key, beside a faint dashed line after the unrolled wave&apos;s end: where its start would continue.</extracomment>
        <translation>dove proseguirebbe l’inizio</translation>
    </message>
    <message>
        <source>nodes</source>
        <extracomment>A picture&apos;s key, beside a small filled dot: the wave&apos;s nodes (where it is always zero).</extracomment>
        <translation>nodi</translation>
    </message>
    <message>
        <source>start and end</source>
        <extracomment>Explore&apos;s key, beside a small ring: the unrolled wave&apos;s two ends.</extracomment>
        <translation>inizio e fine</translation>
    </message>
    <message>
        <source>one wavelength λ</source>
        <extracomment>Explore&apos;s key, beside a bracket under the unrolled orbit.</extracomment>
        <translation>una lunghezza d’onda λ</translation>
    </message>
    <message>
        <source>the break at the cut</source>
        <extracomment>A picture&apos;s key, beside a thick line in the cut&apos;s colour: the bar where the wave fails to join.</extracomment>
        <translation>il salto in corrispondenza del taglio</translation>
    </message>
    <message>
        <source>the cut</source>
        <extracomment>A picture&apos;s key, beside a line in the cut&apos;s colour: where the whole wave is cut, for it joins anywhere.</extracomment>
        <translation>il taglio</translation>
    </message>
    <message>
        <source>the level n</source>
        <extracomment>Energy ladder&apos;s key, beside a thick line in the wave&apos;s colour: the level of the n chosen.</extracomment>
        <translation>il livello n</translation>
    </message>
    <message>
        <source>the keys&apos; level</source>
        <extracomment>Energy ladder&apos;s key, beside a dashed frame: the level the keyboard is on.</extracomment>
        <translation>il livello delle frecce</translation>
    </message>
    <message>
        <source>the waves&apos; height out from the orbit</source>
        <extracomment>Two waves: caption over the pictures in the look that draws the waves&apos; heights.</extracomment>
        <translation>l’altezza delle onde, tracciata dall’orbita</translation>
    </message>
    <message>
        <source>the wave&apos;s sign and size as a colour</source>
        <extracomment>Two waves: caption over the pictures in the look that colours a ring by the wave&apos;s sign and size.</extracomment>
        <translation>segno e ampiezza dell’onda come colore</translation>
    </message>
    <message>
        <source>the square&apos;s mean over a period</source>
        <extracomment>Two waves: caption over the pictures in the look that shows the mean of the square over a period.</extracomment>
        <translation>la media del quadrato in un periodo</translation>
    </message>
    <message>
        <source>their sum stands still: its nodes never move</source>
        <extracomment>Two waves: caption; a whole n, both waves and their sum shown.</extracomment>
        <translation>la loro somma sta ferma: i suoi nodi non si muovono mai</translation>
    </message>
    <message>
        <source>each wave breaks at the cut: their sum cannot stand</source>
        <extracomment>Two waves: caption for a non-whole n: each wave jumps at the cut, so their sum is no standing wave.</extracomment>
        <translation>ogni onda si spezza al taglio: la loro somma non può stare ferma</translation>
    </message>
    <message>
        <source>one wave alone runs round: its crests move on</source>
        <extracomment>Two waves: caption when one travelling wave is shown alone.</extracomment>
        <translation>un’onda da sola gira: le sue creste avanzano</translation>
    </message>
    <message>
        <source>running clockwise, half the height</source>
        <extracomment>Two waves&apos; key, beside an orange line: the wave that runs clockwise, half the standing wave&apos;s height.</extracomment>
        <translation>in senso orario, alta la metà</translation>
    </message>
    <message>
        <source>running anticlockwise, half the height</source>
        <extracomment>Two waves&apos; key, beside a dashed blue line: the wave that runs anticlockwise.</extracomment>
        <translation>in senso antiorario, alta la metà</translation>
    </message>
    <message>
        <source>their sum: the standing wave</source>
        <extracomment>Two waves&apos; key, beside a thick line in the wave&apos;s colour.</extracomment>
        <translation>la loro somma: l’onda stazionaria</translation>
    </message>
    <message>
        <source>the marker</source>
        <extracomment>Two waves&apos; key, beside a line: the marker, a fixed angle the trace follows.</extracomment>
        <translation>il segnaposto</translation>
    </message>
    <message>
        <source>outwards</source>
        <extracomment>Two waves&apos; key in the signed-brightness look: the colour where the wave is outside the orbit.</extracomment>
        <translation>verso l’esterno</translation>
    </message>
    <message>
        <source>inwards</source>
        <extracomment>Two waves&apos; key in the signed-brightness look: the colour where the wave is inside the orbit.</extracomment>
        <translation>verso l’interno</translation>
    </message>
    <message>
        <source>outer ring: clockwise</source>
        <extracomment>Two waves&apos; key: the ring outside the orbit shows the clockwise wave.</extracomment>
        <translation>anello esterno: senso orario</translation>
    </message>
    <message>
        <source>on the orbit: their sum</source>
        <extracomment>Two waves&apos; key: the ring on the orbit shows their sum.</extracomment>
        <translation>sull’orbita: la loro somma</translation>
    </message>
    <message>
        <source>inner ring: anticlockwise</source>
        <extracomment>Two waves&apos; key: the ring inside the orbit shows the anticlockwise wave.</extracomment>
        <translation>anello interno: senso antiorario</translation>
    </message>
    <message>
        <source>bright: found often; dark: never</source>
        <extracomment>Two waves&apos; key in the mean-square look: bright where a measurement often finds the electron, dark where never.</extracomment>
        <translation>chiaro: trovato spesso; scuro: mai</translation>
    </message>
    <message>
        <source>the marker over one period</source>
        <extracomment>Two waves: title over the small graph of the wave&apos;s height at the marker over one period.</extracomment>
        <translation>il segnaposto in un periodo</translation>
    </message>
    <message>
        <source>deuterium D (Z = 1)</source>
        <extracomment>The gas&apos;s name: the spectrum&apos;s caption, the energy ladder&apos;s title and the gas menus.</extracomment>
        <translation>deuterio D (Z = 1)</translation>
    </message>
    <message>
        <source>unknown sample</source>
        <extracomment>Spectrum bench: caption of the sample strip whose gas the class must name.</extracomment>
        <translation>campione sconosciuto</translation>
    </message>
    <message>
        <source>a hot gas: bright lines on dark</source>
        <extracomment>Spectrum bench: caption of the emission strip, drawn dark.</extracomment>
        <translation>un gas caldo: righe chiare sullo scuro</translation>
    </message>
    <message>
        <source>white light through a cool gas, its atoms in n = %1: dark lines</source>
        <extracomment>Spectrum bench: caption of the absorption strip. %1: the level the gas&apos;s atoms are in, 1 or 2.</extracomment>
        <translation>luce bianca attraverso un gas freddo, i suoi atomi in n = %1: righe scure</translation>
    </message>
    <message>
        <source>a hot solid: a continuous spectrum, no lines</source>
        <extracomment>Spectrum bench: caption of the continuous strip.</extracomment>
        <translation>un solido caldo: uno spettro continuo, senza righe</translation>
    </message>
    <message>
        <source>wavelength in vacuum, in nm</source>
        <extracomment>Spectrum bench: the axis&apos;s unit, at the top right.</extracomment>
        <translation>lunghezza d’onda nel vuoto, in nm</translation>
    </message>
    <message>
        <source>wavelength in air (in vacuum below 200 nm), in nm</source>
        <extracomment>Spectrum bench: the axis&apos;s unit, at the top right, when air wavelengths are shown.</extracomment>
        <translation>lunghezza d’onda in aria (nel vuoto sotto 200 nm), in nm</translation>
    </message>
    <message>
        <source>all lines drawn alike: this model gives no intensities</source>
        <extracomment>Spectrum bench: note under the strip.</extracomment>
        <translation>tutte le righe disegnate uguali: questo modello non dà intensità</translation>
    </message>
    <message>
        <source>How many nodes does the wave have at n = %1?</source>
        <extracomment>Question (Explore). %1: n, whole.</extracomment>
        <translation>Quanti nodi ha l’onda per n = %1?</translation>
    </message>
    <message>
        <source>%1 nodes: two for each wavelength, 2n.</source>
        <extracomment>Worked answer. %1: the number of nodes.</extracomment>
        <translation>%1 nodi: due per ogni lunghezza d’onda, 2n.</translation>
    </message>
    <message>
        <source>What is the mean of %1 laps at n = %2, as a share of one lap?</source>
        <extracomment>Question (Explore). %1: the number of laps; %2: n.</extracomment>
        <translation>Quanto vale la media di %1 giri per n = %2, come frazione di un giro?</translation>
    </message>
    <message>
        <source>|sin(πnK) / (K·sin πn)| = %1 of one lap.</source>
        <extracomment>Worked answer; K is the number of laps. %1: the mean, such as 0.33.</extracomment>
        <translation>|sin(πnK) / (K·sin πn)| = %1 di un giro.</translation>
    </message>
    <message>
        <source>How far out of step, in wavelengths, does the wave come back at n = %1?</source>
        <extracomment>Question (Explore). %1: n, not whole.</extracomment>
        <translation>Di quante lunghezze d’onda sfasata torna l’onda per n = %1?</translation>
    </message>
    <message>
        <source>%1 of a wavelength: n less the nearest whole number.</source>
        <extracomment>Worked answer. %1: a fraction of a wavelength.</extracomment>
        <translation>%1 di lunghezza d’onda: n meno l’intero più vicino.</translation>
    </message>
    <message>
        <source>Which n makes the mean of %1 laps vanish?</source>
        <extracomment>Question with choices (Explore). %1: the number of laps.</extracomment>
        <translation>Quale n annulla la media di %1 giri?</translation>
    </message>
    <message>
        <source>n = %1: n·K is whole while n is not, so the laps cancel.</source>
        <extracomment>Worked answer; K is the number of laps. %1: n.</extracomment>
        <translation>n = %1: n·K è intero mentre n no, quindi i giri si annullano.</translation>
    </message>
    <message>
        <source>×%1: λ = 2πa₀n/Z grows as n, while the drawn one shrinks.</source>
        <extracomment>Worked answer. %1: the factor; the drawn wavelength is the one on the ring of fixed size.</extracomment>
        <translation>×%1: λ = 2πa₀n/Z cresce come n, mentre quella disegnata si accorcia.</translation>
    </message>
    <message>
        <source>What is the radius of hydrogen&apos;s orbit n = %1, in nm?</source>
        <extracomment>Question (the atom&apos;s numbers). %1: n.</extracomment>
        <translation>Qual è il raggio dell’orbita n = %1 dell’idrogeno, in nm?</translation>
    </message>
    <message>
        <source>r = n²a₀/Z = %1 nm.</source>
        <extracomment>Worked answer. %1: the radius in nm.</extracomment>
        <translation>r = n²a₀/Z = %1 nm.</translation>
    </message>
    <message>
        <source>What is the energy of level %1 of the helium ion He⁺, in eV?</source>
        <extracomment>Question (the atom&apos;s numbers). %1: the level.</extracomment>
        <translation>Qual è l’energia del livello %1 dello ione elio He⁺, in eV?</translation>
    </message>
    <message>
        <source>E = −13.606 eV × Z²/n² = %1 eV: the same as hydrogen&apos;s ground level.</source>
        <extracomment>Worked answer. %1: the energy in eV.</extracomment>
        <translation>E = −13,606 eV × Z²/n² = %1 eV: la stessa del livello fondamentale dell’idrogeno.</translation>
    </message>
    <message>
        <source>%1°: the nodes lie at (2k + 1)·180°/2n.</source>
        <extracomment>Worked answer. %1: the angle in degrees.</extracomment>
        <translation>%1°: i nodi stanno a (2k + 1)·180°/2n.</translation>
    </message>
    <message>
        <source>Which jump of hydrogen gives light of %1 nm in air?</source>
        <extracomment>Question with choices (Spectrum bench). %1: a wavelength in nm.</extracomment>
        <translation>Quale salto dell’idrogeno dà luce di %1 nm in aria?</translation>
    </message>
    <message>
        <source>n = %1 → %2: %3 nm in air.</source>
        <extracomment>Worked answer. %1, %2: the levels; %3: the wavelength in nm.</extracomment>
        <translation>n = %1 → %2: %3 nm in aria.</translation>
    </message>
    <message>
        <source>How many visible lines does a cool hydrogen gas with its atoms in n = 1 take out of white light?</source>
        <extracomment>Question (Spectrum bench).</extracomment>
        <translation>Quante righe visibili toglie dalla luce bianca un gas di idrogeno freddo con i suoi atomi in n = 1?</translation>
    </message>
    <message>
        <source>%1: its lines are Lyman&apos;s, all in the ultraviolet.</source>
        <extracomment>Worked answer. %1: the number of lines, 0.</extracomment>
        <translation>%1: le sue righe sono quelle di Lyman, tutte nell’ultravioletto.</translation>
    </message>
    <message>
        <source>By how many nm is deuterium&apos;s Hα shorter than hydrogen&apos;s, in air?</source>
        <extracomment>Question (Spectrum bench). Hα is the line of the jump 3 → 2.</extracomment>
        <translation>Di quanti nm la riga Hα del deuterio è più corta di quella dell’idrogeno, in aria?</translation>
    </message>
    <message>
        <source>%1 nm: the heavier deuteron recoils less.</source>
        <extracomment>Worked answer. %1: the shift in nm. The deuteron is deuterium&apos;s nucleus.</extracomment>
        <translation>%1 nm: il deutone, più pesante, rincula meno.</translation>
    </message>
    <message>
        <source>Which line of the helium ion He⁺ lies within 0.3 nm of hydrogen&apos;s Hα?</source>
        <extracomment>Question with choices (Spectrum bench).</extracomment>
        <translation>Quale riga dello ione elio He⁺ cade a meno di 0,3 nm dalla Hα dell’idrogeno?</translation>
    </message>
    <message>
        <source>n = %1 → %2 of He⁺, at %3 nm in air.</source>
        <extracomment>Worked answer. %1, %2: the levels; %3: the wavelength in nm.</extracomment>
        <translation>n = %1 → %2 di He⁺, a %3 nm in aria.</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <extracomment>A choice of a question: a jump between two levels. %1: upper; %2: lower.</extracomment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Worksheet: why n must be whole</source>
        <extracomment>Title of a printed worksheet, and of the lesson&apos;s sheet in the page.</extracomment>
        <translation>Scheda: perché n deve essere intero</translation>
    </message>
    <message>
        <source>Worksheet: two waves make one</source>
        <extracomment>Title of a printed worksheet, and of the lesson&apos;s sheet in the page.</extracomment>
        <translation>Scheda: due onde ne fanno una</translation>
    </message>
    <message>
        <source>Worksheet: the spectrum bench</source>
        <extracomment>Title of a printed worksheet, and of the lesson&apos;s sheet in the page.</extracomment>
        <translation>Scheda: il banco degli spettri</translation>
    </message>
    <message>
        <source>Worksheet: the atom&apos;s numbers</source>
        <extracomment>Title of a printed worksheet, and of the lesson&apos;s sheet in the page.</extracomment>
        <translation>Scheda: i numeri dell’atomo</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Worksheet: before a line where the student writes their name.</extracomment>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Predict first, then check in the program.</source>
        <extracomment>Worksheet: over the questions.</extracomment>
        <translation>Prima prevedi, poi verifica nel programma.</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>Worksheet: added to the title of the sheet with the worked answers.</extracomment>
        <translation>Soluzioni</translation>
    </message>
    <message>
        <source>the atom&apos;s jump</source>
        <extracomment>Energy ladder&apos;s key, beside an arrow: the atom jumps between two levels (the photon carries the energy).</extracomment>
        <translation>il salto dell’atomo</translation>
    </message>
    <message>
        <source>By what factor does the electron&apos;s wavelength in hydrogen grow from n = %1 to n = %2?</source>
        <extracomment>Question (the atom&apos;s numbers): the electron wave&apos;s wavelength, not the light&apos;s. %1, %2: two levels.</extracomment>
        <translation>Di quale fattore cresce la lunghezza d’onda dell’elettrone nell’atomo di idrogeno da n = %1 a n = %2?</translation>
    </message>
    <message>
        <source>At n = %1, at what angle from 3 o&apos;clock (the marker&apos;s 0°), in degrees, is the first node?</source>
        <extracomment>Question (Two waves): the angle runs clockwise from 3 o&apos;clock, where the marker&apos;s slider starts. %1: n.</extracomment>
        <translation>Per n = %1, a quale angolo dalle ore 3 (lo 0° del segnaposto), in gradi, si trova il primo nodo?</translation>
    </message>
    <message>
        <source>The standing wave is A high, so each travelling wave is A/2. What is the mean square of one travelling wave over a period, in units of A²?</source>
        <extracomment>Question (Two waves): A is the standing wave&apos;s height; each travelling wave is half of it.</extracomment>
        <translation>L’onda stazionaria è alta A, quindi ogni onda progressiva è alta A/2. Quanto vale il quadrato medio di un’onda progressiva in un periodo, in unità di A²?</translation>
    </message>
    <message>
        <source>(½)²·½ = %1, the same all round: an even ring, not a path. The mean pictures a classical wave; a stationary state&apos;s |ψ|² does not breathe.</source>
        <extracomment>Worked answer. %1: the mean square, 0.125. |ψ|² is the square of the wave function.</extracomment>
        <translation>(½)²·½ = %1, uguale dappertutto: un anello uniforme, non una traiettoria. Questa media rappresenta un’onda classica; il |ψ|² di uno stato stazionario non respira.</translation>
    </message>
    <message>
        <source>What angular momentum, in ħ, does the clockwise wave carry at n = %1? Count anticlockwise, as you see it, as positive.</source>
        <extracomment>Question (Two waves). %1: n. The usual sign: anticlockwise as the viewer sees it is positive.</extracomment>
        <translation>Che momento angolare, in ħ, porta l’onda che gira in senso orario per n = %1? Conta come positivo il senso antiorario, come lo vedi tu.</translation>
    </message>
    <message>
        <source>L = %1ħ: seen from the front, with the axis towards you, clockwise is negative; the anticlockwise wave carries the opposite.</source>
        <extracomment>Worked answer. %1: L in ħ with its sign, such as −4.</extracomment>
        <translation>L = %1ħ: visto di fronte, con l’asse verso di te, il senso orario è negativo; l’onda che gira in senso antiorario porta il momento opposto.</translation>
    </message>
    <message>
        <source>2πr = n·λ holds only for whole n: no orbit has n = %1</source>
        <extracomment>Explore: caption over the unrolled orbit when n is not whole (no real orbit, so no size in nm). %1: n.</extracomment>
        <translation>2πr = n·λ vale solo per n intero: nessuna orbita ha n = %1</translation>
    </message>
    <message>
        <source>orbit to scale (r grows as n²); the wave&apos;s height is not</source>
        <extracomment>Explore: small note under the ring and the unrolled orbit when they are drawn to scale.</extracomment>
        <translation>orbita in scala (r cresce come n²); l’altezza dell’onda no</translation>
    </message>
    <message numerus="yes">
        <source>%n lap(s) of the wave</source>
        <extracomment>Read by screen readers only (the picture&apos;s description). %n: the laps drawn.</extracomment>
        <translation>
            <numerusform>%n giro dell’onda</numerusform>
            <numerusform>%n giri dell’onda</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n node(s)</source>
        <extracomment>Read by screen readers only (the picture&apos;s description). %n: the wave&apos;s nodes.</extracomment>
        <translation>
            <numerusform>%n nodo</numerusform>
            <numerusform>%n nodi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 % unrolled</source>
        <extracomment>Read by screen readers only: how far the ring is opened into a line. %1: per cent, 0 to 100.</extracomment>
        <translation>srotolata al %1 per cento</translation>
    </message>
    <message>
        <source>the marker at %1°</source>
        <extracomment>Read by screen readers only (Two waves). %1: the marker&apos;s angle in degrees.</extracomment>
        <translation>il segnaposto a %1°</translation>
    </message>
    <message>
        <source>each wave&apos;s height at the marker</source>
        <extracomment>Two waves&apos; key, beside a dot: the coloured dots where the marker crosses each wave.</extracomment>
        <translation>l’altezza di ogni onda al segnaposto</translation>
    </message>
    <message>
        <source>time 0</source>
        <extracomment>Two waves: under the left end of the small graph of the height at the marker.</extracomment>
        <translation>tempo 0</translation>
    </message>
    <message>
        <source>one period later</source>
        <extracomment>Two waves: under the right end of the same graph, one period after its left end.</extracomment>
        <translation>un periodo dopo</translation>
    </message>
    <message>
        <source>the breathing pictures a classical wave: a stationary state&apos;s |ψ|² does not breathe</source>
        <extracomment>Two waves: note in the mean-square look. |ψ|² is the square of the wave function; a stationary state&apos;s is constant in time.</extracomment>
        <translation>il respiro rappresenta un’onda classica: il |ψ|² di uno stato stazionario non respira</translation>
    </message>
    <message>
        <source>hydrogen&apos;s levels</source>
        <extracomment>Energy ladder of He⁺ or Li²⁺: under the short grey ticks at hydrogen&apos;s levels, for comparison.</extracomment>
        <translation>i livelli dell’idrogeno</translation>
    </message>
    <message>
        <source>a hot gas: light only at its lines</source>
        <extracomment>Spectrum bench: caption of the emission strip when it is drawn on white (projector, paper).</extracomment>
        <translation>un gas caldo: luce solo alle sue righe</translation>
    </message>
    <message>
        <source>orbits n = 1 to %1 at their true sizes</source>
        <extracomment>Orbits to scale: title. %1: the largest n drawn.</extracomment>
        <translation>le orbite da n = 1 a %1 nelle loro dimensioni reali</translation>
    </message>
    <message>
        <source>+%1ħ is right too with the axis into the screen, the way the program&apos;s angles run (clockwise).</source>
        <extracomment>A second right answer, with the other sign convention. %1: n.</extracomment>
        <translation>Anche +%1ħ è giusto con l’asse verso l’interno dello schermo, come girano gli angoli del programma (in senso orario).</translation>
    </message>
    <message>
        <source>Why n must be whole</source>
        <translation>Perché n deve essere intero</translation>
    </message>
    <message>
        <source>The atom&apos;s numbers</source>
        <translation>I numeri dell’atomo</translation>
    </message>
    <message>
        <source>Two waves make one</source>
        <translation>Due onde ne fanno una</translation>
    </message>
    <message>
        <source>The spectrum bench</source>
        <translation>Il banco degli spettri</translation>
    </message>
    <message>
        <source>Quantum number n</source>
        <translation>Numero quantico n</translation>
    </message>
    <message>
        <source>the wavelengths that fit round the orbit</source>
        <translation>le lunghezze d’onda che stanno sull’orbita</translation>
    </message>
    <message>
        <source>Cut θ₀</source>
        <translation>Taglio θ₀</translation>
    </message>
    <message>
        <source>where the wave starts, in degrees clockwise from the right of the centre</source>
        <translation>dove inizia l’onda, in gradi in senso orario dalla destra del centro</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Giri</translation>
    </message>
    <message>
        <source>the laps drawn round the orbit</source>
        <translation>i giri disegnati attorno all’orbita</translation>
    </message>
    <message>
        <source>Mean of the laps</source>
        <translation>Media dei giri</translation>
    </message>
    <message>
        <source>also draw the mean of the laps</source>
        <translation>disegnare anche la media dei giri</translation>
    </message>
    <message>
        <source>Unroll</source>
        <translation>Srotolare</translation>
    </message>
    <message>
        <source>how far the orbit is laid straight, 0 the ring and 1 a straight line</source>
        <translation>quanto l’orbita è raddrizzata, 0 l’anello e 1 una retta</translation>
    </message>
    <message>
        <source>Nuclear charge Z</source>
        <translation>Carica nucleare Z</translation>
    </message>
    <message>
        <source>the atom: 1 hydrogen, 2 the helium ion He⁺, 3 the lithium ion Li²⁺</source>
        <translation>l’atomo: 1 idrogeno, 2 lo ione elio He⁺, 3 lo ione litio Li²⁺</translation>
    </message>
    <message>
        <source>Ring to scale</source>
        <translation>Anello in scala</translation>
    </message>
    <message>
        <source>the ring&apos;s radius follows n², as the orbit&apos;s does</source>
        <translation>il raggio dell’anello segue n², come quello dell’orbita</translation>
    </message>
    <message>
        <source>Energy ladder</source>
        <translation>Scala delle energie</translation>
    </message>
    <message>
        <source>show the energy levels with the light of a jump</source>
        <translation>mostrare i livelli di energia con la luce di un salto</translation>
    </message>
    <message>
        <source>Jump from level</source>
        <translation>Salto dal livello</translation>
    </message>
    <message>
        <source>the level the electron jumps from</source>
        <translation>il livello da cui salta l’elettrone</translation>
    </message>
    <message>
        <source>Jump to level</source>
        <translation>Salto al livello</translation>
    </message>
    <message>
        <source>the level the electron jumps to</source>
        <translation>il livello a cui salta l’elettrone</translation>
    </message>
    <message>
        <source>Level n</source>
        <translation>Livello n</translation>
    </message>
    <message>
        <source>the level and the orbit shown in the wave&apos;s colour</source>
        <translation>il livello e l’orbita mostrati nel colore dell’onda</translation>
    </message>
    <message>
        <source>Level under the keys</source>
        <translation>Livello sotto i tasti</translation>
    </message>
    <message>
        <source>the level the arrow keys are on</source>
        <translation>il livello su cui sono i tasti freccia</translation>
    </message>
    <message>
        <source>Waves shown</source>
        <translation>Onde mostrate</translation>
    </message>
    <message>
        <source>the waves drawn, listed with commas</source>
        <translation>le onde disegnate, separate da virgole</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Rappresentazione</translation>
    </message>
    <message>
        <source>how the waves are drawn</source>
        <translation>come sono disegnate le onde</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Indicatore</translation>
    </message>
    <message>
        <source>the marker&apos;s angle, in degrees clockwise from the cut</source>
        <translation>l’angolo dell’indicatore, in gradi in senso orario dal taglio</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>the gas whose light is shown</source>
        <translation>il gas di cui si mostra la luce</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Sorgente</translation>
    </message>
    <message>
        <source>where the light comes from</source>
        <translation>da dove viene la luce</translation>
    </message>
    <message>
        <source>Atoms in level</source>
        <translation>Atomi nel livello</translation>
    </message>
    <message>
        <source>the level a cool gas&apos;s atoms are in</source>
        <translation>il livello in cui si trovano gli atomi di un gas freddo</translation>
    </message>
    <message>
        <source>Wavelengths in air</source>
        <translation>Lunghezze d’onda in aria</translation>
    </message>
    <message>
        <source>wavelengths in air from 200 nm up, in vacuum below</source>
        <translation>lunghezze d’onda in aria da 200 nm in su, nel vuoto sotto</translation>
    </message>
    <message>
        <source>From (nm)</source>
        <translation>Da (nm)</translation>
    </message>
    <message>
        <source>the shortest wavelength shown, in nm</source>
        <translation>la lunghezza d’onda più corta mostrata, in nm</translation>
    </message>
    <message>
        <source>To (nm)</source>
        <translation>A (nm)</translation>
    </message>
    <message>
        <source>the longest wavelength shown, in nm</source>
        <translation>la lunghezza d’onda più lunga mostrata, in nm</translation>
    </message>
    <message>
        <source>Picked line&apos;s upper level</source>
        <translation>Livello superiore della riga scelta</translation>
    </message>
    <message>
        <source>the upper level of the line picked on the strip</source>
        <translation>il livello superiore della riga scelta sulla striscia</translation>
    </message>
    <message>
        <source>Picked line&apos;s lower level</source>
        <translation>Livello inferiore della riga scelta</translation>
    </message>
    <message>
        <source>the lower level of the line picked on the strip</source>
        <translation>il livello inferiore della riga scelta sulla striscia</translation>
    </message>
    <message>
        <source>Gas named</source>
        <translation>Gas indicato</translation>
    </message>
    <message>
        <source>name the gas on the strip; an unknown sample is not named</source>
        <translation>indicare il gas sulla striscia; un campione sconosciuto non è indicato</translation>
    </message>
    <message>
        <source>emission: a hot gas</source>
        <translation>emissione: un gas caldo</translation>
    </message>
    <message>
        <source>absorption: white light through a cool gas</source>
        <translation>assorbimento: luce bianca attraverso un gas freddo</translation>
    </message>
    <message>
        <source>continuous: a hot solid</source>
        <translation>continuo: un solido caldo</translation>
    </message>
    <message>
        <source>%1 and %2 go together: give both or neither</source>
        <translation>%1 e %2 vanno insieme: indicarli entrambi o nessuno</translation>
    </message>
    <message>
        <source>%1 and %2 must be two different levels, not both %3</source>
        <translation>%1 e %2 devono essere due livelli diversi, non entrambi %3</translation>
    </message>
    <message>
        <source>%2 must be at least %3 nm above %1, not %4 and %5</source>
        <translation>%2 deve superare %1 di almeno %3 nm, non %4 e %5</translation>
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
        <translation>libero</translation>
    </message>
    <message numerus="yes">
        <source>n = %n: %n whole wavelength(s) round the orbit</source>
        <translation>
            <numerusform>n = %n: %n lunghezza d’onda intera lungo l’orbita</numerusform>
            <numerusform>n = %n: %n lunghezze d’onda intere lungo l’orbita</numerusform>
        </translation>
    </message>
    <message>
        <source>lives %1 ns on average</source>
        <translation>vita media: %1 ns</translation>
    </message>
    <message>
        <source>lives %1 µs on average</source>
        <translation>vita media: %1 µs</translation>
    </message>
    <message>
        <source>lives %1 ms on average</source>
        <translation>vita media: %1 ms</translation>
    </message>
    <message>
        <source>lives %1 s on average</source>
        <translation>vita media: %1 s</translation>
    </message>
    <message>
        <source>the ground state: it stays until something strikes it</source>
        <translation>lo stato fondamentale: l’atomo ci resta finché qualcosa lo colpisce</translation>
    </message>
    <message>
        <source>no single photon can take it to 1s: it waits, then gives off two</source>
        <translation>nessun fotone da solo può portarlo in 1s: aspetta, poi ne emette due</translation>
    </message>
    <message>
        <source>ionised: the electron has left the atom</source>
        <translation>ionizzato: l’elettrone ha lasciato l’atomo</translation>
    </message>
    <message>
        <source>shown slowed down; the times are the real ones</source>
        <translation>mostrato al rallentatore; i tempi sono quelli reali</translation>
    </message>
    <message>
        <source>an electron of %1 eV lifts it by %2 eV and keeps %3 eV</source>
        <translation>un elettrone di %1 eV lo solleva di %2 eV e conserva %3 eV</translation>
    </message>
    <message>
        <source>gives off two photons, %1 eV and %2 eV: a continuum, not a line</source>
        <translation>emette due fotoni, %1 eV e %2 eV: un continuo, non una riga</translation>
    </message>
    <message>
        <source>a photon of %1 eV frees the electron: it leaves with %2 eV</source>
        <translation>un fotone di %1 eV libera l’elettrone: se ne va con %2 eV</translation>
    </message>
    <message>
        <source>an electron of %1 eV frees the atom&apos;s electron and keeps %2 eV</source>
        <translation>un elettrone di %1 eV libera l’elettrone dell’atomo e conserva %2 eV</translation>
    </message>
    <message>
        <source>catches an electron of %1 eV and gives off %2 eV</source>
        <translation>cattura un elettrone di %1 eV ed emette %2 eV</translation>
    </message>
    <message>
        <source>the atom&apos;s state</source>
        <translation>lo stato dell’atomo</translation>
    </message>
    <message>
        <source>a photon taken in</source>
        <translation>un fotone assorbito</translation>
    </message>
    <message>
        <source>lifted by an electron</source>
        <translation>sollevato da un elettrone</translation>
    </message>
    <message>
        <source>a photon given off</source>
        <translation>un fotone emesso</translation>
    </message>
    <message>
        <source>two photons at once</source>
        <translation>due fotoni insieme</translation>
    </message>
    <message>
        <source>freed: the electron leaves</source>
        <translation>liberato: l’elettrone se ne va</translation>
    </message>
    <message>
        <source>caught again: a photon given off</source>
        <translation>ricatturato: un fotone emesso</translation>
    </message>
    <message>
        <source>photons, λ = %1 nm in vacuum</source>
        <translation>fotoni, λ = %1 nm nel vuoto</translation>
    </message>
    <message>
        <source>photons, λ = %1 nm in air</source>
        <translation>fotoni, λ = %1 nm in aria</translation>
    </message>
    <message>
        <source>white light, %1 to %2 nm</source>
        <translation>luce bianca, da %1 a %2 nm</translation>
    </message>
    <message>
        <source>electrons of %1 eV</source>
        <translation>elettroni di %1 eV</translation>
    </message>
    <message numerus="yes">
        <source>straight through: %n particle(s)</source>
        <translation>
            <numerusform>dritto: %n particella</numerusform>
            <numerusform>dritto: %n particelle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>to the side: %n photon(s)</source>
        <translation>
            <numerusform>di lato: %n fotone</numerusform>
            <numerusform>di lato: %n fotoni</numerusform>
        </translation>
    </message>
    <message>
        <source>a photon, in its colour</source>
        <translation>un fotone, nel suo colore</translation>
    </message>
    <message>
        <source>a photon the eye cannot see</source>
        <translation>un fotone che l’occhio non vede</translation>
    </message>
    <message>
        <source>an electron</source>
        <translation>un elettrone</translation>
    </message>
    <message numerus="yes">
        <source>what the atom gives off, counted: %n photon(s)</source>
        <translation>
            <numerusform>ciò che l’atomo emette, contato: %n fotone</numerusform>
            <numerusform>ciò che l’atomo emette, contato: %n fotoni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>what passes straight through, counted: %n photon(s)</source>
        <translation>
            <numerusform>ciò che passa dritto, contato: %n fotone</numerusform>
            <numerusform>ciò che passa dritto, contato: %n fotoni</numerusform>
        </translation>
    </message>
    <message>
        <source>line heights are counts: %1 at the top of the strip</source>
        <translation>altezza delle righe = numero di fotoni: %1 in cima alla striscia</translation>
    </message>
    <message>
        <source>the detector&apos;s resolution: %1 nm</source>
        <translation>risoluzione del rivelatore: %1 nm</translation>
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
            <numerusform>da %n riga: R = %2 ± %3 m⁻¹</numerusform>
            <numerusform>da %n righe: R = %2 ± %3 m⁻¹</numerusform>
        </translation>
    </message>
    <message>
        <source>the model&apos;s R for this gas, R∞·μ/mₑ: %1 m⁻¹</source>
        <translation>la R del modello per questo gas, R∞·μ/mₑ: %1 m⁻¹</translation>
    </message>
    <message>
        <source>air makes the wavelengths shorter by about 0.03 %, so R comes out that much too high</source>
        <translation>l’aria accorcia le lunghezze d’onda di circa lo 0,03 %, quindi R risulta altrettanto troppo alta</translation>
    </message>
    <message>
        <source>count the lines of two jumps or more to test the straight line</source>
        <translation>conta le righe di due salti o più per mettere alla prova la retta</translation>
    </message>
</context>
</TS>
