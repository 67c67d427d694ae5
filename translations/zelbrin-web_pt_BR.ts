<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>zelbrin-web</name>
    <message>
        <source>Period (ms)</source>
        <translation>Período (ms)</translation>
    </message>
    <message>
        <source>Enter, Space or Control+C copies the picture to the clipboard; P or a double click shows or hides the period.</source>
        <translation>Enter, Espaço ou Ctrl+C copia a imagem para a área de transferência; P ou um clique duplo mostra ou oculta o período.</translation>
    </message>
    <message>
        <source>Your system asks for less motion, so the wave stands still: tick Animate to start it.</source>
        <translation>Seu sistema pede menos movimento, por isso a onda está parada: marque “Animar” para iniciá-la.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save PNG</source>
        <translation>Salvar PNG</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Sair da tela cheia</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>On the picture, Enter or Space copies it to the clipboard; Control+C does so anywhere.</source>
        <translation>Na imagem, Enter ou Espaço a copia para a área de transferência; Ctrl+C faz isso em qualquer lugar.</translation>
    </message>
    <message>
        <source>On the picture, P or a double click shows or hides the period; Escape hides it.</source>
        <translation>Na imagem, P ou um clique duplo mostra ou oculta o período; Esc o oculta.</translation>
    </message>
    <message>
        <source>In the quantum number and the period, the Up and Down arrows go one step, Page Up and Page Down ten, Home and End to the smallest and largest value.</source>
        <translation>No número quântico e no período, as setas para cima e para baixo avançam um passo, Page Up e Page Down dez, Home e End vão ao menor e ao maior valor.</translation>
    </message>
    <message>
        <source>Space on Animate starts or stops the wave; on Step, any character moves it one step.</source>
        <translation>Espaço em “Animar” inicia ou para a onda; em “Passo”, qualquer caractere a move um passo.</translation>
    </message>
    <message>
        <source>Tab and Shift+Tab go from control to control.</source>
        <translation>Tab e Shift+Tab vão de um controle a outro.</translation>
    </message>
    <message>
        <source>black</source>
        <translation>preto</translation>
    </message>
    <message>
        <source>white</source>
        <translation>branco</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>cinza</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrom</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>laranja</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarelo</translation>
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
        <translation>azul</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>roxo</translation>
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
            <numerusform>n = %n: %n comprimento de onda na órbita</numerusform>
            <numerusform>n = %n: %n comprimentos de onda na órbita</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n node(s)</source>
        <translation>
            <numerusform>%n nó</numerusform>
            <numerusform>%n nós</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the wave, %2: the orbit, %3: the background</source>
        <translation>onda: %1, órbita: %2, fundo: %3</translation>
    </message>
    <message>
        <source>Animating.</source>
        <translation>Em movimento.</translation>
    </message>
    <message>
        <source>Stopped: Step moves the wave on.</source>
        <translation>Parada: “Passo” faz a onda avançar.</translation>
    </message>
    <message>
        <source>The picture could not be drawn: %1</source>
        <translation>Não foi possível desenhar a imagem: %1</translation>
    </message>
    <message>
        <source>the picture could not be made into a PNG</source>
        <translation>não foi possível converter a imagem em PNG</translation>
    </message>
    <message>
        <source>the browser did not allow it</source>
        <translation>o navegador não permitiu</translation>
    </message>
    <message>
        <source>Could not copy the picture: %1. Save PNG keeps it as a file instead.</source>
        <translation>Não foi possível copiar a imagem: %1. “Salvar PNG” a guarda como arquivo.</translation>
    </message>
    <message>
        <source>this browser offers no clipboard for pictures here.</source>
        <translation>este navegador não oferece aqui uma área de transferência para imagens.</translation>
    </message>
    <message>
        <source>The picture is on the clipboard.</source>
        <translation>A imagem está na área de transferência.</translation>
    </message>
    <message>
        <source>Downloading %1…</source>
        <translation>Baixando %1…</translation>
    </message>
    <message>
        <source>Could not save the picture: %1</source>
        <translation>Não foi possível salvar a imagem: %1</translation>
    </message>
    <message>
        <source>Full screen is not available: %1</source>
        <translation>A tela cheia não está disponível: %1</translation>
    </message>
    <message>
        <source>The Zelbrin Atom cannot start: this browser has no WebAssembly (it is too old, or WebAssembly is turned off).</source>
        <translation>O átomo de Zelbrin não pode iniciar: este navegador não tem WebAssembly (é antigo demais ou o WebAssembly está desativado).</translation>
    </message>
    <message>
        <source>The Zelbrin Atom cannot start: this site's content security policy forbids WebAssembly (it must allow 'wasm-unsafe-eval').</source>
        <translation>O átomo de Zelbrin não pode iniciar: a política de segurança de conteúdo (CSP) deste site proíbe o WebAssembly (ela precisa permitir 'wasm-unsafe-eval').</translation>
    </message>
    <message>
        <source>The Zelbrin Atom cannot start: the browser could not load its WebAssembly (%1).</source>
        <translation>O átomo de Zelbrin não pode iniciar: o navegador não conseguiu carregar o seu WebAssembly (%1).</translation>
    </message>
    <message>
        <source>Explore: why n must be whole</source>
        <translation>Explorar: por que n deve ser inteiro</translation>
    </message>
    <message>
        <source>Drag on the ring, or press the arrow keys, to move the cut; Home puts it back at 3 o'clock.</source>
        <translation>Arraste sobre o anel ou pressione as setas para mover o corte; Home o devolve às 3 horas.</translation>
    </message>
    <message>
        <source>Back to the atom</source>
        <translation>Voltar ao átomo</translation>
    </message>
    <message>
        <source>Quantum number n</source>
        <translation>Número quântico n</translation>
    </message>
    <message>
        <source>Cut (degrees)</source>
        <translation>Corte (graus)</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Voltas</translation>
    </message>
    <message>
        <source>Add the laps</source>
        <translation>Somar as voltas</translation>
    </message>
    <message>
        <source>Unroll</source>
        <translation>Desenrolar</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Ouvir</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>Projetor</translation>
    </message>
    <message>
        <source>n = %1: %2, %3, the wave joins itself: an allowed orbit</source>
        <translation>n = %1: %2, %3, a onda se fecha: uma órbita permitida</translation>
    </message>
    <message>
        <source>n = %1: the wave comes back half a wavelength out of step and breaks at the cut: not an allowed orbit</source>
        <translation>n = %1: a onda volta defasada de meio comprimento de onda e se rompe no corte: não é uma órbita permitida</translation>
    </message>
    <message>
        <source>n = %1: the wave comes back %2 of a wavelength out of step and breaks at the cut: not an allowed orbit</source>
        <translation>n = %1: a onda volta defasada de %2 comprimento de onda e se rompe no corte: não é uma órbita permitida</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>The wave round the orbit: %1</source>
        <translation>A onda na órbita: %1</translation>
    </message>
    <message>
        <source>The orbit unrolled: %1</source>
        <translation>A órbita desenrolada: %1</translation>
    </message>
    <message>
        <source>Type a number from %1 to %2.</source>
        <translation>Digite um número de %1 a %2.</translation>
    </message>
    <message>
        <source>The cut is at %1°; the break goes with it.</source>
        <translation>O corte está em %1°; a ruptura o acompanha.</translation>
    </message>
    <message>
        <source>%1 per cent unrolled</source>
        <translation>%1 por cento desenrolada</translation>
    </message>
    <message>
        <source>Playing the wave: %1 Hz, one pure tone.</source>
        <translation>Som da onda: %1 Hz, um tom puro.</translation>
    </message>
    <message>
        <source>Playing the wave: it buzzes, with a jump at the join on every lap.</source>
        <translation>Som da onda: ela zumbe, com um salto na junção a cada volta.</translation>
    </message>
    <message>
        <source>This browser cannot play sound here.</source>
        <translation>Este navegador não pode reproduzir som aqui.</translation>
    </message>
    <message>
        <source>Sound off.</source>
        <translation>Som desligado.</translation>
    </message>
    <message>
        <source>Projector: white background, black wave, dark blue orbit, lines twice as thick, texts half as large again.</source>
        <translation>Projetor: fundo branco, onda preta, órbita azul-escura, linhas com o dobro da espessura, textos uma vez e meia maiores.</translation>
    </message>
    <message>
        <source>The colours of the atom&apos;s picture again, at desk size.</source>
        <translation>De novo as cores da imagem do átomo, em tamanho de mesa.</translation>
    </message>
    <message numerus="yes">
        <source>%n wavelength(s)</source>
        <translation>
            <numerusform>%n comprimento de onda</numerusform>
            <numerusform>%n comprimentos de onda</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lap(s) round the orbit</source>
        <translation>
            <numerusform>%n volta na órbita</numerusform>
            <numerusform>%n voltas na órbita</numerusform>
        </translation>
    </message>
    <message>
        <source>In Explore, on the quantum number&apos;s slider and field the arrows go 0.05 and Page Up and Page Down one; on the ring or the cut the arrows turn the cut 5°, Page Up and Page Down 45°, and Home puts it back at 0°; Escape goes back to the atom.</source>
        <translation>Em “Explorar”, no controle deslizante e no campo do número quântico n as setas mudam n em 0,05, Page Up e Page Down em um; no anel ou no corte as setas giram o corte 5°, Page Up e Page Down 45°, e Home o devolve a 0°; Esc volta ao átomo.</translation>
    </message>
    <message>
        <source>The atom&apos;s numbers</source>
        <translation>Os números do átomo</translation>
    </message>
    <message>
        <source>Atom</source>
        <translation>Átomo</translation>
    </message>
    <message>
        <source>Show the energy ladder</source>
        <translation>Mostrar o diagrama de níveis de energia</translation>
    </message>
    <message>
        <source>Up and Down choose a level, Enter or Space picks it: pick two levels for a jump; Escape clears it.</source>
        <translation>As setas para cima e para baixo escolhem um nível, Enter ou Espaço o seleciona: dois níveis formam um salto; Esc o cancela.</translation>
    </message>
    <message>
        <source>n = %1 is not a whole number: the wave does not join itself round the orbit, so there is no such orbit and no energy level.</source>
        <translation>n = %1 não é um número inteiro: a onda não se fecha na órbita, então não há essa órbita nem nível de energia.</translation>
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
        <translation>Nível %1: %2 eV</translation>
    </message>
    <message>
        <source>From level %1: pick a second level.</source>
        <translation>Do nível %1: escolha um segundo nível.</translation>
    </message>
    <message>
        <source>The atom to scale: %1</source>
        <translation>O átomo em escala: %1</translation>
    </message>
    <message>
        <source>The energy ladder: %1</source>
        <translation>O diagrama de níveis de energia: %1</translation>
    </message>
    <message>
        <source>The cut on the ring</source>
        <translation>O corte no anel</translation>
    </message>
    <message>
        <source>The energy ladder&apos;s levels</source>
        <translation>Os níveis do diagrama de níveis de energia</translation>
    </message>
    <message>
        <source>Try this:</source>
        <translation>Experimente:</translation>
    </message>
    <message>
        <source>n = 4</source>
        <translation>n = 4</translation>
    </message>
    <message>
        <source>n = 4.5, 5 laps added</source>
        <translation>n = 4,5, 5 voltas somadas</translation>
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
        <translation>O elétron dá a volta de novo e de novo: voltas que retornam defasadas se anulam, e só um n inteiro perdura.</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar o link</translation>
    </message>
    <message>
        <source>Ring to scale (r grows as n²)</source>
        <translation>Anel em escala (r cresce como n²)</translation>
    </message>
    <message>
        <source>In every lesson, the address holds what the view shows: Copy link copies it, to share the view as it is; Escape goes back to the atom, but not from a field you type in.</source>
        <translation>Em cada lição, o endereço guarda o que a vista mostra: “Copiar o link” o copia, para compartilhar a vista como está; Esc volta ao átomo, mas não de um campo em que se digita.</translation>
    </message>
    <message>
        <source>r = %1 nm, E = %2 eV</source>
        <translation>r = %1 nm, E = %2 eV</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1 graus</translation>
    </message>
    <message>
        <source>The ring to scale: its radius grows as n², so λ grows with n.</source>
        <translation>O anel em escala: seu raio cresce como n², então λ cresce com n.</translation>
    </message>
    <message>
        <source>The ring at one size again.</source>
        <translation>O anel de novo em um só tamanho.</translation>
    </message>
    <message>
        <source>%1 is more than %2: n = %3</source>
        <translation>%1 é mais que %2: n = %3</translation>
    </message>
    <message>
        <source>%1 is less than %2: n = %3</source>
        <translation>%1 é menos que %2: n = %3</translation>
    </message>
    <message>
        <source>Could not copy the link: %1</source>
        <translation>Não foi possível copiar o link: %1</translation>
    </message>
    <message>
        <source>this browser offers no clipboard here</source>
        <translation>este navegador não oferece área de transferência aqui</translation>
    </message>
    <message>
        <source>The link to this view is on the clipboard.</source>
        <translation>O link para esta vista está na área de transferência.</translation>
    </message>
    <message>
        <source>The address&apos;s %1 was left out: it is not a value this view takes.</source>
        <translation>%1 do endereço foi ignorado: esta vista não aceita esse valor.</translation>
    </message>
    <message>
        <source>Two waves make one</source>
        <translation>Duas ondas fazem uma</translation>
    </message>
    <message>
        <source>The marker on the ring</source>
        <translation>O marcador no anel</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>the wave running clockwise</source>
        <translation>a onda que gira no sentido horário</translation>
    </message>
    <message>
        <source>the wave running anticlockwise</source>
        <translation>a onda que gira no sentido anti-horário</translation>
    </message>
    <message>
        <source>their sum</source>
        <translation>a soma delas</translation>
    </message>
    <message>
        <source>One direction only</source>
        <translation>Um só sentido</translation>
    </message>
    <message>
        <source>Drawn as</source>
        <translation>Desenhado como</translation>
    </message>
    <message>
        <source>displacement</source>
        <translation>deslocamento</translation>
    </message>
    <message>
        <source>signed brightness</source>
        <translation>brilho com sinal</translation>
    </message>
    <message>
        <source>time-averaged brightness</source>
        <translation>brilho médio no tempo</translation>
    </message>
    <message>
        <source>Marker (degrees)</source>
        <translation>Marcador (graus)</translation>
    </message>
    <message>
        <source>Drag on the ring, or press the arrow keys, to move the marker; the box beside the ring traces its height over one period.</source>
        <translation>Arraste sobre o anel, ou pressione as setas, para mover o marcador; o quadro ao lado do anel traça sua altura ao longo de um período.</translation>
    </message>
    <message>
        <source>Is the red curve the electron&apos;s path?</source>
        <translation>A curva vermelha é o caminho do elétron?</translation>
    </message>
    <message>
        <source>No. The curve is the height of a wave, drawn out from the orbit so that the eye can see it: nothing travels along it. The standing wave only breathes in place, and where a measurement finds the electron is given by the mean of its square (the third drawing): often where the wave is large, never at a node.</source>
        <translation>Não. A curva é a altura de uma onda, desenhada a partir da órbita para que o olho a veja: nada viaja ao longo dela. A onda estacionária só respira no lugar, e onde uma medição encontra o elétron é dado pela média do seu quadrado (o terceiro desenho): muitas vezes onde a onda é grande, nunca num nó.</translation>
    </message>
    <message>
        <source>Angular momentum</source>
        <translation>Momento angular</translation>
    </message>
    <message>
        <source>The two waves round the orbit: %1</source>
        <translation>As duas ondas em volta da órbita: %1</translation>
    </message>
    <message>
        <source>The two waves along the unrolled orbit: %1</source>
        <translation>As duas ondas ao longo da órbita desenrolada: %1</translation>
    </message>
    <message>
        <source>n = %1: the two waves add up to a standing wave that stays in place</source>
        <translation>n = %1: as duas ondas somam uma onda estacionária que fica no lugar</translation>
    </message>
    <message>
        <source>n = %1: each wave breaks at the cut, so their sum cannot stand</source>
        <translation>n = %1: cada onda se rompe no corte, então a soma não consegue ficar parada</translation>
    </message>
    <message>
        <source>The crests of each wave shown run round the orbit: the clockwise one clockwise, the anticlockwise one the other way.</source>
        <translation>As cristas de cada onda mostrada percorrem a órbita: uma no sentido horário, a outra no sentido contrário.</translation>
    </message>
    <message>
        <source>Their sum does not run: it only grows and shrinks in place, and its nodes never move.</source>
        <translation>A soma não anda: só cresce e diminui no lugar, e seus nós nunca se movem.</translation>
    </message>
    <message>
        <source>One direction only: at the marker the height goes up and down, but the crest it shows moves on.</source>
        <translation>Um só sentido: no marcador a altura sobe e desce, mas a crista que ele mostra segue adiante.</translation>
    </message>
    <message>
        <source>n = %1 is not whole: neither wave joins itself round the orbit, so neither is an orbit of the atom.</source>
        <translation>n = %1 não é inteiro: nenhuma das ondas se fecha em volta da órbita, então nenhuma é uma órbita do átomo.</translation>
    </message>
    <message>
        <source>Running clockwise: L = +%1ħ</source>
        <translation>No sentido horário: L = +%1ħ</translation>
    </message>
    <message>
        <source>Running anticlockwise: L = %1ħ</source>
        <translation>No sentido anti-horário: L = %1ħ</translation>
    </message>
    <message>
        <source>Their sum, the standing wave: an equal mix, so a measurement finds +%1ħ or %2ħ, each half the time; Bohr&apos;s L = nħ is its size.</source>
        <translation>A soma, a onda estacionária: uma mistura em partes iguais, então uma medição encontra +%1ħ ou %2ħ, cada um na metade das vezes; o L = nħ de Bohr é o seu tamanho.</translation>
    </message>
    <message>
        <source>Displacement: each wave&apos;s height drawn out from the orbit.</source>
        <translation>Deslocamento: a altura de cada onda, desenhada a partir da órbita.</translation>
    </message>
    <message>
        <source>Signed brightness: the wave&apos;s colour where it points outwards, blue where inwards, none at zero.</source>
        <translation>Brilho com sinal: a cor da onda onde ela aponta para fora, azul onde aponta para dentro, nada no zero.</translation>
    </message>
    <message>
        <source>Time-averaged brightness: bright where a measurement often finds the electron, dark at the nodes; one wave alone gives an even ring, not a path.</source>
        <translation>Brilho médio no tempo: claro onde uma medição encontra o elétron com frequência, escuro nos nós; uma onda sozinha dá um anel uniforme, não um caminho.</translation>
    </message>
    <message>
        <source>The marker is at %1°.</source>
        <translation>O marcador está em %1°.</translation>
    </message>
    <message>
        <source>One of them at least stays shown.</source>
        <translation>Pelo menos uma delas continua visível.</translation>
    </message>
    <message>
        <source>The crests of the clockwise wave run round the orbit clockwise.</source>
        <translation>As cristas da onda horária percorrem a órbita no sentido horário.</translation>
    </message>
    <message>
        <source>The crests of the anticlockwise wave run round the orbit the other way.</source>
        <translation>As cristas da onda anti-horária percorrem a órbita no sentido contrário.</translation>
    </message>
    <message>
        <source>The spectrum bench</source>
        <translation>A bancada de espectros</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gás</translation>
    </message>
    <message>
        <source>Light from</source>
        <translation>Luz de</translation>
    </message>
    <message>
        <source>a hot gas (emission)</source>
        <translation>um gás quente (emissão)</translation>
    </message>
    <message>
        <source>white light through a cool gas (absorption)</source>
        <translation>luz branca através de um gás frio (absorção)</translation>
    </message>
    <message>
        <source>a hot solid</source>
        <translation>um sólido quente</translation>
    </message>
    <message>
        <source>The cool gas&apos;s atoms in</source>
        <translation>Os átomos do gás frio em</translation>
    </message>
    <message>
        <source>n = 1 (all in the ground level)</source>
        <translation>n = 1 (todos no nível fundamental)</translation>
    </message>
    <message>
        <source>n = 2 (as in a hot star&apos;s atmosphere)</source>
        <translation>n = 2 (como na atmosfera de uma estrela quente)</translation>
    </message>
    <message>
        <source>Wavelengths in air (from 200 nm)</source>
        <translation>Comprimentos de onda no ar (a partir de 200 nm)</translation>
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
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Visible only</source>
        <translation>Só o visível</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>Drag across the strip to zoom to that range; click a line, or choose it in the list, to see its jump.</source>
        <translation>Arraste sobre a faixa para ampliar esse intervalo; clique numa linha, ou escolha-a na lista, para ver seu salto.</translation>
    </message>
    <message>
        <source>Lines (Up and Down choose, + and − zoom)</source>
        <translation>Linhas (Cima e Baixo escolhem, + e − ampliam)</translation>
    </message>
    <message>
        <source>Unknown sample</source>
        <translation>Amostra desconhecida</translation>
    </message>
    <message>
        <source>It is</source>
        <translation>É</translation>
    </message>
    <message>
        <source>choose a gas</source>
        <translation>escolha um gás</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Conferir</translation>
    </message>
    <message>
        <source>The spectrum: %1</source>
        <translation>O espectro: %1</translation>
    </message>
    <message>
        <source>Fowler series</source>
        <translation>série de Fowler</translation>
    </message>
    <message>
        <source>Pickering series</source>
        <translation>série de Pickering</translation>
    </message>
    <message>
        <source>%1 nm: n = %2 → %3</source>
        <translation>%1 nm: n = %2 → %3</translation>
    </message>
    <message>
        <source>photon of %1 eV</source>
        <translation>fóton de %1 eV</translation>
    </message>
    <message>
        <source>A hot gas: bright lines on dark, drawn alike (this model gives no intensities).</source>
        <translation>Um gás quente: linhas brilhantes sobre o escuro, desenhadas iguais (este modelo não dá intensidades).</translation>
    </message>
    <message>
        <source>White light through a cool gas with its atoms in n = %1: dark lines where it takes light out.</source>
        <translation>Luz branca através de um gás frio com seus átomos em n = %1: linhas escuras onde ele retira luz.</translation>
    </message>
    <message>
        <source>A hot solid: every colour, no lines.</source>
        <translation>Um sólido quente: todas as cores, nenhuma linha.</translation>
    </message>
    <message>
        <source>From %1 to %2 nm.</source>
        <translation>De %1 a %2 nm.</translation>
    </message>
    <message>
        <source>An unknown sample: compare its lines with the gases&apos; and name it.</source>
        <translation>Uma amostra desconhecida: compare suas linhas com as dos gases e dê o nome dela.</translation>
    </message>
    <message>
        <source>Wavelengths in air, from 200 nm up.</source>
        <translation>Comprimentos de onda no ar, a partir de 200 nm.</translation>
    </message>
    <message>
        <source>Wavelengths in vacuum.</source>
        <translation>Comprimentos de onda no vácuo.</translation>
    </message>
    <message>
        <source>No line in this range.</source>
        <translation>Nenhuma linha neste intervalo.</translation>
    </message>
    <message>
        <source>Right: the sample is %1.</source>
        <translation>Certo: a amostra é %1.</translation>
    </message>
    <message>
        <source>Not %1: compare the sample&apos;s lines with the gases&apos; again; zoom in where two lie close.</source>
        <translation>Não é %1: compare de novo as linhas da amostra com as dos gases; amplie onde duas estão próximas.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) in view.</source>
        <translation>
            <numerusform>%n linha à vista.</numerusform>
            <numerusform>%n linhas à vista.</numerusform>
        </translation>
    </message>
    <message>
        <source>For teachers</source>
        <translation>Para professores</translation>
    </message>
    <message>
        <source>Predict, then check</source>
        <translation>Preveja e confira</translation>
    </message>
    <message>
        <source>Print worksheet</source>
        <translation>Imprimir folha de trabalho</translation>
    </message>
    <message>
        <source>Controls that are not obvious</source>
        <translation>Controles que não são óbvios</translation>
    </message>
    <message>
        <source>A double click on the picture, or P, shows the animation&apos;s period; Escape hides it.</source>
        <translation>Um clique duplo na imagem, ou P, mostra o período da animação; Esc o esconde.</translation>
    </message>
    <message>
        <source>In Explore, drag on the ring to move the cut; the Try this buttons set n and the laps in one click.</source>
        <translation>No Explore, arraste sobre o anel para mover o corte; os botões de “Experimente” definem n e as voltas num clique.</translation>
    </message>
    <message>
        <source>Every lesson keeps its settings in the address: share the link, and the class opens the same view.</source>
        <translation>Cada lição guarda seus ajustes no endereço: compartilhe o link e a turma abre a mesma vista.</translation>
    </message>
    <message>
        <source>What the model leaves out</source>
        <translation>O que o modelo deixa de fora</translation>
    </message>
    <message>
        <source>The ring is not to scale: the wave&apos;s height and the orbit&apos;s radius are drawn for the eye; the orbits to scale and the ladder are true to scale.</source>
        <translation>O anel não está em escala: a altura da onda e o raio da órbita são desenhados para o olho; as órbitas em escala e a escada estão em escala.</translation>
    </message>
    <message>
        <source>No fine structure: hydrogen&apos;s Hα is 656.28 nm measured, 656.29 nm here.</source>
        <translation>Sem estrutura fina: a Hα do hidrogênio mede 656,28 nm, aqui 656,29 nm.</translation>
    </message>
    <message>
        <source>No line intensities: every line is drawn alike.</source>
        <translation>Sem intensidades de linha: todas as linhas são desenhadas iguais.</translation>
    </message>
    <message>
        <source>The orbit is Bohr&apos;s, not today&apos;s atom: the electron has no path, only places where it is more or less likely to be found.</source>
        <translation>A órbita é a de Bohr, não o átomo de hoje: o elétron não tem trajetória, só lugares onde é mais ou menos provável encontrá-lo.</translation>
    </message>
    <message>
        <source>The standing wave is an equal mix of L = +nħ and −nħ; Bohr&apos;s L = nħ is its size.</source>
        <translation>A onda estacionária é uma mistura em partes iguais de L = +nħ e −nħ; o L = nħ de Bohr é o seu tamanho.</translation>
    </message>
    <message>
        <source>What students think, and where the views answer it</source>
        <translation>O que os alunos pensam e onde as vistas respondem</translation>
    </message>
    <message>
        <source>The wave is the electron&apos;s path (University of Maryland Physics Education Research Group; Institute of Physics, IOP Spark): Two waves make one, with the mean of the square.</source>
        <translation>A onda seria a trajetória do elétron (University of Maryland Physics Education Research Group; Institute of Physics, IOP Spark): Duas ondas fazem uma, com a média do quadrado.</translation>
    </message>
    <message>
        <source>A bigger orbit has a shorter wavelength: Explore&apos;s ring to scale and the atom&apos;s numbers, where λ = 2πa₀n/Z grows with n.</source>
        <translation>Uma órbita maior teria um comprimento de onda menor: o anel em escala do Explore e os números do átomo, onde λ = 2πa₀n/Z cresce com n.</translation>
    </message>
    <message>
        <source>The slit or the grating decides whether lines appear (Ivanjek, Shaffer, Planinic and McDermott): the spectrum bench, where only the source changes.</source>
        <translation>A fenda ou a rede decidiria se aparecem linhas (Ivanjek, Shaffer, Planinic e McDermott): a bancada de espectros, onde só a fonte muda.</translation>
    </message>
    <message>
        <source>A sequence for one or two lessons</source>
        <translation>Uma sequência para uma ou duas aulas</translation>
    </message>
    <message>
        <source>The atom: the standing wave breathes in place.</source>
        <translation>O átomo: a onda estacionária respira no lugar.</translation>
    </message>
    <message>
        <source>Why n must be whole: n = 4, then 4.5 with 5 laps added.</source>
        <translation>Por que n precisa ser inteiro: n = 4, depois 4,5 com 5 voltas somadas.</translation>
    </message>
    <message>
        <source>Two waves make one: the two travelling waves and their sum.</source>
        <translation>Duas ondas fazem uma: as duas ondas viajantes e a soma delas.</translation>
    </message>
    <message>
        <source>The numbers: radius, speed and energy, and the ladder.</source>
        <translation>Os números: raio, velocidade e energia, e a escada.</translation>
    </message>
    <message>
        <source>The spectrum bench: hydrogen&apos;s light, emitted and absorbed.</source>
        <translation>A bancada de espectros: a luz do hidrogênio, emitida e absorvida.</translation>
    </message>
    <message>
        <source>Each lesson has questions to predict and check, and prints a worksheet; zelbrin-render worksheet writes the same sheets as PDF files.</source>
        <translation>Cada lição tem perguntas para prever e conferir, e imprime uma folha de trabalho; zelbrin-render worksheet grava as mesmas folhas em PDF.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>choose</source>
        <translation>escolha</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>Mostre</translation>
    </message>
    <message>
        <source>Here it is: %1</source>
        <translation>Aqui está: %1</translation>
    </message>
    <message>
        <source>Right: %1</source>
        <translation>Certo: %1</translation>
    </message>
    <message>
        <source>Not quite: %1</source>
        <translation>Não exatamente: %1</translation>
    </message>
    <message>
        <source>The lessons cannot start: %1.</source>
        <translation>As lições não podem iniciar: %1.</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Lições</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>The link to this view is on the clipboard; as the page is a file here, it opens only on this computer.</source>
        <translation>O link para esta vista está na área de transferência; como a página aqui é um arquivo, ele só abre neste computador.</translation>
    </message>
</context>
</TS>
