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
        <translation>2πr = n·λ: %1 nm = %2 × %3 nm</translation>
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
        <translation>%1 eV</translation>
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
        <translation>n = %1 → %2: يُطلق فوتونًا طاقته ‎%3 eV</translation>
    </message>
    <message>
        <source>n = %1 → %2: takes in a photon of %3 eV</source>
        <translation>n = %1 → %2: يمتص فوتونًا طاقته ‎%3 eV</translation>
    </message>
    <message>
        <source>λ = %1 nm in vacuum</source>
        <translation>λ = ‎%1 nm في الفراغ</translation>
    </message>
    <message>
        <source>λ = %1 nm in air</source>
        <translation>λ = ‎%1 nm في الهواء</translation>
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
        <translation>%1 nm</translation>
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
        <translation>n = %1: r = %2 nm, λ = 2πr/n = %3 nm</translation>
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
        <translation>λ = ‎%1 µm في الفراغ</translation>
    </message>
    <message>
        <source>λ = %1 µm in air</source>
        <translation>λ = ‎%1 µm في الهواء</translation>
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
</context>
</TS>
