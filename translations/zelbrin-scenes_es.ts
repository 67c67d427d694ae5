<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>zelbrin-scenes</name>
    <message>
        <source>allowed orbit</source>
        <translation>órbita permitida</translation>
    </message>
    <message>
        <source>not an allowed orbit</source>
        <translation>órbita no permitida</translation>
    </message>
    <message>
        <source>comes back in step: the wave joins itself</source>
        <translation>vuelve en fase: la onda se cierra</translation>
    </message>
    <message>
        <source>comes back half a wavelength out of step</source>
        <translation>vuelve desfasada media longitud de onda</translation>
    </message>
    <message>
        <source>comes back %1 of a wavelength out of step</source>
        <translation>vuelve con un desfase de %1 longitudes de onda</translation>
    </message>
    <message>
        <source>radius and height of the wave not to scale</source>
        <translation>radio y altura de la onda no a escala</translation>
    </message>
    <message>
        <source>model</source>
        <translation>modelo</translation>
    </message>
    <message numerus="yes">
        <source>mean of %n lap(s): %2 × one lap</source>
        <translation>
            <numerusform>media de %n vuelta: %2 × una vuelta</numerusform>
            <numerusform>media de %n vueltas: %2 × una vuelta</numerusform>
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
        <translation>inicio</translation>
    </message>
    <message>
        <source>end</source>
        <translation>fin</translation>
    </message>
    <message>
        <source>hydrogen H (Z = 1)</source>
        <translation>hidrógeno H (Z = 1)</translation>
    </message>
    <message>
        <source>helium ion He⁺ (Z = 2)</source>
        <translation>ion de helio He⁺ (Z = 2)</translation>
    </message>
    <message>
        <source>lithium ion Li²⁺ (Z = 3)</source>
        <translation>ion de litio Li²⁺ (Z = 3)</translation>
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
        <translation>la parte alta, ampliada %1×</translation>
    </message>
    <message>
        <source>n = %1 → %2: gives off a photon of %3 eV</source>
        <translation>n = %1 → %2: emite un fotón de %3&#xa0;eV</translation>
    </message>
    <message>
        <source>n = %1 → %2: takes in a photon of %3 eV</source>
        <translation>n = %1 → %2: absorbe un fotón de %3&#xa0;eV</translation>
    </message>
    <message>
        <source>λ = %1 nm in vacuum</source>
        <translation>λ = %1&#xa0;nm en el vacío</translation>
    </message>
    <message>
        <source>λ = %1 nm in air</source>
        <translation>λ = %1&#xa0;nm en el aire</translation>
    </message>
    <message>
        <source>Lyman series</source>
        <translation>serie de Lyman</translation>
    </message>
    <message>
        <source>Balmer series</source>
        <translation>serie de Balmer</translation>
    </message>
    <message>
        <source>Paschen series</source>
        <translation>serie de Paschen</translation>
    </message>
    <message>
        <source>Brackett series</source>
        <translation>serie de Brackett</translation>
    </message>
    <message>
        <source>Pfund series</source>
        <translation>serie de Pfund</translation>
    </message>
    <message>
        <source>Humphreys series</source>
        <translation>serie de Humphreys</translation>
    </message>
    <message>
        <source>ultraviolet</source>
        <translation>ultravioleta</translation>
    </message>
    <message>
        <source>visible</source>
        <translation>visible</translation>
    </message>
    <message>
        <source>infrared</source>
        <translation>infrarrojo</translation>
    </message>
    <message>
        <source>%1 nm</source>
        <translation>%1&#xa0;nm</translation>
    </message>
    <message>
        <source>pick two levels to see the light of a jump</source>
        <translation>elija dos niveles para ver la luz de un salto</translation>
    </message>
    <message>
        <source>the ring is not to scale; this is</source>
        <translation>el anillo no está a escala; esto sí</translation>
    </message>
    <message>
        <source>n = %1: r = %2 nm, λ = 2πr/n = %3 nm</source>
        <translation>n = %1: r = %2&#xa0;nm, λ = 2πr/n = %3&#xa0;nm</translation>
    </message>
    <message>
        <source>the break</source>
        <translation>el salto</translation>
    </message>
    <message>
        <source>joins here — wherever you cut</source>
        <translation>se cierra aquí, corte donde corte</translation>
    </message>
    <message>
        <source>λ = %1 µm in vacuum</source>
        <translation>λ = %1&#xa0;µm en el vacío</translation>
    </message>
    <message>
        <source>λ = %1 µm in air</source>
        <translation>λ = %1&#xa0;µm en el aire</translation>
    </message>
    <message>
        <source>the wave</source>
        <translation>la onda</translation>
    </message>
    <message>
        <source>the orbit</source>
        <translation>la órbita</translation>
    </message>
    <message>
        <source>the orbit, dashed: not allowed</source>
        <translation>la órbita, a trazos: no permitida</translation>
    </message>
    <message>
        <source>further laps, fading</source>
        <translation>vueltas siguientes, cada vez más tenues</translation>
    </message>
    <message>
        <source>their mean</source>
        <translation>su media</translation>
    </message>
    <message>
        <source>where the start would go on</source>
        <translation>donde seguiría el comienzo</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>nodos</translation>
    </message>
    <message>
        <source>start and end</source>
        <translation>comienzo y final</translation>
    </message>
    <message>
        <source>one wavelength λ</source>
        <translation>una longitud de onda λ</translation>
    </message>
    <message>
        <source>the break at the cut</source>
        <translation>el salto en el corte</translation>
    </message>
    <message>
        <source>the cut</source>
        <translation>el corte</translation>
    </message>
    <message>
        <source>the level n</source>
        <translation>el nivel n</translation>
    </message>
    <message>
        <source>the keys&apos; level</source>
        <translation>el nivel de las flechas</translation>
    </message>
    <message>
        <source>the photon&apos;s jump</source>
        <translation>el salto del fotón</translation>
    </message>
    <message>
        <source>the waves&apos; height out from the orbit</source>
        <translation>la altura de las ondas, trazada desde la órbita</translation>
    </message>
    <message>
        <source>the wave&apos;s sign and size as a colour</source>
        <translation>el signo y el tamaño de la onda como color</translation>
    </message>
    <message>
        <source>the square&apos;s mean over a period</source>
        <translation>la media del cuadrado durante un periodo</translation>
    </message>
    <message>
        <source>their sum stands still: its nodes never move</source>
        <translation>su suma se queda quieta: sus nodos nunca se mueven</translation>
    </message>
    <message>
        <source>each wave breaks at the cut: their sum cannot stand</source>
        <translation>cada onda se rompe en el corte: su suma no puede mantenerse</translation>
    </message>
    <message>
        <source>one wave alone runs round: its crests move on</source>
        <translation>una onda sola da la vuelta: sus crestas avanzan</translation>
    </message>
    <message>
        <source>running clockwise, half the height</source>
        <translation>girando en sentido horario, media altura</translation>
    </message>
    <message>
        <source>running anticlockwise, half the height</source>
        <translation>girando en sentido antihorario, media altura</translation>
    </message>
    <message>
        <source>their sum: the standing wave</source>
        <translation>su suma: la onda estacionaria</translation>
    </message>
    <message>
        <source>the marker</source>
        <translation>el marcador</translation>
    </message>
    <message>
        <source>outwards</source>
        <translation>hacia fuera</translation>
    </message>
    <message>
        <source>inwards</source>
        <translation>hacia dentro</translation>
    </message>
    <message>
        <source>outer ring: clockwise</source>
        <translation>anillo exterior: sentido horario</translation>
    </message>
    <message>
        <source>on the orbit: their sum</source>
        <translation>sobre la órbita: su suma</translation>
    </message>
    <message>
        <source>inner ring: anticlockwise</source>
        <translation>anillo interior: sentido antihorario</translation>
    </message>
    <message>
        <source>bright: found often; dark: never</source>
        <translation>claro: se encuentra a menudo; oscuro: nunca</translation>
    </message>
    <message>
        <source>the marker over one period</source>
        <translation>el marcador en un periodo</translation>
    </message>
    <message>
        <source>deuterium D (Z = 1)</source>
        <translation>deuterio D (Z = 1)</translation>
    </message>
    <message>
        <source>unknown sample</source>
        <translation>muestra desconocida</translation>
    </message>
    <message>
        <source>a hot gas: bright lines on dark</source>
        <translation>un gas caliente: líneas brillantes sobre oscuro</translation>
    </message>
    <message>
        <source>white light through a cool gas, its atoms in n = %1: dark lines</source>
        <translation>luz blanca a través de un gas frío, sus átomos en n = %1: líneas oscuras</translation>
    </message>
    <message>
        <source>a hot solid: a continuous spectrum, no lines</source>
        <translation>un sólido caliente: un espectro continuo, sin líneas</translation>
    </message>
    <message>
        <source>wavelength in vacuum, in nm</source>
        <translation>longitud de onda en el vacío, en nm</translation>
    </message>
    <message>
        <source>wavelength in air (in vacuum below 200 nm), in nm</source>
        <translation>longitud de onda en el aire (en el vacío bajo 200 nm), en nm</translation>
    </message>
    <message>
        <source>all lines drawn alike: this model gives no intensities</source>
        <translation>todas las líneas dibujadas iguales: este modelo no da intensidades</translation>
    </message>
    <message>
        <source>How many nodes does the wave have at n = %1?</source>
        <translation>¿Cuántos nodos tiene la onda con n = %1?</translation>
    </message>
    <message>
        <source>%1 nodes: two for each wavelength, 2n.</source>
        <translation>%1 nodos: dos por cada longitud de onda, 2n.</translation>
    </message>
    <message>
        <source>What is the mean of %1 laps at n = %2, as a share of one lap?</source>
        <translation>¿Cuánto vale la media de %1 vueltas con n = %2, como parte de una vuelta?</translation>
    </message>
    <message>
        <source>|sin(πnK) / (K·sin πn)| = %1 of one lap.</source>
        <translation>|sin(πnK) / (K·sin πn)| = %1 de una vuelta.</translation>
    </message>
    <message>
        <source>How far out of step, in wavelengths, does the wave come back at n = %1?</source>
        <translation>¿Con cuántas longitudes de onda de desfase vuelve la onda con n = %1?</translation>
    </message>
    <message>
        <source>%1 of a wavelength: n less the nearest whole number.</source>
        <translation>%1 de longitud de onda: n menos el entero más cercano.</translation>
    </message>
    <message>
        <source>Which n makes the mean of %1 laps vanish?</source>
        <translation>¿Qué n anula la media de %1 vueltas?</translation>
    </message>
    <message>
        <source>n = %1: n·K is whole while n is not, so the laps cancel.</source>
        <translation>n = %1: n·K es entero y n no, así que las vueltas se anulan.</translation>
    </message>
    <message>
        <source>By what factor does hydrogen&apos;s real wavelength grow from n = %1 to n = %2?</source>
        <translation>¿En qué factor crece la longitud de onda real del hidrógeno de n = %1 a n = %2?</translation>
    </message>
    <message>
        <source>×%1: λ = 2πa₀n/Z grows as n, while the drawn one shrinks.</source>
        <translation>×%1: λ = 2πa₀n/Z crece como n, mientras la dibujada se encoge.</translation>
    </message>
    <message>
        <source>What is the radius of hydrogen&apos;s orbit n = %1, in nm?</source>
        <translation>¿Cuál es el radio de la órbita n = %1 del hidrógeno, en nm?</translation>
    </message>
    <message>
        <source>r = n²a₀/Z = %1 nm.</source>
        <translation>r = n²a₀/Z = %1 nm.</translation>
    </message>
    <message>
        <source>What is the energy of level %1 of the helium ion He⁺, in eV?</source>
        <translation>¿Cuál es la energía del nivel %1 del ion helio He⁺, en eV?</translation>
    </message>
    <message>
        <source>E = −13.606 eV × Z²/n² = %1 eV: the same as hydrogen&apos;s ground level.</source>
        <translation>E = −13,606 eV × Z²/n² = %1 eV: la misma que el nivel fundamental del hidrógeno.</translation>
    </message>
    <message>
        <source>At n = %1, at what angle from the cut, in degrees, is the first node?</source>
        <translation>Con n = %1, ¿a qué ángulo del corte, en grados, está el primer nodo?</translation>
    </message>
    <message>
        <source>%1°: the nodes lie at (2k + 1)·180°/2n.</source>
        <translation>%1°: los nodos están en (2k + 1)·180°/2n.</translation>
    </message>
    <message>
        <source>What is the mean square of one travelling wave over a period, in units of A²?</source>
        <translation>¿Cuánto vale el cuadrado medio de una onda viajera durante un periodo, en unidades de A²?</translation>
    </message>
    <message>
        <source>(½)²·½ = %1, the same all round: an even ring, not a path.</source>
        <translation>(½)²·½ = %1, igual en todas partes: un anillo uniforme, no un camino.</translation>
    </message>
    <message>
        <source>What angular momentum, in ħ, does the clockwise wave carry at n = %1?</source>
        <translation>¿Qué momento angular, en ħ, lleva la onda que gira en sentido horario con n = %1?</translation>
    </message>
    <message>
        <source>L = +%1ħ; the anticlockwise wave carries the opposite.</source>
        <translation>L = +%1ħ; la onda antihoraria lleva el opuesto.</translation>
    </message>
    <message>
        <source>Which jump of hydrogen gives light of %1 nm in air?</source>
        <translation>¿Qué salto del hidrógeno da luz de %1 nm en el aire?</translation>
    </message>
    <message>
        <source>n = %1 → %2: %3 nm in air.</source>
        <translation>n = %1 → %2: %3 nm en el aire.</translation>
    </message>
    <message>
        <source>How many visible lines does a cool hydrogen gas with its atoms in n = 1 take out of white light?</source>
        <translation>¿Cuántas líneas visibles quita de la luz blanca un gas de hidrógeno frío con sus átomos en n = 1?</translation>
    </message>
    <message>
        <source>%1: its lines are Lyman&apos;s, all in the ultraviolet.</source>
        <translation>%1: sus líneas son las de Lyman, todas en el ultravioleta.</translation>
    </message>
    <message>
        <source>By how many nm is deuterium&apos;s Hα shorter than hydrogen&apos;s, in air?</source>
        <translation>¿Cuántos nm más corta es la Hα del deuterio que la del hidrógeno, en el aire?</translation>
    </message>
    <message>
        <source>%1 nm: the heavier deuteron recoils less.</source>
        <translation>%1 nm: el deuterón, más pesado, retrocede menos.</translation>
    </message>
    <message>
        <source>Which line of the helium ion He⁺ lies within 0.3 nm of hydrogen&apos;s Hα?</source>
        <translation>¿Qué línea del ion helio He⁺ está a menos de 0,3 nm de la Hα del hidrógeno?</translation>
    </message>
    <message>
        <source>n = %1 → %2 of He⁺, at %3 nm in air.</source>
        <translation>n = %1 → %2 del He⁺, a %3 nm en el aire.</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Worksheet: why n must be whole</source>
        <translation>Hoja de trabajo: por qué n debe ser entero</translation>
    </message>
    <message>
        <source>Worksheet: two waves make one</source>
        <translation>Hoja de trabajo: dos ondas hacen una</translation>
    </message>
    <message>
        <source>Worksheet: the spectrum bench</source>
        <translation>Hoja de trabajo: el banco de espectros</translation>
    </message>
    <message>
        <source>Worksheet: the atom&apos;s numbers</source>
        <translation>Hoja de trabajo: los números del átomo</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Predict first, then check in the program.</source>
        <translation>Predice primero y luego comprueba en el programa.</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Why n must be whole</source>
        <translation>Por qué n debe ser entero</translation>
    </message>
    <message>
        <source>The atom&apos;s numbers</source>
        <translation>Los números del átomo</translation>
    </message>
    <message>
        <source>Two waves make one</source>
        <translation>Dos ondas forman una</translation>
    </message>
    <message>
        <source>The spectrum bench</source>
        <translation>El banco de espectros</translation>
    </message>
    <message>
        <source>Quantum number n</source>
        <translation>Número cuántico n</translation>
    </message>
    <message>
        <source>the wavelengths that fit round the orbit</source>
        <translation>las longitudes de onda que caben en la órbita</translation>
    </message>
    <message>
        <source>Cut θ₀</source>
        <translation>Corte θ₀</translation>
    </message>
    <message>
        <source>where the wave starts, in degrees clockwise from the right of the centre</source>
        <translation>dónde empieza la onda, en grados en sentido horario desde la derecha del centro</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Vueltas</translation>
    </message>
    <message>
        <source>the laps drawn round the orbit</source>
        <translation>las vueltas dibujadas alrededor de la órbita</translation>
    </message>
    <message>
        <source>Mean of the laps</source>
        <translation>Media de las vueltas</translation>
    </message>
    <message>
        <source>also draw the mean of the laps</source>
        <translation>dibujar también la media de las vueltas</translation>
    </message>
    <message>
        <source>Unroll</source>
        <translation>Desenrollar</translation>
    </message>
    <message>
        <source>how far the orbit is laid straight, 0 the ring and 1 a straight line</source>
        <translation>cuánto se endereza la órbita, 0 el anillo y 1 una línea recta</translation>
    </message>
    <message>
        <source>Nuclear charge Z</source>
        <translation>Carga nuclear Z</translation>
    </message>
    <message>
        <source>the atom: 1 hydrogen, 2 the helium ion He⁺, 3 the lithium ion Li²⁺</source>
        <translation>el átomo: 1 hidrógeno, 2 el ion helio He⁺, 3 el ion litio Li²⁺</translation>
    </message>
    <message>
        <source>Ring to scale</source>
        <translation>Anillo a escala</translation>
    </message>
    <message>
        <source>the ring&apos;s radius follows n², as the orbit&apos;s does</source>
        <translation>el radio del anillo sigue n², como el de la órbita</translation>
    </message>
    <message>
        <source>Energy ladder</source>
        <translation>Escalera de energía</translation>
    </message>
    <message>
        <source>show the energy levels with the light of a jump</source>
        <translation>mostrar los niveles de energía con la luz de un salto</translation>
    </message>
    <message>
        <source>Jump from level</source>
        <translation>Salto desde el nivel</translation>
    </message>
    <message>
        <source>the level the electron jumps from</source>
        <translation>el nivel desde el que salta el electrón</translation>
    </message>
    <message>
        <source>Jump to level</source>
        <translation>Salto al nivel</translation>
    </message>
    <message>
        <source>the level the electron jumps to</source>
        <translation>el nivel al que salta el electrón</translation>
    </message>
    <message>
        <source>Level n</source>
        <translation>Nivel n</translation>
    </message>
    <message>
        <source>the level and the orbit shown in the wave&apos;s colour</source>
        <translation>el nivel y la órbita que se muestran en el color de la onda</translation>
    </message>
    <message>
        <source>Level under the keys</source>
        <translation>Nivel bajo las teclas</translation>
    </message>
    <message>
        <source>the level the arrow keys are on</source>
        <translation>el nivel en el que están las flechas del teclado</translation>
    </message>
    <message>
        <source>Waves shown</source>
        <translation>Ondas mostradas</translation>
    </message>
    <message>
        <source>the waves drawn, listed with commas</source>
        <translation>las ondas dibujadas, separadas por comas</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Representación</translation>
    </message>
    <message>
        <source>how the waves are drawn</source>
        <translation>cómo se dibujan las ondas</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>the marker&apos;s angle, in degrees clockwise from the cut</source>
        <translation>el ángulo del marcador, en grados en sentido horario desde el corte</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>the gas whose light is shown</source>
        <translation>el gas cuya luz se muestra</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>where the light comes from</source>
        <translation>de dónde viene la luz</translation>
    </message>
    <message>
        <source>Atoms in level</source>
        <translation>Átomos en el nivel</translation>
    </message>
    <message>
        <source>the level a cool gas&apos;s atoms are in</source>
        <translation>el nivel en el que están los átomos de un gas frío</translation>
    </message>
    <message>
        <source>Wavelengths in air</source>
        <translation>Longitudes de onda en el aire</translation>
    </message>
    <message>
        <source>wavelengths in air from 200 nm up, in vacuum below</source>
        <translation>longitudes de onda en el aire desde 200 nm, en el vacío por debajo</translation>
    </message>
    <message>
        <source>From (nm)</source>
        <translation>Desde (nm)</translation>
    </message>
    <message>
        <source>the shortest wavelength shown, in nm</source>
        <translation>la longitud de onda más corta mostrada, en nm</translation>
    </message>
    <message>
        <source>To (nm)</source>
        <translation>Hasta (nm)</translation>
    </message>
    <message>
        <source>the longest wavelength shown, in nm</source>
        <translation>la longitud de onda más larga mostrada, en nm</translation>
    </message>
    <message>
        <source>Picked line&apos;s upper level</source>
        <translation>Nivel superior de la línea elegida</translation>
    </message>
    <message>
        <source>the upper level of the line picked on the strip</source>
        <translation>el nivel superior de la línea elegida en la franja</translation>
    </message>
    <message>
        <source>Picked line&apos;s lower level</source>
        <translation>Nivel inferior de la línea elegida</translation>
    </message>
    <message>
        <source>the lower level of the line picked on the strip</source>
        <translation>el nivel inferior de la línea elegida en la franja</translation>
    </message>
    <message>
        <source>Gas named</source>
        <translation>Gas nombrado</translation>
    </message>
    <message>
        <source>name the gas on the strip; an unknown sample is not named</source>
        <translation>nombrar el gas en la franja; una muestra desconocida no se nombra</translation>
    </message>
    <message>
        <source>emission: a hot gas</source>
        <translation>emisión: un gas caliente</translation>
    </message>
    <message>
        <source>absorption: white light through a cool gas</source>
        <translation>absorción: luz blanca a través de un gas frío</translation>
    </message>
    <message>
        <source>continuous: a hot solid</source>
        <translation>continuo: un sólido caliente</translation>
    </message>
    <message>
        <source>%1 and %2 go together: give both or neither</source>
        <translation>%1 y %2 van juntos: indique ambos o ninguno</translation>
    </message>
    <message>
        <source>%1 and %2 must be two different levels, not both %3</source>
        <translation>%1 y %2 deben ser dos niveles distintos, no ambos %3</translation>
    </message>
    <message>
        <source>%2 must be at least %3 nm above %1, not %4 and %5</source>
        <translation>%2 debe estar al menos %3 nm por encima de %1, no %4 y %5</translation>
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
        <translation>libre</translation>
    </message>
    <message numerus="yes">
        <source>n = %n: %n whole wavelength(s) round the orbit</source>
        <translation>
            <numerusform>n = %n: %n longitud de onda entera alrededor de la órbita</numerusform>
            <numerusform>n = %n: %n longitudes de onda enteras alrededor de la órbita</numerusform>
        </translation>
    </message>
    <message>
        <source>lives %1 ns on average</source>
        <translation>vida media: %1 ns</translation>
    </message>
    <message>
        <source>lives %1 µs on average</source>
        <translation>vida media: %1 µs</translation>
    </message>
    <message>
        <source>lives %1 ms on average</source>
        <translation>vida media: %1 ms</translation>
    </message>
    <message>
        <source>lives %1 s on average</source>
        <translation>vida media: %1 s</translation>
    </message>
    <message>
        <source>the ground state: it stays until something strikes it</source>
        <translation>el estado fundamental: el átomo permanece en él hasta que algo lo golpea</translation>
    </message>
    <message>
        <source>no single photon can take it to 1s: it waits, then gives off two</source>
        <translation>ningún fotón por sí solo puede llevarlo a 1s: espera y luego emite dos</translation>
    </message>
    <message>
        <source>ionised: the electron has left the atom</source>
        <translation>ionizado: el electrón ha dejado el átomo</translation>
    </message>
    <message>
        <source>shown slowed down; the times are the real ones</source>
        <translation>mostrado a cámara lenta; los tiempos son los reales</translation>
    </message>
    <message>
        <source>an electron of %1 eV lifts it by %2 eV and keeps %3 eV</source>
        <translation>un electrón de %1 eV lo eleva %2 eV y conserva %3 eV</translation>
    </message>
    <message>
        <source>gives off two photons, %1 eV and %2 eV: a continuum, not a line</source>
        <translation>emite dos fotones, %1 eV y %2 eV: un continuo, no una línea</translation>
    </message>
    <message>
        <source>a photon of %1 eV frees the electron: it leaves with %2 eV</source>
        <translation>un fotón de %1 eV libera el electrón: sale con %2 eV</translation>
    </message>
    <message>
        <source>an electron of %1 eV frees the atom&apos;s electron and keeps %2 eV</source>
        <translation>un electrón de %1 eV libera el electrón del átomo y conserva %2 eV</translation>
    </message>
    <message>
        <source>catches an electron of %1 eV and gives off %2 eV</source>
        <translation>captura un electrón de %1 eV y emite %2 eV</translation>
    </message>
    <message>
        <source>the atom&apos;s state</source>
        <translation>el estado del átomo</translation>
    </message>
    <message>
        <source>a photon taken in</source>
        <translation>un fotón absorbido</translation>
    </message>
    <message>
        <source>lifted by an electron</source>
        <translation>elevado por un electrón</translation>
    </message>
    <message>
        <source>a photon given off</source>
        <translation>un fotón emitido</translation>
    </message>
    <message>
        <source>two photons at once</source>
        <translation>dos fotones a la vez</translation>
    </message>
    <message>
        <source>freed: the electron leaves</source>
        <translation>liberado: el electrón sale</translation>
    </message>
    <message>
        <source>caught again: a photon given off</source>
        <translation>capturado de nuevo: un fotón emitido</translation>
    </message>
    <message>
        <source>photons, λ = %1 nm in vacuum</source>
        <translation>fotones, λ = %1 nm en el vacío</translation>
    </message>
    <message>
        <source>photons, λ = %1 nm in air</source>
        <translation>fotones, λ = %1 nm en el aire</translation>
    </message>
    <message>
        <source>white light, %1 to %2 nm</source>
        <translation>luz blanca, de %1 a %2 nm</translation>
    </message>
    <message>
        <source>electrons of %1 eV</source>
        <translation>electrones de %1 eV</translation>
    </message>
    <message numerus="yes">
        <source>straight through: %n particle(s)</source>
        <translation>
            <numerusform>en línea recta: %n partícula</numerusform>
            <numerusform>en línea recta: %n partículas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>to the side: %n photon(s)</source>
        <translation>
            <numerusform>hacia el lado: %n fotón</numerusform>
            <numerusform>hacia el lado: %n fotones</numerusform>
        </translation>
    </message>
    <message>
        <source>a photon, in its colour</source>
        <translation>un fotón, en su color</translation>
    </message>
    <message>
        <source>a photon the eye cannot see</source>
        <translation>un fotón que el ojo no ve</translation>
    </message>
    <message>
        <source>an electron</source>
        <translation>un electrón</translation>
    </message>
    <message numerus="yes">
        <source>what the atom gives off, counted: %n photon(s)</source>
        <translation>
            <numerusform>lo que emite el átomo, contado: %n fotón</numerusform>
            <numerusform>lo que emite el átomo, contado: %n fotones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>what passes straight through, counted: %n photon(s)</source>
        <translation>
            <numerusform>lo que pasa en línea recta, contado: %n fotón</numerusform>
            <numerusform>lo que pasa en línea recta, contado: %n fotones</numerusform>
        </translation>
    </message>
    <message>
        <source>line heights are counts: %1 at the top of the strip</source>
        <translation>altura de las líneas = número de fotones: %1 en lo alto de la franja</translation>
    </message>
    <message>
        <source>the detector&apos;s resolution: %1 nm</source>
        <translation>resolución del detector: %1 nm</translation>
    </message>
    <message>
        <source>1/n₁² − 1/n₂²</source>
        <translation>1/n₁² − 1/n₂²</translation>
    </message>
    <message>
        <source>1/λ in µm⁻¹</source>
        <translation>1/λ en µm⁻¹</translation>
    </message>
    <message numerus="yes">
        <source>from %n line(s): R = %2 ± %3 m⁻¹</source>
        <translation>
            <numerusform>a partir de %n línea: R = %2 ± %3 m⁻¹</numerusform>
            <numerusform>a partir de %n líneas: R = %2 ± %3 m⁻¹</numerusform>
        </translation>
    </message>
    <message>
        <source>the model&apos;s R for this gas, R∞·μ/mₑ: %1 m⁻¹</source>
        <translation>la R del modelo para este gas, R∞·μ/mₑ: %1 m⁻¹</translation>
    </message>
    <message>
        <source>air makes the wavelengths shorter by about 0.03 %, so R comes out that much too high</source>
        <translation>el aire acorta las longitudes de onda en torno a un 0,03 %, así que R sale otro tanto demasiado alta</translation>
    </message>
    <message>
        <source>count the lines of two jumps or more to test the straight line</source>
        <translation>cuente las líneas de dos saltos o más para poner a prueba la recta</translation>
    </message>
</context>
</TS>
