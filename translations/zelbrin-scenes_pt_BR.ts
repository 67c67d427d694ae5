<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>zelbrin-scenes</name>
    <message>
        <source>allowed orbit</source>
        <translation>órbita permitida</translation>
    </message>
    <message>
        <source>not an allowed orbit</source>
        <translation>órbita não permitida</translation>
    </message>
    <message>
        <source>comes back in step: the wave joins itself</source>
        <translation>volta em fase: a onda se fecha</translation>
    </message>
    <message>
        <source>comes back half a wavelength out of step</source>
        <translation>volta defasada de meio comprimento de onda</translation>
    </message>
    <message>
        <source>comes back %1 of a wavelength out of step</source>
        <translation>volta defasada de %1 comprimento de onda</translation>
    </message>
    <message>
        <source>radius and height of the wave not to scale</source>
        <translation>raio e altura da onda fora de escala</translation>
    </message>
    <message>
        <source>model</source>
        <translation>modelo</translation>
    </message>
    <message numerus="yes">
        <source>mean of %n lap(s): %2 × one lap</source>
        <translation>
            <numerusform>média de %n volta: %2 × uma volta</numerusform>
            <numerusform>média de %n voltas: %2 × uma volta</numerusform>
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
        <translation>início</translation>
    </message>
    <message>
        <source>end</source>
        <translation>fim</translation>
    </message>
    <message>
        <source>hydrogen H (Z = 1)</source>
        <translation>hidrogênio H (Z = 1)</translation>
    </message>
    <message>
        <source>helium ion He⁺ (Z = 2)</source>
        <translation>íon de hélio He⁺ (Z = 2)</translation>
    </message>
    <message>
        <source>lithium ion Li²⁺ (Z = 3)</source>
        <translation>íon de lítio Li²⁺ (Z = 3)</translation>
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
        <translation>o topo, ampliado %1×</translation>
    </message>
    <message>
        <source>n = %1 → %2: gives off a photon of %3 eV</source>
        <translation>n = %1 → %2: emite um fóton de %3 eV</translation>
    </message>
    <message>
        <source>n = %1 → %2: takes in a photon of %3 eV</source>
        <translation>n = %1 → %2: absorve um fóton de %3 eV</translation>
    </message>
    <message>
        <source>λ = %1 nm in vacuum</source>
        <translation>λ = %1 nm no vácuo</translation>
    </message>
    <message>
        <source>λ = %1 nm in air</source>
        <translation>λ = %1 nm no ar</translation>
    </message>
    <message>
        <source>Lyman series</source>
        <translation>série de Lyman</translation>
    </message>
    <message>
        <source>Balmer series</source>
        <translation>série de Balmer</translation>
    </message>
    <message>
        <source>Paschen series</source>
        <translation>série de Paschen</translation>
    </message>
    <message>
        <source>Brackett series</source>
        <translation>série de Brackett</translation>
    </message>
    <message>
        <source>Pfund series</source>
        <translation>série de Pfund</translation>
    </message>
    <message>
        <source>Humphreys series</source>
        <translation>série de Humphreys</translation>
    </message>
    <message>
        <source>ultraviolet</source>
        <translation>ultravioleta</translation>
    </message>
    <message>
        <source>visible</source>
        <translation>visível</translation>
    </message>
    <message>
        <source>infrared</source>
        <translation>infravermelho</translation>
    </message>
    <message>
        <source>%1 nm</source>
        <translation>%1 nm</translation>
    </message>
    <message>
        <source>pick two levels to see the light of a jump</source>
        <translation>escolha dois níveis para ver a luz de um salto</translation>
    </message>
    <message>
        <source>the ring is not to scale; this is</source>
        <translation>o anel não está em escala; isto está</translation>
    </message>
    <message>
        <source>n = %1: r = %2 nm, λ = 2πr/n = %3 nm</source>
        <translation>n = %1: r = %2 nm, λ = 2πr/n = %3 nm</translation>
    </message>
    <message>
        <source>the break</source>
        <translation>o salto</translation>
    </message>
    <message>
        <source>joins here — wherever you cut</source>
        <translation>fecha aqui — onde quer que se corte</translation>
    </message>
    <message>
        <source>λ = %1 µm in vacuum</source>
        <translation>λ = %1 µm no vácuo</translation>
    </message>
    <message>
        <source>λ = %1 µm in air</source>
        <translation>λ = %1 µm no ar</translation>
    </message>
    <message>
        <source>the wave</source>
        <translation>a onda</translation>
    </message>
    <message>
        <source>the orbit</source>
        <translation>a órbita</translation>
    </message>
    <message>
        <source>the orbit, dashed: not allowed</source>
        <translation>a órbita, tracejada: não permitida</translation>
    </message>
    <message>
        <source>further laps, fading</source>
        <translation>voltas seguintes, cada vez mais claras</translation>
    </message>
    <message>
        <source>their mean</source>
        <translation>a média delas</translation>
    </message>
    <message>
        <source>where the start would go on</source>
        <translation>onde o começo continuaria</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>nós</translation>
    </message>
    <message>
        <source>start and end</source>
        <translation>começo e fim</translation>
    </message>
    <message>
        <source>one wavelength λ</source>
        <translation>um comprimento de onda λ</translation>
    </message>
    <message>
        <source>the break at the cut</source>
        <translation>o salto no corte</translation>
    </message>
    <message>
        <source>the cut</source>
        <translation>o corte</translation>
    </message>
    <message>
        <source>the level n</source>
        <translation>o nível n</translation>
    </message>
    <message>
        <source>the keys&apos; level</source>
        <translation>o nível das setas</translation>
    </message>
    <message>
        <source>the photon&apos;s jump</source>
        <translation>o salto do fóton</translation>
    </message>
    <message>
        <source>the waves&apos; height out from the orbit</source>
        <translation>a altura das ondas, desenhada a partir da órbita</translation>
    </message>
    <message>
        <source>the wave&apos;s sign and size as a colour</source>
        <translation>o sinal e o tamanho da onda como cor</translation>
    </message>
    <message>
        <source>the square&apos;s mean over a period</source>
        <translation>a média do quadrado ao longo de um período</translation>
    </message>
    <message>
        <source>their sum stands still: its nodes never move</source>
        <translation>a soma fica parada: seus nós nunca se movem</translation>
    </message>
    <message>
        <source>each wave breaks at the cut: their sum cannot stand</source>
        <translation>cada onda se rompe no corte: a soma não consegue ficar parada</translation>
    </message>
    <message>
        <source>one wave alone runs round: its crests move on</source>
        <translation>uma onda sozinha dá a volta: suas cristas avançam</translation>
    </message>
    <message>
        <source>running clockwise, half the height</source>
        <translation>girando no sentido horário, metade da altura</translation>
    </message>
    <message>
        <source>running anticlockwise, half the height</source>
        <translation>girando no sentido anti-horário, metade da altura</translation>
    </message>
    <message>
        <source>their sum: the standing wave</source>
        <translation>a soma delas: a onda estacionária</translation>
    </message>
    <message>
        <source>the marker</source>
        <translation>o marcador</translation>
    </message>
    <message>
        <source>outwards</source>
        <translation>para fora</translation>
    </message>
    <message>
        <source>inwards</source>
        <translation>para dentro</translation>
    </message>
    <message>
        <source>outer ring: clockwise</source>
        <translation>anel externo: sentido horário</translation>
    </message>
    <message>
        <source>on the orbit: their sum</source>
        <translation>sobre a órbita: a soma</translation>
    </message>
    <message>
        <source>inner ring: anticlockwise</source>
        <translation>anel interno: sentido anti-horário</translation>
    </message>
    <message>
        <source>bright: found often; dark: never</source>
        <translation>claro: encontrado com frequência; escuro: nunca</translation>
    </message>
    <message>
        <source>the marker over one period</source>
        <translation>o marcador em um período</translation>
    </message>
    <message>
        <source>deuterium D (Z = 1)</source>
        <translation>deutério D (Z = 1)</translation>
    </message>
    <message>
        <source>unknown sample</source>
        <translation>amostra desconhecida</translation>
    </message>
    <message>
        <source>a hot gas: bright lines on dark</source>
        <translation>um gás quente: linhas brilhantes sobre o escuro</translation>
    </message>
    <message>
        <source>white light through a cool gas, its atoms in n = %1: dark lines</source>
        <translation>luz branca através de um gás frio, seus átomos em n = %1: linhas escuras</translation>
    </message>
    <message>
        <source>a hot solid: a continuous spectrum, no lines</source>
        <translation>um sólido quente: um espectro contínuo, sem linhas</translation>
    </message>
    <message>
        <source>wavelength in vacuum, in nm</source>
        <translation>comprimento de onda no vácuo, em nm</translation>
    </message>
    <message>
        <source>wavelength in air (in vacuum below 200 nm), in nm</source>
        <translation>comprimento de onda no ar (no vácuo abaixo de 200 nm), em nm</translation>
    </message>
    <message>
        <source>all lines drawn alike: this model gives no intensities</source>
        <translation>todas as linhas desenhadas iguais: este modelo não dá intensidades</translation>
    </message>
</context>
</TS>
