"""The web page in its three languages: the catalogues of the page's own texts (every text in
each language, the same placeholders, French typography), nothing of one language in another
(the form, the results, the messages, the printed page), the language in the address, in the
browser's storage and from the browser's own on a first visit, lang and dir, and the layout
mirrored from right to left to left to right. Run by scripts/test-web."""

import html.parser
import json
import os
import re
import shutil
import sys
import unittest
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import browser  # noqa: E402
import test_web  # noqa: E402
from selenium.common.exceptions import WebDriverException  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402
from selenium.webdriver.support.ui import Select, WebDriverWait  # noqa: E402

WEB = os.path.join(browser.TOP, "web")
LANGUAGES = ["ar", "en", "fr"]
OTHERS = ["en", "fr"]
ARABIC_LETTER = re.compile("[\u0600-\u06ff\u0750-\u077f\u08a0-\u08ff\ufb50-\ufdff\ufe70-\ufeff]")
PLACEHOLDER = re.compile(r"\{\d+\}")
# The attributes whose texts the page shows or reads out.
SAID = ("aria-label", "title", "placeholder", "alt", "data-loading", "data-failed")


def catalogue(language):
    with open(os.path.join(WEB, "texts", language + ".json"), encoding="utf-8") as texts:
        return json.load(texts)


class _PageTexts(html.parser.HTMLParser):
    """The texts of index.html that the page translates: its text nodes and the attributes it
    shows or reads out, outside scripts, styles, noscript and what is marked translate="no"."""

    VOID = {"meta", "link", "img", "input", "br", "hr", "source", "col", "area", "base", "wbr"}

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.texts = []
        self.open = []  # each open element: whether its content is left as it is

    def skipped(self):
        return any(self.open)

    def handle_starttag(self, tag, attrs):
        attributes = dict(attrs)
        left = tag in ("script", "style", "noscript") or attributes.get("translate") == "no"
        if not (self.skipped() or left):
            names = ["content"] if tag == "meta" and attributes.get("name") == "description" \
                else SAID
            self.texts += [" ".join(attributes[name].split()) for name in names
                           if attributes.get(name)]
        if tag not in self.VOID:
            self.open.append(left)

    def handle_endtag(self, tag):
        if tag not in self.VOID and self.open:
            self.open.pop()

    def handle_data(self, data):
        if data.strip() and not self.skipped():
            self.texts.append(" ".join(data.split()))


def html_texts():
    reader = _PageTexts()
    with open(os.path.join(WEB, "index.html"), encoding="utf-8") as page:
        reader.feed(page.read())
    return reader.texts


def script_strings(path):
    """The string literals of a script with where each begins, outside its comments (its regular
    expressions hold no quotes)."""
    with open(path, encoding="utf-8") as script:
        source = script.read()
    strings = []
    at = 0
    while at < len(source):
        c = source[at]
        if source.startswith("//", at):
            at = source.index("\n", at)
        elif source.startswith("/*", at):
            at = source.index("*/", at) + 2
        elif c in "\"'`":
            end = at + 1
            while source[end] != c:
                end += 2 if source[end] == "\\" else 1
            strings.append((at, source, json.loads('"' + source[at + 1:end].replace('"', '\\"')
                                                   .replace("\\'", "'") + '"')))
            at = end + 1
        else:
            at += 1
    return strings


def page_script_texts():
    """The page's own texts in page.js: the first argument of each tr(…); and any string with
    an Arabic letter that is no tr's text."""
    texts, loose = [], []
    for at, source, text in script_strings(os.path.join(WEB, "page.js")):
        if re.search(r"\btr\(\s*$", source[max(0, at - 20):at]):
            texts.append(text)
        elif ARABIC_LETTER.search(text):
            loose.append(text)
    return texts, loose


class CataloguesTest(unittest.TestCase):
    """web/texts/en.json and fr.json hold every text of the page's own, each translation with the
    placeholders of its Arabic, no Arabic letter, and the French blanks before its marks."""

    def test_every_text_of_the_page_is_in_every_language(self):
        from_html = html_texts()
        from_script, loose = page_script_texts()
        self.assertGreater(len(from_html), 30)
        self.assertGreater(len(from_script), 15)
        self.assertEqual(loose, [], "Arabic strings of page.js outside tr()")
        for text in from_html:
            self.assertTrue(ARABIC_LETTER.search(text), "a text of index.html not in Arabic: %r"
                            % text)
        used = set(from_html) | set(from_script)
        for language in OTHERS:
            texts = catalogue(language)
            self.assertEqual(sorted(used - set(texts)), [], language + ": texts without one")
            self.assertEqual(sorted(set(texts) - used), [], language + ": texts no page uses")

    def test_each_translation_keeps_the_placeholders_of_its_arabic(self):
        for language in OTHERS:
            for arabic, text in catalogue(language).items():
                self.assertTrue(text.strip(), (language, arabic))
                self.assertEqual(sorted(PLACEHOLDER.findall(text)),
                                 sorted(PLACEHOLDER.findall(arabic)), (language, arabic, text))
                self.assertIsNone(ARABIC_LETTER.search(text), (language, arabic, text))
                # The blanks at the ends are the Arabic's, as the texts are put together (a
                # no-break space before a French mark is the mark's).
                ends = lambda t: (t[:1] == " ", t[-1:] == " ")  # noqa: E731
                self.assertEqual(ends(arabic), ends(text), (language, arabic))

    def test_french_sets_its_no_break_spaces(self):
        for arabic, text in catalogue("fr").items():
            for mark in re.finditer(r"[:;?!%]", text):
                before = text[:mark.start()]
                self.assertTrue(before == "" or before[-1] in "\u00a0\u202f", (arabic, text))
        self.assertEqual(catalogue("fr")[": "], "\u00a0: ")

    def test_the_catalogues_tell_the_same_words_apart(self):
        """No two Arabic texts share one translation where the page uses them side by side:
        the form's groups, its commands and the results' commands each say something else."""
        groups = ["الزوج أو الزوجة", "الآباء والأجداد", "الأبناء والأحفاد", "الإخوة والأخوات",
                  "أبناء الإخوة والأعمام وأبناؤهم"]
        commands = ["اضغط هنا عند انتهاء التعبئة", "اضغط هنا لإعادة التعبئة",
                    "تراجع عن إعادة التعبئة", "نسخ النتائج", "مشاركة", "طباعة",
                    "الرجوع للصفحة الرئيسية"]
        for language in OTHERS:
            texts = catalogue(language)
            for words in (groups, commands):
                said = [texts[arabic] for arabic in words]
                self.assertEqual(len(set(said)), len(said), (language, said))


