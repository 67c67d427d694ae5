<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>zelbrin-web</name>
    <message>
        <source>Period (ms)</source>
        <translation>Periodo (ms)</translation>
    </message>
    <message>
        <source>Enter, Space or Control+C copies the picture to the clipboard; P or a double click shows or hides the period.</source>
        <translation>Intro, Espacio o Ctrl+C copia la imagen al portapapeles; P o un doble clic muestra u oculta el periodo.</translation>
    </message>
    <message>
        <source>Your system asks for less motion, so the wave stands still: tick Animate to start it.</source>
        <translation>Su sistema pide menos movimiento, así que la onda está quieta: marque «Animar» para ponerla en marcha.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save PNG</source>
        <translation>Guardar PNG</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>On the picture, Enter or Space copies it to the clipboard; Control+C does so anywhere.</source>
        <translation>En la imagen, Intro o Espacio la copia al portapapeles; Ctrl+C lo hace en cualquier lugar.</translation>
    </message>
    <message>
        <source>On the picture, P or a double click shows or hides the period; Escape hides it.</source>
        <translation>En la imagen, P o un doble clic muestra u oculta el periodo; Esc lo oculta.</translation>
    </message>
    <message>
        <source>In the quantum number and the period, the Up and Down arrows go one step, Page Up and Page Down ten, Home and End to the smallest and largest value.</source>
        <translation>En el número cuántico y el periodo, las flechas arriba y abajo avanzan un paso, Re Pág y Av Pág diez, Inicio y Fin van al valor menor y al mayor.</translation>
    </message>
    <message>
        <source>Space on Animate starts or stops the wave; on Step, any character moves it one step.</source>
        <translation>Espacio en «Animar» pone en marcha o detiene la onda; en «Paso», cualquier carácter la mueve un paso.</translation>
    </message>
    <message>
        <source>Tab and Shift+Tab go from control to control.</source>
        <translation>Tab y Mayús+Tab van de un control a otro.</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrón</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cian</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>morado</translation>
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
            <numerusform>n = %n: %n longitud de onda en la órbita</numerusform>
            <numerusform>n = %n: %n longitudes de onda en la órbita</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n node(s)</source>
        <translation>
            <numerusform>%n nodo</numerusform>
            <numerusform>%n nodos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the wave, %2: the orbit, %3: the background</source>
        <translation>onda: %1, órbita: %2, fondo: %3</translation>
    </message>
    <message>
        <source>Animating.</source>
        <translation>En movimiento.</translation>
    </message>
    <message>
        <source>Stopped: Step moves the wave on.</source>
        <translation>Detenida: «Paso» hace avanzar la onda.</translation>
    </message>
    <message>
        <source>The picture could not be drawn: %1</source>
        <translation>No se pudo dibujar la imagen: %1</translation>
    </message>
    <message>
        <source>the picture could not be made into a PNG</source>
        <translation>no se pudo convertir la imagen en PNG</translation>
    </message>
    <message>
        <source>the browser did not allow it</source>
        <translation>el navegador no lo permitió</translation>
    </message>
    <message>
        <source>Could not copy the picture: %1. Save PNG keeps it as a file instead.</source>
        <translation>No se pudo copiar la imagen: %1. «Guardar PNG» la conserva como archivo.</translation>
    </message>
    <message>
        <source>this browser offers no clipboard for pictures here.</source>
        <translation>este navegador no ofrece aquí un portapapeles para imágenes.</translation>
    </message>
    <message>
        <source>The picture is on the clipboard.</source>
        <translation>La imagen está en el portapapeles.</translation>
    </message>
    <message>
        <source>Downloading %1…</source>
        <translation>Descargando %1…</translation>
    </message>
    <message>
        <source>Could not save the picture: %1</source>
        <translation>No se pudo guardar la imagen: %1</translation>
    </message>
    <message>
        <source>Full screen is not available: %1</source>
        <translation>La pantalla completa no está disponible: %1</translation>
    </message>
    <message>
        <source>The Zelbrin Atom cannot start: this browser has no WebAssembly (it is too old, or WebAssembly is turned off).</source>
        <translation>El átomo de Zelbrin no puede iniciarse: este navegador no tiene WebAssembly (es demasiado antiguo o WebAssembly está desactivado).</translation>
    </message>
    <message>
        <source>The Zelbrin Atom cannot start: this site's content security policy forbids WebAssembly (it must allow 'wasm-unsafe-eval').</source>
        <translation>El átomo de Zelbrin no puede iniciarse: la política de seguridad de contenido (CSP) de este sitio prohíbe WebAssembly (debe permitir 'wasm-unsafe-eval').</translation>
    </message>
    <message>
        <source>The Zelbrin Atom cannot start: the browser could not load its WebAssembly (%1).</source>
        <translation>El átomo de Zelbrin no puede iniciarse: el navegador no pudo cargar su WebAssembly (%1).</translation>
    </message>
    <message>
        <source>Explore: why n must be whole</source>
        <translation>Explorar: por qué n debe ser entero</translation>
    </message>
    <message>
        <source>Drag on the ring, or press the arrow keys, to move the cut; Home puts it back at 3 o'clock.</source>
        <translation>Arrastre sobre el anillo o pulse las flechas para mover el corte; Inicio lo devuelve a las 3 en punto.</translation>
    </message>
    <message>
        <source>Back to the atom</source>
        <translation>Volver al átomo</translation>
    </message>
    <message>
        <source>Quantum number n</source>
        <translation>Número cuántico n</translation>
    </message>
    <message>
        <source>Cut (degrees)</source>
        <translation>Corte (grados)</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Vueltas</translation>
    </message>
    <message>
        <source>Add the laps</source>
        <translation>Sumar las vueltas</translation>
    </message>
    <message>
        <source>Unroll</source>
        <translation>Desenrollar</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>Proyector</translation>
    </message>
    <message>
        <source>n = %1: %2, %3, the wave joins itself: an allowed orbit</source>
        <translation>n = %1: %2, %3, la onda se cierra: una órbita permitida</translation>
    </message>
    <message>
        <source>n = %1: the wave comes back half a wavelength out of step and breaks at the cut: not an allowed orbit</source>
        <translation>n = %1: la onda vuelve desfasada media longitud de onda y se rompe en el corte: no es una órbita permitida</translation>
    </message>
    <message>
        <source>n = %1: the wave comes back %2 of a wavelength out of step and breaks at the cut: not an allowed orbit</source>
        <translation>n = %1: la onda vuelve con un desfase de %2 longitudes de onda y se rompe en el corte: no es una órbita permitida</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>The wave round the orbit: %1</source>
        <translation>La onda en la órbita: %1</translation>
    </message>
    <message>
        <source>The orbit unrolled: %1</source>
        <translation>La órbita desenrollada: %1</translation>
    </message>
    <message>
        <source>Type a number from %1 to %2.</source>
        <translation>Escriba un número de %1 a %2.</translation>
    </message>
    <message>
        <source>The cut is at %1°; the break goes with it.</source>
        <translation>El corte está en %1°; la ruptura lo sigue.</translation>
    </message>
    <message>
        <source>%1 per cent unrolled</source>
        <translation>desenrollada un %1 por ciento</translation>
    </message>
    <message>
        <source>Playing the wave: %1 Hz, one pure tone.</source>
        <translation>Suena la onda: %1 Hz, un tono puro.</translation>
    </message>
    <message>
        <source>Playing the wave: it buzzes, with a jump at the join on every lap.</source>
        <translation>Suena la onda: zumba, con un salto en la unión en cada vuelta.</translation>
    </message>
    <message>
        <source>This browser cannot play sound here.</source>
        <translation>Este navegador no puede reproducir sonido aquí.</translation>
    </message>
    <message>
        <source>Sound off.</source>
        <translation>Sonido apagado.</translation>
    </message>
    <message>
        <source>Projector: white background, black wave, dark blue orbit, lines twice as thick, texts half as large again.</source>
        <translation>Proyector: fondo blanco, onda negra, órbita azul oscuro, líneas el doble de gruesas, textos una vez y media más grandes.</translation>
    </message>
    <message>
        <source>The colours of the atom&apos;s picture again, at desk size.</source>
        <translation>De nuevo los colores de la imagen del átomo, a tamaño de escritorio.</translation>
    </message>
    <message numerus="yes">
        <source>%n wavelength(s)</source>
        <translation>
            <numerusform>%n longitud de onda</numerusform>
            <numerusform>%n longitudes de onda</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lap(s) round the orbit</source>
        <translation>
            <numerusform>%n vuelta a la órbita</numerusform>
            <numerusform>%n vueltas a la órbita</numerusform>
        </translation>
    </message>
    <message>
        <source>In Explore, on the quantum number&apos;s slider and field the arrows go 0.05 and Page Up and Page Down one; on the ring or the cut the arrows turn the cut 5°, Page Up and Page Down 45°, and Home puts it back at 0°; Escape goes back to the atom.</source>
        <translation>En «Explorar», en el control deslizante y el campo del número cuántico n las flechas cambian n en 0,05, Re Pág y Av Pág en uno; en el anillo o el corte las flechas giran el corte 5°, Re Pág y Av Pág 45°, e Inicio lo devuelve a 0°; Esc vuelve al átomo.</translation>
    </message>
    <message>
        <source>The atom&apos;s numbers</source>
        <translation>Los números del átomo</translation>
    </message>
    <message>
        <source>Atom</source>
        <translation>Átomo</translation>
    </message>
    <message>
        <source>Show the energy ladder</source>
        <translation>Mostrar el diagrama de niveles de energía</translation>
    </message>
    <message>
        <source>Up and Down choose a level, Enter or Space picks it: pick two levels for a jump; Escape clears it.</source>
        <translation>Arriba y Abajo eligen un nivel, Intro o Espacio lo selecciona: dos niveles forman un salto; Esc lo anula.</translation>
    </message>
    <message>
        <source>n = %1 is not a whole number: the wave does not join itself round the orbit, so there is no such orbit and no energy level.</source>
        <translation>n = %1 no es un número entero: la onda no se cierra sobre la órbita, así que no hay tal órbita ni nivel de energía.</translation>
    </message>
    <message>
        <source>r = %1 nm = n²/Z × a₀ = %2 × a₀</source>
        <translation>r = %1 nm = n²/Z × a₀ = %2 × a₀</translation>
    </message>
    <message>
        <source>v = %1 km/s = %2 % of c</source>
        <translation>v = %1 km/s = %2 % de c</translation>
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
        <translation>Nivel %1: %2 eV</translation>
    </message>
    <message>
        <source>From level %1: pick a second level.</source>
        <translation>Desde el nivel %1: elige un segundo nivel.</translation>
    </message>
    <message>
        <source>The atom to scale: %1</source>
        <translation>El átomo a escala: %1</translation>
    </message>
    <message>
        <source>The energy ladder: %1</source>
        <translation>El diagrama de niveles de energía: %1</translation>
    </message>
    <message>
        <source>The cut on the ring</source>
        <translation>El corte en el anillo</translation>
    </message>
    <message>
        <source>The energy ladder&apos;s levels</source>
        <translation>Los niveles del diagrama de niveles de energía</translation>
    </message>
    <message>
        <source>Try this:</source>
        <translation>Pruebe:</translation>
    </message>
    <message>
        <source>n = 4</source>
        <translation>n = 4</translation>
    </message>
    <message>
        <source>n = 4.5, 5 laps added</source>
        <translation>n = 4,5, 5 vueltas sumadas</translation>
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
        <translation>El electrón da la vuelta una y otra vez: las vueltas que regresan desfasadas se anulan, y solo perdura un n entero.</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar el enlace</translation>
    </message>
    <message>
        <source>Ring to scale (r grows as n²)</source>
        <translation>Anillo a escala (r crece como n²)</translation>
    </message>
    <message>
        <source>In every lesson, the address holds what the view shows: Copy link copies it, to share the view as it is; Escape goes back to the atom, but not from a field you type in.</source>
        <translation>En cada lección, la dirección guarda lo que muestra la vista: «Copiar el enlace» la copia, para compartir la vista tal como está; Esc vuelve al átomo, salvo desde un campo en el que se escribe.</translation>
    </message>
    <message>
        <source>r = %1 nm, E = %2 eV</source>
        <translation>r = %1 nm, E = %2 eV</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1 grados</translation>
    </message>
    <message>
        <source>The ring to scale: its radius grows as n², so λ grows with n.</source>
        <translation>El anillo a escala: su radio crece como n², así que λ crece con n.</translation>
    </message>
    <message>
        <source>The ring at one size again.</source>
        <translation>El anillo de nuevo a un solo tamaño.</translation>
    </message>
    <message>
        <source>%1 is more than %2: n = %3</source>
        <translation>%1 es más que %2: n = %3</translation>
    </message>
    <message>
        <source>%1 is less than %2: n = %3</source>
        <translation>%1 es menos que %2: n = %3</translation>
    </message>
    <message>
        <source>Could not copy the link: %1</source>
        <translation>No se pudo copiar el enlace: %1</translation>
    </message>
    <message>
        <source>this browser offers no clipboard here</source>
        <translation>este navegador no ofrece aquí portapapeles</translation>
    </message>
    <message>
        <source>The link to this view is on the clipboard.</source>
        <translation>El enlace a esta vista está en el portapapeles.</translation>
    </message>
    <message>
        <source>The address&apos;s %1 was left out: it is not a value this view takes.</source>
        <translation>Se omitió %1 de la dirección: esta vista no admite ese valor.</translation>
    </message>
    <message>
        <source>Two waves make one</source>
        <translation>Dos ondas hacen una</translation>
    </message>
    <message>
        <source>The marker on the ring</source>
        <translation>El marcador en el anillo</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>the wave running clockwise</source>
        <translation>la onda que gira en sentido horario</translation>
    </message>
    <message>
        <source>the wave running anticlockwise</source>
        <translation>la onda que gira en sentido antihorario</translation>
    </message>
    <message>
        <source>their sum</source>
        <translation>su suma</translation>
    </message>
    <message>
        <source>One direction only</source>
        <translation>Un solo sentido</translation>
    </message>
    <message>
        <source>Drawn as</source>
        <translation>Dibujado como</translation>
    </message>
    <message>
        <source>displacement</source>
        <translation>desplazamiento</translation>
    </message>
    <message>
        <source>signed brightness</source>
        <translation>brillo con signo</translation>
    </message>
    <message>
        <source>time-averaged brightness</source>
        <translation>brillo promediado en el tiempo</translation>
    </message>
    <message>
        <source>Marker (degrees)</source>
        <translation>Marcador (grados)</translation>
    </message>
    <message>
        <source>Drag on the ring, or press the arrow keys, to move the marker; the box beside the ring traces its height over one period.</source>
        <translation>Arrastre sobre el anillo, o pulse las flechas, para mover el marcador; el recuadro junto al anillo traza su altura durante un periodo.</translation>
    </message>
    <message>
        <source>Is the red curve the electron&apos;s path?</source>
        <translation>¿Es la curva roja el camino del electrón?</translation>
    </message>
    <message>
        <source>No. The curve is the height of a wave, drawn out from the orbit so that the eye can see it: nothing travels along it. The standing wave only breathes in place, and where a measurement finds the electron is given by the mean of its square (the third drawing): often where the wave is large, never at a node.</source>
        <translation>No. La curva es la altura de una onda, dibujada desde la órbita para que el ojo la vea: nada viaja a lo largo de ella. La onda estacionaria solo respira en su sitio, y dónde una medición encuentra el electrón lo da la media de su cuadrado (el tercer dibujo): a menudo donde la onda es grande, nunca en un nodo.</translation>
    </message>
    <message>
        <source>Angular momentum</source>
        <translation>Momento angular</translation>
    </message>
    <message>
        <source>The two waves round the orbit: %1</source>
        <translation>Las dos ondas alrededor de la órbita: %1</translation>
    </message>
    <message>
        <source>The two waves along the unrolled orbit: %1</source>
        <translation>Las dos ondas a lo largo de la órbita desenrollada: %1</translation>
    </message>
    <message>
        <source>n = %1: the two waves add up to a standing wave that stays in place</source>
        <translation>n = %1: las dos ondas suman una onda estacionaria que se queda en su sitio</translation>
    </message>
    <message>
        <source>n = %1: each wave breaks at the cut, so their sum cannot stand</source>
        <translation>n = %1: cada onda se rompe en el corte, así que su suma no puede mantenerse</translation>
    </message>
    <message>
        <source>The crests of each wave shown run round the orbit: the clockwise one clockwise, the anticlockwise one the other way.</source>
        <translation>Las crestas de cada onda mostrada recorren la órbita: una en sentido horario, la otra en sentido contrario.</translation>
    </message>
    <message>
        <source>Their sum does not run: it only grows and shrinks in place, and its nodes never move.</source>
        <translation>Su suma no avanza: solo crece y decrece en su sitio, y sus nodos nunca se mueven.</translation>
    </message>
    <message>
        <source>One direction only: at the marker the height goes up and down, but the crest it shows moves on.</source>
        <translation>Un solo sentido: en el marcador la altura sube y baja, pero la cresta que muestra sigue avanzando.</translation>
    </message>
    <message>
        <source>n = %1 is not whole: neither wave joins itself round the orbit, so neither is an orbit of the atom.</source>
        <translation>n = %1 no es entero: ninguna onda se cierra alrededor de la órbita, así que ninguna es una órbita del átomo.</translation>
    </message>
    <message>
        <source>Running clockwise: L = +%1ħ</source>
        <translation>En sentido horario: L = +%1ħ</translation>
    </message>
    <message>
        <source>Running anticlockwise: L = %1ħ</source>
        <translation>En sentido antihorario: L = %1ħ</translation>
    </message>
    <message>
        <source>Their sum, the standing wave: an equal mix, so a measurement finds +%1ħ or %2ħ, each half the time; Bohr&apos;s L = nħ is its size.</source>
        <translation>Su suma, la onda estacionaria: una mezcla a partes iguales, así que una medición encuentra +%1ħ o %2ħ, cada uno la mitad de las veces; el L = nħ de Bohr es su tamaño.</translation>
    </message>
    <message>
        <source>Displacement: each wave&apos;s height drawn out from the orbit.</source>
        <translation>Desplazamiento: la altura de cada onda, dibujada desde la órbita.</translation>
    </message>
    <message>
        <source>Signed brightness: the wave&apos;s colour where it points outwards, blue where inwards, none at zero.</source>
        <translation>Brillo con signo: el color de la onda donde apunta hacia fuera, azul donde apunta hacia dentro, nada en cero.</translation>
    </message>
    <message>
        <source>Time-averaged brightness: bright where a measurement often finds the electron, dark at the nodes; one wave alone gives an even ring, not a path.</source>
        <translation>Brillo promediado en el tiempo: claro donde una medición encuentra a menudo el electrón, oscuro en los nodos; una onda sola da un anillo uniforme, no un camino.</translation>
    </message>
    <message>
        <source>The marker is at %1°.</source>
        <translation>El marcador está en %1°.</translation>
    </message>
    <message>
        <source>One of them at least stays shown.</source>
        <translation>Al menos una de ellas sigue mostrándose.</translation>
    </message>
    <message>
        <source>The crests of the clockwise wave run round the orbit clockwise.</source>
        <translation>Las crestas de la onda horaria recorren la órbita en sentido horario.</translation>
    </message>
    <message>
        <source>The crests of the anticlockwise wave run round the orbit the other way.</source>
        <translation>Las crestas de la onda antihoraria recorren la órbita en sentido contrario.</translation>
    </message>
    <message>
        <source>The spectrum bench</source>
        <translation>El banco de espectros</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Light from</source>
        <translation>Luz de</translation>
    </message>
    <message>
        <source>a hot gas (emission)</source>
        <translation>un gas caliente (emisión)</translation>
    </message>
    <message>
        <source>white light through a cool gas (absorption)</source>
        <translation>luz blanca a través de un gas frío (absorción)</translation>
    </message>
    <message>
        <source>a hot solid</source>
        <translation>un sólido caliente</translation>
    </message>
    <message>
        <source>The cool gas&apos;s atoms in</source>
        <translation>Los átomos del gas frío en</translation>
    </message>
    <message>
        <source>n = 1 (all in the ground level)</source>
        <translation>n = 1 (todos en el nivel fundamental)</translation>
    </message>
    <message>
        <source>n = 2 (as in a hot star&apos;s atmosphere)</source>
        <translation>n = 2 (como en la atmósfera de una estrella caliente)</translation>
    </message>
    <message>
        <source>Wavelengths in air (from 200 nm)</source>
        <translation>Longitudes de onda en el aire (desde 200 nm)</translation>
    </message>
    <message>
        <source>Range (nm)</source>
        <translation>Intervalo (nm)</translation>
    </message>
    <message>
        <source>from</source>
        <translation>de</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Visible only</source>
        <translation>Solo lo visible</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Drag across the strip to zoom to that range; click a line, or choose it in the list, to see its jump.</source>
        <translation>Arrastre sobre la franja para acercarse a ese intervalo; pulse una línea, o elíjala en la lista, para ver su salto.</translation>
    </message>
    <message>
        <source>Lines (Up and Down choose, + and − zoom)</source>
        <translation>Líneas (Arriba y Abajo eligen, + y − acercan)</translation>
    </message>
    <message>
        <source>Unknown sample</source>
        <translation>Muestra desconocida</translation>
    </message>
    <message>
        <source>It is</source>
        <translation>Es</translation>
    </message>
    <message>
        <source>choose a gas</source>
        <translation>elija un gas</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>The spectrum: %1</source>
        <translation>El espectro: %1</translation>
    </message>
    <message>
        <source>Fowler series</source>
        <translation>serie de Fowler</translation>
    </message>
    <message>
        <source>Pickering series</source>
        <translation>serie de Pickering</translation>
    </message>
    <message>
        <source>%1 nm: n = %2 → %3</source>
        <translation>%1 nm: n = %2 → %3</translation>
    </message>
    <message>
        <source>photon of %1 eV</source>
        <translation>fotón de %1 eV</translation>
    </message>
    <message>
        <source>A hot gas: bright lines on dark, drawn alike (this model gives no intensities).</source>
        <translation>Un gas caliente: líneas brillantes sobre oscuro, dibujadas iguales (este modelo no da intensidades).</translation>
    </message>
    <message>
        <source>White light through a cool gas with its atoms in n = %1: dark lines where it takes light out.</source>
        <translation>Luz blanca a través de un gas frío con sus átomos en n = %1: líneas oscuras donde quita luz.</translation>
    </message>
    <message>
        <source>A hot solid: every colour, no lines.</source>
        <translation>Un sólido caliente: todos los colores, sin líneas.</translation>
    </message>
    <message>
        <source>From %1 to %2 nm.</source>
        <translation>De %1 a %2 nm.</translation>
    </message>
    <message>
        <source>An unknown sample: compare its lines with the gases&apos; and name it.</source>
        <translation>Una muestra desconocida: compare sus líneas con las de los gases y nómbrela.</translation>
    </message>
    <message>
        <source>Wavelengths in air, from 200 nm up.</source>
        <translation>Longitudes de onda en el aire, desde 200 nm.</translation>
    </message>
    <message>
        <source>Wavelengths in vacuum.</source>
        <translation>Longitudes de onda en el vacío.</translation>
    </message>
    <message>
        <source>No line in this range.</source>
        <translation>Ninguna línea en este intervalo.</translation>
    </message>
    <message>
        <source>Right: the sample is %1.</source>
        <translation>Correcto: la muestra es %1.</translation>
    </message>
    <message>
        <source>Not %1: compare the sample&apos;s lines with the gases&apos; again; zoom in where two lie close.</source>
        <translation>No es %1: compare otra vez las líneas de la muestra con las de los gases; acérquese donde dos están juntas.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) in view.</source>
        <translation>
            <numerusform>%n línea a la vista.</numerusform>
            <numerusform>%n líneas a la vista.</numerusform>
        </translation>
    </message>
    <message>
        <source>For teachers</source>
        <translation>Para docentes</translation>
    </message>
    <message>
        <source>Predict, then check</source>
        <translation>Predecir y comprobar</translation>
    </message>
    <message>
        <source>Print worksheet</source>
        <translation>Imprimir hoja de trabajo</translation>
    </message>
    <message>
        <source>Controls that are not obvious</source>
        <translation>Controles que no son evidentes</translation>
    </message>
    <message>
        <source>A double click on the picture, or P, shows the animation&apos;s period; Escape hides it.</source>
        <translation>Un doble clic en la imagen, o P, muestra el periodo de la animación; Escape lo oculta.</translation>
    </message>
    <message>
        <source>In Explore, drag on the ring to move the cut; the Try this buttons set n and the laps in one click.</source>
        <translation>En Explore, arrastre sobre el anillo para mover el corte; los botones de «Pruebe esto» fijan n y las vueltas con un clic.</translation>
    </message>
    <message>
        <source>Every lesson keeps its settings in the address: share the link, and the class opens the same view.</source>
        <translation>Cada lección guarda sus ajustes en la dirección: comparta el enlace y la clase abre la misma vista.</translation>
    </message>
    <message>
        <source>What the model leaves out</source>
        <translation>Lo que el modelo deja fuera</translation>
    </message>
    <message>
        <source>The ring is not to scale: the wave&apos;s height and the orbit&apos;s radius are drawn for the eye; the orbits to scale and the ladder are true to scale.</source>
        <translation>El anillo no está a escala: la altura de la onda y el radio de la órbita se dibujan para el ojo; las órbitas a escala y la escalera sí están a escala.</translation>
    </message>
    <message>
        <source>No fine structure: hydrogen&apos;s Hα is 656.28 nm measured, 656.29 nm here.</source>
        <translation>Sin estructura fina: la Hα del hidrógeno mide 656,28 nm, aquí 656,29 nm.</translation>
    </message>
    <message>
        <source>No line intensities: every line is drawn alike.</source>
        <translation>Sin intensidades de línea: todas las líneas se dibujan iguales.</translation>
    </message>
    <message>
        <source>The orbit is Bohr&apos;s, not today&apos;s atom: the electron has no path, only places where it is more or less likely to be found.</source>
        <translation>La órbita es la de Bohr, no el átomo de hoy: el electrón no tiene trayectoria, solo lugares donde es más o menos probable encontrarlo.</translation>
    </message>
    <message>
        <source>The standing wave is an equal mix of L = +nħ and −nħ; Bohr&apos;s L = nħ is its size.</source>
        <translation>La onda estacionaria es una mezcla a partes iguales de L = +nħ y −nħ; el L = nħ de Bohr es su tamaño.</translation>
    </message>
    <message>
        <source>What students think, and where the views answer it</source>
        <translation>Lo que piensan los estudiantes y dónde responden las vistas</translation>
    </message>
    <message>
        <source>The wave is the electron&apos;s path (University of Maryland Physics Education Research Group; Institute of Physics, IOP Spark): Two waves make one, with the mean of the square.</source>
        <translation>La onda sería la trayectoria del electrón (University of Maryland Physics Education Research Group; Institute of Physics, IOP Spark): Dos ondas hacen una, con la media del cuadrado.</translation>
    </message>
    <message>
        <source>A bigger orbit has a shorter wavelength: Explore&apos;s ring to scale and the atom&apos;s numbers, where λ = 2πa₀n/Z grows with n.</source>
        <translation>Una órbita mayor tendría una longitud de onda más corta: el anillo a escala de Explore y los números del átomo, donde λ = 2πa₀n/Z crece con n.</translation>
    </message>
    <message>
        <source>The slit or the grating decides whether lines appear (Ivanjek, Shaffer, Planinic and McDermott): the spectrum bench, where only the source changes.</source>
        <translation>La rendija o la red decidiría si aparecen líneas (Ivanjek, Shaffer, Planinic y McDermott): el banco de espectros, donde solo cambia la fuente.</translation>
    </message>
    <message>
        <source>A sequence for one or two lessons</source>
        <translation>Una secuencia para una o dos clases</translation>
    </message>
    <message>
        <source>The atom: the standing wave breathes in place.</source>
        <translation>El átomo: la onda estacionaria respira en su sitio.</translation>
    </message>
    <message>
        <source>Why n must be whole: n = 4, then 4.5 with 5 laps added.</source>
        <translation>Por qué n debe ser entero: n = 4, luego 4,5 con 5 vueltas sumadas.</translation>
    </message>
    <message>
        <source>Two waves make one: the two travelling waves and their sum.</source>
        <translation>Dos ondas hacen una: las dos ondas viajeras y su suma.</translation>
    </message>
    <message>
        <source>The numbers: radius, speed and energy, and the ladder.</source>
        <translation>Los números: radio, velocidad y energía, y la escalera.</translation>
    </message>
    <message>
        <source>The spectrum bench: hydrogen&apos;s light, emitted and absorbed.</source>
        <translation>El banco de espectros: la luz del hidrógeno, emitida y absorbida.</translation>
    </message>
    <message>
        <source>Each lesson has questions to predict and check, and prints a worksheet; zelbrin-render worksheet writes the same sheets as PDF files.</source>
        <translation>Cada lección tiene preguntas para predecir y comprobar, e imprime una hoja de trabajo; zelbrin-render worksheet escribe las mismas hojas como PDF.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>choose</source>
        <translation>elija</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>Muéstramelo</translation>
    </message>
    <message>
        <source>Here it is: %1</source>
        <translation>Aquí está: %1</translation>
    </message>
    <message>
        <source>Right: %1</source>
        <translation>Correcto: %1</translation>
    </message>
    <message>
        <source>Not quite: %1</source>
        <translation>No del todo: %1</translation>
    </message>
    <message>
        <source>The lessons cannot start: %1.</source>
        <translation>Las lecciones no pueden iniciarse: %1.</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Lecciones</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>The link to this view is on the clipboard; as the page is a file here, it opens only on this computer.</source>
        <translation>El enlace a esta vista está en el portapapeles; como aquí la página es un archivo, solo se abre en este ordenador.</translation>
    </message>
</context>
</TS>
