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
        <source>In Explore, the address holds what the view shows: Copy link copies it, to share the view as it is.</source>
        <translation>In «Esplora», l’indirizzo conserva ciò che la vista mostra: «Copia il link» lo copia, per condividere la vista così com’è.</translation>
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
</context>
</TS>
