<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>zelbrin-scenes</name>
    <message>
        <source>allowed orbit</source>
        <extracomment>Explore: caption over the ring and the unrolled orbit when n is a whole number.</extracomment>
        <translation>مدار مسموح</translation>
    </message>
    <message>
        <source>not an allowed orbit</source>
        <extracomment>Explore: caption over the ring and the unrolled orbit when n is not whole.</extracomment>
        <translation>مدار غير مسموح</translation>
    </message>
    <message>
        <source>comes back in step: the wave joins itself</source>
        <extracomment>Explore: caption under the ring; the wave ends where it started.</extracomment>
        <translation>تعود متوافقة الطور: الموجة تنغلق على نفسها</translation>
    </message>
    <message>
        <source>comes back half a wavelength out of step</source>
        <extracomment>Explore: caption under the ring; the wave&apos;s end is half a wavelength from its start.</extracomment>
        <translation>تعود منزاحة بنصف طول موجي</translation>
    </message>
    <message>
        <source>comes back %1 of a wavelength out of step</source>
        <extracomment>Explore: caption under the ring. %1: a fraction of a wavelength, such as 0.25.</extracomment>
        <translation>تعود منزاحة بمقدار %1 من الطول الموجي</translation>
    </message>
    <message>
        <source>radius and height of the wave not to scale</source>
        <extracomment>Explore and Two waves: small note under the ring; the drawing is a model.</extracomment>
        <translation>نصف القطر وارتفاع الموجة ليسا بمقياس الرسم</translation>
    </message>
    <message>
        <source>model</source>
        <extracomment>No longer shown; kept for older catalogues. Heading of a picture&apos;s key.</extracomment>
        <translation>نموذج</translation>
    </message>
    <message numerus="yes">
        <source>mean of %n lap(s): %2 × one lap</source>
        <extracomment>Explore: caption in the mean&apos;s green. %n: the laps added up; %2: the mean&apos;s size against one lap, such as 0.33.</extracomment>
        <translation>
            <numerusform>متوسط %n لفّة: %2 × لفّة واحدة</numerusform>
            <numerusform>متوسط %n لفّة: %2 × لفّة واحدة</numerusform>
            <numerusform>متوسط %n لفّتين: %2 × لفّة واحدة</numerusform>
            <numerusform>متوسط %n لفّات: %2 × لفّة واحدة</numerusform>
            <numerusform>متوسط %n لفّة: %2 × لفّة واحدة</numerusform>
            <numerusform>متوسط %n لفّة: %2 × لفّة واحدة</numerusform>
        </translation>
    </message>
    <message>
        <source>2πr = n·λ: %1 nm = %2 × %3 nm</source>
        <extracomment>Explore: caption over the unrolled orbit of a whole n. %1: the orbit&apos;s length in nm; %2: n; %3: the wavelength in nm.</extracomment>
        <translation>2πr = n·λ: %1 nm = %2 × %3 nm</translation>
    </message>
    <message>
        <source>%1</source>
        <extracomment>A number alone: a wavelength&apos;s count under its bracket, an orbit&apos;s number on the to-scale picture, the zero of the marker&apos;s graph. Keep as %1.
