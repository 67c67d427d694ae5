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
</context>
<context>
    <name>zelbrinatom</name>
    <message>
        <source>Usage: zelbrinatom [--help | --version]
Opens The Zelbrin Atom: the electron of an atom as a standing wave round its orbit.
The window takes no arguments; zelbrin-render draws the picture without a display.
</source>
        <translation>Uso: zelbrinatom [--help | --version]
Abre “O átomo de Zelbrin”: o elétron de um átomo como onda estacionária em sua órbita.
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
</context>
</TS>
