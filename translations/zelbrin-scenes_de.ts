<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>zelbrin-scenes</name>
    <message>
        <source>allowed orbit</source>
        <translation>erlaubte Bahn</translation>
    </message>
    <message>
        <source>not an allowed orbit</source>
        <translation>keine erlaubte Bahn</translation>
    </message>
    <message>
        <source>comes back in step: the wave joins itself</source>
        <translation>kommt in Phase zurück: die Welle schließt sich</translation>
    </message>
    <message>
        <source>comes back half a wavelength out of step</source>
        <translation>kommt eine halbe Wellenlänge versetzt zurück</translation>
    </message>
    <message>
        <source>comes back %1 of a wavelength out of step</source>
        <translation>kommt um %1 Wellenlängen versetzt zurück</translation>
    </message>
    <message>
        <source>radius and height of the wave not to scale</source>
        <translation>Radius und Höhe der Welle nicht maßstabsgetreu</translation>
    </message>
    <message>
        <source>model</source>
        <translation>Modell</translation>
    </message>
    <message numerus="yes">
        <source>mean of %n lap(s): %2 × one lap</source>
        <translation>
            <numerusform>Mittel aus %n Runde: %2 × eine Runde</numerusform>
            <numerusform>Mittel aus %n Runden: %2 × eine Runde</numerusform>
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
        <translation>Anfang</translation>
    </message>
    <message>
        <source>end</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>hydrogen H (Z = 1)</source>
        <translation>Wasserstoff H (Z = 1)</translation>
    </message>
    <message>
        <source>helium ion He⁺ (Z = 2)</source>
        <translation>Heliumion He⁺ (Z = 2)</translation>
    </message>
    <message>
        <source>lithium ion Li²⁺ (Z = 3)</source>
        <translation>Lithiumion Li²⁺ (Z = 3)</translation>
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
        <translation>oberer Bereich, %1-fach vergrößert</translation>
    </message>
    <message>
        <source>n = %1 → %2: gives off a photon of %3 eV</source>
        <translation>n = %1 → %2: gibt ein Photon von %3&#xa0;eV ab</translation>
    </message>
    <message>
        <source>n = %1 → %2: takes in a photon of %3 eV</source>
        <translation>n = %1 → %2: nimmt ein Photon von %3&#xa0;eV auf</translation>
    </message>
    <message>
        <source>λ = %1 nm in vacuum</source>
        <translation>λ = %1&#xa0;nm im Vakuum</translation>
    </message>
    <message>
        <source>λ = %1 nm in air</source>
        <translation>λ = %1&#xa0;nm in Luft</translation>
    </message>
    <message>
        <source>Lyman series</source>
        <translation>Lyman-Serie</translation>
    </message>
    <message>
        <source>Balmer series</source>
        <translation>Balmer-Serie</translation>
    </message>
    <message>
        <source>Paschen series</source>
        <translation>Paschen-Serie</translation>
    </message>
    <message>
        <source>Brackett series</source>
        <translation>Brackett-Serie</translation>
    </message>
    <message>
        <source>Pfund series</source>
        <translation>Pfund-Serie</translation>
    </message>
    <message>
        <source>Humphreys series</source>
        <translation>Humphreys-Serie</translation>
    </message>
    <message>
        <source>ultraviolet</source>
        <translation>ultraviolett</translation>
    </message>
    <message>
        <source>visible</source>
        <translation>sichtbar</translation>
    </message>
    <message>
        <source>infrared</source>
        <translation>infrarot</translation>
    </message>
    <message>
        <source>%1 nm</source>
        <translation>%1&#xa0;nm</translation>
    </message>
    <message>
        <source>pick two levels to see the light of a jump</source>
        <translation>zwei Niveaus wählen, um das Licht eines Sprungs zu sehen</translation>
    </message>
    <message>
        <source>the ring is not to scale; this is</source>
        <translation>der Ring ist nicht maßstabsgetreu, dieses Bild schon</translation>
    </message>
    <message>
        <source>n = %1: r = %2 nm, λ = 2πr/n = %3 nm</source>
        <translation>n = %1: r = %2&#xa0;nm, λ = 2πr/n = %3&#xa0;nm</translation>
    </message>
    <message>
        <source>the break</source>
        <translation>die Sprungstelle</translation>
    </message>
    <message>
        <source>joins here — wherever you cut</source>
        <translation>schließt sich hier – wo auch immer der Schnitt liegt</translation>
    </message>
    <message>
        <source>λ = %1 µm in vacuum</source>
        <translation>λ = %1&#xa0;µm im Vakuum</translation>
    </message>
    <message>
        <source>λ = %1 µm in air</source>
        <translation>λ = %1&#xa0;µm in Luft</translation>
    </message>
    <message>
        <source>the wave</source>
        <translation>die Welle</translation>
    </message>
    <message>
        <source>the orbit</source>
        <translation>die Bahn</translation>
    </message>
    <message>
        <source>the orbit, dashed: not allowed</source>
        <translation>die Bahn, gestrichelt: nicht erlaubt</translation>
    </message>
    <message>
        <source>further laps, fading</source>
        <translation>weitere Umläufe, verblassend</translation>
    </message>
    <message>
        <source>their mean</source>
        <translation>ihr Mittel</translation>
    </message>
    <message>
        <source>where the start would go on</source>
        <translation>wo der Anfang weiterginge</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>start and end</source>
        <translation>Anfang und Ende</translation>
    </message>
    <message>
        <source>one wavelength λ</source>
        <translation>eine Wellenlänge λ</translation>
    </message>
    <message>
        <source>the break at the cut</source>
        <translation>die Sprungstelle am Schnitt</translation>
    </message>
    <message>
        <source>the cut</source>
        <translation>der Schnitt</translation>
    </message>
    <message>
        <source>the level n</source>
        <translation>das Niveau n</translation>
    </message>
    <message>
        <source>the keys&apos; level</source>
        <translation>das Niveau der Pfeiltasten</translation>
    </message>
    <message>
        <source>the photon&apos;s jump</source>
        <translation>der Sprung des Photons</translation>
    </message>
    <message>
        <source>the waves&apos; height out from the orbit</source>
        <translation>die Höhe der Wellen, von der Bahn aus gezeichnet</translation>
    </message>
    <message>
        <source>the wave&apos;s sign and size as a colour</source>
        <translation>Vorzeichen und Größe der Welle als Farbe</translation>
    </message>
    <message>
        <source>the square&apos;s mean over a period</source>
        <translation>der Mittelwert des Quadrats über eine Periode</translation>
    </message>
    <message>
        <source>their sum stands still: its nodes never move</source>
        <translation>ihre Summe steht still: ihre Knoten bewegen sich nie</translation>
    </message>
    <message>
        <source>each wave breaks at the cut: their sum cannot stand</source>
        <translation>jede Welle bricht am Schnitt: ihre Summe kann nicht stehen</translation>
    </message>
    <message>
        <source>one wave alone runs round: its crests move on</source>
        <translation>eine Welle allein läuft um: ihre Berge wandern weiter</translation>
    </message>
    <message>
        <source>running clockwise, half the height</source>
        <translation>im Uhrzeigersinn laufend, halb so hoch</translation>
    </message>
    <message>
        <source>running anticlockwise, half the height</source>
        <translation>gegen den Uhrzeigersinn laufend, halb so hoch</translation>
    </message>
    <message>
        <source>their sum: the standing wave</source>
        <translation>ihre Summe: die stehende Welle</translation>
    </message>
    <message>
        <source>the marker</source>
        <translation>die Marke</translation>
    </message>
    <message>
        <source>outwards</source>
        <translation>nach außen</translation>
    </message>
    <message>
        <source>inwards</source>
        <translation>nach innen</translation>
    </message>
    <message>
        <source>outer ring: clockwise</source>
        <translation>äußerer Ring: im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>on the orbit: their sum</source>
        <translation>auf der Bahn: ihre Summe</translation>
    </message>
    <message>
        <source>inner ring: anticlockwise</source>
        <translation>innerer Ring: gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <source>bright: found often; dark: never</source>
        <translation>hell: oft gefunden; dunkel: nie</translation>
    </message>
    <message>
        <source>the marker over one period</source>
        <translation>die Marke über eine Periode</translation>
    </message>
    <message>
        <source>deuterium D (Z = 1)</source>
        <translation>Deuterium D (Z = 1)</translation>
    </message>
    <message>
        <source>unknown sample</source>
        <translation>unbekannte Probe</translation>
    </message>
    <message>
        <source>a hot gas: bright lines on dark</source>
        <translation>ein heißes Gas: helle Linien auf Dunkel</translation>
    </message>
    <message>
        <source>white light through a cool gas, its atoms in n = %1: dark lines</source>
        <translation>weißes Licht durch ein kühles Gas, seine Atome in n = %1: dunkle Linien</translation>
    </message>
    <message>
        <source>a hot solid: a continuous spectrum, no lines</source>
        <translation>ein heißer Festkörper: ein kontinuierliches Spektrum, keine Linien</translation>
    </message>
    <message>
        <source>wavelength in vacuum, in nm</source>
        <translation>Wellenlänge im Vakuum, in nm</translation>
    </message>
    <message>
        <source>wavelength in air (in vacuum below 200 nm), in nm</source>
        <translation>Wellenlänge in Luft (unter 200 nm im Vakuum), in nm</translation>
    </message>
    <message>
        <source>all lines drawn alike: this model gives no intensities</source>
        <translation>alle Linien gleich gezeichnet: dieses Modell gibt keine Intensitäten</translation>
    </message>
    <message>
        <source>How many nodes does the wave have at n = %1?</source>
        <translation>Wie viele Knoten hat die Welle bei n = %1?</translation>
    </message>
    <message>
        <source>%1 nodes: two for each wavelength, 2n.</source>
        <translation>%1 Knoten: zwei je Wellenlänge, 2n.</translation>
    </message>
    <message>
        <source>What is the mean of %1 laps at n = %2, as a share of one lap?</source>
        <translation>Wie groß ist der Mittelwert von %1 Umläufen bei n = %2, als Anteil eines Umlaufs?</translation>
    </message>
    <message>
        <source>|sin(πnK) / (K·sin πn)| = %1 of one lap.</source>
        <translation>|sin(πnK) / (K·sin πn)| = %1 eines Umlaufs.</translation>
    </message>
    <message>
        <source>How far out of step, in wavelengths, does the wave come back at n = %1?</source>
        <translation>Um wie viele Wellenlängen versetzt kommt die Welle bei n = %1 zurück?</translation>
    </message>
    <message>
        <source>%1 of a wavelength: n less the nearest whole number.</source>
        <translation>%1 einer Wellenlänge: n weniger die nächste ganze Zahl.</translation>
    </message>
    <message>
        <source>Which n makes the mean of %1 laps vanish?</source>
        <translation>Bei welchem n verschwindet der Mittelwert von %1 Umläufen?</translation>
    </message>
    <message>
        <source>n = %1: n·K is whole while n is not, so the laps cancel.</source>
        <translation>n = %1: n·K ist ganzzahlig, n aber nicht, also heben sich die Umläufe auf.</translation>
    </message>
    <message>
        <source>By what factor does hydrogen&apos;s real wavelength grow from n = %1 to n = %2?</source>
        <translation>Um welchen Faktor wächst die echte Wellenlänge des Wasserstoffs von n = %1 bis n = %2?</translation>
    </message>
    <message>
        <source>×%1: λ = 2πa₀n/Z grows as n, while the drawn one shrinks.</source>
        <translation>×%1: λ = 2πa₀n/Z wächst mit n, während die gezeichnete schrumpft.</translation>
    </message>
    <message>
        <source>What is the radius of hydrogen&apos;s orbit n = %1, in nm?</source>
        <translation>Wie groß ist der Radius der Wasserstoffbahn n = %1, in nm?</translation>
    </message>
    <message>
        <source>r = n²a₀/Z = %1 nm.</source>
        <translation>r = n²a₀/Z = %1 nm.</translation>
    </message>
    <message>
        <source>What is the energy of level %1 of the helium ion He⁺, in eV?</source>
        <translation>Welche Energie hat das Niveau %1 des Heliumions He⁺, in eV?</translation>
    </message>
    <message>
        <source>E = −13.606 eV × Z²/n² = %1 eV: the same as hydrogen&apos;s ground level.</source>
        <translation>E = −13,606 eV × Z²/n² = %1 eV: dieselbe wie das Grundniveau des Wasserstoffs.</translation>
    </message>
    <message>
        <source>At n = %1, at what angle from the cut, in degrees, is the first node?</source>
        <translation>Bei n = %1: Unter welchem Winkel vom Schnitt aus, in Grad, liegt der erste Knoten?</translation>
    </message>
    <message>
        <source>%1°: the nodes lie at (2k + 1)·180°/2n.</source>
        <translation>%1°: die Knoten liegen bei (2k + 1)·180°/2n.</translation>
    </message>
    <message>
        <source>What is the mean square of one travelling wave over a period, in units of A²?</source>
        <translation>Wie groß ist das mittlere Quadrat einer laufenden Welle über eine Periode, in Einheiten von A²?</translation>
    </message>
    <message>
        <source>(½)²·½ = %1, the same all round: an even ring, not a path.</source>
        <translation>(½)²·½ = %1, überall gleich: ein gleichmäßiger Ring, keine Bahnkurve.</translation>
    </message>
    <message>
        <source>What angular momentum, in ħ, does the clockwise wave carry at n = %1?</source>
        <translation>Welchen Drehimpuls, in ħ, trägt die Welle im Uhrzeigersinn bei n = %1?</translation>
    </message>
    <message>
        <source>L = +%1ħ; the anticlockwise wave carries the opposite.</source>
        <translation>L = +%1ħ; die Welle gegen den Uhrzeigersinn trägt den entgegengesetzten.</translation>
    </message>
    <message>
        <source>Which jump of hydrogen gives light of %1 nm in air?</source>
        <translation>Welcher Sprung des Wasserstoffs gibt Licht von %1 nm in Luft?</translation>
    </message>
    <message>
        <source>n = %1 → %2: %3 nm in air.</source>
        <translation>n = %1 → %2: %3 nm in Luft.</translation>
    </message>
    <message>
        <source>How many visible lines does a cool hydrogen gas with its atoms in n = 1 take out of white light?</source>
        <translation>Wie viele sichtbare Linien nimmt ein kühles Wasserstoffgas mit seinen Atomen in n = 1 aus weißem Licht heraus?</translation>
    </message>
    <message>
        <source>%1: its lines are Lyman&apos;s, all in the ultraviolet.</source>
        <translation>%1: seine Linien sind die der Lyman-Serie, alle im Ultraviolett.</translation>
    </message>
    <message>
        <source>By how many nm is deuterium&apos;s Hα shorter than hydrogen&apos;s, in air?</source>
        <translation>Um wie viele nm ist Hα des Deuteriums kürzer als die des Wasserstoffs, in Luft?</translation>
    </message>
    <message>
        <source>%1 nm: the heavier deuteron recoils less.</source>
        <translation>%1 nm: das schwerere Deuteron erfährt weniger Rückstoß.</translation>
    </message>
    <message>
        <source>Which line of the helium ion He⁺ lies within 0.3 nm of hydrogen&apos;s Hα?</source>
        <translation>Welche Linie des Heliumions He⁺ liegt weniger als 0,3 nm neben Hα des Wasserstoffs?</translation>
    </message>
    <message>
        <source>n = %1 → %2 of He⁺, at %3 nm in air.</source>
        <translation>n = %1 → %2 des He⁺, bei %3 nm in Luft.</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Worksheet: why n must be whole</source>
        <translation>Arbeitsblatt: Warum n ganzzahlig sein muss</translation>
    </message>
    <message>
        <source>Worksheet: two waves make one</source>
        <translation>Arbeitsblatt: Zwei Wellen ergeben eine</translation>
    </message>
    <message>
        <source>Worksheet: the spectrum bench</source>
        <translation>Arbeitsblatt: Die Spektrumbank</translation>
    </message>
    <message>
        <source>Worksheet: the atom&apos;s numbers</source>
        <translation>Arbeitsblatt: Die Zahlen des Atoms</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Predict first, then check in the program.</source>
        <translation>Erst vorhersagen, dann im Programm prüfen.</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Lösungen</translation>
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