----------
A number alone: an orbit&apos;s number on the to-scale picture. Keep as %1.</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 λ</source>
        <extracomment>Explore: under the last bracket of the unrolled orbit, the part of a wavelength left over. %1: such as 0.5.</extracomment>
        <translation>%1 λ</translation>
    </message>
    <message>
        <source>start</source>
        <extracomment>Explore: beside the unrolled wave&apos;s first end.</extracomment>
        <translation>البداية</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>Explore: beside the unrolled wave&apos;s last end.</extracomment>
        <translation>النهاية</translation>
    </message>
    <message>
        <source>hydrogen H (Z = 1)</source>
        <extracomment>The gas&apos;s name: the energy ladder&apos;s title, the spectrum&apos;s caption and the gas menus.</extracomment>
        <translation>الهيدروجين H (Z = 1)</translation>
    </message>
    <message>
        <source>helium ion He⁺ (Z = 2)</source>
        <extracomment>The ion&apos;s name: the energy ladder&apos;s title, the spectrum&apos;s caption and the gas menus.</extracomment>
        <translation>أيون الهيليوم He⁺ (Z = 2)</translation>
    </message>
    <message>
        <source>lithium ion Li²⁺ (Z = 3)</source>
        <extracomment>The ion&apos;s name: the energy ladder&apos;s title, the spectrum&apos;s caption and the gas menus.</extracomment>
        <translation>أيون الليثيوم Li²⁺ (Z = 3)</translation>
    </message>
    <message>
        <source>n = %1</source>
        <extracomment>An energy level&apos;s number beside its line on the ladder; also n in a picture&apos;s description and a question&apos;s choice. %1: n.</extracomment>
        <translation>n = %1</translation>
    </message>
    <message>
        <source>n = ∞</source>
        <extracomment>Energy ladder: the dashed top line, where the electron is free.</extracomment>
        <translation>n = ∞</translation>
    </message>
    <message>
        <source>%1 eV</source>
        <extracomment>Energy ladder: a level&apos;s energy beside its line. %1: in eV, negative, such as −13.606.</extracomment>
        <translation>%1 eV</translation>
    </message>
    <message>
        <source>H</source>
        <extracomment>No longer shown; kept for older catalogues. Hydrogen&apos;s chemical symbol.</extracomment>
        <translation>H</translation>
    </message>
    <message>
        <source>the top, magnified %1×</source>
        <extracomment>Energy ladder: under the inset that shows the crowded top levels larger. %1: the magnification, such as 4.5.</extracomment>
        <translation>‎%1× تكبير للقمة</translation>
    </message>
    <message>
        <source>n = %1 → %2: gives off a photon of %3 eV</source>
        <extracomment>Energy ladder: the jump picked, downwards. %1, %2: the levels; %3: the photon&apos;s energy in eV. The atom gives the photon off.</extracomment>
        <translation>n = %1 → %2: يُطلق فوتونًا طاقته ‎%3 eV</translation>
    </message>
    <message>
        <source>n = %1 → %2: takes in a photon of %3 eV</source>
        <extracomment>Energy ladder: the jump picked, upwards. %1, %2: the levels; %3: the photon&apos;s energy in eV. The atom takes the photon in.</extracomment>
        <translation>n = %1 → %2: يمتص فوتونًا طاقته ‎%3 eV</translation>
    </message>
    <message>
        <source>λ = %1 nm in vacuum</source>
        <extracomment>Energy ladder: the jump&apos;s light. %1: its wavelength in vacuum, nm.</extracomment>
        <translation>λ = ‎%1 nm في الفراغ</translation>
    </message>
    <message>
        <source>λ = %1 nm in air</source>
        <extracomment>Energy ladder: the jump&apos;s light. %1: its wavelength in air, nm.</extracomment>
        <translation>λ = ‎%1 nm في الهواء</translation>
    </message>
    <message>
        <source>Lyman series</source>
        <extracomment>A spectral series&apos; name (its lower level 1), under the jump&apos;s wavelengths.</extracomment>
        <translation>سلسلة لايمان</translation>
    </message>
    <message>
        <source>Balmer series</source>
        <extracomment>A spectral series&apos; name (its lower level 2), under the jump&apos;s wavelengths.</extracomment>
        <translation>سلسلة بالمر</translation>
    </message>
    <message>
        <source>Paschen series</source>
        <extracomment>A spectral series&apos; name (its lower level 3), under the jump&apos;s wavelengths.</extracomment>
        <translation>سلسلة باشن</translation>
    </message>
    <message>
        <source>Brackett series</source>
        <extracomment>A spectral series&apos; name (its lower level 4), under the jump&apos;s wavelengths.</extracomment>
        <translation>سلسلة براكيت</translation>
    </message>
    <message>
        <source>Pfund series</source>
        <extracomment>A spectral series&apos; name (its lower level 5), under the jump&apos;s wavelengths.</extracomment>
        <translation>سلسلة بفوند</translation>
    </message>
    <message>
        <source>Humphreys series</source>
        <extracomment>A spectral series&apos; name (its lower level 6), under the jump&apos;s wavelengths.</extracomment>
        <translation>سلسلة همفريز</translation>
    </message>
    <message>
        <source>ultraviolet</source>
        <extracomment>A region of the spectrum: beside the jump&apos;s colour swatch and over the spectrum strip.</extracomment>
        <translation>فوق البنفسجي</translation>
    </message>
    <message>
        <source>visible</source>
        <extracomment>A region of the spectrum: beside the jump&apos;s colour swatch and over the spectrum strip.</extracomment>
        <translation>مرئي</translation>
    </message>
    <message>
        <source>infrared</source>
        <extracomment>A region of the spectrum: beside the jump&apos;s colour swatch and over the spectrum strip.</extracomment>
        <translation>تحت الأحمر</translation>
    </message>
    <message>
        <source>%1 nm</source>
        <extracomment>A wavelength on an axis, a scale bar or a picked line. %1: nm.</extracomment>
        <translation>%1 nm</translation>
    </message>
    <message>
        <source>pick two levels to see the light of a jump</source>
        <extracomment>Energy ladder: where the jump&apos;s words go until two levels are picked.</extracomment>
        <translation>اختر مستويين لترى ضوء القفزة</translation>
    </message>
    <message>
        <source>the ring is not to scale; this is</source>
        <extracomment>No longer shown; kept for older catalogues. Title of the orbits to scale.</extracomment>
        <translation>الحلقة ليست بمقياس حقيقي، أما هذه فهي كذلك</translation>
    </message>
    <message>
        <source>n = %1: r = %2 nm, λ = 2πr/n = %3 nm</source>
        <extracomment>Orbits to scale: caption under the picture. %1: n; %2: the radius in nm; %3: the wavelength in nm.</extracomment>
        <translation>n = %1: r = %2 nm, λ = 2πr/n = %3 nm</translation>
    </message>
    <message>
        <source>the break</source>
        <extracomment>Explore: short label inside the ring next to the bar where the wave fails to join.</extracomment>
        <translation>موضع الانقطاع</translation>
    </message>
    <message>
        <source>joins here — wherever you cut</source>
        <extracomment>Explore: note under the orbit&apos;s caption for a whole n, in the cut&apos;s colour: the cut can be anywhere.</extracomment>
        <translation>تنغلق هنا — أينما قطعت</translation>
    </message>
    <message>
        <source>λ = %1 µm in vacuum</source>
        <extracomment>Energy ladder: the jump&apos;s light from 1000 nm on. %1: its wavelength in vacuum, µm.</extracomment>
        <translation>λ = ‎%1 µm في الفراغ</translation>
    </message>
    <message>
        <source>λ = %1 µm in air</source>
        <extracomment>Energy ladder: the jump&apos;s light from 1000 nm on. %1: its wavelength in air, µm.</extracomment>
        <translation>λ = ‎%1 µm في الهواء</translation>
    </message>
    <message>
        <source>the wave</source>
        <extracomment>A picture&apos;s key, beside a short line in the wave&apos;s colour.</extracomment>
        <translation>الموجة</translation>
    </message>
    <message>
        <source>the orbit</source>
        <extracomment>A picture&apos;s key, beside a short line in the orbit&apos;s colour.</extracomment>
        <translation>المدار</translation>
    </message>
    <message>
        <source>the orbit, dashed: not allowed</source>
        <extracomment>A picture&apos;s key, beside a short dashed line: the orbit when n is not whole.</extracomment>
        <translation>المدار، متقطّعًا: غير مسموح</translation>
    </message>
    <message>
        <source>further laps, fading</source>
        <extracomment>Explore&apos;s key: the laps after the first, drawn fainter each time round.</extracomment>
        <translation>لفّات أخرى، تبهت تدريجيًا</translation>
    </message>
    <message>
        <source>their mean</source>
        <extracomment>Explore&apos;s key, beside a green line: the mean of the laps.</extracomment>
        <translation>متوسطها</translation>
    </message>
    <message>
        <source>where the start would go on</source>
        <extracomment>Explore&apos;s key, beside a faint dashed line after the unrolled wave&apos;s end: where its start would continue.</extracomment>
        <translation>حيث كانت البداية ستستمر</translation>
    </message>
    <message>
        <source>nodes</source>
        <extracomment>A picture&apos;s key, beside a small filled dot: the wave&apos;s nodes (where it is always zero).</extracomment>
        <translation>العقد</translation>
    </message>
    <message>
        <source>start and end</source>
        <extracomment>Explore&apos;s key, beside a small ring: the unrolled wave&apos;s two ends.</extracomment>
        <translation>البداية والنهاية</translation>
    </message>
    <message>
        <source>one wavelength λ</source>
        <extracomment>Explore&apos;s key, beside a bracket under the unrolled orbit.</extracomment>
        <translation>طول موجي واحد λ</translation>
    </message>
    <message>
        <source>the break at the cut</source>
        <extracomment>A picture&apos;s key, beside a thick line in the cut&apos;s colour: the bar where the wave fails to join.</extracomment>
        <translation>موضع الانقطاع عند القطع</translation>
    </message>
    <message>
        <source>the cut</source>
        <extracomment>A picture&apos;s key, beside a line in the cut&apos;s colour: where the whole wave is cut, for it joins anywhere.</extracomment>
        <translation>موضع القطع</translation>
    </message>
    <message>
        <source>the level n</source>
        <extracomment>Energy ladder&apos;s key, beside a thick line in the wave&apos;s colour: the level of the n chosen.</extracomment>
        <translation>المستوى n</translation>
    </message>
    <message>
        <source>the keys&apos; level</source>
        <extracomment>Energy ladder&apos;s key, beside a dashed frame: the level the keyboard is on.</extracomment>
        <translation>مستوى مفاتيح الأسهم</translation>
    </message>
    <message>
        <source>the waves&apos; height out from the orbit</source>
        <extracomment>Two waves: caption over the pictures in the look that draws the waves&apos; heights.</extracomment>
        <translation>ارتفاع الموجتين مرسومًا من المدار</translation>
    </message>
    <message>
        <source>the wave&apos;s sign and size as a colour</source>
        <extracomment>Two waves: caption over the pictures in the look that colours a ring by the wave&apos;s sign and size.</extracomment>
        <translation>إشارة الموجة ومقدارها لونًا</translation>
    </message>
    <message>
        <source>the square&apos;s mean over a period</source>
        <extracomment>Two waves: caption over the pictures in the look that shows the mean of the square over a period.</extracomment>
        <translation>متوسط المربّع خلال دورة</translation>
    </message>
    <message>
        <source>their sum stands still: its nodes never move</source>
        <extracomment>Two waves: caption; a whole n, both waves and their sum shown.</extracomment>
        <translation>مجموعهما ثابت في مكانه: عقده لا تتحرك أبدًا</translation>
    </message>
    <message>
        <source>each wave breaks at the cut: their sum cannot stand</source>
        <extracomment>Two waves: caption for a non-whole n: each wave jumps at the cut, so their sum is no standing wave.</extracomment>
        <translation>كل موجة تنقطع عند موضع القطع: مجموعهما لا يمكن أن يثبت</translation>
    </message>
    <message>
        <source>one wave alone runs round: its crests move on</source>
        <extracomment>Two waves: caption when one travelling wave is shown alone.</extracomment>
        <translation>موجة وحدها تدور: قممها تتقدّم</translation>
    </message>
    <message>
        <source>running clockwise, half the height</source>
        <extracomment>Two waves&apos; key, beside an orange line: the wave that runs clockwise, half the standing wave&apos;s height.</extracomment>
        <translation>تدور مع عقارب الساعة، بنصف الارتفاع</translation>
    </message>
    <message>
        <source>running anticlockwise, half the height</source>
        <extracomment>Two waves&apos; key, beside a dashed blue line: the wave that runs anticlockwise.</extracomment>
        <translation>تدور عكس عقارب الساعة، بنصف الارتفاع</translation>
    </message>
    <message>
        <source>their sum: the standing wave</source>
        <extracomment>Two waves&apos; key, beside a thick line in the wave&apos;s colour.</extracomment>
        <translation>مجموعهما: الموجة الواقفة</translation>
    </message>
    <message>
        <source>the marker</source>
        <extracomment>Two waves&apos; key, beside a line: the marker, a fixed angle the trace follows.</extracomment>
        <translation>العلامة</translation>
    </message>
    <message>
        <source>outwards</source>
        <extracomment>Two waves&apos; key in the signed-brightness look: the colour where the wave is outside the orbit.</extracomment>
        <translation>إلى الخارج</translation>
    </message>
    <message>
        <source>inwards</source>
        <extracomment>Two waves&apos; key in the signed-brightness look: the colour where the wave is inside the orbit.</extracomment>
        <translation>إلى الداخل</translation>
    </message>
    <message>
        <source>outer ring: clockwise</source>
        <extracomment>Two waves&apos; key: the ring outside the orbit shows the clockwise wave.</extracomment>
        <translation>الحلقة الخارجية: مع عقارب الساعة</translation>
    </message>
    <message>
        <source>on the orbit: their sum</source>
        <extracomment>Two waves&apos; key: the ring on the orbit shows their sum.</extracomment>
        <translation>على المدار: مجموعهما</translation>
    </message>
    <message>
        <source>inner ring: anticlockwise</source>
        <extracomment>Two waves&apos; key: the ring inside the orbit shows the anticlockwise wave.</extracomment>
        <translation>الحلقة الداخلية: عكس عقارب الساعة</translation>
    </message>
    <message>
        <source>bright: found often; dark: never</source>
        <extracomment>Two waves&apos; key in the mean-square look: bright where a measurement often finds the electron, dark where never.</extracomment>
        <translation>ساطع: يوجد كثيرًا؛ معتم: لا يوجد أبدًا</translation>
    </message>
    <message>
        <source>the marker over one period</source>
        <extracomment>Two waves: title over the small graph of the wave&apos;s height at the marker over one period.</extracomment>
        <translation>العلامة خلال دورة</translation>
    </message>
    <message>
        <source>deuterium D (Z = 1)</source>
        <extracomment>The gas&apos;s name: the spectrum&apos;s caption, the energy ladder&apos;s title and the gas menus.</extracomment>
        <translation>الديوتيريوم D ‏(Z = 1)</translation>
    </message>
    <message>
        <source>unknown sample</source>
        <extracomment>Spectrum bench: caption of the sample strip whose gas the class must name.</extracomment>
        <translation>عينة مجهولة</translation>
    </message>
    <message>
        <source>a hot gas: bright lines on dark</source>
        <extracomment>Spectrum bench: caption of the emission strip, drawn dark.</extracomment>
        <translation>غاز ساخن: خطوط ساطعة على خلفية معتمة</translation>
    </message>
    <message>
        <source>white light through a cool gas, its atoms in n = %1: dark lines</source>
        <extracomment>Spectrum bench: caption of the absorption strip. %1: the level the gas&apos;s atoms are in, 1 or 2.</extracomment>
        <translation>ضوء أبيض عبر غاز بارد، ذراته في n = %1: خطوط معتمة</translation>
    </message>
    <message>
        <source>a hot solid: a continuous spectrum, no lines</source>
        <extracomment>Spectrum bench: caption of the continuous strip.</extracomment>
        <translation>جسم صلب ساخن: طيف متصل بلا خطوط</translation>
    </message>
    <message>
        <source>wavelength in vacuum, in nm</source>
        <extracomment>Spectrum bench: the axis&apos;s unit, at the top right.</extracomment>
        <translation>الطول الموجي في الفراغ، بوحدة nm</translation>
    </message>
    <message>
        <source>wavelength in air (in vacuum below 200 nm), in nm</source>
        <extracomment>Spectrum bench: the axis&apos;s unit, at the top right, when air wavelengths are shown.</extracomment>
        <translation>الطول الموجي في الهواء (وفي الفراغ دون ‎200 nm‎)، بوحدة nm</translation>
    </message>
    <message>
        <source>all lines drawn alike: this model gives no intensities</source>
        <extracomment>Spectrum bench: note under the strip.</extracomment>
        <translation>كل الخطوط مرسومة متماثلة: هذا النموذج لا يعطي شدّات</translation>
    </message>
    <message>
        <source>How many nodes does the wave have at n = %1?</source>
        <extracomment>Question (Explore). %1: n, whole.</extracomment>
        <translation>كم عقدة للموجة عند n = %1؟</translation>
    </message>
    <message>
        <source>%1 nodes: two for each wavelength, 2n.</source>
        <extracomment>Worked answer. %1: the number of nodes.</extracomment>
        <translation>%1 عقدة: اثنتان لكل طول موجي، 2n.</translation>
    </message>
    <message>
        <source>What is the mean of %1 laps at n = %2, as a share of one lap?</source>
        <extracomment>Question (Explore). %1: the number of laps; %2: n.</extracomment>
        <translation>كم متوسط %1 لفّات عند n = %2، كجزء من لفّة واحدة؟</translation>
    </message>
    <message>
        <source>|sin(πnK) / (K·sin πn)| = %1 of one lap.</source>
        <extracomment>Worked answer; K is the number of laps. %1: the mean, such as 0.33.</extracomment>
        <translation>|sin(πnK) / (K·sin πn)| = %1 من لفّة واحدة.</translation>
    </message>
    <message>
        <source>How far out of step, in wavelengths, does the wave come back at n = %1?</source>
        <extracomment>Question (Explore). %1: n, not whole.</extracomment>
        <translation>بكم طولًا موجيًا تعود الموجة خارج الطور عند n = %1؟</translation>
    </message>
    <message>
        <source>%1 of a wavelength: n less the nearest whole number.</source>
        <extracomment>Worked answer. %1: a fraction of a wavelength.</extracomment>
        <translation>%1 من طول موجي: n ناقص أقرب عدد صحيح.</translation>
    </message>
    <message>
        <source>Which n makes the mean of %1 laps vanish?</source>
        <extracomment>Question with choices (Explore). %1: the number of laps.</extracomment>
        <translation>أي n يجعل متوسط %1 لفّات ينعدم (يساوي صفرًا)؟</translation>
    </message>
    <message>
        <source>n = %1: n·K is whole while n is not, so the laps cancel.</source>
        <extracomment>Worked answer; K is the number of laps. %1: n.</extracomment>
        <translation>عند n = %1 يكون n·K عددًا صحيحًا وn ليس كذلك، فتُلغي اللفّات بعضها.</translation>
    </message>
    <message>
        <source>×%1: λ = 2πa₀n/Z grows as n, while the drawn one shrinks.</source>
        <extracomment>Worked answer. %1: the factor; the drawn wavelength is the one on the ring of fixed size.</extracomment>
        <translation>‏×%1: ‎λ = 2πa₀n/Z‎ يزداد مع n، بينما يصغر الطول الموجي المرسوم.</translation>
    </message>
    <message>
        <source>What is the radius of hydrogen&apos;s orbit n = %1, in nm?</source>
        <extracomment>Question (the atom&apos;s numbers). %1: n.</extracomment>
        <translation>كم نصف قطر مدار الهيدروجين n = %1، بوحدة nm؟</translation>
    </message>
    <message>
        <source>r = n²a₀/Z = %1 nm.</source>
        <extracomment>Worked answer. %1: the radius in nm.</extracomment>
        <translation>r = n²a₀/Z = %1 nm.</translation>
    </message>
    <message>
        <source>What is the energy of level %1 of the helium ion He⁺, in eV?</source>
        <extracomment>Question (the atom&apos;s numbers). %1: the level.</extracomment>
        <translation>كم طاقة المستوى %1 لأيون الهيليوم ‎He⁺‎، بوحدة eV؟</translation>
    </message>
    <message>
        <source>E = −13.606 eV × Z²/n² = %1 eV: the same as hydrogen&apos;s ground level.</source>
        <extracomment>Worked answer. %1: the energy in eV.</extracomment>
        <translation>E = −13.606 eV × Z²/n² = %1 eV: مثل المستوى الأرضي للهيدروجين.</translation>
    </message>
    <message>
        <source>%1°: the nodes lie at (2k + 1)·180°/2n.</source>
        <extracomment>Worked answer. %1: the angle in degrees.</extracomment>
        <translation>%1°: تقع العقد عند ⁦(2k + 1)·180°/2n⁩.</translation>
    </message>
    <message>
        <source>Which jump of hydrogen gives light of %1 nm in air?</source>
        <extracomment>Question with choices (Spectrum bench). %1: a wavelength in nm.</extracomment>
        <translation>أي قفزة للهيدروجين تعطي ضوءًا طوله ‎%1 nm‎ في الهواء؟</translation>
    </message>
    <message>
        <source>n = %1 → %2: %3 nm in air.</source>
        <extracomment>Worked answer. %1, %2: the levels; %3: the wavelength in nm.</extracomment>
        <translation>n = %1 → %2: %3 nm في الهواء.</translation>
    </message>
    <message>
        <source>How many visible lines does a cool hydrogen gas with its atoms in n = 1 take out of white light?</source>
        <extracomment>Question (Spectrum bench).</extracomment>
        <translation>كم خطًا مرئيًا يأخذ غاز هيدروجين بارد ذراته في n = 1 من الضوء الأبيض؟</translation>
    </message>
    <message>
        <source>%1: its lines are Lyman&apos;s, all in the ultraviolet.</source>
        <extracomment>Worked answer. %1: the number of lines, 0.</extracomment>
        <translation>%1: خطوطه خطوط لايمان، كلها في المنطقة فوق البنفسجية.</translation>
    </message>
    <message>
        <source>By how many nm is deuterium&apos;s Hα shorter than hydrogen&apos;s, in air?</source>
        <extracomment>Question (Spectrum bench). Hα is the line of the jump 3 → 2.</extracomment>
        <translation>بكم nm يقصر خط Hα للديوتيريوم عن خط الهيدروجين، في الهواء؟</translation>
    </message>
    <message>
        <source>%1 nm: the heavier deuteron recoils less.</source>
        <extracomment>Worked answer. %1: the shift in nm. The deuteron is deuterium&apos;s nucleus.</extracomment>
        <translation>%1 nm: الديوترون الأثقل يرتد أقل.</translation>
    </message>
    <message>
        <source>Which line of the helium ion He⁺ lies within 0.3 nm of hydrogen&apos;s Hα?</source>
        <extracomment>Question with choices (Spectrum bench).</extracomment>
        <translation>أي خط لأيون الهيليوم ‎He⁺‎ يقع على بعد أقل من ‎0.3 nm‎ من خط Hα للهيدروجين؟</translation>
    </message>
    <message>
        <source>n = %1 → %2 of He⁺, at %3 nm in air.</source>
        <extracomment>Worked answer. %1, %2: the levels; %3: the wavelength in nm.</extracomment>
        <translation>‏n = %1 → %2 لأيون ‎He⁺‎، عند ‎%3 nm‎ في الهواء.</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <extracomment>A choice of a question: a jump between two levels. %1: upper; %2: lower.</extracomment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Worksheet: why n must be whole</source>
        <extracomment>Title of a printed worksheet, and of the lesson&apos;s sheet in the page.</extracomment>
        <translation>ورقة عمل: لماذا يجب أن يكون n عددًا صحيحًا</translation>
    </message>
    <message>
        <source>Worksheet: two waves make one</source>
        <extracomment>Title of a printed worksheet, and of the lesson&apos;s sheet in the page.</extracomment>
        <translation>ورقة عمل: موجتان تصنعان موجة واحدة</translation>
    </message>
    <message>
        <source>Worksheet: the spectrum bench</source>
        <extracomment>Title of a printed worksheet, and of the lesson&apos;s sheet in the page.</extracomment>
        <translation>ورقة عمل: منضدة الأطياف</translation>
    </message>
    <message>
        <source>Worksheet: the atom&apos;s numbers</source>
        <extracomment>Title of a printed worksheet, and of the lesson&apos;s sheet in the page.</extracomment>
        <translation>ورقة عمل: مقادير الذرة</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Worksheet: before a line where the student writes their name.</extracomment>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Predict first, then check in the program.</source>
        <extracomment>Worksheet: over the questions.</extracomment>
        <translation>توقّع أولًا، ثم تحقّق في البرنامج.</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>Worksheet: added to the title of the sheet with the worked answers.</extracomment>
        <translation>الإجابات</translation>
    </message>
    <message>
        <source>the atom&apos;s jump</source>
        <extracomment>Energy ladder&apos;s key, beside an arrow: the atom jumps between two levels (the photon carries the energy).</extracomment>
        <translation>قفزة الذرة</translation>
    </message>
    <message>
        <source>By what factor does the electron&apos;s wavelength in hydrogen grow from n = %1 to n = %2?</source>
        <extracomment>Question (the atom&apos;s numbers): the electron wave&apos;s wavelength, not the light&apos;s. %1, %2: two levels.</extracomment>
        <translation>بأي عامل يزداد الطول الموجي للإلكترون في ذرة الهيدروجين من n = %1 إلى n = %2؟</translation>
    </message>
    <message>
        <source>At n = %1, at what angle from 3 o&apos;clock (the marker&apos;s 0°), in degrees, is the first node?</source>
        <extracomment>Question (Two waves): the angle runs clockwise from 3 o&apos;clock, where the marker&apos;s slider starts. %1: n.</extracomment>
        <translation>عند n = %1، عند أي زاوية بالدرجات، مقيسةً من اتجاه الساعة الثالثة (0° للعلامة)، تقع أول عقدة؟</translation>
    </message>
    <message>
        <source>The standing wave is A high, so each travelling wave is A/2. What is the mean square of one travelling wave over a period, in units of A²?</source>
        <extracomment>Question (Two waves): A is the standing wave&apos;s height; each travelling wave is half of it.</extracomment>
        <translation>ارتفاع الموجة الواقفة A، فارتفاع كل موجة سائرة A/2. كم متوسط مربّع موجة سائرة واحدة خلال دورة، بوحدات A²؟</translation>
    </message>
    <message>
        <source>(½)²·½ = %1, the same all round: an even ring, not a path. The mean pictures a classical wave; a stationary state&apos;s |ψ|² does not breathe.</source>
        <extracomment>Worked answer. %1: the mean square, 0.125. |ψ|² is the square of the wave function.</extracomment>
        <translation>⁦(½)²·½ = %1⁩، متساوٍ في كل مكان: حلقة متساوية، لا مسار. هذا المتوسط يمثّل موجة كلاسيكية؛ أما ⁦|ψ|²⁩ لحالة مستقرة فلا يتنفّس.</translation>
    </message>
    <message>
        <source>What angular momentum, in ħ, does the clockwise wave carry at n = %1? Count anticlockwise, as you see it, as positive.</source>
        <extracomment>Question (Two waves). %1: n. The usual sign: anticlockwise as the viewer sees it is positive.</extracomment>
        <translation>ما الزخم الزاوي، بوحدة ħ، الذي تحمله الموجة الدائرة مع عقارب الساعة عند n = %1؟ اعتبر الاتجاه المعاكس لعقارب الساعة، كما تراه، موجبًا.</translation>
    </message>
    <message>
        <source>L = %1ħ: seen from the front, with the axis towards you, clockwise is negative; the anticlockwise wave carries the opposite.</source>
        <extracomment>Worked answer. %1: L in ħ with its sign, such as −4.</extracomment>
        <translation>‏L = %1ħ: من الأمام، والمحور متجه نحوك، يكون اتجاه عقارب الساعة سالبًا؛ والموجة الدائرة عكس عقارب الساعة تحمل الزخم المعاكس.</translation>
    </message>
    <message>
        <source>2πr = n·λ holds only for whole n: no orbit has n = %1</source>
        <extracomment>Explore: caption over the unrolled orbit when n is not whole (no real orbit, so no size in nm). %1: n.</extracomment>
        <translation>‏2πr = n·λ لا تصح إلا لعدد n صحيح: لا يوجد مدار فيه n = %1</translation>
    </message>
    <message>
        <source>orbit to scale (r grows as n²); the wave&apos;s height is not</source>
        <extracomment>Explore: small note under the ring and the unrolled orbit when they are drawn to scale.</extracomment>
        <translation>المدار بمقياس الرسم (r يزداد مع n²)؛ ارتفاع الموجة ليس كذلك</translation>
    </message>
    <message numerus="yes">
        <source>%n lap(s) of the wave</source>
        <extracomment>Read by screen readers only (the picture&apos;s description). %n: the laps drawn.</extracomment>
        <translation>
            <numerusform>لا لفّات من الموجة</numerusform>
            <numerusform>لفّة واحدة من الموجة</numerusform>
            <numerusform>لفّتان من الموجة</numerusform>
            <numerusform>%n لفّات من الموجة</numerusform>
            <numerusform>%n لفّة من الموجة</numerusform>
            <numerusform>%n لفّة من الموجة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n node(s)</source>
        <extracomment>Read by screen readers only (the picture&apos;s description). %n: the wave&apos;s nodes.</extracomment>
        <translation>
            <numerusform>لا عقد</numerusform>
            <numerusform>عقدة واحدة</numerusform>
            <numerusform>عقدتان</numerusform>
            <numerusform>%n عقد</numerusform>
            <numerusform>%n عقدة</numerusform>
            <numerusform>%n عقدة</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 % unrolled</source>
        <extracomment>Read by screen readers only: how far the ring is opened into a line. %1: per cent, 0 to 100.</extracomment>
        <translation>مفرودة بنسبة %1 بالمئة</translation>
    </message>
    <message>
        <source>the marker at %1°</source>
        <extracomment>Read by screen readers only (Two waves). %1: the marker&apos;s angle in degrees.</extracomment>
        <translation>العلامة عند %1°</translation>
    </message>
    <message>
        <source>each wave&apos;s height at the marker</source>
        <extracomment>Two waves&apos; key, beside a dot: the coloured dots where the marker crosses each wave.</extracomment>
        <translation>ارتفاع كل موجة عند العلامة</translation>
    </message>
    <message>
        <source>time 0</source>
        <extracomment>Two waves: under the left end of the small graph of the height at the marker.</extracomment>
        <translation>الزمن 0</translation>
    </message>
    <message>
        <source>one period later</source>
        <extracomment>Two waves: under the right end of the same graph, one period after its left end.</extracomment>
        <translation>بعد دورة واحدة</translation>
    </message>
    <message>
        <source>the breathing pictures a classical wave: a stationary state&apos;s |ψ|² does not breathe</source>
        <extracomment>Two waves: note in the mean-square look. |ψ|² is the square of the wave function; a stationary state&apos;s is constant in time.</extracomment>
        <translation>التنفّس يمثّل موجة كلاسيكية: ⁦|ψ|²⁩ لحالة مستقرة لا يتنفّس</translation>
    </message>
    <message>
        <source>hydrogen&apos;s levels</source>
        <extracomment>Energy ladder of He⁺ or Li²⁺: under the short grey ticks at hydrogen&apos;s levels, for comparison.</extracomment>
        <translation>مستويات الهيدروجين</translation>
    </message>
    <message>
        <source>a hot gas: light only at its lines</source>
        <extracomment>Spectrum bench: caption of the emission strip when it is drawn on white (projector, paper).</extracomment>
        <translation>غاز ساخن: ضوء عند خطوطه فقط</translation>
    </message>
    <message>
        <source>orbits n = 1 to %1 at their true sizes</source>
        <extracomment>Orbits to scale: title. %1: the largest n drawn.</extracomment>
        <translation>المدارات من n = 1 إلى %1 بأحجامها الحقيقية</translation>
    </message>
    <message>
        <source>+%1ħ is right too with the axis into the screen, the way the program&apos;s angles run (clockwise).</source>
        <extracomment>A second right answer, with the other sign convention. %1: n.</extracomment>
        <translation>‏+%1ħ صحيح أيضًا إذا كان المحور متجهًا إلى داخل الشاشة، كما تسير زوايا البرنامج (مع عقارب الساعة).</translation>
    </message>
    <message>
        <source>Why n must be whole</source>
        <translation>لماذا يجب أن يكون n عددًا صحيحًا</translation>
    </message>
    <message>
        <source>The atom&apos;s numbers</source>
        <translation>أرقام الذرة</translation>
    </message>
    <message>
        <source>Two waves make one</source>
        <translation>موجتان تصنعان موجة واحدة</translation>
    </message>
    <message>
        <source>The spectrum bench</source>
        <translation>منصة الطيف</translation>
    </message>
    <message>
        <source>Quantum number n</source>
        <translation>العدد الكمي n</translation>
    </message>
    <message>
        <source>the wavelengths that fit round the orbit</source>
        <translation>عدد الأطوال الموجية التي تتسع لها المدار</translation>
    </message>
    <message>
        <source>Cut θ₀</source>
        <translation>القطع θ₀</translation>
    </message>
    <message>
        <source>where the wave starts, in degrees clockwise from the right of the centre</source>
        <translation>حيث تبدأ الموجة، بالدرجات باتجاه عقارب الساعة من يمين المركز</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>الدورات</translation>
    </message>
    <message>
        <source>the laps drawn round the orbit</source>
        <translation>الدورات المرسومة حول المدار</translation>
    </message>
    <message>
        <source>Mean of the laps</source>
        <translation>متوسط الدورات</translation>
    </message>
    <message>
        <source>also draw the mean of the laps</source>
        <translation>ارسم أيضًا متوسط الدورات</translation>
    </message>
    <message>
        <source>Unroll</source>
        <translation>الفرد</translation>
    </message>
    <message>
        <source>how far the orbit is laid straight, 0 the ring and 1 a straight line</source>
        <translation>مقدار فرد المدار مستقيمًا، 0 الحلقة و1 خط مستقيم</translation>
    </message>
    <message>
        <source>Nuclear charge Z</source>
        <translation>الشحنة النووية Z</translation>
    </message>
    <message>
        <source>the atom: 1 hydrogen, 2 the helium ion He⁺, 3 the lithium ion Li²⁺</source>
        <translation>الذرة: 1 الهيدروجين، 2 أيون الهيليوم He⁺، 3 أيون الليثيوم Li²⁺</translation>
    </message>
    <message>
        <source>Ring to scale</source>
        <translation>الحلقة بمقياس حقيقي</translation>
    </message>
    <message>
        <source>the ring&apos;s radius follows n², as the orbit&apos;s does</source>
        <translation>نصف قطر الحلقة يتبع n²، كما يتبعه نصف قطر المدار</translation>
    </message>
    <message>
        <source>Energy ladder</source>
        <translation>سلّم الطاقة</translation>
    </message>
    <message>
        <source>show the energy levels with the light of a jump</source>
        <translation>اعرض مستويات الطاقة مع ضوء قفزة</translation>
    </message>
    <message>
        <source>Jump from level</source>
        <translation>القفز من المستوى</translation>
    </message>
    <message>
        <source>the level the electron jumps from</source>
        <translation>المستوى الذي يقفز منه الإلكترون</translation>
    </message>
    <message>
        <source>Jump to level</source>
        <translation>القفز إلى المستوى</translation>
    </message>
    <message>
        <source>the level the electron jumps to</source>
        <translation>المستوى الذي يقفز إليه الإلكترون</translation>
    </message>
    <message>
        <source>Level n</source>
        <translation>المستوى n</translation>
    </message>
    <message>
        <source>the level and the orbit shown in the wave&apos;s colour</source>
        <translation>المستوى والمدار المعروضان بلون الموجة</translation>
    </message>
    <message>
        <source>Level under the keys</source>
        <translation>المستوى تحت المفاتيح</translation>
    </message>
    <message>
        <source>the level the arrow keys are on</source>
        <translation>المستوى الذي تقف عليه مفاتيح الأسهم</translation>
    </message>
    <message>
        <source>Waves shown</source>
        <translation>الموجات المعروضة</translation>
    </message>
    <message>
        <source>the waves drawn, listed with commas</source>
        <translation>الموجات المرسومة، مفصولة بفواصل</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>طريقة الرسم</translation>
    </message>
    <message>
        <source>how the waves are drawn</source>
        <translation>كيف تُرسم الموجات</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>العلامة</translation>
    </message>
    <message>
        <source>the marker&apos;s angle, in degrees clockwise from the cut</source>
        <translation>زاوية العلامة، بالدرجات باتجاه عقارب الساعة من القطع</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>الغاز</translation>
    </message>
    <message>
        <source>the gas whose light is shown</source>
        <translation>الغاز الذي يُعرض ضوؤه</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>المصدر</translation>
    </message>
    <message>
        <source>where the light comes from</source>
        <translation>من أين يأتي الضوء</translation>
    </message>
    <message>
        <source>Atoms in level</source>
        <translation>الذرات في المستوى</translation>
    </message>
    <message>
        <source>the level a cool gas&apos;s atoms are in</source>
        <translation>المستوى الذي توجد فيه ذرات غاز بارد</translation>
    </message>
    <message>
        <source>Wavelengths in air</source>
        <translation>الأطوال الموجية في الهواء</translation>
    </message>
    <message>
        <source>wavelengths in air from 200 nm up, in vacuum below</source>
        <translation>الأطوال الموجية في الهواء من 200 nm فما فوق، وفي الفراغ دونها</translation>
    </message>
    <message>
        <source>From (nm)</source>
        <translation>من (nm)</translation>
    </message>
    <message>
        <source>the shortest wavelength shown, in nm</source>
        <translation>أقصر طول موجي معروض، بالنانومتر</translation>
    </message>
    <message>
        <source>To (nm)</source>
        <translation>إلى (nm)</translation>
    </message>
    <message>
        <source>the longest wavelength shown, in nm</source>
        <translation>أطول طول موجي معروض، بالنانومتر</translation>
    </message>
    <message>
        <source>Picked line&apos;s upper level</source>
        <translation>المستوى الأعلى للخط المختار</translation>
    </message>
    <message>
        <source>the upper level of the line picked on the strip</source>
        <translation>المستوى الأعلى للخط المختار على الشريط</translation>
    </message>
    <message>
        <source>Picked line&apos;s lower level</source>
        <translation>المستوى الأدنى للخط المختار</translation>
    </message>
    <message>
        <source>the lower level of the line picked on the strip</source>
        <translation>المستوى الأدنى للخط المختار على الشريط</translation>
    </message>
    <message>
        <source>Gas named</source>
        <translation>الغاز مسمّى</translation>
    </message>
    <message>
        <source>name the gas on the strip; an unknown sample is not named</source>
        <translation>سمِّ الغاز على الشريط؛ العيّنة المجهولة لا تُسمّى</translation>
    </message>
    <message>
        <source>emission: a hot gas</source>
        <translation>الانبعاث: غاز ساخن</translation>
    </message>
    <message>
        <source>absorption: white light through a cool gas</source>
        <translation>الامتصاص: ضوء أبيض يمر عبر غاز بارد</translation>
    </message>
    <message>
        <source>continuous: a hot solid</source>
        <translation>متصل: جسم صلب ساخن</translation>
    </message>
    <message>
        <source>%1 and %2 go together: give both or neither</source>
        <translation>‎%1‎ و‎%2‎ متلازمان: أعطِ كليهما أو لا شيء منهما</translation>
    </message>
    <message>
        <source>%1 and %2 must be two different levels, not both %3</source>
        <translation>يجب أن يكون ‎%1‎ و‎%2‎ مستويين مختلفين، لا كلاهما %3</translation>
    </message>
    <message>
        <source>%2 must be at least %3 nm above %1, not %4 and %5</source>
        <translation>يجب أن يزيد ‎%2‎ على ‎%1‎ بمقدار %3 nm على الأقل، لا %4 و%5</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1s</translation>
    </message>
    <message>
        <source>%1p</source>
        <translation>%1p</translation>
    </message>
    <message>
        <source>%1d</source>
        <translation>%1d</translation>
    </message>
    <message>
        <source>%1f</source>
        <translation>%1f</translation>
    </message>
    <message>
        <source>%1g</source>
        <translation>%1g</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1h</translation>
    </message>
    <message>
        <source>%1i</source>
        <translation>%1i</translation>
    </message>
    <message>
        <source>%1k</source>
        <translation>%1k</translation>
    </message>
    <message>
        <source>%1l</source>
        <translation>%1l</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1m</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <source>f</source>
        <translation>f</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>i</source>
        <translation>i</translation>
    </message>
    <message>
        <source>k</source>
        <translation>k</translation>
    </message>
    <message>
        <source>l</source>
        <translation>l</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>free</source>
        <translation>حر</translation>
    </message>
    <message numerus="yes">
        <source>n = %n: %n whole wavelength(s) round the orbit</source>
        <translation>
            <numerusform>n = %n: %n طول موجي كامل حول المدار</numerusform>
            <numerusform>n = %n: %n طول موجي كامل حول المدار</numerusform>
            <numerusform>n = %n: %n طولان موجيان كاملان حول المدار</numerusform>
            <numerusform>n = %n: %n أطوال موجية كاملة حول المدار</numerusform>
            <numerusform>n = %n: %n طولًا موجيًا كاملًا حول المدار</numerusform>
            <numerusform>n = %n: %n طول موجي كامل حول المدار</numerusform>
        </translation>
    </message>
    <message>
        <source>lives %1 ns on average</source>
        <translation>متوسط العمر: ‎%1 ns</translation>
    </message>
    <message>
        <source>lives %1 µs on average</source>
        <translation>متوسط العمر: ‎%1 µs</translation>
    </message>
    <message>
        <source>lives %1 ms on average</source>
        <translation>متوسط العمر: ‎%1 ms</translation>
    </message>
    <message>
        <source>lives %1 s on average</source>
        <translation>متوسط العمر: ‎%1 s</translation>
    </message>
    <message>
        <source>the ground state: it stays until something strikes it</source>
        <translation>الحالة الأرضية: تبقى الذرة فيها حتى يصطدم بها شيء</translation>
    </message>
    <message>
        <source>no single photon can take it to 1s: it waits, then gives off two</source>
        <translation>لا يستطيع فوتون واحد أن ينقلها إلى 1s: تنتظر، ثم تُطلق فوتونين</translation>
    </message>
    <message>
        <source>ionised: the electron has left the atom</source>
        <translation>مؤيَّنة: غادر الإلكترون الذرة</translation>
    </message>
    <message>
        <source>shown slowed down; the times are the real ones</source>
        <translation>معروض بإبطاء؛ الأزمنة هي الحقيقية</translation>
    </message>
    <message>
        <source>an electron of %1 eV lifts it by %2 eV and keeps %3 eV</source>
        <translation>إلكترون طاقته ‎%1 eV يرفعها ‎%2 eV ويحتفظ بـ ‎%3 eV</translation>
    </message>
    <message>
        <source>gives off two photons, %1 eV and %2 eV: a continuum, not a line</source>
        <translation>تُطلق فوتونين، ‎%1 eV و‎%2 eV: طيف متصل، لا خط</translation>
    </message>
    <message>
        <source>a photon of %1 eV frees the electron: it leaves with %2 eV</source>
        <translation>فوتون طاقته ‎%1 eV يحرّر الإلكترون: يغادر بـ ‎%2 eV</translation>
    </message>
    <message>
        <source>an electron of %1 eV frees the atom&apos;s electron and keeps %2 eV</source>
        <translation>إلكترون طاقته ‎%1 eV يحرّر إلكترون الذرة ويحتفظ بـ ‎%2 eV</translation>
    </message>
    <message>
        <source>catches an electron of %1 eV and gives off %2 eV</source>
        <translation>تأسر إلكترونًا طاقته ‎%1 eV وتُطلق ‎%2 eV</translation>
    </message>
    <message>
        <source>the atom&apos;s state</source>
        <translation>حالة الذرة</translation>
    </message>
    <message>
        <source>a photon taken in</source>
        <translation>فوتون ممتَص</translation>
    </message>
    <message>
        <source>lifted by an electron</source>
        <translation>يرفعها إلكترون</translation>
    </message>
    <message>
        <source>a photon given off</source>
        <translation>فوتون مُطلَق</translation>
    </message>
    <message>
        <source>two photons at once</source>
        <translation>فوتونان معًا</translation>
    </message>
    <message>
        <source>freed: the electron leaves</source>
        <translation>التحرّر: يغادر الإلكترون</translation>
    </message>
    <message>
        <source>caught again: a photon given off</source>
        <translation>الأسر من جديد: فوتون مُطلَق</translation>
    </message>
    <message>
        <source>photons, λ = %1 nm in vacuum</source>
        <translation>فوتونات، λ = ‎%1 nm في الفراغ</translation>
    </message>
    <message>
        <source>photons, λ = %1 nm in air</source>
        <translation>فوتونات، λ = ‎%1 nm في الهواء</translation>
    </message>
    <message>
        <source>white light, %1 to %2 nm</source>
        <translation>ضوء أبيض، من ‎%1 إلى ‎%2 nm</translation>
    </message>
    <message>
        <source>electrons of %1 eV</source>
        <translation>إلكترونات طاقتها ‎%1 eV</translation>
    </message>
    <message numerus="yes">
        <source>straight through: %n particle(s)</source>
        <translation>
            <numerusform>مباشرةً: %n جسيم</numerusform>
            <numerusform>مباشرةً: %n جسيم</numerusform>
            <numerusform>مباشرةً: %n جسيمان</numerusform>
            <numerusform>مباشرةً: %n جسيمات</numerusform>
            <numerusform>مباشرةً: %n جسيمًا</numerusform>
            <numerusform>مباشرةً: %n جسيم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>to the side: %n photon(s)</source>
        <translation>
            <numerusform>إلى الجانب: %n فوتون</numerusform>
            <numerusform>إلى الجانب: %n فوتون</numerusform>
            <numerusform>إلى الجانب: %n فوتونان</numerusform>
            <numerusform>إلى الجانب: %n فوتونات</numerusform>
            <numerusform>إلى الجانب: %n فوتونًا</numerusform>
            <numerusform>إلى الجانب: %n فوتون</numerusform>
        </translation>
    </message>
    <message>
        <source>a photon, in its colour</source>
        <translation>فوتون، بلونه</translation>
    </message>
    <message>
        <source>a photon the eye cannot see</source>
        <translation>فوتون لا تراه العين</translation>
    </message>
    <message>
        <source>an electron</source>
        <translation>إلكترون</translation>
    </message>
    <message numerus="yes">
        <source>what the atom gives off, counted: %n photon(s)</source>
        <translation>
            <numerusform>ما تُطلقه الذرة، معدودًا: %n فوتون</numerusform>
            <numerusform>ما تُطلقه الذرة، معدودًا: %n فوتون</numerusform>
            <numerusform>ما تُطلقه الذرة، معدودًا: %n فوتونان</numerusform>
            <numerusform>ما تُطلقه الذرة، معدودًا: %n فوتونات</numerusform>
            <numerusform>ما تُطلقه الذرة، معدودًا: %n فوتونًا</numerusform>
            <numerusform>ما تُطلقه الذرة، معدودًا: %n فوتون</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>what passes straight through, counted: %n photon(s)</source>
        <translation>
            <numerusform>ما يمرّ مباشرةً، معدودًا: %n فوتون</numerusform>
            <numerusform>ما يمرّ مباشرةً، معدودًا: %n فوتون</numerusform>
            <numerusform>ما يمرّ مباشرةً، معدودًا: %n فوتونان</numerusform>
            <numerusform>ما يمرّ مباشرةً، معدودًا: %n فوتونات</numerusform>
            <numerusform>ما يمرّ مباشرةً، معدودًا: %n فوتونًا</numerusform>
            <numerusform>ما يمرّ مباشرةً، معدودًا: %n فوتون</numerusform>
        </translation>
    </message>
    <message>
        <source>line heights are counts: %1 at the top of the strip</source>
        <translation>ارتفاع الخطوط = عدد الفوتونات: ‎%1 عند أعلى الشريط</translation>
    </message>
    <message>
        <source>the detector&apos;s resolution: %1 nm</source>
        <translation>قدرة الكاشف على التمييز: ‎%1 nm</translation>
    </message>
    <message>
        <source>1/n₁² − 1/n₂²</source>
        <translation>1/n₁² − 1/n₂²</translation>
    </message>
    <message>
        <source>1/λ in µm⁻¹</source>
        <translation>1/λ بوحدة µm⁻¹</translation>
    </message>
    <message numerus="yes">
        <source>from %n line(s): R = %2 ± %3 m⁻¹</source>
        <translation>
            <numerusform>من %n خط: R = ‎%2 ± ‎%3 m⁻¹</numerusform>
            <numerusform>من %n خط: R = ‎%2 ± ‎%3 m⁻¹</numerusform>
            <numerusform>من %n خطين: R = ‎%2 ± ‎%3 m⁻¹</numerusform>
            <numerusform>من %n خطوط: R = ‎%2 ± ‎%3 m⁻¹</numerusform>
            <numerusform>من %n خطًا: R = ‎%2 ± ‎%3 m⁻¹</numerusform>
            <numerusform>من %n خط: R = ‎%2 ± ‎%3 m⁻¹</numerusform>
        </translation>
    </message>
    <message>
        <source>the model&apos;s R for this gas, R∞·μ/mₑ: %1 m⁻¹</source>
        <translation>قيمة R في النموذج لهذا الغاز، R∞·μ/mₑ: ‎%1 m⁻¹</translation>
    </message>
    <message>
        <source>air makes the wavelengths shorter by about 0.03 %, so R comes out that much too high</source>
        <translation>يقصّر الهواء الأطوال الموجية بنحو ‎0.03 %، فتخرج R أعلى بالقدر نفسه</translation>
    </message>
    <message>
        <source>count the lines of two jumps or more to test the straight line</source>
        <translation>عُدّ خطوط قفزتين أو أكثر لاختبار الخط المستقيم</translation>
    </message>
</context>
</TS>
