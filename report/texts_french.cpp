// The French catalogue: each Arabic text of the calculation with its French translation.
#include <array>

#include "report/texts.h"

namespace nasibar {

namespace {

// Pairs Arabic source texts with their French wording in one constant table, which the function at
// the end exposes as a read-only view. The Arabic text alone does not identify an entry: "بنت
// الابن" gives "la fille du fils" with no place, for use inside sentences, but "Fille du fils"
// under places::caption, so the place must be kept when such a row is edited. Numbered slots such
// as {0} and {1} appear in both texts of a pair and have to match. Blanks and punctuation at the
// ends of fragments are part of the text, because fragments are joined into longer lines.
constexpr CatalogueEntry entries[] = {
    // calculation/printed_case.cpp
    // The classes of two persons are labels (capitalised); those of several are also the names
    // that the reasons put inside sentences, hence lower case and definite.
    {"بيت مال المسلمين", "Trésor public (bayt al-māl)"},
    {"البنات", "les filles"},
    {"بنات الابن", "les filles du fils"},
    {"الأخوات الشقيقات", "les sœurs germaines"},
    {"الأخوات لأب", "les sœurs consanguines"},
    {"الأخوات لأم", "les sœurs utérines"},
    {"الأبناء", "les fils"},
    {"أبناء الابن", "les fils du fils"},
    {"الإخوة لأب", "les frères consanguins"},
    {"الإخوة الأشقاء", "les frères germains"},
    {"الإخوة لأم", "les frères utérins"},
    {"أبناء الأخ الشقيق", "les fils du frère germain"},
    {"أبناء الأخ لأب", "les fils du frère consanguin"},
    {"الأعمام", "les oncles paternels"},
    {"أبناء العم", "les fils de l'oncle paternel"},
    {"الزوجات", "les épouses"},
    {"ما بقي بعد فرض {0}، إذ لا عاصب ولا يُرد على الزوجين",
     "Ce qui reste après la part fixe prise par {0}, puisqu'il n'y a pas d'héritier universel "
     "(ʿaṣaba) et que rien n'est rendu aux conjoints"},
    // Joins the names of a list, and the excluders' "par" + name.
    {" و", " et "},
    // calculation/printed_case.h
    {"أصل المسألة هو القاسم المشترك الأصغر لأسهم الورثة ويُستخدم في حساب نسبة الوارث",
     "La base du problème (aṣl al-masʾala)\u202F: le plus petit dénominateur commun des parts, "
     "qui donne la proportion de chaque héritier"},
    {"الفرض والعصبة مسميات فقهية في علم الميراث",
     "Part fixe (farḍ) et héritier universel (ʿaṣaba) sont des termes de la science des "
     "successions"},
    {"العول: هو أن يزيد عدد السهام عن أصل المسألة",
     "L'augmentation (ʿawl)\u00A0: c'est lorsque le nombre des parts dépasse la base du problème"},
    {"الرد: هو أن يُرد ما فضل عن الفروض على أصحابها غير الزوجين بقدر فروضهم",
     "Le retour (radd)\u00A0: le reste des parts fixes revient à leurs titulaires, sauf les "
     "conjoints, au prorata de leurs parts"},
    {"نصيبار", "Nasibar"},
    {"طبقاً للشريعة الإسلامية", "Selon la loi islamique"},
    {"تاريخ الطباعة:", "Date d'impression\u00A0:"},
    {"المسألة", "Le cas"},
    {"المذهب:", "École\u00A0:"},
    {"مقدار التركة:", "Montant de la succession\u00A0:"},
    // Follows the amount on a report line with no blank of its own: the blank is here.
    {"دينار", "dinars"},
    {"{0}دينار", "{0} dinars"},
    {"الورثة:", "Héritiers\u00A0:"},
    {"قسمة التركة", "Partage de la succession"},
    {"التركة", "Succession"},
    {"ما لم يُذكر له مقدار", "Part sans montant indiqué"},
    {"النتائج", "Résultats"},
    {"الوارث", "Héritier"},
    {"العدد", "Nombre"},
    {"الحكم", "Décision"},
    {"السهام", "Parts"},
    {"النسبة", "Pourcentage"},
    {"المقدار (دينار)", "Montant (dinars)"},
    {"نصيب الفرد (دينار)", "Part individuelle (dinars)"},
    {"أصل المسألة", "Base du problème"},
    {"مجموع المقادير", "Total des montants"},
    {"المقدار", "Montant"},
    {"، ", ", "},
    {"طريقة الحل", "Le calcul pas à pas"},
    {"الدليل", "Fondements"},
    {"الدليل:", "Fondement\u00A0:"},
    // core/apportionment.cpp
    {"لا شيء للأخ من أب لاستغراق الفروض التركة",
     "Rien pour le frère consanguin\u00A0: les parts fixes épuisent la succession"},
    {"لا شيء لابن الأخ الشقيق لاستغراق الفروض التركة",
     "Rien pour le fils du frère germain\u00A0: les parts fixes épuisent la succession"},
    {"لا شيء لابن الأخ لأب لاستغراق الفروض التركة",
     "Rien pour le fils du frère consanguin\u00A0: les parts fixes épuisent la succession"},
    {"لا شيء لابن الابن لاستغراق الفروض التركة",
     "Rien pour le fils du fils\u00A0: les parts fixes épuisent la succession"},
    {"لا شيء للأخ الشقيق لاستغراق الفروض التركة",
     "Rien pour le frère germain\u00A0: les parts fixes épuisent la succession"},
    {"لا شيء للعم لاستغراق الفروض التركة",
     "Rien pour l'oncle paternel\u00A0: les parts fixes épuisent la succession"},
    {"لا شيء لابن العم لاستغراق الفروض التركة",
     "Rien pour le fils de l'oncle paternel\u00A0: les parts fixes épuisent la succession"},
    {"لا شيء للأخت الشقيقة لاستغراق أصحاب الفروض التركة",
     "Rien pour la sœur germaine\u00A0: les héritiers à part fixe épuisent la succession"},
    {"لا شيء للأخوات الشقيقات", "Rien pour les sœurs germaines"},
    {"لا شيء للأخ الشقيق لاستغراق أصحاب الفروض التركة",
     "Rien pour le frère germain\u00A0: les héritiers à part fixe épuisent la succession"},
    {"لا شيء للإخوة الأشقاء", "Rien pour les frères germains"},
    {"لا شيء للأخت من أب لاستغراق الفروض التركة",
     "Rien pour la sœur consanguine\u00A0: les parts fixes épuisent la succession"},
    // The father's line has no blank before its arrow: his verdicts with numbers end in one.
    {"يرث الأب السدس فرضاً", "Le père hérite du sixième à titre de part fixe"},
    {"يرث الجد السدس فرضاً", "Le grand-père paternel hérite du sixième à titre de part fixe"},
    // core/checks.h
    // The messages of the message boxes.
    {" لم تقم باختيار أي شيء", " Vous n'avez rien choisi"},
    {"ضع إشارة في الصندوق", "Cochez la case"},
    {"أدخل رقماً", "Saisissez un nombre"},
    {"أدخل مقدار التركة", "Saisissez le montant de la succession"},
    {"أدخل رقماً صحيحاً", "Saisissez un nombre entier"},
    {"مقدار التركة كبير جداً", "Le montant de la succession est trop élevé"},
    {"أدخل رقماً لا يتجاوز الأربعة", "Saisissez un nombre qui ne dépasse pas quatre"},
    // core/evidence.cpp
    {"قال تعالى: «يُوصِيكُمُ اللَّهُ فِي أَوْلَادِكُمْ لِلذَّكَرِ مِثْلُ حَظِّ الْأُنثَيَيْنِ فَإِن كُنَّ نِسَاءً فَوْقَ اثْنَتَيْنِ فَلَهُنَّ ثُلُثَا مَا "
     "تَرَكَ وَإِن كَانَتْ وَاحِدَةً فَلَهَا النِّصْفُ» [النساء: 11]",
     "Allah, exalté soit-Il, dit\u00A0: «\u00A0Allah vous fait une prescription au sujet de vos "
     "enfants\u00A0: au garçon, l'équivalent de la part de deux filles. S'il n'y a que des "
     "filles, plus de deux, à elles les deux tiers de ce qu'il a laissé\u202F; et s'il n'y en a "
     "qu'une, à elle la moitié.\u00A0» [al-Nisāʾ 4:11]"},
    {"قال تعالى: «وَلِأَبَوَيْهِ لِكُلِّ وَاحِدٍ مِّنْهُمَا السُّدُسُ مِمَّا تَرَكَ إِن كَانَ لَهُ وَلَدٌ فَإِن لَّمْ يَكُن لَّهُ وَلَدٌ وَوَرِثَهُ أَبَوَاهُ "
     "فَلِأُمِّهِ الثُّلُثُ» [النساء: 11]",
     "Allah, exalté soit-Il, dit\u00A0: «\u00A0Et à ses père et mère, à chacun d'eux le sixième "
     "de ce qu'il a laissé, s'il a un enfant\u202F; s'il n'a pas d'enfant et que ses père et "
     "mère héritent de lui, à sa mère le tiers.\u00A0» [al-Nisāʾ 4:11]"},
    {"قال تعالى: «فَإِن كَانَ لَهُ إِخْوَةٌ فَلِأُمِّهِ السُّدُسُ» [النساء: 11]",
     "Allah, exalté soit-Il, dit\u00A0: «\u00A0S'il a des frères, à sa mère le sixième.\u00A0» "
     "[al-Nisāʾ 4:11]"},
    {"قال تعالى: «وَلَكُمْ نِصْفُ مَا تَرَكَ أَزْوَاجُكُمْ إِن لَّمْ يَكُن لَّهُنَّ وَلَدٌ فَإِن كَانَ لَهُنَّ وَلَدٌ فَلَكُمُ الرُّبُعُ مِمَّا تَرَكْنَ» "
     "[النساء: 12]",
     "Allah, exalté soit-Il, dit\u00A0: «\u00A0À vous la moitié de ce qu'ont laissé vos épouses, "
     "si elles n'ont pas d'enfant\u202F; si elles ont un enfant, à vous le quart de ce qu'elles "
     "ont laissé.\u00A0» [al-Nisāʾ 4:12]"},
    {"قال تعالى: «وَلَهُنَّ الرُّبُعُ مِمَّا تَرَكْتُمْ إِن لَّمْ يَكُن لَّكُمْ وَلَدٌ فَإِن كَانَ لَكُمْ وَلَدٌ فَلَهُنَّ الثُّمُنُ مِمَّا تَرَكْتُم» "
     "[النساء: 12]",
     "Allah, exalté soit-Il, dit\u00A0: «\u00A0À elles le quart de ce que vous avez laissé, si "
     "vous n'avez pas d'enfant\u202F; si vous avez un enfant, à elles le huitième de ce que vous "
     "avez laissé.\u00A0» [al-Nisāʾ 4:12]"},
    {"قال تعالى: «وَإِن كَانَ رَجُلٌ يُورَثُ كَلَالَةً أَوِ امْرَأَةٌ وَلَهُ أَخٌ أَوْ أُخْتٌ فَلِكُلِّ وَاحِدٍ مِّنْهُمَا السُّدُسُ فَإِن كَانُوا "
     "أَكْثَرَ مِن ذَٰلِكَ فَهُمْ شُرَكَاءُ فِي الثُّلُثِ» [النساء: 12]",
     "Allah, exalté soit-Il, dit\u00A0: «\u00A0Et si un homme, ou une femme, dont on hérite n'a "
     "ni père ni enfant (kalāla) et qu'il a un frère ou une sœur, à chacun des deux le "
     "sixième\u202F; s'ils sont plus nombreux, ils sont associés dans le tiers.\u00A0» [al-Nisāʾ "
     "4:12]"},
    {"قال تعالى: «إِنِ امْرُؤٌ هَلَكَ لَيْسَ لَهُ وَلَدٌ وَلَهُ أُخْتٌ فَلَهَا نِصْفُ مَا تَرَكَ وَهُوَ يَرِثُهَا إِن لَّمْ يَكُن لَّهَا وَلَدٌ فَإِن "
     "كَانَتَا اثْنَتَيْنِ فَلَهُمَا الثُّلُثَانِ مِمَّا تَرَكَ» [النساء: 176]",
     "Allah, exalté soit-Il, dit\u00A0: «\u00A0Si un homme meurt sans enfant et qu'il a une "
     "sœur, à elle la moitié de ce qu'il a laissé\u202F; et lui hérite d'elle si elle n'a pas "
     "d'enfant. S'il y a deux sœurs, à elles deux les deux tiers de ce qu'il a laissé.\u00A0» "
     "[al-Nisāʾ 4:176]"},
    {"قال تعالى: «وَإِن كَانُوا إِخْوَةً رِّجَالًا وَنِسَاءً فَلِلذَّكَرِ مِثْلُ حَظِّ الْأُنثَيَيْنِ» [النساء: 176]",
     "Allah, exalté soit-Il, dit\u00A0: «\u00A0Et s'il y a des frères et sœurs, hommes et "
     "femmes, à l'homme l'équivalent de la part de deux femmes.\u00A0» [al-Nisāʾ 4:176]"},
    {"قال تعالى: «يُوصِيكُمُ اللَّهُ فِي أَوْلَادِكُمْ لِلذَّكَرِ مِثْلُ حَظِّ الْأُنثَيَيْنِ» [النساء: 11]",
     "Allah, exalté soit-Il, dit\u00A0: «\u00A0Allah vous fait une prescription au sujet de vos "
     "enfants\u00A0: au garçon, l'équivalent de la part de deux filles.\u00A0» [al-Nisāʾ 4:11]"},
    {"قال النبي صلى الله عليه وسلم: «ألحقوا الفرائض بأهلها فما بقي فلأولى رجل ذكر» (رواه البخاري "
     "ومسلم عن ابن عباس)",
     "Le Prophète (paix et bénédictions d'Allah sur lui) a dit\u00A0: «\u00A0Donnez les parts "
     "fixes à ceux qui y ont droit\u202F; ce qui reste revient au plus proche parent de sexe "
     "masculin.\u00A0» (rapporté par al-Bukhārī et Muslim, d'après Ibn ʿAbbās)"},
    {"قال ابن مسعود: «أقضي فيها بما قضى النبي صلى الله عليه وسلم: للابنة النصف، ولابنة ابن السدس "
     "تكملة الثلثين، وما بقي فللأخت» (رواه البخاري)",
     "Ibn Masʿūd a dit\u00A0: «\u00A0Je juge en ce cas comme a jugé le Prophète (paix et "
     "bénédictions d'Allah sur lui)\u00A0: à la fille la moitié, à la fille du fils le sixième "
     "pour compléter les deux tiers, et ce qui reste à la sœur.\u00A0» (rapporté par al-Bukhārī)"},
    {"قال المغيرة بن شعبة: «حضرت رسول الله صلى الله عليه وسلم أعطاها السدس»، وشهد بمثله محمد بن "
     "مسلمة، فأنفذه لها أبو بكر (رواه أبو داود والترمذي)",
     "Al-Mughīra ibn Shuʿba a dit\u00A0: «\u00A0J'étais présent quand le Messager d'Allah (paix "
     "et bénédictions d'Allah sur lui) lui a donné le sixième\u00A0»\u202F; Muḥammad ibn Maslama "
     "en a témoigné de même, et Abū Bakr le lui a accordé (rapporté par Abū Dāwūd et al-Tirmidhī)"},
    {"عن عمران بن حصين أن رجلاً أتى النبي صلى الله عليه وسلم فقال: «إن ابن ابني مات فما لي من "
     "ميراثه؟» فقال: «لك السدس» (رواه أبو داود والترمذي)",
     "D'après ʿImrān ibn Ḥuṣayn, un homme vint trouver le Prophète (paix et bénédictions d'Allah "
     "sur lui) et dit\u00A0: «\u00A0Le fils de mon fils est mort\u202F; que me revient-il de son "
     "héritage\u202F?\u00A0» Il répondit\u00A0: «\u00A0À toi le sixième.\u00A0» (rapporté par "
     "Abū Dāwūd et al-Tirmidhī)"},
    {"قضى بالعول عمر بن الخطاب في زوج وأختين بمشورة الصحابة، وأجمعوا عليه في زمانه",
     "ʿUmar ibn al-Khaṭṭāb a jugé selon l'augmentation (ʿawl) dans le cas d'un mari et de deux "
     "sœurs, après avoir consulté les Compagnons, qui s'y sont unanimement accordés de son temps"},
    {"«رد الفاضل على ذوي الفروض بقدر فروضهم إلا الزوج والزوجة»، وبه أفتى متأخرو المالكية والشافعية "
     "إذا لم ينتظم أمر بيت المال (السراج الوهاج)",
     "«\u00A0Le surplus est rendu aux héritiers à part fixe au prorata de leurs parts, sauf au "
     "mari et à l'épouse\u00A0»\u202F; c'est l'avis qu'ont donné les malékites et les chaféites "
     "tardifs lorsque le Trésor public (bayt al-māl) n'est pas régulièrement administré "
     "(al-Sirāj al-Wahhāj)"},
    {"«(وبالجد) عند أبي حنيفة (وقالا: يقاسمهم على أصول زيد، ويفتى بالأول)» (الدر المختار)",
     "«\u00A0(et [ils sont exclus] par le grand-père) selon Abū Ḥanīfa (ses deux disciples ont "
     "dit\u00A0: il partage avec eux selon les principes de Zayd\u202F; la fatwa suit le premier "
     "avis)\u00A0» (al-Durr al-Mukhtār)"},
    {"مذهب زيد بن ثابت في الجد مع الإخوة: له خير الأمرين أو الأمور الثلاثة، وعليه المالكية "
     "والشافعية والحنابلة (مختصر خليل؛ المغني لابن قدامة)",
     "La doctrine de Zayd ibn Thābit sur le grand-père avec les frères et sœurs\u00A0: il reçoit "
     "la meilleure des deux options, ou des trois\u202F; c'est la position des malékites, des "
     "chaféites et des hanbalites (Mukhtaṣar Khalīl\u202F; al-Mughnī d'Ibn Qudāma)"},
    {"«ولا يفرض لأخت معه إلا في الأكدرية» (مختصر خليل)؛ وعند الحنابلة: «على الصحيح من المذهب وعليه "
     "جماهير الأصحاب» (الإنصاف)",
     "«\u00A0Aucune part fixe n'est attribuée à une sœur avec lui, sauf dans l'akdariyya\u00A0» "
     "(Mukhtaṣar Khalīl)\u202F; et chez les hanbalites\u00A0: «\u00A0selon l'avis juste de "
     "l'école, que suit la grande majorité de ses docteurs\u00A0» (al-Inṣāf)"},
    {"«وهي زوج وأم وولدا أم وأخ لأبوين فيشارك الأخ ولدي الأم في الثلث» (منهاج الطالبين مع مغني "
     "المحتاج)؛ «إلا في الحمارية والمشتركة» (مختصر خليل)",
     "«\u00A0C'est un mari, une mère, deux enfants de la mère et un frère de père et de "
     "mère\u00A0: le frère partage alors le tiers avec les deux enfants de la mère\u00A0» "
     "(Minhāj al-Ṭālibīn, avec Mughnī al-Muḥtāj)\u202F; «\u00A0sauf dans la ḥimāriyya et la "
     "mushtaraka\u00A0» (Mukhtaṣar Khalīl)"},
    {"«وقال أبو حنيفة وأصحابه، وأحمد: يسقط ولد الأب والأم» (حلية العلماء للشاشي)",
     "«\u00A0Abū Ḥanīfa et ses disciples, ainsi qu'Aḥmad, ont dit\u00A0: l'enfant du père et de "
     "la mère est écarté\u00A0» (Ḥilyat al-ʿUlamāʾ d'al-Shāshī)"},
    {"«وترث الجدة وابنها حي … وهو المذهب وعليه الأصحاب وهو من مفردات المذهب» (الإنصاف)",
     "«\u00A0La grand-mère hérite alors que son fils est vivant … c'est la doctrine de l'école, "
     "que suivent ses docteurs, et c'est l'une des positions propres à l'école\u00A0» (al-Inṣāf)"},
    {"«والأب الجدة من جهته» (مختصر خليل)",
     "«\u00A0Et le père [exclut] la grand-mère de son côté\u00A0» (Mukhtaṣar Khalīl)"},
    {"«وإن كان محلها أخ لأب ومعه إخوة لأم سقط» (مختصر خليل)؛ «وهذا هو المعروف من المذهب» (بهرام، "
     "تحبير المختصر)",
     "«\u00A0Si se trouve à sa place un frère consanguin, et avec lui des frères utérins, il est "
     "écarté\u00A0» (Mukhtaṣar Khalīl)\u202F; «\u00A0et c'est la position connue de "
     "l'école\u00A0» (Bahrām, Taḥbīr al-Mukhtaṣar)"},
    // The captions of the entry window, as the document lists the heirs. Five of them are also
    // the names in the reasons (the same Arabic text): those keep the article.
    {"بنت الابن", "la fille du fils"},
    {"ابن الابن", "le fils du fils"},
    {"ابن الأخ الشقيق", "le fils du frère germain"},
    {"ابن الأخ لأب", "le fils du frère consanguin"},
    {"ابن العم", "le fils de l'oncle paternel"},
    // core/rules.cpp
    // Why a class is a residuary; the same words for one person or several.
    {"عصبة مع الغير مع البنت",
     "Héritière universelle avec autrui (ʿaṣaba maʿa al-ghayr), avec la fille"},
    {"عصبة مع الغير مع البنات",
     "Héritière universelle avec autrui (ʿaṣaba maʿa al-ghayr), avec les filles"},
    {"عصبة مع الغير مع بنت الابن",
     "Héritière universelle avec autrui (ʿaṣaba maʿa al-ghayr), avec la fille du fils"},
    {"عصبة مع الغير مع بنات الابن",
     "Héritière universelle avec autrui (ʿaṣaba maʿa al-ghayr), avec les filles du fils"},
    {"عصبة بالغير مع أخيها",
     "Héritière universelle par autrui (ʿaṣaba bi-l-ghayr), avec son frère"},
    {"عصبة بالغير مع إخوتها",
     "Héritière universelle par autrui (ʿaṣaba bi-l-ghayr), avec ses frères"},
    {"عصبة بالغير مع أخيهن",
     "Héritières universelles par autrui (ʿaṣaba bi-l-ghayr), avec leur frère"},
    {"عصبة بالغير مع إخوتهن",
     "Héritières universelles par autrui (ʿaṣaba bi-l-ghayr), avec leurs frères"},
    // core/rules/daughters.cpp
    {"ترث البنت كل التركة", "La fille hérite de toute la succession"},
    {"ترث البنات كل التركة وتقسم بينهن بالتساوي",
     "Les filles héritent de toute la succession, partagée entre elles à parts égales"},
    {"النصف فرضاً والباقي رداً، لانفرادها",
     "La moitié à titre de part fixe et le reste par retour (radd), car elle hérite seule"},
    {"الثلثان فرضاً والباقي رداً، لانفرادهن",
     "Les deux tiers à titre de part fixe et le reste par retour (radd), car elles héritent "
     "seules"},
    {"للبنت: النصف فرضاً", "À la fille\u00A0: la moitié à titre de part fixe"},
    {"للبنت: النصف فرضاً ورداً", "À la fille\u00A0: la moitié à titre de part fixe et par retour"},
    {"النصف لانفرادها وعدم المعصِّب",
     "La moitié, car elle est seule et sans agnat qui la rende héritière universelle"},
    {"للبنات: الثلثان فرضاً", "Aux filles\u00A0: les deux tiers à titre de part fixe"},
    {"للبنات: الثلثان فرضاً ورداً",
     "Aux filles\u00A0: les deux tiers à titre de part fixe et par retour"},
    {"الثلثان لتعددهن وعدم المعصِّب",
     "Les deux tiers, car elles sont plusieurs et sans agnat qui les rende héritières "
     "universelles"},
    {"تُحجب بنت الابن عن الميراث", "La fille du fils est exclue de l'héritage"},
    {"تُحجب بنات الابن من الميراث", "Les filles du fils sont exclues de l'héritage"},
    {"ترث بنت الابن كل التركة", "La fille du fils hérite de toute la succession"},
    {"لبنت الابن: السدس فرضاً", "À la fille du fils\u00A0: le sixième à titre de part fixe"},
    {"لبنت الابن: السدس فرضاً ورداً",
     "À la fille du fils\u00A0: le sixième à titre de part fixe et par retour"},
    {"لبنات الابن: السدس فرضاً ورداً",
     "Aux filles du fils\u00A0: le sixième à titre de part fixe et par retour"},
    // Followed by a blank and the name of the one who lowers the share, always a "la …":
    // "… en présence de la fille".
    {"السدس تكملةً للثلثين، لا النصف، لوجود",
     "Le sixième pour compléter les deux tiers, et non la moitié, en présence de"},
    {"ترث بنت الابن النصف فرضاً", "La fille du fils hérite de la moitié à titre de part fixe"},
    {"لبنت الابن: النصف فرضاً ورداً",
     "À la fille du fils\u00A0: la moitié à titre de part fixe et par retour"},
    {"النصف لانفرادها وعدم المعصِّب والبنت",
     "La moitié, car elle est seule, sans agnat qui la rende héritière universelle et sans fille"},
    {"لبنات الابن: الثلثان فرضاً", "Aux filles du fils\u00A0: les deux tiers à titre de part fixe"},
    {"لبنات الابن: الثلثان فرضاً ورداً",
     "Aux filles du fils\u00A0: les deux tiers à titre de part fixe et par retour"},
    {"الثلثان لتعددهن وعدم المعصِّب والبنت",
     "Les deux tiers, car elles sont plusieurs, sans agnat qui les rende héritières universelles "
     "et sans fille"},
    // core/rules/father_grandfather.cpp
    {"يرث الأب كل التركة", "Le père hérite de toute la succession"},
    {"عصبة بالنفس، ولا وارث معه",
     "Héritier universel par lui-même (ʿaṣaba bi-l-nafs), sans aucun autre héritier"},
    {"للأب: السدس فرضاً", "Au père\u00A0: le sixième à titre de part fixe"},
    {"السدس فرضاً، ولا يرث بالتعصيب مع الفرع الوارث المذكر",
     "Le sixième à titre de part fixe\u202F; il n'hérite pas comme héritier universel en "
     "présence d'un descendant héritier de sexe masculin"},
    {"للأب: الباقي تعصيباً", "Au père\u00A0: le reste à titre d'héritier universel"},
    {"عصبة بالنفس لعدم الفرع الوارث",
     "Héritier universel par lui-même, en l'absence de descendant héritier"},
    {"للأب: السدس فرضاً والباقي تعصيباً",
     "Au père\u00A0: le sixième à titre de part fixe et le reste à titre d'héritier universel"},
    {"السدس فرضاً لوجود الفرع الوارث المؤنث، والباقي تعصيباً",
     "Le sixième à titre de part fixe, en présence d'un descendant héritier de sexe féminin, et "
     "le reste à titre d'héritier universel"},
    {"يحجب الجد من التركة", "Le grand-père paternel est exclu de la succession"},
    {"للجد: السدس فرضاً", "Au grand-père paternel\u00A0: le sixième à titre de part fixe"},
    {"للجد: الثلث في المالكية", "Au grand-père paternel\u00A0: le tiers, dans la mālikiyya"},
    {"يأخذ الثلث الذي كان للإخوة لأم لأنه حجبهم، ويسقط الإخوة (المالكية)",
     "Il prend le tiers qui revenait aux frères et sœurs utérins, puisqu'il les exclut, et les "
     "frères sont écartés (al-mālikiyya)"},
    {"للجد: السدس فرضاً ثم يقاسم الأخت للذكر مثل حظ الأنثيين (الأكدرية)",
     "Au grand-père paternel\u00A0: le sixième à titre de part fixe, puis il partage avec la "
     "sœur, à raison de deux parts pour un homme et d'une pour une femme (l'akdariyya)"},
    {"يُفرض له السدس وللأخت النصف فتعول المسألة، ثم يقتسمان ما لهما للذكر مثل حظ الأنثيين "
     "(الأكدرية)",
     "On lui attribue le sixième et à la sœur la moitié, d'où l'augmentation (ʿawl) du "
     "problème\u202F; puis tous deux se partagent leurs parts réunies, à raison de deux parts "
     "pour un homme et d'une pour une femme (l'akdariyya)"},
    {"للجد: الباقي تعصيباً", "Au grand-père paternel\u00A0: le reste à titre d'héritier universel"},
    {"عصبة بالنفس لعدم الفرع الوارث والأب",
     "Héritier universel par lui-même, en l'absence de descendant héritier et de père"},
    {"للجد: السدس فرضاً والباقي تعصيباً",
     "Au grand-père paternel\u00A0: le sixième à titre de part fixe et le reste à titre "
     "d'héritier universel"},
    // core/rules/full_siblings.cpp
    {"الأخت الشقيقة تُحجب من الميراث", "La sœur germaine est exclue de l'héritage"},
    {"الأخوات الشقيقات: يُحجبن عن الميراث", "Les sœurs germaines sont exclues de l'héritage"},
    {"للأخت الشقيقة: النصف فرضاً ثم تقاسم الجد للذكر مثل حظ الأنثيين (الأكدرية)",
     "À la sœur germaine\u00A0: la moitié à titre de part fixe, puis elle partage avec le "
     "grand-père, à raison de deux parts pour un homme et d'une pour une femme (l'akdariyya)"},
    {"يُفرض لها النصف وللجد السدس فتعول المسألة، ثم يقتسمان ما لهما للذكر مثل حظ الأنثيين "
     "(الأكدرية)",
     "On lui attribue la moitié et au grand-père le sixième, d'où l'augmentation (ʿawl) du "
     "problème\u202F; puis tous deux se partagent leurs parts réunies, à raison de deux parts "
     "pour un homme et d'une pour une femme (l'akdariyya)"},
    {"تشارك الأخت الشقيقة الإخوة لأم في ثلثهم بالتساوي (المشتركة)",
     "La sœur germaine partage à parts égales le tiers des frères et sœurs utérins "
     "(al-mushtaraka)"},
    {"تشارك الأخوات الشقيقات الإخوة لأم في ثلثهم بالتساوي (المشتركة)",
     "Les sœurs germaines partagent à parts égales le tiers des frères et sœurs utérins "
     "(al-mushtaraka)"},
    {"تشارك الإخوة لأم في ثلثهم بالتساوي، فالأم واحدة (المشتركة)",
     "Partage à parts égales du tiers des frères et sœurs utérins, la mère étant la même "
     "(al-mushtaraka)"},
    {"للأخت الشقيقة: النصف فرضاً", "À la sœur germaine\u00A0: la moitié à titre de part fixe"},
    {"للأخت الشقيقة: النصف فرضاً ورداً",
     "À la sœur germaine\u00A0: la moitié à titre de part fixe et par retour"},
    {"النصف لانفرادها وعدم المعصِّب والفرع الوارث",
     "La moitié, car elle est seule, sans agnat qui la rende héritière universelle et sans "
     "descendant héritier"},
    {"للأخوات الشقيقات: الثلثان فرضاً",
     "Aux sœurs germaines\u00A0: les deux tiers à titre de part fixe"},
    {"للأخوات الشقيقات: الثلثان فرضاً ورداً",
     "Aux sœurs germaines\u00A0: les deux tiers à titre de part fixe et par retour"},
    {"الثلثان لتعددهن وعدم المعصِّب والفرع الوارث",
     "Les deux tiers, car elles sont plusieurs, sans agnat qui les rende héritières universelles "
     "et sans descendant héritier"},
    {"للأخت الشقيقة: ترث بالتعصيب مع الغير ما يبقى بعد أصحاب الفروض",
     "À la sœur germaine\u00A0: elle hérite, comme héritière universelle avec autrui, de ce qui "
     "reste après les héritiers à part fixe"},
    {"يحجب الأخ الشقيق من التركة", "Le frère germain est exclu de la succession"},
    {"يحجب الإخوة الأشقاء من التركة", "Les frères germains sont exclus de la succession"},
    {"لا شيء للأخ الشقيق في شبه المالكية",
     "Rien pour le frère germain, dans le cas semblable à la mālikiyya (shibh al-mālikiyya)"},
    {"لا شيء للإخوة الأشقاء في شبه المالكية",
     "Rien pour les frères germains, dans le cas semblable à la mālikiyya (shibh al-mālikiyya)"},
    {"يأخذ الجد ثلث الإخوة لأم الذين حجبهم، فلا يبقى للأشقاء شيء (شبه المالكية)",
     "Le grand-père prend le tiers des frères et sœurs utérins, qu'il exclut, et il ne reste "
     "rien aux germains (shibh al-mālikiyya)"},
    {"يشارك الأخ الشقيق الإخوة لأم في ثلثهم بالتساوي (المشتركة)",
     "Le frère germain partage à parts égales le tiers des frères et sœurs utérins "
     "(al-mushtaraka)"},
    {"يشارك الإخوة الأشقاء الإخوة لأم في ثلثهم بالتساوي (المشتركة)",
     "Les frères germains partagent à parts égales le tiers des frères et sœurs utérins "
     "(al-mushtaraka)"},
    {"يشارك الإخوة لأم في ثلثهم بالتساوي، فالأم واحدة (المشتركة)",
     "Partage à parts égales du tiers des frères et sœurs utérins, la mère étant la même "
     "(al-mushtaraka)"},
    {"للأخت الشقيقة", "À la sœur germaine"},
    {"للأخوات الشقيقات", "Aux sœurs germaines"},
    {"يرث الأخ الشقيق مع الأخت الشقيقة تعصيباً للذكر مثل حظ الأنثيين",
     "Le frère germain hérite avec la sœur germaine à titre d'héritier universel, à raison de "
     "deux parts pour un homme et d'une pour une femme"},
    {"يرث الأخ الشقيق مع الأخوات الشقيقات تعصيباً للذكر مثل حظ الأنثيين",
     "Le frère germain hérite avec les sœurs germaines à titre d'héritier universel, à raison de "
     "deux parts pour un homme et d'une pour une femme"},
    {"يرث الإخوة الأشقاء مع الأخت الشقيقة تعصيباً للذكر مثل حظ الأنثيين",
     "Les frères germains héritent avec la sœur germaine à titre d'héritiers universels, à "
     "raison de deux parts pour un homme et d'une pour une femme"},
    {"يرث الإخوة الأشقاء مع الأخوات الشقيقات تعصيباً للذكر مثل حظ الأنثيين",
     "Les frères germains héritent avec les sœurs germaines à titre d'héritiers universels, à "
     "raison de deux parts pour un homme et d'une pour une femme"},
    {"عصبة بالنفس، ويعصِّب أخواته",
     "Héritier universel par lui-même (ʿaṣaba bi-l-nafs), qui rend ses sœurs héritières "
     "universelles par autrui"},
    {"يرث الأخ الشقيق كل التركة", "Le frère germain hérite de toute la succession"},
    {"يرث الإخوة الأشقاء كل التركة وتقسم بينهم بالتساوي",
     "Les frères germains héritent de toute la succession, partagée entre eux à parts égales"},
    {"يرث الأخ الشقيق باقي التركة تعصيباً",
     "Le frère germain hérite du reste de la succession à titre d'héritier universel"},
    {"يرث الإخوة الأشقاء باقي التركة تعصيباً وتقسم بينهم بالتساوي",
     "Les frères germains héritent du reste de la succession à titre d'héritiers universels, "
     "partagé entre eux à parts égales"},
    {"عصبة بالنفس", "Héritier universel par lui-même (ʿaṣaba bi-l-nafs)"},
    // core/rules/grandfather_with_siblings.cpp
    {"يقاسم الأخ الشقيق الجد للذكر مثل حظ الأنثيين",
     "Le frère germain partage avec le grand-père, à raison de deux parts pour un homme et d'une "
     "pour une femme"},
    {"يقاسم الإخوة الأشقاء الجد للذكر مثل حظ الأنثيين",
     "Les frères germains partagent avec le grand-père, à raison de deux parts pour un homme et "
     "d'une pour une femme"},
    {"تقاسم الأخت الشقيقة الجد للذكر مثل حظ الأنثيين",
     "La sœur germaine partage avec le grand-père, à raison de deux parts pour un homme et d'une "
     "pour une femme"},
    {"تقاسم الأخوات الشقيقات الجد للذكر مثل حظ الأنثيين",
     "Les sœurs germaines partagent avec le grand-père, à raison de deux parts pour un homme et "
     "d'une pour une femme"},
    {"يقاسم الأخ لأب الجد للذكر مثل حظ الأنثيين",
     "Le frère consanguin partage avec le grand-père, à raison de deux parts pour un homme et "
     "d'une pour une femme"},
    {"يقاسم الإخوة لأب الجد للذكر مثل حظ الأنثيين",
     "Les frères consanguins partagent avec le grand-père, à raison de deux parts pour un homme "
     "et d'une pour une femme"},
    {"تقاسم الأخت لأب الجد للذكر مثل حظ الأنثيين",
     "La sœur consanguine partage avec le grand-père, à raison de deux parts pour un homme et "
     "d'une pour une femme"},
    {"تقاسم الأخوات لأب الجد للذكر مثل حظ الأنثيين",
     "Les sœurs consanguines partagent avec le grand-père, à raison de deux parts pour un homme "
     "et d'une pour une femme"},
    {"يرث الأخ الشقيق الباقي بعد نصيب الجد تعصيباً",
     "Le frère germain hérite de ce qui reste après la part du grand-père, à titre d'héritier "
     "universel"},
    {"يرث الإخوة الأشقاء الباقي بعد نصيب الجد تعصيباً",
     "Les frères germains héritent de ce qui reste après la part du grand-père, à titre "
     "d'héritiers universels"},
    {"ترث الأخت الشقيقة الباقي بعد نصيب الجد تعصيباً",
     "La sœur germaine hérite de ce qui reste après la part du grand-père, à titre d'héritière "
     "universelle"},
    {"ترث الأخوات الشقيقات الباقي بعد نصيب الجد تعصيباً",
     "Les sœurs germaines héritent de ce qui reste après la part du grand-père, à titre "
     "d'héritières universelles"},
    {"يرث الأخ لأب الباقي بعد نصيب الجد تعصيباً",
     "Le frère consanguin hérite de ce qui reste après la part du grand-père, à titre d'héritier "
     "universel"},
    {"يرث الإخوة لأب الباقي بعد نصيب الجد تعصيباً",
     "Les frères consanguins héritent de ce qui reste après la part du grand-père, à titre "
     "d'héritiers universels"},
    {"ترث الأخت لأب الباقي بعد نصيب الجد تعصيباً",
     "La sœur consanguine hérite de ce qui reste après la part du grand-père, à titre "
     "d'héritière universelle"},
    {"ترث الأخوات لأب الباقي بعد نصيب الجد تعصيباً",
     "Les sœurs consanguines héritent de ce qui reste après la part du grand-père, à titre "
     "d'héritières universelles"},
    {"للأخت الشقيقة: النصف بعد المعادّة والباقي للإخوة لأب",
     "À la sœur germaine\u00A0: la moitié après le décompte (al-muʿādda), et le reste aux frères "
     "et sœurs consanguins"},
    {"للأخوات الشقيقات: الثلثان بعد المعادّة والباقي للإخوة لأب",
     "Aux sœurs germaines\u00A0: les deux tiers après le décompte (al-muʿādda), et le reste aux "
     "frères et sœurs consanguins"},
    {"يرث الأخ لأب ما بقي بعد نصف الأخت الشقيقة",
     "Le frère consanguin hérite de ce qui reste après la moitié de la sœur germaine"},
    {"يرث الإخوة لأب ما بقي بعد نصف الأخت الشقيقة",
     "Les frères consanguins héritent de ce qui reste après la moitié de la sœur germaine"},
    {"ترث الأخت لأب ما بقي بعد نصف الأخت الشقيقة",
     "La sœur consanguine hérite de ce qui reste après la moitié de la sœur germaine"},
    {"ترث الأخوات لأب ما بقي بعد نصف الأخت الشقيقة",
     "Les sœurs consanguines héritent de ce qui reste après la moitié de la sœur germaine"},
    {"يُعدّ الأخ لأب على الجد ولا شيء له (المعادّة)",
     "Le frère consanguin est compté face au grand-père et ne reçoit rien (al-muʿādda)"},
    {"يُعدّ الإخوة لأب على الجد ولا شيء لهم (المعادّة)",
     "Les frères consanguins sont comptés face au grand-père et ne reçoivent rien (al-muʿādda)"},
    {"تُعدّ الأخت لأب على الجد ولا شيء لها (المعادّة)",
     "La sœur consanguine est comptée face au grand-père et ne reçoit rien (al-muʿādda)"},
    {"تُعدّ الأخوات لأب على الجد ولا شيء لهن (المعادّة)",
     "Les sœurs consanguines sont comptées face au grand-père et ne reçoivent rien (al-muʿādda)"},
    {"لا شيء للإخوة الأشقاء لاستغراق الفروض التركة",
     "Rien pour les frères germains\u00A0: les parts fixes épuisent la succession"},
    {"لا شيء للأخت الشقيقة لاستغراق الفروض التركة",
     "Rien pour la sœur germaine\u00A0: les parts fixes épuisent la succession"},
    {"لا شيء للأخوات الشقيقات لاستغراق الفروض التركة",
     "Rien pour les sœurs germaines\u00A0: les parts fixes épuisent la succession"},
    {"لا شيء للإخوة لأب لاستغراق الفروض التركة",
     "Rien pour les frères consanguins\u00A0: les parts fixes épuisent la succession"},
    {"لا شيء للأخوات لأب لاستغراق الفروض التركة",
     "Rien pour les sœurs consanguines\u00A0: les parts fixes épuisent la succession"},
    {"يقاسم الجد الإخوة كأخٍ منهم للذكر مثل حظ الأنثيين",
     "Le grand-père paternel partage avec les frères et sœurs comme l'un des frères, à raison de "
     "deux parts pour un homme et d'une pour une femme"},
    {"للجد: ثلث التركة، وهو خير له من المقاسمة",
     "Au grand-père paternel\u00A0: le tiers de la succession, plus avantageux pour lui que le "
     "partage"},
    {"للجد: ثلث الباقي بعد الفروض، وهو خير له من المقاسمة ومن السدس",
     "Au grand-père paternel\u00A0: le tiers de ce qui reste après les parts fixes, plus "
     "avantageux pour lui que le partage et que le sixième"},
    {"للجد: السدس، وهو خير له من المقاسمة ومن ثلث الباقي",
     "Au grand-père paternel\u00A0: le sixième, plus avantageux pour lui que le partage et que "
     "le tiers du reste"},
    {"للجد: السدس فرضاً، ولم يبق للإخوة شيء",
     "Au grand-père paternel\u00A0: le sixième à titre de part fixe, et il ne reste rien aux "
     "frères et sœurs"},
    // core/rules/maternal_siblings.cpp
    {"الثلث يشاركهم فيه الأشقاء بالتساوي، فالأم واحدة (المشتركة)",
     "Le tiers, partagé à parts égales avec les germains, la mère étant la même (al-mushtaraka)"},
    {"تُحجب الأخت لأم من الميراث", "La sœur utérine est exclue de l'héritage"},
    {"تحجب الأخوات لأم من التركة", "Les sœurs utérines sont exclues de la succession"},
    {"الثلث تشترك فيه مع الأخ لأم بالتساوي",
     "Le tiers, partagé à parts égales avec le frère utérin"},
    {"الثلث تشترك فيه مع الإخوة لأم بالتساوي",
     "Le tiers, partagé à parts égales avec les frères utérins"},
    {"للأخت من أم السدس فرضاً", "À la sœur utérine\u00A0: le sixième à titre de part fixe"},
    {"للأخت من أم: السدس فرضاً ورداً",
     "À la sœur utérine\u00A0: le sixième à titre de part fixe et par retour"},
    {"السدس لانفرادها وعدم الفرع الوارث والأصل الوارث المذكر",
     "Le sixième, car elle est seule, sans descendant héritier ni ascendant héritier de sexe "
     "masculin"},
    {"للأخوات من أم الثلث فرضاً يشاركهن فيه الأشقاء بالتساوي (المشتركة)",
     "Aux sœurs utérines\u00A0: le tiers à titre de part fixe, que les germains partagent avec "
     "elles à parts égales (al-mushtaraka)"},
    {"للأخوات من أم الثلث فرضاً", "Aux sœurs utérines\u00A0: le tiers à titre de part fixe"},
    {"للأخوات من أم: الثلث فرضاً ورداً",
     "Aux sœurs utérines\u00A0: le tiers à titre de part fixe et par retour"},
    {"الثلث لتعددهن، يقتسمنه بالتساوي",
     "Le tiers, car elles sont plusieurs\u202F; elles le partagent à parts égales"},
    {"يحجب الأخ لأم من الميراث", "Le frère utérin est exclu de l'héritage"},
    {"يحجب الإخوة لأم من الميراث", "Les frères utérins sont exclus de l'héritage"},
    {"للإخوة والأخوات من أم الثلث فرضاً يشاركهم فيه الأشقاء بالتساوي (المشتركة)",
     "Aux frères et sœurs utérins\u00A0: le tiers à titre de part fixe, que les germains "
     "partagent avec eux à parts égales (al-mushtaraka)"},
    {"للإخوة والأخوات من أم الثلث فرضاً للذكر مثل حظ الأنثى",
     "Aux frères et sœurs utérins\u00A0: le tiers à titre de part fixe, à parts égales entre "
     "hommes et femmes"},
    {"للإخوة والأخوات من أم: الثلث فرضاً ورداً للذكر مثل حظ الأنثى",
     "Aux frères et sœurs utérins\u00A0: le tiers à titre de part fixe et par retour, à parts "
     "égales entre hommes et femmes"},
    {"الثلث لتعددهم، ذكرهم وأنثاهم فيه سواء",
     "Le tiers, car ils sont plusieurs\u202F; hommes et femmes y ont des parts égales"},
    {"للأخ من أم السدس فرضاً", "Au frère utérin\u00A0: le sixième à titre de part fixe"},
    {"للأخ من أم: السدس فرضاً ورداً",
     "Au frère utérin\u00A0: le sixième à titre de part fixe et par retour"},
    {"السدس لانفراده وعدم الفرع الوارث والأصل الوارث المذكر",
     "Le sixième, car il est seul, sans descendant héritier ni ascendant héritier de sexe "
     "masculin"},
    {"للإخوة من أم الثلث فرضاً يشاركهم فيه الأشقاء بالتساوي (المشتركة)",
     "Aux frères utérins\u00A0: le tiers à titre de part fixe, que les germains partagent avec "
     "eux à parts égales (al-mushtaraka)"},
    {"للإخوة من أم الثلث فرضاً", "Aux frères utérins\u00A0: le tiers à titre de part fixe"},
    {"للإخوة من أم: الثلث فرضاً ورداً",
     "Aux frères utérins\u00A0: le tiers à titre de part fixe et par retour"},
    {"الثلث لتعددهم، يقتسمونه بالتساوي",
     "Le tiers, car ils sont plusieurs\u202F; ils le partagent à parts égales"},
    // core/rules/mother_grandmothers.cpp
    {"ترث الأم كل التركة", "La mère hérite de toute la succession"},
    {"الثلث فرضاً والباقي رداً، لانفرادها",
     "Le tiers à titre de part fixe et le reste par retour (radd), car elle hérite seule"},
    {"للأم: ثلث الباقي من التركة فرضاً",
     "À la mère\u00A0: le tiers du reste de la succession à titre de part fixe"},
    {"ثلث ما يبقى بعد فرض الزوجية، لوجود الأب معها (إحدى العُمَريتين)",
     "Le tiers de ce qui reste après la part fixe du conjoint, le père étant présent avec elle "
     "(l'une des deux ʿumariyya)"},
    {"للأم: السدس فرضاً", "À la mère\u00A0: le sixième à titre de part fixe"},
    {"للأم: السدس فرضاً ورداً", "À la mère\u00A0: le sixième à titre de part fixe et par retour"},
    {"السدس لا الثلث، لوجود الفرع الوارث أو الجمع من الإخوة:",
     "Le sixième et non le tiers, en présence d'un descendant héritier ou de plusieurs frères et "
     "sœurs\u00A0:"},
    {"للأم: ثلث التركة الكلية فرضاً",
     "À la mère\u00A0: le tiers de la succession entière à titre de part fixe"},
    {"للأم: الثلث فرضاً ورداً", "À la mère\u00A0: le tiers à titre de part fixe et par retour"},
    {"الثلث لعدم الفرع الوارث والجمع من الإخوة",
     "Le tiers, en l'absence de descendant héritier et de pluralité de frères et sœurs"},
    {"ترث الجدة من جهة الأب كل التركة", "La grand-mère paternelle hérite de toute la succession"},
    {"السدس فرضاً والباقي رداً، لانفرادها",
     "Le sixième à titre de part fixe et le reste par retour (radd), car elle hérite seule"},
    {"تُحجب الجدة من جهة الأب من الميراث", "La grand-mère paternelle est exclue de l'héritage"},
    {"للجدات من جهة الأم ومن جهة الأب السدس فرضاً يتقاسمنه بينهن بالتساوي",
     "Aux grand-mères maternelle et paternelle\u00A0: le sixième à titre de part fixe, qu'elles "
     "se partagent à parts égales"},
    {"للجدتين من جهة الأم ومن جهة الأب السدس فرضاً ورداً يتقاسمنه بينهما بالتساوي",
     "Aux deux grand-mères, maternelle et paternelle\u00A0: le sixième à titre de part fixe et "
     "par retour, qu'elles se partagent à parts égales"},
    {"السدس تشترك فيه الجدتان بالتساوي، لعدم الأم",
     "Le sixième, que les deux grand-mères partagent à parts égales, en l'absence de la mère"},
    {"للجدة من جهة الأب: السدس فرضاً",
     "À la grand-mère paternelle\u00A0: le sixième à titre de part fixe"},
    {"للجدة من جهة الأب: السدس فرضاً ورداً",
     "À la grand-mère paternelle\u00A0: le sixième à titre de part fixe et par retour"},
    {"السدس لعدم الأم", "Le sixième, en l'absence de la mère"},
    {"تُحجب الجدة من جهة الأم من الميراث", "La grand-mère maternelle est exclue de l'héritage"},
    {"للجدة من جهة الأم: السدس فرضاً",
     "À la grand-mère maternelle\u00A0: le sixième à titre de part fixe"},
    {"للجدة من جهة الأم: السدس فرضاً ورداً",
     "À la grand-mère maternelle\u00A0: le sixième à titre de part fixe et par retour"},
    // core/rules/nephews_uncles_cousins.cpp
    {"يحجب ابن الأخ الشقيق من التركة", "Le fils du frère germain est exclu de la succession"},
    {"يحجب أبناء الأخ الشقيق من التركة", "Les fils du frère germain sont exclus de la succession"},
    {"يرث ابن الأخ الشقيق كل التركة", "Le fils du frère germain hérite de toute la succession"},
    {"يرث أبناء الأخ الشقيق كل التركة وتقسم بينهم بالتساوي",
     "Les fils du frère germain héritent de toute la succession, partagée entre eux à parts "
     "égales"},
    {"يرث ابن الأخ الشقيق باقي التركة تعصيباً",
     "Le fils du frère germain hérite du reste de la succession à titre d'héritier universel"},
    {"يرث أبناء الأخ الشقيق باقي التركة تعصيباً وتقسم بينهم بالتساوي",
     "Les fils du frère germain héritent du reste de la succession à titre d'héritiers "
     "universels, partagé entre eux à parts égales"},
    {"يحجب ابن الأخ لأب من التركة", "Le fils du frère consanguin est exclu de la succession"},
    {"يحجب أبناء الأخ لأب من التركة", "Les fils du frère consanguin sont exclus de la succession"},
    {"يرث ابن الأخ لأب كل التركة", "Le fils du frère consanguin hérite de toute la succession"},
    {"يرث أبناء الأخ لأب كل التركة وتقسم بينهم بالتساوي",
     "Les fils du frère consanguin héritent de toute la succession, partagée entre eux à parts "
     "égales"},
    {"يرث ابن الأخ لأب باقي التركة تعصيباً",
     "Le fils du frère consanguin hérite du reste de la succession à titre d'héritier universel"},
    {"يرث أبناء الأخ لأب باقي التركة تعصيباً وتقسم بينهم بالتساوي",
     "Les fils du frère consanguin héritent du reste de la succession à titre d'héritiers "
     "universels, partagé entre eux à parts égales"},
    {"يحجب العم من التركة", "L'oncle paternel est exclu de la succession"},
    {"يحجب الأعمام من التركة", "Les oncles paternels sont exclus de la succession"},
    {"يرث العم كل التركة", "L'oncle paternel hérite de toute la succession"},
    {"يرث الأعمام كل التركة وتقسم بينهم بالتساوي",
     "Les oncles paternels héritent de toute la succession, partagée entre eux à parts égales"},
    {"يرث العم لأب باقي التركة تعصيباً",
     "L'oncle paternel hérite du reste de la succession à titre d'héritier universel"},
    {"يرث الأعمام باقي التركة تعصيباً وتقسم بينهم بالتساوي",
     "Les oncles paternels héritent du reste de la succession à titre d'héritiers universels, "
     "partagé entre eux à parts égales"},
    {"يحجب ابن العم من التركة", "Le fils de l'oncle paternel est exclu de la succession"},
    {"يحجب أبناء العم من التركة", "Les fils de l'oncle paternel sont exclus de la succession"},
    {"يرث ابن العم كل التركة", "Le fils de l'oncle paternel hérite de toute la succession"},
    {"يرث أبناء العم كل التركة وتقسم بينهم بالتساوي",
     "Les fils de l'oncle paternel héritent de toute la succession, partagée entre eux à parts "
     "égales"},
    {"يرث ابن العم لأب باقي التركة تعصيباً",
     "Le fils de l'oncle paternel hérite du reste de la succession à titre d'héritier universel"},
    {"يرث أبناء العم باقي التركة تعصيباً وتقسم بينهم بالتساوي",
     "Les fils de l'oncle paternel héritent du reste de la succession à titre d'héritiers "
     "universels, partagé entre eux à parts égales"},
    // core/rules/paternal_siblings.cpp
    {"يحجب الأخ من أب من الميراث", "Le frère consanguin est exclu de l'héritage"},
    {"يحجب الإخوة من أب من التركة", "Les frères consanguins sont exclus de la succession"},
    {"لا شيء للأخ لأب في المالكية", "Rien pour le frère consanguin, dans la mālikiyya"},
    {"لا شيء للإخوة لأب في المالكية", "Rien pour les frères consanguins, dans la mālikiyya"},
    {"يأخذ الجد ثلث الإخوة لأم الذين حجبهم، فلا يبقى للإخوة لأب شيء (المالكية)",
     "Le grand-père prend le tiers des frères et sœurs utérins, qu'il exclut, et il ne reste "
     "rien aux frères consanguins (al-mālikiyya)"},
    {"يرث الأخ لأب مع الأخت لأب تعصيباً للذكر مثل حظ الأنثيين",
     "Le frère consanguin hérite avec la sœur consanguine à titre d'héritier universel, à raison "
     "de deux parts pour un homme et d'une pour une femme"},
    {"يرث الأخ لأب مع الأخوات لأب تعصيباً للذكر مثل حظ الأنثيين",
     "Le frère consanguin hérite avec les sœurs consanguines à titre d'héritier universel, à "
     "raison de deux parts pour un homme et d'une pour une femme"},
    {"يرث الإخوة لأب مع الأخت لأب تعصيباً للذكر مثل حظ الأنثيين",
     "Les frères consanguins héritent avec la sœur consanguine à titre d'héritiers universels, à "
     "raison de deux parts pour un homme et d'une pour une femme"},
    {"يرث الإخوة لأب مع الأخوات لأب تعصيباً للذكر مثل حظ الأنثيين",
     "Les frères consanguins héritent avec les sœurs consanguines à titre d'héritiers "
     "universels, à raison de deux parts pour un homme et d'une pour une femme"},
    {"يرث الأخ من أب كل التركة", "Le frère consanguin hérite de toute la succession"},
    {"يرث الإخوة من أب كل التركة وتقسم بينهم بالتساوي",
     "Les frères consanguins héritent de toute la succession, partagée entre eux à parts égales"},
    {"يرث الأخ من أب باقي التركة تعصيباً",
     "Le frère consanguin hérite du reste de la succession à titre d'héritier universel"},
    {"يرث الإخوة من أب باقي التركة تعصيباً وتقسم بينهم بالتساوي",
     "Les frères consanguins héritent du reste de la succession à titre d'héritiers universels, "
     "partagé entre eux à parts égales"},
    {"تحجب الأخت من الأب من الميراث", "La sœur consanguine est exclue de l'héritage"},
    {"تحجب الأخوات من الأب من الميراث", "Les sœurs consanguines sont exclues de l'héritage"},
    {"ترث الأخت من أب كل التركة", "La sœur consanguine hérite de toute la succession"},
    {"ترث الأخوات لأب كل التركة وتقسم بينهن بالتساوي",
     "Les sœurs consanguines héritent de toute la succession, partagée entre elles à parts égales"},
    {"للأخت من أب: النصف فرضاً ثم تقاسم الجد للذكر مثل حظ الأنثيين (الأكدرية)",
     "À la sœur consanguine\u00A0: la moitié à titre de part fixe, puis elle partage avec le "
     "grand-père, à raison de deux parts pour un homme et d'une pour une femme (l'akdariyya)"},
    {"للأخت من الأب: ترث بالتعصيب بالغير للذكر مثل حظ الأنثيين",
     "À la sœur consanguine\u00A0: elle hérite comme héritière universelle par autrui, à raison "
     "de deux parts pour un homme et d'une pour une femme"},
    {"للأخت من الأب: الباقي تعصيباً",
     "À la sœur consanguine\u00A0: le reste à titre d'héritière universelle"},
    {"للأخوات من الأب: الباقي تعصيباً",
     "Aux sœurs consanguines\u00A0: le reste à titre d'héritières universelles"},
    {"للأخت من الأب: السدس", "À la sœur consanguine\u00A0: le sixième"},
    {"للأخوات من الأب: السدس", "Aux sœurs consanguines\u00A0: le sixième"},
    {"للأخت من الأب: السدس فرضاً ورداً",
     "À la sœur consanguine\u00A0: le sixième à titre de part fixe et par retour"},
    {"للأخوات من الأب: السدس فرضاً ورداً",
     "Aux sœurs consanguines\u00A0: le sixième à titre de part fixe et par retour"},
    {"للأخت من أب: النصف فرضاً", "À la sœur consanguine\u00A0: la moitié à titre de part fixe"},
    {"للأخت من الأب: النصف فرضاً ورداً",
     "À la sœur consanguine\u00A0: la moitié à titre de part fixe et par retour"},
    {"النصف لانفرادها وعدم المعصِّب والفرع الوارث والأشقاء",
     "La moitié, car elle est seule, sans agnat qui la rende héritière universelle, sans "
     "descendant héritier et sans germains"},
    {"للأخوات من الأب: الثلثان فرضاً",
     "Aux sœurs consanguines\u00A0: les deux tiers à titre de part fixe"},
    {"للأخوات من الأب: الثلثان فرضاً ورداً",
     "Aux sœurs consanguines\u00A0: les deux tiers à titre de part fixe et par retour"},
    {"الثلثان لتعددهن وعدم المعصِّب والفرع الوارث والأشقاء",
     "Les deux tiers, car elles sont plusieurs, sans agnat qui les rende héritières "
     "universelles, sans descendant héritier et sans germains"},
    // core/rules/sons.cpp
    {"عصبة بالغير مع ابن الابن",
     "Héritière universelle par autrui (ʿaṣaba bi-l-ghayr), avec le fils du fils"},
    {"عصبة بالغير مع أبناء الابن",
     "Héritière universelle par autrui (ʿaṣaba bi-l-ghayr), avec les fils du fils"},
    {"يرث الابن كل التركة", "Le fils hérite de toute la succession"},
    {"يرث الأبناء كل التركة وتقسم بالتساوي بينهم",
     "Les fils héritent de toute la succession, partagée entre eux à parts égales"},
    {"للبنت", "À la fille"},
    {"للبنات", "Aux filles"},
    {"يرث الابن مع البنت تعصيباً للذكر مثل حظ الأنثيين",
     "Le fils hérite avec la fille à titre d'héritier universel, à raison de deux parts pour un "
     "homme et d'une pour une femme"},
    {"يرث الابن مع البنات تعصيباً للذكر مثل حظ الأنثيين",
     "Le fils hérite avec les filles à titre d'héritier universel, à raison de deux parts pour "
     "un homme et d'une pour une femme"},
    {"يرث الأبناء مع البنت تعصيباً للذكر مثل حظ الأنثيين",
     "Les fils héritent avec la fille à titre d'héritiers universels, à raison de deux parts "
     "pour un homme et d'une pour une femme"},
    {"يرث الأبناء مع البنات تعصيباً للذكر مثل حظ الأنثيين",
     "Les fils héritent avec les filles à titre d'héritiers universels, à raison de deux parts "
     "pour un homme et d'une pour une femme"},
    {"يرث الابن الباقي تعصيباً", "Le fils hérite du reste à titre d'héritier universel"},
    {"يرث الأبناء الباقي تعصيباً وتقسم بالتساوي بينهم",
     "Les fils héritent du reste à titre d'héritiers universels, partagé entre eux à parts égales"},
    {"يحجب ابن الابن من الميراث", "Le fils du fils est exclu de l'héritage"},
    {"يحجب أبناء الابن من التركة", "Les fils du fils sont exclus de la succession"},
    {"لبنت الابن", "À la fille du fils"},
    {"لبنات الابن", "Aux filles du fils"},
    {"يرث ابن الابن مع بنت الابن تعصيباً للذكر مثل حظ الأنثيين",
     "Le fils du fils hérite avec la fille du fils à titre d'héritier universel, à raison de "
     "deux parts pour un homme et d'une pour une femme"},
    {"يرث ابن الابن مع بنات الابن تعصيباً للذكر مثل حظ الأنثيين",
     "Le fils du fils hérite avec les filles du fils à titre d'héritier universel, à raison de "
     "deux parts pour un homme et d'une pour une femme"},
    {"يرث أبناء الابن مع بنت الابن تعصيباً للذكر مثل حظ الأنثيين",
     "Les fils du fils héritent avec la fille du fils à titre d'héritiers universels, à raison "
     "de deux parts pour un homme et d'une pour une femme"},
    {"يرث أبناء الابن مع بنات الابن تعصيباً للذكر مثل حظ الأنثيين",
     "Les fils du fils héritent avec les filles du fils à titre d'héritiers universels, à raison "
     "de deux parts pour un homme et d'une pour une femme"},
    {"عصبة بالنفس، ويعصِّب بنات الابن",
     "Héritier universel par lui-même (ʿaṣaba bi-l-nafs), qui rend les filles du fils héritières "
     "universelles par autrui"},
    {"يرث ابن الابن كل التركة", "Le fils du fils hérite de toute la succession"},
    {"يرث أبناء الابن كل التركة وتقسم بينهم بالتساوي",
     "Les fils du fils héritent de toute la succession, partagée entre eux à parts égales"},
    {"يرث ابن الابن باقي التركة تعصيباً",
     "Le fils du fils hérite du reste de la succession à titre d'héritier universel"},
    {"يرث أبناء الابن باقي التركة تعصيباً وتقسم بينهم بالتساوي",
     "Les fils du fils héritent du reste de la succession à titre d'héritiers universels, "
     "partagé entre eux à parts égales"},
    // core/rules/spouses.cpp
    {"للزوج: النصف فرضاً وباقي التركة لبيت مال المسلمين",
     "Au mari\u00A0: la moitié à titre de part fixe, et le reste de la succession au Trésor "
     "public (bayt al-māl)"},
    {"النصف لعدم الفرع الوارث، ولا يُرد على الزوج",
     "La moitié, en l'absence de descendant héritier\u202F; rien n'est rendu par retour au mari"},
    {"للزوج: النصف فرضاً", "Au mari\u00A0: la moitié à titre de part fixe"},
    {"النصف لعدم الفرع الوارث", "La moitié, en l'absence de descendant héritier"},
    {"للزوج: الربع فرضاً", "Au mari\u00A0: le quart à titre de part fixe"},
    {"الربع لا النصف، لوجود الفرع الوارث:",
     "Le quart et non la moitié, en présence d'un descendant héritier\u00A0:"},
    {"للزوجة: الربع فرضاً وباقي التركة لبيت مال المسلمين",
     "À l'épouse\u00A0: le quart à titre de part fixe, et le reste de la succession au Trésor "
     "public (bayt al-māl)"},
    {"للزوجات: الربع فرضاً توزع بينهن بالتساوي وباقي التركة لبيت مال المسلمين",
     "Aux épouses\u00A0: le quart à titre de part fixe, réparti entre elles à parts égales, et "
     "le reste de la succession au Trésor public (bayt al-māl)"},
    {"الربع لعدم الفرع الوارث، ولا يُرد على الزوجة",
     "Le quart, en l'absence de descendant héritier\u202F; rien n'est rendu par retour à l'épouse"},
    {"للزوجة: الربع فرضاً", "À l'épouse\u00A0: le quart à titre de part fixe"},
    {"للزوجات: الربع فرضاً توزع بينهن بالتساوي",
     "Aux épouses\u00A0: le quart à titre de part fixe, réparti entre elles à parts égales"},
    {"الربع لعدم الفرع الوارث", "Le quart, en l'absence de descendant héritier"},
    {"للزوجة: الثمن فرضاً", "À l'épouse\u00A0: le huitième à titre de part fixe"},
    {"للزوجات: الثمن فرضاً", "Aux épouses\u00A0: le huitième à titre de part fixe"},
    {"الثمن لا الربع، لوجود الفرع الوارث:",
     "Le huitième et non le quart, en présence d'un descendant héritier\u00A0:"},
    // core/school.h
    // After " — " at the end of a reason, and after "École :" in the document.
    {"المذهب الحنفي", "l'école hanafite"},
    {"المذهب المالكي", "l'école malékite"},
    {"المذهب الشافعي", "l'école chaféite"},
    {"المذهب الحنبلي", "l'école hanbalite"},
    // report/reasons.cpp
    // The names, definite, as the reasons and the working put them in sentences; the code
    // puts them after "par ", after a colon or alone, never where French contracts (du, au).
    {"الأب", "le père"},
    {"الأم", "la mère"},
    {"البنت", "la fille"},
    {"الأخت الشقيقة", "la sœur germaine"},
    {"الأخت لأب", "la sœur consanguine"},
    {"الأخت لأم", "la sœur utérine"},
    {"الجد", "le grand-père paternel"},
    {"الجدة من جهة الأب", "la grand-mère paternelle"},
    {"الابن", "le fils"},
    {"الأخ لأب", "le frère consanguin"},
    {"الأخ الشقيق", "le frère germain"},
    {"الأخ لأم", "le frère utérin"},
    {"الجدة من جهة الأم", "la grand-mère maternelle"},
    {"العم", "l'oncle paternel"},
    {"الزوج", "le mari"},
    {"الزوجة", "l'épouse"},
    // "Exclu" + " " + "par " + name, joined by " et ": "Exclu par le fils et par le père".
    {"محجوب", "Exclu"},
    {"محجوبة", "Exclue"},
    {"محجوبون", "Exclus"},
    {"محجوبات", "Exclues"},
    {"لم يبق بعد الفروض إلا السدس أو أقل، فله السدس ويسقط الإخوة (على مذهب زيد)",
     "Les parts fixes ne laissent que le sixième ou moins\u00A0: il reçoit le sixième et les "
     "frères et sœurs sont écartés (selon la méthode de Zayd)"},
    // The grandfather's options, joined: "… entre le partage (1/4) et le tiers du reste (1/6) et
    // le sixième (1/6) ; il prend le partage".
    {"خُيِّر الجد على مذهب زيد بين المقاسمة {0}",
     "Selon la méthode de Zayd, le grand-père a le choix entre le partage ({0})"},
    {" وثلث التركة {0}", " et le tiers de la succession ({0})"},
    {" وثلث الباقي {0}", " et le tiers du reste ({0})"},
    {" والسدس {0}", " et le sixième ({0})"},
    {"المقاسمة", "le partage"},
    {"ثلث التركة", "le tiers de la succession"},
    {"ثلث الباقي", "le tiers du reste"},
    {"السدس", "le sixième"},
    {"، فأخذ {0}", "\u202F; il prend {0}"},
    {"يُعدّ الإخوة لأب على الجد ثم يأخذ الأشقاء نصيبهم (المعادّة، على مذهب زيد)",
     "Les frères et sœurs consanguins sont comptés face au grand-père, puis les germains "
     "prennent leur portion (al-muʿādda, selon la méthode de Zayd)"},
    {"يُعدّ الإخوة لأب على الجد ثم يأخذ الأشقاء نصيبهم، إلى فرض الأخت الشقيقة (المعادّة، على مذهب "
     "زيد)",
     "Les frères et sœurs consanguins sont comptés face au grand-père, puis les germains "
     "prennent leur portion, jusqu'à la part fixe de la sœur germaine (al-muʿādda, selon la "
     "méthode de Zayd)"},
    {"عُدّ على الجد، وله ما بقي بعد فرض الأخت الشقيقة (المعادّة، على مذهب زيد)",
     "Décompte face au grand-père, puis ce qui reste après la part fixe de la sœur germaine "
     "(al-muʿādda, selon la méthode de Zayd)"},
    {"يقاسم الجد كأخ، على مذهب زيد",
     "Partage avec le grand-père, qui compte comme un frère, selon la méthode de Zayd"},
    {"لم يبق للإخوة شيء بعد سدس الجد (على مذهب زيد)",
     "Il ne reste rien aux frères et sœurs après le sixième du grand-père (selon la méthode de "
     "Zayd)"},
    {"لم يبق شيء بعد نصيب الجد (على مذهب زيد)",
     "Il ne reste rien après la part du grand-père (selon la méthode de Zayd)"},
    {"عُدّ على الجد ثم أخذ الأشقاء نصيبه (المعادّة)",
     "Compté face au grand-père, puis les germains ont pris sa portion (al-muʿādda)"},
    {"عُدّت على الجد ثم أخذ الأشقاء نصيبها (المعادّة)",
     "Comptée face au grand-père, puis les germains ont pris sa portion (al-muʿādda)"},
    {"عُدّوا على الجد ثم أخذ الأشقاء نصيبهم (المعادّة)",
     "Comptés face au grand-père, puis les germains ont pris leur portion (al-muʿādda)"},
    {"عُددن على الجد ثم أخذ الأشقاء نصيبهن (المعادّة)",
     "Comptées face au grand-père, puis les germains ont pris leur portion (al-muʿādda)"},
    {"ب", "par "},
    {"لم يبق له شيء بعد أصحاب الفروض", "Il ne reste rien après les héritiers à part fixe"},
    {"، ويُرد عليه ما فضل بقدر فرضه", ", et le surplus lui est rendu au prorata de sa part fixe"},
    {"، ويُرد عليها ما فضل بقدر فرضها", ", et le surplus lui est rendu au prorata de sa part fixe"},
    {"، ويُرد عليهم ما فضل بقدر فرضهم",
     ", et le surplus leur est rendu au prorata de leur part fixe"},
    {"، ويُرد عليهن ما فضل بقدر فرضهن",
     ", et le surplus leur est rendu au prorata de leur part fixe"},
    {"، ونقص بالعول", ", part réduite par l'augmentation (ʿawl)"},
    // The working, one step a line.
    {"يرث {0} كل التركة", "Toute la succession est héritée par {0}"},
    {"لا فروض: التركة كلها للعصبة: {0}",
     "Aucune part fixe\u202F; toute la succession revient aux héritiers universels "
     "(ʿaṣaba)\u00A0: {0}"},
    {"أصل المسألة 1، تُقسم على رؤوس العصبة",
     "Base du problème (aṣl al-masʾala)\u00A0: 1, répartie par têtes entre les héritiers "
     "universels"},
    {"الفروض: {0}", "Parts fixes (furūḍ)\u00A0: {0}"},
    {"؛ والباقي تعصيباً أو مقاسمةً: {0}",
     "\u202F; le reste, à titre d'héritier universel ou par partage\u00A0: {0}"},
    {"أصل المسألة {0}، المضاعف المشترك الأصغر لمقامات الفروض",
     "Base du problème (aṣl al-masʾala)\u00A0: {0}, le plus petit commun multiple des "
     "dénominateurs des parts fixes"},
    {"السهام من الأصل: ", "Parts (sihām) sur la base\u00A0: "},
    {"الإخوة لأم والأشقاء معاً {0}", "les utérins et les germains ensemble {0}"},
    {"والباقي {0} للعصبة: {1}", "le reste, soit {0}, aux héritiers universels\u00A0: {1}"},
    {"، ولبيت المال {0}", ", et au Trésor public {0}"},
    {"زادت السهام على الأصل فعالت المسألة إلى {0}",
     "Les parts dépassent la base\u00A0: le problème est augmenté (ʿawl) à {0}"},
    {"لم يستغرق أصحاب الفروض التركة ولا عاصب، فرُدّت المسألة إلى {0}، مجموع سهامهم",
     "Les héritiers à part fixe n'épuisent pas la succession et il n'y a pas d'héritier "
     "universel\u00A0: le problème est ramené par retour (radd) à {0}, total de leurs parts"},
    {"أخذ الزوج فرضه من مسألته", "Le mari prend sa part fixe dans son propre problème"},
    {"أخذت الزوجة فرضها من مسألتها", "L'épouse prend sa part fixe dans son propre problème"},
    {"أخذت الزوجات فرضهن من مسألتهن",
     "Les épouses prennent leur part fixe dans leur propre problème"},
    {"، ورُدّ ما بقي على أصحاب الفروض بقدر فروضهم، فصحّت المسألة من {0}",
     "\u202F; le reste est rendu (radd) aux héritiers à part fixe au prorata de leurs parts, et "
     "le problème, corrigé (taṣḥīḥ), s'établit à {0}"},
    {"التصحيح: {0} × {1} = {2}، ليكون لكل وارث عدد صحيح من السهام",
     "Correction (taṣḥīḥ)\u00A0: {0} × {1} = {2}, pour que chaque héritier ait un nombre entier "
     "de parts"},
    // Before " 2 sur 8 = 300 dinars".
    {"لكل واحدة من {0}", "Pour {0}, à chacune"},
    {"لكل واحد من {0}", "Pour {0}, à chacun"},
    {" {0} من {1} = {2} دينار", " {0} sur {1} = {2} dinars"},
    {"لبيت مال المسلمين {0} من {1} = {2} دينار",
     "Au Trésor public (bayt al-māl) {0} sur {1} = {2} dinars"},
    // report/reasons.cpp (forHeir: "for" + one person's name)
    // A whole "to" + name, at the start of a working line: "Au père 4 sur 24 = …".
    {"للأب", "Au père"},
    {"للأم", "À la mère"},
    {"للأخت لأب", "À la sœur consanguine"},
    {"للأخت لأم", "À la sœur utérine"},
    {"للجد", "Au grand-père paternel"},
    {"للجدة من جهة الأب", "À la grand-mère paternelle"},
    {"للابن", "Au fils"},
    {"لابن الابن", "Au fils du fils"},
    {"للأخ لأب", "Au frère consanguin"},
    {"للأخ الشقيق", "Au frère germain"},
    {"للأخ لأم", "Au frère utérin"},
    {"للجدة من جهة الأم", "À la grand-mère maternelle"},
    {"لابن الأخ الشقيق", "Au fils du frère germain"},
    {"لابن الأخ لأب", "Au fils du frère consanguin"},
    {"للعم", "À l'oncle paternel"},
    {"لابن العم", "Au fils de l'oncle paternel"},
    {"للزوج", "Au mari"},
    {"للزوجة", "À l'épouse"},
    // report/report.cpp
    // "Au mari : la moitié … ---> ( 3) parts ---> 50 % de la succession ---> 500 dinars"
    {")أسهم ---> ", ") parts ---> "},
    {"% بالمائة--->", "\u00A0% de la succession ---> "},
    // The notice beside the base: one blank before the words, two before the number.
    {" وعالت إلى  {0}", " augmentée (ʿawl) à  {0}"},
    {" ورُدّت إلى  {0}", " ramenée (radd) à  {0}"},
    {" ورُدّت فصحّت من  {0}", " ramenée (radd) et corrigée à  {0}"},
    {" وصحّت من  {0}", " et corrigée (taṣḥīḥ) à  {0}"},
    // report/report.h
    {"لبيت مال المسلمين: باقي التركة",
     "Au Trésor public (bayt al-māl)\u00A0: le reste de la succession"},
    // the entry window's captions (calculation/printed_case.cpp, printedCaption)
    {"أب", "Père", places::caption},
    {"أم", "Mère", places::caption},
    {"بنت", "Fille", places::caption},
    {"بنت الابن", "Fille du fils", places::caption},
    {"أخت شقيقة", "Sœur germaine", places::caption},
    {"أخت لأب", "Sœur consanguine", places::caption},
    {"أخت لأم", "Sœur utérine", places::caption},
    {"جد من جهة الأب", "Grand-père paternel", places::caption},
    {"جدة من جهة الأب", "Grand-mère paternelle", places::caption},
    {"ابن", "Fils", places::caption},
    {"ابن الابن", "Fils du fils", places::caption},
    {"أخ لأب", "Frère consanguin", places::caption},
    {"أخ شقيق", "Frère germain", places::caption},
    {"أخ لأم", "Frère utérin", places::caption},
    {"جدة من جهة الأم", "Grand-mère maternelle", places::caption},
    {"ابن الأخ الشقيق", "Fils du frère germain", places::caption},
    {"ابن الأخ لأب", "Fils du frère consanguin", places::caption},
    {"عم", "Oncle paternel", places::caption},
    {"ابن العم", "Fils de l'oncle paternel", places::caption},
    {"زوج", "Mari", places::caption},
    {"زوجة", "Épouse", places::caption},
    // a class as two or as several persons (calculation/printed_case.cpp, groupName)
    {"بنتان", "Deux filles", places::group},
    {"البنات", "Filles", places::group},
    {"بنتا الابن", "Deux filles du fils", places::group},
    {"بنات الابن", "Filles du fils", places::group},
    {"أختان شقيقتان", "Deux sœurs germaines", places::group},
    {"الأخوات الشقيقات", "Sœurs germaines", places::group},
    {"أختان لأب", "Deux sœurs consanguines", places::group},
    {"الأخوات لأب", "Sœurs consanguines", places::group},
    {"أختان لأم", "Deux sœurs utérines", places::group},
    {"الأخوات لأم", "Sœurs utérines", places::group},
    {"ابنان", "Deux fils", places::group},
    {"الأبناء", "Fils", places::group},
    {"ابنا الابن", "Deux fils du fils", places::group},
    {"أبناء الابن", "Fils du fils", places::group},
    {"أخوان لأب", "Deux frères consanguins", places::group},
    {"الإخوة لأب", "Frères consanguins", places::group},
    {"أخوان شقيقان", "Deux frères germains", places::group},
    {"الإخوة الأشقاء", "Frères germains", places::group},
    {"أخوان لأم", "Deux frères utérins", places::group},
    {"الإخوة لأم", "Frères utérins", places::group},
    {"ابنا الأخ الشقيق", "Deux fils du frère germain", places::group},
    {"أبناء الأخ الشقيق", "Fils du frère germain", places::group},
    {"ابنا الأخ لأب", "Deux fils du frère consanguin", places::group},
    {"أبناء الأخ لأب", "Fils du frère consanguin", places::group},
    {"عمّان", "Deux oncles paternels", places::group},
    {"الأعمام", "Oncles paternels", places::group},
    {"ابنا العم", "Deux fils de l'oncle paternel", places::group},
    {"أبناء العم", "Fils de l'oncle paternel", places::group},
    {"زوجتان", "Deux épouses", places::group},
    {"الزوجات", "Épouses", places::group},
};

}  // namespace

// Gives callers a view of the table without copying it. The array has static storage duration, so
// the span stays valid until the program ends and nobody has to free anything. The array itself
// has internal linkage, which makes this function the way to reach it from other source files, and
// the const element type stops callers from changing an entry through the view.
std::span<const CatalogueEntry> frenchTexts() {
    // The array converts implicitly to a span that takes its length from the array type, so a row
    // added or removed above changes the size of the view with no count to update here. The rows
    // come out in the order they are written, with the entries marked places::caption and
    // places::group after those that name no place.
    return entries;
}

}  // namespace nasibar