# Every text of the page that is shown or read out, with where it stands: the text nodes in
# sight, the options of the lists, the names and descriptions read out, the labels of the phone's
# table (data-label), the page's title. The language links are each in their own language.
SHOWN_TEXTS = """
    const found = [['title', document.title]];
    const own = (e) => e.closest('[data-language]');
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        const parent = node.parentElement;
        if (node.nodeValue.trim() && !own(parent) && !parent.closest('script, style, noscript')
            && (parent.checkVisibility() || parent.tagName === 'OPTION')) {
            found.push([parent.tagName + '.' + parent.className, node.nodeValue]);
        }
    }
    for (const e of document.querySelectorAll('*')) {
        for (const name of ['aria-label', 'title', 'placeholder', 'alt', 'data-label',
                            'aria-roledescription', 'aria-valuetext']) {
            if (e.hasAttribute(name) && !own(e)) {
                found.push([e.tagName + '[' + name + ']', e.getAttribute(name)]);
            }
        }
    }
    return found;"""


class LanguagePageTest(test_web.PageTest):
    def shown_texts(self):
        return self.script(SHOWN_TEXTS)

    def assertNoArabic(self, where):
        arabic = [(place, text) for place, text in self.shown_texts()
                  if ARABIC_LETTER.search(text)]
        self.assertEqual(arabic, [], where)

    def calculate(self):
        self.find('[data-action="calculate"]').click()
        browser.wait_until(self.driver,
                           "!document.querySelector('[data-view=\"results\"]').hidden")

    def open_everything(self):
        self.script("document.querySelectorAll('details').forEach((d) => { d.open = true; });")


