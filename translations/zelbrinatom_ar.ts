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
</context>
<context>
    <name>zelbrinatom</name>
    <message>
        <source>Usage: zelbrinatom [--help | --version]
Opens The Zelbrin Atom: the electron of an atom as a standing wave round its orbit.
The window takes no arguments; zelbrin-render draws the picture without a display.
</source>
        <translation>الاستخدام: zelbrinatom [--help | --version]
يفتح ذرة زلبرين: إلكترون الذرة موجةً واقفة حول مداره.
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
</context>
</TS>
