<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>zelbrin::TForm1</name>
    <message>
        <source>Quantum Number =</source>
        <translation>العدد الكمي =</translation>
    </message>
    <message>
        <source>Animate</source>
        <translation>تحريك</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>خطوة</translation>
    </message>
    <message>
        <source>Quantum number</source>
        <translation>العدد الكمي</translation>
    </message>
    <message>
        <source>Animation period in milliseconds</source>
        <translation>زمن دورة الحركة بالمللي ثانية</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>نسخ الصورة</translation>
    </message>
    <message>
        <source>Enter or Space copies the picture to the clipboard.</source>
        <translation>مفتاح الإدخال أو المسافة ينسخ الصورة إلى الحافظة.</translation>
    </message>
    <message>
        <source>When on, the wave moves on its own; when off, Step moves it.</source>
        <translation>عند التفعيل تتحرك الموجة وحدها، وعند الإيقاف يحركها زر خطوة.</translation>
    </message>
    <message>
        <source>Moves the wave one step; any typed character does the same.</source>
        <translation>يحرك الموجة خطوة واحدة، وكذلك أي حرف يُكتب.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <source>animating</source>
        <translation>متحركة</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>متوقفة</translation>
    </message>
    <message numerus="yes">
        <source>Standing wave, quantum number %1: %n wavelength(s) and %2 nodes round the orbit, %3.</source>
        <translation>
            <numerusform>موجة واقفة، العدد الكمي %1: عدد الأطوال الموجية على المدار %n وعدد العقد %2، %3.</numerusform>
            <numerusform>موجة واقفة، العدد الكمي %1: عدد الأطوال الموجية على المدار %n وعدد العقد %2، %3.</numerusform>
            <numerusform>موجة واقفة، العدد الكمي %1: عدد الأطوال الموجية على المدار %n وعدد العقد %2، %3.</numerusform>
            <numerusform>موجة واقفة، العدد الكمي %1: عدد الأطوال الموجية على المدار %n وعدد العقد %2، %3.</numerusform>
            <numerusform>موجة واقفة، العدد الكمي %1: عدد الأطوال الموجية على المدار %n وعدد العقد %2، %3.</numerusform>
            <numerusform>موجة واقفة، العدد الكمي %1: عدد الأطوال الموجية على المدار %n وعدد العقد %2، %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>الألوان</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>ال&amp;خلفية</translation>
    </message>
    <message>
        <source>Wavefunction</source>
        <translation>الدالة الموجية</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>الدائرة</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;مساعدة</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;حول</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Zelbrin Atom</source>
        <translation>ذرة زلبرين</translation>
    </message>
    <message>
        <source>The Zelbrin Atom</source>
        <translation>ذرة زلبرين</translation>
    </message>
    <message>
        <source>The Zelbrin Atom, 2026, by the Zelbrin Atom project team.</source>
        <translation>ذرة زلبرين، 2026، من فريق مشروع ذرة زلبرين.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>مللي ثانية</translation>
    </message>
    <message>
        <source>Animation period</source>
        <translation>زمن دورة الحركة</translation>
    </message>
    <message>
        <source>Escape, P or the context-menu key hides it.</source>
        <translation>مفتاح الهروب أو P أو مفتاح قائمة السياق يخفيه.</translation>
    </message>
    <message>
        <source>stopped, %1 of %2 steps into the period</source>
        <translation>متوقفة، الخطوة %1 من %2 في الدورة</translation>
    </message>
    <message numerus="yes">
        <source>Standing wave, n = %1: %n wavelength(s), %2 nodes, %3.</source>
        <translation>
            <numerusform>موجة واقفة، n = %1: عدد الأطوال الموجية %n، عدد العقد %2، %3.</numerusform>
            <numerusform>موجة واقفة، n = %1: عدد الأطوال الموجية %n، عدد العقد %2، %3.</numerusform>
            <numerusform>موجة واقفة، n = %1: عدد الأطوال الموجية %n، عدد العقد %2، %3.</numerusform>
            <numerusform>موجة واقفة، n = %1: عدد الأطوال الموجية %n، عدد العقد %2، %3.</numerusform>
            <numerusform>موجة واقفة، n = %1: عدد الأطوال الموجية %n، عدد العقد %2، %3.</numerusform>
            <numerusform>موجة واقفة، n = %1: عدد الأطوال الموجية %n، عدد العقد %2، %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>P or the context-menu key shows or hides the animation period.</source>
        <translation>مفتاح P أو مفتاح قائمة السياق يُظهر زمن دورة الحركة أو يخفيه.</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>لون الخلفية</translation>
    </message>
    <message>
        <source>Wavefunction colour</source>
        <translation>لون الدالة الموجية</translation>
    </message>
    <message>
        <source>Circle colour</source>
        <translation>لون الدائرة</translation>
    </message>
</context>
<context>
    <name>zelbrin::platform::TApplication</name>
    <message>
        <source>Not enough timers available</source>
        <translation>لا تتوفر مؤقتات كافية</translation>
    </message>
    <message>
        <source>Out of system resources</source>
        <translation>موارد النظام غير كافية</translation>
    </message>
    <message>
        <source>Canvas does not allow drawing</source>
        <translation>لوحة الرسم لا تسمح بالرسم</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>خطأ غير معروف</translation>
    </message>
