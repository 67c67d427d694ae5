<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>zelbrin-scenes</name>
    <message>
        <source>allowed orbit</source>
        <extracomment>Explore: caption over the ring and the unrolled orbit when n is a whole number.</extracomment>
        <translation>orbita dozwolona</translation>
    </message>
    <message>
        <source>not an allowed orbit</source>
        <extracomment>Explore: caption over the ring and the unrolled orbit when n is not whole.</extracomment>
        <translation>orbita niedozwolona</translation>
    </message>
    <message>
        <source>comes back in step: the wave joins itself</source>
        <extracomment>Explore: caption under the ring; the wave ends where it started.</extracomment>
        <translation>wraca w fazie: fala się domyka</translation>
    </message>
    <message>
        <source>comes back half a wavelength out of step</source>
        <extracomment>Explore: caption under the ring; the wave&apos;s end is half a wavelength from its start.</extracomment>
        <translation>wraca przesunięta o pół długości fali</translation>
    </message>
    <message>
        <source>comes back %1 of a wavelength out of step</source>
        <extracomment>Explore: caption under the ring. %1: a fraction of a wavelength, such as 0.25.</extracomment>
        <translation>wraca przesunięta o %1 długości fali</translation>
    </message>
    <message>
        <source>radius and height of the wave not to scale</source>
        <extracomment>Explore and Two waves: small note under the ring; the drawing is a model.</extracomment>
        <translation>promień i wysokość fali nie w skali</translation>
    </message>
    <message>
        <source>model</source>
        <extracomment>No longer shown; kept for older catalogues. Heading of a picture&apos;s key.</extracomment>
        <translation>model</translation>
    </message>
    <message numerus="yes">
        <source>mean of %n lap(s): %2 × one lap</source>
        <extracomment>Explore: caption in the mean&apos;s green. %n: the laps added up; %2: the mean&apos;s size against one lap, such as 0.33.</extracomment>
        <translation>
            <numerusform>średnia z %n okrążenia: %2 × jedno okrążenie</numerusform>
            <numerusform>średnia z %n okrążeń: %2 × jedno okrążenie</numerusform>
            <numerusform>średnia z %n okrążeń: %2 × jedno okrążenie</numerusform>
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
        <translation>początek</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>Explore: beside the unrolled wave&apos;s last end.</extracomment>
        <translation>koniec</translation>
    </message>
    <message>
        <source>hydrogen H (Z = 1)</source>
        <extracomment>The gas&apos;s name: the energy ladder&apos;s title, the spectrum&apos;s caption and the gas menus.</extracomment>
        <translation>wodór H (Z = 1)</translation>
    </message>
    <message>
        <source>helium ion He⁺ (Z = 2)</source>
        <extracomment>The ion&apos;s name: the energy ladder&apos;s title, the spectrum&apos;s caption and the gas menus.</extracomment>
        <translation>jon helu He⁺ (Z = 2)</translation>
    </message>
    <message>
        <source>lithium ion Li²⁺ (Z = 3)</source>
        <extracomment>The ion&apos;s name: the energy ladder&apos;s title, the spectrum&apos;s caption and the gas menus.</extracomment>
        <translation>jon litu Li²⁺ (Z = 3)</translation>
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
        <translation>górna część, powiększona %1×</translation>
    </message>
    <message>
        <source>n = %1 → %2: gives off a photon of %3 eV</source>
        <extracomment>Energy ladder: the jump picked, downwards. %1, %2: the levels; %3: the photon&apos;s energy in eV. The atom gives the photon off.</extracomment>
        <translation>n = %1 → %2: wysyła foton o energii %3 eV</translation>
    </message>
    <message>
        <source>n = %1 → %2: takes in a photon of %3 eV</source>
        <extracomment>Energy ladder: the jump picked, upwards. %1, %2: the levels; %3: the photon&apos;s energy in eV. The atom takes the photon in.</extracomment>
        <translation>n = %1 → %2: pochłania foton o energii %3 eV</translation>
    </message>
    <message>
        <source>λ = %1 nm in vacuum</source>
        <extracomment>Energy ladder: the jump&apos;s light. %1: its wavelength in vacuum, nm.</extracomment>
        <translation>λ = %1 nm w próżni</translation>
    </message>
    <message>
        <source>λ = %1 nm in air</source>
        <extracomment>Energy ladder: the jump&apos;s light. %1: its wavelength in air, nm.</extracomment>
        <translation>λ = %1 nm w powietrzu</translation>
    </message>
    <message>
        <source>Lyman series</source>
        <extracomment>A spectral series&apos; name (its lower level 1), under the jump&apos;s wavelengths.</extracomment>
        <translation>seria Lymana</translation>
    </message>
    <message>
        <source>Balmer series</source>
        <extracomment>A spectral series&apos; name (its lower level 2), under the jump&apos;s wavelengths.</extracomment>
        <translation>seria Balmera</translation>
    </message>
    <message>
        <source>Paschen series</source>
        <extracomment>A spectral series&apos; name (its lower level 3), under the jump&apos;s wavelengths.</extracomment>
        <translation>seria Paschena</translation>
    </message>
    <message>
        <source>Brackett series</source>
        <extracomment>A spectral series&apos; name (its lower level 4), under the jump&apos;s wavelengths.</extracomment>
        <translation>seria Bracketta</translation>
    </message>
    <message>
        <source>Pfund series</source>
        <extracomment>A spectral series&apos; name (its lower level 5), under the jump&apos;s wavelengths.</extracomment>
        <translation>seria Pfunda</translation>
    </message>
    <message>
        <source>Humphreys series</source>
        <extracomment>A spectral series&apos; name (its lower level 6), under the jump&apos;s wavelengths.</extracomment>
        <translation>seria Humphreysa</translation>
    </message>
    <message>
        <source>ultraviolet</source>
        <extracomment>A region of the spectrum: beside the jump&apos;s colour swatch and over the spectrum strip.</extracomment>
        <translation>ultrafiolet</translation>
    </message>
    <message>
        <source>visible</source>
        <extracomment>A region of the spectrum: beside the jump&apos;s colour swatch and over the spectrum strip.</extracomment>
        <translation>światło widzialne</translation>
    </message>
    <message>
        <source>infrared</source>
        <extracomment>A region of the spectrum: beside the jump&apos;s colour swatch and over the spectrum strip.</extracomment>
        <translation>podczerwień</translation>
    </message>
    <message>
        <source>%1 nm</source>
        <extracomment>A wavelength on an axis, a scale bar or a picked line. %1: nm.</extracomment>
        <translation>%1 nm</translation>
    </message>
    <message>
        <source>pick two levels to see the light of a jump</source>
        <extracomment>Energy ladder: where the jump&apos;s words go until two levels are picked.</extracomment>
        <translation>wybierz dwa poziomy, by zobaczyć światło przejścia</translation>
    </message>
    <message>
        <source>the ring is not to scale; this is</source>
        <extracomment>No longer shown; kept for older catalogues. Title of the orbits to scale.</extracomment>
        <translation>pierścień nie jest w skali, ten rysunek – tak</translation>
    </message>
    <message>
        <source>n = %1: r = %2 nm, λ = 2πr/n = %3 nm</source>
        <extracomment>Orbits to scale: caption under the picture. %1: n; %2: the radius in nm; %3: the wavelength in nm.</extracomment>
        <translation>n = %1: r = %2 nm, λ = 2πr/n = %3 nm</translation>
    </message>
    <message>
        <source>the break</source>
        <extracomment>Explore: short label inside the ring next to the bar where the wave fails to join.</extracomment>
        <translation>skok</translation>
    </message>
    <message>
        <source>joins here — wherever you cut</source>
        <extracomment>Explore: note under the orbit&apos;s caption for a whole n, in the cut&apos;s colour: the cut can be anywhere.</extracomment>
        <translation>domyka się tu – gdziekolwiek przetniesz</translation>
    </message>
    <message>
        <source>λ = %1 µm in vacuum</source>
        <extracomment>Energy ladder: the jump&apos;s light from 1000 nm on. %1: its wavelength in vacuum, µm.</extracomment>
        <translation>λ = %1 µm w próżni</translation>
    </message>
    <message>
        <source>λ = %1 µm in air</source>
        <extracomment>Energy ladder: the jump&apos;s light from 1000 nm on. %1: its wavelength in air, µm.</extracomment>
        <translation>λ = %1 µm w powietrzu</translation>
    </message>
    <message>
        <source>the wave</source>
        <extracomment>A picture&apos;s key, beside a short line in the wave&apos;s colour.</extracomment>
        <translation>fala</translation>
    </message>
    <message>
        <source>the orbit</source>
        <extracomment>A picture&apos;s key, beside a short line in the orbit&apos;s colour.</extracomment>
        <translation>orbita</translation>
    </message>
    <message>
        <source>the orbit, dashed: not allowed</source>
        <extracomment>A picture&apos;s key, beside a short dashed line: the orbit when n is not whole.</extracomment>
        <translation>orbita, linią przerywaną: niedozwolona</translation>
    </message>
    <message>
        <source>further laps, fading</source>
        <extracomment>Explore&apos;s key: the laps after the first, drawn fainter each time round.</extracomment>
        <translation>kolejne okrążenia, coraz bledsze</translation>
    </message>
    <message>
        <source>their mean</source>
        <extracomment>Explore&apos;s key, beside a green line: the mean of the laps.</extracomment>
        <translation>ich średnia</translation>
    </message>
    <message>
        <source>where the start would go on</source>
        <extracomment>Explore&apos;s key, beside a faint dashed line after the unrolled wave&apos;s end: where its start would continue.</extracomment>
        <translation>gdzie ciągnąłby się początek</translation>
    </message>
    <message>
        <source>nodes</source>
        <extracomment>A picture&apos;s key, beside a small filled dot: the wave&apos;s nodes (where it is always zero).</extracomment>
        <translation>węzły</translation>
    </message>
    <message>
        <source>start and end</source>
        <extracomment>Explore&apos;s key, beside a small ring: the unrolled wave&apos;s two ends.</extracomment>
        <translation>początek i koniec</translation>
    </message>
    <message>
        <source>one wavelength λ</source>
        <extracomment>Explore&apos;s key, beside a bracket under the unrolled orbit.</extracomment>
        <translation>jedna długość fali λ</translation>
    </message>
    <message>
        <source>the break at the cut</source>
        <extracomment>A picture&apos;s key, beside a thick line in the cut&apos;s colour: the bar where the wave fails to join.</extracomment>
        <translation>skok w miejscu cięcia</translation>
    </message>
    <message>
        <source>the cut</source>
        <extracomment>A picture&apos;s key, beside a line in the cut&apos;s colour: where the whole wave is cut, for it joins anywhere.</extracomment>
        <translation>cięcie</translation>
    </message>
    <message>
        <source>the level n</source>
        <extracomment>Energy ladder&apos;s key, beside a thick line in the wave&apos;s colour: the level of the n chosen.</extracomment>
        <translation>poziom n</translation>
    </message>
    <message>
        <source>the keys&apos; level</source>
        <extracomment>Energy ladder&apos;s key, beside a dashed frame: the level the keyboard is on.</extracomment>
        <translation>poziom strzałek</translation>
    </message>
    <message>
        <source>the waves&apos; height out from the orbit</source>
        <extracomment>Two waves: caption over the pictures in the look that draws the waves&apos; heights.</extracomment>
        <translation>wysokość fal, rysowana od orbity</translation>
    </message>
    <message>
        <source>the wave&apos;s sign and size as a colour</source>
        <extracomment>Two waves: caption over the pictures in the look that colours a ring by the wave&apos;s sign and size.</extracomment>
        <translation>znak i wielkość fali jako kolor</translation>
    </message>
    <message>
        <source>the square&apos;s mean over a period</source>
        <extracomment>Two waves: caption over the pictures in the look that shows the mean of the square over a period.</extracomment>
        <translation>średnia kwadratu w ciągu okresu</translation>
    </message>
    <message>
        <source>their sum stands still: its nodes never move</source>
        <extracomment>Two waves: caption; a whole n, both waves and their sum shown.</extracomment>
        <translation>ich suma stoi w miejscu: jej węzły nigdy się nie przesuwają</translation>
    </message>
    <message>
        <source>each wave breaks at the cut: their sum cannot stand</source>
        <extracomment>Two waves: caption for a non-whole n: each wave jumps at the cut, so their sum is no standing wave.</extracomment>
        <translation>każda fala urywa się w miejscu cięcia: ich suma nie może być falą stojącą</translation>
    </message>
    <message>
        <source>one wave alone runs round: its crests move on</source>
        <extracomment>Two waves: caption when one travelling wave is shown alone.</extracomment>
        <translation>jedna fala sama obiega orbitę: jej grzbiety przesuwają się dalej</translation>
    </message>
    <message>
        <source>running clockwise, half the height</source>
        <extracomment>Two waves&apos; key, beside an orange line: the wave that runs clockwise, half the standing wave&apos;s height.</extracomment>
        <translation>biegnąca zgodnie z ruchem wskazówek zegara, o połowie wysokości</translation>
    </message>
    <message>
        <source>running anticlockwise, half the height</source>
        <extracomment>Two waves&apos; key, beside a dashed blue line: the wave that runs anticlockwise.</extracomment>
        <translation>biegnąca przeciwnie do ruchu wskazówek zegara, o połowie wysokości</translation>
    </message>
    <message>
        <source>their sum: the standing wave</source>
        <extracomment>Two waves&apos; key, beside a thick line in the wave&apos;s colour.</extracomment>
        <translation>ich suma: fala stojąca</translation>
    </message>
    <message>
        <source>the marker</source>
        <extracomment>Two waves&apos; key, beside a line: the marker, a fixed angle the trace follows.</extracomment>
        <translation>znacznik</translation>
    </message>
    <message>
        <source>outwards</source>
        <extracomment>Two waves&apos; key in the signed-brightness look: the colour where the wave is outside the orbit.</extracomment>
        <translation>na zewnątrz</translation>
    </message>
    <message>
        <source>inwards</source>
        <extracomment>Two waves&apos; key in the signed-brightness look: the colour where the wave is inside the orbit.</extracomment>
        <translation>do wewnątrz</translation>
    </message>
    <message>
        <source>outer ring: clockwise</source>
        <extracomment>Two waves&apos; key: the ring outside the orbit shows the clockwise wave.</extracomment>
        <translation>zewnętrzny pierścień: zgodnie z ruchem wskazówek</translation>
    </message>
    <message>
        <source>on the orbit: their sum</source>
        <extracomment>Two waves&apos; key: the ring on the orbit shows their sum.</extracomment>
        <translation>na orbicie: ich suma</translation>
    </message>
    <message>
        <source>inner ring: anticlockwise</source>
        <extracomment>Two waves&apos; key: the ring inside the orbit shows the anticlockwise wave.</extracomment>
        <translation>wewnętrzny pierścień: przeciwnie do ruchu wskazówek</translation>
    </message>
    <message>
        <source>bright: found often; dark: never</source>
        <extracomment>Two waves&apos; key in the mean-square look: bright where a measurement often finds the electron, dark where never.</extracomment>
        <translation>jasno: znajdowany często; ciemno: nigdy</translation>
    </message>
    <message>
        <source>the marker over one period</source>
        <extracomment>Two waves: title over the small graph of the wave&apos;s height at the marker over one period.</extracomment>
        <translation>znacznik w ciągu okresu</translation>
    </message>
    <message>
        <source>deuterium D (Z = 1)</source>
        <extracomment>The gas&apos;s name: the spectrum&apos;s caption, the energy ladder&apos;s title and the gas menus.</extracomment>
        <translation>deuter D (Z = 1)</translation>
    </message>
    <message>
        <source>unknown sample</source>
        <extracomment>Spectrum bench: caption of the sample strip whose gas the class must name.</extracomment>
        <translation>nieznana próbka</translation>
    </message>
    <message>
        <source>a hot gas: bright lines on dark</source>
        <extracomment>Spectrum bench: caption of the emission strip, drawn dark.</extracomment>
        <translation>gorący gaz: jasne linie na ciemnym tle</translation>
    </message>
    <message>
        <source>white light through a cool gas, its atoms in n = %1: dark lines</source>
        <extracomment>Spectrum bench: caption of the absorption strip. %1: the level the gas&apos;s atoms are in, 1 or 2.</extracomment>
        <translation>białe światło przez zimny gaz, jego atomy w n = %1: ciemne linie</translation>
    </message>
    <message>
        <source>a hot solid: a continuous spectrum, no lines</source>
        <extracomment>Spectrum bench: caption of the continuous strip.</extracomment>
        <translation>gorące ciało stałe: widmo ciągłe, bez linii</translation>
    </message>
    <message>
        <source>wavelength in vacuum, in nm</source>
        <extracomment>Spectrum bench: the axis&apos;s unit, at the top right.</extracomment>
        <translation>długość fali w próżni, w nm</translation>
    </message>
    <message>
        <source>wavelength in air (in vacuum below 200 nm), in nm</source>
        <extracomment>Spectrum bench: the axis&apos;s unit, at the top right, when air wavelengths are shown.</extracomment>
        <translation>długość fali w powietrzu (w próżni poniżej 200 nm), w nm</translation>
    </message>
    <message>
        <source>all lines drawn alike: this model gives no intensities</source>
        <extracomment>Spectrum bench: note under the strip.</extracomment>
        <translation>wszystkie linie rysowane jednakowo: ten model nie daje natężeń</translation>
    </message>
    <message>
        <source>How many nodes does the wave have at n = %1?</source>
        <extracomment>Question (Explore). %1: n, whole.</extracomment>
        <translation>Ile węzłów ma fala przy n = %1?</translation>
    </message>
    <message>
        <source>%1 nodes: two for each wavelength, 2n.</source>
        <extracomment>Worked answer. %1: the number of nodes.</extracomment>
        <translation>%1 węzłów: dwa na każdą długość fali, 2n.</translation>
    </message>
    <message>
        <source>What is the mean of %1 laps at n = %2, as a share of one lap?</source>
        <extracomment>Question (Explore). %1: the number of laps; %2: n.</extracomment>
        <translation>Ile wynosi średnia %1 okrążeń przy n = %2, jako część jednego okrążenia?</translation>
    </message>
    <message>
        <source>|sin(πnK) / (K·sin πn)| = %1 of one lap.</source>
        <extracomment>Worked answer; K is the number of laps. %1: the mean, such as 0.33.</extracomment>
        <translation>|sin(πnK) / (K·sin πn)| = %1 jednego okrążenia.</translation>
    </message>
    <message>
        <source>How far out of step, in wavelengths, does the wave come back at n = %1?</source>
        <extracomment>Question (Explore). %1: n, not whole.</extracomment>
        <translation>O ile długości fali przesunięta wraca fala przy n = %1?</translation>
    </message>
    <message>
        <source>%1 of a wavelength: n less the nearest whole number.</source>
        <extracomment>Worked answer. %1: a fraction of a wavelength.</extracomment>
        <translation>%1 długości fali: n minus najbliższa liczba całkowita.</translation>
    </message>
    <message>
        <source>Which n makes the mean of %1 laps vanish?</source>
        <extracomment>Question with choices (Explore). %1: the number of laps.</extracomment>
        <translation>Przy jakim n średnia %1 okrążeń znika?</translation>
    </message>
    <message>
        <source>n = %1: n·K is whole while n is not, so the laps cancel.</source>
        <extracomment>Worked answer; K is the number of laps. %1: n.</extracomment>
        <translation>n = %1: n·K jest całkowite, a n nie, więc okrążenia się znoszą.</translation>
    </message>
    <message>
        <source>×%1: λ = 2πa₀n/Z grows as n, while the drawn one shrinks.</source>
        <extracomment>Worked answer. %1: the factor; the drawn wavelength is the one on the ring of fixed size.</extracomment>
        <translation>×%1: λ = 2πa₀n/Z rośnie jak n, a narysowana maleje.</translation>
    </message>
    <message>
        <source>What is the radius of hydrogen&apos;s orbit n = %1, in nm?</source>
        <extracomment>Question (the atom&apos;s numbers). %1: n.</extracomment>
        <translation>Jaki jest promień orbity n = %1 wodoru, w nm?</translation>
    </message>
    <message>
        <source>r = n²a₀/Z = %1 nm.</source>
        <extracomment>Worked answer. %1: the radius in nm.</extracomment>
        <translation>r = n²a₀/Z = %1 nm.</translation>
    </message>
    <message>
        <source>What is the energy of level %1 of the helium ion He⁺, in eV?</source>
        <extracomment>Question (the atom&apos;s numbers). %1: the level.</extracomment>
        <translation>Jaka jest energia poziomu %1 jonu helu He⁺, w eV?</translation>
    </message>
    <message>
        <source>E = −13.606 eV × Z²/n² = %1 eV: the same as hydrogen&apos;s ground level.</source>
        <extracomment>Worked answer. %1: the energy in eV.</extracomment>
        <translation>E = −13,606 eV × Z²/n² = %1 eV: taka sama jak poziom podstawowy wodoru.</translation>
    </message>
    <message>
        <source>%1°: the nodes lie at (2k + 1)·180°/2n.</source>
        <extracomment>Worked answer. %1: the angle in degrees.</extracomment>
        <translation>%1°: węzły leżą pod kątem (2k + 1)·180°/2n.</translation>
    </message>
    <message>
        <source>Which jump of hydrogen gives light of %1 nm in air?</source>
        <extracomment>Question with choices (Spectrum bench). %1: a wavelength in nm.</extracomment>
        <translation>Które przejście wodoru daje światło o długości %1 nm w powietrzu?</translation>
    </message>
    <message>
        <source>n = %1 → %2: %3 nm in air.</source>
        <extracomment>Worked answer. %1, %2: the levels; %3: the wavelength in nm.</extracomment>
        <translation>n = %1 → %2: %3 nm w powietrzu.</translation>
    </message>
    <message>
        <source>How many visible lines does a cool hydrogen gas with its atoms in n = 1 take out of white light?</source>
        <extracomment>Question (Spectrum bench).</extracomment>
        <translation>Ile widzialnych linii usuwa z białego światła zimny wodór z atomami w n = 1?</translation>
    </message>
    <message>
        <source>%1: its lines are Lyman&apos;s, all in the ultraviolet.</source>
        <extracomment>Worked answer. %1: the number of lines, 0.</extracomment>
        <translation>%1: jego linie to linie Lymana, wszystkie w ultrafiolecie.</translation>
    </message>
    <message>
        <source>By how many nm is deuterium&apos;s Hα shorter than hydrogen&apos;s, in air?</source>
        <extracomment>Question (Spectrum bench). Hα is the line of the jump 3 → 2.</extracomment>
        <translation>O ile nm linia Hα deuteru jest krótsza niż wodoru, w powietrzu?</translation>
    </message>
    <message>
        <source>%1 nm: the heavier deuteron recoils less.</source>
        <extracomment>Worked answer. %1: the shift in nm. The deuteron is deuterium&apos;s nucleus.</extracomment>
        <translation>%1 nm: cięższy deuteron doznaje mniejszego odrzutu.</translation>
    </message>
    <message>
        <source>Which line of the helium ion He⁺ lies within 0.3 nm of hydrogen&apos;s Hα?</source>
        <extracomment>Question with choices (Spectrum bench).</extracomment>
        <translation>Która linia jonu helu He⁺ leży mniej niż 0,3 nm od linii Hα wodoru?</translation>
    </message>
    <message>
        <source>n = %1 → %2 of He⁺, at %3 nm in air.</source>
        <extracomment>Worked answer. %1, %2: the levels; %3: the wavelength in nm.</extracomment>
        <translation>n = %1 → %2 jonu He⁺, przy %3 nm w powietrzu.</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <extracomment>A choice of a question: a jump between two levels. %1: upper; %2: lower.</extracomment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Worksheet: why n must be whole</source>
        <extracomment>Title of a printed worksheet, and of the lesson&apos;s sheet in the page.</extracomment>
        <translation>Karta pracy: dlaczego n musi być całkowite</translation>
    </message>
    <message>
        <source>Worksheet: two waves make one</source>
        <extracomment>Title of a printed worksheet, and of the lesson&apos;s sheet in the page.</extracomment>
        <translation>Karta pracy: dwie fale tworzą jedną</translation>
    </message>
    <message>
        <source>Worksheet: the spectrum bench</source>
        <extracomment>Title of a printed worksheet, and of the lesson&apos;s sheet in the page.</extracomment>
        <translation>Karta pracy: ława widm</translation>
    </message>
    <message>
        <source>Worksheet: the atom&apos;s numbers</source>
        <extracomment>Title of a printed worksheet, and of the lesson&apos;s sheet in the page.</extracomment>
        <translation>Karta pracy: parametry atomu</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Worksheet: before a line where the student writes their name.</extracomment>
        <translation>Imię i nazwisko:</translation>
    </message>
    <message>
        <source>Predict first, then check in the program.</source>
        <extracomment>Worksheet: over the questions.</extracomment>
        <translation>Najpierw przewidź, potem sprawdź w programie.</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>Worksheet: added to the title of the sheet with the worked answers.</extracomment>
        <translation>Odpowiedzi</translation>
    </message>
    <message>
        <source>the atom&apos;s jump</source>
        <extracomment>Energy ladder&apos;s key, beside an arrow: the atom jumps between two levels (the photon carries the energy).</extracomment>
        <translation>przejście atomu</translation>
    </message>
    <message>
        <source>By what factor does the electron&apos;s wavelength in hydrogen grow from n = %1 to n = %2?</source>
        <extracomment>Question (the atom&apos;s numbers): the electron wave&apos;s wavelength, not the light&apos;s. %1, %2: two levels.</extracomment>
        <translation>Ile razy rośnie długość fali elektronu w atomie wodoru od n = %1 do n = %2?</translation>
    </message>
    <message>
        <source>At n = %1, at what angle from 3 o&apos;clock (the marker&apos;s 0°), in degrees, is the first node?</source>
        <extracomment>Question (Two waves): the angle runs clockwise from 3 o&apos;clock, where the marker&apos;s slider starts. %1: n.</extracomment>
        <translation>Przy n = %1: pod jakim kątem od godziny 3 (0° znacznika), w stopniach, leży pierwszy węzeł?</translation>
    </message>
    <message>
        <source>The standing wave is A high, so each travelling wave is A/2. What is the mean square of one travelling wave over a period, in units of A²?</source>
        <extracomment>Question (Two waves): A is the standing wave&apos;s height; each travelling wave is half of it.</extracomment>
        <translation>Fala stojąca ma wysokość A, więc każda fala biegnąca ma wysokość A/2. Ile wynosi średni kwadrat jednej fali biegnącej w ciągu okresu, w jednostkach A²?</translation>
    </message>
    <message>
        <source>(½)²·½ = %1, the same all round: an even ring, not a path. The mean pictures a classical wave; a stationary state&apos;s |ψ|² does not breathe.</source>
        <extracomment>Worked answer. %1: the mean square, 0.125. |ψ|² is the square of the wave function.</extracomment>
        <translation>(½)²·½ = %1, wszędzie tyle samo: równy pierścień, a nie tor. Ta średnia przedstawia falę klasyczną; |ψ|² stanu stacjonarnego nie oddycha.</translation>
    </message>
    <message>
        <source>What angular momentum, in ħ, does the clockwise wave carry at n = %1? Count anticlockwise, as you see it, as positive.</source>
        <extracomment>Question (Two waves). %1: n. The usual sign: anticlockwise as the viewer sees it is positive.</extracomment>
        <translation>Jaki moment pędu, w ħ, niesie fala biegnąca zgodnie z ruchem wskazówek zegara przy n = %1? Kierunek przeciwny do ruchu wskazówek zegara, tak jak go widzisz, licz jako dodatni.</translation>
    </message>
    <message>
        <source>L = %1ħ: seen from the front, with the axis towards you, clockwise is negative; the anticlockwise wave carries the opposite.</source>
        <extracomment>Worked answer. %1: L in ħ with its sign, such as −4.</extracomment>
        <translation>L = %1ħ: patrząc od przodu, z osią skierowaną do ciebie, kierunek zgodny z ruchem wskazówek zegara jest ujemny; fala biegnąca w drugą stronę niesie moment przeciwny.</translation>
    </message>
    <message>
        <source>2πr = n·λ holds only for whole n: no orbit has n = %1</source>
        <extracomment>Explore: caption over the unrolled orbit when n is not whole (no real orbit, so no size in nm). %1: n.</extracomment>
        <translation>2πr = n·λ zachodzi tylko dla całkowitego n: żadna orbita nie ma n = %1</translation>
    </message>
    <message>
        <source>orbit to scale (r grows as n²); the wave&apos;s height is not</source>
        <extracomment>Explore: small note under the ring and the unrolled orbit when they are drawn to scale.</extracomment>
        <translation>orbita w skali (r rośnie jak n²), wysokość fali nie</translation>
    </message>
    <message numerus="yes">
        <source>%n lap(s) of the wave</source>
        <extracomment>Read by screen readers only (the picture&apos;s description). %n: the laps drawn.</extracomment>
        <translation>
            <numerusform>%n okrążenie fali</numerusform>
            <numerusform>%n okrążenia fali</numerusform>
            <numerusform>%n okrążeń fali</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n node(s)</source>
        <extracomment>Read by screen readers only (the picture&apos;s description). %n: the wave&apos;s nodes.</extracomment>
        <translation>
            <numerusform>%n węzeł</numerusform>
            <numerusform>%n węzły</numerusform>
            <numerusform>%n węzłów</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 % unrolled</source>
        <extracomment>Read by screen readers only: how far the ring is opened into a line. %1: per cent, 0 to 100.</extracomment>
        <translation>rozwinięta w %1 procentach</translation>
    </message>
    <message>
        <source>the marker at %1°</source>
        <extracomment>Read by screen readers only (Two waves). %1: the marker&apos;s angle in degrees.</extracomment>
        <translation>znacznik na %1°</translation>
    </message>
    <message>
        <source>each wave&apos;s height at the marker</source>
        <extracomment>Two waves&apos; key, beside a dot: the coloured dots where the marker crosses each wave.</extracomment>
        <translation>wysokość każdej fali przy znaczniku</translation>
    </message>
    <message>
        <source>time 0</source>
        <extracomment>Two waves: under the left end of the small graph of the height at the marker.</extracomment>
        <translation>czas 0</translation>
    </message>
    <message>
        <source>one period later</source>
        <extracomment>Two waves: under the right end of the same graph, one period after its left end.</extracomment>
        <translation>okres później</translation>
    </message>
    <message>
        <source>the breathing pictures a classical wave: a stationary state&apos;s |ψ|² does not breathe</source>
        <extracomment>Two waves: note in the mean-square look. |ψ|² is the square of the wave function; a stationary state&apos;s is constant in time.</extracomment>
        <translation>oddychanie przedstawia falę klasyczną: |ψ|² stanu stacjonarnego nie oddycha</translation>
    </message>
    <message>
        <source>hydrogen&apos;s levels</source>
        <extracomment>Energy ladder of He⁺ or Li²⁺: under the short grey ticks at hydrogen&apos;s levels, for comparison.</extracomment>
        <translation>poziomy wodoru</translation>
    </message>
    <message>
        <source>a hot gas: light only at its lines</source>
        <extracomment>Spectrum bench: caption of the emission strip when it is drawn on white (projector, paper).</extracomment>
        <translation>gorący gaz: światło tylko w jego liniach</translation>
    </message>
    <message>
        <source>orbits n = 1 to %1 at their true sizes</source>
        <extracomment>Orbits to scale: title. %1: the largest n drawn.</extracomment>
        <translation>orbity od n = 1 do %1 w prawdziwych rozmiarach</translation>
    </message>
    <message>
        <source>+%1ħ is right too with the axis into the screen, the way the program&apos;s angles run (clockwise).</source>
        <extracomment>A second right answer, with the other sign convention. %1: n.</extracomment>
        <translation>+%1ħ też jest poprawne, gdy oś wchodzi w ekran, tak jak biegną kąty programu (zgodnie z ruchem wskazówek zegara).</translation>
    </message>
    <message>
        <source>Why n must be whole</source>
        <translation>Dlaczego n musi być całkowite</translation>
    </message>
    <message>
        <source>The atom&apos;s numbers</source>
        <translation>Liczby atomu</translation>
    </message>
    <message>
        <source>Two waves make one</source>
        <translation>Dwie fale tworzą jedną</translation>
    </message>
    <message>
        <source>The spectrum bench</source>
        <translation>Stanowisko widmowe</translation>
    </message>
    <message>
        <source>Quantum number n</source>
        <translation>Liczba kwantowa n</translation>
    </message>
    <message>
        <source>the wavelengths that fit round the orbit</source>
        <translation>liczba długości fali mieszczących się na orbicie</translation>
    </message>
    <message>
        <source>Cut θ₀</source>
        <translation>Cięcie θ₀</translation>
    </message>
    <message>
        <source>where the wave starts, in degrees clockwise from the right of the centre</source>
        <translation>gdzie zaczyna się fala, w stopniach zgodnie z ruchem wskazówek zegara od prawej strony środka</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Okrążenia</translation>
    </message>
    <message>
        <source>the laps drawn round the orbit</source>
        <translation>okrążenia rysowane wokół orbity</translation>
    </message>
    <message>
        <source>Mean of the laps</source>
        <translation>Średnia z okrążeń</translation>
    </message>
    <message>
        <source>also draw the mean of the laps</source>
        <translation>narysować też średnią z okrążeń</translation>
    </message>
    <message>
        <source>Unroll</source>
        <translation>Rozwinięcie</translation>
    </message>
    <message>
        <source>how far the orbit is laid straight, 0 the ring and 1 a straight line</source>
        <translation>jak bardzo orbita jest wyprostowana, 0 pierścień, 1 linia prosta</translation>
    </message>
    <message>
        <source>Nuclear charge Z</source>
        <translation>Ładunek jądra Z</translation>
    </message>
    <message>
        <source>the atom: 1 hydrogen, 2 the helium ion He⁺, 3 the lithium ion Li²⁺</source>
        <translation>atom: 1 wodór, 2 jon helu He⁺, 3 jon litu Li²⁺</translation>
    </message>
    <message>
        <source>Ring to scale</source>
        <translation>Pierścień w skali</translation>
    </message>
    <message>
        <source>the ring&apos;s radius follows n², as the orbit&apos;s does</source>
        <translation>promień pierścienia rośnie jak n², tak jak promień orbity</translation>
    </message>
    <message>
        <source>Energy ladder</source>
        <translation>Drabina energii</translation>
    </message>
    <message>
        <source>show the energy levels with the light of a jump</source>
        <translation>pokazać poziomy energii wraz ze światłem przeskoku</translation>
    </message>
    <message>
        <source>Jump from level</source>
        <translation>Przeskok z poziomu</translation>
    </message>
    <message>
        <source>the level the electron jumps from</source>
        <translation>poziom, z którego przeskakuje elektron</translation>
    </message>
    <message>
        <source>Jump to level</source>
        <translation>Przeskok na poziom</translation>
    </message>
    <message>
        <source>the level the electron jumps to</source>
        <translation>poziom, na który przeskakuje elektron</translation>
    </message>
    <message>
        <source>Level n</source>
        <translation>Poziom n</translation>
    </message>
    <message>
        <source>the level and the orbit shown in the wave&apos;s colour</source>
        <translation>poziom i orbita pokazane w kolorze fali</translation>
    </message>
    <message>
        <source>Level under the keys</source>
        <translation>Poziom pod klawiszami</translation>
    </message>
    <message>
        <source>the level the arrow keys are on</source>
        <translation>poziom, na którym są klawisze strzałek</translation>
    </message>
    <message>
        <source>Waves shown</source>
        <translation>Pokazane fale</translation>
    </message>
    <message>
        <source>the waves drawn, listed with commas</source>
        <translation>rysowane fale, rozdzielone przecinkami</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Sposób rysowania</translation>
    </message>
    <message>
        <source>how the waves are drawn</source>
        <translation>jak rysowane są fale</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Znacznik</translation>
    </message>
    <message>
        <source>the marker&apos;s angle, in degrees clockwise from the cut</source>
        <translation>kąt znacznika, w stopniach zgodnie z ruchem wskazówek zegara od cięcia</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>the gas whose light is shown</source>
        <translation>gaz, którego światło jest pokazane</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>where the light comes from</source>
        <translation>skąd pochodzi światło</translation>
    </message>
    <message>
        <source>Atoms in level</source>
        <translation>Atomy na poziomie</translation>
    </message>
    <message>
        <source>the level a cool gas&apos;s atoms are in</source>
        <translation>poziom, na którym są atomy zimnego gazu</translation>
    </message>
    <message>
        <source>Wavelengths in air</source>
        <translation>Długości fali w powietrzu</translation>
    </message>
    <message>
        <source>wavelengths in air from 200 nm up, in vacuum below</source>
        <translation>długości fali w powietrzu od 200 nm w górę, poniżej w próżni</translation>
    </message>
    <message>
        <source>From (nm)</source>
        <translation>Od (nm)</translation>
    </message>
    <message>
        <source>the shortest wavelength shown, in nm</source>
        <translation>najkrótsza pokazana długość fali, w nm</translation>
    </message>
    <message>
        <source>To (nm)</source>
        <translation>Do (nm)</translation>
    </message>
    <message>
        <source>the longest wavelength shown, in nm</source>
        <translation>najdłuższa pokazana długość fali, w nm</translation>
    </message>
    <message>
        <source>Picked line&apos;s upper level</source>
        <translation>Górny poziom wybranej linii</translation>
    </message>
    <message>
        <source>the upper level of the line picked on the strip</source>
        <translation>górny poziom linii wybranej na pasku</translation>
    </message>
    <message>
        <source>Picked line&apos;s lower level</source>
        <translation>Dolny poziom wybranej linii</translation>
    </message>
    <message>
        <source>the lower level of the line picked on the strip</source>
        <translation>dolny poziom linii wybranej na pasku</translation>
    </message>
    <message>
        <source>Gas named</source>
        <translation>Gaz nazwany</translation>
    </message>
    <message>
        <source>name the gas on the strip; an unknown sample is not named</source>
        <translation>nazwać gaz na pasku; nieznana próbka nie jest nazwana</translation>
    </message>
    <message>
        <source>emission: a hot gas</source>
        <translation>emisja: gorący gaz</translation>
    </message>
    <message>
        <source>absorption: white light through a cool gas</source>
        <translation>absorpcja: białe światło przez zimny gaz</translation>
    </message>
    <message>
        <source>continuous: a hot solid</source>
        <translation>ciągłe: gorące ciało stałe</translation>
    </message>
    <message>
        <source>%1 and %2 go together: give both or neither</source>
        <translation>%1 i %2 idą w parze: podaj oba albo żadnego</translation>
    </message>
    <message>
        <source>%1 and %2 must be two different levels, not both %3</source>
        <translation>%1 i %2 muszą być dwoma różnymi poziomami, a nie oba %3</translation>
    </message>
    <message>
        <source>%2 must be at least %3 nm above %1, not %4 and %5</source>
        <translation>%2 musi być co najmniej %3 nm powyżej %1, a nie %4 i %5</translation>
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
        <translation>swobodny</translation>
    </message>
    <message numerus="yes">
        <source>n = %n: %n whole wavelength(s) round the orbit</source>
        <translation>
            <numerusform>n = %n: %n pełna długość fali na orbicie</numerusform>
            <numerusform>n = %n: %n pełne długości fali na orbicie</numerusform>
            <numerusform>n = %n: %n pełnych długości fali na orbicie</numerusform>
        </translation>
    </message>
    <message>
        <source>lives %1 ns on average</source>
        <translation>średni czas życia: %1 ns</translation>
    </message>
    <message>
        <source>lives %1 µs on average</source>
        <translation>średni czas życia: %1 µs</translation>
    </message>
    <message>
        <source>lives %1 ms on average</source>
        <translation>średni czas życia: %1 ms</translation>
    </message>
    <message>
        <source>lives %1 s on average</source>
        <translation>średni czas życia: %1 s</translation>
    </message>
    <message>
        <source>the ground state: it stays until something strikes it</source>
        <translation>stan podstawowy: atom trwa w nim, dopóki coś w niego nie uderzy</translation>
    </message>
    <message>
        <source>no single photon can take it to 1s: it waits, then gives off two</source>
        <translation>żaden pojedynczy foton nie przeprowadzi go do 1s: atom czeka, a potem wysyła dwa</translation>
    </message>
    <message>
        <source>ionised: the electron has left the atom</source>
        <translation>zjonizowany: elektron opuścił atom</translation>
    </message>
    <message>
        <source>shown slowed down; the times are the real ones</source>
        <translation>pokazane w zwolnionym tempie; czasy są prawdziwe</translation>
    </message>
    <message>
        <source>an electron of %1 eV lifts it by %2 eV and keeps %3 eV</source>
        <translation>elektron o energii %1 eV podnosi go o %2 eV i zachowuje %3 eV</translation>
    </message>
    <message>
        <source>gives off two photons, %1 eV and %2 eV: a continuum, not a line</source>
        <translation>wysyła dwa fotony, %1 eV i %2 eV: widmo ciągłe, nie linia</translation>
    </message>
    <message>
        <source>a photon of %1 eV frees the electron: it leaves with %2 eV</source>
        <translation>foton o energii %1 eV uwalnia elektron: elektron odlatuje z %2 eV</translation>
    </message>
    <message>
        <source>an electron of %1 eV frees the atom&apos;s electron and keeps %2 eV</source>
        <translation>elektron o energii %1 eV uwalnia elektron atomu i zachowuje %2 eV</translation>
    </message>
    <message>
        <source>catches an electron of %1 eV and gives off %2 eV</source>
        <translation>wychwytuje elektron o energii %1 eV i wysyła %2 eV</translation>
    </message>
    <message>
        <source>the atom&apos;s state</source>
        <translation>stan atomu</translation>
    </message>
    <message>
        <source>a photon taken in</source>
        <translation>pochłonięty foton</translation>
    </message>
    <message>
        <source>lifted by an electron</source>
        <translation>podniesiony przez elektron</translation>
    </message>
    <message>
        <source>a photon given off</source>
        <translation>wysłany foton</translation>
    </message>
    <message>
        <source>two photons at once</source>
        <translation>dwa fotony naraz</translation>
    </message>
    <message>
        <source>freed: the electron leaves</source>
        <translation>uwolniony: elektron odlatuje</translation>
    </message>
    <message>
        <source>caught again: a photon given off</source>
        <translation>ponownie wychwycony: wysłany foton</translation>
    </message>
    <message>
        <source>photons, λ = %1 nm in vacuum</source>
        <translation>fotony, λ = %1 nm w próżni</translation>
    </message>
    <message>
        <source>photons, λ = %1 nm in air</source>
        <translation>fotony, λ = %1 nm w powietrzu</translation>
    </message>
    <message>
        <source>white light, %1 to %2 nm</source>
        <translation>białe światło, od %1 do %2 nm</translation>
    </message>
    <message>
        <source>electrons of %1 eV</source>
        <translation>elektrony o energii %1 eV</translation>
    </message>
    <message numerus="yes">
        <source>straight through: %n particle(s)</source>
        <translation>
            <numerusform>na wprost: %n cząstka</numerusform>
            <numerusform>na wprost: %n cząstki</numerusform>
            <numerusform>na wprost: %n cząstek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>to the side: %n photon(s)</source>
        <translation>
            <numerusform>z boku: %n foton</numerusform>
            <numerusform>z boku: %n fotony</numerusform>
            <numerusform>z boku: %n fotonów</numerusform>
        </translation>
    </message>
    <message>
        <source>a photon, in its colour</source>
        <translation>foton, w swoim kolorze</translation>
    </message>
    <message>
        <source>a photon the eye cannot see</source>
        <translation>foton, którego oko nie widzi</translation>
    </message>
    <message>
        <source>an electron</source>
        <translation>elektron</translation>
    </message>
    <message numerus="yes">
        <source>what the atom gives off, counted: %n photon(s)</source>
        <translation>
            <numerusform>to, co wysyła atom, zliczone: %n foton</numerusform>
            <numerusform>to, co wysyła atom, zliczone: %n fotony</numerusform>
            <numerusform>to, co wysyła atom, zliczone: %n fotonów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>what passes straight through, counted: %n photon(s)</source>
        <translation>
            <numerusform>to, co przechodzi na wprost, zliczone: %n foton</numerusform>
            <numerusform>to, co przechodzi na wprost, zliczone: %n fotony</numerusform>
            <numerusform>to, co przechodzi na wprost, zliczone: %n fotonów</numerusform>
        </translation>
    </message>
    <message>
        <source>line heights are counts: %1 at the top of the strip</source>
        <translation>wysokość linii = liczba fotonów: %1 u góry paska</translation>
    </message>
    <message>
        <source>the detector&apos;s resolution: %1 nm</source>
        <translation>rozdzielczość detektora: %1 nm</translation>
    </message>
    <message>
        <source>1/n₁² − 1/n₂²</source>
        <translation>1/n₁² − 1/n₂²</translation>
    </message>
    <message>
        <source>1/λ in µm⁻¹</source>
        <translation>1/λ w µm⁻¹</translation>
    </message>
    <message numerus="yes">
        <source>from %n line(s): R = %2 ± %3 m⁻¹</source>
        <translation>
            <numerusform>z %n linii: R = %2 ± %3 m⁻¹</numerusform>
            <numerusform>z %n linii: R = %2 ± %3 m⁻¹</numerusform>
            <numerusform>z %n linii: R = %2 ± %3 m⁻¹</numerusform>
        </translation>
    </message>
    <message>
        <source>the model&apos;s R for this gas, R∞·μ/mₑ: %1 m⁻¹</source>
        <translation>R modelu dla tego gazu, R∞·μ/mₑ: %1 m⁻¹</translation>
    </message>
    <message>
        <source>air makes the wavelengths shorter by about 0.03 %, so R comes out that much too high</source>
        <translation>powietrze skraca długości fali o około 0,03 %, więc R wychodzi o tyle za duże</translation>
    </message>
    <message>
        <source>count the lines of two jumps or more to test the straight line</source>
        <translation>zlicz linie co najmniej dwóch przejść, by sprawdzić prostą</translation>
    </message>
</context>
</TS>
