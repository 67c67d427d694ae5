<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>zelbrin-scenes</name>
    <message>
        <source>allowed orbit</source>
        <translation>orbita dozwolona</translation>
    </message>
    <message>
        <source>not an allowed orbit</source>
        <translation>orbita niedozwolona</translation>
    </message>
    <message>
        <source>comes back in step: the wave joins itself</source>
        <translation>wraca w fazie: fala się domyka</translation>
    </message>
    <message>
        <source>comes back half a wavelength out of step</source>
        <translation>wraca przesunięta o pół długości fali</translation>
    </message>
    <message>
        <source>comes back %1 of a wavelength out of step</source>
        <translation>wraca przesunięta o %1 długości fali</translation>
    </message>
    <message>
        <source>radius and height of the wave not to scale</source>
        <translation>promień i wysokość fali nie w skali</translation>
    </message>
    <message>
        <source>model</source>
        <translation>model</translation>
    </message>
    <message numerus="yes">
        <source>mean of %n lap(s): %2 × one lap</source>
        <translation>
            <numerusform>średnia z %n okrążenia: %2 × jedno okrążenie</numerusform>
            <numerusform>średnia z %n okrążeń: %2 × jedno okrążenie</numerusform>
            <numerusform>średnia z %n okrążeń: %2 × jedno okrążenie</numerusform>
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
        <translation>początek</translation>
    </message>
    <message>
        <source>end</source>
        <translation>koniec</translation>
    </message>
    <message>
        <source>hydrogen H (Z = 1)</source>
        <translation>wodór H (Z = 1)</translation>
    </message>
    <message>
        <source>helium ion He⁺ (Z = 2)</source>
        <translation>jon helu He⁺ (Z = 2)</translation>
    </message>
    <message>
        <source>lithium ion Li²⁺ (Z = 3)</source>
        <translation>jon litu Li²⁺ (Z = 3)</translation>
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
        <translation>szczyt, powiększony %1×</translation>
    </message>
    <message>
        <source>n = %1 → %2: gives off a photon of %3 eV</source>
        <translation>n = %1 → %2: wysyła foton o energii %3&#xa0;eV</translation>
    </message>
    <message>
        <source>n = %1 → %2: takes in a photon of %3 eV</source>
        <translation>n = %1 → %2: pochłania foton o energii %3&#xa0;eV</translation>
    </message>
    <message>
        <source>λ = %1 nm in vacuum</source>
        <translation>λ = %1&#xa0;nm w próżni</translation>
    </message>
    <message>
        <source>λ = %1 nm in air</source>
        <translation>λ = %1&#xa0;nm w powietrzu</translation>
    </message>
    <message>
        <source>Lyman series</source>
        <translation>seria Lymana</translation>
    </message>
    <message>
        <source>Balmer series</source>
        <translation>seria Balmera</translation>
    </message>
    <message>
        <source>Paschen series</source>
        <translation>seria Paschena</translation>
    </message>
    <message>
        <source>Brackett series</source>
        <translation>seria Bracketta</translation>
    </message>
    <message>
        <source>Pfund series</source>
        <translation>seria Pfunda</translation>
    </message>
    <message>
        <source>Humphreys series</source>
        <translation>seria Humphreysa</translation>
    </message>
    <message>
        <source>ultraviolet</source>
        <translation>ultrafiolet</translation>
    </message>
    <message>
        <source>visible</source>
        <translation>światło widzialne</translation>
    </message>
    <message>
        <source>infrared</source>
        <translation>podczerwień</translation>
    </message>
    <message>
        <source>%1 nm</source>
        <translation>%1&#xa0;nm</translation>
    </message>
    <message>
        <source>pick two levels to see the light of a jump</source>
        <translation>wybierz dwa poziomy, by zobaczyć światło przejścia</translation>
    </message>
    <message>
        <source>the ring is not to scale; this is</source>
        <translation>pierścień nie jest w skali, ten rysunek – tak</translation>
    </message>
    <message>
        <source>n = %1: r = %2 nm, λ = 2πr/n = %3 nm</source>
        <translation>n = %1: r = %2&#xa0;nm, λ = 2πr/n = %3&#xa0;nm</translation>
    </message>
    <message>
        <source>the break</source>
        <translation>skok</translation>
    </message>
    <message>
        <source>joins here — wherever you cut</source>
        <translation>domyka się tu – gdziekolwiek przetniesz</translation>
    </message>
    <message>
        <source>λ = %1 µm in vacuum</source>
        <translation>λ = %1&#xa0;µm w próżni</translation>
    </message>
    <message>
        <source>λ = %1 µm in air</source>
        <translation>λ = %1&#xa0;µm w powietrzu</translation>
    </message>
    <message>
        <source>the wave</source>
        <translation>fala</translation>
    </message>
    <message>
        <source>the orbit</source>
        <translation>orbita</translation>
    </message>
    <message>
        <source>the orbit, dashed: not allowed</source>
        <translation>orbita, linią przerywaną: niedozwolona</translation>
    </message>
    <message>
        <source>further laps, fading</source>
        <translation>kolejne okrążenia, coraz bledsze</translation>
    </message>
    <message>
        <source>their mean</source>
        <translation>ich średnia</translation>
    </message>
    <message>
        <source>where the start would go on</source>
        <translation>gdzie ciągnąłby się początek</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>węzły</translation>
    </message>
    <message>
        <source>start and end</source>
        <translation>początek i koniec</translation>
    </message>
    <message>
        <source>one wavelength λ</source>
        <translation>jedna długość fali λ</translation>
    </message>
    <message>
        <source>the break at the cut</source>
        <translation>skok w miejscu cięcia</translation>
    </message>
    <message>
        <source>the cut</source>
        <translation>cięcie</translation>
    </message>
    <message>
        <source>the level n</source>
        <translation>poziom n</translation>
    </message>
    <message>
        <source>the keys&apos; level</source>
        <translation>poziom strzałek</translation>
    </message>
    <message>
        <source>the photon&apos;s jump</source>
        <translation>przejście fotonu</translation>
    </message>
    <message>
        <source>the waves&apos; height out from the orbit</source>
        <translation>wysokość fal, rysowana od orbity</translation>
    </message>
    <message>
        <source>the wave&apos;s sign and size as a colour</source>
        <translation>znak i wielkość fali jako kolor</translation>
    </message>
    <message>
        <source>the square&apos;s mean over a period</source>
        <translation>średnia kwadratu w ciągu okresu</translation>
    </message>
    <message>
        <source>their sum stands still: its nodes never move</source>
        <translation>ich suma stoi w miejscu: jej węzły nigdy się nie przesuwają</translation>
    </message>
    <message>
        <source>each wave breaks at the cut: their sum cannot stand</source>
        <translation>każda fala urywa się w miejscu cięcia: ich suma nie może stać</translation>
    </message>
    <message>
        <source>one wave alone runs round: its crests move on</source>
        <translation>jedna fala sama obiega orbitę: jej grzbiety przesuwają się dalej</translation>
    </message>
    <message>
        <source>running clockwise, half the height</source>
        <translation>biegnąca zgodnie z ruchem wskazówek zegara, o połowie wysokości</translation>
    </message>
    <message>
        <source>running anticlockwise, half the height</source>
        <translation>biegnąca przeciwnie do ruchu wskazówek zegara, o połowie wysokości</translation>
    </message>
    <message>
        <source>their sum: the standing wave</source>
        <translation>ich suma: fala stojąca</translation>
    </message>
    <message>
        <source>the marker</source>
        <translation>znacznik</translation>
    </message>
    <message>
        <source>outwards</source>
        <translation>na zewnątrz</translation>
    </message>
    <message>
        <source>inwards</source>
        <translation>do wewnątrz</translation>
    </message>
    <message>
        <source>outer ring: clockwise</source>
        <translation>zewnętrzny pierścień: zgodnie z ruchem wskazówek</translation>
    </message>
    <message>
        <source>on the orbit: their sum</source>
        <translation>na orbicie: ich suma</translation>
    </message>
    <message>
        <source>inner ring: anticlockwise</source>
        <translation>wewnętrzny pierścień: przeciwnie do ruchu wskazówek</translation>
    </message>
    <message>
        <source>bright: found often; dark: never</source>
        <translation>jasno: znajdowany często; ciemno: nigdy</translation>
    </message>
    <message>
        <source>the marker over one period</source>
        <translation>znacznik w ciągu okresu</translation>
    </message>
    <message>
        <source>deuterium D (Z = 1)</source>
        <translation>deuter D (Z = 1)</translation>
    </message>
    <message>
        <source>unknown sample</source>
        <translation>nieznana próbka</translation>
    </message>
    <message>
        <source>a hot gas: bright lines on dark</source>
        <translation>gorący gaz: jasne linie na ciemnym tle</translation>
    </message>
    <message>
        <source>white light through a cool gas, its atoms in n = %1: dark lines</source>
        <translation>białe światło przez zimny gaz, jego atomy w n = %1: ciemne linie</translation>
    </message>
    <message>
        <source>a hot solid: a continuous spectrum, no lines</source>
        <translation>gorące ciało stałe: widmo ciągłe, bez linii</translation>
    </message>
    <message>
        <source>wavelength in vacuum, in nm</source>
        <translation>długość fali w próżni, w nm</translation>
    </message>
    <message>
        <source>wavelength in air (in vacuum below 200 nm), in nm</source>
        <translation>długość fali w powietrzu (w próżni poniżej 200 nm), w nm</translation>
    </message>
    <message>
        <source>all lines drawn alike: this model gives no intensities</source>
        <translation>wszystkie linie rysowane jednakowo: ten model nie daje natężeń</translation>
    </message>
    <message>
        <source>How many nodes does the wave have at n = %1?</source>
        <translation>Ile węzłów ma fala przy n = %1?</translation>
    </message>
    <message>
        <source>%1 nodes: two for each wavelength, 2n.</source>
        <translation>%1 węzłów: dwa na każdą długość fali, 2n.</translation>
    </message>
    <message>
        <source>What is the mean of %1 laps at n = %2, as a share of one lap?</source>
        <translation>Ile wynosi średnia %1 okrążeń przy n = %2, jako część jednego okrążenia?</translation>
    </message>
    <message>
        <source>|sin(πnK) / (K·sin πn)| = %1 of one lap.</source>
        <translation>|sin(πnK) / (K·sin πn)| = %1 jednego okrążenia.</translation>
    </message>
    <message>
        <source>How far out of step, in wavelengths, does the wave come back at n = %1?</source>
        <translation>O ile długości fali przesunięta wraca fala przy n = %1?</translation>
    </message>
    <message>
        <source>%1 of a wavelength: n less the nearest whole number.</source>
        <translation>%1 długości fali: n minus najbliższa liczba całkowita.</translation>
    </message>
    <message>
        <source>Which n makes the mean of %1 laps vanish?</source>
        <translation>Przy jakim n średnia %1 okrążeń znika?</translation>
    </message>
    <message>
        <source>n = %1: n·K is whole while n is not, so the laps cancel.</source>
        <translation>n = %1: n·K jest całkowite, a n nie, więc okrążenia się znoszą.</translation>
    </message>
    <message>
        <source>By what factor does hydrogen&apos;s real wavelength grow from n = %1 to n = %2?</source>
        <translation>Ile razy rośnie prawdziwa długość fali wodoru od n = %1 do n = %2?</translation>
    </message>
    <message>
        <source>×%1: λ = 2πa₀n/Z grows as n, while the drawn one shrinks.</source>
        <translation>×%1: λ = 2πa₀n/Z rośnie jak n, a narysowana maleje.</translation>
    </message>
    <message>
        <source>What is the radius of hydrogen&apos;s orbit n = %1, in nm?</source>
        <translation>Jaki jest promień orbity n = %1 wodoru, w nm?</translation>
    </message>
    <message>
        <source>r = n²a₀/Z = %1 nm.</source>
        <translation>r = n²a₀/Z = %1 nm.</translation>
    </message>
    <message>
        <source>What is the energy of level %1 of the helium ion He⁺, in eV?</source>
        <translation>Jaka jest energia poziomu %1 jonu helu He⁺, w eV?</translation>
    </message>
    <message>
        <source>E = −13.606 eV × Z²/n² = %1 eV: the same as hydrogen&apos;s ground level.</source>
        <translation>E = −13,606 eV × Z²/n² = %1 eV: taka sama jak poziom podstawowy wodoru.</translation>
    </message>
    <message>
        <source>At n = %1, at what angle from the cut, in degrees, is the first node?</source>
        <translation>Przy n = %1: pod jakim kątem od cięcia, w stopniach, leży pierwszy węzeł?</translation>
    </message>
    <message>
        <source>%1°: the nodes lie at (2k + 1)·180°/2n.</source>
        <translation>%1°: węzły leżą pod kątem (2k + 1)·180°/2n.</translation>
    </message>
    <message>
        <source>What is the mean square of one travelling wave over a period, in units of A²?</source>
        <translation>Ile wynosi średni kwadrat jednej fali biegnącej w ciągu okresu, w jednostkach A²?</translation>
    </message>
    <message>
        <source>(½)²·½ = %1, the same all round: an even ring, not a path.</source>
        <translation>(½)²·½ = %1, wszędzie tyle samo: równy pierścień, a nie droga.</translation>
    </message>
    <message>
        <source>What angular momentum, in ħ, does the clockwise wave carry at n = %1?</source>
        <translation>Jaki moment pędu, w ħ, niesie fala biegnąca zgodnie z ruchem wskazówek zegara przy n = %1?</translation>
    </message>
    <message>
        <source>L = +%1ħ; the anticlockwise wave carries the opposite.</source>
        <translation>L = +%1ħ; fala biegnąca w drugą stronę niesie przeciwny.</translation>
    </message>
    <message>
        <source>Which jump of hydrogen gives light of %1 nm in air?</source>
        <translation>Które przejście wodoru daje światło o długości %1 nm w powietrzu?</translation>
    </message>
    <message>
        <source>n = %1 → %2: %3 nm in air.</source>
        <translation>n = %1 → %2: %3 nm w powietrzu.</translation>
    </message>
    <message>
        <source>How many visible lines does a cool hydrogen gas with its atoms in n = 1 take out of white light?</source>
        <translation>Ile widzialnych linii usuwa z białego światła zimny wodór z atomami w n = 1?</translation>
    </message>
    <message>
        <source>%1: its lines are Lyman&apos;s, all in the ultraviolet.</source>
        <translation>%1: jego linie to linie Lymana, wszystkie w nadfiolecie.</translation>
    </message>
    <message>
        <source>By how many nm is deuterium&apos;s Hα shorter than hydrogen&apos;s, in air?</source>
        <translation>O ile nm linia Hα deuteru jest krótsza niż wodoru, w powietrzu?</translation>
    </message>
    <message>
        <source>%1 nm: the heavier deuteron recoils less.</source>
        <translation>%1 nm: cięższy deuteron mniej odrzuca.</translation>
    </message>
    <message>
        <source>Which line of the helium ion He⁺ lies within 0.3 nm of hydrogen&apos;s Hα?</source>
        <translation>Która linia jonu helu He⁺ leży mniej niż 0,3 nm od linii Hα wodoru?</translation>
    </message>
    <message>
        <source>n = %1 → %2 of He⁺, at %3 nm in air.</source>
        <translation>n = %1 → %2 jonu He⁺, przy %3 nm w powietrzu.</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Worksheet: why n must be whole</source>
        <translation>Karta pracy: dlaczego n musi być całkowite</translation>
    </message>
    <message>
        <source>Worksheet: two waves make one</source>
        <translation>Karta pracy: dwie fale dają jedną</translation>
    </message>
    <message>
        <source>Worksheet: the spectrum bench</source>
        <translation>Karta pracy: ława widm</translation>
    </message>
    <message>
        <source>Worksheet: the atom&apos;s numbers</source>
        <translation>Karta pracy: liczby atomu</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Imię i nazwisko:</translation>
    </message>
    <message>
        <source>Predict first, then check in the program.</source>
        <translation>Najpierw przewiduj, potem sprawdź w programie.</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Odpowiedzi</translation>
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
