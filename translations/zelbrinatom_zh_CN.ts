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
</context>
<context>
    <name>zelbrinatom</name>
    <message>
        <source>Usage: zelbrinatom [--help | --version]
Opens The Zelbrin Atom: the electron of an atom as a standing wave round its orbit.
The window takes no arguments; zelbrin-render draws the picture without a display.
</source>
        <translation>用法：zelbrinatom [--help | --version]
打开 Zelbrin 原子：原子中的电子，是绕轨道的驻波。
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
</context>
</TS>
