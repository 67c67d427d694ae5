<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>zelbrin-web</name>
    <message>
        <source>Period (ms)</source>
        <translation>الدورة (مللي ثانية)</translation>
    </message>
    <message>
        <source>Enter, Space or Control+C copies the picture to the clipboard; P or a double click shows or hides the period.</source>
        <translation>مفتاح الإدخال أو المسافة أو Ctrl+C ينسخ الصورة إلى الحافظة؛ ومفتاح P أو النقر المزدوج يُظهر الدورة أو يُخفيها.</translation>
    </message>
    <message>
        <source>Your system asks for less motion, so the wave stands still: tick Animate to start it.</source>
        <translation>يطلب نظامك حركة أقل، لذلك الموجة ثابتة: فعّل «تحريك» لتشغيلها.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Save PNG</source>
        <translation>حفظ PNG</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>الخروج من ملء الشاشة</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>المفاتيح</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>On the picture, Enter or Space copies it to the clipboard; Control+C does so anywhere.</source>
        <translation>على الصورة، مفتاح الإدخال أو المسافة ينسخها إلى الحافظة؛ وCtrl+C يفعل ذلك في أي مكان.</translation>
    </message>
    <message>
        <source>On the picture, P or a double click shows or hides the period; Escape hides it.</source>
        <translation>على الصورة، مفتاح P أو النقر المزدوج يُظهر الدورة أو يُخفيها؛ وEsc يُخفيها.</translation>
    </message>
    <message>
        <source>In the quantum number and the period, the Up and Down arrows go one step, Page Up and Page Down ten, Home and End to the smallest and largest value.</source>
        <translation>في العدد الكمي والدورة، يغيّر السهمان لأعلى ولأسفل القيمة خطوة واحدة، وPage Up وPage Down عشر خطوات، وHome وEnd ينتقلان إلى أصغر قيمة وأكبرها.</translation>
    </message>
    <message>
        <source>Space on Animate starts or stops the wave; on Step, any character moves it one step.</source>
        <translation>المسافة على «تحريك» تشغّل الموجة أو توقفها؛ وعلى «خطوة» يحرّكها أي حرف خطوة واحدة.</translation>
    </message>
    <message>
        <source>Tab and Shift+Tab go from control to control.</source>
        <translation>Tab وShift+Tab ينتقلان من عنصر تحكم إلى آخر.</translation>
    </message>
    <message>
        <source>black</source>
        <translation>أسود</translation>
    </message>
    <message>
        <source>white</source>
        <translation>أبيض</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>رمادي</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>بني</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>وردي</translation>
    </message>
    <message>
        <source>red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>برتقالي</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>سماوي</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>بنفسجي</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>أرجواني</translation>
    </message>
    <message>
        <source>%1, %2; %3. %4</source>
        <translation>%1، %2؛ %3. %4</translation>
    </message>
    <message numerus="yes">
        <source>n = %n: %n wavelength(s) round the orbit</source>
        <translation>
            <numerusform>n = %n: لا أطوال موجية على المدار</numerusform>
            <numerusform>n = %n: طول موجي واحد على المدار</numerusform>
            <numerusform>n = %n: طولان موجيان على المدار</numerusform>
            <numerusform>n = %n: %n أطوال موجية على المدار</numerusform>
            <numerusform>n = %n: %n طولًا موجيًا على المدار</numerusform>
            <numerusform>n = %n: %n طول موجي على المدار</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n node(s)</source>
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
        <source>%1: the wave, %2: the orbit, %3: the background</source>
        <translation>لون الموجة: %1، لون المدار: %2، لون الخلفية: %3</translation>
    </message>
    <message>
        <source>Animating.</source>
        <translation>متحركة.</translation>
    </message>
    <message>
        <source>Stopped: Step moves the wave on.</source>
        <translation>متوقفة: زر «خطوة» يحرّك الموجة.</translation>
    </message>
    <message>
        <source>The picture could not be drawn: %1</source>
        <translation>تعذّر رسم الصورة: %1</translation>
    </message>
    <message>
        <source>the picture could not be made into a PNG</source>
        <translation>تعذّر تحويل الصورة إلى PNG</translation>
    </message>
    <message>
        <source>the browser did not allow it</source>
        <translation>لم يسمح المتصفح بذلك</translation>
    </message>
    <message>
        <source>Could not copy the picture: %1. Save PNG keeps it as a file instead.</source>
        <translation>تعذّر نسخ الصورة: %1. يحفظها «حفظ PNG» في ملف بدلًا من ذلك.</translation>
    </message>
    <message>
        <source>this browser offers no clipboard for pictures here.</source>
        <translation>هذا المتصفح لا يوفر هنا حافظة للصور.</translation>
    </message>
    <message>
        <source>The picture is on the clipboard.</source>
        <translation>الصورة في الحافظة.</translation>
    </message>
    <message>
        <source>Downloading %1…</source>
        <translation>جارٍ تنزيل %1…</translation>
    </message>
    <message>
        <source>Could not save the picture: %1</source>
        <translation>تعذّر حفظ الصورة: %1</translation>
    </message>
    <message>
        <source>Full screen is not available: %1</source>
        <translation>ملء الشاشة غير متاح: %1</translation>
    </message>
    <message>
        <source>The Zelbrin Atom cannot start: this browser has no WebAssembly (it is too old, or WebAssembly is turned off).</source>
        <translation>لا يمكن تشغيل ذرة زلبرين: هذا المتصفح لا يدعم WebAssembly (فهو قديم جدًا، أو أن WebAssembly معطّل).</translation>
    </message>
    <message>
        <source>The Zelbrin Atom cannot start: this site's content security policy forbids WebAssembly (it must allow 'wasm-unsafe-eval').</source>
        <translation>لا يمكن تشغيل ذرة زلبرين: سياسة أمان المحتوى (CSP) لهذا الموقع تمنع WebAssembly (يجب أن تسمح بـ 'wasm-unsafe-eval').</translation>
    </message>
    <message>
        <source>The Zelbrin Atom cannot start: the browser could not load its WebAssembly (%1).</source>
        <translation>لا يمكن تشغيل ذرة زلبرين: تعذّر على المتصفح تحميل WebAssembly الخاص بها (%1).</translation>
    </message>
    <message>
        <source>Explore: why n must be whole</source>
        <translation>استكشف: لماذا يجب أن يكون n عددًا صحيحًا</translation>
    </message>
    <message>
        <source>Drag on the ring, or press the arrow keys, to move the cut; Home puts it back at 3 o'clock.</source>
        <translation>اسحب على الحلقة أو اضغط مفاتيح الأسهم لتحريك القطع؛ وHome يعيده إلى موضع الساعة 3.</translation>
    </message>
    <message>
        <source>Back to the atom</source>
        <translation>العودة إلى الذرة</translation>
    </message>
    <message>
        <source>Quantum number n</source>
        <translation>العدد الكمي n</translation>
    </message>
    <message>
        <source>Cut (degrees)</source>
        <translation>القطع (درجات)</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>اللفّات</translation>
    </message>
    <message>
        <source>Add the laps</source>
        <translation>اجمع اللفّات</translation>
    </message>
    <message>
        <source>Unroll</source>
        <translation>افرد المدار</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>استمع</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>جهاز العرض</translation>
    </message>
    <message>
        <source>n = %1: %2, %3, the wave joins itself: an allowed orbit</source>
        <translation>n = %1: %2، %3، الموجة تنغلق على نفسها: مدار مسموح</translation>
    </message>
    <message>
        <source>n = %1: the wave comes back half a wavelength out of step and breaks at the cut: not an allowed orbit</source>
        <translation>n = %1: تعود الموجة منزاحة بنصف طول موجي وتنقطع عند موضع القطع: ليس مدارًا مسموحًا</translation>
    </message>
    <message>
        <source>n = %1: the wave comes back %2 of a wavelength out of step and breaks at the cut: not an allowed orbit</source>
        <translation>n = %1: تعود الموجة منزاحة بمقدار %2 من الطول الموجي وتنقطع عند موضع القطع: ليس مدارًا مسموحًا</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1؛ %2</translation>
    </message>
    <message>
        <source>The wave round the orbit: %1</source>
        <translation>الموجة على المدار: %1</translation>
    </message>
    <message>
        <source>The orbit unrolled: %1</source>
        <translation>المدار مفرودًا: %1</translation>
    </message>
    <message>
        <source>Type a number from %1 to %2.</source>
        <translation>اكتب عددًا من %1 إلى %2.</translation>
    </message>
    <message>
        <source>The cut is at %1°; the break goes with it.</source>
        <translation>القطع عند %1°؛ وموضع الانقطاع يتبعه.</translation>
    </message>
    <message>
        <source>%1 per cent unrolled</source>
        <translation>مفرودة بنسبة %1 بالمئة</translation>
    </message>
    <message>
        <source>Playing the wave: %1 Hz, one pure tone.</source>
        <translation>الموجة تُسمَع: %1 هرتز، نغمة نقية.</translation>
    </message>
    <message>
        <source>Playing the wave: it buzzes, with a jump at the join on every lap.</source>
        <translation>الموجة تُسمَع: إنها تطنّ، مع قفزة عند نقطة الالتقاء في كل لفّة.</translation>
    </message>
    <message>
        <source>This browser cannot play sound here.</source>
        <translation>لا يستطيع هذا المتصفح تشغيل الصوت هنا.</translation>
    </message>
    <message>
        <source>Sound off.</source>
        <translation>الصوت متوقف.</translation>
    </message>
    <message>
        <source>Projector: white background, black wave, dark blue orbit, lines twice as thick, texts half as large again.</source>
        <translation>جهاز العرض: خلفية بيضاء، موجة سوداء، مدار أزرق داكن، خطوط بسماكة مضاعفة، ونصوص أكبر بمرة ونصف.</translation>
    </message>
    <message>
        <source>The colours of the atom&apos;s picture again, at desk size.</source>
        <translation>ألوان صورة الذرة من جديد، بحجم المكتب.</translation>
    </message>
    <message numerus="yes">
        <source>%n wavelength(s)</source>
        <translation>
            <numerusform>لا أطوال موجية</numerusform>
            <numerusform>طول موجي واحد</numerusform>
            <numerusform>طولان موجيان</numerusform>
            <numerusform>%n أطوال موجية</numerusform>
            <numerusform>%n طولًا موجيًا</numerusform>
            <numerusform>%n طول موجي</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lap(s) round the orbit</source>
        <translation>
            <numerusform>لا لفّات حول المدار</numerusform>
            <numerusform>لفّة واحدة حول المدار</numerusform>
            <numerusform>لفّتان حول المدار</numerusform>
            <numerusform>%n لفّات حول المدار</numerusform>
            <numerusform>%n لفّة حول المدار</numerusform>
            <numerusform>%n لفّة حول المدار</numerusform>
        </translation>
    </message>
    <message>
        <source>In Explore, on the quantum number&apos;s slider and field the arrows go 0.05 and Page Up and Page Down one; on the ring or the cut the arrows turn the cut 5°, Page Up and Page Down 45°, and Home puts it back at 0°; Escape goes back to the atom.</source>
        <translation>في «استكشف»، على شريط التمرير وحقل العدد الكمي n تغيّر الأسهم n بمقدار 0.05، وPage Up وPage Down بمقدار واحد؛ وعلى الحلقة أو القطع تدير الأسهم القطع 5°، وPage Up وPage Down ‏45°، وHome يعيده إلى 0°؛ وEsc يعود إلى الذرة.</translation>
    </message>
    <message>
        <source>The atom&apos;s numbers</source>
        <translation>مقادير الذرة</translation>
    </message>
    <message>
        <source>Atom</source>
        <translation>الذرة</translation>
    </message>
    <message>
        <source>Show the energy ladder</source>
        <translation>إظهار مخطط مستويات الطاقة</translation>
    </message>
    <message>
        <source>Up and Down choose a level, Enter or Space picks it: pick two levels for a jump; Escape clears it.</source>
        <translation>السهمان لأعلى ولأسفل يختاران مستوى، وEnter أو المسافة يختاره: مستويان يصنعان قفزة؛ وEsc يلغيها.</translation>
    </message>
    <message>
        <source>n = %1 is not a whole number: the wave does not join itself round the orbit, so there is no such orbit and no energy level.</source>
        <translation>n = %1 ليس عددًا صحيحًا: الموجة لا تنغلق على نفسها حول المدار، فلا يوجد هذا المدار ولا مستوى طاقة له.</translation>
    </message>
    <message>
        <source>r = %1 nm = n²/Z × a₀ = %2 × a₀</source>
        <translation>r = %1 nm = n²/Z × a₀ = %2 × a₀</translation>
    </message>
    <message>
        <source>v = %1 km/s = %2 % of c</source>
        <translation>v = %1 km/s = %2 % من c</translation>
    </message>
    <message>
        <source>λ = %1 nm; n·λ = %2 nm = 2πr = %3 nm</source>
        <translation>λ = %1 nm; n·λ = %2 nm = 2πr = %3 nm</translation>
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
        <translation>المستوى %1: %2 eV</translation>
    </message>
    <message>
        <source>From level %1: pick a second level.</source>
        <translation>من المستوى %1: اختر مستوى ثانيًا.</translation>
    </message>
    <message>
        <source>The atom to scale: %1</source>
        <translation>الذرة بمقياس حقيقي: %1</translation>
    </message>
    <message>
        <source>The energy ladder: %1</source>
        <translation>مخطط مستويات الطاقة: %1</translation>
    </message>
    <message>
        <source>The cut on the ring</source>
        <translation>موضع القطع على الحلقة</translation>
    </message>
    <message>
        <source>The energy ladder&apos;s levels</source>
        <translation>مستويات مخطط مستويات الطاقة</translation>
    </message>
    <message>
        <source>Try this:</source>
        <translation>جرّب:</translation>
    </message>
    <message>
        <source>n = 4</source>
        <translation>n = 4</translation>
    </message>
    <message>
        <source>n = 4.5, 5 laps added</source>
        <translation>n = 4.5، مجموع 5 لفّات</translation>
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
        <translation>يدور الإلكترون مرة بعد مرة: اللفّات التي تعود منزاحة تُلغي بعضها، فلا يبقى إلا n صحيح.</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>نسخ الرابط</translation>
    </message>
    <message>
        <source>Ring to scale (r grows as n²)</source>
        <translation>الحلقة بمقياس حقيقي (r يزداد مثل n²)</translation>
    </message>
    <message>
        <source>In every lesson, the address holds what the view shows: Copy link copies it, to share the view as it is; Escape goes back to the atom, but not from a field you type in.</source>
        <translation>في كل درس يحفظ العنوان ما يعرضه المنظر: «نسخ الرابط» ينسخه لمشاركة المنظر كما هو؛ وEsc يعود إلى الذرة، إلا من حقل تكتب فيه.</translation>
    </message>
    <message>
        <source>r = %1 nm, E = %2 eV</source>
        <translation>r = %1 nm، E = %2 eV</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1 درجة</translation>
    </message>
    <message>
        <source>The ring to scale: its radius grows as n², so λ grows with n.</source>
        <translation>الحلقة بمقياس حقيقي: نصف قطرها يزداد مثل n²، فيزداد λ مع n.</translation>
    </message>
    <message>
        <source>The ring at one size again.</source>
        <translation>الحلقة بحجم واحد من جديد.</translation>
    </message>
    <message>
        <source>%1 is more than %2: n = %3</source>
        <translation>%1 أكبر من %2: n = %3</translation>
    </message>
    <message>
        <source>%1 is less than %2: n = %3</source>
        <translation>%1 أصغر من %2: n = %3</translation>
    </message>
    <message>
        <source>Could not copy the link: %1</source>
        <translation>تعذّر نسخ الرابط: %1</translation>
    </message>
    <message>
        <source>this browser offers no clipboard here</source>
        <translation>هذا المتصفح لا يتيح الحافظة هنا</translation>
    </message>
    <message>
        <source>The link to this view is on the clipboard.</source>
        <translation>رابط هذا المنظر في الحافظة.</translation>
    </message>
    <message>
        <source>The address&apos;s %1 was left out: it is not a value this view takes.</source>
        <translation>تُرك %1 من العنوان: ليست قيمة يقبلها هذا المنظر.</translation>
    </message>
    <message>
        <source>Two waves make one</source>
        <translation>موجتان تصنعان موجة واحدة</translation>
    </message>
    <message>
        <source>The marker on the ring</source>
        <translation>العلامة على الحلقة</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>إظهار</translation>
    </message>
    <message>
        <source>the wave running clockwise</source>
        <translation>الموجة الدائرة مع عقارب الساعة</translation>
    </message>
    <message>
        <source>the wave running anticlockwise</source>
        <translation>الموجة الدائرة عكس عقارب الساعة</translation>
    </message>
    <message>
        <source>their sum</source>
        <translation>مجموعهما</translation>
    </message>
    <message>
        <source>One direction only</source>
        <translation>اتجاه واحد فقط</translation>
    </message>
    <message>
        <source>Drawn as</source>
        <translation>مرسومة على هيئة</translation>
    </message>
    <message>
        <source>displacement</source>
        <translation>الإزاحة</translation>
    </message>
    <message>
        <source>signed brightness</source>
        <translation>سطوع بإشارة</translation>
    </message>
    <message>
        <source>time-averaged brightness</source>
        <translation>سطوع متوسط زمنيًا</translation>
    </message>
    <message>
        <source>Marker (degrees)</source>
        <translation>العلامة (درجات)</translation>
    </message>
    <message>
        <source>Drag on the ring, or press the arrow keys, to move the marker; the box beside the ring traces its height over one period.</source>
        <translation>اسحب على الحلقة، أو اضغط مفاتيح الأسهم، لتحريك العلامة؛ يرسم المربّع بجوار الحلقة ارتفاعها خلال دورة واحدة.</translation>
    </message>
    <message>
        <source>Is the red curve the electron&apos;s path?</source>
        <translation>هل المنحنى الأحمر هو مسار الإلكترون؟</translation>
    </message>
    <message>
        <source>No. The curve is the height of a wave, drawn out from the orbit so that the eye can see it: nothing travels along it. The standing wave only breathes in place, and where a measurement finds the electron is given by the mean of its square (the third drawing): often where the wave is large, never at a node.</source>
        <translation>لا. المنحنى هو ارتفاع موجة، مرسومًا من المدار لتراه العين: لا شيء يسير على امتداده. الموجة الواقفة تتنفس في مكانها فقط، وأين يجد القياسُ الإلكترونَ يحدده متوسط مربّعها (الرسم الثالث): كثيرًا حيث تكبر الموجة، وأبدًا لا عند عقدة.</translation>
    </message>
    <message>
        <source>Angular momentum</source>
        <translation>الزخم الزاوي</translation>
    </message>
    <message>
        <source>The two waves round the orbit: %1</source>
        <translation>الموجتان حول المدار: %1</translation>
    </message>
    <message>
        <source>The two waves along the unrolled orbit: %1</source>
        <translation>الموجتان على طول المدار المفرود: %1</translation>
    </message>
    <message>
        <source>n = %1: the two waves add up to a standing wave that stays in place</source>
        <translation>n = %1: مجموع الموجتين موجة واقفة تبقى في مكانها</translation>
    </message>
    <message>
        <source>n = %1: each wave breaks at the cut, so their sum cannot stand</source>
        <translation>n = %1: كل موجة تنكسر عند القطع، فلا يمكن لمجموعهما أن يثبت</translation>
    </message>
    <message>
        <source>The crests of each wave shown run round the orbit: the clockwise one clockwise, the anticlockwise one the other way.</source>
        <translation>قمم كل موجة معروضة تدور حول المدار: إحداهما مع عقارب الساعة، والأخرى في الاتجاه المعاكس.</translation>
    </message>
    <message>
        <source>Their sum does not run: it only grows and shrinks in place, and its nodes never move.</source>
        <translation>مجموعهما لا يدور: يكبر ويصغر في مكانه فقط، وعقده لا تتحرك أبدًا.</translation>
    </message>
    <message>
        <source>One direction only: at the marker the height goes up and down, but the crest it shows moves on.</source>
        <translation>اتجاه واحد فقط: عند العلامة يرتفع الارتفاع وينخفض، لكن القمة التي تظهرها تمضي قُدمًا.</translation>
    </message>
    <message>
        <source>n = %1 is not whole: neither wave joins itself round the orbit, so neither is an orbit of the atom.</source>
        <translation>n = %1 ليس عددًا صحيحًا: لا تنغلق أي موجة حول المدار، فلا تكون أيٌّ منهما مدارًا للذرة.</translation>
    </message>
    <message>
        <source>Running clockwise: L = +%1ħ</source>
        <translation>مع عقارب الساعة: L = +%1ħ</translation>
    </message>
    <message>
        <source>Running anticlockwise: L = %1ħ</source>
        <translation>عكس عقارب الساعة: L = %1ħ</translation>
    </message>
    <message>
        <source>Their sum, the standing wave: an equal mix, so a measurement finds +%1ħ or %2ħ, each half the time; Bohr&apos;s L = nħ is its size.</source>
        <translation>مجموعهما، الموجة الواقفة: مزيج بالتساوي، فيجد القياس +%1ħ أو %2ħ، كلٌّ منهما في نصف المرات؛ وL = nħ عند بور هو مقداره.</translation>
    </message>
    <message>
        <source>Displacement: each wave&apos;s height drawn out from the orbit.</source>
        <translation>الإزاحة: ارتفاع كل موجة مرسومًا من المدار.</translation>
    </message>
    <message>
        <source>Signed brightness: the wave&apos;s colour where it points outwards, blue where inwards, none at zero.</source>
        <translation>سطوع بإشارة: لون الموجة حيث تتجه إلى الخارج، وأزرق حيث تتجه إلى الداخل، ولا شيء عند الصفر.</translation>
    </message>
    <message>
        <source>Time-averaged brightness: bright where a measurement often finds the electron, dark at the nodes; one wave alone gives an even ring, not a path.</source>
        <translation>سطوع متوسط زمنيًا: ساطع حيث يجد القياس الإلكترون كثيرًا، ومعتم عند العقد؛ والموجة الواحدة وحدها تعطي حلقة متساوية، لا مسارًا.</translation>
    </message>
    <message>
        <source>The marker is at %1°.</source>
        <translation>العلامة عند %1°.</translation>
    </message>
    <message>
        <source>One of them at least stays shown.</source>
        <translation>يبقى واحد منها على الأقل معروضًا.</translation>
    </message>
    <message>
        <source>The crests of the clockwise wave run round the orbit clockwise.</source>
        <translation>قمم الموجة الدائرة مع عقارب الساعة تدور حول المدار مع عقارب الساعة.</translation>
    </message>
    <message>
        <source>The crests of the anticlockwise wave run round the orbit the other way.</source>
        <translation>قمم الموجة الدائرة عكس عقارب الساعة تدور حول المدار في الاتجاه الآخر.</translation>
    </message>
    <message>
        <source>The spectrum bench</source>
        <translation>منضدة الأطياف</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>الغاز</translation>
    </message>
    <message>
        <source>Light from</source>
        <translation>الضوء من</translation>
    </message>
    <message>
        <source>a hot gas (emission)</source>
        <translation>غاز ساخن (انبعاث)</translation>
    </message>
    <message>
        <source>white light through a cool gas (absorption)</source>
        <translation>ضوء أبيض عبر غاز بارد (امتصاص)</translation>
    </message>
    <message>
        <source>a hot solid</source>
        <translation>جسم صلب ساخن</translation>
    </message>
    <message>
        <source>The cool gas&apos;s atoms in</source>
        <translation>ذرات الغاز البارد في</translation>
    </message>
    <message>
        <source>n = 1 (all in the ground level)</source>
        <translation>n = 1 (كلها في المستوى الأرضي)</translation>
    </message>
    <message>
        <source>n = 2 (as in a hot star&apos;s atmosphere)</source>
        <translation>n = 2 (كما في غلاف نجم ساخن)</translation>
    </message>
    <message>
        <source>Wavelengths in air (from 200 nm)</source>
        <translation>الأطوال الموجية في الهواء (من 200 nm)</translation>
    </message>
    <message>
        <source>Range (nm)</source>
        <translation>المدى (nm)</translation>
    </message>
    <message>
        <source>from</source>
        <translation>من</translation>
    </message>
    <message>
        <source>to</source>
        <translation>إلى</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Visible only</source>
        <translation>المرئي فقط</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Drag across the strip to zoom to that range; click a line, or choose it in the list, to see its jump.</source>
        <translation>اسحب على الشريط لتكبير ذلك المدى؛ انقر خطًا، أو اختره من القائمة، لترى قفزته.</translation>
    </message>
    <message>
        <source>Lines (Up and Down choose, + and − zoom)</source>
        <translation>الخطوط (أعلى وأسفل للاختيار، + و− للتكبير)</translation>
    </message>
    <message>
        <source>Unknown sample</source>
        <translation>عينة مجهولة</translation>
    </message>
    <message>
        <source>It is</source>
        <translation>إنها</translation>
    </message>
    <message>
        <source>choose a gas</source>
        <translation>اختر غازًا</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>تحقّق</translation>
    </message>
    <message>
        <source>The spectrum: %1</source>
        <translation>الطيف: %1</translation>
    </message>
    <message>
        <source>Fowler series</source>
        <translation>سلسلة فاولر</translation>
    </message>
    <message>
        <source>Pickering series</source>
        <translation>سلسلة بيكرنغ</translation>
    </message>
    <message>
        <source>%1 nm: n = %2 → %3</source>
        <translation>%1 nm: ‏n = %2 → %3</translation>
    </message>
    <message>
        <source>photon of %1 eV</source>
        <translation>فوتون طاقته %1 eV</translation>
    </message>
    <message>
        <source>A hot gas: bright lines on dark, drawn alike (this model gives no intensities).</source>
        <translation>غاز ساخن: خطوط ساطعة على خلفية معتمة، مرسومة متماثلة (هذا النموذج لا يعطي شدّات).</translation>
    </message>
    <message>
        <source>White light through a cool gas with its atoms in n = %1: dark lines where it takes light out.</source>
        <translation>ضوء أبيض عبر غاز بارد ذراته في n = %1: خطوط معتمة حيث يأخذ الضوء.</translation>
    </message>
    <message>
        <source>A hot solid: every colour, no lines.</source>
        <translation>جسم صلب ساخن: كل الألوان، بلا خطوط.</translation>
    </message>
    <message>
        <source>From %1 to %2 nm.</source>
        <translation>من %1 إلى %2 nm.</translation>
    </message>
    <message>
        <source>An unknown sample: compare its lines with the gases&apos; and name it.</source>
        <translation>عينة مجهولة: قارن خطوطها بخطوط الغازات وسمِّها.</translation>
    </message>
    <message>
        <source>Wavelengths in air, from 200 nm up.</source>
        <translation>الأطوال الموجية في الهواء، من 200 nm فما فوق.</translation>
    </message>
    <message>
        <source>Wavelengths in vacuum.</source>
        <translation>الأطوال الموجية في الفراغ.</translation>
    </message>
    <message>
        <source>No line in this range.</source>
        <translation>لا خط في هذا المدى.</translation>
    </message>
    <message>
        <source>Right: the sample is %1.</source>
        <translation>صحيح: العينة هي %1.</translation>
    </message>
    <message>
        <source>Not %1: compare the sample&apos;s lines with the gases&apos; again; zoom in where two lie close.</source>
        <translation>ليست %1: قارن خطوط العينة بخطوط الغازات مرة أخرى؛ كبّر حيث يتقارب خطان.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) in view.</source>
        <translation>
            <numerusform>لا خطوط في العرض.</numerusform>
            <numerusform>خط واحد في العرض.</numerusform>
            <numerusform>خطان في العرض.</numerusform>
            <numerusform>%n خطوط في العرض.</numerusform>
            <numerusform>%n خطًا في العرض.</numerusform>
            <numerusform>%n خط في العرض.</numerusform>
        </translation>
    </message>
    <message>
        <source>For teachers</source>
        <translation>للمعلّمين</translation>
    </message>
    <message>
        <source>Predict, then check</source>
        <translation>توقّع ثم تحقّق</translation>
    </message>
    <message>
        <source>Print worksheet</source>
        <translation>اطبع ورقة العمل</translation>
    </message>
    <message>
        <source>Controls that are not obvious</source>
        <translation>أدوات تحكّم غير واضحة</translation>
    </message>
    <message>
        <source>A double click on the picture, or P, shows the animation&apos;s period; Escape hides it.</source>
        <translation>النقر المزدوج على الصورة، أو P، يُظهر دورة الحركة؛ وEscape يخفيها.</translation>
    </message>
    <message>
        <source>In Explore, drag on the ring to move the cut; the Try this buttons set n and the laps in one click.</source>
        <translation>في Explore اسحب على الحلقة لتحريك القطع؛ أزرار «جرّب هذا» تضبط n واللفّات بنقرة واحدة.</translation>
    </message>
    <message>
        <source>Every lesson keeps its settings in the address: share the link, and the class opens the same view.</source>
        <translation>يحفظ كل درس إعداداته في العنوان: شارك الرابط فيفتح الصف العرض نفسه.</translation>
    </message>
    <message>
        <source>What the model leaves out</source>
        <translation>ما يتركه النموذج</translation>
    </message>
    <message>
        <source>The ring is not to scale: the wave&apos;s height and the orbit&apos;s radius are drawn for the eye; the orbits to scale and the ladder are true to scale.</source>
        <translation>الحلقة ليست بمقياس حقيقي: ارتفاع الموجة ونصف قطر المدار مرسومان للعين؛ أما المدارات بالمقياس والسلّم فبمقياس حقيقي.</translation>
    </message>
    <message>
        <source>No fine structure: hydrogen&apos;s Hα is 656.28 nm measured, 656.29 nm here.</source>
        <translation>لا بنية دقيقة: خط Hα للهيدروجين يُقاس 656.28 nm، وهنا 656.29 nm.</translation>
    </message>
    <message>
        <source>No line intensities: every line is drawn alike.</source>
        <translation>لا شدّات للخطوط: كل الخطوط مرسومة متماثلة.</translation>
    </message>
    <message>
        <source>The orbit is Bohr&apos;s, not today&apos;s atom: the electron has no path, only places where it is more or less likely to be found.</source>
        <translation>المدار مدار بور، لا الذرة كما نعرفها اليوم: ليس للإلكترون مسار، بل أماكن يُرجَّح وجوده فيها أكثر أو أقل.</translation>
    </message>
    <message>
        <source>The standing wave is an equal mix of L = +nħ and −nħ; Bohr&apos;s L = nħ is its size.</source>
        <translation>الموجة الواقفة مزيج متساوٍ من L = +nħ و−nħ؛ وL = nħ عند بور هو مقداره.</translation>
    </message>
    <message>
        <source>What students think, and where the views answer it</source>
        <translation>ما يظنه الطلاب وأين تجيب العروض</translation>
    </message>
    <message>
        <source>The wave is the electron&apos;s path (University of Maryland Physics Education Research Group; Institute of Physics, IOP Spark): Two waves make one, with the mean of the square.</source>
        <translation>الموجة مسار الإلكترون (University of Maryland Physics Education Research Group؛ Institute of Physics, IOP Spark): موجتان تصنعان موجة واحدة، مع متوسط المربّع.</translation>
    </message>
    <message>
        <source>A bigger orbit has a shorter wavelength: Explore&apos;s ring to scale and the atom&apos;s numbers, where λ = 2πa₀n/Z grows with n.</source>
        <translation>للمدار الأكبر طول موجي أقصر: الحلقة بالمقياس في Explore وأعداد الذرة، حيث يزداد λ = 2πa₀n/Z مع n.</translation>
    </message>
    <message>
        <source>The slit or the grating decides whether lines appear (Ivanjek, Shaffer, Planinic and McDermott): the spectrum bench, where only the source changes.</source>
        <translation>الشق أو المحزوز يقرّر ظهور الخطوط (Ivanjek وShaffer وPlaninic وMcDermott): منضدة الأطياف، حيث لا يتغيّر إلا المصدر.</translation>
    </message>
    <message>
        <source>A sequence for one or two lessons</source>
        <translation>تسلسل لحصة أو حصتين</translation>
    </message>
    <message>
        <source>The atom: the standing wave breathes in place.</source>
        <translation>الذرة: الموجة الواقفة تتنفس في مكانها.</translation>
    </message>
    <message>
        <source>Why n must be whole: n = 4, then 4.5 with 5 laps added.</source>
        <translation>لماذا يجب أن يكون n عددًا صحيحًا: n = 4، ثم 4.5 مع جمع 5 لفّات.</translation>
    </message>
    <message>
        <source>Two waves make one: the two travelling waves and their sum.</source>
        <translation>موجتان تصنعان موجة واحدة: الموجتان السائرتان ومجموعهما.</translation>
    </message>
    <message>
        <source>The numbers: radius, speed and energy, and the ladder.</source>
        <translation>الأعداد: نصف القطر والسرعة والطاقة، والسلّم.</translation>
    </message>
    <message>
        <source>The spectrum bench: hydrogen&apos;s light, emitted and absorbed.</source>
        <translation>منضدة الأطياف: ضوء الهيدروجين، منبعثًا وممتصًّا.</translation>
    </message>
    <message>
        <source>Each lesson has questions to predict and check, and prints a worksheet; zelbrin-render worksheet writes the same sheets as PDF files.</source>
        <translation>لكل درس أسئلة للتوقّع والتحقّق، ويطبع ورقة عمل؛ والأمر zelbrin-render worksheet يكتب الأوراق نفسها ملفات PDF.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>choose</source>
        <translation>اختر</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>أرِني</translation>
    </message>
    <message>
        <source>Here it is: %1</source>
        <translation>ها هي: %1</translation>
    </message>
    <message>
        <source>Right: %1</source>
        <translation>صحيح: %1</translation>
    </message>
    <message>
        <source>Not quite: %1</source>
        <translation>ليس تمامًا: %1</translation>
    </message>
    <message>
        <source>The lessons cannot start: %1.</source>
        <translation>لا يمكن بدء الدروس: %1.</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>الدروس</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>The link to this view is on the clipboard; as the page is a file here, it opens only on this computer.</source>
        <translation>رابط هذا المنظر في الحافظة؛ ولأن الصفحة هنا ملف، فلا يُفتح إلا على هذا الحاسوب.</translation>
    </message>
</context>
</TS>
