<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>zelbrin-web</name>
    <message>
        <source>Period (ms)</source>
        <translation>Okres (ms)</translation>
    </message>
    <message>
        <source>Enter, Space or Control+C copies the picture to the clipboard; P or a double click shows or hides the period.</source>
        <translation>Enter, Spacja lub Ctrl+C kopiuje obraz do schowka; P lub dwukrotne kliknięcie pokazuje albo ukrywa okres.</translation>
    </message>
    <message>
        <source>Your system asks for less motion, so the wave stands still: tick Animate to start it.</source>
        <translation>System prosi o ograniczenie ruchu, więc fala stoi: zaznacz „Animuj”, aby ją uruchomić.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Save PNG</source>
        <translation>Zapisz PNG</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Zamknij pełny ekran</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>On the picture, Enter or Space copies it to the clipboard; Control+C does so anywhere.</source>
        <translation>Na obrazie Enter lub Spacja kopiuje go do schowka; Ctrl+C działa wszędzie.</translation>
    </message>
    <message>
        <source>On the picture, P or a double click shows or hides the period; Escape hides it.</source>
        <translation>Na obrazie P lub dwukrotne kliknięcie pokazuje albo ukrywa okres; Esc go ukrywa.</translation>
    </message>
    <message>
        <source>In the quantum number and the period, the Up and Down arrows go one step, Page Up and Page Down ten, Home and End to the smallest and largest value.</source>
        <translation>W liczbie kwantowej i okresie strzałki w górę i w dół zmieniają wartość o jeden krok, Page Up i Page Down o dziesięć, Home i End ustawiają najmniejszą i największą wartość.</translation>
    </message>
    <message>
        <source>Space on Animate starts or stops the wave; on Step, any character moves it one step.</source>
        <translation>Spacja na „Animuj” uruchamia lub zatrzymuje falę; na „Krok” każdy znak przesuwa ją o jeden krok.</translation>
    </message>
    <message>
        <source>Tab and Shift+Tab go from control to control.</source>
        <translation>Tab i Shift+Tab przechodzą między kontrolkami.</translation>
    </message>
    <message>
        <source>black</source>
        <translation>czarny</translation>
    </message>
    <message>
        <source>white</source>
        <translation>biały</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>szary</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>brązowy</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>różowy</translation>
    </message>
    <message>
        <source>red</source>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>pomarańczowy</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>żółty</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zielony</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyjan</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>fioletowy</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>purpurowy</translation>
    </message>
    <message>
        <source>%1, %2; %3. %4</source>
        <translation>%1, %2; %3. %4</translation>
    </message>
    <message numerus="yes">
        <source>n = %n: %n wavelength(s) round the orbit</source>
        <translation>
            <numerusform>n = %n: na orbicie %n długość fali</numerusform>
            <numerusform>n = %n: na orbicie %n długości fali</numerusform>
            <numerusform>n = %n: na orbicie %n długości fali</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n node(s)</source>
        <translation>
            <numerusform>%n węzeł</numerusform>
            <numerusform>%n węzły</numerusform>
            <numerusform>%n węzłów</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the wave, %2: the orbit, %3: the background</source>
        <translation>kolor fali: %1, orbity: %2, tła: %3</translation>
    </message>
    <message>
        <source>Animating.</source>
        <translation>W ruchu.</translation>
    </message>
    <message>
        <source>Stopped: Step moves the wave on.</source>
        <translation>Zatrzymana: „Krok” przesuwa falę dalej.</translation>
    </message>
    <message>
        <source>The picture could not be drawn: %1</source>
        <translation>Nie udało się narysować obrazu: %1</translation>
    </message>
    <message>
        <source>the picture could not be made into a PNG</source>
        <translation>nie udało się zamienić obrazu na PNG</translation>
    </message>
    <message>
        <source>the browser did not allow it</source>
        <translation>przeglądarka na to nie pozwoliła</translation>
    </message>
    <message>
        <source>Could not copy the picture: %1. Save PNG keeps it as a file instead.</source>
        <translation>Nie udało się skopiować obrazu: %1. „Zapisz PNG” zachowa go zamiast tego jako plik.</translation>
    </message>
    <message>
        <source>this browser offers no clipboard for pictures here.</source>
        <translation>ta przeglądarka nie udostępnia tu schowka na obrazy.</translation>
    </message>
    <message>
        <source>The picture is on the clipboard.</source>
        <translation>Obraz jest w schowku.</translation>
    </message>
    <message>
        <source>Downloading %1…</source>
        <translation>Pobieranie %1…</translation>
    </message>
    <message>
        <source>Could not save the picture: %1</source>
        <translation>Nie udało się zapisać obrazu: %1</translation>
    </message>
    <message>
        <source>Full screen is not available: %1</source>
        <translation>Pełny ekran jest niedostępny: %1</translation>
    </message>
    <message>
        <source>The Zelbrin Atom cannot start: this browser has no WebAssembly (it is too old, or WebAssembly is turned off).</source>
        <translation>Atom Zelbrina nie może się uruchomić: ta przeglądarka nie obsługuje WebAssembly (jest zbyt stara albo WebAssembly jest wyłączone).</translation>
    </message>
    <message>
        <source>The Zelbrin Atom cannot start: this site's content security policy forbids WebAssembly (it must allow 'wasm-unsafe-eval').</source>
        <translation>Atom Zelbrina nie może się uruchomić: polityka bezpieczeństwa treści (CSP) tej witryny zabrania WebAssembly (musi zezwalać na 'wasm-unsafe-eval').</translation>
    </message>
    <message>
        <source>The Zelbrin Atom cannot start: the browser could not load its WebAssembly (%1).</source>
        <translation>Atom Zelbrina nie może się uruchomić: przeglądarka nie mogła załadować jego WebAssembly (%1).</translation>
    </message>
    <message>
        <source>Explore: why n must be whole</source>
        <translation>Odkrywaj: dlaczego n musi być całkowite</translation>
    </message>
    <message>
        <source>Drag on the ring, or press the arrow keys, to move the cut; Home puts it back at 3 o'clock.</source>
        <translation>Przeciągnij po pierścieniu lub naciśnij strzałki, aby przesunąć cięcie; Home przywraca je na godzinę 3.</translation>
    </message>
    <message>
        <source>Back to the atom</source>
        <translation>Powrót do atomu</translation>
    </message>
    <message>
        <source>Quantum number n</source>
        <translation>Liczba kwantowa n</translation>
    </message>
    <message>
        <source>Cut (degrees)</source>
        <translation>Cięcie (stopnie)</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Okrążenia</translation>
    </message>
    <message>
        <source>Add the laps</source>
        <translation>Dodaj okrążenia</translation>
    </message>
    <message>
        <source>Unroll</source>
        <translation>Rozwiń</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Posłuchaj</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>Projektor</translation>
    </message>
    <message>
        <source>n = %1: %2, %3, the wave joins itself: an allowed orbit</source>
        <translation>n = %1: %2, %3, fala się domyka: orbita dozwolona</translation>
    </message>
    <message>
        <source>n = %1: the wave comes back half a wavelength out of step and breaks at the cut: not an allowed orbit</source>
        <translation>n = %1: fala wraca przesunięta o pół długości fali i urywa się na cięciu: to nie jest orbita dozwolona</translation>
    </message>
    <message>
        <source>n = %1: the wave comes back %2 of a wavelength out of step and breaks at the cut: not an allowed orbit</source>
        <translation>n = %1: fala wraca przesunięta o %2 długości fali i urywa się na cięciu: to nie jest orbita dozwolona</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>The wave round the orbit: %1</source>
        <translation>Fala na orbicie: %1</translation>
    </message>
    <message>
        <source>The orbit unrolled: %1</source>
        <translation>Rozwinięta orbita: %1</translation>
    </message>
    <message>
        <source>Type a number from %1 to %2.</source>
        <translation>Wpisz liczbę od %1 do %2.</translation>
    </message>
    <message>
        <source>The cut is at %1°; the break goes with it.</source>
        <translation>Cięcie jest przy %1°; przerwa przesuwa się razem z nim.</translation>
    </message>
    <message>
        <source>%1 per cent unrolled</source>
        <translation>rozwinięta w %1 procentach</translation>
    </message>
    <message>
        <source>Playing the wave: %1 Hz, one pure tone.</source>
        <translation>Fala brzmi: %1 Hz, czysty ton.</translation>
    </message>
    <message>
        <source>Playing the wave: it buzzes, with a jump at the join on every lap.</source>
        <translation>Fala brzmi: brzęczy, ze skokiem na złączeniu w każdym okrążeniu.</translation>
    </message>
    <message>
        <source>This browser cannot play sound here.</source>
        <translation>Ta przeglądarka nie może tu odtworzyć dźwięku.</translation>
    </message>
    <message>
        <source>Sound off.</source>
        <translation>Dźwięk wyłączony.</translation>
    </message>
    <message>
        <source>Projector: white background, black wave, dark blue orbit, lines twice as thick, texts half as large again.</source>
        <translation>Projektor: białe tło, czarna fala, ciemnoniebieska orbita, linie dwa razy grubsze, teksty półtora raza większe.</translation>
    </message>
    <message>
        <source>The colours of the atom&apos;s picture again, at desk size.</source>
        <translation>Znów kolory obrazu atomu, w rozmiarze do pracy przy biurku.</translation>
    </message>
    <message numerus="yes">
        <source>%n wavelength(s)</source>
        <translation>
            <numerusform>%n długość fali</numerusform>
            <numerusform>%n długości fali</numerusform>
            <numerusform>%n długości fali</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lap(s) round the orbit</source>
        <translation>
            <numerusform>%n okrążenie orbity</numerusform>
            <numerusform>%n okrążenia orbity</numerusform>
            <numerusform>%n okrążeń orbity</numerusform>
        </translation>
    </message>
    <message>
        <source>In Explore, on the quantum number&apos;s slider and field the arrows go 0.05 and Page Up and Page Down one; on the ring or the cut the arrows turn the cut 5°, Page Up and Page Down 45°, and Home puts it back at 0°; Escape goes back to the atom.</source>
        <translation>W „Odkrywaj” na suwaku i w polu liczby kwantowej n strzałki zmieniają n o 0,05, Page Up i Page Down o jeden; na pierścieniu lub przy cięciu strzałki obracają cięcie o 5°, Page Up i Page Down o 45°, a Home przywraca 0°; Esc wraca do atomu.</translation>
    </message>
    <message>
        <source>The atom&apos;s numbers</source>
        <translation>Parametry atomu</translation>
    </message>
    <message>
        <source>Atom</source>
        <translation>Atom</translation>
    </message>
    <message>
        <source>Show the energy ladder</source>
        <translation>Pokaż diagram poziomów energetycznych</translation>
    </message>
    <message>
        <source>Up and Down choose a level, Enter or Space picks it: pick two levels for a jump; Escape clears it.</source>
        <translation>Strzałki w górę i w dół wybierają poziom, Enter lub Spacja go wybiera: dwa poziomy dają przejście; Esc je anuluje.</translation>
    </message>
    <message>
        <source>n = %1 is not a whole number: the wave does not join itself round the orbit, so there is no such orbit and no energy level.</source>
        <translation>n = %1 nie jest liczbą całkowitą: fala nie domyka się na orbicie, więc nie ma takiej orbity ani poziomu energii.</translation>
    </message>
    <message>
        <source>r = %1 nm = n²/Z × a₀ = %2 × a₀</source>
        <translation>r = %1 nm = n²/Z × a₀ = %2 × a₀</translation>
    </message>
    <message>
        <source>v = %1 km/s = %2 % of c</source>
        <translation>v = %1 km/s = %2 % c</translation>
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
        <translation>Poziom %1: %2 eV</translation>
    </message>
    <message>
        <source>From level %1: pick a second level.</source>
        <translation>Z poziomu %1: wybierz drugi poziom.</translation>
    </message>
    <message>
        <source>The atom to scale: %1</source>
        <translation>Atom w skali: %1</translation>
    </message>
    <message>
        <source>The energy ladder: %1</source>
        <translation>Diagram poziomów energetycznych: %1</translation>
    </message>
    <message>
        <source>The cut on the ring</source>
        <translation>Cięcie na pierścieniu</translation>
    </message>
    <message>
        <source>The energy ladder&apos;s levels</source>
        <translation>Poziomy diagramu poziomów energetycznych</translation>
    </message>
    <message>
        <source>Try this:</source>
        <translation>Spróbuj:</translation>
    </message>
    <message>
        <source>n = 4</source>
        <translation>n = 4</translation>
    </message>
    <message>
        <source>n = 4.5, 5 laps added</source>
        <translation>n = 4,5, 5 okrążeń dodanych</translation>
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
        <translation>Elektron okrąża orbitę raz po raz: okrążenia, które wracają przesunięte, znoszą się, więc trwa tylko całkowite n.</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Kopiuj link</translation>
    </message>
    <message>
        <source>Ring to scale (r grows as n²)</source>
        <translation>Pierścień w skali (r rośnie jak n²)</translation>
    </message>
    <message>
        <source>In every lesson, the address holds what the view shows: Copy link copies it, to share the view as it is; Escape goes back to the atom, but not from a field you type in.</source>
        <translation>W każdej lekcji adres zapamiętuje to, co pokazuje widok: „Kopiuj link” kopiuje go, by udostępnić widok taki, jaki jest; Esc wraca do atomu, ale nie z pola, w którym się pisze.</translation>
    </message>
    <message>
        <source>r = %1 nm, E = %2 eV</source>
        <translation>r = %1 nm, E = %2 eV</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1 stopni</translation>
    </message>
    <message>
        <source>The ring to scale: its radius grows as n², so λ grows with n.</source>
        <translation>Pierścień w skali: jego promień rośnie jak n², więc λ rośnie z n.</translation>
    </message>
    <message>
        <source>The ring at one size again.</source>
        <translation>Pierścień znów w jednym rozmiarze.</translation>
    </message>
    <message>
        <source>%1 is more than %2: n = %3</source>
        <translation>%1 to więcej niż %2: n = %3</translation>
    </message>
    <message>
        <source>%1 is less than %2: n = %3</source>
        <translation>%1 to mniej niż %2: n = %3</translation>
    </message>
    <message>
        <source>Could not copy the link: %1</source>
        <translation>Nie udało się skopiować linku: %1</translation>
    </message>
    <message>
        <source>this browser offers no clipboard here</source>
        <translation>ta przeglądarka nie udostępnia tu schowka</translation>
    </message>
    <message>
        <source>The link to this view is on the clipboard.</source>
        <translation>Link do tego widoku jest w schowku.</translation>
    </message>
    <message>
        <source>The address&apos;s %1 was left out: it is not a value this view takes.</source>
        <translation>Pominięto %1 z adresu: ten widok nie przyjmuje takiej wartości.</translation>
    </message>
    <message>
        <source>Two waves make one</source>
        <translation>Dwie fale tworzą jedną</translation>
    </message>
    <message>
        <source>The marker on the ring</source>
        <translation>Znacznik na pierścieniu</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>the wave running clockwise</source>
        <translation>falę biegnącą zgodnie z ruchem wskazówek zegara</translation>
    </message>
    <message>
        <source>the wave running anticlockwise</source>
        <translation>falę biegnącą przeciwnie do ruchu wskazówek zegara</translation>
    </message>
    <message>
        <source>their sum</source>
        <translation>ich sumę</translation>
    </message>
    <message>
        <source>One direction only</source>
        <translation>Tylko jeden kierunek</translation>
    </message>
    <message>
        <source>Drawn as</source>
        <translation>Rysowane jako</translation>
    </message>
    <message>
        <source>displacement</source>
        <translation>wychylenie</translation>
    </message>
    <message>
        <source>signed brightness</source>
        <translation>jasność ze znakiem</translation>
    </message>
    <message>
        <source>time-averaged brightness</source>
        <translation>jasność uśredniona w czasie</translation>
    </message>
    <message>
        <source>Marker (degrees)</source>
        <translation>Znacznik (stopnie)</translation>
    </message>
    <message>
        <source>Drag on the ring, or press the arrow keys, to move the marker; the box beside the ring traces its height over one period.</source>
        <translation>Przeciągnij po pierścieniu lub naciśnij strzałki, aby przesunąć znacznik; ramka obok pierścienia kreśli jego wysokość w ciągu okresu.</translation>
    </message>
    <message>
        <source>Is the red curve the electron&apos;s path?</source>
        <translation>Czy czerwona krzywa to droga elektronu?</translation>
    </message>
    <message>
        <source>No. The curve is the height of a wave, drawn out from the orbit so that the eye can see it: nothing travels along it. The standing wave only breathes in place, and where a measurement finds the electron is given by the mean of its square (the third drawing): often where the wave is large, never at a node.</source>
        <translation>Nie. Krzywa to wysokość fali, rysowana od orbity, żeby oko ją widziało: nic się po niej nie porusza. Fala stojąca tylko oddycha w miejscu, a to, gdzie pomiar znajduje elektron, podaje średnia jej kwadratu (trzeci rysunek): często tam, gdzie fala jest duża, nigdy w węźle.</translation>
    </message>
    <message>
        <source>Angular momentum</source>
        <translation>Moment pędu</translation>
    </message>
    <message>
        <source>The two waves round the orbit: %1</source>
        <translation>Dwie fale wokół orbity: %1</translation>
    </message>
    <message>
        <source>The two waves along the unrolled orbit: %1</source>
        <translation>Dwie fale wzdłuż rozwiniętej orbity: %1</translation>
    </message>
    <message>
        <source>n = %1: the two waves add up to a standing wave that stays in place</source>
        <translation>n = %1: obie fale sumują się w falę stojącą, która zostaje w miejscu</translation>
    </message>
    <message>
        <source>n = %1: each wave breaks at the cut, so their sum cannot stand</source>
        <translation>n = %1: każda fala urywa się w miejscu cięcia, więc ich suma nie może stać</translation>
    </message>
    <message>
        <source>The crests of each wave shown run round the orbit: the clockwise one clockwise, the anticlockwise one the other way.</source>
        <translation>Grzbiety każdej pokazanej fali obiegają orbitę: jednej zgodnie z ruchem wskazówek zegara, drugiej w przeciwną stronę.</translation>
    </message>
    <message>
        <source>Their sum does not run: it only grows and shrinks in place, and its nodes never move.</source>
        <translation>Ich suma nie biegnie: tylko rośnie i maleje w miejscu, a jej węzły nigdy się nie przesuwają.</translation>
    </message>
    <message>
        <source>One direction only: at the marker the height goes up and down, but the crest it shows moves on.</source>
        <translation>Tylko jeden kierunek: przy znaczniku wysokość rośnie i maleje, ale grzbiet, który pokazuje, przesuwa się dalej.</translation>
    </message>
    <message>
        <source>n = %1 is not whole: neither wave joins itself round the orbit, so neither is an orbit of the atom.</source>
        <translation>n = %1 nie jest całkowite: żadna fala nie zamyka się wokół orbity, więc żadna nie jest orbitą atomu.</translation>
    </message>
    <message>
        <source>Running clockwise: L = +%1ħ</source>
        <translation>Zgodnie z ruchem wskazówek zegara: L = +%1ħ</translation>
    </message>
    <message>
        <source>Running anticlockwise: L = %1ħ</source>
        <translation>Przeciwnie do ruchu wskazówek zegara: L = %1ħ</translation>
    </message>
    <message>
        <source>Their sum, the standing wave: an equal mix, so a measurement finds +%1ħ or %2ħ, each half the time; Bohr&apos;s L = nħ is its size.</source>
        <translation>Ich suma, fala stojąca: mieszanina po równo, więc pomiar daje +%1ħ albo %2ħ, każde w połowie przypadków; L = nħ Bohra to jej wartość bezwzględna.</translation>
    </message>
    <message>
        <source>Displacement: each wave&apos;s height drawn out from the orbit.</source>
        <translation>Wychylenie: wysokość każdej fali, rysowana od orbity.</translation>
    </message>
    <message>
        <source>Signed brightness: the wave&apos;s colour where it points outwards, blue where inwards, none at zero.</source>
        <translation>Jasność ze znakiem: kolor fali tam, gdzie wskazuje na zewnątrz, niebieski tam, gdzie do wewnątrz, nic przy zerze.</translation>
    </message>
    <message>
        <source>Time-averaged brightness: bright where a measurement often finds the electron, dark at the nodes; one wave alone gives an even ring, not a path.</source>
        <translation>Jasność uśredniona w czasie: jasno tam, gdzie pomiar często znajduje elektron, ciemno w węzłach; jedna fala sama daje równy pierścień, a nie drogę.</translation>
    </message>
    <message>
        <source>The marker is at %1°.</source>
        <translation>Znacznik jest na %1°.</translation>
    </message>
    <message>
        <source>One of them at least stays shown.</source>
        <translation>Co najmniej jedna z nich zostaje widoczna.</translation>
    </message>
    <message>
        <source>The crests of the clockwise wave run round the orbit clockwise.</source>
        <translation>Grzbiety fali biegnącej zgodnie z ruchem wskazówek zegara obiegają orbitę w tę stronę.</translation>
    </message>
    <message>
        <source>The crests of the anticlockwise wave run round the orbit the other way.</source>
        <translation>Grzbiety fali biegnącej przeciwnie do ruchu wskazówek zegara obiegają orbitę w drugą stronę.</translation>
    </message>
    <message>
        <source>The spectrum bench</source>
        <translation>Ława widm</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>Light from</source>
        <translation>Światło z</translation>
    </message>
    <message>
        <source>a hot gas (emission)</source>
        <translation>gorącego gazu (emisja)</translation>
    </message>
    <message>
        <source>white light through a cool gas (absorption)</source>
        <translation>białego światła przez zimny gaz (absorpcja)</translation>
    </message>
    <message>
        <source>a hot solid</source>
        <translation>gorącego ciała stałego</translation>
    </message>
    <message>
        <source>The cool gas&apos;s atoms in</source>
        <translation>Atomy zimnego gazu na</translation>
    </message>
    <message>
        <source>n = 1 (all in the ground level)</source>
        <translation>n = 1 (wszystkie na poziomie podstawowym)</translation>
    </message>
    <message>
        <source>n = 2 (as in a hot star&apos;s atmosphere)</source>
        <translation>n = 2 (jak w atmosferze gorącej gwiazdy)</translation>
    </message>
    <message>
        <source>Wavelengths in air (from 200 nm)</source>
        <translation>Długości fali w powietrzu (od 200 nm)</translation>
    </message>
    <message>
        <source>Range (nm)</source>
        <translation>Zakres (nm)</translation>
    </message>
    <message>
        <source>from</source>
        <translation>od</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Visible only</source>
        <translation>Tylko widzialne</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystko</translation>
    </message>
    <message>
        <source>Drag across the strip to zoom to that range; click a line, or choose it in the list, to see its jump.</source>
        <translation>Przeciągnij po pasku, aby powiększyć ten zakres; kliknij linię albo wybierz ją z listy, aby zobaczyć jej przejście.</translation>
    </message>
    <message>
        <source>Lines (Up and Down choose, + and − zoom)</source>
        <translation>Linie (Góra i Dół wybierają, + i − powiększają)</translation>
    </message>
    <message>
        <source>Unknown sample</source>
        <translation>Nieznana próbka</translation>
    </message>
    <message>
        <source>It is</source>
        <translation>To jest</translation>
    </message>
    <message>
        <source>choose a gas</source>
        <translation>wybierz gaz</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>The spectrum: %1</source>
        <translation>Widmo: %1</translation>
    </message>
    <message>
        <source>Fowler series</source>
        <translation>seria Fowlera</translation>
    </message>
    <message>
        <source>Pickering series</source>
        <translation>seria Pickeringa</translation>
    </message>
    <message>
        <source>%1 nm: n = %2 → %3</source>
        <translation>%1 nm: n = %2 → %3</translation>
    </message>
    <message>
        <source>photon of %1 eV</source>
        <translation>foton o energii %1 eV</translation>
    </message>
    <message>
        <source>A hot gas: bright lines on dark, drawn alike (this model gives no intensities).</source>
        <translation>Gorący gaz: jasne linie na ciemnym tle, rysowane jednakowo (ten model nie daje natężeń).</translation>
    </message>
    <message>
        <source>White light through a cool gas with its atoms in n = %1: dark lines where it takes light out.</source>
        <translation>Białe światło przez zimny gaz z atomami w n = %1: ciemne linie tam, gdzie pochłania światło.</translation>
    </message>
    <message>
        <source>A hot solid: every colour, no lines.</source>
        <translation>Gorące ciało stałe: wszystkie kolory, bez linii.</translation>
    </message>
    <message>
        <source>From %1 to %2 nm.</source>
        <translation>Od %1 do %2 nm.</translation>
    </message>
    <message>
        <source>An unknown sample: compare its lines with the gases&apos; and name it.</source>
        <translation>Nieznana próbka: porównaj jej linie z liniami gazów i nazwij ją.</translation>
    </message>
    <message>
        <source>Wavelengths in air, from 200 nm up.</source>
        <translation>Długości fali w powietrzu, od 200 nm.</translation>
    </message>
    <message>
        <source>Wavelengths in vacuum.</source>
        <translation>Długości fali w próżni.</translation>
    </message>
    <message>
        <source>No line in this range.</source>
        <translation>Brak linii w tym zakresie.</translation>
    </message>
    <message>
        <source>Right: the sample is %1.</source>
        <translation>Dobrze: próbka to %1.</translation>
    </message>
    <message>
        <source>Not %1: compare the sample&apos;s lines with the gases&apos; again; zoom in where two lie close.</source>
        <translation>To nie %1: porównaj jeszcze raz linie próbki z liniami gazów; powiększ tam, gdzie dwie leżą blisko.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) in view.</source>
        <translation>
            <numerusform>%n linia w widoku.</numerusform>
            <numerusform>%n linie w widoku.</numerusform>
            <numerusform>%n linii w widoku.</numerusform>
        </translation>
    </message>
    <message>
        <source>For teachers</source>
        <translation>Dla nauczycieli</translation>
    </message>
    <message>
        <source>Predict, then check</source>
        <translation>Przewiduj, potem sprawdź</translation>
    </message>
    <message>
        <source>Print worksheet</source>
        <translation>Drukuj kartę pracy</translation>
    </message>
    <message>
        <source>Controls that are not obvious</source>
        <translation>Nieoczywiste sterowanie</translation>
    </message>
    <message>
        <source>A double click on the picture, or P, shows the animation&apos;s period; Escape hides it.</source>
        <translation>Podwójne kliknięcie na obrazie albo P pokazuje okres animacji; Escape go ukrywa.</translation>
    </message>
    <message>
        <source>In Explore, drag on the ring to move the cut; the Try this buttons set n and the laps in one click.</source>
        <translation>W Explore przeciągnij po pierścieniu, aby przesunąć cięcie; przyciski „Spróbuj” ustawiają n i okrążenia jednym kliknięciem.</translation>
    </message>
    <message>
        <source>Every lesson keeps its settings in the address: share the link, and the class opens the same view.</source>
        <translation>Każda lekcja trzyma swoje ustawienia w adresie: udostępnij link, a klasa otworzy ten sam widok.</translation>
    </message>
    <message>
        <source>What the model leaves out</source>
        <translation>Czego model nie uwzględnia</translation>
    </message>
    <message>
        <source>The ring is not to scale: the wave&apos;s height and the orbit&apos;s radius are drawn for the eye; the orbits to scale and the ladder are true to scale.</source>
        <translation>Pierścień nie jest w skali: wysokość fali i promień orbity są narysowane dla oka; orbity w skali i drabina są w skali.</translation>
    </message>
    <message>
        <source>No fine structure: hydrogen&apos;s Hα is 656.28 nm measured, 656.29 nm here.</source>
        <translation>Brak struktury subtelnej: linia Hα wodoru ma zmierzone 656,28 nm, tu 656,29 nm.</translation>
    </message>
    <message>
        <source>No line intensities: every line is drawn alike.</source>
        <translation>Brak natężeń linii: każda linia jest rysowana jednakowo.</translation>
    </message>
    <message>
        <source>The orbit is Bohr&apos;s, not today&apos;s atom: the electron has no path, only places where it is more or less likely to be found.</source>
        <translation>Orbita jest Bohrowska, nie dzisiejszy atom: elektron nie ma toru, tylko miejsca, gdzie łatwiej lub trudniej go znaleźć.</translation>
    </message>
    <message>
        <source>The standing wave is an equal mix of L = +nħ and −nħ; Bohr&apos;s L = nħ is its size.</source>
        <translation>Fala stojąca to mieszanina po równo L = +nħ i −nħ; L = nħ Bohra to jej wartość bezwzględna.</translation>
    </message>
    <message>
        <source>What students think, and where the views answer it</source>
        <translation>Co myślą uczniowie i gdzie odpowiadają widoki</translation>
    </message>
    <message>
        <source>The wave is the electron&apos;s path (University of Maryland Physics Education Research Group; Institute of Physics, IOP Spark): Two waves make one, with the mean of the square.</source>
        <translation>Fala to tor elektronu (University of Maryland Physics Education Research Group; Institute of Physics, IOP Spark): Dwie fale dają jedną, ze średnią kwadratu.</translation>
    </message>
    <message>
        <source>A bigger orbit has a shorter wavelength: Explore&apos;s ring to scale and the atom&apos;s numbers, where λ = 2πa₀n/Z grows with n.</source>
        <translation>Większa orbita ma krótszą długość fali: pierścień w skali w Explore i liczby atomu, gdzie λ = 2πa₀n/Z rośnie z n.</translation>
    </message>
    <message>
        <source>The slit or the grating decides whether lines appear (Ivanjek, Shaffer, Planinic and McDermott): the spectrum bench, where only the source changes.</source>
        <translation>Szczelina lub siatka decyduje, czy pojawiają się linie (Ivanjek, Shaffer, Planinic i McDermott): ława widm, gdzie zmienia się tylko źródło.</translation>
    </message>
    <message>
        <source>A sequence for one or two lessons</source>
        <translation>Przebieg na jedną lub dwie lekcje</translation>
    </message>
    <message>
        <source>The atom: the standing wave breathes in place.</source>
        <translation>Atom: fala stojąca oddycha w miejscu.</translation>
    </message>
    <message>
        <source>Why n must be whole: n = 4, then 4.5 with 5 laps added.</source>
        <translation>Dlaczego n musi być całkowite: n = 4, potem 4,5 z 5 dodanymi okrążeniami.</translation>
    </message>
    <message>
        <source>Two waves make one: the two travelling waves and their sum.</source>
        <translation>Dwie fale dają jedną: dwie fale biegnące i ich suma.</translation>
    </message>
    <message>
        <source>The numbers: radius, speed and energy, and the ladder.</source>
        <translation>Liczby: promień, prędkość i energia oraz drabina.</translation>
    </message>
    <message>
        <source>The spectrum bench: hydrogen&apos;s light, emitted and absorbed.</source>
        <translation>Ława widm: światło wodoru, emitowane i pochłaniane.</translation>
    </message>
    <message>
        <source>Each lesson has questions to predict and check, and prints a worksheet; zelbrin-render worksheet writes the same sheets as PDF files.</source>
        <translation>Każda lekcja ma pytania do przewidzenia i sprawdzenia i drukuje kartę pracy; zelbrin-render worksheet zapisuje te same karty jako pliki PDF.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>choose</source>
        <translation>wybierz</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Here it is: %1</source>
        <translation>Oto odpowiedź: %1</translation>
    </message>
    <message>
        <source>Right: %1</source>
        <translation>Dobrze: %1</translation>
    </message>
    <message>
        <source>Not quite: %1</source>
        <translation>Nie całkiem: %1</translation>
    </message>
    <message>
        <source>The lessons cannot start: %1.</source>
        <translation>Nie można uruchomić lekcji: %1.</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Lekcje</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>The link to this view is on the clipboard; as the page is a file here, it opens only on this computer.</source>
        <translation>Link do tego widoku jest w schowku; ponieważ strona jest tu plikiem, otworzy się tylko na tym komputerze.</translation>
    </message>
</context>
</TS>
