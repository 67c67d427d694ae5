<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>zelbrin-web</name>
    <message>
        <source>Period (ms)</source>
        <translation>Periodo (ms)</translation>
    </message>
    <message>
        <source>Enter, Space or Control+C copies the picture to the clipboard; P or a double click shows or hides the period.</source>
        <translation>Invio, Spazio o Ctrl+C copia l’immagine negli appunti; P o un doppio clic mostra o nasconde il periodo.</translation>
    </message>
    <message>
        <source>Your system asks for less motion, so the wave stands still: tick Animate to start it.</source>
        <translation>Il sistema chiede meno movimento, perciò l’onda è ferma: spunta «Anima» per avviarla.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Save PNG</source>
        <translation>Salva PNG</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Esci da schermo intero</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>On the picture, Enter or Space copies it to the clipboard; Control+C does so anywhere.</source>
        <translation>Sull’immagine, Invio o Spazio la copia negli appunti; Ctrl+C lo fa ovunque.</translation>
    </message>
    <message>
        <source>On the picture, P or a double click shows or hides the period; Escape hides it.</source>
        <translation>Sull’immagine, P o un doppio clic mostra o nasconde il periodo; Esc lo nasconde.</translation>
    </message>
    <message>
        <source>In the quantum number and the period, the Up and Down arrows go one step, Page Up and Page Down ten, Home and End to the smallest and largest value.</source>
        <translation>Nel numero quantico e nel periodo, le frecce su e giù avanzano di un passo, Pag su e Pag giù di dieci, Home e Fine vanno al valore minimo e massimo.</translation>
    </message>
    <message>
        <source>Space on Animate starts or stops the wave; on Step, any character moves it one step.</source>
        <translation>Spazio su «Anima» avvia o ferma l’onda; su «Passo», qualsiasi carattere la fa avanzare di un passo.</translation>
    </message>
    <message>
        <source>Tab and Shift+Tab go from control to control.</source>
        <translation>Tab e Maiusc+Tab passano da un controllo all’altro.</translation>
    </message>
    <message>
        <source>black</source>
        <translation>nero</translation>
    </message>
    <message>
        <source>white</source>
        <translation>bianco</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grigio</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrone</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>arancione</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>ciano</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>viola</translation>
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
            <numerusform>n = %n: %n lunghezza d’onda sull’orbita</numerusform>
            <numerusform>n = %n: %n lunghezze d’onda sull’orbita</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n node(s)</source>
        <translation>
            <numerusform>%n nodo</numerusform>
            <numerusform>%n nodi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the wave, %2: the orbit, %3: the background</source>
        <translation>onda: %1, orbita: %2, sfondo: %3</translation>
    </message>
    <message>
        <source>Animating.</source>
        <translation>In movimento.</translation>
    </message>
    <message>
        <source>Stopped: Step moves the wave on.</source>
        <translation>Ferma: «Passo» fa avanzare l’onda.</translation>
    </message>
    <message>
        <source>The picture could not be drawn: %1</source>
        <translation>Non è stato possibile disegnare l’immagine: %1</translation>
    </message>
    <message>
        <source>the picture could not be made into a PNG</source>
        <translation>non è stato possibile convertire l’immagine in PNG</translation>
    </message>
    <message>
        <source>the browser did not allow it</source>
        <translation>il browser non l’ha permesso</translation>
    </message>
    <message>
        <source>Could not copy the picture: %1. Save PNG keeps it as a file instead.</source>
        <translation>Impossibile copiare l’immagine: %1. «Salva PNG» la conserva invece come file.</translation>
    </message>
    <message>
        <source>this browser offers no clipboard for pictures here.</source>
        <translation>questo browser qui non offre appunti per le immagini.</translation>
    </message>
    <message>
        <source>The picture is on the clipboard.</source>
        <translation>L’immagine è negli appunti.</translation>
    </message>
    <message>
        <source>Downloading %1…</source>
        <translation>Download di %1…</translation>
    </message>
    <message>
        <source>Could not save the picture: %1</source>
        <translation>Impossibile salvare l’immagine: %1</translation>
    </message>
    <message>
        <source>Full screen is not available: %1</source>
        <translation>Lo schermo intero non è disponibile: %1</translation>
    </message>
    <message>
        <source>The Zelbrin Atom cannot start: this browser has no WebAssembly (it is too old, or WebAssembly is turned off).</source>
        <translation>L’atomo di Zelbrin non può avviarsi: questo browser non ha WebAssembly (è troppo vecchio, oppure WebAssembly è disattivato).</translation>
    </message>
    <message>
        <source>The Zelbrin Atom cannot start: this site's content security policy forbids WebAssembly (it must allow 'wasm-unsafe-eval').</source>
        <translation>L’atomo di Zelbrin non può avviarsi: la politica di sicurezza dei contenuti (CSP) di questo sito vieta WebAssembly (deve consentire 'wasm-unsafe-eval').</translation>
    </message>
    <message>
        <source>The Zelbrin Atom cannot start: the browser could not load its WebAssembly (%1).</source>
        <translation>L’atomo di Zelbrin non può avviarsi: il browser non è riuscito a caricare il suo WebAssembly (%1).</translation>
    </message>
    <message>
        <source>Explore: why n must be whole</source>
        <translation>Esplora: perché n deve essere intero</translation>
    </message>
    <message>
        <source>Drag on the ring, or press the arrow keys, to move the cut; Home puts it back at 3 o'clock.</source>
        <translation>Trascina sull’anello o premi le frecce per spostare il taglio; Home lo riporta a ore 3.</translation>
    </message>
    <message>
        <source>Back to the atom</source>
        <translation>Torna all’atomo</translation>
    </message>
    <message>
        <source>Quantum number n</source>
        <translation>Numero quantico n</translation>
    </message>
    <message>
        <source>Cut (degrees)</source>
        <translation>Taglio (gradi)</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Giri</translation>
    </message>
    <message>
        <source>Add the laps</source>
        <translation>Somma i giri</translation>
    </message>
    <message>
        <source>Unroll</source>
        <translation>Srotola</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Ascolta</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>Proiettore</translation>
    </message>
    <message>
        <source>n = %1: %2, %3, the wave joins itself: an allowed orbit</source>
        <translation>n = %1: %2, %3, l’onda si richiude: un’orbita permessa</translation>
    </message>
    <message>
        <source>n = %1: the wave comes back half a wavelength out of step and breaks at the cut: not an allowed orbit</source>
        <translation>n = %1: l’onda torna sfasata di mezza lunghezza d’onda e si spezza in corrispondenza del taglio: non è un’orbita permessa</translation>
    </message>
    <message>
        <source>n = %1: the wave comes back %2 of a wavelength out of step and breaks at the cut: not an allowed orbit</source>
        <translation>n = %1: l’onda torna sfasata di %2 lunghezze d’onda e si spezza in corrispondenza del taglio: non è un’orbita permessa</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>The wave round the orbit: %1</source>
        <translation>L’onda sull’orbita: %1</translation>
    </message>
    <message>
        <source>The orbit unrolled: %1</source>
        <translation>L’orbita srotolata: %1</translation>
    </message>
    <message>
        <source>Type a number from %1 to %2.</source>
        <translation>Scrivi un numero da %1 a %2.</translation>
    </message>
    <message>
        <source>The cut is at %1°; the break goes with it.</source>
        <translation>Il taglio è a %1°; la rottura lo segue.</translation>
    </message>
    <message>
        <source>%1 per cent unrolled</source>
        <translation>srotolata al %1 per cento</translation>
    </message>
    <message>
        <source>Playing the wave: %1 Hz, one pure tone.</source>
        <translation>L’onda suona: %1 Hz, un tono puro.</translation>
    </message>
    <message>
        <source>Playing the wave: it buzzes, with a jump at the join on every lap.</source>
        <translation>L’onda suona: ronza, con un salto nella giunzione a ogni giro.</translation>
    </message>
    <message>
        <source>This browser cannot play sound here.</source>
        <translation>Questo browser non può riprodurre suoni qui.</translation>
    </message>
    <message>
        <source>Sound off.</source>
        <translation>Suono spento.</translation>
    </message>
    <message>
        <source>Projector: white background, black wave, dark blue orbit, lines twice as thick, texts half as large again.</source>
        <translation>Proiettore: sfondo bianco, onda nera, orbita blu scuro, linee spesse il doppio, testi una volta e mezza più grandi.</translation>
    </message>
    <message>
        <source>The colours of the atom&apos;s picture again, at desk size.</source>
        <translation>Di nuovo i colori dell’immagine dell’atomo, a grandezza da scrivania.</translation>
    </message>
    <message numerus="yes">
        <source>%n wavelength(s)</source>
        <translation>
            <numerusform>%n lunghezza d’onda</numerusform>
            <numerusform>%n lunghezze d’onda</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lap(s) round the orbit</source>
        <translation>
            <numerusform>%n giro dell’orbita</numerusform>
            <numerusform>%n giri dell’orbita</numerusform>
        </translation>
    </message>
    <message>
        <source>In Explore, on the quantum number&apos;s slider and field the arrows go 0.05 and Page Up and Page Down one; on the ring or the cut the arrows turn the cut 5°, Page Up and Page Down 45°, and Home puts it back at 0°; Escape goes back to the atom.</source>
        <translation>In «Esplora», sul cursore e sul campo del numero quantico n le frecce cambiano n di 0,05, Pag su e Pag giù di uno; sull’anello o sul taglio le frecce ruotano il taglio di 5°, Pag su e Pag giù di 45°, e Home lo riporta a 0°; Esc torna all’atomo.</translation>
    </message>
    <message>
        <source>The atom&apos;s numbers</source>
        <translation>I numeri dell’atomo</translation>
    </message>
    <message>
        <source>Atom</source>
        <translation>Atomo</translation>
    </message>
    <message>
        <source>Show the energy ladder</source>
        <translation>Mostra il diagramma dei livelli energetici</translation>
    </message>
    <message>
        <source>Up and Down choose a level, Enter or Space picks it: pick two levels for a jump; Escape clears it.</source>
        <translation>Su e Giù scelgono un livello, Invio o Spazio lo seleziona: due livelli fanno un salto; Esc lo cancella.</translation>
    </message>
    <message>
        <source>n = %1 is not a whole number: the wave does not join itself round the orbit, so there is no such orbit and no energy level.</source>
        <translation>n = %1 non è un numero intero: l’onda non si richiude sull’orbita, quindi non c’è tale orbita né livello di energia.</translation>
    </message>
    <message>
        <source>r = %1 nm = n²/Z × a₀ = %2 × a₀</source>
        <translation>r = %1 nm = n²/Z × a₀ = %2 × a₀</translation>
    </message>
    <message>
        <source>v = %1 km/s = %2 % of c</source>
        <translation>v = %1 km/s = %2 % di c</translation>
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
        <translation>Livello %1: %2 eV</translation>
    </message>
    <message>
        <source>From level %1: pick a second level.</source>
        <translation>Dal livello %1: scegli un secondo livello.</translation>
    </message>
    <message>
        <source>The atom to scale: %1</source>
        <translation>L’atomo in scala: %1</translation>
    </message>
    <message>
        <source>The energy ladder: %1</source>
        <translation>Il diagramma dei livelli energetici: %1</translation>
    </message>
    <message>
        <source>The cut on the ring</source>
        <translation>Il taglio sull’anello</translation>
    </message>
    <message>
        <source>The energy ladder&apos;s levels</source>
        <translation>I livelli del diagramma dei livelli energetici</translation>
    </message>
    <message>
        <source>Try this:</source>
        <translation>Prova:</translation>
    </message>
    <message>
        <source>n = 4</source>
        <translation>n = 4</translation>
    </message>
    <message>
        <source>n = 4.5, 5 laps added</source>
        <translation>n = 4,5, 5 giri sommati</translation>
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
        <translation>L’elettrone fa il giro ancora e ancora: i giri che tornano sfasati si annullano, e resta solo un n intero.</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copia il link</translation>
    </message>
    <message>
        <source>Ring to scale (r grows as n²)</source>
        <translation>Anello in scala (r cresce come n²)</translation>
    </message>
    <message>
        <source>In every lesson, the address holds what the view shows: Copy link copies it, to share the view as it is; Escape goes back to the atom, but not from a field you type in.</source>
        <translation>In ogni lezione l’indirizzo conserva ciò che la vista mostra: «Copia il link» lo copia, per condividere la vista così com’è; Esc torna all’atomo, tranne da un campo in cui si scrive.</translation>
    </message>
    <message>
        <source>r = %1 nm, E = %2 eV</source>
        <translation>r = %1 nm, E = %2 eV</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1 gradi</translation>
    </message>
    <message>
        <source>The ring to scale: its radius grows as n², so λ grows with n.</source>
        <translation>L’anello in scala: il suo raggio cresce come n², quindi λ cresce con n.</translation>
    </message>
    <message>
        <source>The ring at one size again.</source>
        <translation>L’anello di nuovo a una sola grandezza.</translation>
    </message>
    <message>
        <source>%1 is more than %2: n = %3</source>
        <translation>%1 è più di %2: n = %3</translation>
    </message>
    <message>
        <source>%1 is less than %2: n = %3</source>
        <translation>%1 è meno di %2: n = %3</translation>
    </message>
    <message>
        <source>Could not copy the link: %1</source>
        <translation>Impossibile copiare il link: %1</translation>
    </message>
    <message>
        <source>this browser offers no clipboard here</source>
        <translation>questo browser qui non offre appunti</translation>
    </message>
    <message>
        <source>The link to this view is on the clipboard.</source>
        <translation>Il link a questa vista è negli appunti.</translation>
    </message>
    <message>
        <source>The address&apos;s %1 was left out: it is not a value this view takes.</source>
        <translation>%1 dell’indirizzo è stato tralasciato: questa vista non accetta quel valore.</translation>
    </message>
    <message>
        <source>Two waves make one</source>
        <translation>Due onde ne fanno una</translation>
    </message>
    <message>
        <source>The marker on the ring</source>
        <translation>Il segnaposto sull’anello</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>the wave running clockwise</source>
        <translation>l’onda che gira in senso orario</translation>
    </message>
    <message>
        <source>the wave running anticlockwise</source>
        <translation>l’onda che gira in senso antiorario</translation>
    </message>
    <message>
        <source>their sum</source>
        <translation>la loro somma</translation>
    </message>
    <message>
        <source>One direction only</source>
        <translation>Un solo verso</translation>
    </message>
    <message>
        <source>Drawn as</source>
        <translation>Disegnato come</translation>
    </message>
    <message>
        <source>displacement</source>
        <translation>spostamento</translation>
    </message>
    <message>
        <source>signed brightness</source>
        <translation>luminosità con segno</translation>
    </message>
    <message>
        <source>time-averaged brightness</source>
        <translation>luminosità mediata nel tempo</translation>
    </message>
    <message>
        <source>Marker (degrees)</source>
        <translation>Segnaposto (gradi)</translation>
    </message>
    <message>
        <source>Drag on the ring, or press the arrow keys, to move the marker; the box beside the ring traces its height over one period.</source>
        <translation>Trascina sull’anello, o premi le frecce, per spostare il segnaposto; il riquadro accanto all’anello traccia la sua altezza in un periodo.</translation>
    </message>
    <message>
        <source>Is the red curve the electron&apos;s path?</source>
        <translation>La curva rossa è il percorso dell’elettrone?</translation>
    </message>
    <message>
        <source>No. The curve is the height of a wave, drawn out from the orbit so that the eye can see it: nothing travels along it. The standing wave only breathes in place, and where a measurement finds the electron is given by the mean of its square (the third drawing): often where the wave is large, never at a node.</source>
        <translation>No. La curva è l’altezza di un’onda, disegnata dall’orbita perché l’occhio la veda: nulla viaggia lungo di essa. L’onda stazionaria respira soltanto sul posto, e dove una misura trova l’elettrone lo dice la media del suo quadrato (il terzo disegno): spesso dove l’onda è grande, mai in un nodo.</translation>
    </message>
    <message>
        <source>Angular momentum</source>
        <translation>Momento angolare</translation>
    </message>
    <message>
        <source>The two waves round the orbit: %1</source>
        <translation>Le due onde intorno all’orbita: %1</translation>
    </message>
    <message>
        <source>The two waves along the unrolled orbit: %1</source>
        <translation>Le due onde lungo l’orbita srotolata: %1</translation>
    </message>
    <message>
        <source>n = %1: the two waves add up to a standing wave that stays in place</source>
        <translation>n = %1: le due onde si sommano in un’onda stazionaria che resta sul posto</translation>
    </message>
    <message>
        <source>n = %1: each wave breaks at the cut, so their sum cannot stand</source>
        <translation>n = %1: ogni onda si spezza al taglio, quindi la loro somma non può stare ferma</translation>
    </message>
    <message>
        <source>The crests of each wave shown run round the orbit: the clockwise one clockwise, the anticlockwise one the other way.</source>
        <translation>Le creste di ogni onda mostrata percorrono l’orbita: una in senso orario, l’altra nel verso opposto.</translation>
    </message>
    <message>
        <source>Their sum does not run: it only grows and shrinks in place, and its nodes never move.</source>
        <translation>La loro somma non corre: cresce e cala soltanto sul posto, e i suoi nodi non si muovono mai.</translation>
    </message>
    <message>
        <source>One direction only: at the marker the height goes up and down, but the crest it shows moves on.</source>
        <translation>Un solo verso: al segnaposto l’altezza sale e scende, ma la cresta che mostra va avanti.</translation>
    </message>
    <message>
        <source>n = %1 is not whole: neither wave joins itself round the orbit, so neither is an orbit of the atom.</source>
        <translation>n = %1 non è intero: nessuna delle onde si chiude intorno all’orbita, quindi nessuna è un’orbita dell’atomo.</translation>
    </message>
    <message>
        <source>Running clockwise: L = +%1ħ</source>
        <translation>In senso orario: L = +%1ħ</translation>
    </message>
    <message>
        <source>Running anticlockwise: L = %1ħ</source>
        <translation>In senso antiorario: L = %1ħ</translation>
    </message>
    <message>
        <source>Their sum, the standing wave: an equal mix, so a measurement finds +%1ħ or %2ħ, each half the time; Bohr&apos;s L = nħ is its size.</source>
        <translation>La loro somma, l’onda stazionaria: una miscela in parti uguali, quindi una misura trova +%1ħ o %2ħ, ciascuno metà delle volte; la L = nħ di Bohr ne è il modulo.</translation>
    </message>
    <message>
        <source>Displacement: each wave&apos;s height drawn out from the orbit.</source>
        <translation>Spostamento: l’altezza di ogni onda, disegnata dall’orbita.</translation>
    </message>
    <message>
        <source>Signed brightness: the wave&apos;s colour where it points outwards, blue where inwards, none at zero.</source>
        <translation>Luminosità con segno: il colore dell’onda dove punta verso l’esterno, blu dove punta verso l’interno, niente a zero.</translation>
    </message>
    <message>
        <source>Time-averaged brightness: bright where a measurement often finds the electron, dark at the nodes; one wave alone gives an even ring, not a path.</source>
        <translation>Luminosità mediata nel tempo: chiaro dove una misura trova spesso l’elettrone, scuro ai nodi; un’onda da sola dà un anello uniforme, non un percorso.</translation>
    </message>
    <message>
        <source>The marker is at %1°.</source>
        <translation>Il segnaposto è a %1°.</translation>
    </message>
    <message>
        <source>One of them at least stays shown.</source>
        <translation>Almeno una di esse resta visibile.</translation>
    </message>
    <message>
        <source>The crests of the clockwise wave run round the orbit clockwise.</source>
        <translation>Le creste dell’onda oraria percorrono l’orbita in senso orario.</translation>
    </message>
    <message>
        <source>The crests of the anticlockwise wave run round the orbit the other way.</source>
        <translation>Le creste dell’onda antioraria percorrono l’orbita nel verso opposto.</translation>
    </message>
    <message>
        <source>The spectrum bench</source>
        <translation>Il banco degli spettri</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Light from</source>
        <translation>Luce da</translation>
    </message>
    <message>
        <source>a hot gas (emission)</source>
        <translation>un gas caldo (emissione)</translation>
    </message>
    <message>
        <source>white light through a cool gas (absorption)</source>
        <translation>luce bianca attraverso un gas freddo (assorbimento)</translation>
    </message>
    <message>
        <source>a hot solid</source>
        <translation>un solido caldo</translation>
    </message>
    <message>
        <source>The cool gas&apos;s atoms in</source>
        <translation>Gli atomi del gas freddo in</translation>
    </message>
    <message>
        <source>n = 1 (all in the ground level)</source>
        <translation>n = 1 (tutti nel livello fondamentale)</translation>
    </message>
    <message>
        <source>n = 2 (as in a hot star&apos;s atmosphere)</source>
        <translation>n = 2 (come nell’atmosfera di una stella calda)</translation>
    </message>
    <message>
        <source>Wavelengths in air (from 200 nm)</source>
        <translation>Lunghezze d’onda in aria (da 200 nm)</translation>
    </message>
    <message>
        <source>Range (nm)</source>
        <translation>Intervallo (nm)</translation>
    </message>
    <message>
        <source>from</source>
        <translation>da</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Visible only</source>
        <translation>Solo il visibile</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>Drag across the strip to zoom to that range; click a line, or choose it in the list, to see its jump.</source>
        <translation>Trascina sulla striscia per ingrandire quell’intervallo; fai clic su una riga, o sceglila nell’elenco, per vedere il suo salto.</translation>
    </message>
    <message>
        <source>Lines (Up and Down choose, + and − zoom)</source>
        <translation>Righe (Su e Giù scelgono, + e − ingrandiscono)</translation>
    </message>
    <message>
        <source>Unknown sample</source>
        <translation>Campione sconosciuto</translation>
    </message>
    <message>
        <source>It is</source>
        <translation>È</translation>
    </message>
    <message>
        <source>choose a gas</source>
        <translation>scegli un gas</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>The spectrum: %1</source>
        <translation>Lo spettro: %1</translation>
    </message>
    <message>
        <source>Fowler series</source>
        <translation>serie di Fowler</translation>
    </message>
    <message>
        <source>Pickering series</source>
        <translation>serie di Pickering</translation>
    </message>
    <message>
        <source>%1 nm: n = %2 → %3</source>
        <translation>%1 nm: n = %2 → %3</translation>
    </message>
    <message>
        <source>photon of %1 eV</source>
        <translation>fotone di %1 eV</translation>
    </message>
    <message>
        <source>A hot gas: bright lines on dark, drawn alike (this model gives no intensities).</source>
        <translation>Un gas caldo: righe chiare sullo scuro, disegnate uguali (questo modello non dà intensità).</translation>
    </message>
    <message>
        <source>White light through a cool gas with its atoms in n = %1: dark lines where it takes light out.</source>
        <translation>Luce bianca attraverso un gas freddo con i suoi atomi in n = %1: righe scure dove toglie luce.</translation>
    </message>
    <message>
        <source>A hot solid: every colour, no lines.</source>
        <translation>Un solido caldo: tutti i colori, nessuna riga.</translation>
    </message>
    <message>
        <source>From %1 to %2 nm.</source>
        <translation>Da %1 a %2 nm.</translation>
    </message>
    <message>
        <source>An unknown sample: compare its lines with the gases&apos; and name it.</source>
        <translation>Un campione sconosciuto: confronta le sue righe con quelle dei gas e dagli un nome.</translation>
    </message>
    <message>
        <source>Wavelengths in air, from 200 nm up.</source>
        <translation>Lunghezze d’onda in aria, da 200 nm in su.</translation>
    </message>
    <message>
        <source>Wavelengths in vacuum.</source>
        <translation>Lunghezze d’onda nel vuoto.</translation>
    </message>
    <message>
        <source>No line in this range.</source>
        <translation>Nessuna riga in questo intervallo.</translation>
    </message>
    <message>
        <source>Right: the sample is %1.</source>
        <translation>Giusto: il campione è %1.</translation>
    </message>
    <message>
        <source>Not %1: compare the sample&apos;s lines with the gases&apos; again; zoom in where two lie close.</source>
        <translation>Non è %1: confronta di nuovo le righe del campione con quelle dei gas; ingrandisci dove due sono vicine.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) in view.</source>
        <translation>
            <numerusform>%n riga in vista.</numerusform>
            <numerusform>%n righe in vista.</numerusform>
        </translation>
    </message>
    <message>
        <source>For teachers</source>
        <translation>Per gli insegnanti</translation>
    </message>
    <message>
        <source>Predict, then check</source>
        <translation>Prevedi, poi verifica</translation>
    </message>
    <message>
        <source>Print worksheet</source>
        <translation>Stampa la scheda</translation>
    </message>
    <message>
        <source>Controls that are not obvious</source>
        <translation>Comandi non ovvi</translation>
    </message>
    <message>
        <source>A double click on the picture, or P, shows the animation&apos;s period; Escape hides it.</source>
        <translation>Un doppio clic sull’immagine, o P, mostra il periodo dell’animazione; Esc lo nasconde.</translation>
    </message>
    <message>
        <source>In Explore, drag on the ring to move the cut; the Try this buttons set n and the laps in one click.</source>
        <translation>In Explore, trascina sull’anello per spostare il taglio; i pulsanti di «Prova questo» impostano n e i giri con un clic.</translation>
    </message>
    <message>
        <source>Every lesson keeps its settings in the address: share the link, and the class opens the same view.</source>
        <translation>Ogni lezione tiene le sue impostazioni nell’indirizzo: condividi il link e la classe apre la stessa vista.</translation>
    </message>
    <message>
        <source>What the model leaves out</source>
        <translation>Che cosa il modello tralascia</translation>
    </message>
    <message>
        <source>The ring is not to scale: the wave&apos;s height and the orbit&apos;s radius are drawn for the eye; the orbits to scale and the ladder are true to scale.</source>
        <translation>L’anello non è in scala: l’altezza dell’onda e il raggio dell’orbita sono disegnati per l’occhio; le orbite in scala e la scala dei livelli sono in scala.</translation>
    </message>
    <message>
        <source>No fine structure: hydrogen&apos;s Hα is 656.28 nm measured, 656.29 nm here.</source>
        <translation>Niente struttura fine: la riga Hα dell’idrogeno misura 656,28 nm, qui 656,29 nm.</translation>
    </message>
    <message>
        <source>No line intensities: every line is drawn alike.</source>
        <translation>Niente intensità delle righe: ogni riga è disegnata uguale.</translation>
    </message>
    <message>
        <source>The orbit is Bohr&apos;s, not today&apos;s atom: the electron has no path, only places where it is more or less likely to be found.</source>
        <translation>L’orbita è quella di Bohr, non l’atomo di oggi: l’elettrone non ha una traiettoria, solo posti dove è più o meno probabile trovarlo.</translation>
    </message>
    <message>
        <source>The standing wave is an equal mix of L = +nħ and −nħ; Bohr&apos;s L = nħ is its size.</source>
        <translation>L’onda stazionaria è una miscela in parti uguali di L = +nħ e −nħ; la L = nħ di Bohr ne è il modulo.</translation>
    </message>
    <message>
        <source>What students think, and where the views answer it</source>
        <translation>Che cosa pensano gli studenti e dove rispondono le viste</translation>
    </message>
    <message>
        <source>The wave is the electron&apos;s path (University of Maryland Physics Education Research Group; Institute of Physics, IOP Spark): Two waves make one, with the mean of the square.</source>
        <translation>L’onda sarebbe la traiettoria dell’elettrone (University of Maryland Physics Education Research Group; Institute of Physics, IOP Spark): Due onde ne fanno una, con la media del quadrato.</translation>
    </message>
    <message>
        <source>A bigger orbit has a shorter wavelength: Explore&apos;s ring to scale and the atom&apos;s numbers, where λ = 2πa₀n/Z grows with n.</source>
        <translation>Un’orbita più grande avrebbe una lunghezza d’onda più corta: l’anello in scala di Explore e i numeri dell’atomo, dove λ = 2πa₀n/Z cresce con n.</translation>
    </message>
    <message>
        <source>The slit or the grating decides whether lines appear (Ivanjek, Shaffer, Planinic and McDermott): the spectrum bench, where only the source changes.</source>
        <translation>La fenditura o il reticolo deciderebbe se compaiono righe (Ivanjek, Shaffer, Planinic e McDermott): il banco degli spettri, dove cambia solo la sorgente.</translation>
    </message>
    <message>
        <source>A sequence for one or two lessons</source>
        <translation>Una sequenza per una o due lezioni</translation>
    </message>
    <message>
        <source>The atom: the standing wave breathes in place.</source>
        <translation>L’atomo: l’onda stazionaria respira sul posto.</translation>
    </message>
    <message>
        <source>Why n must be whole: n = 4, then 4.5 with 5 laps added.</source>
        <translation>Perché n deve essere intero: n = 4, poi 4,5 con 5 giri sommati.</translation>
    </message>
    <message>
        <source>Two waves make one: the two travelling waves and their sum.</source>
        <translation>Due onde ne fanno una: le due onde progressive e la loro somma.</translation>
    </message>
    <message>
        <source>The numbers: radius, speed and energy, and the ladder.</source>
        <translation>I numeri: raggio, velocità ed energia, e la scala dei livelli.</translation>
    </message>
    <message>
        <source>The spectrum bench: hydrogen&apos;s light, emitted and absorbed.</source>
        <translation>Il banco degli spettri: la luce dell’idrogeno, emessa e assorbita.</translation>
    </message>
    <message>
        <source>Each lesson has questions to predict and check, and prints a worksheet; zelbrin-render worksheet writes the same sheets as PDF files.</source>
        <translation>Ogni lezione ha domande da prevedere e verificare e stampa una scheda; zelbrin-render worksheet scrive le stesse schede in PDF.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>choose</source>
        <translation>scegli</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>Mostramelo</translation>
    </message>
    <message>
        <source>Here it is: %1</source>
        <translation>Eccolo: %1</translation>
    </message>
    <message>
        <source>Right: %1</source>
        <translation>Giusto: %1</translation>
    </message>
    <message>
        <source>Not quite: %1</source>
        <translation>Non proprio: %1</translation>
    </message>
    <message>
        <source>The lessons cannot start: %1.</source>
        <translation>Le lezioni non possono avviarsi: %1.</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Lezioni</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>The link to this view is on the clipboard; as the page is a file here, it opens only on this computer.</source>
        <translation>Il link a questa vista è negli appunti; poiché qui la pagina è un file, si apre solo su questo computer.</translation>
    </message>
</context>
</TS>
