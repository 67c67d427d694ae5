<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>zelbrin::TForm1</name>
    <message>
        <source>Quantum Number =</source>
        <translation>Número quântico =</translation>
    </message>
    <message>
        <source>Animate</source>
        <translation>Animar</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Quantum number</source>
        <translation>Número quântico</translation>
    </message>
    <message>
        <source>Animation period in milliseconds</source>
        <translation>Período da animação em milissegundos</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>Enter or Space copies the picture to the clipboard.</source>
        <translation>Enter ou Espaço copia a imagem para a área de transferência.</translation>
    </message>
    <message>
        <source>When on, the wave moves on its own; when off, Step moves it.</source>
        <translation>Ligado, a onda se move sozinha; desligado, Passo a move.</translation>
    </message>
    <message>
        <source>Moves the wave one step; any typed character does the same.</source>
        <translation>Move a onda um passo; qualquer caractere digitado faz o mesmo.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>animating</source>
        <translation>em movimento</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>parada</translation>
    </message>
    <message numerus="yes">
        <source>Standing wave, quantum number %1: %n wavelength(s) and %2 nodes round the orbit, %3.</source>
        <translation>
            <numerusform>Onda estacionária, número quântico %1: %n comprimento de onda e %2 nós na órbita, %3.</numerusform>
            <numerusform>Onda estacionária, número quântico %1: %n comprimentos de onda e %2 nós na órbita, %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Fundo</translation>
    </message>
    <message>
        <source>Wavefunction</source>
        <translation>Função de onda</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Zelbrin Atom</source>
        <translation>Átomo de Zelbrin</translation>
    </message>
    <message>
        <source>The Zelbrin Atom</source>
        <translation>O átomo de Zelbrin</translation>
    </message>
    <message>
        <source>The Zelbrin Atom, 2026, by the Zelbrin Atom project team.</source>
        <translation>O átomo de Zelbrin, 2026, pela equipe do projeto Zelbrin Atom.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Animation period</source>
        <translation>Período da animação</translation>
    </message>
    <message>
        <source>Escape, P or the context-menu key hides it.</source>
        <translation>Esc, P ou a tecla de menu de contexto o oculta.</translation>
    </message>
    <message>
        <source>stopped, %1 of %2 steps into the period</source>
        <translation>parada, %1 de %2 passos no período</translation>
    </message>
    <message numerus="yes">
        <source>Standing wave, n = %1: %n wavelength(s), %2 nodes, %3.</source>
        <translation>
            <numerusform>Onda estacionária, n = %1: %n comprimento de onda, %2 nós, %3.</numerusform>
            <numerusform>Onda estacionária, n = %1: %n comprimentos de onda, %2 nós, %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>P or the context-menu key shows or hides the animation period.</source>
        <translation>P ou a tecla de menu de contexto mostra ou oculta o período da animação.</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Cor do fundo</translation>
    </message>
    <message>
        <source>Wavefunction colour</source>
        <translation>Cor da função de onda</translation>
    </message>
    <message>
        <source>Circle colour</source>
        <translation>Cor do círculo</translation>
    </message>
