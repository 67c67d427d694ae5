<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>zelbrin-scenes</name>
    <message>
        <source>allowed orbit</source>
        <extracomment>Explore: caption over the ring and the unrolled orbit when n is a whole number.</extracomment>
        <translation>órbita permitida</translation>
    </message>
    <message>
        <source>not an allowed orbit</source>
        <extracomment>Explore: caption over the ring and the unrolled orbit when n is not whole.</extracomment>
        <translation>órbita não permitida</translation>
    </message>
    <message>
        <source>comes back in step: the wave joins itself</source>
        <extracomment>Explore: caption under the ring; the wave ends where it started.</extracomment>
        <translation>volta em fase: a onda se fecha</translation>
    </message>
    <message>
        <source>comes back half a wavelength out of step</source>
        <extracomment>Explore: caption under the ring; the wave&apos;s end is half a wavelength from its start.</extracomment>
        <translation>volta defasada de meio comprimento de onda</translation>
    </message>
    <message>
        <source>comes back %1 of a wavelength out of step</source>
        <extracomment>Explore: caption under the ring. %1: a fraction of a wavelength, such as 0.25.</extracomment>
        <translation>volta defasada de %1 comprimento de onda</translation>
    </message>
    <message>
        <source>radius and height of the wave not to scale</source>
        <extracomment>Explore and Two waves: small note under the ring; the drawing is a model.</extracomment>
        <translation>raio e altura da onda fora de escala</translation>
    </message>
    <message>
        <source>model</source>
        <extracomment>No longer shown; kept for older catalogues. Heading of a picture&apos;s key.</extracomment>
        <translation>modelo</translation>
    </message>
    <message numerus="yes">
        <source>mean of %n lap(s): %2 × one lap</source>
        <extracomment>Explore: caption in the mean&apos;s green. %n: the laps added up; %2: the mean&apos;s size against one lap, such as 0.33.</extracomment>
        <translation>
            <numerusform>média de %n volta: %2 × uma volta</numerusform>
            <numerusform>média de %n voltas: %2 × uma volta</numerusform>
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
        <translation>início</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>Explore: beside the unrolled wave&apos;s last end.</extracomment>
        <translation>fim</translation>
    </message>
    <message>
        <source>hydrogen H (Z = 1)</source>
        <extracomment>The gas&apos;s name: the energy ladder&apos;s title, the spectrum&apos;s caption and the gas menus.</extracomment>
        <translation>hidrogênio H (Z = 1)</translation>
    </message>
    <message>
        <source>helium ion He⁺ (Z = 2)</source>
        <extracomment>The ion&apos;s name: the energy ladder&apos;s title, the spectrum&apos;s caption and the gas menus.</extracomment>
        <translation>íon de hélio He⁺ (Z = 2)</translation>
    </message>
    <message>
        <source>lithium ion Li²⁺ (Z = 3)</source>
        <extracomment>The ion&apos;s name: the energy ladder&apos;s title, the spectrum&apos;s caption and the gas menus.</extracomment>
        <translation>íon de lítio Li²⁺ (Z = 3)</translation>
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
        <translation>o topo, ampliado %1×</translation>
    </message>
    <message>
        <source>n = %1 → %2: gives off a photon of %3 eV</source>
        <extracomment>Energy ladder: the jump picked, downwards. %1, %2: the levels; %3: the photon&apos;s energy in eV. The atom gives the photon off.</extracomment>
        <translation>n = %1 → %2: emite um fóton de %3 eV</translation>
    </message>
    <message>
        <source>n = %1 → %2: takes in a photon of %3 eV</source>
        <extracomment>Energy ladder: the jump picked, upwards. %1, %2: the levels; %3: the photon&apos;s energy in eV. The atom takes the photon in.</extracomment>
        <translation>n = %1 → %2: absorve um fóton de %3 eV</translation>
    </message>
    <message>
        <source>λ = %1 nm in vacuum</source>
        <extracomment>Energy ladder: the jump&apos;s light. %1: its wavelength in vacuum, nm.</extracomment>
        <translation>λ = %1 nm no vácuo</translation>
    </message>
    <message>
        <source>λ = %1 nm in air</source>
        <extracomment>Energy ladder: the jump&apos;s light. %1: its wavelength in air, nm.</extracomment>
        <translation>λ = %1 nm no ar</translation>
    </message>
    <message>
        <source>Lyman series</source>
        <extracomment>A spectral series&apos; name (its lower level 1), under the jump&apos;s wavelengths.</extracomment>
        <translation>série de Lyman</translation>
    </message>
    <message>
        <source>Balmer series</source>
        <extracomment>A spectral series&apos; name (its lower level 2), under the jump&apos;s wavelengths.</extracomment>
        <translation>série de Balmer</translation>
    </message>
    <message>
        <source>Paschen series</source>
        <extracomment>A spectral series&apos; name (its lower level 3), under the jump&apos;s wavelengths.</extracomment>
        <translation>série de Paschen</translation>
    </message>
    <message>
        <source>Brackett series</source>
        <extracomment>A spectral series&apos; name (its lower level 4), under the jump&apos;s wavelengths.</extracomment>
        <translation>série de Brackett</translation>
    </message>
    <message>
        <source>Pfund series</source>
        <extracomment>A spectral series&apos; name (its lower level 5), under the jump&apos;s wavelengths.</extracomment>
        <translation>série de Pfund</translation>
    </message>
    <message>
        <source>Humphreys series</source>
        <extracomment>A spectral series&apos; name (its lower level 6), under the jump&apos;s wavelengths.</extracomment>
        <translation>série de Humphreys</translation>
    </message>
    <message>
        <source>ultraviolet</source>
        <extracomment>A region of the spectrum: beside the jump&apos;s colour swatch and over the spectrum strip.</extracomment>
        <translation>ultravioleta</translation>
    </message>
    <message>
        <source>visible</source>
        <extracomment>A region of the spectrum: beside the jump&apos;s colour swatch and over the spectrum strip.</extracomment>
        <translation>visível</translation>
    </message>
    <message>
        <source>infrared</source>
        <extracomment>A region of the spectrum: beside the jump&apos;s colour swatch and over the spectrum strip.</extracomment>
        <translation>infravermelho</translation>
    </message>
    <message>
        <source>%1 nm</source>
        <extracomment>A wavelength on an axis, a scale bar or a picked line. %1: nm.</extracomment>
        <translation>%1 nm</translation>
    </message>
    <message>
        <source>pick two levels to see the light of a jump</source>
        <extracomment>Energy ladder: where the jump&apos;s words go until two levels are picked.</extracomment>
        <translation>escolha dois níveis para ver a luz de um salto</translation>
    </message>
    <message>
        <source>the ring is not to scale; this is</source>
        <extracomment>No longer shown; kept for older catalogues. Title of the orbits to scale.</extracomment>
        <translation>o anel não está em escala; isto está</translation>
    </message>
    <message>
        <source>n = %1: r = %2 nm, λ = 2πr/n = %3 nm</source>
        <extracomment>Orbits to scale: caption under the picture. %1: n; %2: the radius in nm; %3: the wavelength in nm.</extracomment>
        <translation>n = %1: r = %2 nm, λ = 2πr/n = %3 nm</translation>
    </message>
    <message>
        <source>the break</source>
        <extracomment>Explore: short label inside the ring next to the bar where the wave fails to join.</extracomment>
        <translation>o salto</translation>
    </message>
    <message>
        <source>joins here — wherever you cut</source>
        <extracomment>Explore: note under the orbit&apos;s caption for a whole n, in the cut&apos;s colour: the cut can be anywhere.</extracomment>
        <translation>fecha aqui — onde quer que se corte</translation>
    </message>
    <message>
        <source>λ = %1 µm in vacuum</source>
        <extracomment>Energy ladder: the jump&apos;s light from 1000 nm on. %1: its wavelength in vacuum, µm.</extracomment>
        <translation>λ = %1 µm no vácuo</translation>
    </message>
    <message>
        <source>λ = %1 µm in air</source>
        <extracomment>Energy ladder: the jump&apos;s light from 1000 nm on. %1: its wavelength in air, µm.</extracomment>
        <translation>λ = %1 µm no ar</translation>
    </message>
    <message>
        <source>the wave</source>
        <extracomment>A picture&apos;s key, beside a short line in the wave&apos;s colour.</extracomment>
        <translation>a onda</translation>
    </message>
    <message>
        <source>the orbit</source>
        <extracomment>A picture&apos;s key, beside a short line in the orbit&apos;s colour.</extracomment>
        <translation>a órbita</translation>
    </message>
    <message>
        <source>the orbit, dashed: not allowed</source>
        <extracomment>A picture&apos;s key, beside a short dashed line: the orbit when n is not whole.</extracomment>
        <translation>a órbita, tracejada: não permitida</translation>
    </message>
    <message>
        <source>further laps, fading</source>
        <extracomment>Explore&apos;s key: the laps after the first, drawn fainter each time round.</extracomment>
        <translation>voltas seguintes, cada vez mais tênues</translation>
    </message>
    <message>
        <source>their mean</source>
        <extracomment>Explore&apos;s key, beside a green line: the mean of the laps.</extracomment>
        <translation>a média delas</translation>
    </message>
    <message>
        <source>where the start would go on</source>
        <extracomment>Explore&apos;s key, beside a faint dashed line after the unrolled wave&apos;s end: where its start would continue.</extracomment>
        <translation>onde o começo continuaria</translation>
    </message>
    <message>
        <source>nodes</source>
        <extracomment>A picture&apos;s key, beside a small filled dot: the wave&apos;s nodes (where it is always zero).</extracomment>
        <translation>nós</translation>
    </message>
    <message>
        <source>start and end</source>
        <extracomment>Explore&apos;s key, beside a small ring: the unrolled wave&apos;s two ends.</extracomment>
        <translation>começo e fim</translation>
    </message>
    <message>
        <source>one wavelength λ</source>
        <extracomment>Explore&apos;s key, beside a bracket under the unrolled orbit.</extracomment>
        <translation>um comprimento de onda λ</translation>
    </message>
    <message>
        <source>the break at the cut</source>
        <extracomment>A picture&apos;s key, beside a thick line in the cut&apos;s colour: the bar where the wave fails to join.</extracomment>
        <translation>o salto no corte</translation>
    </message>
    <message>
        <source>the cut</source>
        <extracomment>A picture&apos;s key, beside a line in the cut&apos;s colour: where the whole wave is cut, for it joins anywhere.</extracomment>
        <translation>o corte</translation>
    </message>
    <message>
        <source>the level n</source>
        <extracomment>Energy ladder&apos;s key, beside a thick line in the wave&apos;s colour: the level of the n chosen.</extracomment>
        <translation>o nível n</translation>
    </message>
    <message>
        <source>the keys&apos; level</source>
        <extracomment>Energy ladder&apos;s key, beside a dashed frame: the level the keyboard is on.</extracomment>
        <translation>o nível das setas</translation>
    </message>
    <message>
        <source>the waves&apos; height out from the orbit</source>
        <extracomment>Two waves: caption over the pictures in the look that draws the waves&apos; heights.</extracomment>
        <translation>a altura das ondas, desenhada a partir da órbita</translation>
    </message>
    <message>
        <source>the wave&apos;s sign and size as a colour</source>
        <extracomment>Two waves: caption over the pictures in the look that colours a ring by the wave&apos;s sign and size.</extracomment>
        <translation>o sinal e o tamanho da onda como cor</translation>
    </message>
    <message>
        <source>the square&apos;s mean over a period</source>
        <extracomment>Two waves: caption over the pictures in the look that shows the mean of the square over a period.</extracomment>
        <translation>a média do quadrado ao longo de um período</translation>
    </message>
    <message>
        <source>their sum stands still: its nodes never move</source>
        <extracomment>Two waves: caption; a whole n, both waves and their sum shown.</extracomment>
        <translation>a soma fica parada: seus nós nunca se movem</translation>
    </message>
    <message>
        <source>each wave breaks at the cut: their sum cannot stand</source>
        <extracomment>Two waves: caption for a non-whole n: each wave jumps at the cut, so their sum is no standing wave.</extracomment>
        <translation>cada onda se rompe no corte: a soma não consegue ficar parada</translation>
    </message>
    <message>
        <source>one wave alone runs round: its crests move on</source>
        <extracomment>Two waves: caption when one travelling wave is shown alone.</extracomment>
        <translation>uma onda sozinha dá a volta: suas cristas avançam</translation>
    </message>
    <message>
        <source>running clockwise, half the height</source>
        <extracomment>Two waves&apos; key, beside an orange line: the wave that runs clockwise, half the standing wave&apos;s height.</extracomment>
        <translation>girando no sentido horário, metade da altura</translation>
    </message>
    <message>
        <source>running anticlockwise, half the height</source>
        <extracomment>Two waves&apos; key, beside a dashed blue line: the wave that runs anticlockwise.</extracomment>
        <translation>girando no sentido anti-horário, metade da altura</translation>
    </message>
    <message>
        <source>their sum: the standing wave</source>
        <extracomment>Two waves&apos; key, beside a thick line in the wave&apos;s colour.</extracomment>
        <translation>a soma delas: a onda estacionária</translation>
    </message>
    <message>
        <source>the marker</source>
        <extracomment>Two waves&apos; key, beside a line: the marker, a fixed angle the trace follows.</extracomment>
        <translation>o marcador</translation>
    </message>
    <message>
        <source>outwards</source>
        <extracomment>Two waves&apos; key in the signed-brightness look: the colour where the wave is outside the orbit.</extracomment>
        <translation>para fora</translation>
    </message>
    <message>
        <source>inwards</source>
        <extracomment>Two waves&apos; key in the signed-brightness look: the colour where the wave is inside the orbit.</extracomment>
        <translation>para dentro</translation>
    </message>
    <message>
        <source>outer ring: clockwise</source>
        <extracomment>Two waves&apos; key: the ring outside the orbit shows the clockwise wave.</extracomment>
        <translation>anel externo: sentido horário</translation>
    </message>
    <message>
        <source>on the orbit: their sum</source>
        <extracomment>Two waves&apos; key: the ring on the orbit shows their sum.</extracomment>
        <translation>sobre a órbita: a soma</translation>
    </message>
    <message>
        <source>inner ring: anticlockwise</source>
        <extracomment>Two waves&apos; key: the ring inside the orbit shows the anticlockwise wave.</extracomment>
        <translation>anel interno: sentido anti-horário</translation>
    </message>
    <message>
        <source>bright: found often; dark: never</source>
        <extracomment>Two waves&apos; key in the mean-square look: bright where a measurement often finds the electron, dark where never.</extracomment>
        <translation>claro: encontrado com frequência; escuro: nunca</translation>
    </message>
    <message>
        <source>the marker over one period</source>
        <extracomment>Two waves: title over the small graph of the wave&apos;s height at the marker over one period.</extracomment>
        <translation>o marcador em um período</translation>
    </message>
    <message>
        <source>deuterium D (Z = 1)</source>
        <extracomment>The gas&apos;s name: the spectrum&apos;s caption, the energy ladder&apos;s title and the gas menus.</extracomment>
        <translation>deutério D (Z = 1)</translation>
    </message>
    <message>
        <source>unknown sample</source>
        <extracomment>Spectrum bench: caption of the sample strip whose gas the class must name.</extracomment>
        <translation>amostra desconhecida</translation>
    </message>
    <message>
        <source>a hot gas: bright lines on dark</source>
        <extracomment>Spectrum bench: caption of the emission strip, drawn dark.</extracomment>
        <translation>um gás quente: linhas brilhantes sobre o escuro</translation>
    </message>
    <message>
        <source>white light through a cool gas, its atoms in n = %1: dark lines</source>
        <extracomment>Spectrum bench: caption of the absorption strip. %1: the level the gas&apos;s atoms are in, 1 or 2.</extracomment>
        <translation>luz branca através de um gás frio, seus átomos em n = %1: linhas escuras</translation>
    </message>
    <message>
        <source>a hot solid: a continuous spectrum, no lines</source>
        <extracomment>Spectrum bench: caption of the continuous strip.</extracomment>
        <translation>um sólido quente: um espectro contínuo, sem linhas</translation>
    </message>
    <message>
        <source>wavelength in vacuum, in nm</source>
        <extracomment>Spectrum bench: the axis&apos;s unit, at the top right.</extracomment>
        <translation>comprimento de onda no vácuo, em nm</translation>
    </message>
    <message>
        <source>wavelength in air (in vacuum below 200 nm), in nm</source>
        <extracomment>Spectrum bench: the axis&apos;s unit, at the top right, when air wavelengths are shown.</extracomment>
        <translation>comprimento de onda no ar (no vácuo abaixo de 200 nm), em nm</translation>
    </message>
    <message>
        <source>all lines drawn alike: this model gives no intensities</source>
        <extracomment>Spectrum bench: note under the strip.</extracomment>
        <translation>todas as linhas desenhadas iguais: este modelo não dá intensidades</translation>
    </message>
    <message>
        <source>How many nodes does the wave have at n = %1?</source>
        <extracomment>Question (Explore). %1: n, whole.</extracomment>
        <translation>Quantos nós a onda tem com n = %1?</translation>
    </message>
    <message>
        <source>%1 nodes: two for each wavelength, 2n.</source>
        <extracomment>Worked answer. %1: the number of nodes.</extracomment>
        <translation>%1 nós: dois por comprimento de onda, 2n.</translation>
    </message>
    <message>
        <source>What is the mean of %1 laps at n = %2, as a share of one lap?</source>
        <extracomment>Question (Explore). %1: the number of laps; %2: n.</extracomment>
        <translation>Quanto vale a média de %1 voltas com n = %2, como fração de uma volta?</translation>
    </message>
    <message>
        <source>|sin(πnK) / (K·sin πn)| = %1 of one lap.</source>
        <extracomment>Worked answer; K is the number of laps. %1: the mean, such as 0.33.</extracomment>
        <translation>|sin(πnK) / (K·sin πn)| = %1 de uma volta.</translation>
    </message>
    <message>
        <source>How far out of step, in wavelengths, does the wave come back at n = %1?</source>
        <extracomment>Question (Explore). %1: n, not whole.</extracomment>
        <translation>Com quantos comprimentos de onda de defasagem a onda volta com n = %1?</translation>
    </message>
    <message>
        <source>%1 of a wavelength: n less the nearest whole number.</source>
        <extracomment>Worked answer. %1: a fraction of a wavelength.</extracomment>
        <translation>%1 de comprimento de onda: n menos o inteiro mais próximo.</translation>
    </message>
    <message>
        <source>Which n makes the mean of %1 laps vanish?</source>
        <extracomment>Question with choices (Explore). %1: the number of laps.</extracomment>
        <translation>Qual n anula a média de %1 voltas?</translation>
    </message>
    <message>
        <source>n = %1: n·K is whole while n is not, so the laps cancel.</source>
        <extracomment>Worked answer; K is the number of laps. %1: n.</extracomment>
        <translation>n = %1: n·K é inteiro e n não é, então as voltas se cancelam.</translation>
    </message>
    <message>
        <source>×%1: λ = 2πa₀n/Z grows as n, while the drawn one shrinks.</source>
        <extracomment>Worked answer. %1: the factor; the drawn wavelength is the one on the ring of fixed size.</extracomment>
        <translation>×%1: λ = 2πa₀n/Z cresce como n, enquanto o desenhado encolhe.</translation>
    </message>
    <message>
        <source>What is the radius of hydrogen&apos;s orbit n = %1, in nm?</source>
        <extracomment>Question (the atom&apos;s numbers). %1: n.</extracomment>
        <translation>Qual é o raio da órbita n = %1 do hidrogênio, em nm?</translation>
    </message>
    <message>
        <source>r = n²a₀/Z = %1 nm.</source>
        <extracomment>Worked answer. %1: the radius in nm.</extracomment>
        <translation>r = n²a₀/Z = %1 nm.</translation>
    </message>
    <message>
        <source>What is the energy of level %1 of the helium ion He⁺, in eV?</source>
        <extracomment>Question (the atom&apos;s numbers). %1: the level.</extracomment>
        <translation>Qual é a energia do nível %1 do íon hélio He⁺, em eV?</translation>
    </message>
    <message>
        <source>E = −13.606 eV × Z²/n² = %1 eV: the same as hydrogen&apos;s ground level.</source>
        <extracomment>Worked answer. %1: the energy in eV.</extracomment>
        <translation>E = −13,606 eV × Z²/n² = %1 eV: a mesma do nível fundamental do hidrogênio.</translation>
    </message>
    <message>
        <source>%1°: the nodes lie at (2k + 1)·180°/2n.</source>
        <extracomment>Worked answer. %1: the angle in degrees.</extracomment>
        <translation>%1°: os nós ficam em (2k + 1)·180°/2n.</translation>
    </message>
    <message>
        <source>Which jump of hydrogen gives light of %1 nm in air?</source>
        <extracomment>Question with choices (Spectrum bench). %1: a wavelength in nm.</extracomment>
        <translation>Que salto do hidrogênio dá luz de %1 nm no ar?</translation>
    </message>
    <message>
        <source>n = %1 → %2: %3 nm in air.</source>
        <extracomment>Worked answer. %1, %2: the levels; %3: the wavelength in nm.</extracomment>
        <translation>n = %1 → %2: %3 nm no ar.</translation>
    </message>
    <message>
        <source>How many visible lines does a cool hydrogen gas with its atoms in n = 1 take out of white light?</source>
        <extracomment>Question (Spectrum bench).</extracomment>
        <translation>Quantas linhas visíveis um gás de hidrogênio frio, com seus átomos em n = 1, retira da luz branca?</translation>
    </message>
    <message>
        <source>%1: its lines are Lyman&apos;s, all in the ultraviolet.</source>
        <extracomment>Worked answer. %1: the number of lines, 0.</extracomment>
        <translation>%1: suas linhas são as de Lyman, todas no ultravioleta.</translation>
    </message>
    <message>
        <source>By how many nm is deuterium&apos;s Hα shorter than hydrogen&apos;s, in air?</source>
        <extracomment>Question (Spectrum bench). Hα is the line of the jump 3 → 2.</extracomment>
        <translation>Quantos nm a Hα do deutério é mais curta que a do hidrogênio, no ar?</translation>
    </message>
    <message>
        <source>%1 nm: the heavier deuteron recoils less.</source>
        <extracomment>Worked answer. %1: the shift in nm. The deuteron is deuterium&apos;s nucleus.</extracomment>
        <translation>%1 nm: o dêuteron, mais pesado, recua menos.</translation>
    </message>
    <message>
        <source>Which line of the helium ion He⁺ lies within 0.3 nm of hydrogen&apos;s Hα?</source>
        <extracomment>Question with choices (Spectrum bench).</extracomment>
        <translation>Que linha do íon hélio He⁺ fica a menos de 0,3 nm da Hα do hidrogênio?</translation>
    </message>
    <message>
        <source>n = %1 → %2 of He⁺, at %3 nm in air.</source>
        <extracomment>Worked answer. %1, %2: the levels; %3: the wavelength in nm.</extracomment>
        <translation>n = %1 → %2 do He⁺, em %3 nm no ar.</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <extracomment>A choice of a question: a jump between two levels. %1: upper; %2: lower.</extracomment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Worksheet: why n must be whole</source>
        <extracomment>Title of a printed worksheet, and of the lesson&apos;s sheet in the page.</extracomment>
        <translation>Folha de trabalho: por que n precisa ser inteiro</translation>
    </message>
    <message>
        <source>Worksheet: two waves make one</source>
        <extracomment>Title of a printed worksheet, and of the lesson&apos;s sheet in the page.</extracomment>
        <translation>Folha de trabalho: duas ondas fazem uma</translation>
    </message>
    <message>
        <source>Worksheet: the spectrum bench</source>
        <extracomment>Title of a printed worksheet, and of the lesson&apos;s sheet in the page.</extracomment>
        <translation>Folha de trabalho: a bancada de espectros</translation>
    </message>
    <message>
        <source>Worksheet: the atom&apos;s numbers</source>
        <extracomment>Title of a printed worksheet, and of the lesson&apos;s sheet in the page.</extracomment>
        <translation>Folha de trabalho: os números do átomo</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Worksheet: before a line where the student writes their name.</extracomment>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Predict first, then check in the program.</source>
        <extracomment>Worksheet: over the questions.</extracomment>
        <translation>Primeiro preveja, depois confira no programa.</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>Worksheet: added to the title of the sheet with the worked answers.</extracomment>
        <translation>Respostas</translation>
    </message>
    <message>
        <source>the atom&apos;s jump</source>
        <extracomment>Energy ladder&apos;s key, beside an arrow: the atom jumps between two levels (the photon carries the energy).</extracomment>
        <translation>o salto do átomo</translation>
    </message>
    <message>
        <source>By what factor does the electron&apos;s wavelength in hydrogen grow from n = %1 to n = %2?</source>
        <extracomment>Question (the atom&apos;s numbers): the electron wave&apos;s wavelength, not the light&apos;s. %1, %2: two levels.</extracomment>
        <translation>Por qual fator cresce o comprimento de onda do elétron no átomo de hidrogênio de n = %1 a n = %2?</translation>
    </message>
    <message>
        <source>At n = %1, at what angle from 3 o&apos;clock (the marker&apos;s 0°), in degrees, is the first node?</source>
        <extracomment>Question (Two waves): the angle runs clockwise from 3 o&apos;clock, where the marker&apos;s slider starts. %1: n.</extracomment>
        <translation>Com n = %1, em que ângulo a partir das 3 horas (o 0° do marcador), em graus, está o primeiro nó?</translation>
    </message>
    <message>
        <source>The standing wave is A high, so each travelling wave is A/2. What is the mean square of one travelling wave over a period, in units of A²?</source>
        <extracomment>Question (Two waves): A is the standing wave&apos;s height; each travelling wave is half of it.</extracomment>
        <translation>A onda estacionária tem altura A, então cada onda viajante tem altura A/2. Quanto vale o quadrado médio de uma onda viajante ao longo de um período, em unidades de A²?</translation>
    </message>
    <message>
        <source>(½)²·½ = %1, the same all round: an even ring, not a path. The mean pictures a classical wave; a stationary state&apos;s |ψ|² does not breathe.</source>
        <extracomment>Worked answer. %1: the mean square, 0.125. |ψ|² is the square of the wave function.</extracomment>
        <translation>(½)²·½ = %1, igual em toda parte: um anel uniforme, não uma trajetória. Essa média representa uma onda clássica; o |ψ|² de um estado estacionário não respira.</translation>
    </message>
    <message>
        <source>What angular momentum, in ħ, does the clockwise wave carry at n = %1? Count anticlockwise, as you see it, as positive.</source>
        <extracomment>Question (Two waves). %1: n. The usual sign: anticlockwise as the viewer sees it is positive.</extracomment>
        <translation>Que momento angular, em ħ, carrega a onda que gira no sentido horário com n = %1? Conte como positivo o sentido anti-horário, como você o vê.</translation>
    </message>
    <message>
        <source>L = %1ħ: seen from the front, with the axis towards you, clockwise is negative; the anticlockwise wave carries the opposite.</source>
        <extracomment>Worked answer. %1: L in ħ with its sign, such as −4.</extracomment>
        <translation>L = %1ħ: visto de frente, com o eixo apontando para você, o sentido horário é negativo; a onda que gira no sentido anti-horário carrega o momento oposto.</translation>
    </message>
    <message>
        <source>2πr = n·λ holds only for whole n: no orbit has n = %1</source>
        <extracomment>Explore: caption over the unrolled orbit when n is not whole (no real orbit, so no size in nm). %1: n.</extracomment>
        <translation>2πr = n·λ só vale para n inteiro: nenhuma órbita tem n = %1</translation>
    </message>
    <message>
        <source>orbit to scale (r grows as n²); the wave&apos;s height is not</source>
        <extracomment>Explore: small note under the ring and the unrolled orbit when they are drawn to scale.</extracomment>
        <translation>órbita em escala (r cresce como n²); a altura da onda, não</translation>
    </message>
    <message numerus="yes">
        <source>%n lap(s) of the wave</source>
        <extracomment>Read by screen readers only (the picture&apos;s description). %n: the laps drawn.</extracomment>
        <translation>
            <numerusform>%n volta da onda</numerusform>
            <numerusform>%n voltas da onda</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n node(s)</source>
        <extracomment>Read by screen readers only (the picture&apos;s description). %n: the wave&apos;s nodes.</extracomment>
        <translation>
            <numerusform>%n nó</numerusform>
            <numerusform>%n nós</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 % unrolled</source>
        <extracomment>Read by screen readers only: how far the ring is opened into a line. %1: per cent, 0 to 100.</extracomment>
        <translation>%1 por cento desenrolada</translation>
    </message>
    <message>
        <source>the marker at %1°</source>
        <extracomment>Read by screen readers only (Two waves). %1: the marker&apos;s angle in degrees.</extracomment>
        <translation>o marcador em %1°</translation>
    </message>
    <message>
        <source>each wave&apos;s height at the marker</source>
        <extracomment>Two waves&apos; key, beside a dot: the coloured dots where the marker crosses each wave.</extracomment>
        <translation>a altura de cada onda no marcador</translation>
    </message>
    <message>
        <source>time 0</source>
        <extracomment>Two waves: under the left end of the small graph of the height at the marker.</extracomment>
        <translation>tempo 0</translation>
    </message>
    <message>
        <source>one period later</source>
        <extracomment>Two waves: under the right end of the same graph, one period after its left end.</extracomment>
        <translation>um período depois</translation>
    </message>
    <message>
        <source>the breathing pictures a classical wave: a stationary state&apos;s |ψ|² does not breathe</source>
        <extracomment>Two waves: note in the mean-square look. |ψ|² is the square of the wave function; a stationary state&apos;s is constant in time.</extracomment>
        <translation>a respiração representa uma onda clássica: o |ψ|² de um estado estacionário não respira</translation>
    </message>
    <message>
        <source>hydrogen&apos;s levels</source>
        <extracomment>Energy ladder of He⁺ or Li²⁺: under the short grey ticks at hydrogen&apos;s levels, for comparison.</extracomment>
        <translation>os níveis do hidrogênio</translation>
    </message>
    <message>
        <source>a hot gas: light only at its lines</source>
        <extracomment>Spectrum bench: caption of the emission strip when it is drawn on white (projector, paper).</extracomment>
        <translation>um gás quente: luz só nas suas linhas</translation>
    </message>
    <message>
        <source>orbits n = 1 to %1 at their true sizes</source>
        <extracomment>Orbits to scale: title. %1: the largest n drawn.</extracomment>
        <translation>as órbitas de n = 1 a %1 em seus tamanhos reais</translation>
    </message>
    <message>
        <source>+%1ħ is right too with the axis into the screen, the way the program&apos;s angles run (clockwise).</source>
        <extracomment>A second right answer, with the other sign convention. %1: n.</extracomment>
        <translation>+%1ħ também está certo com o eixo para dentro da tela, como correm os ângulos do programa (no sentido horário).</translation>
    </message>
    <message>
        <source>Why n must be whole</source>
        <translation>Por que n precisa ser inteiro</translation>
    </message>
    <message>
        <source>The atom&apos;s numbers</source>
        <translation>Os números do átomo</translation>
    </message>
    <message>
        <source>Two waves make one</source>
        <translation>Duas ondas formam uma</translation>
    </message>
    <message>
        <source>The spectrum bench</source>
        <translation>A bancada de espectros</translation>
    </message>
    <message>
        <source>Quantum number n</source>
        <translation>Número quântico n</translation>
    </message>
    <message>
        <source>the wavelengths that fit round the orbit</source>
        <translation>os comprimentos de onda que cabem na órbita</translation>
    </message>
    <message>
        <source>Cut θ₀</source>
        <translation>Corte θ₀</translation>
    </message>
    <message>
        <source>where the wave starts, in degrees clockwise from the right of the centre</source>
        <translation>onde a onda começa, em graus no sentido horário a partir da direita do centro</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Voltas</translation>
    </message>
    <message>
        <source>the laps drawn round the orbit</source>
        <translation>as voltas desenhadas ao redor da órbita</translation>
    </message>
    <message>
        <source>Mean of the laps</source>
        <translation>Média das voltas</translation>
    </message>
    <message>
        <source>also draw the mean of the laps</source>
        <translation>desenhar também a média das voltas</translation>
    </message>
    <message>
        <source>Unroll</source>
        <translation>Desenrolar</translation>
    </message>
    <message>
        <source>how far the orbit is laid straight, 0 the ring and 1 a straight line</source>
        <translation>quanto a órbita é endireitada, 0 o anel e 1 uma linha reta</translation>
    </message>
    <message>
        <source>Nuclear charge Z</source>
        <translation>Carga nuclear Z</translation>
    </message>
    <message>
        <source>the atom: 1 hydrogen, 2 the helium ion He⁺, 3 the lithium ion Li²⁺</source>
        <translation>o átomo: 1 hidrogênio, 2 o íon hélio He⁺, 3 o íon lítio Li²⁺</translation>
    </message>
    <message>
        <source>Ring to scale</source>
        <translation>Anel em escala</translation>
    </message>
    <message>
        <source>the ring&apos;s radius follows n², as the orbit&apos;s does</source>
        <translation>o raio do anel segue n², como o da órbita</translation>
    </message>
    <message>
        <source>Energy ladder</source>
        <translation>Escada de energia</translation>
    </message>
    <message>
        <source>show the energy levels with the light of a jump</source>
        <translation>mostrar os níveis de energia com a luz de um salto</translation>
    </message>
    <message>
        <source>Jump from level</source>
        <translation>Salto do nível</translation>
    </message>
    <message>
        <source>the level the electron jumps from</source>
        <translation>o nível de onde o elétron salta</translation>
    </message>
    <message>
        <source>Jump to level</source>
        <translation>Salto para o nível</translation>
    </message>
    <message>
        <source>the level the electron jumps to</source>
        <translation>o nível para onde o elétron salta</translation>
    </message>
    <message>
        <source>Level n</source>
        <translation>Nível n</translation>
    </message>
    <message>
        <source>the level and the orbit shown in the wave&apos;s colour</source>
        <translation>o nível e a órbita mostrados na cor da onda</translation>
    </message>
    <message>
        <source>Level under the keys</source>
        <translation>Nível sob as teclas</translation>
    </message>
    <message>
        <source>the level the arrow keys are on</source>
        <translation>o nível em que estão as setas do teclado</translation>
    </message>
    <message>
        <source>Waves shown</source>
        <translation>Ondas mostradas</translation>
    </message>
    <message>
        <source>the waves drawn, listed with commas</source>
        <translation>as ondas desenhadas, separadas por vírgulas</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Representação</translation>
    </message>
    <message>
        <source>how the waves are drawn</source>
        <translation>como as ondas são desenhadas</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>the marker&apos;s angle, in degrees clockwise from the cut</source>
        <translation>o ângulo do marcador, em graus no sentido horário a partir do corte</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gás</translation>
    </message>
    <message>
        <source>the gas whose light is shown</source>
        <translation>o gás cuja luz é mostrada</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>where the light comes from</source>
        <translation>de onde vem a luz</translation>
    </message>
    <message>
        <source>Atoms in level</source>
        <translation>Átomos no nível</translation>
    </message>
    <message>
        <source>the level a cool gas&apos;s atoms are in</source>
        <translation>o nível em que estão os átomos de um gás frio</translation>
    </message>
    <message>
        <source>Wavelengths in air</source>
        <translation>Comprimentos de onda no ar</translation>
    </message>
    <message>
        <source>wavelengths in air from 200 nm up, in vacuum below</source>
        <translation>comprimentos de onda no ar a partir de 200 nm, no vácuo abaixo</translation>
    </message>
    <message>
        <source>From (nm)</source>
        <translation>De (nm)</translation>
    </message>
    <message>
        <source>the shortest wavelength shown, in nm</source>
        <translation>o menor comprimento de onda mostrado, em nm</translation>
    </message>
    <message>
        <source>To (nm)</source>
        <translation>Até (nm)</translation>
    </message>
    <message>
        <source>the longest wavelength shown, in nm</source>
        <translation>o maior comprimento de onda mostrado, em nm</translation>
    </message>
    <message>
        <source>Picked line&apos;s upper level</source>
        <translation>Nível superior da linha escolhida</translation>
    </message>
    <message>
        <source>the upper level of the line picked on the strip</source>
        <translation>o nível superior da linha escolhida na faixa</translation>
    </message>
    <message>
        <source>Picked line&apos;s lower level</source>
        <translation>Nível inferior da linha escolhida</translation>
    </message>
    <message>
        <source>the lower level of the line picked on the strip</source>
        <translation>o nível inferior da linha escolhida na faixa</translation>
    </message>
    <message>
        <source>Gas named</source>
        <translation>Gás identificado</translation>
    </message>
    <message>
        <source>name the gas on the strip; an unknown sample is not named</source>
        <translation>identificar o gás na faixa; uma amostra desconhecida não é identificada</translation>
    </message>
    <message>
        <source>emission: a hot gas</source>
        <translation>emissão: um gás quente</translation>
    </message>
    <message>
        <source>absorption: white light through a cool gas</source>
        <translation>absorção: luz branca através de um gás frio</translation>
    </message>
    <message>
        <source>continuous: a hot solid</source>
        <translation>contínuo: um sólido quente</translation>
    </message>
    <message>
        <source>%1 and %2 go together: give both or neither</source>
        <translation>%1 e %2 vão juntos: informe os dois ou nenhum</translation>
    </message>
    <message>
        <source>%1 and %2 must be two different levels, not both %3</source>
        <translation>%1 e %2 devem ser dois níveis diferentes, não ambos %3</translation>
    </message>
    <message>
        <source>%2 must be at least %3 nm above %1, not %4 and %5</source>
        <translation>%2 deve estar pelo menos %3 nm acima de %1, não %4 e %5</translation>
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
        <translation>livre</translation>
    </message>
    <message numerus="yes">
        <source>n = %n: %n whole wavelength(s) round the orbit</source>
        <translation>
            <numerusform>n = %n: %n comprimento de onda inteiro ao redor da órbita</numerusform>
            <numerusform>n = %n: %n comprimentos de onda inteiros ao redor da órbita</numerusform>
        </translation>
    </message>
    <message>
        <source>lives %1 ns on average</source>
        <translation>vida média: %1 ns</translation>
    </message>
    <message>
        <source>lives %1 µs on average</source>
        <translation>vida média: %1 µs</translation>
    </message>
    <message>
        <source>lives %1 ms on average</source>
        <translation>vida média: %1 ms</translation>
    </message>
    <message>
        <source>lives %1 s on average</source>
        <translation>vida média: %1 s</translation>
    </message>
    <message>
        <source>the ground state: it stays until something strikes it</source>
        <translation>o estado fundamental: o átomo permanece nele até que algo o atinja</translation>
    </message>
    <message>
        <source>no single photon can take it to 1s: it waits, then gives off two</source>
        <translation>nenhum fóton sozinho pode levá-lo a 1s: ele espera e depois emite dois</translation>
    </message>
    <message>
        <source>ionised: the electron has left the atom</source>
        <translation>ionizado: o elétron deixou o átomo</translation>
    </message>
    <message>
        <source>shown slowed down; the times are the real ones</source>
        <translation>mostrado em câmera lenta; os tempos são os reais</translation>
    </message>
    <message>
        <source>an electron of %1 eV lifts it by %2 eV and keeps %3 eV</source>
        <translation>um elétron de %1 eV o eleva em %2 eV e fica com %3 eV</translation>
    </message>
    <message>
        <source>gives off two photons, %1 eV and %2 eV: a continuum, not a line</source>
        <translation>emite dois fótons, %1 eV e %2 eV: um contínuo, não uma linha</translation>
    </message>
    <message>
        <source>a photon of %1 eV frees the electron: it leaves with %2 eV</source>
        <translation>um fóton de %1 eV liberta o elétron: ele sai com %2 eV</translation>
    </message>
    <message>
        <source>an electron of %1 eV frees the atom&apos;s electron and keeps %2 eV</source>
        <translation>um elétron de %1 eV liberta o elétron do átomo e fica com %2 eV</translation>
    </message>
    <message>
        <source>catches an electron of %1 eV and gives off %2 eV</source>
        <translation>captura um elétron de %1 eV e emite %2 eV</translation>
    </message>
    <message>
        <source>the atom&apos;s state</source>
        <translation>o estado do átomo</translation>
    </message>
    <message>
        <source>a photon taken in</source>
        <translation>um fóton absorvido</translation>
    </message>
    <message>
        <source>lifted by an electron</source>
        <translation>elevado por um elétron</translation>
    </message>
    <message>
        <source>a photon given off</source>
        <translation>um fóton emitido</translation>
    </message>
    <message>
        <source>two photons at once</source>
        <translation>dois fótons de uma vez</translation>
    </message>
    <message>
        <source>freed: the electron leaves</source>
        <translation>libertado: o elétron sai</translation>
    </message>
    <message>
        <source>caught again: a photon given off</source>
        <translation>capturado de novo: um fóton emitido</translation>
    </message>
    <message>
        <source>photons, λ = %1 nm in vacuum</source>
        <translation>fótons, λ = %1 nm no vácuo</translation>
    </message>
    <message>
        <source>photons, λ = %1 nm in air</source>
        <translation>fótons, λ = %1 nm no ar</translation>
    </message>
    <message>
        <source>white light, %1 to %2 nm</source>
        <translation>luz branca, de %1 a %2 nm</translation>
    </message>
    <message>
        <source>electrons of %1 eV</source>
        <translation>elétrons de %1 eV</translation>
    </message>
    <message numerus="yes">
        <source>straight through: %n particle(s)</source>
        <translation>
            <numerusform>em linha reta: %n partícula</numerusform>
            <numerusform>em linha reta: %n partículas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>to the side: %n photon(s)</source>
        <translation>
            <numerusform>para o lado: %n fóton</numerusform>
            <numerusform>para o lado: %n fótons</numerusform>
        </translation>
    </message>
    <message>
        <source>a photon, in its colour</source>
        <translation>um fóton, na sua cor</translation>
    </message>
    <message>
        <source>a photon the eye cannot see</source>
        <translation>um fóton que o olho não vê</translation>
    </message>
    <message>
        <source>an electron</source>
        <translation>um elétron</translation>
    </message>
    <message numerus="yes">
        <source>what the atom gives off, counted: %n photon(s)</source>
        <translation>
            <numerusform>o que o átomo emite, contado: %n fóton</numerusform>
            <numerusform>o que o átomo emite, contado: %n fótons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>what passes straight through, counted: %n photon(s)</source>
        <translation>
            <numerusform>o que passa em linha reta, contado: %n fóton</numerusform>
            <numerusform>o que passa em linha reta, contado: %n fótons</numerusform>
        </translation>
    </message>
    <message>
        <source>line heights are counts: %1 at the top of the strip</source>
        <translation>altura das linhas = número de fótons: %1 no topo da faixa</translation>
    </message>
    <message>
        <source>the detector&apos;s resolution: %1 nm</source>
        <translation>resolução do detector: %1 nm</translation>
    </message>
    <message>
        <source>1/n₁² − 1/n₂²</source>
        <translation>1/n₁² − 1/n₂²</translation>
    </message>
    <message>
        <source>1/λ in µm⁻¹</source>
        <translation>1/λ em µm⁻¹</translation>
    </message>
    <message numerus="yes">
        <source>from %n line(s): R = %2 ± %3 m⁻¹</source>
        <translation>
            <numerusform>a partir de %n linha: R = %2 ± %3 m⁻¹</numerusform>
            <numerusform>a partir de %n linhas: R = %2 ± %3 m⁻¹</numerusform>
        </translation>
    </message>
    <message>
        <source>the model&apos;s R for this gas, R∞·μ/mₑ: %1 m⁻¹</source>
        <translation>o R do modelo para este gás, R∞·μ/mₑ: %1 m⁻¹</translation>
    </message>
    <message>
        <source>air makes the wavelengths shorter by about 0.03 %, so R comes out that much too high</source>
        <translation>o ar encurta os comprimentos de onda em cerca de 0,03 %, então R sai alto demais na mesma medida</translation>
    </message>
    <message>
        <source>count the lines of two jumps or more to test the straight line</source>
        <translation>conte as linhas de dois saltos ou mais para testar a reta</translation>
    </message>
</context>
</TS>
