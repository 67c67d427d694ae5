<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>zelbrin-render</name>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>无法写入标准输出：%1</translation>
    </message>
    <message>
        <source>%1 (try &apos;zelbrin-render --help&apos;)</source>
        <translation>%1（请试 &apos;zelbrin-render --help&apos;）</translation>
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
        <translation>用法：zelbrin-render 命令 [选项]
无需显示器，绘制 Zelbrin 原子的电子驻波。

命令：
  points              以 CSV 行 i,x,y 输出波的 121 个点
  png -o 文件         把图像写成 PNG 文件
  gif -o 文件         把一个周期（从相位 0 起 20 步）写成循环 GIF
  strip -o 文件 --frames K
                      把一个周期中等距的 K 个相位并排
                      写成一张 PNG 图像

选项：
  --quantum N         量子数，0.5 到 %1，如 4 或 2.5（默认 4）；
                      只有整数才能使波闭合
  --steps S           points、png、explore、unrolled、waves：
                      从相位 0 起的动画步数，0 到 %2（默认 0）
  --size 宽x高        图像（或条带中每帧）的像素大小，每边 1 到 %3
                      （默认 294x281）
  --background 颜色   图像背景（默认 #000000）
  --wave 颜色         波在背景上的颜色（默认 #FF0000）
  --circle 颜色       轨道圆的颜色（默认 #FFFF00）
  --period MS         gif：每帧显示时间，%4 到 %5，步长 %6
                      （默认 %7）
  --frames K          strip：帧数，%8 到 %9
  -o, --output 文件   图像命令写入的位置
  --help              显示本帮助并退出
  --version           显示版本并退出