class NothingLeaksTest(LanguagePageTest):
    """In English and in French, no Arabic letter in anything the page shows or reads out, but
    the language list's «العربية»: the form, its messages, the results of a typical case and of a
    Maliki case with their reasons, evidence and working opened, the copy and the share, and the
    printed page."""

    def walk(self, language):
        self.open(language)
        where = lambda what: "%s: %s" % (language, what)  # noqa: E731
        self.assertNoArabic(where("the empty form"))
        self.find('[data-action="calculate"]').click()
        self.message()
        self.assertNoArabic(where("the message of no class chosen"))
        self.find('[data-box="estate"]').send_keys("6x")
        self.message()
        self.assertNoArabic(where("a filter's message"))
        self.find('[data-heir="Wife"]').click()
        self.find('[data-count="Wife"]').send_keys("7")
        self.message()
        self.assertNoArabic(where("the wives' filter"))
        self.find('[data-action="reset"]').click()
        self.assertNoArabic(where("the undo of the reset"))
        self.enter_typical_case()
        self.assertNoArabic(where("the typical case entered"))
        self.calculate()
        self.open_everything()
        self.assertNoArabic(where("the typical case's results"))
        self.allow_clipboard()
        self.find('[data-action="copy"]').click()
        browser.wait_until(self.driver, "document.querySelector('[data-box=\"feedback\"]')"
                           ".textContent !== ''")
        self.assertNoArabic(where("the copy's feedback"))
        self.assertIsNone(ARABIC_LETTER.search(self.clipboard()), where("the copied results"))
        self.script("Object.defineProperty(navigator, 'share', "
                    "{configurable: true, value: undefined});")
        self.find('[data-action="share"]').click()
        browser.wait_until(self.driver, "document.querySelector('[data-box=\"feedback\"]')"
                           ".textContent === %s" % json.dumps(catalogue(language)["نُسخ رابط المسألة"]))
        self.assertNoArabic(where("the share's feedback"))
        # The reasons of every school: the akdariyya of the Maliki school.
        self.calculate_case("1200", "Husband Mother Grandfather FullSister=1", "maliki")
        self.open_everything()
        self.assertNoArabic(where("the Maliki case, opened"))
        # The return and the public treasury.
        for words in ("Wife=1", "Mother Daughter=2", "Father Son=1 FullBrother=2"):
            self.calculate_case("1000", words, "hanafi")
            self.open_everything()
            self.assertNoArabic(where(words))
        # The printed page.
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        try:
            self.assertTrue(self.find('[data-box="printout"]').is_displayed())
            self.assertNoArabic(where("the printed page"))
            self.assertGreater(len(self.find('[data-box="printout"]').text), 500)
        finally:
            self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})
        # A link the page cannot read.
        self.driver.get(browser.in_language(self.server.url + "#case=Nephew", language))
        browser.wait_until(self.driver, "window.Nasibar && document.querySelector('[data-heir]')")
        self.message()
        self.assertNoArabic(where("a link the form cannot take"))

    def test_english(self):
        self.walk("en")

    def test_french(self):
        self.walk("fr")

    def test_the_page_texts_come_from_the_catalogues(self):
        """What the page writes itself is its catalogue's; what the engine writes is the
        engine's in the same language, the filter's early message among them."""
        for language in OTHERS:
            texts = catalogue(language)
            self.open(language)
            self.assertEqual(self.find('[data-action="calculate"]').text,
                             texts["اضغط هنا عند انتهاء التعبئة"])
            self.assertEqual(self.find("#entry-heading").text, texts["البيانات"])
            self.assertEqual(self.script("return document.title;"),
                             texts["نصيبار — حساب أنصبة الورثة"])
            self.assertEqual(self.find('[data-box="loading"]').get_attribute("data-failed"),
                             texts["تعذر تحميل الحاسبة"])
            self.assertEqual(self.script("return Nasibar.filterMessages(arguments[0]).digits;",
                                         language), texts["أدخل رقماً صحيحاً"])
            catalogue_rows = self.script("return Nasibar.catalogue(arguments[0]);", language)
            for row in catalogue_rows:
                self.assertEqual(self.find('label[for="%s"]' % row["presenceControl"])
                                 .get_attribute("textContent"), row["caption"])
            self.find('[data-heir="Son"]').click()
            son = [row for row in catalogue_rows if row["name"] == "Son"][0]["caption"]
            self.assertEqual(self.find('[data-count="Son"]').accessible_name,
                             texts["العدد، {0}"].replace("{0}", son))
            self.assertEqual(self.find('[data-step="up"][data-for="Son"]').accessible_name,
                             texts["زيادة العدد، {0}"].replace("{0}", son))
            schools = self.script("return Nasibar.schools(arguments[0]);", language)
            options = [o.text for o in self.find('[data-view="entry"] [data-box="school"]')
                       .find_elements(By.TAG_NAME, "option")]
            self.assertEqual(options, [s["localName"][0].upper() + s["localName"][1:]
                                       for s in schools])
            notes = self.script("return Nasibar.notes(arguments[0]);", language)
            self.calculate_case("600", "Husband FullSister=2")
            # (The driver gives a no-break space as a blank.)
            self.assertEqual([li.text for li in self.driver.find_elements(
                By.CSS_SELECTOR, ".notes li")], [notes[name].replace("\u00a0", " ")
                                                 for name in ("base", "terms", "awl")])
            expected = self.script("return Nasibar.calculate(arguments[0], {language: "
                                   "arguments[1]}).report;", test_web.TYPICAL, language)
            self.assertEqual("\r\n" + "\r\n".join(self.report_lines()), expected)


class AccessibleInEveryLanguageTest(LanguagePageTest):
    def test_no_serious_violation_in_english_and_french(self):
        """axe-core, as for the Arabic page: the form, a message, the results opened."""
        violations = lambda: test_web.AccessibilityTest.serious_violations(self)  # noqa: E731
        for language in OTHERS:
            self.open(language)
            self.assertEqual(violations(), [], (language, "the empty form"))
            self.find('[data-heir="Son"]').click()
            self.find('[data-action="calculate"]').click()
            self.message()
            self.assertEqual(violations(), [], (language, "a count box marked as invalid"))
            self.calculate_case("1200", "Husband Mother Grandfather FullSister=1", "maliki")
            self.open_everything()
            self.assertEqual(violations(), [], (language, "the results opened"))
            # The commands named in the language.
            self.assertEqual(self.find('[data-action="copy"]').accessible_name,
                             catalogue(language)["نسخ النتائج"])


