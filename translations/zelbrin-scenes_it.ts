<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>zelbrin-scenes</name>
    <message>
        <source>allowed orbit</source>
        <translation>orbita permessa</translation>
    </message>
    <message>
        <source>not an allowed orbit</source>
        <translation>orbita non permessa</translation>
    </message>
    <message>
        <source>comes back in step: the wave joins itself</source>
        <translation>torna in fase: l’onda si richiude</translation>
    </message>
    <message>
        <source>comes back half a wavelength out of step</source>
        <translation>torna sfasata di mezza lunghezza d’onda</translation>
    </message>
    <message>
        <source>comes back %1 of a wavelength out of step</source>
        <translation>torna sfasata di %1 lunghezze d’onda</translation>
    </message>
    <message>
        <source>radius and height of the wave not to scale</source>
        <translation>raggio e altezza dell’onda non in scala</translation>
    </message>
    <message>
        <source>model</source>
        <translation>modello</translation>
    </message>
    <message numerus="yes">
        <source>mean of %n lap(s): %2 × one lap</source>
        <translation>
            <numerusform>media di %n giro: %2 × un giro</numerusform>
            <numerusform>media di %n giri: %2 × un giro</numerusform>
        </translation>
    </message>
    <message>
        <source>2πr = n·λ: %1 nm = %2 × %3 nm</source>
        <translation>2πr = n·λ: %1&#xa0;nm = %2 × %3&#xa0;nm</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 λ</source>
        <translation>%1 λ</translation>
    </message>
    <message>
        <source>start</source>
        <translation>inizio</translation>
    </message>
    <message>
        <source>end</source>
        <translation>fine</translation>
    </message>
    <message>
        <source>hydrogen H (Z = 1)</source>
        <translation>idrogeno H (Z = 1)</translation>
    </message>
    <message>
        <source>helium ion He⁺ (Z = 2)</source>
        <translation>ione elio He⁺ (Z = 2)</translation>
    </message>
    <message>
        <source>lithium ion Li²⁺ (Z = 3)</source>
        <translation>ione litio Li²⁺ (Z = 3)</translation>
    </message>
    <message>
        <source>n = %1</source>
        <translation>n = %1</translation>
    </message>
    <message>
        <source>n = ∞</source>
        <translation>n = ∞</translation>
    </message>
    <message>
        <source>%1 eV</source>
        <translation>%1&#xa0;eV</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>the top, magnified %1×</source>
        <translation>la cima, ingrandita %1×</translation>
    </message>
    <message>
        <source>n = %1 → %2: gives off a photon of %3 eV</source>
        <translation>n = %1 → %2: emette un fotone di %3&#xa0;eV</translation>
    </message>
    <message>
        <source>n = %1 → %2: takes in a photon of %3 eV</source>
        <translation>n = %1 → %2: assorbe un fotone di %3&#xa0;eV</translation>
    </message>
    <message>
        <source>λ = %1 nm in vacuum</source>
        <translation>λ = %1&#xa0;nm nel vuoto</translation>
    </message>
    <message>
        <source>λ = %1 nm in air</source>
        <translation>λ = %1&#xa0;nm in aria</translation>
    </message>
    <message>
        <source>Lyman series</source>
        <translation>serie di Lyman</translation>
    </message>
    <message>
        <source>Balmer series</source>
        <translation>serie di Balmer</translation>
    </message>
    <message>
        <source>Paschen series</source>
        <translation>serie di Paschen</translation>
    </message>
    <message>
        <source>Brackett series</source>
        <translation>serie di Brackett</translation>
    </message>
    <message>
        <source>Pfund series</source>
        <translation>serie di Pfund</translation>
    </message>
    <message>
        <source>Humphreys series</source>
        <translation>serie di Humphreys</translation>
    </message>
    <message>
        <source>ultraviolet</source>
        <translation>ultravioletto</translation>
    </message>
    <message>
        <source>visible</source>
        <translation>visibile</translation>
    </message>
    <message>
        <source>infrared</source>
        <translation>infrarosso</translation>
    </message>
    <message>
        <source>%1 nm</source>
        <translation>%1&#xa0;nm</translation>
    </message>
    <message>
        <source>pick two levels to see the light of a jump</source>
        <translation>scegli due livelli per vedere la luce di un salto</translation>
    </message>
    <message>
        <source>the ring is not to scale; this is</source>
        <translation>l’anello non è in scala; questo sì</translation>
    </message>
    <message>
        <source>n = %1: r = %2 nm, λ = 2πr/n = %3 nm</source>
        <translation>n = %1: r = %2&#xa0;nm, λ = 2πr/n = %3&#xa0;nm</translation>
    </message>
    <message>
        <source>the break</source>
        <translation>il salto</translation>
    </message>
    <message>
        <source>joins here — wherever you cut</source>
        <translation>si richiude qui, ovunque si tagli</translation>
    </message>
    <message>
        <source>λ = %1 µm in vacuum</source>
        <translation>λ = %1&#xa0;µm nel vuoto</translation>
    </message>
    <message>
        <source>λ = %1 µm in air</source>
        <translation>λ = %1&#xa0;µm in aria</translation>
    </message>
    <message>
        <source>the wave</source>
        <translation>l’onda</translation>
    </message>
    <message>
        <source>the orbit</source>
        <translation>l’orbita</translation>
    </message>
    <message>
        <source>the orbit, dashed: not allowed</source>
        <translation>l’orbita, tratteggiata: non permessa</translation>
    </message>
    <message>
        <source>further laps, fading</source>
        <translation>giri successivi, sempre più tenui</translation>
    </message>
    <message>
        <source>their mean</source>
        <translation>la loro media</translation>
    </message>
    <message>
        <source>where the start would go on</source>
        <translation>dove proseguirebbe l’inizio</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>nodi</translation>
    </message>
    <message>
        <source>start and end</source>
        <translation>inizio e fine</translation>
    </message>
    <message>
        <source>one wavelength λ</source>
        <translation>una lunghezza d’onda λ</translation>
    </message>
    <message>
        <source>the break at the cut</source>
        <translation>il salto in corrispondenza del taglio</translation>
    </message>
    <message>
        <source>the cut</source>
        <translation>il taglio</translation>
    </message>
    <message>
        <source>the level n</source>
        <translation>il livello n</translation>
    </message>
    <message>
        <source>the keys&apos; level</source>
        <translation>il livello delle frecce</translation>
    </message>
    <message>
        <source>the photon&apos;s jump</source>
        <translation>il salto del fotone</translation>
    </message>
    <message>
        <source>the waves&apos; height out from the orbit</source>
        <translation>l’altezza delle onde, tracciata dall’orbita</translation>
    </message>
    <message>
        <source>the wave&apos;s sign and size as a colour</source>
        <translation>segno e ampiezza dell’onda come colore</translation>
    </message>
    <message>
        <source>the square&apos;s mean over a period</source>
        <translation>la media del quadrato in un periodo</translation>
    </message>
    <message>
        <source>their sum stands still: its nodes never move</source>
        <translation>la loro somma sta ferma: i suoi nodi non si muovono mai</translation>
    </message>
    <message>
        <source>each wave breaks at the cut: their sum cannot stand</source>
        <translation>ogni onda si spezza al taglio: la loro somma non può stare ferma</translation>
    </message>
    <message>
        <source>one wave alone runs round: its crests move on</source>
        <translation>un’onda da sola gira: le sue creste avanzano</translation>
    </message>
    <message>
        <source>running clockwise, half the height</source>
        <translation>in senso orario, alta la metà</translation>
    </message>
    <message>
        <source>running anticlockwise, half the height</source>
        <translation>in senso antiorario, alta la metà</translation>
    </message>
    <message>
        <source>their sum: the standing wave</source>
        <translation>la loro somma: l’onda stazionaria</translation>
    </message>
    <message>
        <source>the marker</source>
        <translation>il segnaposto</translation>
    </message>
    <message>
        <source>outwards</source>
        <translation>verso l’esterno</translation>
    </message>
    <message>
        <source>inwards</source>
        <translation>verso l’interno</translation>
    </message>
    <message>
        <source>outer ring: clockwise</source>
        <translation>anello esterno: senso orario</translation>
    </message>
    <message>
        <source>on the orbit: their sum</source>
        <translation>sull’orbita: la loro somma</translation>
    </message>
    <message>
        <source>inner ring: anticlockwise</source>
        <translation>anello interno: senso antiorario</translation>
    </message>
    <message>
        <source>bright: found often; dark: never</source>
        <translation>chiaro: trovato spesso; scuro: mai</translation>
    </message>
    <message>
        <source>the marker over one period</source>
        <translation>il segnaposto in un periodo</translation>
    </message>
    <message>
        <source>deuterium D (Z = 1)</source>
        <translation>deuterio D (Z = 1)</translation>
    </message>
    <message>
        <source>unknown sample</source>
        <translation>campione sconosciuto</translation>
    </message>
    <message>
        <source>a hot gas: bright lines on dark</source>
        <translation>un gas caldo: righe chiare sullo scuro</translation>
    </message>
    <message>
        <source>white light through a cool gas, its atoms in n = %1: dark lines</source>
        <translation>luce bianca attraverso un gas freddo, i suoi atomi in n = %1: righe scure</translation>
    </message>
    <message>
        <source>a hot solid: a continuous spectrum, no lines</source>
        <translation>un solido caldo: uno spettro continuo, senza righe</translation>
    </message>
    <message>
        <source>wavelength in vacuum, in nm</source>
        <translation>lunghezza d’onda nel vuoto, in nm</translation>
    </message>
    <message>
        <source>wavelength in air (in vacuum below 200 nm), in nm</source>
        <translation>lunghezza d’onda in aria (nel vuoto sotto 200 nm), in nm</translation>
    </message>
    <message>
        <source>all lines drawn alike: this model gives no intensities</source>
        <translation>tutte le righe disegnate uguali: questo modello non dà intensità</translation>
    </message>
    <message>
        <source>How many nodes does the wave have at n = %1?</source>
        <translation>Quanti nodi ha l’onda per n = %1?</translation>
    </message>
    <message>
        <source>%1 nodes: two for each wavelength, 2n.</source>
        <translation>%1 nodi: due per ogni lunghezza d’onda, 2n.</translation>
    </message>
    <message>
        <source>What is the mean of %1 laps at n = %2, as a share of one lap?</source>
        <translation>Quanto vale la media di %1 giri per n = %2, come frazione di un giro?</translation>
    </message>
    <message>
        <source>|sin(πnK) / (K·sin πn)| = %1 of one lap.</source>
        <translation>|sin(πnK) / (K·sin πn)| = %1 di un giro.</translation>
    </message>
    <message>
        <source>How far out of step, in wavelengths, does the wave come back at n = %1?</source>
        <translation>Di quante lunghezze d’onda sfasata torna l’onda per n = %1?</translation>
    </message>
    <message>
        <source>%1 of a wavelength: n less the nearest whole number.</source>
        <translation>%1 di lunghezza d’onda: n meno l’intero più vicino.</translation>
    </message>
    <message>
        <source>Which n makes the mean of %1 laps vanish?</source>
        <translation>Quale n annulla la media di %1 giri?</translation>
    </message>
    <message>
        <source>n = %1: n·K is whole while n is not, so the laps cancel.</source>
        <translation>n = %1: n·K è intero mentre n no, quindi i giri si annullano.</translation>
    </message>
    <message>
        <source>By what factor does hydrogen&apos;s real wavelength grow from n = %1 to n = %2?</source>
        <translation>Di quale fattore cresce la lunghezza d’onda reale dell’idrogeno da n = %1 a n = %2?</translation>
    </message>
    <message>
        <source>×%1: λ = 2πa₀n/Z grows as n, while the drawn one shrinks.</source>
        <translation>×%1: λ = 2πa₀n/Z cresce come n, mentre quella disegnata si accorcia.</translation>
    </message>
    <message>
        <source>What is the radius of hydrogen&apos;s orbit n = %1, in nm?</source>
        <translation>Qual è il raggio dell’orbita n = %1 dell’idrogeno, in nm?</translation>
    </message>
    <message>
        <source>r = n²a₀/Z = %1 nm.</source>
        <translation>r = n²a₀/Z = %1 nm.</translation>
    </message>
    <message>
        <source>What is the energy of level %1 of the helium ion He⁺, in eV?</source>
        <translation>Qual è l’energia del livello %1 dello ione elio He⁺, in eV?</translation>
    </message>
    <message>
        <source>E = −13.606 eV × Z²/n² = %1 eV: the same as hydrogen&apos;s ground level.</source>
        <translation>E = −13,606 eV × Z²/n² = %1 eV: la stessa del livello fondamentale dell’idrogeno.</translation>
    </message>
    <message>
        <source>At n = %1, at what angle from the cut, in degrees, is the first node?</source>
        <translation>Per n = %1, a quale angolo dal taglio, in gradi, si trova il primo nodo?</translation>
    </message>
    <message>
        <source>%1°: the nodes lie at (2k + 1)·180°/2n.</source>
        <translation>%1°: i nodi stanno a (2k + 1)·180°/2n.</translation>
    </message>
    <message>
        <source>What is the mean square of one travelling wave over a period, in units of A²?</source>
        <translation>Quanto vale il quadrato medio di un’onda progressiva in un periodo, in unità di A²?</translation>
    </message>
    <message>
        <source>(½)²·½ = %1, the same all round: an even ring, not a path.</source>
        <translation>(½)²·½ = %1, uguale dappertutto: un anello uniforme, non un percorso.</translation>
    </message>
    <message>
        <source>What angular momentum, in ħ, does the clockwise wave carry at n = %1?</source>
        <translation>Che momento angolare, in ħ, porta l’onda in senso orario per n = %1?</translation>
    </message>
    <message>
        <source>L = +%1ħ; the anticlockwise wave carries the opposite.</source>
        <translation>L = +%1ħ; l’onda in senso antiorario porta l’opposto.</translation>
    </message>
    <message>
        <source>Which jump of hydrogen gives light of %1 nm in air?</source>
        <translation>Quale salto dell’idrogeno dà luce di %1 nm in aria?</translation>
    </message>
    <message>
        <source>n = %1 → %2: %3 nm in air.</source>
        <translation>n = %1 → %2: %3 nm in aria.</translation>
    </message>
    <message>
        <source>How many visible lines does a cool hydrogen gas with its atoms in n = 1 take out of white light?</source>
        <translation>Quante righe visibili toglie dalla luce bianca un gas di idrogeno freddo con i suoi atomi in n = 1?</translation>
    </message>
    <message>
        <source>%1: its lines are Lyman&apos;s, all in the ultraviolet.</source>
        <translation>%1: le sue righe sono quelle di Lyman, tutte nell’ultravioletto.</translation>
    </message>
    <message>
        <source>By how many nm is deuterium&apos;s Hα shorter than hydrogen&apos;s, in air?</source>
        <translation>Di quanti nm la riga Hα del deuterio è più corta di quella dell’idrogeno, in aria?</translation>
    </message>
    <message>
        <source>%1 nm: the heavier deuteron recoils less.</source>
        <translation>%1 nm: il deutone, più pesante, rincula meno.</translation>
    </message>
    <message>
        <source>Which line of the helium ion He⁺ lies within 0.3 nm of hydrogen&apos;s Hα?</source>
        <translation>Quale riga dello ione elio He⁺ cade a meno di 0,3 nm dalla Hα dell’idrogeno?</translation>
    </message>
    <message>
        <source>n = %1 → %2 of He⁺, at %3 nm in air.</source>
        <translation>n = %1 → %2 di He⁺, a %3 nm in aria.</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Worksheet: why n must be whole</source>
        <translation>Scheda: perché n deve essere intero</translation>
    </message>
    <message>
        <source>Worksheet: two waves make one</source>
        <translation>Scheda: due onde ne fanno una</translation>
    </message>
    <message>
        <source>Worksheet: the spectrum bench</source>
        <translation>Scheda: il banco degli spettri</translation>
    </message>
    <message>
        <source>Worksheet: the atom&apos;s numbers</source>
        <translation>Scheda: i numeri dell’atomo</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Predict first, then check in the program.</source>
        <translation>Prima prevedi, poi verifica nel programma.</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Soluzioni</translation>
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