颜色 可以是十六进制数字的 #RRGGBB（如 #FF8000），
也可以是名称，如 white 或 navy。
选项的值也可以写在 &apos;=&apos; 之后（如 --size=400x300）。
-- 之后的参数都不是选项。
</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>选项 %1 需要一个值</translation>
    </message>
    <message>
        <source>--quantum must be a decimal number from 0.5 to %4 (like 4 or 2.5), not %1</source>
        <translation>--quantum 必须是 0.5 到 %4 的十进制数（如 4 或 2.5），而不是 %1</translation>
    </message>
    <message>
        <source>--steps must be a whole number from 0 to %4, not %1</source>
        <translation>--steps 必须是 0 到 %4 的整数，而不是 %1</translation>
    </message>
    <message>
        <source>--size must be WxH with each side from 1 to %4, not %1</source>
        <translation>--size 必须为 宽x高，每边 1 到 %4，而不是 %1</translation>
    </message>
    <message>
        <source>%2 must be a colour #RRGGBB of hex digits (like #FF0000) or a colour name (like white), not %1</source>
        <translation>%2 必须是十六进制数字组成的颜色 #RRGGBB（如 #FF0000）或颜色名称（如 white），而不是 %1</translation>
    </message>
    <message>
        <source>--period must be %4 to %5 milliseconds in steps of %6, not %1</source>
        <translation>--period 必须是 %4 到 %5 毫秒、步长 %6，而不是 %1</translation>
    </message>
    <message>
        <source>--frames must be a whole number from %4 to %5, not %1</source>
        <translation>--frames 必须是 %4 到 %5 的整数，而不是 %1</translation>
    </message>
    <message>
        <source>option %3 needs a file name</source>
        <translation>选项 %3 需要一个文件名</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>多余的参数 %1</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>未知命令 %1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>未给出命令</translation>
    </message>
    <message>
        <source>%1 needs an output file: -o FILE</source>
        <translation>%1 需要输出文件：-o 文件</translation>
    </message>
    <message>
        <source>points writes to standard output and takes no -o</source>
        <translation>points 写到标准输出，不接受 -o</translation>
    </message>
    <message>
        <source>strip needs --frames K, a whole number from %2 to %3</source>
        <translation>strip 需要 --frames K，%2 到 %3 的整数</translation>
    </message>
    <message>
        <source>--size width must be from 1 to %1 for a strip of %2 frames (at most %3 pixels in all), not %4</source>
        <translation>对于 %2 帧的条带，--size 的宽度必须在 1 到 %1 之间（总共最多 %3 像素），而不是 %4</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>not a regular file, a character device or a FIFO</source>
        <translation>不是普通文件、字符设备或 FIFO</translation>
    </message>
    <message>
        <source>changed while being opened</source>
        <translation>在打开时被更改</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>%1 does not apply to %2</source>
        <translation>%1 不适用于 %2</translation>
    </message>
    <message>
        <source>--view must be ring, unrolled or waves, not %1</source>
        <translation>--view 必须是 ring、unrolled 或 waves，而不是 %1</translation>
    </message>
    <message>
        <source>--seconds must be a decimal number from 0.1 to 60, not %1</source>
        <translation>--seconds 必须是 0.1 到 60 的小数，而不是 %1</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>选项 %1 不带值</translation>
    </message>
    <message>
        <source>cannot write %1: %2 (a link in a shared sticky directory, owned by another user)</source>
        <translation>无法写入 %1：%2（共享的粘滞位目录中属于其他用户的链接）</translation>
    </message>
    <message>
        <source>a socket, which takes no picture; use -o - to write to standard output</source>
        <translation>这是套接字，不能接收图像；要写到标准输出，请用 -o -</translation>
    </message>
    <message>
        <source>an open file of another process, which is not written into</source>
        <translation>另一个进程打开的文件，不会写入其中</translation>
    </message>
    <message>
        <source>%1 written, but the directory could not be synced: %2</source>
        <translation>%1 已写入，但无法同步所在目录：%2</translation>
    </message>
    <message>
        <source>not enough memory for a %1×%2 picture</source>
        <translation>内存不足，无法生成 %1×%2 的图像</translation>
    </message>
    <message>
        <source>step %1 of %2 (%3%)</source>
        <translation>第 %1 步，共 %2 步（%3%）</translation>
    </message>
    <message>
        <source>option %1 may be given only once</source>
        <translation>选项 %1 只能给出一次</translation>
    </message>
    <message>
        <source>an animation needs at least one frame</source>
        <translation>动画至少需要一帧</translation>
    </message>
    <message>
        <source>the frames differ in size</source>
        <translation>各帧大小不一</translation>
    </message>
    <message>
        <source>the frames hold more than 256 colours, too many for one GIF palette</source>
        <translation>各帧共有超过 256 种颜色，一个 GIF 调色板容纳不下</translation>
    </message>
    <message>
        <source>the frames changed between two passes</source>
        <translation>两遍之间各帧发生了变化</translation>
    </message>
    <message>
        <source>give the atom by --gas or by --z, not both</source>
        <translation>请用 --gas 或 --z 指定原子，不要同时使用</translation>
    </message>
    <message>
        <source>--lower applies to --mode absorption only</source>
        <translation>--lower 只适用于 --mode absorption</translation>
    </message>
    <message>
        <source>--paper must be a4 or letter, not %1</source>
        <translation>--paper 必须是 a4 或 letter，而不是 %1</translation>
    </message>
    <message>
        <source>not enough memory for the tone</source>
        <translation>内存不足，无法生成声音</translation>
    </message>
    <message>
        <source>not enough memory for the text</source>
        <translation>内存不足，无法生成文本</translation>
    </message>
    <message>
        <source>not enough memory for the worksheet</source>
        <translation>内存不足，无法生成练习单</translation>
    </message>
    <message>
        <source>no installed font has your language&apos;s letters, so the words are missing from the picture</source>
        <translation>没有已安装的字体包含您语言的文字，因此图像中缺少文字</translation>
    </message>
    <message>
        <source>cannot write %1: the directory %2 takes no new file: %3</source>
        <translation>无法写入 %1：目录 %2 不接受新文件：%3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1和%2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1或%2</translation>
    </message>
    <message>
        <source>%2 must be a decimal number from %3 to %4, not %1</source>
        <translation>%2 必须是 %3 到 %4 之间的小数，而不是 %1</translation>
    </message>
    <message>
        <source>%2 must be a whole number from %3 to %4, not %1</source>
        <translation>%2 必须是 %3 到 %4 之间的整数，而不是 %1</translation>
    </message>
    <message>
        <source>%2 must list %3, each at most once, with commas (like %4), not %1</source>
        <translation>%2 必须列出 %3，每项最多一次，用逗号分隔（如 %4），而不是 %1</translation>
    </message>
    <message>
        <source>%2 must be %3, not %1</source>
        <translation>%2 必须是 %3，而不是 %1</translation>
    </message>
    <message>
        <source>%1 applies to %2 only</source>
        <translation>%1 只适用于 %2</translation>
    </message>
    <message>
        <source>%1 applies to %3 only; %2 always starts at phase 0</source>
        <translation>%1 只适用于 %3；%2 总是从相位 0 开始</translation>
    </message>
    <message>
        <source>--lesson must be %4, not %1</source>
        <translation>--lesson 必须是 %4，而不是 %1</translation>
    </message>
    <message>
        <source>%1 needs --lesson: %2</source>
        <translation>%1 需要 --lesson：%2</translation>
    </message>
    <message>
        <source>%1 does not apply to %2, which takes only %3</source>
        <translation>%1 不适用于 %2，它只接受 %3</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1，%2 到 %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1 (default %2)</source>
        <translation>%1（默认 %2）</translation>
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
        <translation>  explore -o 文件     把探索器的圆环写成 PNG 图像：从切口绕一圈的波、
                      波接不上之处的横条，以及 n 不是整数时
                      画成虚线的轨道
  unrolled -o 文件    把切开并拉直的轨道写成 PNG 图像，
                      带有波长、节点和两端
  points --view unrolled
                      以 CSV 行 i,s,offset 输出展开的波
  listen -o 文件      把波的一圈写成每秒 110 圈的声音，
                      16 位单声道 44100 Hz 的 WAV
