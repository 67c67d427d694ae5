<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>zelbrin-render</name>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>não é possível escrever na saída padrão: %1</translation>
    </message>
    <message>
        <source>%1 (try &apos;zelbrin-render --help&apos;)</source>
        <translation>%1 (tente &apos;zelbrin-render --help&apos;)</translation>
    </message>
    <message>
        <source>Usage: zelbrin-render COMMAND [OPTIONS]
Draws the standing electron wave of The Zelbrin Atom without a display.

Commands:
  points              print the 121 wave points as CSV lines i,x,y
  png -o FILE         write the picture as a PNG image
  gif -o FILE         write one period (20 steps from phase 0) as a looping GIF
  strip -o FILE --frames K
                      write K equally spaced phases of one period side by side
                      as one PNG image

Options:
  --quantum N         quantum number from 0.5 to %1, like 4 or 2.5 (default 4);
                      only whole numbers close the wave
  --steps S           points, png, explore, unrolled, waves: animation steps
                      from phase 0, 0 to %2 (default 0)
  --size WxH          picture (or strip frame) size in pixels, 1 to %3 a side
                      (default 294x281)
  --background COLOUR picture background (default #000000)
  --wave COLOUR       wave colour where it lies on the background
                      (default #FF0000)
  --circle COLOUR     orbit circle colour (default #FFFF00)
  --period MS         gif: time each frame shows, %4 to %5 in steps of %6
                      (default %7)
  --frames K          strip: number of frames, %8 to %9
  -o, --output FILE   where a picture command writes
  --help              show this help and exit
  --version           show the version and exit

A COLOUR is #RRGGBB in hex digits (like #FF8000) or a name like white or navy.
A value may also follow its option after &apos;=&apos; (like --size=400x300).
After -- no argument is an option.
</source>
        <translation>Uso: zelbrin-render COMANDO [OPÇÕES]
Desenha a onda estacionária do elétron de “O átomo de Zelbrin” sem tela.

Comandos:
  points              mostra os 121 pontos da onda como linhas CSV i,x,y
  png -o ARQUIVO      grava a imagem como PNG
  gif -o ARQUIVO      grava um período (20 passos desde a fase 0)
                      como GIF em loop
  strip -o ARQUIVO --frames K
                      grava K fases igualmente espaçadas de um período,
                      lado a lado, em uma só imagem PNG

Opções:
  --quantum N         número quântico de 0.5 a %1, como 4 ou 2.5 (padrão 4);
                      só números inteiros fecham a onda
  --steps S           points, png, explore, unrolled, waves: passos de animação
                      desde a fase 0, 0 a %2 (padrão 0)
  --size LxA          tamanho da imagem (ou de cada quadro) em pixels,
                      1 a %3 por lado (padrão 294x281)
  --background COR    fundo da imagem (padrão #000000)
  --wave COR          cor da onda sobre o fundo (padrão #FF0000)
  --circle COR        cor do círculo da órbita (padrão #FFFF00)
  --period MS         gif: tempo de cada quadro, %4 a %5 em passos de %6
                      (padrão %7)
  --frames K          strip: número de quadros, %8 a %9
  -o, --output ARQUIVO
                      onde um comando de imagem grava
  --help              mostra esta ajuda e sai
  --version           mostra a versão e sai

Uma COR é #RRGGBB em dígitos hexadecimais (como #FF8000) ou um nome
como white ou navy.
Um valor também pode seguir a opção depois de &apos;=&apos; (como --size=400x300).
Depois de --, nenhum argumento é uma opção.
</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>a opção %1 precisa de um valor</translation>
    </message>
    <message>
        <source>--quantum must be a decimal number from 0.5 to %4 (like 4 or 2.5), not %1</source>
        <translation>--quantum deve ser um número decimal de 0.5 a %4 (como 4 ou 2.5), não %1</translation>
    </message>
    <message>
        <source>--steps must be a whole number from 0 to %4, not %1</source>
        <translation>--steps deve ser um número inteiro de 0 a %4, não %1</translation>
    </message>
    <message>
        <source>--size must be WxH with each side from 1 to %4, not %1</source>
        <translation>--size deve ser LxA com cada lado de 1 a %4, não %1</translation>
    </message>
    <message>
        <source>%2 must be a colour #RRGGBB of hex digits (like #FF0000) or a colour name (like white), not %1</source>
        <translation>%2 deve ser uma cor #RRGGBB de dígitos hexadecimais (como #FF0000) ou um nome de cor (como white), não %1</translation>
    </message>
    <message>
        <source>--period must be %4 to %5 milliseconds in steps of %6, not %1</source>
        <translation>--period deve ser de %4 a %5 milissegundos em passos de %6, não %1</translation>
    </message>
    <message>
        <source>--frames must be a whole number from %4 to %5, not %1</source>
        <translation>--frames deve ser um número inteiro de %4 a %5, não %1</translation>
    </message>
    <message>
        <source>option %3 needs a file name</source>
        <translation>a opção %3 precisa de um nome de arquivo</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argumento inesperado %1</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>comando desconhecido %1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nenhum comando dado</translation>
    </message>
    <message>
        <source>%1 needs an output file: -o FILE</source>
        <translation>%1 precisa de um arquivo de saída: -o ARQUIVO</translation>
    </message>
    <message>
        <source>points writes to standard output and takes no -o</source>
        <translation>points escreve na saída padrão e não aceita -o</translation>
    </message>
    <message>
        <source>strip needs --frames K, a whole number from %2 to %3</source>
        <translation>strip precisa de --frames K, um número inteiro de %2 a %3</translation>
    </message>
    <message>
        <source>--size width must be from 1 to %1 for a strip of %2 frames (at most %3 pixels in all), not %4</source>
        <translation>a largura de --size deve ir de 1 a %1 para uma faixa de %2 quadros (no máximo %3 pixels ao todo), não %4</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não é possível escrever %1: %2</translation>
    </message>
    <message>
        <source>not a regular file, a character device or a FIFO</source>
        <translation>não é um arquivo comum, um dispositivo de caracteres nem um FIFO</translation>
    </message>
    <message>
        <source>changed while being opened</source>
        <translation>foi alterado durante a abertura</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memória insuficiente</translation>
    </message>
    <message>
        <source>%1 does not apply to %2</source>
        <translation>%1 não vale para %2</translation>
    </message>
    <message>
        <source>--view must be ring, unrolled or waves, not %1</source>
        <translation>--view deve ser ring, unrolled ou waves, não %1</translation>
    </message>
    <message>
        <source>--seconds must be a decimal number from 0.1 to 60, not %1</source>
        <translation>--seconds deve ser um número decimal de 0.1 a 60, não %1</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>a opção %1 não leva valor</translation>
    </message>
    <message>
        <source>cannot write %1: %2 (a link in a shared sticky directory, owned by another user)</source>
        <translation>não é possível escrever %1: %2 (um link em um diretório compartilhado com sticky bit, de outro usuário)</translation>
    </message>
    <message>
        <source>a socket, which takes no picture; use -o - to write to standard output</source>
        <translation>um socket, que não recebe imagens; use -o - para gravar na saída padrão</translation>
    </message>
    <message>
        <source>an open file of another process, which is not written into</source>
        <translation>um arquivo aberto de outro processo, no qual nada é gravado</translation>
    </message>
    <message>
        <source>%1 written, but the directory could not be synced: %2</source>
        <translation>%1 foi gravado, mas não foi possível sincronizar o diretório: %2</translation>
    </message>
    <message>
        <source>not enough memory for a %1×%2 picture</source>
        <translation>memória insuficiente para uma imagem de %1×%2</translation>
    </message>
    <message>
        <source>step %1 of %2 (%3%)</source>
        <translation>passo %1 de %2 (%3%)</translation>
    </message>
    <message>
        <source>option %1 may be given only once</source>
        <translation>a opção %1 só pode ser dada uma vez</translation>
    </message>
    <message>
        <source>an animation needs at least one frame</source>
        <translation>uma animação precisa de pelo menos um quadro</translation>
    </message>
    <message>
        <source>the frames differ in size</source>
        <translation>os quadros têm tamanhos diferentes</translation>
    </message>
    <message>
        <source>the frames hold more than 256 colours, too many for one GIF palette</source>
        <translation>os quadros têm mais de 256 cores, demais para uma paleta GIF</translation>
    </message>
    <message>
        <source>the frames changed between two passes</source>
        <translation>os quadros mudaram entre duas passagens</translation>
    </message>
    <message>
        <source>give the atom by --gas or by --z, not both</source>
        <translation>dê o átomo por --gas ou por --z, não pelos dois</translation>
    </message>
    <message>
        <source>--lower applies to --mode absorption only</source>
        <translation>--lower vale só para --mode absorption</translation>
    </message>
    <message>
        <source>--paper must be a4 or letter, not %1</source>
        <translation>--paper deve ser a4 ou letter, não %1</translation>
    </message>
    <message>
        <source>not enough memory for the tone</source>
        <translation>memória insuficiente para o som</translation>
    </message>
    <message>
        <source>not enough memory for the text</source>
        <translation>memória insuficiente para o texto</translation>
    </message>
    <message>
        <source>not enough memory for the worksheet</source>
        <translation>memória insuficiente para a folha de exercícios</translation>
    </message>
    <message>
        <source>no installed font has your language&apos;s letters, so the words are missing from the picture</source>
        <translation>nenhuma fonte instalada tem as letras do seu idioma, então as palavras faltam na imagem</translation>
    </message>
    <message>
        <source>cannot write %1: the directory %2 takes no new file: %3</source>
        <translation>não é possível gravar %1: o diretório %2 não aceita arquivos novos: %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%2 must be a decimal number from %3 to %4, not %1</source>
        <translation>%2 deve ser um número decimal de %3 a %4, não %1</translation>
    </message>
    <message>
        <source>%2 must be a whole number from %3 to %4, not %1</source>
        <translation>%2 deve ser um número inteiro de %3 a %4, não %1</translation>
    </message>
    <message>
        <source>%2 must list %3, each at most once, with commas (like %4), not %1</source>
        <translation>%2 deve listar %3, cada um no máximo uma vez, separados por vírgulas (como %4), não %1</translation>
    </message>
    <message>
        <source>%2 must be %3, not %1</source>
        <translation>%2 deve ser %3, não %1</translation>
    </message>
    <message>
        <source>%1 applies to %2 only</source>
        <translation>%1 se aplica apenas a %2</translation>
    </message>
    <message>
        <source>%1 applies to %3 only; %2 always starts at phase 0</source>
        <translation>%1 se aplica apenas a %3; %2 sempre começa na fase 0</translation>
    </message>
    <message>
        <source>--lesson must be %4, not %1</source>
        <translation>--lesson deve ser %4, não %1</translation>
    </message>
    <message>
        <source>%1 needs --lesson: %2</source>
        <translation>%1 precisa de --lesson: %2</translation>
    </message>
    <message>
        <source>%1 does not apply to %2, which takes only %3</source>
        <translation>%1 não se aplica a %2, que aceita apenas %3</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, de %2 a %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (default %2)</source>
        <translation>%1 (padrão %2)</translation>
    </message>
    <message>
        <source>  explore -o FILE     write the explorer&apos;s ring as a PNG image: the wave from
                      the cut once round, the bar where it fails to join,
                      the orbit dashed unless n is whole
  unrolled -o FILE    write the orbit cut and laid straight as a PNG image,
                      with its wavelengths, nodes and both ends
  points --view unrolled
                      print the unrolled wave as CSV lines i,s,offset
  listen -o FILE      write one lap of the wave as a tone of 110 laps a second,
                      a 16-bit mono WAV at 44100 Hz
</source>
        <translation>  explore -o ARQUIVO  grava o anel do explorador como PNG: a onda desde o
                      corte uma volta, a barra onde ela não se fecha,
                      a órbita tracejada a menos que n seja inteiro
  unrolled -o ARQUIVO grava a órbita cortada e esticada como PNG,
                      com seus comprimentos de onda, nós e as duas pontas
  points --view unrolled
                      mostra a onda desenrolada como linhas CSV i,s,offset
  listen -o ARQUIVO   grava uma volta da onda como um tom de 110 voltas por
                      segundo, WAV mono de 16 bits a 44100 Hz
</translation>
    </message>
    <message>
        <source>  --view VIEW         points: ring (default) or unrolled
  --seconds S         listen: length, 0.1 to 60 (default 2)
</source>
        <translation>  --view VISTA        points: ring (padrão) ou unrolled
  --seconds S         listen: duração, 0.1 a 60 (padrão 2)
</translation>
    </message>
    <message>
        <source>  ladder -o FILE      the energy levels 1 to 10 of --z on a true scale, the
                      crowded top magnified; with --from and --to, a jump
                      and its light: photon energy, wavelength, series, colour
  scale -o FILE       the orbits 1 to n at their true relative size, with a
                      scale bar in nm and n wavelengths round orbit n
</source>
        <translation>  ladder -o ARQUIVO   os níveis de energia 1 a 10 de --z em escala real, o
                      topo apertado ampliado; com --from e --to, um salto
                      e sua luz: energia do fóton, comprimento de onda,
                      série, cor
  scale -o ARQUIVO    as órbitas 1 a n em seu tamanho relativo real, com uma
                      barra de escala em nm e n comprimentos de onda em volta
                      da órbita n
</translation>
    </message>
    <message>
        <source>  --size WxH          ladder: default 800x500; scale: default 400x400
</source>
        <translation>  --size WxH          ladder: padrão 800x500; scale: padrão 400x400
</translation>
    </message>
    <message>
        <source>  waves -o FILE       write the standing wave as two waves running round the
                      orbit, each half its height, and their sum, as a PNG
                      image, with its nodes, a marker and the marker&apos;s height
                      over one period
  points --view waves print both waves and their sum at every degree as CSV
                      lines i,angle_deg,clockwise,anticlockwise,sum,mean_square
</source>
        <translation>  waves -o ARQUIVO    grava a onda estacionária como duas ondas que percorrem
                      a órbita, cada uma com metade da altura, e sua soma, como
                      imagem PNG, com seus nós, um marcador e a altura do
                      marcador ao longo de um período
  points --view waves imprime as duas ondas e sua soma em cada grau como
                      linhas CSV i,angle_deg,clockwise,anticlockwise,sum,
                      mean_square
</translation>
    </message>
    <message>
        <source>  --size WxH          waves: default 640x640
</source>
        <translation>  --size LxA          waves: padrão 640x640
</translation>
    </message>
    <message>
        <source>  spectrum -o FILE    write the light of a gas as a strip linear in wavelength,
                      every line between levels 1 to 10 with the nucleus&apos;s
                      recoil, the visible band in its colours
  transitions --gas G the jumps of a gas given by name, its series named
</source>
        <translation>  spectrum -o ARQUIVO grava a luz de um gás como uma faixa linear no
                      comprimento de onda: cada linha entre os níveis 1 a 10
                      com o recuo do núcleo, a faixa visível em suas cores
  transitions --gas G os saltos de um gás dado pelo nome, com suas séries
</translation>
    </message>
    <message>
        <source>  --size WxH          spectrum: default 900x300
</source>
        <translation>  --size LxA          spectrum: padrão 900x300
</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>The atom&apos;s numbers, as CSV on standard output (10 significant digits):
  numbers [--z Z]     levels n = 1 to 10: radius, speed, wavelength,
                      angular momentum and energy
  transitions [--z Z] every jump between two of the levels: photon energy,
                      wavelength in vacuum and in air, series, visible or not
</source>
        <translation>Os números do átomo, em CSV na saída padrão (10 algarismos significativos):
  numbers [--z Z]     níveis n = 1 a 10: raio, velocidade, comprimento de onda,
                      momento angular e energia
  transitions [--z Z] cada salto entre dois dos níveis: energia do fóton,
                      comprimento de onda no vácuo e no ar, série,
                      visível ou não
</translation>
    </message>
    <message>
        <source>
For the teacher:
  worksheet -o FILE --lesson LESSON
                      write a lesson&apos;s worksheet as a PDF in your language:
                      its pictures as vectors, its questions to predict and
                      check, with room to write

  --lesson LESSON     worksheet: %1
  --answers           worksheet: the worked answers in place of the room
  --paper PAPER       worksheet: a4 (the default) or letter
</source>
        <translation>
Para o professor:
  worksheet -o ARQUIVO --lesson LIÇÃO
                      grava a folha de trabalho de uma lição como PDF no seu
                      idioma: suas imagens como vetores, suas perguntas para
                      prever e conferir, com espaço para escrever

  --lesson LIÇÃO      worksheet: %1
  --answers           worksheet: as respostas resolvidas no lugar do espaço
  --paper PAPEL       worksheet: a4 (o padrão) ou letter
</translation>
    </message>
    <message>
        <source>
For a class:
  --projector         explore, unrolled, ladder, scale: lines twice as thick,
                      texts half as large again, and unless colours are
                      given a white background, black wave, dark blue orbit
</source>
        <translation>
Para a aula:
  --projector         explore, unrolled, ladder, scale: linhas com o dobro da
                      espessura, textos uma vez e meia maiores e, salvo se
                      forem dadas cores, fundo branco, onda preta, órbita azul
                      escura
</translation>
    </message>
    <message>
        <source>no installed font has your language&apos;s letters, so the words are missing from the worksheet</source>
        <translation>nenhuma fonte instalada tem as letras do seu idioma, então as palavras faltam na folha de exercícios</translation>
    </message>
</context>
</TS>