</context>
<context>
    <name>zelbrin::platform::TApplication</name>
    <message>
        <source>Not enough timers available</source>
        <translation>Temporizadores insuficientes</translation>
    </message>
    <message>
        <source>Out of system resources</source>
        <translation>Recursos do sistema insuficientes</translation>
    </message>
    <message>
        <source>Canvas does not allow drawing</source>
        <translation>A área de desenho não permite desenhar</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>zelbrin::platform::TColorChooser</name>
    <message>
        <source>Colour</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>&amp;Basic colours:</source>
        <translation>Cores &amp;básicas:</translation>
    </message>
    <message>
        <source>&amp;Custom colours:</source>
        <translation>Cores &amp;personalizadas:</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colours &gt;&gt;</source>
        <translation>&amp;Definir cores &gt;&gt;</translation>
    </message>
    <message>
        <source>Basic colours</source>
        <translation>Cores básicas</translation>
    </message>
    <message>
        <source>Custom colours</source>
        <translation>Cores personalizadas</translation>
    </message>
    <message>
        <source>empty slot</source>
        <translation>espaço vazio</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A colour swatch for a screen reader: its plain name, then its hex value.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>light red</source>
        <translation>vermelho claro</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>amarelo claro</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>verde claro</translation>
    </message>
    <message>
        <source>spring green</source>
        <translation>verde-primavera</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>ciano claro</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>azul-celeste</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>magenta claro</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarelo</translation>
    </message>
    <message>
        <source>lime green</source>
        <translation>verde-limão</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>verde vivo</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>ciano</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>azul-oceano</translation>
    </message>
    <message>
        <source>greyish blue</source>
        <translation>azul acinzentado</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>brownish red</source>
        <translation>vermelho acastanhado</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>laranja claro</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>azul-petróleo</translation>
    </message>
    <message>
        <source>dark sky blue</source>
        <translation>azul-celeste escuro</translation>
    </message>
    <message>
        <source>lavender blue</source>
        <translation>azul-lavanda</translation>
    </message>
    <message>
        <source>wine red</source>
        <translation>vinho</translation>
    </message>
    <message>
        <source>deep pink</source>
        <translation>rosa intenso</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>vermelho escuro</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>laranja</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>verde escuro</translation>
    </message>
    <message>
        <source>sea green</source>
        <translation>verde-mar</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>deep blue</source>
        <translation>azul profundo</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>roxo</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violeta</translation>
    </message>
    <message>
        <source>very dark red</source>
        <translation>vermelho muito escuro</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrom</translation>
    </message>
    <message>
        <source>very dark green</source>
        <translation>verde muito escuro</translation>
    </message>
    <message>
        <source>dark teal</source>
        <translation>azul-petróleo escuro</translation>
    </message>
    <message>
        <source>navy blue</source>
        <translation>azul-marinho</translation>
    </message>
    <message>
        <source>very dark blue</source>
        <translation>azul muito escuro</translation>
    </message>
    <message>
        <source>very dark purple</source>
        <translation>roxo muito escuro</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>anil</translation>
    </message>
    <message>
        <source>black</source>
        <translation>preto</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>oliva</translation>
    </message>
    <message>
        <source>greyish olive</source>
        <translation>oliva acinzentado</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>cinza</translation>
    </message>
    <message>
        <source>greyish teal</source>
        <translation>azul-petróleo acinzentado</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>cinza claro</translation>
    </message>
    <message>
        <source>white</source>
        <translation>branco</translation>
    </message>
</context>
<context>
    <name>zelbrinatom</name>
    <message>
        <source>Usage: zelbrinatom [--help | --version]
Opens The Zelbrin Atom: the electron of an atom as a standing wave round its orbit.
The window takes no arguments; zelbrin-render draws the picture without a display.
</source>
        <translation>Uso: zelbrinatom [--help | --version]
Abre The Zelbrin Atom: o elétron de um átomo como onda estacionária em sua órbita.
A janela não aceita argumentos; zelbrin-render desenha a imagem sem tela.
</translation>
    </message>
    <message>
        <source>no graphical display (DISPLAY is not set); zelbrin-render draws the picture without one</source>
        <translation>nenhuma tela gráfica (DISPLAY não está definida); zelbrin-render desenha a imagem sem ela</translation>
    </message>
    <message>
        <source>the graphical display cannot be used (see DISPLAY and QT_QPA_PLATFORM); zelbrin-render draws the picture without one</source>
        <translation>a tela gráfica não pode ser usada (veja DISPLAY e QT_QPA_PLATFORM); zelbrin-render desenha a imagem sem ela</translation>
    </message>
    <message>
        <source>out of memory: a thread cannot be created</source>
        <translation>memória insuficiente: não é possível criar uma thread</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR must be a number from 0.5 to 4</source>
        <translation>QT_SCALE_FACTOR deve ser um número de 0.5 a 4</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR below 1 is taken as 1: the window cannot be drawn smaller than 100 %</source>
        <translation>QT_SCALE_FACTOR abaixo de 1 é tomado como 1: a janela não pode ser desenhada menor que 100 %</translation>
    </message>
    <message>
        <source>the display&apos;s colour depth is not supported: the window needs 15 bits per pixel or more</source>
        <translation>a profundidade de cor da tela não é suportada: a janela precisa de 15 bits por pixel ou mais</translation>
    </message>
</context>
</TS>
