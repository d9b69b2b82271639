<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ar">
<context>
    <name>Form1</name>
    <message>
        <source>البيانات</source>
        <translation>Heirs and estate</translation>
    </message>
    <message>
        <source>مقدار التركة</source>
        <translation>Estate</translation>
    </message>
    <message>
        <source>      دينار</source>
        <translation>      dinars</translation>
    </message>
    <message>
        <source>المذهب</source>
        <translation>School</translation>
    </message>
    <message>
        <source>اضغط هنا عند انتهاء التعبئة</source>
        <translation>Calculate the shares</translation>
    </message>
    <message>
        <source>اضغط هنا لإعادة التعبئة</source>
        <translation>Clear the form</translation>
    </message>
    <message>
        <source>إرشادات الاستخدام</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>خروج</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>اللغة</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>العدد، %1</source>
        <translation>Count, %1</translation>
    </message>
    <message>
        <source>العدد</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>دينار</source>
        <translation>dinars</translation>
    </message>
    <message>
        <source>لغة النوافذ والنتائج وطريقة الحل والمستند المطبوع</source>
        <translation>The language of the windows, the results, the working and the printed document</translation>
    </message>
    <message>
        <source>المذهب الفقهي الذي تُقسم التركة على أحكامه</source>
        <translation>The school of law under whose rulings the estate is divided</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>المذهب: %1</source>
        <translation>School: %1</translation>
    </message>
    <message>
        <source>النتائج</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>النتـــــــــــــــــــــــــــــــــائج</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>أصل المسألة</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>الوارث ونسبته وعدد سهامه</source>
        <translation>Each heir&apos;s share</translation>
    </message>
    <message>
        <source>الرجوع للصفحة الرئيسية</source>
        <translation>Back to the main page</translation>
    </message>
    <message>
        <source> طباعـــــــــــــــة</source>
        <translation> Print</translation>
    </message>
    <message>
        <source>لماذا؟ وطريقة الحل</source>
        <translation>Why? How it is solved</translation>
    </message>
    <message>
        <source>نسخ النتائج</source>
        <translation>Copy the results</translation>
    </message>
    <message>
        <source>العول</source>
        <translation>Increase (ʿawl)</translation>
    </message>
    <message>
        <source>ينسخ المسألة وقسمتها نصاً إلى الحافظة (Ctrl+Shift+C)</source>
        <translation>Copies the case and its division to the clipboard as text (Ctrl+Shift+C)</translation>
    </message>
    <message>
        <source>سبب نصيب كل وارث ودليله، وخطوات حل المسألة، في نافذة بجانب النتائج (F1)</source>
        <translation>The reason for each heir&apos;s share and its evidence, and the steps of the working, in a window beside the results (F1)</translation>
    </message>
    <message>
        <source>لا توجد مسألة للطباعة بعد: أدخل الورثة ومقدار التركة واحسب المسألة أولاً</source>
        <translation>There is no case to print yet: enter the heirs and the estate, and calculate the case first</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>هل أنت متأكد أنك تريد الخروج من البرنامج؟</source>
        <translation>Are you sure you want to leave the program?</translation>
    </message>
    <message>
        <source>نعم</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>لا</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>إرشادات</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>      ملاحظة هامة </source>
        <translation>      Important note </translation>
    </message>
    <message>
        <source>القاتل أو المملوك أو الكافر ليس له نصيب من الإرث. فلذا، لا يعبأ في هذا النموذج إلا من سلم من هذه الموانع  </source>
        <translation>A killer, a slave or a non-Muslim does not inherit: enter here only those free of these impediments  </translation>
    </message>
    <message>
        <source>كيف تستخدم البرنامج؟</source>
        <translation>How to use the program?</translation>
    </message>
    <message>
        <source>  -1</source>
        <translation>  1.</translation>
    </message>
    <message>
        <source>أدخل مقدار التركة (مال الميت) الذي سيقسّم بين أقاربه</source>
        <translation>Enter the estate (the deceased&apos;s wealth) to be divided</translation>
    </message>
    <message>
        <source>    -2</source>
        <translation>    2.</translation>
    </message>
    <message>
        <source>ضع إشارة بجانب جميع أقارب المُتوفى الخالين من الموانع السابق ذكرها</source>
        <translation>Tick each relative of the deceased free of the impediments above</translation>
    </message>
    <message>
        <source>    -3</source>
        <translation>    3.</translation>
    </message>
    <message>
        <source>                    اكتب عددهم في صندوق &quot; العدد</source>
        <translation>                    Type how many there are in the box &quot;Count</translation>
    </message>
    <message>
        <source>&quot;</source>
        <translation>&quot;</translation>
    </message>
    <message>
        <source>الرجوع للصفحة الرئيسية</source>
        <translation>Back to the main page</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>نصيبار طبقاً للشريعة الإسلامية</source>
        <translation>Nasibar, according to Islamic law</translation>
    </message>
    <message>
        <source>نصيبار</source>
        <translation>Nasibar</translation>
    </message>
    <message>
        <source>طبقاً للشريعة</source>
        <translation>According to</translation>
    </message>
    <message>
        <source>الإسلامية</source>
        <translation>Islamic law</translation>
    </message>
    <message>
        <source>الدخول للبرنامج</source>
        <translation>Enter the program</translation>
    </message>
    <message>
        <source>سورة النساء، الآية 7</source>
        <translation>Sūrat an-Nisāʾ, verse 7</translation>
    </message>
    <message>
        <source>ميزان</source>
        <translation>Scales</translation>
    </message>
    <message>
        <source>رسم ميزان ذي كفتين</source>
        <translation>A drawing of a pair of scales</translation>
    </message>
    <message>
        <source>بسم الله الرحمن الرحيم</source>
        <translation>In the name of God, the Most Gracious, the Most Merciful</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>المذهب: %1</source>
        <translation>School: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>لماذا؟ وطريقة الحل</source>
        <translation>Why? How it is solved</translation>
    </message>
    <message>
        <source>سبب نصيب كل وارث</source>
        <translation>The reason for each share</translation>
    </message>
    <message>
        <source>الدليل</source>
        <translation>Evidence</translation>
    </message>
    <message>
        <source>طريقة الحل</source>
        <translation>The working</translation>
    </message>
    <message>
        <source>الرجوع إلى النتائج</source>
        <translation>Back to the results</translation>
    </message>
    <message>
        <source>لكل وارث سطر فيه سبب ما له، وتحته دليله إذا اختير الدليل</source>
        <translation>A line for each heir with the reason for what he gets, and under it its evidence when the evidence is chosen</translation>
    </message>
    <message>
        <source>يعرض تحت كل سبب دليله من القرآن أو السنة أو كتب المذاهب</source>
        <translation>Shows under each reason its evidence from the Qurʾān, the Sunna or the books of the schools</translation>
    </message>
    <message>
        <source>خطوات القسمة: الفروض، أصل المسألة، السهام، العول أو الرد، التصحيح، ونصيب كل فرد</source>
        <translation>The steps of the division: the fixed shares, the base, the shares, the increase or the return, the correction, and each person&apos;s part</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>نصيبار</source>
        <translation>Nasibar</translation>
    </message>
</context>
</TS>
