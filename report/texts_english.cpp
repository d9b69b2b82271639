// The English catalogue: each Arabic text of the calculation with its English translation.
#include <array>

#include "report/texts.h"

namespace nasibar {

namespace {

// The Arabic is matched byte for byte, so vowel marks, punctuation, leading blanks and the two
// blanks before "{0}" in the notices must equal the text at its place of use, or the Arabic is
// shown. One Arabic text may stand several times under different places: "البنات" gives "the
// daughters" without a place and "Daughters" as a group. If text and place both repeat, the first
// non-empty entry wins. Keep each "{n}", as a value whose slot is gone is dropped silently. Long
// texts are adjacent literals: a comma between two pieces would turn the second into the next
// field.
constexpr CatalogueEntry entries[] = {
    // calculation/printed_case.cpp
    {"بيت مال المسلمين", "the public treasury (bayt al-māl)"},
    {"البنات", "the daughters"},
    {"بنات الابن", "the son's daughters"},
    {"الأخوات الشقيقات", "the full sisters"},
    {"الأخوات لأب", "the consanguine sisters"},
    {"الأخوات لأم", "the uterine sisters"},
    {"الأبناء", "the sons"},
    {"أبناء الابن", "the son's sons"},
    {"الإخوة لأب", "the consanguine brothers"},
    {"الإخوة الأشقاء", "the full brothers"},
    {"الإخوة لأم", "the uterine brothers"},
    {"أبناء الأخ الشقيق", "the sons of the full brother"},
    {"أبناء الأخ لأب", "the sons of the consanguine brother"},
    {"الأعمام", "the paternal uncles"},
    {"أبناء العم", "the sons of the paternal uncle"},
    {"الزوجات", "the wives"},
    {"ما بقي بعد فرض {0}، إذ لا عاصب ولا يُرد على الزوجين",
     "What remains after the fixed share of {0}, as there is no residuary and nothing is returned "
     "to the spouses"},
    {" و", " and "},
    // calculation/printed_case.h
    {"أصل المسألة هو القاسم المشترك الأصغر لأسهم الورثة ويُستخدم في حساب نسبة الوارث",
     "The base of the problem (aṣl al-masʾala) is the least common denominator of the heirs' "
     "shares, which gives each heir's proportion"},
    {"الفرض والعصبة مسميات فقهية في علم الميراث",
     "Fixed share (farḍ) and residuary (ʿaṣaba) are legal terms of the science of inheritance "
     "(ʿilm al-mīrāth)"},
    {"العول: هو أن يزيد عدد السهام عن أصل المسألة",
     "The increase (ʿawl): when the number of shares exceeds the base of the problem"},
    {"الرد: هو أن يُرد ما فضل عن الفروض على أصحابها غير الزوجين بقدر فروضهم",
     "The return (radd): what the fixed shares leave goes back to the sharers, not the spouses, by "
     "their shares"},
    {"نصيبار", "Nasibar"},
    {"طبقاً للشريعة الإسلامية", "According to Islamic law (sharīʿa)"},
    {"تاريخ الطباعة:", "Printed on:"},
    {"المسألة", "The case"},
    {"المذهب:", "School:"},
    {"مقدار التركة:", "Estate:"},
    {"دينار", "dinars"},
    {"{0}دينار", "{0} dinars"},
    {"الورثة:", "Heirs:"},
    {"قسمة التركة", "Division of the estate"},
    {"التركة", "Estate"},
    {"ما لم يُذكر له مقدار", "No amount stated"},
    {"النتائج", "Results"},
    {"الوارث", "Heir"},
    {"العدد", "Number"},
    {"الحكم", "Ruling"},
    {"السهام", "Shares"},
    {"النسبة", "Percentage"},
    {"المقدار (دينار)", "Amount (dinars)"},
    {"نصيب الفرد (دينار)", "Share per person (dinars)"},
    {"أصل المسألة", "Base of the problem"},
    {"مجموع المقادير", "Total of the amounts"},
    {"المقدار", "Amount"},
    {"، ", ", "},
    {"طريقة الحل", "The working"},
    {"الدليل", "Evidence"},
    {"الدليل:", "Evidence:"},
    // core/apportionment.cpp
    {"لا شيء للأخ من أب لاستغراق الفروض التركة",
     "Nothing for the consanguine brother, as the fixed shares take up the whole estate"},
    {"لا شيء لابن الأخ الشقيق لاستغراق الفروض التركة",
     "Nothing for the son of the full brother, as the fixed shares take up the whole estate"},
    {"لا شيء لابن الأخ لأب لاستغراق الفروض التركة",
     "Nothing for the son of the consanguine brother, as the fixed shares take up the whole "
     "estate"},
    {"لا شيء لابن الابن لاستغراق الفروض التركة",
     "Nothing for the son's son, as the fixed shares take up the whole estate"},
    {"لا شيء للأخ الشقيق لاستغراق الفروض التركة",
     "Nothing for the full brother, as the fixed shares take up the whole estate"},
    {"لا شيء للعم لاستغراق الفروض التركة",
     "Nothing for the paternal uncle, as the fixed shares take up the whole estate"},
    {"لا شيء لابن العم لاستغراق الفروض التركة",
     "Nothing for the son of the paternal uncle, as the fixed shares take up the whole estate"},
    {"لا شيء للأخت الشقيقة لاستغراق أصحاب الفروض التركة",
     "Nothing for the full sister, as the sharers take up the whole estate"},
    {"لا شيء للأخوات الشقيقات", "Nothing for the full sisters"},
    {"لا شيء للأخ الشقيق لاستغراق أصحاب الفروض التركة",
     "Nothing for the full brother, as the sharers take up the whole estate"},
    {"لا شيء للإخوة الأشقاء", "Nothing for the full brothers"},
    {"لا شيء للأخت من أب لاستغراق الفروض التركة",
     "Nothing for the consanguine sister, as the fixed shares take up the whole estate"},
    {"يرث الأب السدس فرضاً", "The father inherits one sixth as a fixed share"},
    {"يرث الجد السدس فرضاً", "The grandfather inherits one sixth as a fixed share"},
    // core/checks.h
    {" لم تقم باختيار أي شيء", " You have not chosen anything"},
    {"ضع إشارة في الصندوق", "Tick the box"},
    {"أدخل رقماً", "Enter a number"},
    {"أدخل مقدار التركة", "Enter the amount of the estate"},
    {"أدخل رقماً صحيحاً", "Enter a whole number"},
    {"مقدار التركة كبير جداً", "The amount of the estate is too large"},
    {"أدخل رقماً لا يتجاوز الأربعة", "Enter a number no greater than four"},
    // core/evidence.cpp
    {"قال تعالى: «يُوصِيكُمُ اللَّهُ فِي أَوْلَادِكُمْ لِلذَّكَرِ مِثْلُ حَظِّ الْأُنثَيَيْنِ فَإِن كُنَّ نِسَاءً فَوْقَ اثْنَتَيْنِ فَلَهُنَّ ثُلُثَا مَا "
     "تَرَكَ وَإِن كَانَتْ وَاحِدَةً فَلَهَا النِّصْفُ» [النساء: 11]",
     "Allah the Exalted says: «Allah directs you concerning your children: to the male the like of "
     "the portion of two females; and if they are women, more than two, theirs are two thirds of "
     "what he left; and if she is one alone, hers is the half» [al-Nisāʾ 4:11]"},
    {"قال تعالى: «وَلِأَبَوَيْهِ لِكُلِّ وَاحِدٍ مِّنْهُمَا السُّدُسُ مِمَّا تَرَكَ إِن كَانَ لَهُ وَلَدٌ فَإِن لَّمْ يَكُن لَّهُ وَلَدٌ وَوَرِثَهُ أَبَوَاهُ "
     "فَلِأُمِّهِ الثُّلُثُ» [النساء: 11]",
     "Allah the Exalted says: «And to his parents, to each one of them, a sixth of what he left, "
     "if he has a child; but if he has no child and his parents are his heirs, then to his mother "
     "a third» [al-Nisāʾ 4:11]"},
    {"قال تعالى: «فَإِن كَانَ لَهُ إِخْوَةٌ فَلِأُمِّهِ السُّدُسُ» [النساء: 11]",
     "Allah the Exalted says: «But if he has brothers, then to his mother a sixth» [al-Nisāʾ "
     "4:11]"},
    {"قال تعالى: «وَلَكُمْ نِصْفُ مَا تَرَكَ أَزْوَاجُكُمْ إِن لَّمْ يَكُن لَّهُنَّ وَلَدٌ فَإِن كَانَ لَهُنَّ وَلَدٌ فَلَكُمُ الرُّبُعُ مِمَّا تَرَكْنَ» "
     "[النساء: 12]",
     "Allah the Exalted says: «And yours is half of what your wives leave, if they have no child; "
     "but if they have a child, yours is a quarter of what they leave» [al-Nisāʾ 4:12]"},
    {"قال تعالى: «وَلَهُنَّ الرُّبُعُ مِمَّا تَرَكْتُمْ إِن لَّمْ يَكُن لَّكُمْ وَلَدٌ فَإِن كَانَ لَكُمْ وَلَدٌ فَلَهُنَّ الثُّمُنُ مِمَّا تَرَكْتُم» "
     "[النساء: 12]",
     "Allah the Exalted says: «And theirs is a quarter of what you leave, if you have no child; "
     "but if you have a child, theirs is an eighth of what you leave» [al-Nisāʾ 4:12]"},
    {"قال تعالى: «وَإِن كَانَ رَجُلٌ يُورَثُ كَلَالَةً أَوِ امْرَأَةٌ وَلَهُ أَخٌ أَوْ أُخْتٌ فَلِكُلِّ وَاحِدٍ مِّنْهُمَا السُّدُسُ فَإِن كَانُوا "
     "أَكْثَرَ مِن ذَٰلِكَ فَهُمْ شُرَكَاءُ فِي الثُّلُثِ» [النساء: 12]",
     "Allah the Exalted says: «And if a man or a woman leaves an inheritance as kalāla [with "
     "neither parent nor child], and has a brother or a sister, then to each one of the two a "
     "sixth; but if they are more than that, they are partners in a third» [al-Nisāʾ 4:12]"},
    {"قال تعالى: «إِنِ امْرُؤٌ هَلَكَ لَيْسَ لَهُ وَلَدٌ وَلَهُ أُخْتٌ فَلَهَا نِصْفُ مَا تَرَكَ وَهُوَ يَرِثُهَا إِن لَّمْ يَكُن لَّهَا وَلَدٌ فَإِن "
     "كَانَتَا اثْنَتَيْنِ فَلَهُمَا الثُّلُثَانِ مِمَّا تَرَكَ» [النساء: 176]",
     "Allah the Exalted says: «If a man perishes having no child, and he has a sister, hers is "
     "half of what he left; and he inherits from her if she has no child. But if there are two "
     "[sisters], theirs are two thirds of what he left» [al-Nisāʾ 4:176]"},
    {"قال تعالى: «وَإِن كَانُوا إِخْوَةً رِّجَالًا وَنِسَاءً فَلِلذَّكَرِ مِثْلُ حَظِّ الْأُنثَيَيْنِ» [النساء: 176]",
     "Allah the Exalted says: «And if there are brothers and sisters, men and women, then to the "
     "male the like of the portion of two females» [al-Nisāʾ 4:176]"},
    {"قال تعالى: «يُوصِيكُمُ اللَّهُ فِي أَوْلَادِكُمْ لِلذَّكَرِ مِثْلُ حَظِّ الْأُنثَيَيْنِ» [النساء: 11]",
     "Allah the Exalted says: «Allah directs you concerning your children: to the male the like of "
     "the portion of two females» [al-Nisāʾ 4:11]"},
    {"قال النبي صلى الله عليه وسلم: «ألحقوا الفرائض بأهلها فما بقي فلأولى رجل ذكر» (رواه البخاري "
     "ومسلم عن ابن عباس)",
     "The Prophet (peace and blessings of Allah be upon him) said: «Give the fixed shares to those "
     "entitled to them; and what remains is for the nearest man, a male» (narrated by al-Bukhārī "
     "and Muslim from Ibn ʿAbbās)"},
    {"قال ابن مسعود: «أقضي فيها بما قضى النبي صلى الله عليه وسلم: للابنة النصف، ولابنة ابن السدس "
     "تكملة الثلثين، وما بقي فللأخت» (رواه البخاري)",
     "Ibn Masʿūd said: «I shall judge in it as the Prophet (peace and blessings of Allah be upon "
     "him) judged: to the daughter a half, to the son's daughter a sixth, completing the two "
     "thirds, and what remains is for the sister» (narrated by al-Bukhārī)"},
    {"قال المغيرة بن شعبة: «حضرت رسول الله صلى الله عليه وسلم أعطاها السدس»، وشهد بمثله محمد بن "
     "مسلمة، فأنفذه لها أبو بكر (رواه أبو داود والترمذي)",
     "Al-Mughīra ibn Shuʿba said: «I was present when the Messenger of Allah (peace and blessings "
     "of Allah be upon him) gave her a sixth»; Muḥammad ibn Maslama testified to the same, and Abū "
     "Bakr granted it to her (narrated by Abū Dāwūd and al-Tirmidhī)"},
    {"عن عمران بن حصين أن رجلاً أتى النبي صلى الله عليه وسلم فقال: «إن ابن ابني مات فما لي من "
     "ميراثه؟» فقال: «لك السدس» (رواه أبو داود والترمذي)",
     "ʿImrān ibn Ḥuṣayn reported that a man came to the Prophet (peace and blessings of Allah be "
     "upon him) and said: «My son's son has died; what is mine of his inheritance?» He said: "
     "«Yours is a sixth» (narrated by Abū Dāwūd and al-Tirmidhī)"},
    {"قضى بالعول عمر بن الخطاب في زوج وأختين بمشورة الصحابة، وأجمعوا عليه في زمانه",
     "ʿUmar ibn al-Khaṭṭāb decided for the increase (ʿawl) in the case of a husband and two "
     "sisters, on the counsel of the Companions, and they agreed on it in his time"},
    {"«رد الفاضل على ذوي الفروض بقدر فروضهم إلا الزوج والزوجة»، وبه أفتى متأخرو المالكية والشافعية "
     "إذا لم ينتظم أمر بيت المال (السراج الوهاج)",
     "«The surplus is returned to the sharers in proportion to their shares, except the husband "
     "and the wife»; the later Maliki and Shafiʿi scholars gave fatwas accordingly where the "
     "affairs of the public treasury (bayt al-māl) are not in order (al-Sirāj al-Wahhāj)"},
    {"«(وبالجد) عند أبي حنيفة (وقالا: يقاسمهم على أصول زيد، ويفتى بالأول)» (الدر المختار)",
     "«(And by the grandfather) according to Abū Ḥanīfa (and the two [his companions] said: he "
     "shares with them on Zayd's principles; and the fatwa follows the first view)» (al-Durr "
     "al-Mukhtār)"},
    {"مذهب زيد بن ثابت في الجد مع الإخوة: له خير الأمرين أو الأمور الثلاثة، وعليه المالكية "
     "والشافعية والحنابلة (مختصر خليل؛ المغني لابن قدامة)",
     "The method of Zayd ibn Thābit (madhhab Zayd) for the grandfather with the siblings: he has "
     "the better of two options, or the best of three; the Maliki, Shafiʿi and Hanbali schools "
     "follow it (Mukhtaṣar Khalīl; al-Mughnī of Ibn Qudāma)"},
    {"«ولا يفرض لأخت معه إلا في الأكدرية» (مختصر خليل)؛ وعند الحنابلة: «على الصحيح من المذهب وعليه "
     "جماهير الأصحاب» (الإنصاف)",
     "«And no fixed share is given to a sister beside him, except in the akdariyya» (Mukhtaṣar "
     "Khalīl); and in the Hanbali school: «according to the sound view of the school, which the "
     "great majority of its scholars hold» (al-Inṣāf)"},
    {"«وهي زوج وأم وولدا أم وأخ لأبوين فيشارك الأخ ولدي الأم في الثلث» (منهاج الطالبين مع مغني "
     "المحتاج)؛ «إلا في الحمارية والمشتركة» (مختصر خليل)",
     "«It is a husband, a mother, two children of the mother and a brother of both parents: the "
     "brother shares the third with the mother's two children» (Minhāj al-Ṭālibīn with Mughnī "
     "al-Muḥtāj); «except in the ḥimāriyya and the mushtaraka» (Mukhtaṣar Khalīl)"},
    {"«وقال أبو حنيفة وأصحابه، وأحمد: يسقط ولد الأب والأم» (حلية العلماء للشاشي)",
     "«Abū Ḥanīfa and his companions, and Aḥmad, said: the child of the father and the mother "
     "drops out» (Ḥilyat al-ʿUlamāʾ of al-Shāshī)"},
    {"«وترث الجدة وابنها حي … وهو المذهب وعليه الأصحاب وهو من مفردات المذهب» (الإنصاف)",
     "«And the grandmother inherits while her son is alive … this is the position of the school, "
     "its scholars hold it, and it is one of the positions peculiar to the school» (al-Inṣāf)"},
    {"«والأب الجدة من جهته» (مختصر خليل)",
     "«And the father [excludes] the grandmother on his side» (Mukhtaṣar Khalīl)"},
    {"«وإن كان محلها أخ لأب ومعه إخوة لأم سقط» (مختصر خليل)؛ «وهذا هو المعروف من المذهب» (بهرام، "
     "تحبير المختصر)",
     "«And if in her place there is a consanguine brother, and with him uterine siblings, he drops "
     "out» (Mukhtaṣar Khalīl); «and this is the known position of the school» (Bahrām, Taḥbīr "
     "al-Mukhtaṣar)"},
    // core/heir_catalogue.h
    {"بنت الابن", "the son's daughter"},
    {"ابن الابن", "the son's son"},
    {"ابن الأخ الشقيق", "the son of the full brother"},
    {"ابن الأخ لأب", "the son of the consanguine brother"},
    {"ابن العم", "the son of the paternal uncle"},
    // core/rules.cpp
    {"عصبة مع الغير مع البنت",
     "Residuary with another (ʿaṣaba maʿa al-ghayr), beside the daughter"},
    {"عصبة مع الغير مع البنات",
     "Residuary with another (ʿaṣaba maʿa al-ghayr), beside the daughters"},
    {"عصبة مع الغير مع بنت الابن",
     "Residuary with another (ʿaṣaba maʿa al-ghayr), beside the son's daughter"},
    {"عصبة مع الغير مع بنات الابن",
     "Residuary with another (ʿaṣaba maʿa al-ghayr), beside the son's daughters"},
    {"عصبة بالغير مع أخيها", "Residuary through another (ʿaṣaba bi-l-ghayr), with her brother"},
    {"عصبة بالغير مع إخوتها", "Residuary through another (ʿaṣaba bi-l-ghayr), with her brothers"},
    {"عصبة بالغير مع أخيهن", "Residuary through another (ʿaṣaba bi-l-ghayr), with their brother"},
    {"عصبة بالغير مع إخوتهن", "Residuary through another (ʿaṣaba bi-l-ghayr), with their brothers"},
    // core/rules/daughters.cpp
    {"ترث البنت كل التركة", "The daughter inherits the whole estate"},
    {"ترث البنات كل التركة وتقسم بينهن بالتساوي",
     "The daughters inherit the whole estate, divided among them equally"},
    {"النصف فرضاً والباقي رداً، لانفرادها",
     "One half as a fixed share and the rest by return (radd), as she inherits alone"},
    {"الثلثان فرضاً والباقي رداً، لانفرادهن",
     "Two thirds as a fixed share and the rest by return (radd), as they inherit alone"},
    {"للبنت: النصف فرضاً", "To the daughter: one half as a fixed share"},
    {"للبنت: النصف فرضاً ورداً", "To the daughter: one half as a fixed share and by return"},
    {"النصف لانفرادها وعدم المعصِّب",
     "One half, as she is the only daughter and there is no one to make her a residuary "
     "(muʿaṣṣib)"},
    {"للبنات: الثلثان فرضاً", "To the daughters: two thirds as a fixed share"},
    {"للبنات: الثلثان فرضاً ورداً", "To the daughters: two thirds as a fixed share and by return"},
    {"الثلثان لتعددهن وعدم المعصِّب",
     "Two thirds, as they are more than one and there is no one to make them residuaries "
     "(muʿaṣṣib)"},
    {"تُحجب بنت الابن عن الميراث", "The son's daughter is excluded from inheritance"},
    {"تُحجب بنات الابن من الميراث", "The son's daughters are excluded from inheritance"},
    {"ترث بنت الابن كل التركة", "The son's daughter inherits the whole estate"},
    {"لبنت الابن: السدس فرضاً", "To the son's daughter: one sixth as a fixed share"},
    {"لبنت الابن: السدس فرضاً ورداً",
     "To the son's daughter: one sixth as a fixed share and by return"},
    {"لبنات الابن: السدس فرضاً ورداً",
     "To the son's daughters: one sixth as a fixed share and by return"},
    {"السدس تكملةً للثلثين، لا النصف، لوجود",
     "One sixth, completing the two thirds, not one half, because of"},
    {"ترث بنت الابن النصف فرضاً", "The son's daughter inherits one half as a fixed share"},
    {"لبنت الابن: النصف فرضاً ورداً",
     "To the son's daughter: one half as a fixed share and by return"},
    {"النصف لانفرادها وعدم المعصِّب والبنت",
     "One half, as she is the only son's daughter, with no one to make her a residuary and no "
     "daughter"},
    {"لبنات الابن: الثلثان فرضاً", "To the son's daughters: two thirds as a fixed share"},
    {"لبنات الابن: الثلثان فرضاً ورداً",
     "To the son's daughters: two thirds as a fixed share and by return"},
    {"الثلثان لتعددهن وعدم المعصِّب والبنت",
     "Two thirds, as they are more than one, with no one to make them residuaries and no daughter"},
    // core/rules/father_grandfather.cpp
    {"يرث الأب كل التركة", "The father inherits the whole estate"},
    {"عصبة بالنفس، ولا وارث معه",
     "Residuary by himself (ʿaṣaba bi-nafsihi), with no other heir beside him"},
    {"للأب: السدس فرضاً", "To the father: one sixth as a fixed share"},
    {"السدس فرضاً، ولا يرث بالتعصيب مع الفرع الوارث المذكر",
     "One sixth as a fixed share; he does not inherit as residuary beside a male inheriting "
     "descendant"},
    {"للأب: الباقي تعصيباً", "To the father: the rest as residuary"},
    {"عصبة بالنفس لعدم الفرع الوارث",
     "Residuary by himself (ʿaṣaba bi-nafsihi), as there is no inheriting descendant"},
    {"للأب: السدس فرضاً والباقي تعصيباً",
     "To the father: one sixth as a fixed share and the rest as residuary"},
    {"السدس فرضاً لوجود الفرع الوارث المؤنث، والباقي تعصيباً",
     "One sixth as a fixed share because of a female inheriting descendant, and the rest as "
     "residuary"},
    {"يحجب الجد من التركة", "The grandfather is excluded from the estate"},
    {"للجد: السدس فرضاً", "To the grandfather: one sixth as a fixed share"},
    {"للجد: الثلث في المالكية", "To the grandfather: one third, in the Malikiyya"},
    {"يأخذ الثلث الذي كان للإخوة لأم لأنه حجبهم، ويسقط الإخوة (المالكية)",
     "He takes the third that belonged to the uterine siblings, as he excludes them, and the "
     "brothers drop out (the Malikiyya)"},
    {"للجد: السدس فرضاً ثم يقاسم الأخت للذكر مثل حظ الأنثيين (الأكدرية)",
     "To the grandfather: one sixth as a fixed share, then he shares with the sister, the male "
     "taking the share of two females (the akdariyya)"},
    {"يُفرض له السدس وللأخت النصف فتعول المسألة، ثم يقتسمان ما لهما للذكر مثل حظ الأنثيين "
     "(الأكدرية)",
     "One sixth is assigned to him and one half to the sister, so the problem is increased (ʿawl); "
     "then the two share what they have together, the male taking the share of two females (the "
     "akdariyya)"},
    {"للجد: الباقي تعصيباً", "To the grandfather: the rest as residuary"},
    {"عصبة بالنفس لعدم الفرع الوارث والأب",
     "Residuary by himself (ʿaṣaba bi-nafsihi), as there is no inheriting descendant and no "
     "father"},
    {"للجد: السدس فرضاً والباقي تعصيباً",
     "To the grandfather: one sixth as a fixed share and the rest as residuary"},
    // core/rules/full_siblings.cpp
    {"الأخت الشقيقة تُحجب من الميراث", "The full sister is excluded from inheritance"},
    {"الأخوات الشقيقات: يُحجبن عن الميراث", "The full sisters are excluded from inheritance"},
    {"للأخت الشقيقة: النصف فرضاً ثم تقاسم الجد للذكر مثل حظ الأنثيين (الأكدرية)",
     "To the full sister: one half as a fixed share, then she shares with the grandfather, the "
     "male taking the share of two females (the akdariyya)"},
    {"يُفرض لها النصف وللجد السدس فتعول المسألة، ثم يقتسمان ما لهما للذكر مثل حظ الأنثيين "
     "(الأكدرية)",
     "One half is assigned to her and one sixth to the grandfather, so the problem is increased "
     "(ʿawl); then the two share what they have together, the male taking the share of two females "
     "(the akdariyya)"},
    {"تشارك الأخت الشقيقة الإخوة لأم في ثلثهم بالتساوي (المشتركة)",
     "The full sister shares the uterine siblings' third with them equally (the shared case, "
     "al-mushtaraka)"},
    {"تشارك الأخوات الشقيقات الإخوة لأم في ثلثهم بالتساوي (المشتركة)",
     "The full sisters share the uterine siblings' third with them equally (the shared case, "
     "al-mushtaraka)"},
    {"تشارك الإخوة لأم في ثلثهم بالتساوي، فالأم واحدة (المشتركة)",
     "Shares the uterine siblings' third with them equally, as the mother is one and the same (the "
     "shared case, al-mushtaraka)"},
    {"للأخت الشقيقة: النصف فرضاً", "To the full sister: one half as a fixed share"},
    {"للأخت الشقيقة: النصف فرضاً ورداً",
     "To the full sister: one half as a fixed share and by return"},
    {"النصف لانفرادها وعدم المعصِّب والفرع الوارث",
     "One half, as she is the only full sister, with no one to make her a residuary and no "
     "inheriting descendant"},
    {"للأخوات الشقيقات: الثلثان فرضاً", "To the full sisters: two thirds as a fixed share"},
    {"للأخوات الشقيقات: الثلثان فرضاً ورداً",
     "To the full sisters: two thirds as a fixed share and by return"},
    {"الثلثان لتعددهن وعدم المعصِّب والفرع الوارث",
     "Two thirds, as they are more than one, with no one to make them residuaries and no "
     "inheriting descendant"},
    {"للأخت الشقيقة: ترث بالتعصيب مع الغير ما يبقى بعد أصحاب الفروض",
     "To the full sister: she inherits, as residuary with another, what remains after the sharers"},
    {"يحجب الأخ الشقيق من التركة", "The full brother is excluded from the estate"},
    {"يحجب الإخوة الأشقاء من التركة", "The full brothers are excluded from the estate"},
    {"لا شيء للأخ الشقيق في شبه المالكية",
     "Nothing for the full brother, in the case like the Malikiyya (shibh al-Malikiyya)"},
    {"لا شيء للإخوة الأشقاء في شبه المالكية",
     "Nothing for the full brothers, in the case like the Malikiyya (shibh al-Malikiyya)"},
    {"يأخذ الجد ثلث الإخوة لأم الذين حجبهم، فلا يبقى للأشقاء شيء (شبه المالكية)",
     "The grandfather takes the uterine siblings' third, as he excludes them, so nothing is left "
     "for the full siblings (shibh al-Malikiyya)"},
    {"يشارك الأخ الشقيق الإخوة لأم في ثلثهم بالتساوي (المشتركة)",
     "The full brother shares the uterine siblings' third with them equally (the shared case, "
     "al-mushtaraka)"},
    {"يشارك الإخوة الأشقاء الإخوة لأم في ثلثهم بالتساوي (المشتركة)",
     "The full brothers share the uterine siblings' third with them equally (the shared case, "
     "al-mushtaraka)"},
    {"يشارك الإخوة لأم في ثلثهم بالتساوي، فالأم واحدة (المشتركة)",
     "Shares the uterine siblings' third with them equally, as the mother is one and the same (the "
     "shared case, al-mushtaraka)"},
    {"للأخت الشقيقة", "To the full sister"},
    {"للأخوات الشقيقات", "To the full sisters"},
    {"يرث الأخ الشقيق مع الأخت الشقيقة تعصيباً للذكر مثل حظ الأنثيين",
     "The full brother inherits with the full sister as residuaries, the male taking the share of "
     "two females"},
    {"يرث الأخ الشقيق مع الأخوات الشقيقات تعصيباً للذكر مثل حظ الأنثيين",
     "The full brother inherits with the full sisters as residuaries, the male taking the share of "
     "two females"},
    {"يرث الإخوة الأشقاء مع الأخت الشقيقة تعصيباً للذكر مثل حظ الأنثيين",
     "The full brothers inherit with the full sister as residuaries, the male taking the share of "
     "two females"},
    {"يرث الإخوة الأشقاء مع الأخوات الشقيقات تعصيباً للذكر مثل حظ الأنثيين",
     "The full brothers inherit with the full sisters as residuaries, the male taking the share of "
     "two females"},
    {"عصبة بالنفس، ويعصِّب أخواته",
     "Residuary by himself (ʿaṣaba bi-nafsihi), and he makes his sisters residuaries"},
    {"يرث الأخ الشقيق كل التركة", "The full brother inherits the whole estate"},
    {"يرث الإخوة الأشقاء كل التركة وتقسم بينهم بالتساوي",
     "The full brothers inherit the whole estate, divided among them equally"},
    {"يرث الأخ الشقيق باقي التركة تعصيباً",
     "The full brother inherits the rest of the estate as residuary"},
    {"يرث الإخوة الأشقاء باقي التركة تعصيباً وتقسم بينهم بالتساوي",
     "The full brothers inherit the rest of the estate as residuaries, divided among them equally"},
    {"عصبة بالنفس", "Residuary by himself (ʿaṣaba bi-nafsihi)"},
    // core/rules/grandfather_with_siblings.cpp
    {"يقاسم الأخ الشقيق الجد للذكر مثل حظ الأنثيين",
     "The full brother shares with the grandfather, the male taking the share of two females"},
    {"يقاسم الإخوة الأشقاء الجد للذكر مثل حظ الأنثيين",
     "The full brothers share with the grandfather, the male taking the share of two females"},
    {"تقاسم الأخت الشقيقة الجد للذكر مثل حظ الأنثيين",
     "The full sister shares with the grandfather, the male taking the share of two females"},
    {"تقاسم الأخوات الشقيقات الجد للذكر مثل حظ الأنثيين",
     "The full sisters share with the grandfather, the male taking the share of two females"},
    {"يقاسم الأخ لأب الجد للذكر مثل حظ الأنثيين",
     "The consanguine brother shares with the grandfather, the male taking the share of two "
     "females"},
    {"يقاسم الإخوة لأب الجد للذكر مثل حظ الأنثيين",
     "The consanguine brothers share with the grandfather, the male taking the share of two "
     "females"},
    {"تقاسم الأخت لأب الجد للذكر مثل حظ الأنثيين",
     "The consanguine sister shares with the grandfather, the male taking the share of two "
     "females"},
    {"تقاسم الأخوات لأب الجد للذكر مثل حظ الأنثيين",
     "The consanguine sisters share with the grandfather, the male taking the share of two "
     "females"},
    {"يرث الأخ الشقيق الباقي بعد نصيب الجد تعصيباً",
     "The full brother inherits, as residuary, what remains after the grandfather's portion"},
    {"يرث الإخوة الأشقاء الباقي بعد نصيب الجد تعصيباً",
     "The full brothers inherit, as residuaries, what remains after the grandfather's portion"},
    {"ترث الأخت الشقيقة الباقي بعد نصيب الجد تعصيباً",
     "The full sister inherits, as residuary, what remains after the grandfather's portion"},
    {"ترث الأخوات الشقيقات الباقي بعد نصيب الجد تعصيباً",
     "The full sisters inherit, as residuaries, what remains after the grandfather's portion"},
    {"يرث الأخ لأب الباقي بعد نصيب الجد تعصيباً",
     "The consanguine brother inherits, as residuary, what remains after the grandfather's "
     "portion"},
    {"يرث الإخوة لأب الباقي بعد نصيب الجد تعصيباً",
     "The consanguine brothers inherit, as residuaries, what remains after the grandfather's "
     "portion"},
    {"ترث الأخت لأب الباقي بعد نصيب الجد تعصيباً",
     "The consanguine sister inherits, as residuary, what remains after the grandfather's portion"},
    {"ترث الأخوات لأب الباقي بعد نصيب الجد تعصيباً",
     "The consanguine sisters inherit, as residuaries, what remains after the grandfather's "
     "portion"},
    {"للأخت الشقيقة: النصف بعد المعادّة والباقي للإخوة لأب",
     "To the full sister: one half after the counting (al-muʿādda), and the rest to the "
     "consanguine siblings"},
    {"للأخوات الشقيقات: الثلثان بعد المعادّة والباقي للإخوة لأب",
     "To the full sisters: two thirds after the counting (al-muʿādda), and the rest to the "
     "consanguine siblings"},
    {"يرث الأخ لأب ما بقي بعد نصف الأخت الشقيقة",
     "The consanguine brother inherits what remains after the full sister's half"},
    {"يرث الإخوة لأب ما بقي بعد نصف الأخت الشقيقة",
     "The consanguine brothers inherit what remains after the full sister's half"},
    {"ترث الأخت لأب ما بقي بعد نصف الأخت الشقيقة",
     "The consanguine sister inherits what remains after the full sister's half"},
    {"ترث الأخوات لأب ما بقي بعد نصف الأخت الشقيقة",
     "The consanguine sisters inherit what remains after the full sister's half"},
    {"يُعدّ الأخ لأب على الجد ولا شيء له (المعادّة)",
     "The consanguine brother is counted against the grandfather and gets nothing (al-muʿādda)"},
    {"يُعدّ الإخوة لأب على الجد ولا شيء لهم (المعادّة)",
     "The consanguine brothers are counted against the grandfather and get nothing (al-muʿādda)"},
    {"تُعدّ الأخت لأب على الجد ولا شيء لها (المعادّة)",
     "The consanguine sister is counted against the grandfather and gets nothing (al-muʿādda)"},
    {"تُعدّ الأخوات لأب على الجد ولا شيء لهن (المعادّة)",
     "The consanguine sisters are counted against the grandfather and get nothing (al-muʿādda)"},
    {"لا شيء للإخوة الأشقاء لاستغراق الفروض التركة",
     "Nothing for the full brothers, as the fixed shares take up the whole estate"},
    {"لا شيء للأخت الشقيقة لاستغراق الفروض التركة",
     "Nothing for the full sister, as the fixed shares take up the whole estate"},
    {"لا شيء للأخوات الشقيقات لاستغراق الفروض التركة",
     "Nothing for the full sisters, as the fixed shares take up the whole estate"},
    {"لا شيء للإخوة لأب لاستغراق الفروض التركة",
     "Nothing for the consanguine brothers, as the fixed shares take up the whole estate"},
    {"لا شيء للأخوات لأب لاستغراق الفروض التركة",
     "Nothing for the consanguine sisters, as the fixed shares take up the whole estate"},
    {"يقاسم الجد الإخوة كأخٍ منهم للذكر مثل حظ الأنثيين",
     "The grandfather shares with the siblings as one of the brothers, the male taking the share "
     "of two females"},
    {"للجد: ثلث التركة، وهو خير له من المقاسمة",
     "To the grandfather: one third of the estate, which is better for him than sharing"},
    {"للجد: ثلث الباقي بعد الفروض، وهو خير له من المقاسمة ومن السدس",
     "To the grandfather: one third of what remains after the fixed shares, which is better for "
     "him than sharing or one sixth"},
    {"للجد: السدس، وهو خير له من المقاسمة ومن ثلث الباقي",
     "To the grandfather: one sixth, which is better for him than sharing or one third of the "
     "rest"},
    {"للجد: السدس فرضاً، ولم يبق للإخوة شيء",
     "To the grandfather: one sixth as a fixed share, and nothing is left for the siblings"},
    // core/rules/maternal_siblings.cpp
    {"الثلث يشاركهم فيه الأشقاء بالتساوي، فالأم واحدة (المشتركة)",
     "One third, which the full siblings share with them equally, as the mother is one and the "
     "same (the shared case, al-mushtaraka)"},
    {"تُحجب الأخت لأم من الميراث", "The uterine sister is excluded from inheritance"},
    {"تحجب الأخوات لأم من التركة", "The uterine sisters are excluded from the estate"},
    {"الثلث تشترك فيه مع الأخ لأم بالتساوي", "One third, shared equally with the uterine brother"},
    {"الثلث تشترك فيه مع الإخوة لأم بالتساوي",
     "One third, shared equally with the uterine brothers"},
    {"للأخت من أم السدس فرضاً", "To the uterine sister: one sixth as a fixed share"},
    {"للأخت من أم: السدس فرضاً ورداً",
     "To the uterine sister: one sixth as a fixed share and by return"},
    {"السدس لانفرادها وعدم الفرع الوارث والأصل الوارث المذكر",
     "One sixth, as she is the only uterine sibling, with no inheriting descendant and no male "
     "inheriting ascendant"},
    {"للأخوات من أم الثلث فرضاً يشاركهن فيه الأشقاء بالتساوي (المشتركة)",
     "To the uterine sisters: one third as a fixed share, which the full siblings share with them "
     "equally (the shared case)"},
    {"للأخوات من أم الثلث فرضاً", "To the uterine sisters: one third as a fixed share"},
    {"للأخوات من أم: الثلث فرضاً ورداً",
     "To the uterine sisters: one third as a fixed share and by return"},
    {"الثلث لتعددهن، يقتسمنه بالتساوي",
     "One third, as they are more than one; they divide it equally"},
    {"يحجب الأخ لأم من الميراث", "The uterine brother is excluded from inheritance"},
    {"يحجب الإخوة لأم من الميراث", "The uterine brothers are excluded from inheritance"},
    {"للإخوة والأخوات من أم الثلث فرضاً يشاركهم فيه الأشقاء بالتساوي (المشتركة)",
     "To the uterine brothers and sisters: one third as a fixed share, which the full siblings "
     "share with them equally (the shared case)"},
    {"للإخوة والأخوات من أم الثلث فرضاً للذكر مثل حظ الأنثى",
     "To the uterine brothers and sisters: one third as a fixed share, the male taking the same as "
     "the female"},
    {"للإخوة والأخوات من أم: الثلث فرضاً ورداً للذكر مثل حظ الأنثى",
     "To the uterine brothers and sisters: one third as a fixed share and by return, the male "
     "taking the same as the female"},
    {"الثلث لتعددهم، ذكرهم وأنثاهم فيه سواء",
     "One third, as they are more than one; male and female are equal in it"},
    {"للأخ من أم السدس فرضاً", "To the uterine brother: one sixth as a fixed share"},
    {"للأخ من أم: السدس فرضاً ورداً",
     "To the uterine brother: one sixth as a fixed share and by return"},
    {"السدس لانفراده وعدم الفرع الوارث والأصل الوارث المذكر",
     "One sixth, as he is the only uterine sibling, with no inheriting descendant and no male "
     "inheriting ascendant"},
    {"للإخوة من أم الثلث فرضاً يشاركهم فيه الأشقاء بالتساوي (المشتركة)",
     "To the uterine brothers: one third as a fixed share, which the full siblings share with them "
     "equally (the shared case)"},
    {"للإخوة من أم الثلث فرضاً", "To the uterine brothers: one third as a fixed share"},
    {"للإخوة من أم: الثلث فرضاً ورداً",
     "To the uterine brothers: one third as a fixed share and by return"},
    {"الثلث لتعددهم، يقتسمونه بالتساوي",
     "One third, as they are more than one; they divide it equally"},
    // core/rules/mother_grandmothers.cpp
    {"ترث الأم كل التركة", "The mother inherits the whole estate"},
    {"الثلث فرضاً والباقي رداً، لانفرادها",
     "One third as a fixed share and the rest by return (radd), as she inherits alone"},
    {"للأم: ثلث الباقي من التركة فرضاً",
     "To the mother: one third of the rest of the estate as a fixed share"},
    {"ثلث ما يبقى بعد فرض الزوجية، لوجود الأب معها (إحدى العُمَريتين)",
     "One third of what remains after the spouse's fixed share, as the father is present with her "
     "(one of the two ʿumariyyas, al-gharrāwayn)"},
    {"للأم: السدس فرضاً", "To the mother: one sixth as a fixed share"},
    {"للأم: السدس فرضاً ورداً", "To the mother: one sixth as a fixed share and by return"},
    {"السدس لا الثلث، لوجود الفرع الوارث أو الجمع من الإخوة:",
     "One sixth, not one third, because of an inheriting descendant or two or more siblings:"},
    {"للأم: ثلث التركة الكلية فرضاً",
     "To the mother: one third of the whole estate as a fixed share"},
    {"للأم: الثلث فرضاً ورداً", "To the mother: one third as a fixed share and by return"},
    {"الثلث لعدم الفرع الوارث والجمع من الإخوة",
     "One third, as there is no inheriting descendant and no two or more siblings"},
    {"ترث الجدة من جهة الأب كل التركة", "The paternal grandmother inherits the whole estate"},
    {"السدس فرضاً والباقي رداً، لانفرادها",
     "One sixth as a fixed share and the rest by return (radd), as she inherits alone"},
    {"تُحجب الجدة من جهة الأب من الميراث", "The paternal grandmother is excluded from inheritance"},
    {"للجدات من جهة الأم ومن جهة الأب السدس فرضاً يتقاسمنه بينهن بالتساوي",
     "To the maternal and paternal grandmothers: one sixth as a fixed share, divided between them "
     "equally"},
    {"للجدتين من جهة الأم ومن جهة الأب السدس فرضاً ورداً يتقاسمنه بينهما بالتساوي",
     "To the two grandmothers, maternal and paternal: one sixth as a fixed share and by return, "
     "divided between them equally"},
    {"السدس تشترك فيه الجدتان بالتساوي، لعدم الأم",
     "One sixth, shared equally by the two grandmothers, as there is no mother"},
    {"للجدة من جهة الأب: السدس فرضاً", "To the paternal grandmother: one sixth as a fixed share"},
    {"للجدة من جهة الأب: السدس فرضاً ورداً",
     "To the paternal grandmother: one sixth as a fixed share and by return"},
    {"السدس لعدم الأم", "One sixth, as there is no mother"},
    {"تُحجب الجدة من جهة الأم من الميراث", "The maternal grandmother is excluded from inheritance"},
    {"للجدة من جهة الأم: السدس فرضاً", "To the maternal grandmother: one sixth as a fixed share"},
    {"للجدة من جهة الأم: السدس فرضاً ورداً",
     "To the maternal grandmother: one sixth as a fixed share and by return"},
    // core/rules/nephews_uncles_cousins.cpp
    {"يحجب ابن الأخ الشقيق من التركة", "The son of the full brother is excluded from the estate"},
    {"يحجب أبناء الأخ الشقيق من التركة",
     "The sons of the full brother are excluded from the estate"},
    {"يرث ابن الأخ الشقيق كل التركة", "The son of the full brother inherits the whole estate"},
    {"يرث أبناء الأخ الشقيق كل التركة وتقسم بينهم بالتساوي",
     "The sons of the full brother inherit the whole estate, divided among them equally"},
    {"يرث ابن الأخ الشقيق باقي التركة تعصيباً",
     "The son of the full brother inherits the rest of the estate as residuary"},
    {"يرث أبناء الأخ الشقيق باقي التركة تعصيباً وتقسم بينهم بالتساوي",
     "The sons of the full brother inherit the rest of the estate as residuaries, divided among "
     "them equally"},
    {"يحجب ابن الأخ لأب من التركة",
     "The son of the consanguine brother is excluded from the estate"},
    {"يحجب أبناء الأخ لأب من التركة",
     "The sons of the consanguine brother are excluded from the estate"},
    {"يرث ابن الأخ لأب كل التركة", "The son of the consanguine brother inherits the whole estate"},
    {"يرث أبناء الأخ لأب كل التركة وتقسم بينهم بالتساوي",
     "The sons of the consanguine brother inherit the whole estate, divided among them equally"},
    {"يرث ابن الأخ لأب باقي التركة تعصيباً",
     "The son of the consanguine brother inherits the rest of the estate as residuary"},
    {"يرث أبناء الأخ لأب باقي التركة تعصيباً وتقسم بينهم بالتساوي",
     "The sons of the consanguine brother inherit the rest of the estate as residuaries, divided "
     "among them equally"},
    {"يحجب العم من التركة", "The paternal uncle is excluded from the estate"},
    {"يحجب الأعمام من التركة", "The paternal uncles are excluded from the estate"},
    {"يرث العم كل التركة", "The paternal uncle inherits the whole estate"},
    {"يرث الأعمام كل التركة وتقسم بينهم بالتساوي",
     "The paternal uncles inherit the whole estate, divided among them equally"},
    {"يرث العم لأب باقي التركة تعصيباً",
     "The paternal uncle inherits the rest of the estate as residuary"},
    {"يرث الأعمام باقي التركة تعصيباً وتقسم بينهم بالتساوي",
     "The paternal uncles inherit the rest of the estate as residuaries, divided among them "
     "equally"},
    {"يحجب ابن العم من التركة", "The son of the paternal uncle is excluded from the estate"},
    {"يحجب أبناء العم من التركة", "The sons of the paternal uncle are excluded from the estate"},
    {"يرث ابن العم كل التركة", "The son of the paternal uncle inherits the whole estate"},
    {"يرث أبناء العم كل التركة وتقسم بينهم بالتساوي",
     "The sons of the paternal uncle inherit the whole estate, divided among them equally"},
    {"يرث ابن العم لأب باقي التركة تعصيباً",
     "The son of the paternal uncle inherits the rest of the estate as residuary"},
    {"يرث أبناء العم باقي التركة تعصيباً وتقسم بينهم بالتساوي",
     "The sons of the paternal uncle inherit the rest of the estate as residuaries, divided among "
     "them equally"},
    // core/rules/paternal_siblings.cpp
    {"يحجب الأخ من أب من الميراث", "The consanguine brother is excluded from inheritance"},
    {"يحجب الإخوة من أب من التركة", "The consanguine brothers are excluded from the estate"},
    {"لا شيء للأخ لأب في المالكية", "Nothing for the consanguine brother, in the Malikiyya"},
    {"لا شيء للإخوة لأب في المالكية", "Nothing for the consanguine brothers, in the Malikiyya"},
    {"يأخذ الجد ثلث الإخوة لأم الذين حجبهم، فلا يبقى للإخوة لأب شيء (المالكية)",
     "The grandfather takes the uterine siblings' third, as he excludes them, so nothing is left "
     "for the consanguine brothers (the Malikiyya)"},
    {"يرث الأخ لأب مع الأخت لأب تعصيباً للذكر مثل حظ الأنثيين",
     "The consanguine brother inherits with the consanguine sister as residuaries, the male taking "
     "the share of two females"},
    {"يرث الأخ لأب مع الأخوات لأب تعصيباً للذكر مثل حظ الأنثيين",
     "The consanguine brother inherits with the consanguine sisters as residuaries, the male "
     "taking the share of two females"},
    {"يرث الإخوة لأب مع الأخت لأب تعصيباً للذكر مثل حظ الأنثيين",
     "The consanguine brothers inherit with the consanguine sister as residuaries, the male taking "
     "the share of two females"},
    {"يرث الإخوة لأب مع الأخوات لأب تعصيباً للذكر مثل حظ الأنثيين",
     "The consanguine brothers inherit with the consanguine sisters as residuaries, the male "
     "taking the share of two females"},
    {"يرث الأخ من أب كل التركة", "The consanguine brother inherits the whole estate"},
    {"يرث الإخوة من أب كل التركة وتقسم بينهم بالتساوي",
     "The consanguine brothers inherit the whole estate, divided among them equally"},
    {"يرث الأخ من أب باقي التركة تعصيباً",
     "The consanguine brother inherits the rest of the estate as residuary"},
    {"يرث الإخوة من أب باقي التركة تعصيباً وتقسم بينهم بالتساوي",
     "The consanguine brothers inherit the rest of the estate as residuaries, divided among them "
     "equally"},
    {"تحجب الأخت من الأب من الميراث", "The consanguine sister is excluded from inheritance"},
    {"تحجب الأخوات من الأب من الميراث", "The consanguine sisters are excluded from inheritance"},
    {"ترث الأخت من أب كل التركة", "The consanguine sister inherits the whole estate"},
    {"ترث الأخوات لأب كل التركة وتقسم بينهن بالتساوي",
     "The consanguine sisters inherit the whole estate, divided among them equally"},
    {"للأخت من أب: النصف فرضاً ثم تقاسم الجد للذكر مثل حظ الأنثيين (الأكدرية)",
     "To the consanguine sister: one half as a fixed share, then she shares with the grandfather, "
     "the male taking the share of two females (the akdariyya)"},
    {"للأخت من الأب: ترث بالتعصيب بالغير للذكر مثل حظ الأنثيين",
     "To the consanguine sister: she inherits as residuary through another, the male taking the "
     "share of two females"},
    {"للأخت من الأب: الباقي تعصيباً", "To the consanguine sister: the rest as residuary"},
    {"للأخوات من الأب: الباقي تعصيباً", "To the consanguine sisters: the rest as residuaries"},
    {"للأخت من الأب: السدس", "To the consanguine sister: one sixth"},
    {"للأخوات من الأب: السدس", "To the consanguine sisters: one sixth"},
    {"للأخت من الأب: السدس فرضاً ورداً",
     "To the consanguine sister: one sixth as a fixed share and by return"},
    {"للأخوات من الأب: السدس فرضاً ورداً",
     "To the consanguine sisters: one sixth as a fixed share and by return"},
    {"للأخت من أب: النصف فرضاً", "To the consanguine sister: one half as a fixed share"},
    {"للأخت من الأب: النصف فرضاً ورداً",
     "To the consanguine sister: one half as a fixed share and by return"},
    {"النصف لانفرادها وعدم المعصِّب والفرع الوارث والأشقاء",
     "One half, as she is the only consanguine sister, with no one to make her a residuary, no "
     "inheriting descendant and no full siblings"},
    {"للأخوات من الأب: الثلثان فرضاً", "To the consanguine sisters: two thirds as a fixed share"},
    {"للأخوات من الأب: الثلثان فرضاً ورداً",
     "To the consanguine sisters: two thirds as a fixed share and by return"},
    {"الثلثان لتعددهن وعدم المعصِّب والفرع الوارث والأشقاء",
     "Two thirds, as they are more than one, with no one to make them residuaries, no inheriting "
     "descendant and no full siblings"},
    // core/rules/sons.cpp
    {"عصبة بالغير مع ابن الابن",
     "Residuary through another (ʿaṣaba bi-l-ghayr), with the son's son"},
    {"عصبة بالغير مع أبناء الابن",
     "Residuary through another (ʿaṣaba bi-l-ghayr), with the son's sons"},
    {"يرث الابن كل التركة", "The son inherits the whole estate"},
    {"يرث الأبناء كل التركة وتقسم بالتساوي بينهم",
     "The sons inherit the whole estate, divided equally among them"},
    {"للبنت", "To the daughter"},
    {"للبنات", "To the daughters"},
    {"يرث الابن مع البنت تعصيباً للذكر مثل حظ الأنثيين",
     "The son inherits with the daughter as residuaries, the male taking the share of two females"},
    {"يرث الابن مع البنات تعصيباً للذكر مثل حظ الأنثيين",
     "The son inherits with the daughters as residuaries, the male taking the share of two "
     "females"},
    {"يرث الأبناء مع البنت تعصيباً للذكر مثل حظ الأنثيين",
     "The sons inherit with the daughter as residuaries, the male taking the share of two females"},
    {"يرث الأبناء مع البنات تعصيباً للذكر مثل حظ الأنثيين",
     "The sons inherit with the daughters as residuaries, the male taking the share of two "
     "females"},
    {"يرث الابن الباقي تعصيباً", "The son inherits the rest as residuary"},
    {"يرث الأبناء الباقي تعصيباً وتقسم بالتساوي بينهم",
     "The sons inherit the rest as residuaries, divided equally among them"},
    {"يحجب ابن الابن من الميراث", "The son's son is excluded from inheritance"},
    {"يحجب أبناء الابن من التركة", "The son's sons are excluded from the estate"},
    {"لبنت الابن", "To the son's daughter"},
    {"لبنات الابن", "To the son's daughters"},
    {"يرث ابن الابن مع بنت الابن تعصيباً للذكر مثل حظ الأنثيين",
     "The son's son inherits with the son's daughter as residuaries, the male taking the share of "
     "two females"},
    {"يرث ابن الابن مع بنات الابن تعصيباً للذكر مثل حظ الأنثيين",
     "The son's son inherits with the son's daughters as residuaries, the male taking the share of "
     "two females"},
    {"يرث أبناء الابن مع بنت الابن تعصيباً للذكر مثل حظ الأنثيين",
     "The son's sons inherit with the son's daughter as residuaries, the male taking the share of "
     "two females"},
    {"يرث أبناء الابن مع بنات الابن تعصيباً للذكر مثل حظ الأنثيين",
     "The son's sons inherit with the son's daughters as residuaries, the male taking the share of "
     "two females"},
    {"عصبة بالنفس، ويعصِّب بنات الابن",
     "Residuary by himself (ʿaṣaba bi-nafsihi), and he makes the son's daughters residuaries"},
    {"يرث ابن الابن كل التركة", "The son's son inherits the whole estate"},
    {"يرث أبناء الابن كل التركة وتقسم بينهم بالتساوي",
     "The son's sons inherit the whole estate, divided among them equally"},
    {"يرث ابن الابن باقي التركة تعصيباً",
     "The son's son inherits the rest of the estate as residuary"},
    {"يرث أبناء الابن باقي التركة تعصيباً وتقسم بينهم بالتساوي",
     "The son's sons inherit the rest of the estate as residuaries, divided among them equally"},
    // core/rules/spouses.cpp
    {"للزوج: النصف فرضاً وباقي التركة لبيت مال المسلمين",
     "To the husband: one half as a fixed share, and the rest of the estate to the public treasury "
     "(bayt al-māl)"},
    {"النصف لعدم الفرع الوارث، ولا يُرد على الزوج",
     "One half, as there is no inheriting descendant; nothing is returned to the husband"},
    {"للزوج: النصف فرضاً", "To the husband: one half as a fixed share"},
    {"النصف لعدم الفرع الوارث", "One half, as there is no inheriting descendant"},
    {"للزوج: الربع فرضاً", "To the husband: one quarter as a fixed share"},
    {"الربع لا النصف، لوجود الفرع الوارث:",
     "One quarter, not one half, because of an inheriting descendant:"},
    {"للزوجة: الربع فرضاً وباقي التركة لبيت مال المسلمين",
     "To the wife: one quarter as a fixed share, and the rest of the estate to the public treasury "
     "(bayt al-māl)"},
    {"للزوجات: الربع فرضاً توزع بينهن بالتساوي وباقي التركة لبيت مال المسلمين",
     "To the wives: one quarter as a fixed share, divided among them equally, and the rest of the "
     "estate to the public treasury (bayt al-māl)"},
    {"الربع لعدم الفرع الوارث، ولا يُرد على الزوجة",
     "One quarter, as there is no inheriting descendant; nothing is returned to a wife"},
    {"للزوجة: الربع فرضاً", "To the wife: one quarter as a fixed share"},
    {"للزوجات: الربع فرضاً توزع بينهن بالتساوي",
     "To the wives: one quarter as a fixed share, divided among them equally"},
    {"الربع لعدم الفرع الوارث", "One quarter, as there is no inheriting descendant"},
    {"للزوجة: الثمن فرضاً", "To the wife: one eighth as a fixed share"},
    {"للزوجات: الثمن فرضاً", "To the wives: one eighth as a fixed share"},
    {"الثمن لا الربع، لوجود الفرع الوارث:",
     "One eighth, not one quarter, because of an inheriting descendant:"},
    // core/school.h
    {"المذهب الحنفي", "the Hanafi school"},
    {"المذهب المالكي", "the Maliki school"},
    {"المذهب الشافعي", "the Shafiʿi school"},
    {"المذهب الحنبلي", "the Hanbali school"},
    // report/reasons.cpp
    {"الأب", "the father"},
    {"الأم", "the mother"},
    {"البنت", "the daughter"},
    {"الأخت الشقيقة", "the full sister"},
    {"الأخت لأب", "the consanguine sister"},
    {"الأخت لأم", "the uterine sister"},
    {"الجد", "the grandfather"},
    {"الجدة من جهة الأب", "the paternal grandmother"},
    {"الابن", "the son"},
    {"الأخ لأب", "the consanguine brother"},
    {"الأخ الشقيق", "the full brother"},
    {"الأخ لأم", "the uterine brother"},
    {"الجدة من جهة الأم", "the maternal grandmother"},
    {"العم", "the paternal uncle"},
    {"الزوج", "the husband"},
    {"الزوجة", "the wife"},
    {"محجوب", "Excluded"},
    {"محجوبة", "Excluded"},
    {"محجوبون", "Excluded"},
    {"محجوبات", "Excluded"},
    {"لم يبق بعد الفروض إلا السدس أو أقل، فله السدس ويسقط الإخوة (على مذهب زيد)",
     "The fixed shares leave no more than one sixth, so he takes one sixth and the siblings drop "
     "out (under Zayd's method, madhhab Zayd)"},
    {"خُيِّر الجد على مذهب زيد بين المقاسمة {0}",
     "Under Zayd's method (madhhab Zayd), the grandfather had the choice between sharing ({0})"},
    {" وثلث التركة {0}", " and a third of the estate ({0})"},
    {" وثلث الباقي {0}", " and a third of the rest ({0})"},
    {" والسدس {0}", " and one sixth ({0})"},
    {"المقاسمة", "sharing"},
    {"ثلث التركة", "a third of the estate"},
    {"ثلث الباقي", "a third of the rest"},
    {"السدس", "one sixth"},
    {"، فأخذ {0}", ", so he took {0}"},
    {"يُعدّ الإخوة لأب على الجد ثم يأخذ الأشقاء نصيبهم (المعادّة، على مذهب زيد)",
     "The consanguine siblings are counted against the grandfather, then the full siblings take "
     "their portion (the counting, al-muʿādda, under Zayd's method)"},
    {"يُعدّ الإخوة لأب على الجد ثم يأخذ الأشقاء نصيبهم، إلى فرض الأخت الشقيقة (المعادّة، على مذهب "
     "زيد)",
     "The consanguine siblings are counted against the grandfather, then the full siblings take "
     "their portion, up to the full sister's fixed share (the counting, al-muʿādda, under Zayd's "
     "method)"},
    {"عُدّ على الجد، وله ما بقي بعد فرض الأخت الشقيقة (المعادّة، على مذهب زيد)",
     "Counted against the grandfather, and receives what remains after the full sister's fixed "
     "share (the counting, al-muʿādda, under Zayd's method)"},
    {"يقاسم الجد كأخ، على مذهب زيد", "The grandfather shares as a brother, under Zayd's method"},
    {"لم يبق للإخوة شيء بعد سدس الجد (على مذهب زيد)",
     "Nothing is left for the siblings after the grandfather's sixth (under Zayd's method)"},
    {"لم يبق شيء بعد نصيب الجد (على مذهب زيد)",
     "Nothing is left after the grandfather's portion (under Zayd's method)"},
    {"عُدّ على الجد ثم أخذ الأشقاء نصيبه (المعادّة)",
     "Counted against the grandfather, then the full siblings took his portion (the counting, "
     "al-muʿādda)"},
    {"عُدّت على الجد ثم أخذ الأشقاء نصيبها (المعادّة)",
     "Counted against the grandfather, then the full siblings took her portion (the counting, "
     "al-muʿādda)"},
    {"عُدّوا على الجد ثم أخذ الأشقاء نصيبهم (المعادّة)",
     "Counted against the grandfather, then the full siblings took their portion (the counting, "
     "al-muʿādda)"},
    {"عُددن على الجد ثم أخذ الأشقاء نصيبهن (المعادّة)",
     "Counted against the grandfather, then the full siblings took their portion (the counting, "
     "al-muʿādda)"},
    {"ب", "by "},
    {"لم يبق له شيء بعد أصحاب الفروض", "Nothing is left after the sharers have taken their shares"},
    {"، ويُرد عليه ما فضل بقدر فرضه",
     ", and the surplus is returned to him in proportion to his share"},
    {"، ويُرد عليها ما فضل بقدر فرضها",
     ", and the surplus is returned to her in proportion to her share"},
    {"، ويُرد عليهم ما فضل بقدر فرضهم",
     ", and the surplus is returned to them in proportion to their share"},
    {"، ويُرد عليهن ما فضل بقدر فرضهن",
     ", and the surplus is returned to them in proportion to their share"},
    {"، ونقص بالعول", "; reduced by the increase (ʿawl)"},
    {"يرث {0} كل التركة", "The whole estate goes to {0}"},
    {"لا فروض: التركة كلها للعصبة: {0}",
     "No fixed shares: the whole estate goes to the residuaries (ʿaṣaba): {0}"},
    {"أصل المسألة 1، تُقسم على رؤوس العصبة",
     "The base of the problem is 1, divided among the heads of the residuaries"},
    {"الفروض: {0}", "Fixed shares (furūḍ): {0}"},
    {"؛ والباقي تعصيباً أو مقاسمةً: {0}", "; the rest, as residuaries or by sharing: {0}"},
    {"أصل المسألة {0}، المضاعف المشترك الأصغر لمقامات الفروض",
     "The base of the problem (aṣl al-masʾala) is {0}, the least common multiple of the "
     "denominators of the fixed shares"},
    {"السهام من الأصل: ", "Shares of the base: "},
    {"الإخوة لأم والأشقاء معاً {0}", "the uterine and the full siblings together {0}"},
    {"والباقي {0} للعصبة: {1}", "the rest {0} to the residuaries: {1}"},
    {"، ولبيت المال {0}", ", and to the public treasury {0}"},
    {"زادت السهام على الأصل فعالت المسألة إلى {0}",
     "The shares exceed the base, so the problem is increased (ʿawl) to {0}"},
    {"لم يستغرق أصحاب الفروض التركة ولا عاصب، فرُدّت المسألة إلى {0}، مجموع سهامهم",
     "The sharers do not take up the whole estate and there is no residuary, so the problem is "
     "reduced by return (radd) to {0}, the total of their shares"},
    {"أخذ الزوج فرضه من مسألته", "The husband takes his fixed share from his own problem"},
    {"أخذت الزوجة فرضها من مسألتها", "The wife takes her fixed share from her own problem"},
    {"أخذت الزوجات فرضهن من مسألتهن", "The wives take their fixed share from their own problem"},
    {"، ورُدّ ما بقي على أصحاب الفروض بقدر فروضهم، فصحّت المسألة من {0}",
     ", and the rest is returned to the sharers in proportion to their shares, so the problem is "
     "corrected (taṣḥīḥ) to {0}"},
    {"التصحيح: {0} × {1} = {2}، ليكون لكل وارث عدد صحيح من السهام",
     "Correction (taṣḥīḥ): {0} × {1} = {2}, so that every heir has a whole number of shares"},
    {"لكل واحدة من {0}", "To each of {0}"},
    {"لكل واحد من {0}", "To each of {0}"},
    {" {0} من {1} = {2} دينار", " {0} of {1} = {2} dinars"},
    {"لبيت مال المسلمين {0} من {1} = {2} دينار", "To the public treasury {0} of {1} = {2} dinars"},
    // report/reasons.cpp (forHeir: "for" + one person's name)
    {"للأب", "To the father"},
    {"للأم", "To the mother"},
    {"للأخت لأب", "To the consanguine sister"},
    {"للأخت لأم", "To the uterine sister"},
    {"للجد", "To the grandfather"},
    {"للجدة من جهة الأب", "To the paternal grandmother"},
    {"للابن", "To the son"},
    {"لابن الابن", "To the son's son"},
    {"للأخ لأب", "To the consanguine brother"},
    {"للأخ الشقيق", "To the full brother"},
    {"للأخ لأم", "To the uterine brother"},
    {"للجدة من جهة الأم", "To the maternal grandmother"},
    {"لابن الأخ الشقيق", "To the son of the full brother"},
    {"لابن الأخ لأب", "To the son of the consanguine brother"},
    {"للعم", "To the paternal uncle"},
    {"لابن العم", "To the son of the paternal uncle"},
    {"للزوج", "To the husband"},
    {"للزوجة", "To the wife"},
    // report/report.cpp
    {")أسهم ---> ", ") shares ---> "},
    {"% بالمائة--->", "% of the estate ---> "},
    {" وعالت إلى  {0}", " and increased (ʿawl) to {0}"},
    {" ورُدّت إلى  {0}", " and returned (radd) to {0}"},
    {" ورُدّت فصحّت من  {0}", " returned (radd) and corrected to {0}"},
    {" وصحّت من  {0}", " and corrected (taṣḥīḥ) to {0}"},
    // report/report.h
    {"لبيت مال المسلمين: باقي التركة",
     "To the public treasury (bayt al-māl): the rest of the estate"},
    // the entry window's captions (calculation/printed_case.cpp, printedCaption)
    {"أب", "Father", places::caption},
    {"أم", "Mother", places::caption},
    {"بنت", "Daughter", places::caption},
    {"بنت الابن", "Son's daughter", places::caption},
    {"أخت شقيقة", "Full sister", places::caption},
    {"أخت لأب", "Consanguine sister", places::caption},
    {"أخت لأم", "Uterine sister", places::caption},
    {"جد من جهة الأب", "Grandfather (father's father)", places::caption},
    {"جدة من جهة الأب", "Paternal grandmother", places::caption},
    {"ابن", "Son", places::caption},
    {"ابن الابن", "Son's son", places::caption},
    {"أخ لأب", "Consanguine brother", places::caption},
    {"أخ شقيق", "Full brother", places::caption},
    {"أخ لأم", "Uterine brother", places::caption},
    {"جدة من جهة الأم", "Maternal grandmother", places::caption},
    {"ابن الأخ الشقيق", "Son of the full brother", places::caption},
    {"ابن الأخ لأب", "Son of the consanguine brother", places::caption},
    {"عم", "Paternal uncle", places::caption},
    {"ابن العم", "Son of the paternal uncle", places::caption},
    {"زوج", "Husband", places::caption},
    {"زوجة", "Wife", places::caption},
    // a class as two or as several persons (calculation/printed_case.cpp, groupName)
    {"بنتان", "Two daughters", places::group},
    {"البنات", "Daughters", places::group},
    {"بنتا الابن", "Two son's daughters", places::group},
    {"بنات الابن", "Son's daughters", places::group},
    {"أختان شقيقتان", "Two full sisters", places::group},
    {"الأخوات الشقيقات", "Full sisters", places::group},
    {"أختان لأب", "Two consanguine sisters", places::group},
    {"الأخوات لأب", "Consanguine sisters", places::group},
    {"أختان لأم", "Two uterine sisters", places::group},
    {"الأخوات لأم", "Uterine sisters", places::group},
    {"ابنان", "Two sons", places::group},
    {"الأبناء", "Sons", places::group},
    {"ابنا الابن", "Two son's sons", places::group},
    {"أبناء الابن", "Son's sons", places::group},
    {"أخوان لأب", "Two consanguine brothers", places::group},
    {"الإخوة لأب", "Consanguine brothers", places::group},
    {"أخوان شقيقان", "Two full brothers", places::group},
    {"الإخوة الأشقاء", "Full brothers", places::group},
    {"أخوان لأم", "Two uterine brothers", places::group},
    {"الإخوة لأم", "Uterine brothers", places::group},
    {"ابنا الأخ الشقيق", "Two sons of the full brother", places::group},
    {"أبناء الأخ الشقيق", "Sons of the full brother", places::group},
    {"ابنا الأخ لأب", "Two sons of the consanguine brother", places::group},
    {"أبناء الأخ لأب", "Sons of the consanguine brother", places::group},
    {"عمّان", "Two paternal uncles", places::group},
    {"الأعمام", "Paternal uncles", places::group},
    {"ابنا العم", "Two sons of the paternal uncle", places::group},
    {"أبناء العم", "Sons of the paternal uncle", places::group},
    {"زوجتان", "Two wives", places::group},
    {"الزوجات", "Wives", places::group},
};

}  // namespace

// texts.cpp declares this function itself, as texts.h does not, so name, return type and namespace
// must stay the same in both or the program will not link. It stands outside the unnamed namespace
// for the same reason, while the table inside it can be reached only through this span.
std::span<const CatalogueEntry> englishTexts() {
    // The span takes its length from the array, so a new entry needs no count changed. The table
    // has static storage and its texts are string literals, so the span and the views taken from
    // it stay valid as long as the program runs.
    return entries;
}

}  // namespace nasibar
