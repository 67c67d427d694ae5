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
        <translation>%1&#xa0;eV</translation>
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
        <translation>n = %1 → %2: emite um fóton de %3&#xa0;eV</translation>
    </message>
    <message>
        <source>n = %1 → %2: takes in a photon of %3 eV</source>
        <translation>n = %1 → %2: absorve um fóton de %3&#xa0;eV</translation>
    </message>
    <message>
        <source>λ = %1 nm in vacuum</source>
        <translation>λ = %1&#xa0;nm no vácuo</translation>
    </message>
    <message>
        <source>λ = %1 nm in air</source>
        <translation>λ = %1&#xa0;nm no ar</translation>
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
        <translation>%1&#xa0;nm</translation>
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
        <translation>n = %1: r = %2&#xa0;nm, λ = 2πr/n = %3&#xa0;nm</translation>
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
        <translation>λ = %1&#xa0;µm no vácuo</translation>
    </message>
    <message>
        <source>λ = %1 µm in air</source>
        <translation>λ = %1&#xa0;µm no ar</translation>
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
    <message>
        <source>How many nodes does the wave have at n = %1?</source>
        <translation>Quantos nós a onda tem com n = %1?</translation>
    </message>
    <message>
        <source>%1 nodes: two for each wavelength, 2n.</source>
        <translation>%1 nós: dois por comprimento de onda, 2n.</translation>
    </message>
    <message>
        <source>What is the mean of %1 laps at n = %2, as a share of one lap?</source>
        <translation>Quanto vale a média de %1 voltas com n = %2, como fração de uma volta?</translation>
    </message>
    <message>
        <source>|sin(πnK) / (K·sin πn)| = %1 of one lap.</source>
        <translation>|sin(πnK) / (K·sin πn)| = %1 de uma volta.</translation>
    </message>
    <message>
        <source>How far out of step, in wavelengths, does the wave come back at n = %1?</source>
        <translation>Com quantos comprimentos de onda de defasagem a onda volta com n = %1?</translation>
    </message>
    <message>
        <source>%1 of a wavelength: n less the nearest whole number.</source>
        <translation>%1 de comprimento de onda: n menos o inteiro mais próximo.</translation>
    </message>
    <message>
        <source>Which n makes the mean of %1 laps vanish?</source>
        <translation>Qual n anula a média de %1 voltas?</translation>
    </message>
    <message>
        <source>n = %1: n·K is whole while n is not, so the laps cancel.</source>
        <translation>n = %1: n·K é inteiro e n não é, então as voltas se cancelam.</translation>
    </message>
    <message>
        <source>By what factor does hydrogen&apos;s real wavelength grow from n = %1 to n = %2?</source>
        <translation>Por qual fator cresce o comprimento de onda real do hidrogênio de n = %1 a n = %2?</translation>
    </message>
    <message>
        <source>×%1: λ = 2πa₀n/Z grows as n, while the drawn one shrinks.</source>
        <translation>×%1: λ = 2πa₀n/Z cresce como n, enquanto o desenhado encolhe.</translation>
    </message>
    <message>
        <source>What is the radius of hydrogen&apos;s orbit n = %1, in nm?</source>
        <translation>Qual é o raio da órbita n = %1 do hidrogênio, em nm?</translation>
    </message>
    <message>
        <source>r = n²a₀/Z = %1 nm.</source>
        <translation>r = n²a₀/Z = %1 nm.</translation>
    </message>
    <message>
        <source>What is the energy of level %1 of the helium ion He⁺, in eV?</source>
        <translation>Qual é a energia do nível %1 do íon hélio He⁺, em eV?</translation>
    </message>
    <message>
        <source>E = −13.606 eV × Z²/n² = %1 eV: the same as hydrogen&apos;s ground level.</source>
        <translation>E = −13,606 eV × Z²/n² = %1 eV: a mesma do nível fundamental do hidrogênio.</translation>
    </message>
    <message>
        <source>At n = %1, at what angle from the cut, in degrees, is the first node?</source>
        <translation>Com n = %1, em que ângulo a partir do corte, em graus, está o primeiro nó?</translation>
    </message>
    <message>
        <source>%1°: the nodes lie at (2k + 1)·180°/2n.</source>
        <translation>%1°: os nós ficam em (2k + 1)·180°/2n.</translation>
    </message>
    <message>
        <source>What is the mean square of one travelling wave over a period, in units of A²?</source>
        <translation>Quanto vale o quadrado médio de uma onda viajante ao longo de um período, em unidades de A²?</translation>
    </message>
    <message>
        <source>(½)²·½ = %1, the same all round: an even ring, not a path.</source>
        <translation>(½)²·½ = %1, igual em toda parte: um anel uniforme, não um caminho.</translation>
    </message>
    <message>
        <source>What angular momentum, in ħ, does the clockwise wave carry at n = %1?</source>
        <translation>Que momento angular, em ħ, carrega a onda que gira no sentido horário com n = %1?</translation>
    </message>
    <message>
        <source>L = +%1ħ; the anticlockwise wave carries the opposite.</source>
        <translation>L = +%1ħ; a onda anti-horária carrega o oposto.</translation>
    </message>
    <message>
        <source>Which jump of hydrogen gives light of %1 nm in air?</source>
        <translation>Que salto do hidrogênio dá luz de %1 nm no ar?</translation>
    </message>
    <message>
        <source>n = %1 → %2: %3 nm in air.</source>
        <translation>n = %1 → %2: %3 nm no ar.</translation>
    </message>
    <message>
        <source>How many visible lines does a cool hydrogen gas with its atoms in n = 1 take out of white light?</source>
        <translation>Quantas linhas visíveis um gás de hidrogênio frio, com seus átomos em n = 1, retira da luz branca?</translation>
    </message>
    <message>
        <source>%1: its lines are Lyman&apos;s, all in the ultraviolet.</source>
        <translation>%1: suas linhas são as de Lyman, todas no ultravioleta.</translation>
    </message>
    <message>
        <source>By how many nm is deuterium&apos;s Hα shorter than hydrogen&apos;s, in air?</source>
        <translation>Quantos nm a Hα do deutério é mais curta que a do hidrogênio, no ar?</translation>
    </message>
    <message>
        <source>%1 nm: the heavier deuteron recoils less.</source>
        <translation>%1 nm: o dêuteron, mais pesado, recua menos.</translation>
    </message>
    <message>
        <source>Which line of the helium ion He⁺ lies within 0.3 nm of hydrogen&apos;s Hα?</source>
        <translation>Que linha do íon hélio He⁺ fica a menos de 0,3 nm da Hα do hidrogênio?</translation>
    </message>
    <message>
        <source>n = %1 → %2 of He⁺, at %3 nm in air.</source>
        <translation>n = %1 → %2 do He⁺, em %3 nm no ar.</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Worksheet: why n must be whole</source>
        <translation>Folha de trabalho: por que n precisa ser inteiro</translation>
    </message>
    <message>
        <source>Worksheet: two waves make one</source>
        <translation>Folha de trabalho: duas ondas fazem uma</translation>
    </message>
    <message>
        <source>Worksheet: the spectrum bench</source>
        <translation>Folha de trabalho: a bancada de espectros</translation>
    </message>
    <message>
        <source>Worksheet: the atom&apos;s numbers</source>
        <translation>Folha de trabalho: os números do átomo</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Predict first, then check in the program.</source>
        <translation>Primeiro preveja, depois confira no programa.</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respostas</translation>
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