class LanguageChoiceTest(LanguagePageTest):
    def language(self):
        return self.script("return [document.documentElement.lang, document.documentElement.dir,"
                           " new URLSearchParams(location.search).get('lang'),"
                           " localStorage.getItem('nasibar.language'),"
                           " document.querySelector('[data-language][aria-current=\"true\"]')"
                           "?.dataset.language];")

    def test_lang_and_dir_follow_the_language(self):
        for language, direction in (("ar", "rtl"), ("en", "ltr"), ("fr", "ltr")):
            self.open(language)
            self.assertEqual(self.language()[:3] + self.language()[4:],
                             [language, direction, language, language])
            self.assertEqual(self.script("return getComputedStyle(document.body).direction;"),
                             direction)
        # The links: each language by its own name, in its own language, in the engine's order.
        links = self.script("return [...document.querySelectorAll('[data-language]')].map((a) =>"
                            " [a.dataset.language, a.textContent, a.lang, a.hreflang, a.dir,"
                            " new URL(a.href).search]);")
        languages = self.script("return Nasibar.languages();")
        self.assertEqual(links, [[row["code"], row["nativeName"], row["code"], row["code"],
                                  "rtl" if row["rightToLeft"] else "ltr", "?lang=" + row["code"]]
                                 for row in languages])
        self.assertEqual([row["nativeName"] for row in languages],
                         ["العربية", "English", "Français"])
        self.assertEqual(self.find("nav.languages").accessible_name, "Langue")

    def test_the_language_in_the_address_and_remembered(self):
        """A choice in the page puts the language in the address and remembers it, without
        loading the page again; an address without a language opens in the one remembered, an
        address with one opens in it, and an unknown one is no language's."""
        self.open(None)
        self.script("localStorage.clear();")
        self.open("fr")
        self.assertEqual(self.language(), ["fr", "ltr", "fr", None, "fr"])
        self.script("window.notLoadedAgain = true;")
        self.find('[data-language="en"]').click()
        self.assertEqual(self.language(), ["en", "ltr", "en", "en", "en"])
        self.assertTrue(self.script("return window.notLoadedAgain;"))
        self.assertEqual(self.find('[data-action="calculate"]').text,
                         catalogue("en")["اضغط هنا عند انتهاء التعبئة"])
        # Remembered: the plain address opens in English.
        self.open(None)
        self.assertEqual(self.language(), ["en", "ltr", None, "en", "en"])
        # The address wins for its visit, and is not remembered.
        self.open("ar")
        self.assertEqual(self.language(), ["ar", "rtl", "ar", "en", "ar"])
        self.driver.get(self.server.url + "?lang=de")
        browser.wait_until(self.driver, "window.Nasibar && document.querySelector('[data-heir]')")
        self.assertEqual(self.language()[:2], ["en", "ltr"])
        self.find('[data-language="ar"]').click()
        self.assertEqual(self.language(), ["ar", "rtl", "ar", "ar", "ar"])

    def test_a_choice_in_the_page_keeps_the_form_and_the_results(self):
        """The form keeps what it holds and the results view its case, both now in the other
        language; back in Arabic they are the Arabic ones again, and the case record is the same
        (the awl's note, the next calculation)."""
        self.open("ar")
        self.find('[data-box="estate"]').send_keys("600")
        self.find('[data-heir="Husband"]').click()
        self.find('[data-heir="FullSister"]').click()
        self.find('[data-count="FullSister"]').send_keys("2")
        self.find('[data-language="fr"]').click()
        self.assertEqual([self.find('[data-box="estate"]').get_attribute("value"),
                          self.find('[data-heir="FullSister"]').is_selected(),
                          self.find('[data-count="FullSister"]').get_attribute("value")],
                         ["600", True, "2"])
        self.assertEqual(self.find('label[for="%s"]' % self.find('[data-heir="FullSister"]')
                                   .get_attribute("id")).text, "Sœur germaine")
        self.calculate()
        french = self.script("return Nasibar.calculate(arguments[0], {language: 'fr'});",
                             test_web.TYPICAL)
        self.assertEqual("\r\n" + "\r\n".join(self.report_lines()), french["report"])
        self.find('[data-language="en"]').click()
        english = self.script("return Nasibar.calculate(arguments[0], {language: 'en'});",
                              test_web.TYPICAL)
        self.assertEqual("\r\n" + "\r\n".join(self.report_lines()), english["report"])
        self.assertEqual(self.notice(), english["notice"])
        self.assertEqual(self.find('[data-box="awl"]').accessible_name,
                         catalogue("en")["العول"])
        self.assertEqual(self.results_school(), "School: the Hanafi school")
        self.assertTrue(self.find('[data-view="results"]').is_displayed())
        self.assertNoArabic("the results after the choice")
        self.find('[data-language="ar"]').click()
        self.assertEqual(self.report_lines(), test_web.typical_lines())
        self.assertEqual(self.results_school(), "المذهب: المذهب الحنفي")
        # Back and Forward still go between the two views.
        self.driver.back()
        browser.wait_until(self.driver, "document.querySelector('[data-view=\"results\"]').hidden")
        self.driver.forward()
        browser.wait_until(self.driver,
                           "!document.querySelector('[data-view=\"results\"]').hidden")
        self.assertEqual(self.report_lines(), test_web.typical_lines())

    def test_a_shared_link_carries_its_language(self):
        self.open("fr")
        self.calculate_case("1200", "Husband Mother Grandfather FullSister=1", "maliki")
        self.allow_clipboard()
        self.script("Object.defineProperty(navigator, 'share', "
                    "{configurable: true, value: undefined});")
        self.find('[data-action="share"]').click()
        browser.wait_until(self.driver, "document.querySelector('[data-box=\"feedback\"]')"
                           ".textContent !== ''")
        self.assertEqual(self.find('[data-box="feedback"]').text,
                         catalogue("fr")["نُسخ رابط المسألة"])
        link = self.clipboard()
        address, _, fragment = link.partition("#")
        self.assertEqual(address, self.server.url + "?lang=fr")
        self.assertEqual(urllib.parse.parse_qs(fragment)["school"], ["maliki"])
        lines = self.report_lines()
        # Opened where English is remembered, the link opens in French.
        self.script("localStorage.setItem('nasibar.language', 'en');")
        self.driver.get("about:blank")
        self.driver.get(link)
        browser.wait_until(self.driver, "document.querySelector('[data-view=\"results\"]') &&"
                           "!document.querySelector('[data-view=\"results\"]').hidden")
        self.assertEqual(self.report_lines(), lines)
        self.assertEqual(self.script("return document.documentElement.lang;"), "fr")

    def test_the_interface_in_each_language(self):
        self.open()
        self.assertEqual(self.script("return Nasibar.languages();"), [
            {"code": "ar", "nativeName": "العربية", "rightToLeft": True},
            {"code": "en", "nativeName": "English", "rightToLeft": False},
            {"code": "fr", "nativeName": "Français", "rightToLeft": False}])
        schools = {language: self.script("return Nasibar.schools(arguments[0]);", language)
                   for language in LANGUAGES}
        self.assertEqual([s["localName"] for s in schools["ar"]], test_web.SCHOOL_NAMES)
        self.assertEqual([s["localName"] for s in schools["en"]],
                         ["the Hanafi school", "the Maliki school", "the Shafiʿi school",
                          "the Hanbali school"])
        self.assertEqual([s["localName"] for s in schools["fr"]],
                         ["l'école hanafite", "l'école malékite", "l'école chaféite",
                          "l'école hanbalite"])
        for language in LANGUAGES:
            self.assertEqual([s["arabicName"] for s in schools[language]],
                             test_web.SCHOOL_NAMES)
            self.assertEqual([s["name"] for s in schools[language]], test_web.SCHOOLS)
        # The catalogue's names stay; its captions are the language's.
        arabic, english = (self.script("return Nasibar.catalogue(arguments[0]);", language)
                           for language in ("ar", "en"))
        self.assertEqual([row["name"] for row in arabic], [row["name"] for row in english])
        self.assertEqual([row["caption"] for row in english][:3],
                         ["Father", "Mother", "Daughter"])
        self.assertEqual(self.script("return Nasibar.catalogue();"), arabic)
        for call in ("Nasibar.catalogue('de')", "Nasibar.notes('EN')",
                     "Nasibar.entrySession().printedCase({present: [], count: [], estate: '',"
                     " school: 'hanafi'}, '.', 'xx')"):
            self.assertEqual(self.script(
                "try { %s; return 'no error'; } catch (e) { return e.name; }" % call),
                "RangeError", call)


