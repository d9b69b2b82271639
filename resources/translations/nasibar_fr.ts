<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="ar">
<context>
    <name>Form1</name>
    <message>
        <source>البيانات</source>
        <translation>Héritiers et succession</translation>
    </message>
    <message>
        <source>مقدار التركة</source>
        <translation>Succession</translation>
    </message>
    <message>
        <source>      دينار</source>
        <translation>      dinars</translation>
    </message>
    <message>
        <source>المذهب</source>
        <translation>École</translation>
    </message>
    <message>
        <source>اضغط هنا عند انتهاء التعبئة</source>
        <translation>Calculer les parts</translation>
    </message>
    <message>
        <source>اضغط هنا لإعادة التعبئة</source>
        <translation>Effacer la saisie</translation>
    </message>
    <message>
        <source>إرشادات الاستخدام</source>
        <translation>Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>خروج</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>اللغة</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>العدد، %1</source>
        <translation>Nombre, %1</translation>
    </message>
    <message>
        <source>العدد</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>دينار</source>
        <translation>dinars</translation>
    </message>
    <message>
        <source>لغة النوافذ والنتائج وطريقة الحل والمستند المطبوع</source>
        <translation>La langue des fenêtres, des résultats, de la résolution et du document imprimé</translation>
    </message>
    <message>
        <source>المذهب الفقهي الذي تُقسم التركة على أحكامه</source>
        <translation>L&apos;école juridique selon les règles de laquelle la succession est partagée</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>المذهب: %1</source>
        <translation>École&#xa0;: %1</translation>
    </message>
    <message>
        <source>النتائج</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>النتـــــــــــــــــــــــــــــــــائج</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>أصل المسألة</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>الوارث ونسبته وعدد سهامه</source>
        <translation>Parts des héritiers</translation>
    </message>
    <message>
        <source>الرجوع للصفحة الرئيسية</source>
        <translation>Retour à la page principale</translation>
    </message>
    <message>
        <source> طباعـــــــــــــــة</source>
        <translation> Imprimer</translation>
    </message>
    <message>
        <source>لماذا؟ وطريقة الحل</source>
        <translation>Pourquoi&#xa0;? La résolution</translation>
    </message>
    <message>
        <source>نسخ النتائج</source>
        <translation>Copier les résultats</translation>
    </message>
    <message>
        <source>العول</source>
        <translation>Augmentation (ʿawl)</translation>
    </message>
    <message>
        <source>ينسخ المسألة وقسمتها نصاً إلى الحافظة (Ctrl+Shift+C)</source>
        <translation>Copie le cas et son partage dans le presse-papiers, en texte (Ctrl+Maj+C)</translation>
    </message>
    <message>
        <source>سبب نصيب كل وارث ودليله، وخطوات حل المسألة، في نافذة بجانب النتائج (F1)</source>
        <translation>La raison de la part de chaque héritier et sa preuve, et les étapes de la résolution, dans une fenêtre à côté des résultats (F1)</translation>
    </message>
    <message>
        <source>لا توجد مسألة للطباعة بعد: أدخل الورثة ومقدار التركة واحسب المسألة أولاً</source>
        <translation>Il n&apos;y a pas encore de cas à imprimer&#xa0;: saisissez les héritiers et la succession, puis calculez le cas</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>هل أنت متأكد أنك تريد الخروج من البرنامج؟</source>
        <translation>Voulez-vous vraiment quitter le programme&#xa0;?</translation>
    </message>
    <message>
        <source>نعم</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>لا</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>إرشادات</source>
        <translation>Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>      ملاحظة هامة </source>
        <translation>      Remarque importante </translation>
    </message>
    <message>
        <source>القاتل أو المملوك أو الكافر ليس له نصيب من الإرث. فلذا، لا يعبأ في هذا النموذج إلا من سلم من هذه الموانع  </source>
        <translation>Le meurtrier, l&apos;esclave ou le non-musulman n&apos;hérite pas&#xa0;: ne saisissez ici que ceux qui en sont exempts  </translation>
    </message>
    <message>
        <source>كيف تستخدم البرنامج؟</source>
        <translation>Comment utiliser le programme&#xa0;?</translation>
    </message>
    <message>
        <source>  -1</source>
        <translation>  1.</translation>
    </message>
    <message>
        <source>أدخل مقدار التركة (مال الميت) الذي سيقسّم بين أقاربه</source>
        <translation>Saisissez la succession (les biens du défunt) à partager</translation>
    </message>
    <message>
        <source>    -2</source>
        <translation>    2.</translation>
    </message>
    <message>
        <source>ضع إشارة بجانب جميع أقارب المُتوفى الخالين من الموانع السابق ذكرها</source>
        <translation>Cochez chaque proche du défunt exempt de ces empêchements</translation>
    </message>
    <message>
        <source>    -3</source>
        <translation>    3.</translation>
    </message>
    <message>
        <source>                    اكتب عددهم في صندوق &quot; العدد</source>
        <translation>                    Saisissez leur nombre dans la case «&#xa0;Nombre</translation>
    </message>
    <message>
        <source>&quot;</source>
        <translation>&#xa0;»</translation>
    </message>
    <message>
        <source>الرجوع للصفحة الرئيسية</source>
        <translation>Retour à la page principale</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>نصيبار طبقاً للشريعة الإسلامية</source>
        <translation>Nasibar, selon la charia islamique</translation>
    </message>
    <message>
        <source>نصيبار</source>
        <translation>Nasibar</translation>
    </message>
    <message>
        <source>طبقاً للشريعة</source>
        <translation>Selon la charia</translation>
    </message>
    <message>
        <source>الإسلامية</source>
        <translation>islamique</translation>
    </message>
    <message>
        <source>الدخول للبرنامج</source>
        <translation>Entrer dans le programme</translation>
    </message>
    <message>
        <source>سورة النساء، الآية 7</source>
        <translation>Sourate an-Nisâʾ, verset 7</translation>
    </message>
    <message>
        <source>ميزان</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>رسم ميزان ذي كفتين</source>
        <translation>Dessin d&apos;une balance à deux plateaux</translation>
    </message>
    <message>
        <source>بسم الله الرحمن الرحيم</source>
        <translation>Au nom de Dieu, le Tout Miséricordieux, le Très Miséricordieux</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>المذهب: %1</source>
        <translation>École&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>لماذا؟ وطريقة الحل</source>
        <translation>Pourquoi&#xa0;? La résolution</translation>
    </message>
    <message>
        <source>سبب نصيب كل وارث</source>
        <translation>La raison de chaque part</translation>
    </message>
    <message>
        <source>الدليل</source>
        <translation>Fondements</translation>
    </message>
    <message>
        <source>طريقة الحل</source>
        <translation>La résolution</translation>
    </message>
    <message>
        <source>الرجوع إلى النتائج</source>
        <translation>Retour aux résultats</translation>
    </message>
    <message>
        <source>لكل وارث سطر فيه سبب ما له، وتحته دليله إذا اختير الدليل</source>
        <translation>Une ligne par héritier avec la raison de ce qui lui revient, et dessous sa preuve si la preuve est choisie</translation>
    </message>
    <message>
        <source>يعرض تحت كل سبب دليله من القرآن أو السنة أو كتب المذاهب</source>
        <translation>Affiche sous chaque raison sa preuve tirée du Coran, de la Sunna ou des livres des écoles</translation>
    </message>
    <message>
        <source>خطوات القسمة: الفروض، أصل المسألة، السهام، العول أو الرد، التصحيح، ونصيب كل فرد</source>
        <translation>Les étapes du partage&#xa0;: les parts fixes, la base, les parts, l&apos;augmentation ou le retour, la correction, et la part de chacun</translation>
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
