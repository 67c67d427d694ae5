<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>zelbrin::TForm1</name>
    <message>
        <source>Quantum Number =</source>
        <translation>量子数 =</translation>
    </message>
    <message>
        <source>Animate</source>
        <translation>动画</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>单步</translation>
    </message>
    <message>
        <source>Quantum number</source>
        <translation>量子数</translation>
    </message>
    <message>
        <source>Animation period in milliseconds</source>
        <translation>动画周期（毫秒）</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>复制图片</translation>
    </message>
    <message>
        <source>Enter or Space copies the picture to the clipboard.</source>
        <translation>按 Enter 或空格键将图片复制到剪贴板。</translation>
    </message>
    <message>
        <source>When on, the wave moves on its own; when off, Step moves it.</source>
        <translation>开启时波自行运动；关闭时用“单步”推进。</translation>
    </message>
    <message>
        <source>Moves the wave one step; any typed character does the same.</source>
        <translation>将波推进一步；键入任意字符效果相同。</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>animating</source>
        <translation>动画中</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>已停止</translation>
    </message>
    <message numerus="yes">
        <source>Standing wave, quantum number %1: %n wavelength(s) and %2 nodes round the orbit, %3.</source>
        <translation>
            <numerusform>驻波，量子数 %1：轨道上有 %n 个波长、%2 个节点，%3。</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>背景(&amp;B)</translation>
    </message>
    <message>
        <source>Wavefunction</source>
        <translation>波函数</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圆</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Zelbrin Atom</source>
        <translation>Zelbrin 原子</translation>
    </message>
    <message>
        <source>The Zelbrin Atom</source>
        <translation>Zelbrin 原子</translation>
    </message>
    <message>
        <source>The Zelbrin Atom, 2026, by the Zelbrin Atom project team.</source>
        <translation>Zelbrin 原子，2026，Zelbrin Atom 项目组。</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>Animation period</source>
        <translation>动画周期</translation>
    </message>
    <message>
        <source>Escape, P or the context-menu key hides it.</source>
        <translation>按 Esc、P 或上下文菜单键可隐藏此框。</translation>
    </message>
    <message>
        <source>stopped, %1 of %2 steps into the period</source>
        <translation>已停止，周期内第 %1 步（共 %2 步）</translation>
    </message>
    <message numerus="yes">
        <source>Standing wave, n = %1: %n wavelength(s), %2 nodes, %3.</source>
        <translation>
            <numerusform>驻波，n = %1：%n 个波长、%2 个节点，%3。</numerusform>
        </translation>
    </message>
    <message>
        <source>P or the context-menu key shows or hides the animation period.</source>
        <translation>按 P 或上下文菜单键可显示或隐藏动画周期。</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Wavefunction colour</source>
        <translation>波函数颜色</translation>
    </message>
    <message>
        <source>Circle colour</source>
        <translation>圆的颜色</translation>
    </message>
