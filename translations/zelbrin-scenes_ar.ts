<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>zelbrin-scenes</name>
    <message>
        <source>allowed orbit</source>
        <translation>مدار مسموح</translation>
    </message>
    <message>
        <source>not an allowed orbit</source>
        <translation>مدار غير مسموح</translation>
    </message>
    <message>
        <source>comes back in step: the wave joins itself</source>
        <translation>تعود متوافقة الطور: الموجة تنغلق على نفسها</translation>
    </message>
    <message>
        <source>comes back half a wavelength out of step</source>
        <translation>تعود منزاحة بنصف طول موجي</translation>
    </message>
    <message>
        <source>comes back %1 of a wavelength out of step</source>
        <translation>تعود منزاحة بمقدار %1 من الطول الموجي</translation>
    </message>
    <message>
        <source>radius and height of the wave not to scale</source>
        <translation>نصف القطر وارتفاع الموجة ليسا بمقياس الرسم</translation>
    </message>
    <message>
        <source>model</source>
        <translation>نموذج</translation>
    </message>
    <message numerus="yes">
        <source>mean of %n lap(s): %2 × one lap</source>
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
        <translation>2πr = n·λ: %1&#xa0;nm = %2 × %3&#xa0;nm</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 λ</source>
        <translation>%1 λ</translation>
    </message>
    <message>
        <source>start</source>
        <translation>البداية</translation>
    </message>
    <message>
        <source>end</source>
        <translation>النهاية</translation>
    </message>
    <message>
        <source>hydrogen H (Z = 1)</source>
        <translation>الهيدروجين H (Z = 1)</translation>
    </message>
    <message>
        <source>helium ion He⁺ (Z = 2)</source>
        <translation>أيون الهيليوم He⁺ (Z = 2)</translation>
    </message>
    <message>
        <source>lithium ion Li²⁺ (Z = 3)</source>
        <translation>أيون الليثيوم Li²⁺ (Z = 3)</translation>
    </message>
    <message>
        <source>n = %1</source>
        <translation>n = %1</translation>
    </message>
    <message>
        <source>n = ∞</source>
        <translation>n = ∞</translation>
    </message>
    <message>
        <source>%1 eV</source>
        <translation>%1&#xa0;eV</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>the top, magnified %1×</source>
        <translation>‎%1× تكبير للقمة</translation>
    </message>
    <message>
        <source>n = %1 → %2: gives off a photon of %3 eV</source>
        <translation>n = %1 → %2: يُطلق فوتونًا طاقته ‎%3&#xa0;eV</translation>
    </message>
    <message>
        <source>n = %1 → %2: takes in a photon of %3 eV</source>
        <translation>n = %1 → %2: يمتص فوتونًا طاقته ‎%3&#xa0;eV</translation>
    </message>
    <message>
        <source>λ = %1 nm in vacuum</source>
        <translation>λ = ‎%1&#xa0;nm في الفراغ</translation>
    </message>
    <message>
        <source>λ = %1 nm in air</source>
        <translation>λ = ‎%1&#xa0;nm في الهواء</translation>
    </message>
    <message>
        <source>Lyman series</source>
        <translation>سلسلة لايمان</translation>
    </message>
    <message>
        <source>Balmer series</source>
        <translation>سلسلة بالمر</translation>
    </message>
    <message>
        <source>Paschen series</source>
        <translation>سلسلة باشن</translation>
    </message>
    <message>
        <source>Brackett series</source>
        <translation>سلسلة براكيت</translation>
    </message>
    <message>
        <source>Pfund series</source>
        <translation>سلسلة بفوند</translation>
    </message>
    <message>
        <source>Humphreys series</source>
        <translation>سلسلة همفريز</translation>
    </message>
    <message>
        <source>ultraviolet</source>
        <translation>فوق بنفسجي</translation>
    </message>
    <message>
        <source>visible</source>
        <translation>مرئي</translation>
    </message>
    <message>
        <source>infrared</source>
        <translation>تحت أحمر</translation>
    </message>
    <message>
        <source>%1 nm</source>
        <translation>%1&#xa0;nm</translation>
    </message>
    <message>
        <source>pick two levels to see the light of a jump</source>
        <translation>اختر مستويين لترى ضوء القفزة</translation>
    </message>
    <message>
        <source>the ring is not to scale; this is</source>
        <translation>الحلقة ليست بمقياس حقيقي، أما هذه فهي كذلك</translation>
    </message>
    <message>
        <source>n = %1: r = %2 nm, λ = 2πr/n = %3 nm</source>
        <translation>n = %1: r = %2&#xa0;nm, λ = 2πr/n = %3&#xa0;nm</translation>
    </message>
    <message>
        <source>the break</source>
        <translation>موضع الانقطاع</translation>
    </message>
    <message>
        <source>joins here — wherever you cut</source>
        <translation>تنغلق هنا — أينما قطعت</translation>
    </message>
    <message>
        <source>λ = %1 µm in vacuum</source>
        <translation>λ = ‎%1&#xa0;µm في الفراغ</translation>
    </message>
    <message>
        <source>λ = %1 µm in air</source>
        <translation>λ = ‎%1&#xa0;µm في الهواء</translation>
    </message>
    <message>
        <source>the wave</source>
        <translation>الموجة</translation>
    </message>
    <message>
        <source>the orbit</source>
        <translation>المدار</translation>
    </message>
    <message>
        <source>the orbit, dashed: not allowed</source>
        <translation>المدار، متقطّعًا: غير مسموح</translation>
    </message>
    <message>
        <source>further laps, fading</source>
        <translation>لفّات أخرى، تبهت تدريجيًا</translation>
    </message>
    <message>
        <source>their mean</source>
        <translation>متوسطها</translation>
    </message>
    <message>
        <source>where the start would go on</source>
        <translation>حيث كانت البداية ستستمر</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>العقد</translation>
    </message>
    <message>
        <source>start and end</source>
        <translation>البداية والنهاية</translation>
    </message>
    <message>
        <source>one wavelength λ</source>
        <translation>طول موجي واحد λ</translation>
    </message>
    <message>
        <source>the break at the cut</source>
        <translation>موضع الانقطاع عند القطع</translation>
    </message>
    <message>
        <source>the cut</source>
        <translation>موضع القطع</translation>
    </message>
    <message>
        <source>the level n</source>
        <translation>المستوى n</translation>
    </message>
    <message>
        <source>the keys&apos; level</source>
        <translation>مستوى مفاتيح الأسهم</translation>
    </message>
    <message>
        <source>the photon&apos;s jump</source>
        <translation>قفزة الفوتون</translation>
    </message>
    <message>
        <source>the waves&apos; height out from the orbit</source>
        <translation>ارتفاع الموجتين مرسومًا من المدار</translation>
    </message>
    <message>
        <source>the wave&apos;s sign and size as a colour</source>
        <translation>إشارة الموجة ومقدارها لونًا</translation>
    </message>
    <message>
        <source>the square&apos;s mean over a period</source>
        <translation>متوسط المربّع خلال دورة</translation>
    </message>
    <message>
        <source>their sum stands still: its nodes never move</source>
        <translation>مجموعهما ثابت في مكانه: عقده لا تتحرك أبدًا</translation>
    </message>
    <message>
        <source>each wave breaks at the cut: their sum cannot stand</source>
        <translation>كل موجة تنكسر عند القطع: مجموعهما لا يمكن أن يثبت</translation>
    </message>
    <message>
        <source>one wave alone runs round: its crests move on</source>
        <translation>موجة وحدها تدور: قممها تتقدّم</translation>
    </message>
    <message>
        <source>running clockwise, half the height</source>
        <translation>تدور مع عقارب الساعة، بنصف الارتفاع</translation>
    </message>
    <message>
        <source>running anticlockwise, half the height</source>
        <translation>تدور عكس عقارب الساعة، بنصف الارتفاع</translation>
    </message>
    <message>
        <source>their sum: the standing wave</source>
        <translation>مجموعهما: الموجة الواقفة</translation>
    </message>
    <message>
        <source>the marker</source>
        <translation>العلامة</translation>
    </message>
    <message>
        <source>outwards</source>
        <translation>إلى الخارج</translation>
    </message>
    <message>
        <source>inwards</source>
        <translation>إلى الداخل</translation>
    </message>
    <message>
        <source>outer ring: clockwise</source>
        <translation>الحلقة الخارجية: مع عقارب الساعة</translation>
    </message>
    <message>
        <source>on the orbit: their sum</source>
        <translation>على المدار: مجموعهما</translation>
    </message>
    <message>
        <source>inner ring: anticlockwise</source>
        <translation>الحلقة الداخلية: عكس عقارب الساعة</translation>
    </message>
    <message>
        <source>bright: found often; dark: never</source>
        <translation>ساطع: يوجد كثيرًا؛ معتم: أبدًا</translation>
    </message>
    <message>
        <source>the marker over one period</source>
        <translation>العلامة خلال دورة</translation>
    </message>
    <message>
        <source>deuterium D (Z = 1)</source>
        <translation>الديوتيريوم D ‏(Z = 1)</translation>
    </message>
    <message>
        <source>unknown sample</source>
        <translation>عينة مجهولة</translation>
    </message>
    <message>
        <source>a hot gas: bright lines on dark</source>
        <translation>غاز ساخن: خطوط ساطعة على خلفية معتمة</translation>
    </message>
    <message>
        <source>white light through a cool gas, its atoms in n = %1: dark lines</source>
        <translation>ضوء أبيض عبر غاز بارد، ذراته في n = %1: خطوط معتمة</translation>
    </message>
    <message>
        <source>a hot solid: a continuous spectrum, no lines</source>
        <translation>جسم صلب ساخن: طيف متصل بلا خطوط</translation>
    </message>
    <message>
        <source>wavelength in vacuum, in nm</source>
        <translation>الطول الموجي في الفراغ، بوحدة nm</translation>
    </message>
    <message>
        <source>wavelength in air (in vacuum below 200 nm), in nm</source>
        <translation>الطول الموجي في الهواء (وفي الفراغ دون 200 nm)، بوحدة nm</translation>
    </message>
    <message>
        <source>all lines drawn alike: this model gives no intensities</source>
        <translation>كل الخطوط مرسومة متماثلة: هذا النموذج لا يعطي شدّات</translation>
    </message>
    <message>
        <source>How many nodes does the wave have at n = %1?</source>
        <translation>كم عقدة للموجة عند n = %1؟</translation>
    </message>
    <message>
        <source>%1 nodes: two for each wavelength, 2n.</source>
        <translation>%1 عقدة: اثنتان لكل طول موجي، 2n.</translation>
    </message>
    <message>
        <source>What is the mean of %1 laps at n = %2, as a share of one lap?</source>
        <translation>كم متوسط %1 لفّات عند n = %2، كجزء من لفّة واحدة؟</translation>
    </message>
    <message>
        <source>|sin(πnK) / (K·sin πn)| = %1 of one lap.</source>
        <translation>|sin(πnK) / (K·sin πn)| = %1 من لفّة واحدة.</translation>
    </message>
    <message>
        <source>How far out of step, in wavelengths, does the wave come back at n = %1?</source>
        <translation>بكم طولًا موجيًا تعود الموجة خارج الطور عند n = %1؟</translation>
    </message>
    <message>
        <source>%1 of a wavelength: n less the nearest whole number.</source>
        <translation>%1 من طول موجي: n ناقص أقرب عدد صحيح.</translation>
    </message>
    <message>
        <source>Which n makes the mean of %1 laps vanish?</source>
        <translation>أي n يجعل متوسط %1 لفّات يختفي؟</translation>
    </message>
    <message>
        <source>n = %1: n·K is whole while n is not, so the laps cancel.</source>
        <translation>n = %1: n·K عدد صحيح وn ليس كذلك، فتُلغي اللفّات بعضها.</translation>
    </message>
    <message>
        <source>By what factor does hydrogen&apos;s real wavelength grow from n = %1 to n = %2?</source>
        <translation>بأي عامل يزداد الطول الموجي الحقيقي للهيدروجين من n = %1 إلى n = %2؟</translation>
    </message>
    <message>
        <source>×%1: λ = 2πa₀n/Z grows as n, while the drawn one shrinks.</source>
        <translation>×%1: λ = 2πa₀n/Z يزداد مع n، بينما يصغر المرسوم.</translation>
    </message>
    <message>
        <source>What is the radius of hydrogen&apos;s orbit n = %1, in nm?</source>
        <translation>كم نصف قطر مدار الهيدروجين n = %1، بوحدة nm؟</translation>
    </message>
    <message>
        <source>r = n²a₀/Z = %1 nm.</source>
        <translation>r = n²a₀/Z = %1 nm.</translation>
    </message>
    <message>
        <source>What is the energy of level %1 of the helium ion He⁺, in eV?</source>
        <translation>كم طاقة المستوى %1 لأيون الهيليوم He⁺، بوحدة eV؟</translation>
    </message>
    <message>
        <source>E = −13.606 eV × Z²/n² = %1 eV: the same as hydrogen&apos;s ground level.</source>
        <translation>E = −13.606 eV × Z²/n² = %1 eV: مثل المستوى الأرضي للهيدروجين.</translation>
    </message>
    <message>
        <source>At n = %1, at what angle from the cut, in degrees, is the first node?</source>
        <translation>عند n = %1، عند أي زاوية من القطع، بالدرجات، تقع أول عقدة؟</translation>
    </message>
    <message>
        <source>%1°: the nodes lie at (2k + 1)·180°/2n.</source>
        <translation>%1°: تقع العقد عند (2k + 1)·180°/2n.</translation>
    </message>
    <message>
        <source>What is the mean square of one travelling wave over a period, in units of A²?</source>
        <translation>كم متوسط مربّع موجة سائرة واحدة خلال دورة، بوحدات A²؟</translation>
    </message>
    <message>
        <source>(½)²·½ = %1, the same all round: an even ring, not a path.</source>
        <translation>(½)²·½ = %1، متساوٍ في كل مكان: حلقة متساوية، لا مسار.</translation>
    </message>
    <message>
        <source>What angular momentum, in ħ, does the clockwise wave carry at n = %1?</source>
        <translation>ما الزخم الزاوي، بوحدة ħ، الذي تحمله الموجة الدائرة مع عقارب الساعة عند n = %1؟</translation>
    </message>
    <message>
        <source>L = +%1ħ; the anticlockwise wave carries the opposite.</source>
        <translation>L = +%1ħ؛ والموجة المعاكسة تحمل عكسه.</translation>
    </message>
    <message>
        <source>Which jump of hydrogen gives light of %1 nm in air?</source>
        <translation>أي قفزة للهيدروجين تعطي ضوءًا طوله %1 nm في الهواء؟</translation>
    </message>
    <message>
        <source>n = %1 → %2: %3 nm in air.</source>
        <translation>n = %1 → %2: %3 nm في الهواء.</translation>
    </message>
    <message>
        <source>How many visible lines does a cool hydrogen gas with its atoms in n = 1 take out of white light?</source>
        <translation>كم خطًا مرئيًا يأخذ غاز هيدروجين بارد ذراته في n = 1 من الضوء الأبيض؟</translation>
    </message>
    <message>
        <source>%1: its lines are Lyman&apos;s, all in the ultraviolet.</source>
        <translation>%1: خطوطه خطوط لايمان، كلها في فوق البنفسجي.</translation>
    </message>
    <message>
        <source>By how many nm is deuterium&apos;s Hα shorter than hydrogen&apos;s, in air?</source>
        <translation>بكم nm يقصر خط Hα للديوتيريوم عن خط الهيدروجين، في الهواء؟</translation>
    </message>
    <message>
        <source>%1 nm: the heavier deuteron recoils less.</source>
        <translation>%1 nm: الديوترون الأثقل يرتد أقل.</translation>
    </message>
    <message>
        <source>Which line of the helium ion He⁺ lies within 0.3 nm of hydrogen&apos;s Hα?</source>
        <translation>أي خط لأيون الهيليوم He⁺ يقع على بعد أقل من 0.3 nm من خط Hα للهيدروجين؟</translation>
    </message>
    <message>
        <source>n = %1 → %2 of He⁺, at %3 nm in air.</source>
        <translation>n = %1 → %2 لـHe⁺، عند %3 nm في الهواء.</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Worksheet: why n must be whole</source>
        <translation>ورقة عمل: لماذا يجب أن يكون n عددًا صحيحًا</translation>
    </message>
    <message>
        <source>Worksheet: two waves make one</source>
        <translation>ورقة عمل: موجتان تصنعان موجة واحدة</translation>
    </message>
    <message>
        <source>Worksheet: the spectrum bench</source>
        <translation>ورقة عمل: منضدة الأطياف</translation>
    </message>
    <message>
        <source>Worksheet: the atom&apos;s numbers</source>
        <translation>ورقة عمل: أعداد الذرة</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Predict first, then check in the program.</source>
        <translation>توقّع أولًا، ثم تحقّق في البرنامج.</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>الإجابات</translation>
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
