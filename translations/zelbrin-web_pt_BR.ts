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
</context>
</TS>