class FirstVisitLanguageTest(unittest.TestCase):
    """A first visit, with nothing remembered and no language in the address, speaks the first
    of the browser's languages that the page speaks, otherwise Arabic."""

    def first_language(self, browser_language, accepted=None):
        server = browser.SiteServer()
        profile = browser.new_profile()
        driver = browser.start_browser(profile, lang=browser_language)
        try:
            if accepted is not None:
                driver.execute_cdp_cmd("Emulation.setUserAgentOverride", {
                    "userAgent": driver.execute_script("return navigator.userAgent;"),
                    "acceptLanguage": accepted})
            browser.open_page(driver, server.url, None)
            return driver.execute_script(
                "return [navigator.languages, document.documentElement.lang,"
                " document.documentElement.dir, localStorage.getItem('nasibar.language')];")
        finally:
            driver.quit()
            server.stop()
            shutil.rmtree(profile, ignore_errors=True)

    def test_the_browsers_language_or_arabic(self):
        cases = [
            ("fr-FR", None, "fr", "ltr"),
            ("en-GB", None, "en", "ltr"),
            ("ar", None, "ar", "rtl"),
            ("de-DE", None, "ar", "rtl"),
            ("de-DE", "de-DE,de,fr,en", "fr", "ltr"),
            ("en-US", "tr-TR,ja", "ar", "rtl"),
            ("fr-CA", "es,en-AU,fr", "en", "ltr"),
        ]
        for browser_language, accepted, language, direction in cases:
            with self.subTest(browser=browser_language, accepted=accepted):
                languages, lang, dir_, kept = self.first_language(browser_language, accepted)
                self.assertEqual((lang, dir_, kept), (language, direction, None), languages)


