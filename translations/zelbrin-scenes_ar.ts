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
        <translation>تعود منزاحة بنصف طول موجة</translation>
    </message>
    <message>
        <source>comes back %1 of a wavelength out of step</source>
        <translation>تعود منزاحة بمقدار %1 من طول الموجة</translation>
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
            <numerusform>متوسط %n دورة: %2 × دورة واحدة</numerusform>
            <numerusform>متوسط %n دورة: %2 × دورة واحدة</numerusform>
            <numerusform>متوسط %n دورتين: %2 × دورة واحدة</numerusform>
            <numerusform>متوسط %n دورات: %2 × دورة واحدة</numerusform>
            <numerusform>متوسط %n دورة: %2 × دورة واحدة</numerusform>
            <numerusform>متوسط %n دورة: %2 × دورة واحدة</numerusform>
        </translation>
    </message>
    <message>
        <source>2πr = n·λ: %1 = %2 × %3</source>
        <translation>2πr = n·λ: %1 = %2 × %3</translation>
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
        <translation>القمة، مكبّرة %1×</translation>
    </message>
    <message>
        <source>n = %1 → %2: gives off a photon of %3 eV</source>
        <translation>n = %1 → %2: يُطلق فوتونًا طاقته %3 eV</translation>
    </message>
    <message>
        <source>n = %1 → %2: takes in a photon of %3 eV</source>
        <translation>n = %1 → %2: يمتص فوتونًا طاقته %3 eV</translation>
    </message>
    <message>
        <source>λ = %1 nm in vacuum</source>
        <translation>λ = %1 nm في الفراغ</translation>
    </message>
    <message>
        <source>λ = %1 nm in air</source>
        <translation>λ = %1 nm في الهواء</translation>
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
        <translation>سلسلة فوند</translation>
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
        <translation>الحلقة ليست بمقياس حقيقي؛ أما هذه فهي كذلك</translation>
    </message>
    <message>
        <source>n = %1: r = %2 nm, λ = 2πr/n = %3 nm</source>
        <translation>n = %1: r = %2 nm، λ = 2πr/n = %3 nm</translation>
    </message>
</context>
</TS>
