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
  --quantum N         quantum number from 0.5 to 10, like 4 or 2.5 (default 4);
                      only whole numbers close the wave
  --steps S           points, png: animation steps from phase 0,
                      0 to 2147483647 (default 0)
  --size WxH          picture (or strip frame) size in pixels, 1 to 8192 a side
                      (default 294x281)
  --background COLOUR picture background (default #000000)
  --wave COLOUR       wave colour where it lies on the background
                      (default #FF0000)
  --circle COLOUR     orbit circle colour (default #FFFF00)
  --period MS         gif: time each frame shows, 20 to 1000 in steps of 10
                      (default 100)
  --frames K          strip: number of frames, 2 to 20
  -o, --output FILE   where a picture command writes
  --help              show this help and exit
  --version           show the version and exit

A COLOUR is #RRGGBB in hex digits (like #FF8000) or a name like white or navy.
A value may also follow its option after &apos;=&apos; (like --size=400x300).
After -- no argument is an option.
</source>
        <translation>用法：zelbrin-render 命令 [选项]
无需显示器，绘制 The Zelbrin Atom 的电子驻波。

命令：
  points              以 CSV 行 i,x,y 输出波的 121 个点
  png -o 文件         把图像写成 PNG 文件
  gif -o 文件         把一个周期（从相位 0 起 20 步）写成循环 GIF
  strip -o 文件 --frames K
                      把一个周期中等距的 K 个相位并排
                      写成一张 PNG 图像

选项：
  --quantum N         量子数，0.5 到 10，如 4 或 2.5（默认 4）；
                      只有整数才能使波闭合
  --steps S           points、png：从相位 0 起的动画步数，
                      0 到 2147483647（默认 0）
  --size 宽x高        图像（或条带中每帧）的像素大小，每边 1 到 8192
                      （默认 294x281）
  --background 颜色   图像背景（默认 #000000）
  --wave 颜色         波在背景上的颜色（默认 #FF0000）
  --circle 颜色       轨道圆的颜色（默认 #FFFF00）
  --period MS         gif：每帧显示时间，20 到 1000，步长 10
                      （默认 100）
  --frames K          strip：帧数，2 到 20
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
        <source>--quantum must be a decimal number from 0.5 to 10 (like 4 or 2.5), not %1</source>
        <translation>--quantum 必须是 0.5 到 10 的十进制数（如 4 或 2.5），而不是 %1</translation>
    </message>
    <message>
        <source>--steps must be a whole number from 0 to 2147483647, not %1</source>
        <translation>--steps 必须是 0 到 2147483647 的整数，而不是 %1</translation>
    </message>
    <message>
        <source>--size must be WxH with each side from 1 to 8192, not %1</source>
        <translation>--size 必须为 宽x高，每边 1 到 8192，而不是 %1</translation>
    </message>
    <message>
        <source>%2 must be a colour #RRGGBB of hex digits (like #FF0000) or a colour name (like white), not %1</source>
        <translation>%2 必须是十六进制数字组成的颜色 #RRGGBB（如 #FF0000）或颜色名称（如 white），而不是 %1</translation>
    </message>
    <message>
        <source>--period must be 20 to 1000 milliseconds in steps of 10, not %1</source>
        <translation>--period 必须是 20 到 1000 毫秒、步长 10，而不是 %1</translation>
    </message>
    <message>
        <source>--frames must be a whole number from 2 to 20, not %1</source>
        <translation>--frames 必须是 2 到 20 的整数，而不是 %1</translation>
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
        <source>%1 applies to points and png only; %2 always starts at phase 0</source>
        <translation>%1 只适用于 points 和 png；%2 总是从相位 0 开始</translation>
    </message>
    <message>
        <source>%1 applies to the picture commands png, gif and strip only</source>
        <translation>%1 只适用于图像命令 png、gif 和 strip</translation>
    </message>
    <message>
        <source>--period applies to gif only</source>
        <translation>--period 只适用于 gif</translation>
    </message>
    <message>
        <source>--frames applies to strip only</source>
        <translation>--frames 只适用于 strip</translation>
    </message>
    <message>
        <source>strip needs --frames K, a whole number from 2 to 20</source>
        <translation>strip 需要 --frames K，2 到 20 的整数</translation>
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
        <source>--z must be 1 (hydrogen), 2 (helium ion He+) or 3 (lithium ion Li2+), not %1</source>
        <translation>--z 必须为 1（氢）、2（氦离子 He+）或 3（锂离子 Li2+），而不是 %1</translation>
    </message>
    <message>
        <source>--z applies to numbers and transitions only</source>
        <translation>--z 只适用于 numbers 和 transitions</translation>
    </message>
    <message>
        <source>%1 does not apply to %2, which takes only --z</source>
        <translation>%1 不适用于 %2，它只接受 --z</translation>
    </message>
    <message>
        <source>The atom&apos;s numbers, as CSV on standard output (10 significant digits):
  numbers [--z Z]     levels n = 1 to 10: radius, speed, wavelength,
                      angular momentum and energy
  transitions [--z Z] every jump between two of the levels: photon energy,
                      wavelength in vacuum and in air, series, visible or not
  --z Z               nuclear charge: 1 hydrogen, 2 helium ion He+,
                      3 lithium ion Li2+ (default 1)
</source>
        <translation>原子的数值，以 CSV 写到标准输出（10 位有效数字）：
  numbers [--z Z]     能级 n = 1 到 10：半径、速度、波长、
                      角动量和能量
  transitions [--z Z] 任意两个能级之间的每次跃迁：光子能量、
                      真空和空气中的波长、线系、是否可见
  --z Z               核电荷数：1 氢，2 氦离子 He+，
                      3 锂离子 Li2+（默认 1）
</translation>
    </message>
</context>
</TS>
