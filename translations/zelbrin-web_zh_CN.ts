<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>zelbrin-web</name>
    <message>
        <source>Period (ms)</source>
        <translation>周期（毫秒）</translation>
    </message>
    <message>
        <source>Enter, Space or Control+C copies the picture to the clipboard; P or a double click shows or hides the period.</source>
        <translation>按 Enter、空格键或 Ctrl+C 将图片复制到剪贴板；按 P 或双击可显示或隐藏周期。</translation>
    </message>
    <message>
        <source>Your system asks for less motion, so the wave stands still: tick Animate to start it.</source>
        <translation>系统要求减少动态效果，因此波保持静止：勾选“动画”即可开始。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Save PNG</source>
        <translation>保存 PNG</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>On the picture, Enter or Space copies it to the clipboard; Control+C does so anywhere.</source>
        <translation>在图片上按 Enter 或空格键可将其复制到剪贴板；Ctrl+C 在任何位置都可以。</translation>
    </message>
    <message>
        <source>On the picture, P or a double click shows or hides the period; Escape hides it.</source>
        <translation>在图片上按 P 或双击可显示或隐藏周期；按 Esc 可将其隐藏。</translation>
    </message>
    <message>
        <source>In the quantum number and the period, the Up and Down arrows go one step, Page Up and Page Down ten, Home and End to the smallest and largest value.</source>
        <translation>在量子数和周期中，上下方向键每次改变一步，Page Up 和 Page Down 每次十步，Home 和 End 转到最小值和最大值。</translation>
    </message>
    <message>
        <source>Space on Animate starts or stops the wave; on Step, any character moves it one step.</source>
        <translation>在“动画”上按空格键可开始或停止波；在“单步”上键入任意字符可使波前进一步。</translation>
    </message>
    <message>
        <source>Tab and Shift+Tab go from control to control.</source>
        <translation>Tab 和 Shift+Tab 在控件之间移动。</translation>
    </message>
    <message>
        <source>black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>棕色</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>粉色</translation>
    </message>
    <message>
        <source>red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>品红色</translation>
    </message>
    <message>
        <source>%1, %2; %3. %4</source>
        <translation>%1，%2；%3。%4</translation>
    </message>
    <message numerus="yes">
        <source>n = %n: %n wavelength(s) round the orbit</source>
        <translation>
            <numerusform>n = %n：轨道上有 %n 个波长</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n node(s)</source>
        <translation>
            <numerusform>%n 个节点</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the wave, %2: the orbit, %3: the background</source>
        <translation>波：%1，轨道：%2，背景：%3</translation>
    </message>
    <message>
        <source>Animating.</source>
        <translation>动画中。</translation>
    </message>
    <message>
        <source>Stopped: Step moves the wave on.</source>
        <translation>已停止：按“单步”使波前进。</translation>
    </message>
    <message>
        <source>The picture could not be drawn: %1</source>
        <translation>无法绘制图片：%1</translation>
    </message>
    <message>
        <source>the picture could not be made into a PNG</source>
        <translation>无法将图片转换为 PNG</translation>
    </message>
    <message>
        <source>the browser did not allow it</source>
        <translation>浏览器不允许</translation>
    </message>
    <message>
        <source>Could not copy the picture: %1. Save PNG keeps it as a file instead.</source>
        <translation>无法复制图片：%1。可改用“保存 PNG”将其保存为文件。</translation>
    </message>
    <message>
        <source>this browser offers no clipboard for pictures here.</source>
        <translation>此浏览器在此处不提供图片剪贴板。</translation>
    </message>
    <message>
        <source>The picture is on the clipboard.</source>
        <translation>图片已复制到剪贴板。</translation>
    </message>
    <message>
        <source>Downloading %1…</source>
        <translation>正在下载 %1…</translation>
    </message>
    <message>
        <source>Could not save the picture: %1</source>
        <translation>无法保存图片：%1</translation>
    </message>
    <message>
        <source>Full screen is not available: %1</source>
        <translation>无法进入全屏：%1</translation>
    </message>
    <message>
        <source>The Zelbrin Atom cannot start: this browser has no WebAssembly (it is too old, or WebAssembly is turned off).</source>
        <translation>Zelbrin 原子无法启动：此浏览器不支持 WebAssembly（浏览器版本过旧，或 WebAssembly 已被关闭）。</translation>
    </message>
    <message>
        <source>The Zelbrin Atom cannot start: this site's content security policy forbids WebAssembly (it must allow 'wasm-unsafe-eval').</source>
        <translation>Zelbrin 原子无法启动：此网站的内容安全策略（CSP）禁止 WebAssembly（必须允许 'wasm-unsafe-eval'）。</translation>
    </message>
    <message>
        <source>The Zelbrin Atom cannot start: the browser could not load its WebAssembly (%1).</source>
        <translation>Zelbrin 原子无法启动：浏览器无法加载其 WebAssembly（%1）。</translation>
    </message>
    <message>
        <source>Explore: why n must be whole</source>
        <translation>探索：为什么 n 必须是整数</translation>
    </message>
    <message>
        <source>Drag on the ring, or press the arrow keys, to move the cut; Home puts it back at 3 o'clock.</source>
        <translation>在圆环上拖动或按方向键可移动切口；Home 将其放回 3 点钟位置。</translation>
    </message>
    <message>
        <source>Back to the atom</source>
        <translation>返回原子</translation>
    </message>
    <message>
        <source>Quantum number n</source>
        <translation>量子数 n</translation>
    </message>
    <message>
        <source>Cut (degrees)</source>
        <translation>切口（度）</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>圈数</translation>
    </message>
    <message>
        <source>Add the laps</source>
        <translation>叠加各圈</translation>
    </message>
    <message>
        <source>Unroll</source>
        <translation>展开</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>聆听</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>投影仪</translation>
    </message>
    <message>
        <source>n = %1: %2, %3, the wave joins itself: an allowed orbit</source>
        <translation>n = %1：%2，%3，波自身闭合：允许的轨道</translation>
    </message>
    <message>
        <source>n = %1: the wave comes back half a wavelength out of step and breaks at the cut: not an allowed orbit</source>
        <translation>n = %1：波返回时错开半个波长，在切口处断开：不是允许的轨道</translation>
    </message>
    <message>
        <source>n = %1: the wave comes back %2 of a wavelength out of step and breaks at the cut: not an allowed orbit</source>
        <translation>n = %1：波返回时错开 %2 个波长，在切口处断开：不是允许的轨道</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>The wave round the orbit: %1</source>
        <translation>轨道上的波：%1</translation>
    </message>
    <message>
        <source>The orbit unrolled: %1</source>
        <translation>展开的轨道：%1</translation>
    </message>
    <message>
        <source>Type a number from %1 to %2.</source>
        <translation>请输入 %1 到 %2 之间的数。</translation>
    </message>
    <message>
        <source>The cut is at %1°; the break goes with it.</source>
        <translation>切口位于 %1°；断开处随之移动。</translation>
    </message>
    <message>
        <source>%1 per cent unrolled</source>
        <translation>已展开百分之 %1</translation>
    </message>
    <message>
        <source>Playing the wave: %1 Hz, one pure tone.</source>
        <translation>正在播放波的声音：%1 Hz，一个纯音。</translation>
    </message>
    <message>
        <source>Playing the wave: it buzzes, with a jump at the join on every lap.</source>
        <translation>正在播放波的声音：它嗡嗡作响，每一圈在接合处都有跳变。</translation>
    </message>
    <message>
        <source>This browser cannot play sound here.</source>
        <translation>此浏览器无法在此播放声音。</translation>
    </message>
    <message>
        <source>Sound off.</source>
        <translation>声音已关闭。</translation>
    </message>
    <message>
        <source>Projector: white background, black wave, dark blue orbit, lines twice as thick, texts half as large again.</source>
        <translation>投影仪：白色背景、黑色波、深蓝色轨道，线条加粗一倍，文字放大一半。</translation>
    </message>
    <message>
        <source>The colours of the atom&apos;s picture again, at desk size.</source>
        <translation>恢复原子图像的颜色和桌面尺寸。</translation>
    </message>
    <message numerus="yes">
        <source>%n wavelength(s)</source>
        <translation>
            <numerusform>%n 个波长</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lap(s) round the orbit</source>
        <translation>
            <numerusform>绕轨道 %n 圈</numerusform>
        </translation>
    </message>
    <message>
        <source>In Explore, on the quantum number&apos;s slider and field the arrows go 0.05 and Page Up and Page Down one; on the ring or the cut the arrows turn the cut 5°, Page Up and Page Down 45°, and Home puts it back at 0°; Escape goes back to the atom.</source>
        <translation>在“探索”中，在量子数 n 的滑块和输入框上，方向键每次改变 0.05，Page Up 和 Page Down 每次改变 1；在圆环或切口上，方向键将切口转动 5°，Page Up 和 Page Down 转动 45°，Home 将其放回 0°；Esc 返回原子。</translation>
    </message>
    <message>
        <source>The atom&apos;s numbers</source>
        <translation>原子的数值</translation>
    </message>
    <message>
        <source>Atom</source>
        <translation>原子</translation>
    </message>
    <message>
        <source>Show the energy ladder</source>
        <translation>显示能级图</translation>
    </message>
    <message>
        <source>Up and Down choose a level, Enter or Space picks it: pick two levels for a jump; Escape clears it.</source>
        <translation>上下方向键选择能级，Enter 或空格键选定：选两个能级得到一次跃迁；Esc 清除。</translation>
    </message>
    <message>
        <source>n = %1 is not a whole number: the wave does not join itself round the orbit, so there is no such orbit and no energy level.</source>
        <translation>n = %1 不是整数：波绕轨道一周不能与自身衔接，所以没有这样的轨道，也没有能级。</translation>
    </message>
    <message>
        <source>r = %1 nm = n²/Z × a₀ = %2 × a₀</source>
        <translation>r = %1 nm = n²/Z × a₀ = %2 × a₀</translation>
    </message>
    <message>
        <source>v = %1 km/s = %2 % of c</source>
        <translation>v = %1 km/s = c 的 %2 %</translation>
    </message>
    <message>
        <source>λ = %1 nm; n·λ = %2 nm = 2πr = %3 nm</source>
        <translation>λ = %1 nm；n·λ = %2 nm = 2πr = %3 nm</translation>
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
        <translation>能级 %1：%2 eV</translation>
    </message>
    <message>
        <source>From level %1: pick a second level.</source>
        <translation>从能级 %1 出发：再选一个能级。</translation>
    </message>
    <message>
        <source>The atom to scale: %1</source>
        <translation>按比例的原子：%1</translation>
    </message>
    <message>
        <source>The energy ladder: %1</source>
        <translation>能级图：%1</translation>
    </message>
    <message>
        <source>The cut on the ring</source>
        <translation>圆环上的切口</translation>
    </message>
    <message>
        <source>The energy ladder&apos;s levels</source>
        <translation>能级图中的能级</translation>
    </message>
    <message>
        <source>Try this:</source>
        <translation>试一试：</translation>
    </message>
    <message>
        <source>n = 4</source>
        <translation>n = 4</translation>
    </message>
    <message>
        <source>n = 4.5, 5 laps added</source>
        <translation>n = 4.5，叠加 5 圈</translation>
    </message>
    <message>
        <source>n = 4.25</source>
        <translation>n = 4.25</translation>
    </message>
    <message>
        <source>n = 4.1</source>
        <translation>n = 4.1</translation>
    </message>
    <message>
        <source>The electron goes round again and again: laps that come back out of step cancel, so only a whole n lasts.</source>
        <translation>电子一圈又一圈地绕行：错开返回的各圈相互抵消，只有整数 n 才能持续。</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>Ring to scale (r grows as n²)</source>
        <translation>圆环按比例（r 随 n² 增大）</translation>
    </message>
    <message>
        <source>In every lesson, the address holds what the view shows: Copy link copies it, to share the view as it is; Escape goes back to the atom, but not from a field you type in.</source>
        <translation>在每节课中，地址记录视图显示的内容：“复制链接”会复制它，以便原样分享该视图；Esc 返回原子，但在输入框中按下时不会。</translation>
    </message>
    <message>
        <source>r = %1 nm, E = %2 eV</source>
        <translation>r = %1 nm，E = %2 eV</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1 度</translation>
    </message>
    <message>
        <source>The ring to scale: its radius grows as n², so λ grows with n.</source>
        <translation>圆环按比例：其半径随 n² 增大，因此 λ 随 n 增大。</translation>
    </message>
    <message>
        <source>The ring at one size again.</source>
        <translation>圆环恢复为固定大小。</translation>
    </message>
    <message>
        <source>%1 is more than %2: n = %3</source>
        <translation>%1 大于 %2：n = %3</translation>
    </message>
    <message>
        <source>%1 is less than %2: n = %3</source>
        <translation>%1 小于 %2：n = %3</translation>
    </message>
    <message>
        <source>Could not copy the link: %1</source>
        <translation>无法复制链接：%1</translation>
    </message>
    <message>
        <source>this browser offers no clipboard here</source>
        <translation>此浏览器在这里不提供剪贴板</translation>
    </message>
    <message>
        <source>The link to this view is on the clipboard.</source>
        <translation>此视图的链接已复制到剪贴板。</translation>
    </message>
    <message>
        <source>The address&apos;s %1 was left out: it is not a value this view takes.</source>
        <translation>已忽略地址中的 %1：此视图不接受该值。</translation>
    </message>
    <message>
        <source>Two waves make one</source>
        <translation>两列波合成一列</translation>
    </message>
    <message>
        <source>The marker on the ring</source>
        <translation>环上的标记</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>the wave running clockwise</source>
        <translation>顺时针传播的波</translation>
    </message>
    <message>
        <source>the wave running anticlockwise</source>
        <translation>逆时针传播的波</translation>
    </message>
    <message>
        <source>their sum</source>
        <translation>它们的和</translation>
    </message>
    <message>
        <source>One direction only</source>
        <translation>只看一个方向</translation>
    </message>
    <message>
        <source>Drawn as</source>
        <translation>画法</translation>
    </message>
    <message>
        <source>displacement</source>
        <translation>位移</translation>
    </message>
    <message>
        <source>signed brightness</source>
        <translation>带正负号的亮度</translation>
    </message>
    <message>
        <source>time-averaged brightness</source>
        <translation>时间平均亮度</translation>
    </message>
    <message>
        <source>Marker (degrees)</source>
        <translation>标记（度）</translation>
    </message>
    <message>
        <source>Drag on the ring, or press the arrow keys, to move the marker; the box beside the ring traces its height over one period.</source>
        <translation>在环上拖动，或按方向键，即可移动标记；环旁的方框描出标记处在一个周期内的高度。</translation>
    </message>
    <message>
        <source>Is the red curve the electron&apos;s path?</source>
        <translation>红色曲线是电子的路径吗？</translation>
    </message>
    <message>
        <source>No. The curve is the height of a wave, drawn out from the orbit so that the eye can see it: nothing travels along it. The standing wave only breathes in place, and where a measurement finds the electron is given by the mean of its square (the third drawing): often where the wave is large, never at a node.</source>
        <translation>不是。这条曲线是波的高度，从轨道向外画出，好让眼睛看见：没有任何东西沿着它运动。驻波只在原地起伏，而测量在何处找到电子，由它平方的平均值决定（第三种画法）：常在波大的地方，从不在节点处。</translation>
    </message>
    <message>
        <source>Angular momentum</source>
        <translation>角动量</translation>
    </message>
    <message>
        <source>The two waves round the orbit: %1</source>
        <translation>绕轨道的两列波：%1</translation>
    </message>
    <message>
        <source>The two waves along the unrolled orbit: %1</source>
        <translation>沿展开轨道的两列波：%1</translation>
    </message>
    <message>
        <source>n = %1: the two waves add up to a standing wave that stays in place</source>
        <translation>n = %1：两列波相加成为停在原处的驻波</translation>
    </message>
    <message>
        <source>n = %1: each wave breaks at the cut, so their sum cannot stand</source>
        <translation>n = %1：每列波都在切口处断开，所以它们的和无法驻立</translation>
    </message>
    <message>
        <source>The crests of each wave shown run round the orbit: the clockwise one clockwise, the anticlockwise one the other way.</source>
        <translation>所显示的每列波的波峰都绕轨道运动：一列顺时针，另一列沿相反方向。</translation>
    </message>
    <message>
        <source>Their sum does not run: it only grows and shrinks in place, and its nodes never move.</source>
        <translation>它们的和并不传播：只在原处变大变小，其节点从不移动。</translation>
    </message>
    <message>
        <source>One direction only: at the marker the height goes up and down, but the crest it shows moves on.</source>
        <translation>只看一个方向：在标记处高度上下变化，但它所显示的波峰不断前进。</translation>
    </message>
    <message>
        <source>n = %1 is not whole: neither wave joins itself round the orbit, so neither is an orbit of the atom.</source>
        <translation>n = %1 不是整数：两列波都不能绕轨道闭合，因此都不是原子的轨道。</translation>
    </message>
    <message>
        <source>Running clockwise: L = +%1ħ</source>
        <translation>顺时针传播：L = +%1ħ</translation>
    </message>
    <message>
        <source>Running anticlockwise: L = %1ħ</source>
        <translation>逆时针传播：L = %1ħ</translation>
    </message>
    <message>
        <source>Their sum, the standing wave: an equal mix, so a measurement finds +%1ħ or %2ħ, each half the time; Bohr&apos;s L = nħ is its size.</source>
        <translation>它们的和，即驻波：两者各半的混合，因此测量得到 +%1ħ 或 %2ħ，各占一半；玻尔的 L = nħ 是其大小。</translation>
    </message>
    <message>
        <source>Displacement: each wave&apos;s height drawn out from the orbit.</source>
        <translation>位移：每列波的高度，从轨道向外画出。</translation>
    </message>
    <message>
        <source>Signed brightness: the wave&apos;s colour where it points outwards, blue where inwards, none at zero.</source>
        <translation>带正负号的亮度：波指向外侧处为波的颜色，指向内侧处为蓝色，为零处无色。</translation>
    </message>
    <message>
        <source>Time-averaged brightness: bright where a measurement often finds the electron, dark at the nodes; one wave alone gives an even ring, not a path.</source>
        <translation>时间平均亮度：测量常找到电子处为亮，节点处为暗；单独一列波给出均匀的环，而不是路径。</translation>
    </message>
    <message>
        <source>The marker is at %1°.</source>
        <translation>标记位于 %1°。</translation>
    </message>
    <message>
        <source>One of them at least stays shown.</source>
        <translation>至少保留显示其中一项。</translation>
    </message>
    <message>
        <source>The crests of the clockwise wave run round the orbit clockwise.</source>
        <translation>顺时针波的波峰沿顺时针方向绕轨道运动。</translation>
    </message>
    <message>
        <source>The crests of the anticlockwise wave run round the orbit the other way.</source>
        <translation>逆时针波的波峰沿相反方向绕轨道运动。</translation>
    </message>
    <message>
        <source>The spectrum bench</source>
        <translation>光谱台</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>气体</translation>
    </message>
    <message>
        <source>Light from</source>
        <translation>光来自</translation>
    </message>
    <message>
        <source>a hot gas (emission)</source>
        <translation>热气体（发射）</translation>
    </message>
    <message>
        <source>white light through a cool gas (absorption)</source>
        <translation>穿过冷气体的白光（吸收）</translation>
    </message>
    <message>
        <source>a hot solid</source>
        <translation>热固体</translation>
    </message>
    <message>
        <source>The cool gas&apos;s atoms in</source>
        <translation>冷气体的原子处于</translation>
    </message>
    <message>
        <source>n = 1 (all in the ground level)</source>
        <translation>n = 1（全部在基态）</translation>
    </message>
    <message>
        <source>n = 2 (as in a hot star&apos;s atmosphere)</source>
        <translation>n = 2（如在炽热恒星的大气中）</translation>
    </message>
    <message>
        <source>Wavelengths in air (from 200 nm)</source>
        <translation>空气中的波长（200 nm 起）</translation>
    </message>
    <message>
        <source>Range (nm)</source>
        <translation>范围（nm）</translation>
    </message>
    <message>
        <source>from</source>
        <translation>从</translation>
    </message>
    <message>
        <source>to</source>
        <translation>到</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Visible only</source>
        <translation>只看可见光</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Drag across the strip to zoom to that range; click a line, or choose it in the list, to see its jump.</source>
        <translation>在光谱带上拖动即可放大到该范围；点击一条谱线，或在列表中选择它，即可看到它的跃迁。</translation>
    </message>
    <message>
        <source>Lines (Up and Down choose, + and − zoom)</source>
        <translation>谱线（上、下键选择，+、− 键缩放）</translation>
    </message>
    <message>
        <source>Unknown sample</source>
        <translation>未知样品</translation>
    </message>
    <message>
        <source>It is</source>
        <translation>它是</translation>
    </message>
    <message>
        <source>choose a gas</source>
        <translation>选择气体</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>The spectrum: %1</source>
        <translation>光谱：%1</translation>
    </message>
    <message>
        <source>Fowler series</source>
        <translation>福勒系</translation>
    </message>
    <message>
        <source>Pickering series</source>
        <translation>皮克林系</translation>
    </message>
    <message>
        <source>%1 nm: n = %2 → %3</source>
        <translation>%1 nm：n = %2 → %3</translation>
    </message>
    <message>
        <source>photon of %1 eV</source>
        <translation>光子能量 %1 eV</translation>
    </message>
    <message>
        <source>A hot gas: bright lines on dark, drawn alike (this model gives no intensities).</source>
        <translation>热气体：暗背景上的亮线，画法相同（该模型不给出强度）。</translation>
    </message>
    <message>
        <source>White light through a cool gas with its atoms in n = %1: dark lines where it takes light out.</source>
        <translation>白光穿过原子处于 n = %1 的冷气体：在吸收光的地方出现暗线。</translation>
    </message>
    <message>
        <source>A hot solid: every colour, no lines.</source>
        <translation>热固体：所有颜色，没有谱线。</translation>
    </message>
    <message>
        <source>From %1 to %2 nm.</source>
        <translation>从 %1 到 %2 nm。</translation>
    </message>
    <message>
        <source>An unknown sample: compare its lines with the gases&apos; and name it.</source>
        <translation>未知样品：把它的谱线与各气体的谱线比较，并说出它的名称。</translation>
    </message>
    <message>
        <source>Wavelengths in air, from 200 nm up.</source>
        <translation>空气中的波长，200 nm 起。</translation>
    </message>
    <message>
        <source>Wavelengths in vacuum.</source>
        <translation>真空中的波长。</translation>
    </message>
    <message>
        <source>No line in this range.</source>
        <translation>此范围内没有谱线。</translation>
    </message>
    <message>
        <source>Right: the sample is %1.</source>
        <translation>正确：样品是%1。</translation>
    </message>
    <message>
        <source>Not %1: compare the sample&apos;s lines with the gases&apos; again; zoom in where two lie close.</source>
        <translation>不是%1：再把样品的谱线与各气体的比较一下；在两条谱线靠近处放大。</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) in view.</source>
        <translation>
            <numerusform>视图中有 %n 条谱线。</numerusform>
        </translation>
    </message>
    <message>
        <source>For teachers</source>
        <translation>教师用</translation>
    </message>
    <message>
        <source>Predict, then check</source>
        <translation>先预测，再检查</translation>
    </message>
    <message>
        <source>Print worksheet</source>
        <translation>打印练习单</translation>
    </message>
    <message>
        <source>Controls that are not obvious</source>
        <translation>不明显的操作</translation>
    </message>
    <message>
        <source>A double click on the picture, or P, shows the animation&apos;s period; Escape hides it.</source>
        <translation>双击图片或按 P 可显示动画的周期；按 Esc 隐藏。</translation>
    </message>
    <message>
        <source>In Explore, drag on the ring to move the cut; the Try this buttons set n and the laps in one click.</source>
        <translation>在 Explore 中，在环上拖动可移动切口；“试试这个”按钮一键设置 n 和圈数。</translation>
    </message>
    <message>
        <source>Every lesson keeps its settings in the address: share the link, and the class opens the same view.</source>
        <translation>每节课都把设置保存在地址里：分享链接，全班即可打开同一视图。</translation>
    </message>
    <message>
        <source>What the model leaves out</source>
        <translation>模型省略了什么</translation>
    </message>
    <message>
        <source>The ring is not to scale: the wave&apos;s height and the orbit&apos;s radius are drawn for the eye; the orbits to scale and the ladder are true to scale.</source>
        <translation>环不是按比例画的：波的高度和轨道半径是为了便于观看；按比例的轨道和能级阶梯则是按真实比例的。</translation>
    </message>
    <message>
        <source>No fine structure: hydrogen&apos;s Hα is 656.28 nm measured, 656.29 nm here.</source>
        <translation>没有精细结构：氢的 Hα 实测为 656.28 nm，这里为 656.29 nm。</translation>
    </message>
    <message>
        <source>No line intensities: every line is drawn alike.</source>
        <translation>没有谱线强度：所有谱线画法相同。</translation>
    </message>
    <message>
        <source>The orbit is Bohr&apos;s, not today&apos;s atom: the electron has no path, only places where it is more or less likely to be found.</source>
        <translation>轨道是玻尔的，不是今天的原子：电子没有路径，只有较可能或较不可能被找到的地方。</translation>
    </message>
    <message>
        <source>The standing wave is an equal mix of L = +nħ and −nħ; Bohr&apos;s L = nħ is its size.</source>
        <translation>驻波是 L = +nħ 与 −nħ 各半的混合；玻尔的 L = nħ 是其大小。</translation>
    </message>
    <message>
        <source>What students think, and where the views answer it</source>
        <translation>学生怎么想，以及各视图在哪里回答</translation>
    </message>
    <message>
        <source>The wave is the electron&apos;s path (University of Maryland Physics Education Research Group; Institute of Physics, IOP Spark): Two waves make one, with the mean of the square.</source>
        <translation>波是电子的路径（University of Maryland Physics Education Research Group；Institute of Physics, IOP Spark）：两列波合成一列，以及平方的平均值。</translation>
    </message>
    <message>
        <source>A bigger orbit has a shorter wavelength: Explore&apos;s ring to scale and the atom&apos;s numbers, where λ = 2πa₀n/Z grows with n.</source>
        <translation>轨道越大波长越短：Explore 中按比例的环和原子的数字，其中 λ = 2πa₀n/Z 随 n 增大。</translation>
    </message>
    <message>
        <source>The slit or the grating decides whether lines appear (Ivanjek, Shaffer, Planinic and McDermott): the spectrum bench, where only the source changes.</source>
        <translation>狭缝或光栅决定是否出现谱线（Ivanjek、Shaffer、Planinic 和 McDermott）：光谱台，在那里只改变光源。</translation>
    </message>
    <message>
        <source>A sequence for one or two lessons</source>
        <translation>一到两节课的顺序</translation>
    </message>
    <message>
        <source>The atom: the standing wave breathes in place.</source>
        <translation>原子：驻波在原处起伏。</translation>
    </message>
    <message>
        <source>Why n must be whole: n = 4, then 4.5 with 5 laps added.</source>
        <translation>为什么 n 必须是整数：先 n = 4，再 4.5 并叠加 5 圈。</translation>
    </message>
    <message>
        <source>Two waves make one: the two travelling waves and their sum.</source>
        <translation>两列波合成一列：两列行波及其和。</translation>
    </message>
    <message>
        <source>The numbers: radius, speed and energy, and the ladder.</source>
        <translation>数字：半径、速度和能量，以及能级阶梯。</translation>
    </message>
    <message>
        <source>The spectrum bench: hydrogen&apos;s light, emitted and absorbed.</source>
        <translation>光谱台：氢的光，发射与吸收。</translation>
    </message>
    <message>
        <source>Each lesson has questions to predict and check, and prints a worksheet; zelbrin-render worksheet writes the same sheets as PDF files.</source>
        <translation>每节课都有先预测后检查的问题，并可打印练习单；zelbrin-render worksheet 可把同样的练习单写成 PDF 文件。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>给我看</translation>
    </message>
    <message>
        <source>Here it is: %1</source>
        <translation>答案：%1</translation>
    </message>
    <message>
        <source>Right: %1</source>
        <translation>正确：%1</translation>
    </message>
    <message>
        <source>Not quite: %1</source>
        <translation>不太对：%1</translation>
    </message>
    <message>
        <source>The lessons cannot start: %1.</source>
        <translation>课程无法启动：%1。</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>课程</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>The link to this view is on the clipboard; as the page is a file here, it opens only on this computer.</source>
        <translation>此视图的链接已复制到剪贴板；由于此页面在这里是一个文件，该链接只能在这台电脑上打开。</translation>
    </message>
</context>
</TS>