</context>
<context>
    <name>zelbrin::platform::TColorChooser</name>
    <message>
        <source>Colour</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>&amp;Basic colours:</source>
        <translation>الألوان الأ&amp;ساسية:</translation>
    </message>
    <message>
        <source>&amp;Custom colours:</source>
        <translation>الألوان المخ&amp;صصة:</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colours &gt;&gt;</source>
        <translation>&amp;تعريف ألوان &gt;&gt;</translation>
    </message>
    <message>
        <source>Basic colours</source>
        <translation>الألوان الأساسية</translation>
    </message>
    <message>
        <source>Custom colours</source>
        <translation>الألوان المخصصة</translation>
    </message>
    <message>
        <source>empty slot</source>
        <translation>خانة فارغة</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A colour swatch for a screen reader: its plain name, then its hex value.</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>light red</source>
        <translation>أحمر فاتح</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>أصفر فاتح</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>أخضر فاتح</translation>
    </message>
    <message>
        <source>spring green</source>
        <translation>أخضر ربيعي</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>سيان فاتح</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>أزرق سماوي</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>وردي</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>ماجنتا فاتح</translation>
    </message>
    <message>
        <source>red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>lime green</source>
        <translation>أخضر ليموني</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>أخضر زاهٍ</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>سيان</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>أزرق محيطي</translation>
    </message>
    <message>
        <source>greyish blue</source>
        <translation>أزرق رمادي</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>ماجنتا</translation>
    </message>
    <message>
        <source>brownish red</source>
        <translation>أحمر بني</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>برتقالي فاتح</translation>
    </message>
    <message>
        <source>green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>أزرق مخضر</translation>
    </message>
    <message>
        <source>dark sky blue</source>
        <translation>أزرق سماوي داكن</translation>
    </message>
    <message>
        <source>lavender blue</source>
        <translation>أزرق خزامي</translation>
    </message>
    <message>
        <source>wine red</source>
        <translation>أحمر نبيذي</translation>
    </message>
    <message>
        <source>deep pink</source>
        <translation>وردي غامق</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>أحمر داكن</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>برتقالي</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>أخضر داكن</translation>
    </message>
    <message>
        <source>sea green</source>
        <translation>أخضر بحري</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>deep blue</source>
        <translation>أزرق عميق</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>أرجواني</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>بنفسجي</translation>
    </message>
    <message>
        <source>very dark red</source>
        <translation>أحمر داكن جدًا</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>بني</translation>
    </message>
    <message>
        <source>very dark green</source>
        <translation>أخضر داكن جدًا</translation>
    </message>
    <message>
        <source>dark teal</source>
        <translation>أزرق مخضر داكن</translation>
    </message>
    <message>
        <source>navy blue</source>
        <translation>أزرق كحلي</translation>
    </message>
    <message>
        <source>very dark blue</source>
        <translation>أزرق داكن جدًا</translation>
    </message>
    <message>
        <source>very dark purple</source>
        <translation>أرجواني داكن جدًا</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>نيلي</translation>
    </message>
    <message>
        <source>black</source>
        <translation>أسود</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>زيتوني</translation>
    </message>
    <message>
        <source>greyish olive</source>
        <translation>زيتوني رمادي</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>رمادي</translation>
    </message>
    <message>
        <source>greyish teal</source>
        <translation>أزرق مخضر رمادي</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>رمادي فاتح</translation>
    </message>
    <message>
        <source>white</source>
        <translation>أبيض</translation>
    </message>
</context>
<context>
    <name>zelbrinatom</name>
    <message>
        <source>Usage: zelbrinatom [--help | --version]
Opens The Zelbrin Atom: the electron of an atom as a standing wave round its orbit.
The window takes no arguments; zelbrin-render draws the picture without a display.
</source>
        <translation>الاستخدام: zelbrinatom [--help | --version]
يفتح The Zelbrin Atom: إلكترون الذرة موجةً موقوفة حول مداره.
لا تقبل النافذة أي وسائط؛ يرسم zelbrin-render الصورة دون شاشة.
</translation>
    </message>
    <message>
        <source>no graphical display (DISPLAY is not set); zelbrin-render draws the picture without one</source>
        <translation>لا توجد شاشة رسومية (المتغير DISPLAY غير مضبوط)؛ يرسم zelbrin-render الصورة دون شاشة</translation>
    </message>
    <message>
        <source>the graphical display cannot be used (see DISPLAY and QT_QPA_PLATFORM); zelbrin-render draws the picture without one</source>
        <translation>لا يمكن استخدام الشاشة الرسومية (انظر DISPLAY وQT_QPA_PLATFORM)؛ يرسم zelbrin-render الصورة دون شاشة</translation>
    </message>
    <message>
        <source>out of memory: a thread cannot be created</source>
        <translation>نفدت الذاكرة: لا يمكن إنشاء خيط</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR must be a number from 0.5 to 4</source>
        <translation>يجب أن يكون QT_SCALE_FACTOR عددًا من 0.5 إلى 4</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR below 1 is taken as 1: the window cannot be drawn smaller than 100 %</source>
        <translation>تُعامَل قيمة QT_SCALE_FACTOR الأقل من 1 على أنها 1: لا يمكن رسم النافذة بأصغر من 100 %</translation>
    </message>
    <message>
        <source>the display&apos;s colour depth is not supported: the window needs 15 bits per pixel or more</source>
        <translation>عمق الألوان في الشاشة غير مدعوم: تحتاج النافذة إلى 15 بت لكل بكسل أو أكثر</translation>
    </message>
</context>
</TS>