class MirroredTest(LanguagePageTest):
    """Left to right in English and French: the reading order of the keyboard, the steppers, the
    mark of a ticked class, the picture of the division and the printed one, the messages'
    border, the focus rings; right to left in Arabic."""

    def test_the_keyboard_reads_from_the_left_in_english(self):
        self.open("en")
        self.find('[data-heir="Son"]').click()
        self.find('[data-heir="FullSister"]').click()
        self.find('[data-box="estate"]').click()
        visited = []
        for _ in range(60):
            visited.append(self.script("""
                const c = document.activeElement, r = c.getBoundingClientRect();
                return {key: c.dataset.heir || c.dataset.count || c.dataset.box || c.dataset.action
                             || c.dataset.step + ' ' + c.dataset.for,
                        top: r.top + window.scrollY, left: r.left, bottom: r.bottom + window.scrollY};
            """))
            if visited[-1]["key"] == "reset":
                break
            self.driver.switch_to.active_element.send_keys(Keys.TAB)
        self.assertEqual(visited[-1]["key"], "reset")
        self.assertIn("up Son", [v["key"] for v in visited])
        for before, after in zip(visited, visited[1:]):
            if after["top"] < before["bottom"]:
                self.assertGreater(after["left"], before["left"] - 1, (before, after))
            else:
                self.assertGreaterEqual(after["top"], before["top"], (before, after))

    def test_the_layout_follows_the_direction(self):
        for language in LANGUAGES:
            self.open(language)
            rtl = language == "ar"
            self.find('[data-heir="Son"]').click()
            looks = self.script("""
                const x = (s) => document.querySelector(s).getBoundingClientRect();
                const cell = x('[data-class="Son"]'), caption = x('[data-class="Son"] .caption');
                return {down: x('[data-step="down"][data-for="Son"]').left,
                        box: x('[data-count="Son"]').left,
                        up: x('[data-step="up"][data-for="Son"]').left,
                        captionFromStart: %s,
                        mark: getComputedStyle(document.querySelector('[data-class="Son"]')).boxShadow,
                        school: x('[data-view="entry"] [data-box="school"]').left,
                        estate: x('[data-box="estate"]').left,
                        languages: x('nav.languages').left, name: x('.banner .name').left};"""
                                % ("cell.right - caption.right" if rtl
                                   else "caption.left - cell.left"))
            order = [looks["down"], looks["box"], looks["up"]]
            self.assertEqual(order, sorted(order, reverse=rtl), language)
            self.assertLess(looks["captionFromStart"], 60, language)
            # The mark of a ticked class along its row's start.
            shadow = re.search(r"(-?\d+)px -?\d+px -?\d+px -?\d+px inset", looks["mark"])
            self.assertIsNotNone(shadow, looks["mark"])
            self.assertEqual(int(shadow.group(1)) < 0, rtl, (language, looks["mark"]))
            # The school at the estate's line's end, the languages at the banner's.
            self.assertEqual(looks["school"] < looks["estate"], rtl, language)
            self.assertEqual(looks["languages"] < looks["name"], rtl, language)
            # The message's thick border on its start side.
            self.find('[data-heir="Son"]').click()
            self.find('[data-action="calculate"]').click()
            self.message()
            borders = self.script("const s = getComputedStyle(document.querySelector("
                                  "'[data-box=\"message\"]')); return [parseFloat("
                                  "s.borderLeftWidth), parseFloat(s.borderRightWidth)];")
            self.assertEqual(borders[1] > borders[0], rtl, (language, borders))

    def test_the_division_from_the_start_of_the_line(self):
        for language in LANGUAGES:
            self.open(language)
            self.calculate_case("600", "Husband FullSister=2")
            rtl = language == "ar"
            parts = self.script("return [...document.querySelectorAll('[data-box=\"bar\"] .part')]"
                                ".map((p) => p.getBoundingClientRect().left);")
            self.assertEqual(parts[0] > parts[1], rtl, language)
            self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
            try:
                rects = self.script("""
                    return [...document.querySelectorAll('.doc-bar rect[fill^="#"]')].map((r) =>
                        [+r.getAttribute('x'), +r.getAttribute('width')]);""")
                first, second = rects
                if rtl:
                    self.assertAlmostEqual(first[0] + first[1], 180, places=3)
                    self.assertAlmostEqual(second[0] + second[1], first[0], places=3)
                else:
                    self.assertAlmostEqual(first[0], 0, places=3)
                    self.assertAlmostEqual(second[0], first[0] + first[1], places=3)
                # Each part's name and amount inside it.
                labels = self.script("""
                    return [...document.querySelectorAll('.doc-bar text[fill]')].map((t) =>
                        +t.getAttribute('x'));""")
                for x in labels:
                    self.assertTrue(any(left < x < left + width for left, width in rects), x)
                self.assertEqual(self.script("return getComputedStyle(document.querySelector("
                                             "'.doc-bar')).direction;"), "rtl" if rtl else "ltr")
            finally:
                self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})

    def test_a_percentage_reads_as_in_the_table(self):
        """The key of the division writes each percentage as the table does, «42.857%» with its
        sign after the number (in French «42.857 %»), on the screen and on paper."""
        for language in LANGUAGES:
            self.open(language)
            self.calculate_case("600", "Husband FullSister=2")
            for key in ('[data-box="key"]', '[data-box="printout"] .doc-key'):
                if "doc-key" in key:
                    self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
                try:
                    sign = self.script("""
                        const figure = [...document.querySelectorAll(arguments[0] + ' bdi')]
                            .find((b) => b.textContent.includes('%'));
                        const text = figure.firstChild, at = text.nodeValue.indexOf('%');
                        const box = (from, to) => { const r = document.createRange();
                            r.setStart(text, from); r.setEnd(text, to);
                            return r.getBoundingClientRect(); };
                        return [text.nodeValue, box(0, 1).left, box(at, at + 1).left,
                                getComputedStyle(figure).direction];""", key)
                    self.assertEqual(sign[0], {"ar": "42.857%", "en": "42.857%",
                                               "fr": "42.857\u00a0%"}[language])
                    self.assertGreater(sign[2], sign[1], (language, key, sign))
                    self.assertEqual(sign[3], "ltr")
                finally:
                    self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})

    def test_every_focus_ring_stands_out_in_english(self):
        self.open("en")
        rings = test_web.FocusRingTest.rings
        self.find('[data-heir="Son"]').click()
        self.find('[data-heir="Wife"]').click()
        self.find('[data-box="estate"]').click()
        entry = rings(self, "reset", 80)
        self.assertGreater(len(entry), 20)
        test_web.FocusRingTest.assertRingsShow(self, entry)
        self.find('[data-action="reset"]').click()
        self.calculate_case("1000", "Father Son=1 FullBrother=2")
        results = rings(self, "back", 20)
        self.assertEqual(results[-1]["key"], "back")
        test_web.FocusRingTest.assertRingsShow(self, results[1:])
        # The language links on the dark banner.
        self.driver.execute_script("document.querySelector('[data-language=\"fr\"]').focus();")
        ring = self.script(test_web.BEHIND + """
            const c = document.activeElement, s = getComputedStyle(c);
            return {key: 'fr', style: s.outlineStyle, width: parseFloat(s.outlineWidth),
                    colour: s.outlineColor, behind: behind(c)};""")
        test_web.FocusRingTest.assertRingsShow(self, [ring])

    def test_the_latin_faces(self):
        """The page's text in Noto Sans, its headings in Noto Serif; a word of Arabic in the
        Arabic face."""
        self.open("fr")
        self.driver.execute_cdp_cmd("DOM.enable", {})
        self.calculate_case("600", "Husband FullSister=2")
        fonts_of = test_web.LookTest.fonts_of
        for selector, face in (('[data-box="awl"]', "Noto Sans"), ("#base-caption", "Noto Sans"),
                               (".shares tbody th", "Noto Sans"),
                               ("#results-heading", "Noto Serif"),
                               ('[data-language="ar"]', "Noto Naskh Arabic UI")):
            self.assertIn(face, fonts_of(self, selector), selector)


