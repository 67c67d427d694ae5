<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>zelbrin-render</name>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>تتعذر الكتابة إلى المخرج القياسي: %1</translation>
    </message>
    <message>
        <source>%1 (try &apos;zelbrin-render --help&apos;)</source>
        <translation>%1 (جرّب &apos;zelbrin-render --help&apos;)</translation>
    </message>
    <message>
        <source>Usage: zelbrin-render COMMAND [OPTIONS]
Draws the standing electron wave of The Zelbrin Atom without a display.

Commands:
  points              print the 121 wave points as CSV lines i,x,y
  png -o FILE         write the picture as a PNG image
  gif -o FILE         write one period (20 steps from phase 0) as a looping GIF
  strip -o FILE --frames K
                      write K equally spaced phases of one period side by side
                      as one PNG image

Options:
  --quantum N         quantum number from 0.5 to %1, like 4 or 2.5 (default 4);
                      only whole numbers close the wave
  --steps S           points, png, explore, unrolled, waves: animation steps
                      from phase 0, 0 to %2 (default 0)
  --size WxH          picture (or strip frame) size in pixels, 1 to %3 a side
                      (default 294x281)
  --background COLOUR picture background (default #000000)
  --wave COLOUR       wave colour where it lies on the background
                      (default #FF0000)
  --circle COLOUR     orbit circle colour (default #FFFF00)
  --period MS         gif: time each frame shows, %4 to %5 in steps of %6
                      (default %7)
  --frames K          strip: number of frames, %8 to %9
  -o, --output FILE   where a picture command writes
  --help              show this help and exit
  --version           show the version and exit

A COLOUR is #RRGGBB in hex digits (like #FF8000) or a name like white or navy.
A value may also follow its option after &apos;=&apos; (like --size=400x300).
After -- no argument is an option.
</source>
        <translation>الاستخدام: zelbrin-render أمر [خيارات]
يرسم موجة الإلكترون الواقفة في ذرة زلبرين دون شاشة.

الأوامر:
  points              يطبع نقاط الموجة الـ121 أسطرًا بصيغة CSV: i,x,y
  png -o ملف          يكتب الصورة بصيغة PNG
  gif -o ملف          يكتب دورة واحدة (20 خطوة من الطور 0) صورة GIF متكررة
  strip -o ملف --frames K
                      يكتب K أطوارًا متساوية التباعد من دورة واحدة جنبًا إلى جنب
                      في صورة PNG واحدة

الخيارات:
  --quantum N         العدد الكمي من 0.5 إلى %1، مثل 4 أو 2.5 (الافتراضي 4)؛
                      الأعداد الصحيحة وحدها تغلق الموجة
  --steps S           points، png، explore، unrolled، waves: خطوات الحركة من
                      الطور 0، من 0 إلى %2 (الافتراضي 0)
  --size WxH          حجم الصورة (أو إطار الشريط) بالبكسل، من 1 إلى %3 للضلع
                      (الافتراضي 294x281)
  --background لون    خلفية الصورة (الافتراضي #000000)
  --wave لون          لون الموجة فوق الخلفية (الافتراضي #FF0000)
  --circle لون        لون دائرة المدار (الافتراضي #FFFF00)
  --period MS         gif: مدة عرض كل إطار، من %4 إلى %5 بخطوات من %6
                      (الافتراضي %7)
  --frames K          strip: عدد الإطارات، من %8 إلى %9
  -o, --output ملف    الملف الذي يكتب فيه أمر الصورة
  --help              يعرض هذه المساعدة ويخرج
  --version           يعرض الإصدار ويخرج

اللون هو ‎#RRGGBB‎ بأرقام ست عشرية (مثل ‎#FF8000‎) أو اسم مثل white أو navy.
يمكن أن تأتي قيمة الخيار بعده مباشرة بعد &apos;=&apos; (مثل ‎--size=400x300‎).
بعد ‎--‎ لا يُعد أي وسيط خيارًا.
</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>الخيار %1 يحتاج إلى قيمة</translation>
    </message>
    <message>
        <source>--quantum must be a decimal number from 0.5 to %4 (like 4 or 2.5), not %1</source>
        <translation>يجب أن تكون قيمة ‎--quantum‎ عددًا عشريًا من 0.5 إلى %4 (مثل 4 أو 2.5)، لا %1</translation>
    </message>
    <message>
        <source>--steps must be a whole number from 0 to %4, not %1</source>
        <translation>يجب أن تكون قيمة ‎--steps‎ عددًا صحيحًا من 0 إلى %4، لا %1</translation>
    </message>
    <message>
        <source>--size must be WxH with each side from 1 to %4, not %1</source>
        <translation>يجب أن تكون قيمة ‎--size‎ بالشكل WxH وكل ضلع من 1 إلى %4، لا %1</translation>
    </message>
    <message>
        <source>%2 must be a colour #RRGGBB of hex digits (like #FF0000) or a colour name (like white), not %1</source>
        <translation>يجب أن تكون قيمة ‎%2‎ لونًا ‎#RRGGBB‎ من أرقام ست عشرية (مثل ‎#FF0000‎) أو اسم لون (مثل white)، لا %1</translation>
    </message>
    <message>
        <source>--period must be %4 to %5 milliseconds in steps of %6, not %1</source>
        <translation>يجب أن تكون قيمة ‎--period‎ من %4 إلى %5 ملّي ثانية بخطوات من %6، لا %1</translation>
    </message>
    <message>
        <source>--frames must be a whole number from %4 to %5, not %1</source>
        <translation>يجب أن تكون قيمة ‎--frames‎ عددًا صحيحًا من %4 إلى %5، لا %1</translation>
    </message>
    <message>
        <source>option %3 needs a file name</source>
        <translation>الخيار %3 يحتاج إلى اسم ملف</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>خيار غير معروف %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>وسيط غير متوقع %1</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>أمر غير معروف %1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>لم يُعطَ أي أمر</translation>
    </message>
    <message>
        <source>%1 needs an output file: -o FILE</source>
        <translation>الأمر %1 يحتاج إلى ملف إخراج: ‎-o‎ ملف</translation>
    </message>
    <message>
        <source>points writes to standard output and takes no -o</source>
        <translation>الأمر points يكتب إلى المخرج القياسي ولا يقبل ‎-o‎</translation>
    </message>
    <message>
        <source>strip needs --frames K, a whole number from %2 to %3</source>
        <translation>الأمر strip يحتاج إلى ‎--frames K‎، عدد صحيح من %2 إلى %3</translation>
    </message>
    <message>
        <source>--size width must be from 1 to %1 for a strip of %2 frames (at most %3 pixels in all), not %4</source>
        <translation>يجب أن يكون عرض ‎--size‎ من 1 إلى %1 لشريط من %2 إطارات (%3 بكسل على الأكثر في المجموع)، لا %4</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>تتعذر كتابة %1: %2</translation>
    </message>
    <message>
        <source>not a regular file, a character device or a FIFO</source>
        <translation>ليس ملفًا عاديًا ولا جهازًا حرفيًا ولا FIFO</translation>
    </message>
    <message>
        <source>changed while being opened</source>
        <translation>تغيّر أثناء فتحه</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>الذاكرة غير كافية</translation>
    </message>
    <message>
        <source>%1 does not apply to %2</source>
        <translation>الخيار ‎%1‎ لا ينطبق على %2</translation>
    </message>
    <message>
        <source>--view must be ring, unrolled or waves, not %1</source>
        <translation>يجب أن تكون قيمة ‎--view‎ ring أو unrolled أو waves، لا %1</translation>
    </message>
    <message>
        <source>--seconds must be a decimal number from 0.1 to 60, not %1</source>
        <translation>يجب أن تكون قيمة ‎--seconds‎ عددًا عشريًا من 0.1 إلى 60، لا %1</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>الخيار ‎%1‎ لا يأخذ قيمة</translation>
    </message>
    <message>
        <source>cannot write %1: %2 (a link in a shared sticky directory, owned by another user)</source>
        <translation>تتعذر كتابة %1: %2 (رابط في دليل مشترك مُفعَّل فيه البت اللاصق، يملكه مستخدم آخر)</translation>
    </message>
    <message>
        <source>a socket, which takes no picture; use -o - to write to standard output</source>
        <translation>مقبس لا يستقبل صورة؛ استخدم ‎-o -‎ للكتابة إلى المخرج القياسي</translation>
    </message>
    <message>
        <source>an open file of another process, which is not written into</source>
        <translation>ملف مفتوح لعملية أخرى، لا يُكتب فيه</translation>
    </message>
    <message>
        <source>%1 written, but the directory could not be synced: %2</source>
        <translation>كُتب %1، لكن تعذرت مزامنة الدليل: %2</translation>
    </message>
    <message>
        <source>not enough memory for a %1×%2 picture</source>
        <translation>الذاكرة غير كافية لصورة بحجم ‎%1×%2‎</translation>
    </message>
    <message>
        <source>step %1 of %2 (%3%)</source>
        <translation>الخطوة %1 من %2 (%3%)</translation>
    </message>
    <message>
        <source>option %1 may be given only once</source>
        <translation>لا يجوز إعطاء الخيار %1 إلا مرة واحدة</translation>
    </message>
    <message>
        <source>an animation needs at least one frame</source>
        <translation>تحتاج الحركة إلى إطار واحد على الأقل</translation>
    </message>
    <message>
        <source>the frames differ in size</source>
        <translation>الإطارات مختلفة الحجم</translation>
    </message>
    <message>
        <source>the frames hold more than 256 colours, too many for one GIF palette</source>
        <translation>تحوي الإطارات أكثر من 256 لونًا، وهذا أكثر مما تسعه لوحة ألوان GIF واحدة</translation>
    </message>
    <message>
        <source>the frames changed between two passes</source>
        <translation>تغيّرت الإطارات بين مرورين</translation>
    </message>
    <message>
        <source>give the atom by --gas or by --z, not both</source>
        <translation>أعطِ الذرة بـ‎--gas‎ أو بـ‎--z‎، لا بكليهما</translation>
    </message>
    <message>
        <source>--lower applies to --mode absorption only</source>
        <translation>الخيار ‎--lower‎ خاص بـ‎--mode absorption‎</translation>
    </message>
    <message>
        <source>--paper must be a4 or letter, not %1</source>
        <translation>يجب أن تكون قيمة ‎--paper‎ a4 أو letter، لا %1</translation>
    </message>
    <message>
        <source>not enough memory for the tone</source>
        <translation>الذاكرة غير كافية للنغمة</translation>
    </message>
    <message>
        <source>not enough memory for the text</source>
        <translation>الذاكرة غير كافية للنص</translation>
    </message>
    <message>
        <source>not enough memory for the worksheet</source>
        <translation>الذاكرة غير كافية لورقة العمل</translation>
    </message>
    <message>
        <source>no installed font has your language&apos;s letters, so the words are missing from the picture</source>
        <translation>لا يوجد خط مثبت يحوي حروف لغتك، لذا تغيب الكلمات عن الصورة</translation>
    </message>
    <message>
        <source>cannot write %1: the directory %2 takes no new file: %3</source>
        <translation>تعذّرت كتابة %1: المجلد %2 لا يقبل ملفًا جديدًا: %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 و%2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 أو %2</translation>
    </message>
    <message>
        <source>%2 must be a decimal number from %3 to %4, not %1</source>
        <translation>يجب أن يكون ‎%2‎ عددًا عشريًا من %3 إلى %4، لا %1</translation>
    </message>
    <message>
        <source>%2 must be a whole number from %3 to %4, not %1</source>
        <translation>يجب أن يكون ‎%2‎ عددًا صحيحًا من %3 إلى %4، لا %1</translation>
    </message>
    <message>
        <source>%2 must list %3, each at most once, with commas (like %4), not %1</source>
        <translation>يجب أن يسرد ‎%2‎ ‏%3، كلًّا منها مرة واحدة على الأكثر، مفصولة بفواصل (مثل ‎%4‎)، لا %1</translation>
    </message>
    <message>
        <source>%2 must be %3, not %1</source>
        <translation>يجب أن يكون ‎%2‎ ‎%3‎، لا %1</translation>
    </message>
    <message>
        <source>%1 applies to %2 only</source>
        <translation>الخيار ‎%1‎ خاص بـ ‎%2‎</translation>
    </message>
    <message>
        <source>%1 applies to %3 only; %2 always starts at phase 0</source>
        <translation>الخيار ‎%1‎ خاص بـ ‎%3‎؛ يبدأ ‎%2‎ دائمًا من الطور 0</translation>
    </message>
    <message>
        <source>--lesson must be %4, not %1</source>
        <translation>يجب أن يكون ‎--lesson‎ ‎%4‎، لا %1</translation>
    </message>
    <message>
        <source>%1 needs --lesson: %2</source>
        <translation>يحتاج ‎%1‎ إلى ‎--lesson‎: ‎%2‎</translation>
    </message>
    <message>
        <source>%1 does not apply to %2, which takes only %3</source>
        <translation>الخيار ‎%1‎ لا ينطبق على %2، الذي لا يقبل إلا ‎%3‎</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1، من %2 إلى %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (default %2)</source>
        <translation>%1 (الافتراضي %2)</translation>
    </message>
    <message>
        <source>  explore -o FILE     write the explorer&apos;s ring as a PNG image: the wave from
                      the cut once round, the bar where it fails to join,
                      the orbit dashed unless n is whole
  unrolled -o FILE    write the orbit cut and laid straight as a PNG image,
                      with its wavelengths, nodes and both ends
  points --view unrolled
                      print the unrolled wave as CSV lines i,s,offset
  listen -o FILE      write one lap of the wave as a tone of 110 laps a second,
                      a 16-bit mono WAV at 44100 Hz
</source>
        <translation>  explore -o ملف      يكتب حلقة المستكشف صورة PNG: الموجة من القطع دورة
                      واحدة، والشريط حيث لا تنغلق، والمدار متقطعًا
                      ما لم يكن n عددًا صحيحًا
  unrolled -o ملف     يكتب المدار مقطوعًا وممدودًا صورة PNG،
                      مع أطوال الموجة والعقد والطرفين
  points --view unrolled
                      يطبع الموجة المفرودة أسطرًا بصيغة CSV: i,s,offset
  listen -o ملف       يكتب دورة واحدة من الموجة نغمةً من 110 دورات في الثانية،
                      ملف WAV أحادي 16 بت بتردد 44100 هرتز
</translation>
    </message>
    <message>
        <source>  --view VIEW         points: ring (default) or unrolled
  --seconds S         listen: length, 0.1 to 60 (default 2)
</source>
        <translation>  --view VIEW         points: ring (الافتراضي) أو unrolled
  --seconds S         listen: المدة، من 0.1 إلى 60 (الافتراضي 2)
</translation>
    </message>
    <message>
        <source>  ladder -o FILE      the energy levels 1 to 10 of --z on a true scale, the
                      crowded top magnified; with --from and --to, a jump
                      and its light: photon energy, wavelength, series, colour
  scale -o FILE       the orbits 1 to n at their true relative size, with a
                      scale bar in nm and n wavelengths round orbit n
</source>
        <translation>  ladder -o FILE      مستويات الطاقة 1 إلى 10 لـ --z بمقياس حقيقي، مع تكبير
                      القمة المزدحمة؛ ومع --from و--to قفزة وضوؤها:
                      طاقة الفوتون، طول الموجة، السلسلة، اللون
  scale -o FILE       المدارات 1 إلى n بحجمها النسبي الحقيقي، مع مسطرة
                      مقياس بوحدة nm و n من أطوال الموجة حول المدار n
</translation>
    </message>
    <message>
        <source>  --size WxH          ladder: default 800x500; scale: default 400x400
</source>
        <translation>  --size WxH          ladder: الافتراضي 800x500؛ scale: الافتراضي 400x400
</translation>
    </message>
    <message>
        <source>  waves -o FILE       write the standing wave as two waves running round the
                      orbit, each half its height, and their sum, as a PNG
                      image, with its nodes, a marker and the marker&apos;s height
                      over one period
  points --view waves print both waves and their sum at every degree as CSV
                      lines i,angle_deg,clockwise,anticlockwise,sum,mean_square
</source>
        <translation>  waves -o FILE       يكتب الموجة الواقفة موجتين تدوران حول المدار، كلٌّ منهما
                      بنصف ارتفاعها، ومجموعهما، صورةَ PNG، مع عقدها وعلامة
                      وارتفاع العلامة خلال دورة واحدة
  points --view waves يطبع الموجتين ومجموعهما عند كل درجة أسطرَ CSV:
                      i,angle_deg,clockwise,anticlockwise,sum,mean_square
</translation>
    </message>
    <message>
        <source>  --size WxH          waves: default 640x640
</source>
        <translation>  --size WxH          waves: الافتراضي 640x640
</translation>
    </message>
    <message>
        <source>  spectrum -o FILE    write the light of a gas as a strip linear in wavelength,
                      every line between levels 1 to 10 with the nucleus&apos;s
                      recoil, the visible band in its colours
  transitions --gas G the jumps of a gas given by name, its series named
</source>
        <translation>  spectrum -o FILE    يكتب ضوء غاز شريطًا خطيًا في الطول الموجي: كل خط بين
                      المستويات 1 إلى 10 مع ارتداد النواة، والنطاق المرئي
                      بألوانه
  transitions --gas G قفزات غاز يُعطى باسمه، مع أسماء سلاسله
</translation>
    </message>
    <message>
        <source>  --size WxH          spectrum: default 900x300
</source>
        <translation>  --size WxH          spectrum: الافتراضي 900x300
</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>The atom&apos;s numbers, as CSV on standard output (10 significant digits):
  numbers [--z Z]     levels n = 1 to 10: radius, speed, wavelength,
                      angular momentum and energy
  transitions [--z Z] every jump between two of the levels: photon energy,
                      wavelength in vacuum and in air, series, visible or not
</source>
        <translation>أعداد الذرة بصيغة CSV على الخرج القياسي (10 أرقام معنوية):
  numbers [--z Z]     المستويات n = 1 إلى 10: نصف القطر، السرعة، طول الموجة،
                      الزخم الزاوي والطاقة
  transitions [--z Z] كل قفزة بين مستويين منها: طاقة الفوتون،
                      طول الموجة في الفراغ وفي الهواء، السلسلة، مرئي أم لا
</translation>
    </message>
    <message>
        <source>
For the teacher:
  worksheet -o FILE --lesson LESSON
                      write a lesson&apos;s worksheet as a PDF in your language:
                      its pictures as vectors, its questions to predict and
                      check, with room to write

  --lesson LESSON     worksheet: %1
  --answers           worksheet: the worked answers in place of the room
  --paper PAPER       worksheet: a4 (the default) or letter
</source>
        <translation>
للمعلّم:
  worksheet -o FILE --lesson LESSON
                      يكتب ورقة عمل درس بصيغة PDF بلغتك: صوره متجهات،
                      وأسئلته للتوقّع ثم التحقّق، مع مكان للكتابة

  --lesson LESSON     worksheet: %1
  --answers           worksheet: الإجابات المحلولة مكان فراغ الكتابة
  --paper PAPER       worksheet: a4 (الافتراضي) أو letter
</translation>
    </message>
    <message>
        <source>
For a class:
  --projector         explore, unrolled, ladder, scale: lines twice as thick,
                      texts half as large again, and unless colours are
                      given a white background, black wave, dark blue orbit
</source>
        <translation>
للصف:
  --projector         explore وunrolled وladder وscale: خطوط بسماكة مضاعفة،
                      ونصوص أكبر بمرة ونصف، وما لم تُعطَ ألوان: خلفية بيضاء
                      وموجة سوداء ومدار أزرق داكن
</translation>
    </message>
    <message>
        <source>no installed font has your language&apos;s letters, so the words are missing from the worksheet</source>
        <translation>لا يوجد خط مثبت يحوي حروف لغتك، لذا تغيب الكلمات عن ورقة العمل</translation>
    </message>
</context>
</TS>