</context>
<context>
    <name>zelbrin::platform::TApplication</name>
    <message>
        <source>Not enough timers available</source>
        <translation>可用定时器不足</translation>
    </message>
    <message>
        <source>Out of system resources</source>
        <translation>系统资源不足</translation>
    </message>
    <message>
        <source>Canvas does not allow drawing</source>
        <translation>画布不允许绘图</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>zelbrin::platform::TColorChooser</name>
    <message>
        <source>Colour</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>&amp;Basic colours:</source>
        <translation>基本颜色(&amp;B)：</translation>
    </message>
    <message>
        <source>&amp;Custom colours:</source>
        <translation>自定义颜色(&amp;C)：</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colours &gt;&gt;</source>
        <translation>定义颜色(&amp;D) &gt;&gt;</translation>
    </message>
    <message>
        <source>Basic colours</source>
        <translation>基本颜色</translation>
    </message>
    <message>
        <source>Custom colours</source>
        <translation>自定义颜色</translation>
    </message>
    <message>
        <source>empty slot</source>
        <translation>空位</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A colour swatch for a screen reader: its plain name, then its hex value.</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>light red</source>
        <translation>浅红色</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>浅黄色</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>浅绿色</translation>
    </message>
    <message>
        <source>spring green</source>
        <translation>春绿色</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>浅青色</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>天蓝色</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>粉红色</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>浅品红色</translation>
    </message>
    <message>
        <source>red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>lime green</source>
        <translation>黄绿色</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>亮绿色</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>海洋蓝</translation>
    </message>
    <message>
        <source>greyish blue</source>
        <translation>灰蓝色</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>品红色</translation>
    </message>
    <message>
        <source>brownish red</source>
        <translation>褐红色</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>浅橙色</translation>
    </message>
    <message>
        <source>green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>蓝绿色</translation>
    </message>
    <message>
        <source>dark sky blue</source>
        <translation>深天蓝色</translation>
    </message>
    <message>
        <source>lavender blue</source>
        <translation>薰衣草蓝</translation>
    </message>
    <message>
        <source>wine red</source>
        <translation>酒红色</translation>
    </message>
    <message>
        <source>deep pink</source>
        <translation>深粉红色</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>深红色</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>深绿色</translation>
    </message>
    <message>
        <source>sea green</source>
        <translation>海绿色</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>deep blue</source>
        <translation>深蓝色</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>紫罗兰色</translation>
    </message>
    <message>
        <source>very dark red</source>
        <translation>极深红色</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>棕色</translation>
    </message>
    <message>
        <source>very dark green</source>
        <translation>极深绿色</translation>
    </message>
    <message>
        <source>dark teal</source>
        <translation>深蓝绿色</translation>
    </message>
    <message>
        <source>navy blue</source>
        <translation>藏青色</translation>
    </message>
    <message>
        <source>very dark blue</source>
        <translation>极深蓝色</translation>
    </message>
    <message>
        <source>very dark purple</source>
        <translation>极深紫色</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>靛蓝色</translation>
    </message>
    <message>
        <source>black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>橄榄色</translation>
    </message>
    <message>
        <source>greyish olive</source>
        <translation>灰橄榄色</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>greyish teal</source>
        <translation>灰蓝绿色</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>浅灰色</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白色</translation>
    </message>
</context>
<context>
    <name>zelbrinatom</name>
    <message>
        <source>Usage: zelbrinatom [--help | --version]
Opens The Zelbrin Atom: the electron of an atom as a standing wave round its orbit.
The window takes no arguments; zelbrin-render draws the picture without a display.
</source>
        <translation>用法：zelbrinatom [--help | --version]
打开 The Zelbrin Atom：原子中的电子，是绕轨道的驻波。
窗口不接受参数；zelbrin-render 无需显示器即可绘制图像。
</translation>
    </message>
    <message>
        <source>no graphical display (DISPLAY is not set); zelbrin-render draws the picture without one</source>
        <translation>没有图形显示（未设置 DISPLAY）；zelbrin-render 无需显示器即可绘制图像</translation>
    </message>
    <message>
        <source>the graphical display cannot be used (see DISPLAY and QT_QPA_PLATFORM); zelbrin-render draws the picture without one</source>
        <translation>无法使用图形显示（参见 DISPLAY 和 QT_QPA_PLATFORM）；zelbrin-render 无需显示器即可绘制图像</translation>
    </message>
    <message>
        <source>out of memory: a thread cannot be created</source>
        <translation>内存不足：无法创建线程</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR must be a number from 0.5 to 4</source>
        <translation>QT_SCALE_FACTOR 必须是 0.5 到 4 之间的数字</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR below 1 is taken as 1: the window cannot be drawn smaller than 100 %</source>
        <translation>QT_SCALE_FACTOR 小于 1 时按 1 处理：窗口无法以小于 100 % 的比例绘制</translation>
    </message>
    <message>
        <source>the display&apos;s colour depth is not supported: the window needs 15 bits per pixel or more</source>
        <translation>不支持显示器的色深：窗口需要每像素 15 位或更多</translation>
    </message>
</context>
</TS>