class FitTest(unittest.TestCase):
    """In English and in French, at a phone's width and at a desktop's, nothing runs past the
    window's edge or its box: the form with every class ticked, the results of the Maliki case
    with everything opened, the table's columns; on a desktop a ticked row keeps its height."""

    def check(self, width, height):
        server = browser.SiteServer()
        profile = browser.new_profile()
        driver = browser.start_browser(profile, width, height)
        script = driver.execute_script
        try:
            for language in OTHERS:
                browser.open_page(driver, server.url, language)
                plain = script("return document.querySelector('[data-class=\"Father\"]')"
                               ".getBoundingClientRect().height;")
                script("""
                    for (const c of document.querySelectorAll('[data-heir]'))
                        if (c.dataset.heir !== 'Husband') c.click();
                    for (const b of document.querySelectorAll('[data-count]')) {
                        b.value = b.dataset.count === 'Wife' ? '3' : '12';
                        b.dispatchEvent(new Event('input', {bubbles: true}));
                    }""")
                rows = script("""
                    return [...document.querySelectorAll('.cell')].map((cell) => {
                        const r = cell.getBoundingClientRect();
                        const inside = [...cell.querySelectorAll('input, button, label')]
                            .filter((e) => e.checkVisibility())
                            .every((e) => { const b = e.getBoundingClientRect();
                                            return b.left >= r.left - 0.5 && b.right <= r.right + 0.5
                                                && b.top >= r.top - 0.5 && b.bottom <= r.bottom + 0.5; });
                        const caption = cell.querySelector('.caption');
                        return [cell.dataset.class, r.height, inside,
                                caption.scrollWidth <= caption.clientWidth + 1];});""")
                for kind, row_height, inside, caption_fits in rows:
                    self.assertTrue(inside and caption_fits, (language, width, kind))
                    if width > 600:
                        self.assertAlmostEqual(row_height, plain, delta=1,
                                               msg=(language, kind))
                    else:
                        # On a phone a long caption puts the count under it: two lines at most.
                        self.assertLessEqual(row_height, 2 * plain, (language, kind))
                fits = "document.documentElement.scrollWidth <= document.documentElement.clientWidth"
                self.assertTrue(script("return " + fits), (language, width, "the form"))
                script("document.querySelectorAll('[data-heir]:checked').forEach((c) => c.click());")
                driver.find_element(By.CSS_SELECTOR, '[data-box="estate"]').send_keys("1200")
                Select(driver.find_element(By.CSS_SELECTOR, '[data-view="entry"] '
                                                            '[data-box="school"]')).select_by_value("maliki")
                for kind in ("Husband", "Mother", "Grandfather", "FullSister"):
                    driver.find_element(By.CSS_SELECTOR, '[data-heir="%s"]' % kind).click()
                driver.find_element(By.CSS_SELECTOR, '[data-count="FullSister"]').send_keys("1")
                driver.find_element(By.CSS_SELECTOR, '[data-action="calculate"]').click()
                browser.wait_until(driver, "!document.querySelector('[data-view=\"results\"]')"
                                           ".hidden")
                outside = script("""
                    document.querySelectorAll('details').forEach((d) => { d.open = true; });
                    const view = document.documentElement.clientWidth;
                    return [...document.querySelectorAll('.results *')].filter((e) => {
                        if (!e.checkVisibility() || e.closest('.shares-frame')) return false;
                        const r = e.getBoundingClientRect();
                        return r.left < 0 || r.right > view || e.scrollWidth > e.clientWidth + 1;
                    }).map((e) => e.tagName + '.' + e.className);""")
                self.assertEqual(outside, [], (language, width))
                self.assertTrue(script("return " + fits), (language, width, "the results"))
                # The table, whole in its frame, its heads and the sum in sight.
                frame = script("const f = document.querySelector('.shares-frame');"
                               "return [f.scrollWidth, f.clientWidth];")
                self.assertLessEqual(frame[0], frame[1] + 1, (language, width))
                small = script("""return [...document.querySelectorAll(
                        'th, td, summary, h1, h2, button, .notes li, .key li, .school, label,'
                        + ' legend, [data-language]')]
                    .filter((e) => e.checkVisibility())
                    .filter((e) => parseFloat(getComputedStyle(e).fontSize) < 16)
                    .map((e) => e.tagName + ' ' + e.textContent.slice(0, 20));""")
                self.assertEqual(small, [], (language, width))
        finally:
            driver.quit()
            server.stop()
            shutil.rmtree(profile, ignore_errors=True)

    def test_phone_width(self):
        self.check(360, 780)

    def test_desktop_width(self):
        self.check(1280, 900)