</translation>
    </message>
    <message>
        <source>  --view VIEW         points: ring (default) or unrolled
  --seconds S         listen: length, 0.1 to 60 (default 2)
</source>
        <translation>  --view 视图         points：ring（默认）或 unrolled
  --seconds S         listen：时长，0.1 到 60（默认 2）
</translation>
    </message>
    <message>
        <source>  ladder -o FILE      the energy levels 1 to 10 of --z on a true scale, the
                      crowded top magnified; with --from and --to, a jump
                      and its light: photon energy, wavelength, series, colour
  scale -o FILE       the orbits 1 to n at their true relative size, with a
                      scale bar in nm and n wavelengths round orbit n
</source>
        <translation>  ladder -o FILE      按真实比例绘制 --z 的能级 1 到 10，放大拥挤的顶部；
                      加上 --from 和 --to 时画出跃迁及其光：光子能量、
                      波长、线系、颜色
  scale -o FILE       按真实相对大小绘制轨道 1 到 n，附以 nm 为单位的
                      比例尺，轨道 n 上标出 n 个波长
</translation>
    </message>
    <message>
        <source>  --size WxH          ladder: default 800x500; scale: default 400x400
</source>
        <translation>  --size WxH          ladder：默认 800x500；scale：默认 400x400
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
        <translation>  waves -o FILE       将驻波画成两列沿轨道相向传播、各为其一半高度的波及其
                      和，写为 PNG 图像，并标出节点、一个标记以及标记处
                      在一个周期内的高度
  points --view waves 以 CSV 行输出每一度处的两列波及其和：
                      i,angle_deg,clockwise,anticlockwise,sum,mean_square
</translation>
    </message>
    <message>
        <source>  --size WxH          waves: default 640x640
</source>
        <translation>  --size WxH          waves：默认 640x640
</translation>
    </message>
    <message>
        <source>  spectrum -o FILE    write the light of a gas as a strip linear in wavelength,
                      every line between levels 1 to 10 with the nucleus&apos;s
                      recoil, the visible band in its colours
  transitions --gas G the jumps of a gas given by name, its series named
</source>
        <translation>  spectrum -o FILE    将气体的光写为按波长线性排列的光谱带：能级 1 到 10
                      之间的每条谱线都计入原子核反冲，可见光带显示其颜色
  transitions --gas G 按名称给出的气体的跃迁，并标出其谱线系
</translation>
    </message>
    <message>
        <source>  --size WxH          spectrum: default 900x300
</source>
        <translation>  --size WxH          spectrum：默认 900x300
</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1：</translation>
    </message>
    <message>
        <source>The atom&apos;s numbers, as CSV on standard output (10 significant digits):
  numbers [--z Z]     levels n = 1 to 10: radius, speed, wavelength,
                      angular momentum and energy
  transitions [--z Z] every jump between two of the levels: photon energy,
                      wavelength in vacuum and in air, series, visible or not
</source>
        <translation>原子的数值，以 CSV 写到标准输出（10 位有效数字）：
  numbers [--z Z]     能级 n = 1 到 10：半径、速度、波长、
                      角动量和能量
  transitions [--z Z] 任意两个能级之间的每次跃迁：光子能量、
                      真空和空气中的波长、线系、是否可见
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
教师用：
  worksheet -o FILE --lesson LESSON
                      以你的语言将一课的练习单写为 PDF：图为矢量图，
                      问题先预测后检查，并留有书写空间

  --lesson LESSON     worksheet：%1
  --answers           worksheet：用详细答案代替书写空间
  --paper PAPER       worksheet：a4（默认）或 letter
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
课堂使用：
  --projector         explore、unrolled、ladder、scale：线条加粗一倍，
                      文字放大一半；若未给出颜色，则为白色背景、黑色波、
                      深蓝色轨道
</translation>
    </message>
    <message>
        <source>no installed font has your language&apos;s letters, so the words are missing from the worksheet</source>
        <translation>没有已安装的字体包含您语言的文字，因此练习单中缺少文字</translation>
    </message>
</context>
</TS>
