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
        <translation>2πr = n·λ: %1 nm = %2 × %3 nm</translation>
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
        <translation>%1 eV</translation>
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
        <translation>n = %1 → %2: emite un fotón de %3 eV</translation>
    </message>
    <message>
        <source>n = %1 → %2: takes in a photon of %3 eV</source>
        <translation>n = %1 → %2: absorbe un fotón de %3 eV</translation>
    </message>
    <message>
        <source>λ = %1 nm in vacuum</source>
        <translation>λ = %1 nm en el vacío</translation>
    </message>
    <message>
        <source>λ = %1 nm in air</source>
        <translation>λ = %1 nm en el aire</translation>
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
        <translation>%1 nm</translation>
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
        <translation>n = %1: r = %2 nm, λ = 2πr/n = %3 nm</translation>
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
        <translation>λ = %1 µm en el vacío</translation>
    </message>
    <message>
        <source>λ = %1 µm in air</source>
        <translation>λ = %1 µm en el aire</translation>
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
</context>
</TS>