class LoadingLanguageTest(unittest.TestCase):
    """The notice of the loading, its failure and its button in the page's language; the filters
    before the engine with the engine's words of that language; a language chosen before the
    engine is there."""

    start = test_web.LoadingTest.start
    tearDown = test_web.LoadingTest.tearDown
    script = test_web.LoadingTest.script

    def test_a_choice_while_the_engine_loads(self):
        """Chosen before the engine is there, the language is the one the form is built in."""
        self.start(delays={"/nasibar.wasm": 1.5})
        self.driver.get(browser.in_language(self.server.url, "ar"))
        self.assertEqual(self.script("return document.querySelectorAll('[data-heir]').length;"),
                         0)
        self.driver.find_element(By.CSS_SELECTOR, '[data-language="en"]').click()
        self.assertEqual(self.driver.find_element(
            By.CSS_SELECTOR, '[data-box="loading"] [data-part="text"]').text,
            catalogue("en")["يجري تحميل الحاسبة…"])
        browser.wait_until(self.driver, "window.Nasibar && document.querySelector('[data-heir]')")
        self.assertEqual(self.driver.find_element(By.CSS_SELECTOR, '[data-class="Son"] .caption')
                         .text, "Son")
        arabic = [(place, text) for place, text in self.script(SHOWN_TEXTS)
                  if ARABIC_LETTER.search(text)]
        self.assertEqual(arabic, [])

    def test_the_loading_in_each_language(self):
        for language, failing, failures in (("en", "/nasibar.wasm", 2), ("fr", "/nasibar.js", 1)):
            with self.subTest(language=language):
                texts = catalogue(language)
                self.start(failures={failing: failures})
                self.driver.get(browser.in_language(self.server.url, language))
                browser.wait_until(self.driver, "document.querySelector("
                                   "'[data-action=\"retry\"]').checkVisibility()")
                notice = self.driver.find_element(By.CSS_SELECTOR,
                                                  '[data-box="loading"] [data-part="text"]')
                self.assertEqual(notice.text, texts["تعذر تحميل الحاسبة"])
                retry = self.driver.find_element(By.CSS_SELECTOR, '[data-action="retry"]')
                self.assertEqual(retry.accessible_name, texts["إعادة المحاولة"])
                # Chosen while it failed, another language says the same in its words.
                other = "fr" if language == "en" else "en"
                self.driver.find_element(By.CSS_SELECTOR,
                                         '[data-language="%s"]' % other).click()
                self.assertEqual(notice.text, catalogue(other)["تعذر تحميل الحاسبة"])
                self.driver.find_element(By.CSS_SELECTOR, '[data-language="%s"]'
                                         % language).click()
                retry.click()
                browser.wait_until(self.driver, "document.querySelector('[data-heir]')")
                self.assertEqual(self.script("return document.documentElement.lang;"), language)
                self.tearDown()

    def test_the_first_keystroke_in_french(self):
        self.start(wait_for_pages=False, delays={"/nasibar.wasm": 3})
        self.driver.get(browser.in_language(self.server.url, "fr"))
        WebDriverWait(self.driver, 30, poll_frequency=0.05,
                      ignored_exceptions=[WebDriverException]).until(
            lambda d: d.execute_script("return !!(document.querySelector("
                                       "'[data-box=\"estate\"]') && window.Nasibar);"))
        self.assertEqual(self.script("return document.querySelectorAll('[data-heir]').length;"),
                         0)
        self.assertEqual(self.driver.find_element(
            By.CSS_SELECTOR, '[data-box="loading"] [data-part="text"]').text,
            catalogue("fr")["يجري تحميل الحاسبة…"])
        self.driver.find_element(By.CSS_SELECTOR, '[data-box="estate"]').send_keys("6a")
        browser.wait_until(self.driver, "document.querySelector('[data-heir]')")
        self.assertEqual(self.script("""
            const message = document.querySelector('[data-box="message"]');
            return [message.querySelector('[data-part="box"]').textContent,
                    message.querySelector('[data-part="text"]').textContent,
                    Nasibar.filterMessages('fr').digits];"""),
            ["Montant de la succession", "Saisissez un nombre entier",
             "Saisissez un nombre entier"])


class OfflineLanguageTest(unittest.TestCase):
    def test_every_language_offline_after_a_restart(self):
        """Kept by the service worker from a visit in Arabic, the page opens offline in English
        and in French too, and calculates in them."""
        profile = browser.new_profile()
        server = browser.SiteServer()
        url = server.url
        try:
            driver = browser.start_browser(profile)
            try:
                browser.open_page(driver, url, "ar")
                driver.execute_async_script("navigator.serviceWorker.ready.then(() => "
                                            "arguments[arguments.length - 1]());")
            finally:
                driver.quit()
        finally:
            server.stop()
        driver = browser.start_browser(profile)
        try:
            for language in OTHERS:
                browser.open_page(driver, url, language)
                expected = driver.execute_script(
                    "return Nasibar.calculate(arguments[0], {language: arguments[1]}).report;",
                    test_web.TYPICAL, language)
                driver.find_element(By.CSS_SELECTOR, '[data-box="estate"]').send_keys("600")
                driver.find_element(By.CSS_SELECTOR, '[data-heir="Husband"]').click()
                driver.find_element(By.CSS_SELECTOR, '[data-heir="FullSister"]').click()
                driver.find_element(By.CSS_SELECTOR, '[data-count="FullSister"]').send_keys("2")
                driver.find_element(By.CSS_SELECTOR, '[data-action="calculate"]').click()
                browser.wait_until(driver, "document.querySelectorAll('[data-box=\"report\"] p')"
                                           ".length === 2")
                lines = driver.execute_script("return [...document.querySelectorAll("
                                              "'[data-box=\"report\"] p')].map((p) => "
                                              "p.textContent);")
                self.assertEqual("\r\n" + "\r\n".join(lines), expected)
                self.assertIsNone(ARABIC_LETTER.search(expected))
                self.assertEqual(driver.execute_script("return document.documentElement.lang;"),
                                 language)
        finally:
            driver.quit()
            shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    unittest.main(verbosity=2)
