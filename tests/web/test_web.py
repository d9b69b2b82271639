"""The web page in a real browser: the same answers as nasibar-report under every school, the
form, the school's choice, the messages, the printed document, the page offline, accessibility
and the screenshots. Run by scripts/test-web after
scripts/build-web (the site in build/web) and scripts/build (build/tools/nasibar-report)."""

import collections
import json
import os
import random
import re
import shlex
import shutil
import subprocess
import sys
import unittest
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import browser  # noqa: E402
from selenium.common.exceptions import WebDriverException  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402
from selenium.webdriver.support.ui import Select, WebDriverWait  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
AXE = os.path.join(browser.TOP, "web", "node_modules", "axe-core", "axe.min.js")
SCREENSHOTS = os.environ.get("NASIBAR_WEB_SCREENSHOTS",
                             os.path.join(browser.TOP, "build", "web-screenshots"))

TYPICAL = "--estate 600 Husband FullSister=2"

CLASSES = [
    "Father", "Mother", "Daughter", "SonsDaughter", "FullSister", "PaternalSister",
    "MaternalSister", "Grandfather", "PaternalGrandmother", "Son", "SonsSon", "PaternalBrother",
    "FullBrother", "MaternalBrother", "MaternalGrandmother", "FullBrothersSon",
    "PaternalBrothersSon", "PaternalUncle", "PaternalUnclesSon",
]
WITHOUT_COUNT_BOX = {"Father", "Mother", "Grandfather", "PaternalGrandmother",
                     "MaternalGrandmother"}

NOTHING_CHOSEN = " لم تقم باختيار أي شيء"
TICK_THE_BOX = "ضع إشارة في الصندوق"
ENTER_A_NUMBER = "أدخل رقماً"
ENTER_THE_ESTATE = "أدخل مقدار التركة"
WHOLE_NUMBER = "أدخل رقماً صحيحاً"
TOO_LARGE = "مقدار التركة كبير جداً"
AT_MOST_FOUR = "أدخل رقماً لا يتجاوز الأربعة"
# The results window's three notes: its labels Label8, Label5 and Label1 (the awl's).
NOTES = [
    "أصل المسألة هو القاسم المشترك الأصغر لأسهم الورثة ويُستخدم في حساب نسبة الوارث",
    "الفرض والعصبة مسميات فقهية في علم الميراث",
    "العول: هو أن يزيد عدد السهام عن أصل المسألة",
]
# The return's note, which takes the awl's place.
RADD_NOTE = "الرد: هو أن يُرد ما فضل عن الفروض على أصحابها غير الزوجين بقدر فروضهم"
# The schools as the option school names them, and as the choice shows them, in its order.
SCHOOLS = ["hanafi", "maliki", "shafii", "hanbali"]
SCHOOL_NAMES = ["المذهب الحنفي", "المذهب المالكي", "المذهب الشافعي", "المذهب الحنبلي"]


def table_cases():
    with open(os.path.join(HERE, "cases.txt"), encoding="utf-8") as cases:
        return [line.rstrip("\n") for line in cases
                if line.strip() and not line.startswith("#")]


def random_cases(seed, count):
    """Cases as a person might enter them, mostly well formed: an estate, a spouse, some classes
    with their counts; now and then a count or an estate that a check refuses, a count typed
    without its tick, a separator, or a malformed word."""
    rng = random.Random(seed)
    counts = ["1"] * 6 + ["2"] * 4 + ["3", "4", "7", "10", "99", "0", "05", "", "x", "123"]
    estates = (["600", "1000", "1200", "1", "7", "999999", "123456789", "100000000000000000"] * 3
               + ["", "0", "007", "12a", "1" * 320])
    cases = []
    for _ in range(count):
        words = []
        if rng.random() < 0.97:
            estate = rng.choice(estates + [str(rng.randint(1, 10 ** rng.randint(1, 12)))])
            words.append("--estate=" + estate if estate == "" else "--estate " + estate)
        spouse = rng.random()
        if spouse < 0.3:
            words.append("Husband")
        elif spouse < 0.6:
            wives = rng.choice(["1", "1", "2", "3", "4", "", "x"])
            words.append("Wife=" + wives if wives else "Wife")
        for kind in rng.sample(CLASSES, rng.randint(0, 6)):
            if kind in WITHOUT_COUNT_BOX:
                words.append(kind)
            elif rng.random() < 0.03:
                words.append("--count " + kind + "=" + rng.choice(counts))
            else:
                count = rng.choice(counts + [str(rng.randint(1, 99))])
                words.append(kind + "=" + count if count else kind)
        rng.shuffle(words)
        fault = rng.random()
        if fault < 0.02:
            words.append(rng.choice(["Nephew", "Father=2", "--colour red", "--estate", "-v"]))
        elif fault < 0.04 and "Husband" not in words:
            words += ["Husband", "Wife=1"]
        elif fault < 0.08:
            words.append("--decimal-separator " + rng.choice([",", "،", "٫"]))
        elif fault < 0.12:
            words.append("--school " + rng.choice(SCHOOLS + ["Maliki"]))
        cases.append(" ".join(words) if words else "--estate 600")
    return cases


def report_batch(lines, school=None, language=None):
    """What nasibar-report --batch answers for `lines`, one JSON line each, under the "C" locale
    (the decimal point a full stop), and under `school` (its --school) and in `language` (its
    --language) when given."""
    if not os.access(browser.REPORT, os.X_OK):
        raise unittest.SkipTest("no %s: build it with scripts/build" % browser.REPORT)
    for line in lines:
        assert line.strip() and "\n" not in line, "a batch line with words: %r" % line
    environment = dict(os.environ, LC_ALL="C")
    options = ["--school", school] if school is not None else []
    if language is not None:
        options += ["--language", language]
    run = subprocess.run([browser.REPORT, "--batch", *options], input="\n".join(lines) + "\n",
                         capture_output=True, text=True, encoding="utf-8", env=environment,
                         check=True)
    answers = run.stdout.split("\n")
    assert answers[-1] == ""
    assert len(answers) - 1 == len(lines), "one answer a line"
    return answers[:-1]


def typical_lines():
    """The report lines nasibar-report gives for the typical case, without the leading break."""
    report = json.loads(report_batch([TYPICAL])[0])["report"]
    return report.split("\r\n")[1:]


def run_report(words):
    environment = dict(os.environ, LC_ALL="C")
    return subprocess.run([browser.REPORT, *words], capture_output=True, text=True,
                          encoding="utf-8", env=environment)


def report_command(words):
    """What nasibar-report --json prints for the words given as its command line."""
    run = run_report(["--json", *words])
    assert run.returncode in (0, 1), run.stderr
    return run.stdout.rstrip("\n")


def report_why(words, school="hanafi"):
    """For the case of `words` under `school`: the reasons of nasibar-report --json, by class,
    and the steps of the working that nasibar-report --why prints."""
    options = ["--school", school, *shlex.split(words)]
    reasons = json.loads(report_command(options))["reasons"]
    run = run_report(["--why", *options])
    assert run.returncode == 0, run.stderr
    steps = run.stdout.split("\nworking:\n", 1)[1].splitlines()
    return reasons, [step.removeprefix("  ") for step in steps]


class PageTest(unittest.TestCase):
    """A browser on a new empty profile for the tests of one class, and the site served."""

    width = 1280
    height = 900

    @classmethod
    def setUpClass(cls):
        cls.server = browser.SiteServer()
        cls.profile = browser.new_profile()
        cls.driver = browser.start_browser(cls.profile, cls.width, cls.height)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.stop()
        shutil.rmtree(cls.profile, ignore_errors=True)

    def open(self, language="ar"):
        """The page in `language` (None: as the page chooses it)."""
        browser.open_page(self.driver, self.server.url, language)
        # A message box of the browser's own would stop the page: record any instead.
        self.driver.execute_script(
            "window.alertsShown = []; window.alert = (text) => window.alertsShown.push(text);")

    def find(self, selector):
        return self.driver.find_element(By.CSS_SELECTOR, selector)

    def script(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def message(self):
        """The message's own text, without the name of the box it is about."""
        browser.wait_until(self.driver, "document.querySelector('[data-box=\"message\"] "
                           "[data-part=\"text\"]')")
        return self.find('[data-box="message"] [data-part="text"]').text

    def message_names(self):
        """The name the message gives its box ("" for none)."""
        self.message()
        return self.script("const named = document.querySelector("
                           "'[data-box=\"message\"] [data-part=\"box\"]');"
                           "return named ? named.textContent : '';")

    def allow_clipboard(self):
        """The page may write and read the clipboard, as if its window had the focus, which the
        clipboard needs, whatever else the machine's desktop is doing."""
        self.driver.execute_cdp_cmd("Emulation.setFocusEmulationEnabled", {"enabled": True})
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.server.url.rstrip("/"),
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})

    def clipboard(self):
        return self.driver.execute_async_script(
            "navigator.clipboard.readText().then(arguments[arguments.length - 1]);")

    def report_lines(self):
        """The report's lines as the desktop writes them, folded under the table or not."""
        return self.script("return [...document.querySelectorAll('[data-box=\"report\"] p')]"
                           ".map((p) => p.textContent);")

    def enter_typical_case(self):
        """The typical case typed, ticked and clicked through the form."""
        self.find('[data-box="estate"]').send_keys("600")
        self.find('[data-heir="Husband"]').click()
        self.find('[data-heir="FullSister"]').click()
        self.find('[data-count="FullSister"]').send_keys("2")

    def calculate_case(self, estate, words, school=None):
        """A case entered afresh through the form and calculated, under `school` when given:
        `words` are nasibar-report's KIND and KIND=COUNT. Gives the results view's report
        lines."""
        if self.find('[data-view="entry"]').get_attribute("hidden") is not None:
            self.find('[data-action="back"]').click()
        if school is not None:
            Select(self.find('[data-view="entry"] [data-box="school"]')).select_by_value(school)
        self.find('[data-action="reset"]').click()
        self.find('[data-box="estate"]').send_keys(estate)
        for word in words.split():
            kind, _, count = word.partition("=")
            self.find('[data-heir="%s"]' % kind).click()
            if count:
                self.find('[data-count="%s"]' % kind).send_keys(count)
        self.find('[data-action="calculate"]').click()
        browser.wait_until(self.driver, "!document.querySelector('[data-view=\"results\"]').hidden")
        return self.report_lines()

    def notice(self):
        return self.script("return document.querySelector('[data-box=\"awl\"]').value;")

    def results_school(self):
        return self.find('[data-view="results"] .school').text

    def working_steps(self):
        return [li.text for li in self.driver.find_elements(By.CSS_SELECTOR,
                                                            '[data-box="steps"] li')]


class SameAnswersTest(PageTest):
    def answers(self, lines, separator, school=None, language=None):
        options = {"decimalSeparator": separator}
        if school is not None:
            options["school"] = school
        if language is not None:
            options["language"] = language
        return self.script(
            "return arguments[0].map((line) => Nasibar.answer(line, arguments[1]));",
            lines, options)

    def assertSameAnswers(self, lines, expected, answers):
        for line, want, got in zip(lines, expected, answers):
            self.assertEqual(got, want, "the case: " + line)

    def test_table_of_cases_as_nasibar_report(self):
        self.open()
        lines = table_cases()
        expected = report_batch(lines)
        self.assertSameAnswers(lines, expected, self.answers(lines, "."))
        # The cases nasibar-report reads from its command line give the same object there.
        for line, want in zip(lines, expected):
            if '"error"' not in want:
                self.assertEqual(report_command(shlex.split(line)), want, line)
        # Nasibar.calculate gives the very object of the JSON line.
        objects = self.script(
            "return arguments[0].map((line) => Nasibar.calculate(line, "
            "{decimalSeparator: '.'}));", lines)
        for line, want, got in zip(lines, expected, objects):
            self.assertEqual(got, json.loads(want), line)
        self.assertIn("error", objects[lines.index("Nephew")])

    def test_random_cases_as_nasibar_report(self):
        self.open()
        lines = random_cases(seed=20261225, count=3000)
        self.assertSameAnswers(lines, report_batch(lines), self.answers(lines, "."))
        # Another regional separator: as nasibar-report told it first on the line (the line's
        # own --decimal-separator still wins, as it does there).
        some = lines[:500]
        self.assertSameAnswers(some, report_batch(["--decimal-separator , " + line for line in some]),
                               self.answers(some, ","))

    def test_every_school_as_nasibar_report_school(self):
        """The option school is nasibar-report's --school: the table and some random cases
        under each school, a line's own --school still winning."""
        self.open()
        lines = table_cases() + random_cases(seed=20260314, count=600)
        for school in SCHOOLS:
            self.assertSameAnswers(lines, report_batch(lines, school),
                                   self.answers(lines, ".", school))
            objects = self.script(
                "return arguments[0].map((line) => Nasibar.calculate(line, "
                "{decimalSeparator: '.', school: arguments[1]}));", lines[:5], school)
            self.assertEqual([o["school"] for o in objects], [school] * 5)
        # Without the option, the Hanafi school.
        self.assertEqual(self.answers(lines[:5], "."), report_batch(lines[:5], "hanafi"))

    def test_every_language_as_nasibar_report_language(self):
        """The option language is nasibar-report's --language: the table and some random cases
        in each language, alone and with a school, a line's own --language still winning; the
        object is the one nasibar-report --json --language prints."""
        self.open()
        lines = table_cases() + random_cases(seed=20261226, count=600)
        lines += ["--language fr --estate 600 Husband FullSister=2",
                  "--estate 1000 Wife=1 --language=en Mother Daughter=2"]
        for language in ("ar", "en", "fr"):
            self.assertSameAnswers(lines, report_batch(lines, language=language),
                                   self.answers(lines, ".", language=language))
            self.assertSameAnswers(lines[:200], report_batch(lines[:200], "maliki", language),
                                   self.answers(lines[:200], ".", "maliki", language))
        for words in (TYPICAL, "--estate 1200 --school maliki Husband Mother Grandfather "
                               "FullSister=1", "--estate 1000 Wife=1", "--estate 12a Son=1", ""):
            for language in ("en", "fr"):
                got = self.script("return Nasibar.calculate(arguments[0], "
                                  "{decimalSeparator: '.', language: arguments[1]});",
                                  words, language)
                self.assertEqual(got, json.loads(report_command(
                    ["--language", language, *shlex.split(words)])), (words, language))
        # Without the option, Arabic; the keys stay English in every language.
        self.assertEqual(self.answers(lines[:5], "."), report_batch(lines[:5], language="ar"))
        english = self.script("return Nasibar.calculate(arguments[0], {language: 'en'});",
                              TYPICAL)
        self.assertEqual(set(english), set(json.loads(report_batch([TYPICAL])[0])))
        self.assertTrue(english["report"].startswith("\r\nTo the husband"), english["report"])

    def test_an_unknown_language_is_refused_as_nasibar_report_refuses_it(self):
        self.open()
        for code in ("de", "EN", "en ", "", "arabic"):
            run = run_report(["--language", code, "--estate", "600", "Son=1"])
            self.assertEqual(run.returncode, 2, code)
            message = run.stderr.strip().removeprefix("nasibar-report: ")
            self.assertIn("language", message)
            got = self.script("return Nasibar.calculate('--estate 600 Son=1', "
                              "{language: arguments[0]});", code)
            self.assertEqual(got, {"error": message}, code)
            line = "--language %s --estate 600 Son=1" % shlex.quote(code)
            self.assertEqual(self.script("return Nasibar.answer('--estate 600 Son=1', "
                                         "{language: arguments[0]});", code),
                             report_batch([line])[0], code)

    def test_an_unknown_school_is_refused_as_nasibar_report_refuses_it(self):
        self.open()
        for name in ("x", "Maliki", "hanafi ", "", "--json"):
            run = run_report(["--school", name, "--estate", "600", "Son=1"])
            self.assertEqual(run.returncode, 2, name)
            message = run.stderr.strip().removeprefix("nasibar-report: ")
            self.assertIn("unknown school", message)
            got = self.script("return Nasibar.calculate('--estate 600 Son=1', "
                              "{school: arguments[0]});", name)
            self.assertEqual(got, {"error": message}, name)
            # The JSON line is the batch's for the same name on the line.
            line = "--school %s --estate 600 Son=1" % shlex.quote(name)
            self.assertEqual(self.script("return Nasibar.answer('--estate 600 Son=1', "
                                         "{school: arguments[0]});", name),
                             report_batch([line])[0], name)
        # The option is read before the words: a malformed word does not hide it.
        self.assertEqual(self.script("return Nasibar.calculate('Nephew', {school: 'x'});"),
                         {"error": "'--school x': unknown school "
                                   "(one of hanafi, maliki, shafii, hanbali)"})

    def test_no_words_answer_as_a_freshly_started_program(self):
        self.open()
        self.assertEqual(self.script("return Nasibar.answer('  ', {decimalSeparator: '.'});"),
                         report_command([]))
        self.assertEqual(self.script("return Nasibar.answer('', {school: 'hanbali', "
                                     "decimalSeparator: '.'});"),
                         report_command(["--school", "hanbali"]))

    def test_words_as_an_array_are_each_one_word(self):
        """An array of words is a command line's: no item is split at its blanks, and quotes
        and backslashes are the characters they are."""
        self.open()
        for words in (["--estate", "600", "Husband", "FullSister=2"],
                      ["--estate", "6 00", "Son"], ["--estate", "600", "Son='2'"],
                      ["--school", "maliki", "--estate", "1\\0", "Son=2"],
                      ["--estate", "600", "Son=2", "--school", "hanbali"], [""]):
            line = " ".join(shlex.quote(word) for word in words)
            self.assertEqual(self.script("return Nasibar.answer(arguments[0], "
                                         "{decimalSeparator: '.'});", words),
                             report_batch([line])[0], words)
        self.assertEqual(self.script("return Nasibar.answer([], {decimalSeparator: '.'});"),
                         report_command([]))

    def test_wrong_arguments_are_refused(self):
        self.open()
        for call in ("Nasibar.calculate(42)", "Nasibar.calculate(['Son', 1])",
                     "Nasibar.calculate('Son=1', {decimalSeparator: ', '})",
                     "Nasibar.calculate('Son=1', {decimalSeparator: ''})",
                     "Nasibar.calculate('Son=1', {school: 1})",
                     "Nasibar.answer('Son=1', {school: ['maliki']})",
                     "Nasibar.calculate('Son=1', {language: 1})",
                     "Nasibar.answer('Son=1', {language: ['en']})"):
            self.assertEqual(self.script(
                "try { %s; return 'no error'; } catch (e) { return e.name; }" % call),
                "TypeError", call)


class FormTest(PageTest):
    def test_typical_case_through_the_form(self):
        self.open()
        self.enter_typical_case()
        self.find('[data-action="calculate"]').click()
        browser.wait_until(self.driver, "!document.querySelector('[data-view=\"results\"]').hidden")
        self.assertFalse(self.find('[data-view="entry"]').is_displayed())
        self.assertEqual(self.report_lines(), typical_lines())
        self.assertEqual(self.find('[data-box="base"]').text, "6")
        self.assertEqual(self.script("return document.querySelector('[data-box=\"awl\"]').value;"),
                         " وعالت إلى  7")
        notes = self.driver.find_elements(By.CSS_SELECTOR, ".notes li")
        self.assertEqual([note.text for note in notes], NOTES)  # the awl's shown in this case
        self.assertEqual(self.results_school(), "المذهب: المذهب الحنفي")
        # The live region reads the results out.
        browser.wait_until(self.driver, "document.querySelector('[data-box=\"announcer\"]')"
                           ".textContent.includes(%s)" % json.dumps(typical_lines()[-1]))
        # Back (Escape, or the button): the entry keeps what was entered; the reset empties it.
        self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        self.assertFalse(self.find('[data-view="entry"]').get_attribute("hidden"))
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("data-box"), "estate")
        self.find('[data-action="calculate"]').click()
        self.find('[data-action="back"]').click()
        self.assertEqual(self.find('[data-box="estate"]').get_attribute("value"), "600")
        self.assertTrue(self.find('[data-heir="FullSister"]').is_selected())
        self.find('[data-action="reset"]').click()
        self.assertEqual(self.find('[data-box="estate"]').get_attribute("value"), "")
        self.assertEqual(self.find('[data-count="FullSister"]').get_attribute("value"), "")
        for control in self.driver.find_elements(By.CSS_SELECTOR, "[data-heir]"):
            self.assertFalse(control.is_selected(), control.get_attribute("data-heir"))
        # A second case starts afresh; the awl's note, once shown, stays shown as on the desktop.
        self.find('[data-box="estate"]').send_keys("1000")
        self.find('[data-heir="Mother"]').click()
        self.find('[data-heir="Father"]').click()
        self.find('[data-action="calculate"]').click()
        browser.wait_until(self.driver, "!document.querySelector('[data-view=\"results\"]').hidden")
        expected = json.loads(report_batch(["--estate 1000 Mother Father"])[0])
        self.assertEqual("\r\n" + "\r\n".join(self.report_lines()), expected["report"])
        self.assertEqual(self.script("return document.querySelector('[data-box=\"awl\"]').value;"),
                         "")
        self.assertTrue(self.find('[data-note="awl"]').is_displayed())
        self.assertEqual(self.script("return window.alertsShown;"), [])

    def test_the_results_table_at_a_glance(self):
        """The division as a table: those who inherit with their figures, those who do not apart,
        the sum of the amounts and the base; the report's lines folded under it."""
        self.open()
        lines = self.calculate_case("1000", "Wife=1 Mother Son=3 FullBrother=2")
        rows = self.script("""
            const cells = (row) => [...row.cells].map((cell) => cell.textContent);
            const rows = (group) => [...document.querySelectorAll(
                '[data-group="' + group + '"] tr:not(.group)')].map(cells);
            return [rows('heirs'), rows('excluded'),
                    cells(document.querySelector('[data-box="sum"]'))];""")
        self.assertEqual(rows, [
            [["زوجة", "1", "للزوجة: الثمن فرضاً", "3", "12.5%", "125", "125"],
             ["أم", "1", "للأم: السدس فرضاً", "4", "16.666%", "166.667", "166.667"],
             ["ابن", "3", "يرث الأبناء الباقي تعصيباً وتقسم بالتساوي بينهم", "17", "70.833%",
              "708.333", "236.111"]],
            [["أخ شقيق", "2", "يحجب الإخوة الأشقاء من التركة"]],
            ["مجموع المقادير", "1000 دينار"]])
        self.assertEqual(self.find('[data-box="base"]').text, "24")
        expected = json.loads(report_batch(["--estate 1000 Wife=1 Mother Son=3 FullBrother=2"])[0])
        self.assertEqual("\r\n" + "\r\n".join(lines), expected["report"])
        self.assertFalse(self.find("details.lines").get_attribute("open"))
        # The arrows are not read out.
        self.assertEqual(self.script("return [...document.querySelectorAll('.report .arrow')]"
                                     ".filter((a) => a.getAttribute('aria-hidden') !== 'true')"
                                     ".length;"), 0)

    def test_back_and_forward_between_the_form_and_the_results(self):
        self.open()
        self.calculate_case("600", "Husband FullSister=2")
        self.driver.back()
        browser.wait_until(self.driver, "document.querySelector('[data-view=\"results\"]').hidden")
        self.assertTrue(self.find('[data-view="entry"]').is_displayed())
        self.assertEqual(self.find('[data-box="estate"]').get_attribute("value"), "600")
        self.driver.forward()
        browser.wait_until(self.driver, "!document.querySelector('[data-view=\"results\"]').hidden")
        self.assertEqual(self.report_lines(), typical_lines())
        # The page's own button steps back through the history as well: one entry a showing.
        self.find('[data-action="back"]').click()
        self.assertTrue(self.find('[data-view="entry"]').is_displayed())
        browser.wait_until(self.driver, "history.state === null")
        self.assertEqual(self.script("return history.length;"), 3)

    def test_the_reset_can_be_undone(self):
        """Calculate is the primary command and the reset a quieter one; the reset empties the
        form and offers to bring it back, until the next edit."""
        self.open()
        self.assertIn("primary", self.find('[data-action="calculate"]').get_attribute("class"))
        self.assertIn("quiet", self.find('[data-action="reset"]').get_attribute("class"))
        undo = self.find('[data-action="undo-reset"]')
        self.assertFalse(undo.is_displayed())
        self.enter_typical_case()
        self.find('[data-action="reset"]').click()
        self.assertEqual(self.find('[data-box="estate"]').get_attribute("value"), "")
        self.assertFalse(self.find('[data-heir="FullSister"]').is_selected())
        self.assertTrue(undo.is_displayed())
        undo.click()
        self.assertFalse(undo.is_displayed())
        self.assertEqual(self.find('[data-box="estate"]').get_attribute("value"), "600")
        self.assertTrue(self.find('[data-heir="FullSister"]').is_selected())
        self.assertEqual(self.find('[data-count="FullSister"]').get_attribute("value"), "2")
        self.find('[data-action="calculate"]').click()
        browser.wait_until(self.driver, "!document.querySelector('[data-view=\"results\"]').hidden")
        self.assertEqual(self.report_lines(), typical_lines())
        # An edit after the reset forgets what it emptied.
        self.find('[data-action="back"]').click()
        self.find('[data-action="reset"]').click()
        self.find('[data-box="estate"]').send_keys("5")
        self.assertFalse(undo.is_displayed())

    def test_arabic_digits_are_the_digits_they_are(self):
        """The Arabic-Indic and the Eastern digits typed into the estate and a count pass the
        filters without a message, and the case is the one of the Western digits."""
        self.open()
        self.find('[data-box="estate"]').send_keys("٦٠٠")
        self.find('[data-heir="Husband"]').click()
        self.find('[data-heir="FullSister"]').click()
        self.find('[data-count="FullSister"]').send_keys("۲")
        self.assertFalse(self.find('[data-box="message"]').text)
        self.find('[data-action="calculate"]').click()
        browser.wait_until(self.driver, "!document.querySelector('[data-view=\"results\"]').hidden")
        self.assertEqual(self.report_lines(), typical_lines())

    def test_the_return_and_the_treasury_through_the_form(self):
        """The notice of the return in the awl's place with the return's note, the rest of a
        spouse alone on a line of its own; then an awl's notice takes the place back. Each line:
        its shares, percentage and amount, against the total that the notice announces."""
        self.open()
        cases = [
            ("1000", "Mother Daughter=2", "6", " ورُدّت إلى  5",
             [("1", "20", "200"), ("4", "80", "800")], RADD_NOTE),
            ("1000", "Wife=1 Mother Daughter=2", "24", " ورُدّت فصحّت من  40",
             [("5", "12.5", "125"), ("7", "17.5", "175"), ("28", "70", "700")], RADD_NOTE),
            # No notice: the return's note stays, as on the desktop.
            ("1000", "Wife=1", "4", "", [("1", "25", "250"), ("3", "75", "750")], RADD_NOTE),
            ("600", "Husband FullSister=2", "6", " وعالت إلى  7",
             [("3", "42.857", "257.143"), ("4", "57.142", "342.857")], NOTES[2]),
        ]
        shown = {}
        for estate, words, base, notice, numbers, note in cases:
            lines = shown[words] = self.calculate_case(estate, words)
            expected = json.loads(report_batch(["--estate %s %s" % (estate, words)])[0])
            self.assertEqual("\r\n" + "\r\n".join(lines), expected["report"], words)
            self.assertEqual(len(lines), len(numbers), words)
            for line, (shares, percentage, amount) in zip(lines, numbers):
                self.assertIn("---> ( %s)أسهم ---> %s%% بالمائة--->%sدينار" % (
                    shares, percentage, amount), line)
            self.assertEqual(self.find('[data-box="base"]').text, base, words)
            self.assertEqual(self.notice(), notice, words)
            self.assertEqual(self.find('[data-box="awl"]').is_displayed(), notice != "", words)
            self.assertEqual(self.find('[data-note="awl"]').text, note, words)
            if notice.startswith(" ورُدّت"):
                self.assertEqual(self.find('[data-box="awl"]').accessible_name, "الرد")
                self.assertTrue(all("ورداً" in line for line in lines[-2:]), lines)
        # The spouse alone: the treasury's line is the last.
        self.assertTrue(shown["Wife=1"][-1].startswith("لبيت مال المسلمين: باقي التركة"))

    def test_the_keyboard_alone(self):
        """Typed and pressed from the keyboard, the estate's Enter calculating."""
        self.open()
        estate = self.find('[data-box="estate"]')
        estate.send_keys("1000")
        self.find('[data-heir="Mother"]').send_keys(" ")
        self.find('[data-heir="Father"]').send_keys(" ")
        estate.send_keys(Keys.ENTER)
        browser.wait_until(self.driver, "!document.querySelector('[data-view=\"results\"]').hidden")
        expected = json.loads(report_batch(["--estate 1000 Mother Father"])[0])
        self.assertEqual("\r\n" + "\r\n".join(self.report_lines()), expected["report"])
        self.assertEqual(self.find('[data-box="base"]').text, expected["base"])
        self.assertFalse(self.find('[data-note="awl"]').is_displayed())

    def test_every_class_from_the_catalogue(self):
        self.open()
        catalogue = self.script("return Nasibar.catalogue();")
        self.assertEqual(len(catalogue), 21)
        for row in catalogue:
            control = self.find('[data-heir="%s"]' % row["name"])
            label = self.find('label[for="%s"]' % control.get_attribute("id"))
            self.assertEqual(label.get_attribute("textContent"), row["caption"])
            self.assertEqual(control.get_attribute("type"), "radio" if row["option"] else "checkbox")
            boxes = self.driver.find_elements(By.CSS_SELECTOR, '[data-count="%s"]' % row["name"])
            self.assertEqual(len(boxes), 1 if row["countBox"] else 0, row["name"])
            if boxes:
                self.assertEqual(boxes[0].get_attribute("maxlength"),
                                 str(row["countBoxMaxLength"]))
                self.assertEqual(boxes[0].get_attribute("inputmode"), "numeric")

    def test_spouses_exclude_each_other(self):
        self.open()
        self.find('[data-heir="Husband"]').click()
        self.find('[data-heir="Wife"]').click()
        self.assertFalse(self.find('[data-heir="Husband"]').is_selected())
        self.assertTrue(self.find('[data-heir="Wife"]').is_selected())


class PhoneTest(PageTest):
    width = 360
    height = 740

    def test_the_results_fit_a_phone(self):
        """At 360 px nothing runs off the page's side, and no bracketed number of the report
        breaks at its blank."""
        self.open()
        self.calculate_case("1000", "Wife=1 Mother Son=3 FullBrother=2 Daughter=2")
        self.find("details.lines summary").click()
        # A bracket's pieces (the bidirectional text's runs) all on one line, however the box's
        # width makes the lines end.
        brackets = self.script("""
            const report = document.querySelector('.report');
            const broken = [];
            for (let width = 160; width <= 330; width += 2) {
                report.style.width = width + 'px';
                for (const b of report.querySelectorAll('.nowrap')) {
                    const lines = new Set([...b.getClientRects()].map((r) => Math.round(r.bottom)));
                    broken.push([b.textContent + ' at ' + width, lines.size]);
                }
            }
            report.style.width = '';
            return broken;""")
        self.assertTrue(brackets)
        for text, lines in brackets:
            self.assertEqual(lines, 1, text)
        self.assertLessEqual(self.script("return document.documentElement.scrollWidth;"), 360)
        self.assertLessEqual(self.script(
            "return Math.max(...[...document.querySelectorAll('.shares td, .shares th')]"
            ".map((c) => c.getBoundingClientRect().right));"), 360)


class WhyTest(PageTest):
    """Under the report, the reason of every class and the working, from the printed document's
    data: the same as nasibar-report's, the evidence and the working on request."""

    def shown_reasons(self):
        """Each reason under the report: its class's name, the reason, the evidence (None where
        the item has none to open), and whether that evidence is in sight."""
        return self.script("""
            return [...document.querySelectorAll('[data-box="reasons"] > li')].map((li) => {
                const evidence = li.querySelector('.evidence');
                return [li.dataset.reason, li.querySelector('.reason').textContent,
                        evidence && evidence.textContent, !!evidence && evidence.checkVisibility()];
            });""")

    def test_every_class_has_its_reason_and_its_evidence_on_request(self):
        cases = [
            ("1000", "Father Son=1 FullBrother=2", "hanafi",
             {"FullBrother": "محجوبون بالابن وبالأب"}),
            ("1200", "Husband Mother Grandfather FullSister=1", "maliki",
             {"Grandfather": "(الأكدرية)", "FullSister": "— المذهب المالكي"}),
            ("1000", "Wife=1", "hanafi", {"Wife": "ولا يُرد على الزوجة"}),
        ]
        self.open()
        for estate, words, school, pinned in cases:
            self.calculate_case(estate, words, school)
            reasons, _ = report_why("--estate %s %s" % (estate, words), school)
            shown = self.shown_reasons()
            by_class = {name: (text, evidence) for name, text, evidence, _ in shown}
            # Every class present, and only the public treasury's rest besides.
            self.assertEqual(set(by_class) - {"Treasury"}, set(reasons), words)
            for kind, reason in reasons.items():
                text, evidence = by_class[kind]
                self.assertEqual(text, reason["text"], (words, kind))
                self.assertEqual(evidence, "الدليل: " + reason["evidence"]
                                 if reason["evidence"] else None, (words, kind))
            for kind, piece in pinned.items():
                self.assertIn(piece, by_class[kind][0], (words, kind))
            # The evidence is out of sight until its reason is opened.
            self.assertFalse(any(visible for *_, visible in shown), words)
        self.assertTrue(by_class["Treasury"][0])
        # The Father's reason, opened, shows the verse of the parents' shares.
        self.calculate_case("1000", "Father Son=1 FullBrother=2")
        self.find('[data-reason="Father"] summary').click()
        father = [row for row in self.shown_reasons() if row[0] == "Father"][0]
        self.assertTrue(father[3])
        self.assertIn("[النساء: 11]", father[2])
        # The object of a case carries the reasons as nasibar-report's does.
        self.assertEqual(self.script("return Nasibar.calculate('--estate 1000 Father Son=1 "
                                     "FullBrother=2').reasons.FullBrother.excludedBy;"),
                         ["Son", "Father"])

    def test_the_working_step_by_step(self):
        """Three daughters and the father: base 6, corrected by 3 to 18, 4 shares each; the mother,
        a wife, four sons and a daughter: 216. The working opens on request and stays open for
        the next case."""
        self.open()
        self.calculate_case("1000", "Father Daughter=3")
        self.assertFalse(self.find('[data-box="steps"]').is_displayed())
        self.find('[data-box="working"] summary').click()
        steps = self.working_steps()
        self.assertEqual(steps, report_why("--estate 1000 Father Daughter=3")[1])
        self.assertIn("التصحيح: 6 × 3 = 18، ليكون لكل وارث عدد صحيح من السهام", steps)
        self.assertIn("لكل واحدة من البنات 4 من 18 = 222.222 دينار", steps)
        words = "Wife=1 Mother Son=4 Daughter=1"
        self.calculate_case("1000", words)
        self.assertTrue(self.find('[data-box="steps"]').is_displayed())
        steps = self.working_steps()
        self.assertEqual(steps, report_why("--estate 1000 " + words)[1])
        self.assertIn("لكل واحد من الأبناء 34 من 216 = 157.407 دينار", steps)

    def test_the_keyboard_opens_the_evidence_and_the_working(self):
        """From the results' heading, Tab reaches the folded report, each reason that has
        evidence, then the working, then print and back; Enter and Space open them."""
        self.open()
        self.calculate_case("1000", "Father Son=1 FullBrother=2")
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"),
                         "results-heading")
        visited = []
        for _ in range(12):
            self.driver.switch_to.active_element.send_keys(Keys.TAB)
            visited.append(self.script("""
                const c = document.activeElement, item = c.closest('[data-reason]');
                return item ? item.dataset.reason
                            : c.closest('[data-box="working"]') ? 'working'
                            : c.closest('details.lines') ? 'lines' : c.dataset.action;"""))
            if visited[-1] == "back":
                break
        self.assertEqual(visited, ["lines", "Father", "Son", "working", "copy", "share", "print",
                                   "back"])
        self.find('[data-reason="Son"] summary').send_keys(Keys.ENTER)
        self.find('[data-box="working"] summary').send_keys(Keys.SPACE)
        self.assertTrue(self.find('[data-reason="Son"] .evidence').is_displayed())
        self.assertIn("ألحقوا الفرائض بأهلها", self.find('[data-reason="Son"] .evidence').text)
        self.assertTrue(self.find('[data-box="steps"]').is_displayed())
        self.assertEqual(self.find('[data-box="working"] summary').accessible_name, "طريقة الحل")


class SchoolTest(PageTest):
    def test_the_school_changes_the_answer(self):
        """The grandfather and a full brother: the Hanafi school lets him exclude the brother,
        the other three share the estate between them; every school as nasibar-report has it,
        and the results name the school."""
        self.open()
        case = "Grandfather FullBrother=1"
        for school, name in zip(SCHOOLS, SCHOOL_NAMES):
            lines = self.calculate_case("1000", case, school)
            expected = json.loads(report_batch(["--estate 1000 " + case], school)[0])
            self.assertEqual("\r\n" + "\r\n".join(lines), expected["report"], school)
            self.assertEqual(self.results_school(), "المذهب: " + name)
            browser.wait_until(self.driver, "document.querySelector('[data-box=\"announcer\"]')"
                               ".textContent.includes(%s)" % json.dumps(name))
            if school == "hanafi":
                self.assertEqual(lines[1], "يحجب الأخ الشقيق من التركة")
                self.assertIn("100% بالمائة--->1000دينار", lines[0])
            else:
                self.assertTrue(all("50% بالمائة--->500دينار" in line for line in lines), lines)
        # The printed document names the school first.
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        try:
            case_lines = [p.text for p in self.driver.find_elements(
                By.CSS_SELECTOR, '[data-box="printout"] .doc-case p')]
            self.assertEqual(case_lines[0], "المذهب: " + SCHOOL_NAMES[-1])
        finally:
            self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})

    def test_the_choice_is_kept_between_visits(self):
        """Hanafi on a first visit; a choice made with the keyboard is there again after a
        reload, and a kept name that is no school's gives the Hanafi school back."""
        self.open()
        self.script("localStorage.clear();")
        self.open()
        choice = self.find('[data-view="entry"] [data-box="school"]')
        options = [(o.get_attribute("value"), o.text)
                   for o in choice.find_elements(By.TAG_NAME, "option")]
        self.assertEqual(options, list(zip(SCHOOLS, SCHOOL_NAMES)))
        self.assertEqual(choice.get_attribute("value"), "hanafi")
        self.assertEqual(choice.accessible_name, "المذهب")
        # From the estate box, Tab reaches the choice; an arrow key moves it on.
        self.find('[data-box="estate"]').click()
        self.driver.switch_to.active_element.send_keys(Keys.TAB)
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("data-box"), "school")
        self.driver.switch_to.active_element.send_keys(Keys.ARROW_DOWN)
        self.assertEqual(choice.get_attribute("value"), "maliki")
        self.open()
        choice = self.find('[data-view="entry"] [data-box="school"]')
        self.assertEqual(choice.get_attribute("value"), "maliki")
        # Kept through the reset, and the calculation is the chosen school's.
        self.calculate_case("600", "Husband FullSister=2")
        self.assertEqual(self.results_school(), "المذهب: المذهب المالكي")
        self.script("localStorage.setItem('nasibar.school', 'zahiri');")
        self.open()
        self.assertEqual(self.find('[data-view="entry"] [data-box="school"]')
                         .get_attribute("value"), "hanafi")


class PrintTest(PageTest):
    """The print button's document: the typical case as the desktop program prints it."""

    def test_the_printed_document_of_the_typical_case(self):
        self.open()
        self.enter_typical_case()
        self.find('[data-action="calculate"]').click()
        browser.wait_until(self.driver, "!document.querySelector('[data-view=\"results\"]').hidden")
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        try:
            shown = self.script("""
                return [...document.body.querySelectorAll('*')]
                    .filter((e) => e.checkVisibility() && !e.closest('.printout'))
                    .filter((e) => !e.contains(document.querySelector('.printout')))
                    .map((e) => e.tagName + '.' + e.className);
            """)
            self.assertEqual(shown, [], "nothing of the page beside the document is printed")
            printout = self.find('[data-box="printout"]')
            self.assertTrue(printout.is_displayed())
            heading = [p.text for p in printout.find_elements(By.CSS_SELECTOR, ".doc-heading p")]
            self.assertEqual(heading[:2], ["نصيبار", "طبقاً للشريعة الإسلامية"])
            self.assertTrue(heading[2].startswith("تاريخ الطباعة:"))
            case = [p.text for p in printout.find_elements(By.CSS_SELECTOR, ".doc-case p")]
            self.assertEqual(case, ["المذهب: المذهب الحنفي", "مقدار التركة: 600 دينار",
                                    "الورثة: زوج (1)، أخت شقيقة (2)"])
            rows = [[cell.text for cell in row.find_elements(By.CSS_SELECTOR, "th, td")]
                    for row in printout.find_elements(By.CSS_SELECTOR, ".doc-results tr")]
            self.assertEqual(rows[0], ["الوارث", "العدد", "الحكم", "السهام", "النسبة",
                                       "المقدار (دينار)", "نصيب الفرد (دينار)"])
            # Each row holds the pieces of its report line, the amount per person its share, and
            # under the verdict the reason of its class.
            lines = typical_lines()
            reasons, steps = report_why(TYPICAL)
            self.assertEqual([row[:2] for row in rows[1:]], [["زوج", "1"], ["أخت شقيقة", "2"]])
            amounts = []
            for row, line, kind in zip(rows[1:], lines, ["Husband", "FullSister"]):
                verdict_and_reason, shares, percentage, amount, per_person = row[2:]
                verdict, reason = verdict_and_reason.split("\n")
                self.assertTrue(line.startswith(verdict), (row, line))
                self.assertEqual(reason, reasons[kind]["text"])
                for piece in ("( " + shares + ")", percentage + " بالمائة", amount + "دينار"):
                    self.assertIn(piece, line)
                self.assertAlmostEqual(float(per_person), float(amount) / int(row[1]), places=3)
                amounts.append(float(amount))
            totals = [[cell.text for cell in row.find_elements(By.CSS_SELECTOR, "th, td")]
                      for row in printout.find_elements(By.CSS_SELECTOR, ".doc-totals tr")]
            outcome = json.loads(report_batch([TYPICAL])[0])
            self.assertEqual(totals[0], ["أصل المسألة",
                                         outcome["base"] + " " + " ".join(outcome["notice"].split())])
            self.assertEqual(totals[1][0], "مجموع المقادير")
            self.assertAlmostEqual(float(totals[1][1].split()[0]), sum(amounts), places=3)
            self.assertEqual(totals[1][2:], ["مقدار التركة", "600 دينار"])
            key = [li.text for li in printout.find_elements(By.CSS_SELECTOR, ".doc-key li")]
            # The key names the groups as groups: two full sisters are «أختان شقيقتان».
            names = ["زوج", "أختان شقيقتان"]
            self.assertEqual(key, ["%s: %s دينار (%s)" % (name, row[5], row[4])
                                   for name, row in zip(names, rows[1:])])
            parts = printout.find_elements(By.CSS_SELECTOR, ".doc-bar rect[fill^='#']")
            self.assertEqual(len(parts), 2)
            notes = [li.text for li in printout.find_elements(By.CSS_SELECTOR, ".doc-notes li")]
            self.assertEqual(notes, ["* " + note for note in NOTES])
            # The working, then each evidence once after the classes it is for.
            self.assertEqual([h2.text for h2 in printout.find_elements(By.CSS_SELECTOR, "h2")][-2:],
                             ["طريقة الحل", "الدليل"])
            self.assertEqual([li.text for li in printout.find_elements(
                By.CSS_SELECTOR, ".doc-working li")], steps)
            self.assertEqual([p.text.split(": ", 1)[1] for p in printout.find_elements(
                By.CSS_SELECTOR, ".doc-evidence p")],
                [reasons[kind]["evidence"] for kind in ("Husband", "FullSister")])
        finally:
            self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})


    def test_the_treasury_and_the_return_in_the_printed_document(self):
        """The treasury's row, the return's note and the notice with the base; the amounts add
        up to the estate."""
        self.open()
        # The heir, the count, the amount and the amount for each person of every row; the
        # treasury, no class of persons, has neither count nor amount for each, and its part of
        # the picture is grey.
        cases = [
            ("Wife=1", [["زوجة", "1", "250", "250"], ["بيت مال المسلمين", "", "750", ""]], "4",
             NOTES[:2], ["#1d6b58", "#8c8c8c"]),
            ("Mother Daughter=2", [["أم", "1", "200", "200"], ["بنت", "2", "800", "400"]],
             "6 ورُدّت إلى 5", NOTES[:2] + [RADD_NOTE], ["#1d6b58", "#e0a526"]),
        ]
        for words, rows, base, notes, colours in cases:
            self.calculate_case("1000", words)
            self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
            try:
                printout = self.find('[data-box="printout"]')
                table = [[cell.text for cell in row.find_elements(By.CSS_SELECTOR, "td")]
                         for row in printout.find_elements(By.CSS_SELECTOR, ".doc-results tbody tr")]
                self.assertEqual([[row[0], row[1], row[5], row[6]] for row in table], rows,
                                 words)
                # The treasury's row too carries why the rest goes there.
                for row in printout.find_elements(By.CSS_SELECTOR, ".doc-results tbody tr"):
                    self.assertNotEqual(row.find_element(By.CSS_SELECTOR, ".doc-reason").text, "")
                totals = [[cell.text for cell in row.find_elements(By.CSS_SELECTOR, "th, td")]
                          for row in printout.find_elements(By.CSS_SELECTOR, ".doc-totals tr")]
                self.assertEqual(totals, [["أصل المسألة", base],
                                          ["مجموع المقادير", "1000 دينار", "مقدار التركة",
                                           "1000 دينار"]], words)
                self.assertEqual([li.text for li in printout.find_elements(
                    By.CSS_SELECTOR, ".doc-notes li")], ["* " + note for note in notes], words)
                self.assertEqual([part.get_attribute("fill") for part in printout.find_elements(
                    By.CSS_SELECTOR, ".doc-bar rect[fill^='#']")], colours, words)
            finally:
                self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})


class MessagesTest(PageTest):
    def calculate_for_message(self):
        self.find('[data-action="calculate"]').click()
        message = self.message()
        self.assertFalse(self.find('[data-view="entry"]').get_attribute("hidden"))
        return message

    def test_the_checks_messages_in_the_page(self):
        self.open()
        estate = self.find('[data-box="estate"]')
        self.assertEqual(self.calculate_for_message(), NOTHING_CHOSEN.strip())
        # A count box is out of sight until its class is ticked, and a count left in it when the
        # tick is taken off does not count: no count without its tick reaches the checks.
        self.assertFalse(self.find('[data-count="Son"]').is_displayed())
        self.find('[data-heir="Son"]').click()
        self.find('[data-count="Son"]').send_keys("2")
        self.find('[data-heir="Son"]').click()
        self.assertFalse(self.find('[data-count="Son"]').is_displayed())
        self.assertEqual(self.calculate_for_message(), NOTHING_CHOSEN.strip())
        self.find('[data-action="reset"]').click()
        self.find('[data-heir="Son"]').click()
        self.assertEqual(self.calculate_for_message(), ENTER_A_NUMBER)
        self.find('[data-count="Son"]').send_keys("1")
        self.assertEqual(self.calculate_for_message(), ENTER_THE_ESTATE)
        estate.send_keys("9" * 400)
        self.assertEqual(self.calculate_for_message(), TOO_LARGE)
        # A message shows in the page, never in a message box of the browser's.
        self.assertEqual(self.script("return window.alertsShown;"), [])
        self.assertEqual(self.find('[data-box="message"]').get_attribute("role"), "alert")

    def test_the_filters_messages(self):
        self.open()
        estate = self.find('[data-box="estate"]')
        estate.send_keys("6a")
        self.assertEqual(self.message(), WHOLE_NUMBER)
        self.assertEqual(estate.get_attribute("value"), "6")
        estate.send_keys("00")  # passes and clears the message
        self.assertEqual(self.find('[data-box="message"]').text, "")
        self.find('[data-heir="Wife"]').click()
        wives = self.find('[data-count="Wife"]')
        wives.send_keys("5")
        self.assertEqual(self.message(), AT_MOST_FOUR)
        self.assertEqual(wives.get_attribute("value"), "")
        wives.send_keys("3")
        self.assertEqual(wives.get_attribute("value"), "3")
        # The change filter: a count that would begin with 0 is refused and the box emptied.
        self.find('[data-heir="Son"]').click()
        son = self.find('[data-count="Son"]')
        son.send_keys("0")
        self.assertEqual(self.message(), WHOLE_NUMBER)
        self.assertEqual(son.get_attribute("value"), "")
        son.send_keys("12")
        self.assertEqual(son.get_attribute("value"), "12")  # at most two characters
        # A change that would leave a leading 0 is undone, the cursor where it stood.
        estate.send_keys(Keys.HOME, Keys.DELETE)
        self.assertEqual(self.message(), WHOLE_NUMBER)
        self.assertEqual(estate.get_attribute("value"), "600")
        self.assertEqual(self.script("return arguments[0].selectionStart;", estate), 0)

    def paste(self, selector, text):
        """`text` pasted into the box from the clipboard, with the keyboard."""
        self.allow_clipboard()
        self.script("return navigator.clipboard.writeText(arguments[0]);", text)
        box = self.find(selector)
        box.click()
        box.send_keys(Keys.END)
        box.send_keys(Keys.CONTROL, "v")

    def test_pasted_text_is_judged_by_the_checks(self):
        self.open()
        self.paste('[data-box="estate"]', "12a")
        self.assertEqual(self.find('[data-box="estate"]').get_attribute("value"), "12a")
        self.find('[data-heir="Son"]').click()
        self.paste('[data-count="Son"]', "1")
        self.assertEqual(self.calculate_for_message(), WHOLE_NUMBER)
        self.script("document.querySelector('[data-box=\"estate\"]').value = '';")
        self.paste('[data-box="estate"]', "600")
        self.paste('[data-count="Son"]', "x")
        self.assertEqual(self.find('[data-count="Son"]').get_attribute("value"), "1x")
        self.assertEqual(self.calculate_for_message(), WHOLE_NUMBER)
        # The change filter judges a paste as well.
        self.script("document.querySelector('[data-count=\"Son\"]').value = '';")
        self.paste('[data-count="Son"]', "07")
        self.assertEqual(self.message(), WHOLE_NUMBER)
        self.assertEqual(self.find('[data-count="Son"]').get_attribute("value"), "")


class OfflineTest(unittest.TestCase):
    def test_the_page_works_again_offline_after_a_restart(self):
        profile = browser.new_profile()
        server = browser.SiteServer()
        url = server.url
        try:
            driver = browser.start_browser(profile)
            try:
                browser.open_page(driver, url)
                # The service worker has kept every file of the page.
                kept = driver.execute_async_script("""
                    const done = arguments[arguments.length - 1];
                    navigator.serviceWorker.ready
                        .then(() => caches.keys())
                        .then((names) => caches.open(names.find((n) => n.startsWith('nasibar-'))))
                        .then((cache) => cache.keys())
                        .then((requests) => done(requests.map((r) => new URL(r.url).pathname)));
                """)
                # The web app manifest names the page and its icon, the program's SVG.
                manifest = driver.execute_async_script("""
                    const done = arguments[arguments.length - 1];
                    fetch(document.querySelector('link[rel=manifest]').href)
                        .then((response) => response.json()).then(done);
                """)
                self.assertEqual((manifest["lang"], manifest["dir"]), ("ar", "rtl"))
                self.assertEqual(manifest["icons"][0]["src"], "nasibar.svg")
                for path in ("/", "/nasibar.js", "/nasibar.wasm",
                             "/style.css", "/manifest.webmanifest", "/nasibar.svg"):
                    self.assertIn(path, kept)
            finally:
                driver.quit()
        finally:
            server.stop()
        # The server is gone, the browser starts again on the same profile.
        driver = browser.start_browser(profile)
        try:
            browser.open_page(driver, url)
            driver.find_element(By.CSS_SELECTOR, '[data-box="estate"]').send_keys("600")
            driver.find_element(By.CSS_SELECTOR, '[data-heir="Husband"]').click()
            driver.find_element(By.CSS_SELECTOR, '[data-heir="FullSister"]').click()
            driver.find_element(By.CSS_SELECTOR, '[data-count="FullSister"]').send_keys("2")
            driver.find_element(By.CSS_SELECTOR, '[data-action="calculate"]').click()
            browser.wait_until(driver, "document.querySelectorAll('[data-box=\"report\"] p')"
                               ".length === 2")
            lines = driver.execute_script("return [...document.querySelectorAll("
                                          "'[data-box=\"report\"] p')].map((p) => p.textContent);")
            self.assertEqual(lines, typical_lines())
        finally:
            driver.quit()
            shutil.rmtree(profile, ignore_errors=True)


class HostingTest(unittest.TestCase):
    def test_a_host_that_gives_the_wasm_no_type(self):
        """Served as application/octet-stream, the wasm is compiled once it has arrived."""
        server = browser.SiteServer(types={".wasm": "application/octet-stream"})
        profile = browser.new_profile()
        driver = browser.start_browser(profile)
        try:
            browser.open_page(driver, server.url)
            answer = driver.execute_script(
                "return Nasibar.answer(arguments[0], {decimalSeparator: '.'});", TYPICAL)
            self.assertEqual(json.loads(answer)["base"], "6")
        finally:
            driver.quit()
            server.stop()
            shutil.rmtree(profile, ignore_errors=True)


class AccessibilityTest(PageTest):
    def serious_violations(self):
        with open(AXE, encoding="utf-8") as axe:
            self.script(axe.read())
        found = self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            axe.run(document).then((results) => done(results.violations
                .filter((v) => v.impact === 'serious' || v.impact === 'critical')
                .map((v) => v.id + ': ' + v.help + ' ' +
                            v.nodes.map((n) => n.target.join(' ')).join(', '))));
        """)
        return found

    def test_no_serious_violation_in_either_view(self):
        self.open()
        self.assertEqual(self.serious_violations(), [], "the empty entry view")
        self.find('[data-action="calculate"]').click()
        self.message()
        self.assertEqual(self.serious_violations(), [], "the entry view with a message")
        # A ticked class whose count box is empty, marked by the check's message.
        self.find('[data-heir="Son"]').click()
        self.find('[data-action="calculate"]').click()
        self.message()
        self.assertEqual(self.serious_violations(), [], "a count box marked as invalid")
        self.find('[data-heir="Son"]').click()
        self.enter_typical_case()
        self.find('[data-action="calculate"]').click()
        browser.wait_until(self.driver, "!document.querySelector('[data-view=\"results\"]').hidden")
        self.assertEqual(self.serious_violations(), [], "the results view")
        self.script("document.querySelectorAll('details').forEach((d) => { d.open = true; });")
        self.assertEqual(self.serious_violations(), [], "the evidence and the working opened")

    def test_every_control_is_labelled(self):
        self.open()
        unnamed = self.script("""
            return [...document.querySelectorAll('input, button, output, select')]
                .filter((c) => c.labels === undefined || c.labels.length === 0)
                .filter((c) => !(c.getAttribute('aria-label') || c.getAttribute('aria-labelledby')
                                 || (c.tagName === 'BUTTON' && c.textContent.trim())))
                .map((c) => c.outerHTML);
        """)
        self.assertEqual(unnamed, [])
        self.find('[data-heir="FullSister"]').click()
        self.assertEqual(self.find('[data-count="FullSister"]').accessible_name, "العدد، أخت شقيقة")
        self.assertEqual(self.find('[data-view="entry"] [data-box="school"]').accessible_name,
                         "المذهب")

    def test_the_keyboard_reaches_everything_in_reading_order(self):
        """Tab goes through every control of the entry view in the order of reading: right to
        left along a row of the grid, the rows from the top."""
        self.open()
        # Two ticked classes with their count boxes and steppers.
        self.find('[data-heir="Son"]').click()
        self.find('[data-heir="FullSister"]').click()
        self.find('[data-box="estate"]').click()
        visited = []
        for _ in range(60):
            visited.append(self.script("""
                const c = document.activeElement, r = c.getBoundingClientRect();
                return {key: c.dataset.heir || c.dataset.count || c.dataset.box || c.dataset.action
                             || c.dataset.step + ' ' + c.dataset.for,
                        top: r.top + window.scrollY, right: r.right, bottom: r.bottom + window.scrollY};
            """))
            if visited[-1]["key"] == "reset":
                break
            self.driver.switch_to.active_element.send_keys(Keys.TAB)
        keys = [v["key"] for v in visited]
        # The radio buttons are one stop; every other control in sight is one.
        expected = self.script("""
            return [...document.querySelectorAll(
                    '[data-view="entry"] input, [data-view="entry"] select, [data-view="entry"] button')]
                .filter((c) => c.dataset.heir !== 'Wife' && c.checkVisibility())
                .map((c) => c.dataset.heir || c.dataset.count || c.dataset.box || c.dataset.action
                            || c.dataset.step + ' ' + c.dataset.for);
        """)
        self.assertEqual(keys, expected)
        for stop in ("down Son", "Son", "up Son", "down FullSister", "FullSister",
                     "up FullSister"):
            self.assertIn(stop, keys)
        for before, after in zip(visited, visited[1:]):
            same_row = after["top"] < before["bottom"]
            if same_row:
                self.assertLess(after["right"], before["right"] + 1, (before, after))
            else:
                self.assertGreaterEqual(after["top"], before["top"], (before, after))


# The groups a family thinks in, each with its classes in the order of the form.
FAMILY_GROUPS = [
    ["الزوج أو الزوجة", ["Husband", "Wife"]],
    ["الآباء والأجداد", ["Father", "Mother", "Grandfather", "PaternalGrandmother",
                         "MaternalGrandmother"]],
    ["الأبناء والأحفاد", ["Son", "Daughter", "SonsSon", "SonsDaughter"]],
    ["الإخوة والأخوات", ["FullBrother", "FullSister", "PaternalBrother", "PaternalSister",
                         "MaternalBrother", "MaternalSister"]],
    ["أبناء الإخوة والأعمام وأبناؤهم", ["FullBrothersSon", "PaternalBrothersSon", "PaternalUncle",
                                        "PaternalUnclesSon"]],
]
FAULT_COLOUR = "rgb(179, 38, 30)"
# The script that gives the colour behind an element: its nearest ancestor's own background.
BEHIND = """
    const behind = (e) => {
        for (let a = e.parentElement; a; a = a.parentElement) {
            const back = getComputedStyle(a).backgroundColor;
            if (back !== 'rgba(0, 0, 0, 0)' && back !== 'transparent') return back;
        }
        return 'rgb(255, 255, 255)';
    };"""


def channels(css):
    """The red, green and blue of a computed colour, "rgb(r, g, b)" or "rgba(r, g, b, a)"."""
    return [float(c) for c in re.findall(r"[\d.]+", css)][:3]


def contrast(first, second):
    """The contrast ratio of two computed colours, as WCAG reckons it."""
    def luminance(css):
        linear = [c / 255 / 12.92 if c / 255 <= 0.03928 else ((c / 255 + 0.055) / 1.055) ** 2.4
                  for c in channels(css)]
        return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
    lighter, darker = sorted([luminance(first), luminance(second)], reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


class FamilyGroupsTest(PageTest):
    """The form in the groups a family thinks in; a count box with its tick, as a number with its
    − and +; a ticked class's whole row showing it."""

    def shown_counts(self):
        return [box.get_attribute("data-count")
                for box in self.driver.find_elements(By.CSS_SELECTOR, "[data-count]")
                if box.is_displayed()]

    def test_the_classes_in_the_groups_of_a_family(self):
        self.open()
        groups = self.script("""
            return [...document.querySelectorAll('fieldset.group')].map((group) => [
                group.querySelector(':scope > legend').textContent,
                [...group.querySelectorAll('[data-heir]')].map((c) => c.dataset.heir)]);""")
        self.assertEqual(groups, FAMILY_GROUPS)
        # The four groups of the living heirs under their legend; each group is named by its own.
        self.assertEqual(self.script("""
            const heirs = document.querySelector('fieldset.heirs');
            return [heirs.querySelector(':scope > legend').textContent,
                    heirs.querySelectorAll(':scope > fieldset.group').length];"""),
            ["الورثة الأحياء", 4])
        self.assertEqual(self.find('fieldset.group:has([data-heir="Son"])').accessible_name,
                         "الأبناء والأحفاد")
        # Every control keeps the catalogue's id, and the spouses their one name.
        for row in self.script("return Nasibar.catalogue();"):
            control = self.find('[data-heir="%s"]' % row["name"])
            self.assertEqual(control.get_attribute("id"), row["presenceControl"])
            self.assertEqual(control.get_attribute("name") or "",
                             "spouse" if row["option"] else "", row["name"])
            if row["countBox"]:
                self.assertEqual(self.find('[data-count="%s"]' % row["name"]).get_attribute("id"),
                                 row["countBox"])

    def test_a_count_box_comes_with_its_tick(self):
        self.open()
        self.assertEqual(self.shown_counts(), [])
        self.find('[data-heir="Son"]').click()
        self.find('[data-heir="Wife"]').click()
        self.assertEqual(self.shown_counts(), ["Wife", "Son"])
        son = self.find('[data-count="Son"]')
        self.assertEqual(son.aria_role, "spinbutton")
        self.assertEqual([son.get_attribute(a) for a in ("aria-valuemin", "aria-valuemax")],
                         ["1", "99"])
        wives = self.find('[data-count="Wife"]')
        self.assertEqual([wives.get_attribute(a) for a in ("aria-valuemin", "aria-valuemax")],
                         ["1", "4"])
        # Taken off, the tick takes the box out of sight with its count; put back, both return.
        son.send_keys("3")
        self.find('[data-heir="Son"]').click()
        self.find('[data-heir="Husband"]').click()
        self.assertEqual(self.shown_counts(), [])
        self.find('[data-heir="Son"]').click()
        self.assertEqual(self.shown_counts(), ["Son"])
        self.assertEqual(son.get_attribute("value"), "3")

    def test_the_steppers_keep_to_the_limits(self):
        """− and + and the arrow keys, from what the box holds, within 1 to 4 for the wives and
        1 to 99 for the others; an empty box, or one whose text is no count, goes up to 1."""
        self.open()
        self.find('[data-heir="Wife"]').click()
        self.find('[data-heir="Son"]').click()
        cases = [
            ("Son", "", ["up"], "1"),
            ("Son", "", ["down"], ""),
            ("Son", "1", ["down"], "1"),
            ("Son", "97", ["up", "up", "up"], "99"),
            ("Son", "٣", ["up"], "4"),
            ("Son", "1x", ["up"], "1"),
            ("Son", "5", [Keys.ARROW_UP, Keys.ARROW_UP, Keys.ARROW_DOWN], "6"),
            ("Wife", "3", ["up", "up"], "4"),
            ("Wife", "2", ["down", "down"], "1"),
            ("Wife", "", [Keys.ARROW_UP, Keys.ARROW_UP], "2"),
        ]
        for kind, before, presses, after in cases:
            box = self.find('[data-count="%s"]' % kind)
            self.script("arguments[0].value = arguments[1];"
                        "arguments[0].dispatchEvent(new Event('input', {bubbles: true}));",
                        box, before)
            for press in presses:
                if press in ("up", "down"):
                    self.find('[data-step="%s"][data-for="%s"]' % (press, kind)).click()
                else:
                    box.send_keys(press)
            self.assertEqual(box.get_attribute("value"), after, (kind, before, presses))
            self.assertEqual(box.get_attribute("aria-valuenow"), after or None, (kind, before))
        # At a limit its button says it can go no further.
        for kind, value, up, down in (("Wife", "4", "true", "false"), ("Wife", "1", "false", "true"),
                                      ("Son", "99", "true", "false"), ("Son", "", "false", "true"),
                                      ("Son", "7", "false", "false")):
            self.script("arguments[0].value = arguments[1];"
                        "arguments[0].dispatchEvent(new Event('input', {bubbles: true}));",
                        self.find('[data-count="%s"]' % kind), value)
            self.assertEqual([self.find('[data-step="%s"][data-for="%s"]' % (direction, kind))
                              .get_attribute("aria-disabled") for direction in ("up", "down")],
                             [up, down], (kind, value))
        # The buttons are named, and the keyboard presses them.
        up = self.find('[data-step="up"][data-for="Son"]')
        self.assertEqual(up.accessible_name, "زيادة العدد، ابن")
        self.assertEqual(self.find('[data-step="down"][data-for="Son"]').accessible_name,
                         "إنقاص العدد، ابن")
        up.send_keys(Keys.SPACE)
        up.send_keys(Keys.ENTER)
        self.assertEqual(self.find('[data-count="Son"]').get_attribute("value"), "9")
        # A step is an edit: the case is calculated with the count it left.
        self.find('[data-heir="Wife"]').click()
        self.find('[data-heir="Husband"]').click()
        self.find('[data-box="estate"]').send_keys("1000")
        self.find('[data-action="calculate"]').click()
        browser.wait_until(self.driver, "!document.querySelector('[data-view=\"results\"]').hidden")
        expected = json.loads(report_batch(["--estate 1000 Husband Son=9"])[0])
        self.assertEqual("\r\n" + "\r\n".join(self.report_lines()), expected["report"])

    def test_a_ticked_row_keeps_its_height(self):
        """Every class ticked, with a count of two digits in its box: each row, caption and
        stepper, stays one line, as high as a row not ticked."""
        self.open()
        plain = self.script("return document.querySelector('[data-class=\"Father\"]')"
                            ".getBoundingClientRect().height;")
        for row in self.script("return Nasibar.catalogue();"):
            if row["name"] != "Husband":
                self.find('[data-heir="%s"]' % row["name"]).click()
            if row["countBox"]:
                self.find('[data-count="%s"]' % row["name"]).send_keys(
                    "3" if row["name"] == "Wife" else "12")
        heights = self.script("return [...document.querySelectorAll('.cell')].map((c) => "
                              "[c.dataset.class, c.getBoundingClientRect().height]);")
        self.assertEqual(len(heights), 21)
        for kind, height in heights:
            self.assertAlmostEqual(height, plain, delta=1, msg=kind)

    def test_a_ticked_row_looks_ticked(self):
        self.open()
        looks = lambda kind: self.script("""
            const s = getComputedStyle(document.querySelector('[data-class="' + arguments[0] + '"]'));
            return [s.backgroundColor, s.borderTopColor, s.boxShadow];""", kind)
        kinds = ["Husband", "Wife", "Father", "Son", "PaternalUncle"]
        plain = {kind: looks(kind) for kind in kinds}
        self.assertEqual(len({tuple(look) for look in plain.values()}), 1)
        for kind in ("Husband", "Father", "Son"):
            self.find('[data-heir="%s"]' % kind).click()
        ticked = looks("Father")
        self.assertNotEqual(ticked, plain["Father"])
        self.assertNotEqual(ticked[0], plain["Father"][0])
        self.assertEqual([looks(kind) for kind in kinds],
                         [ticked, plain["Wife"], ticked, ticked, plain["PaternalUncle"]])
        # The spouses' choice moves the look with it; the reset and its undo too.
        self.find('[data-heir="Wife"]').click()
        self.assertEqual([looks("Husband"), looks("Wife")], [plain["Husband"], ticked])
        self.find('[data-action="reset"]').click()
        self.assertEqual([looks(kind) for kind in kinds], [plain[kind] for kind in kinds])
        self.find('[data-action="undo-reset"]').click()
        self.assertEqual([looks(kind) for kind in kinds],
                         [plain["Husband"], ticked, ticked, ticked, plain["PaternalUncle"]])
        # A click anywhere on the row ticks its class, to its very edges.
        row = self.find('[data-class="PaternalUncle"]')
        self.driver.execute_script("arguments[0].scrollIntoView({block: 'center'});", row)
        for offset in (-row.size["width"] // 2 + 3, row.size["width"] // 2 - 3):
            ActionChains(self.driver).move_to_element_with_offset(row, offset, 0).click().perform()
        self.assertFalse(self.find('[data-heir="PaternalUncle"]').is_selected())
        ActionChains(self.driver).move_to_element_with_offset(row, 0, -row.size["height"] // 2 + 2
                                                              ).click().perform()
        self.assertTrue(self.find('[data-heir="PaternalUncle"]').is_selected())


class FocusRingTest(PageTest):
    def rings(self, last, count):
        """From the focused control, Tab to `last`: each focused control's ring and the colour
        behind it."""
        found = []
        for _ in range(count):
            found.append(self.script(BEHIND + """
                const c = document.activeElement, s = getComputedStyle(c);
                return {key: c.dataset.heir || c.dataset.count || c.dataset.box ||
                             c.dataset.action || c.dataset.step || c.tagName,
                        style: s.outlineStyle, width: parseFloat(s.outlineWidth),
                        colour: s.outlineColor, behind: behind(c)};"""))
            if found[-1]["key"] == last:
                break
            self.driver.switch_to.active_element.send_keys(Keys.TAB)
        return found

    def assertRingsShow(self, rings):
        for ring in rings:
            self.assertEqual(ring["style"], "solid", ring)
            self.assertGreaterEqual(ring["width"], 3, ring)
            self.assertGreaterEqual(contrast(ring["colour"], ring["behind"]), 3, ring)

    def test_every_focus_ring_stands_out(self):
        """Every control that Tab reaches, in both views, ticked or not, has a ring of 3 px at
        least, of 3:1 at least against what is behind it."""
        self.open()
        self.find('[data-heir="Son"]').click()
        self.find('[data-heir="Wife"]').click()
        self.find('[data-box="estate"]').click()
        entry = self.rings("reset", 80)
        self.assertGreater(len(entry), 20)
        self.assertIn("up", [ring["key"] for ring in entry])
        self.assertRingsShow(entry)
        self.find('[data-action="reset"]').click()
        self.calculate_case("1000", "Father Son=1 FullBrother=2")
        results = self.rings("back", 20)
        self.assertEqual(results[-1]["key"], "back")
        self.assertRingsShow(results[1:])


class MessageAtTheBoxTest(PageTest):
    def enter(self, estate, ticks, pasted):
        self.find('[data-action="reset"]').click()
        if estate:
            self.find('[data-box="estate"]').send_keys(estate)
        for kind, count in ticks.items():
            self.find('[data-heir="%s"]' % kind).click()
            if count:
                self.find('[data-count="%s"]' % kind).send_keys(count)
        for selector, text in pasted.items():
            # As a paste: the text is left to the checks.
            self.script("arguments[0].value = arguments[1];"
                        "arguments[0].dispatchEvent(new Event('input', {bubbles: true}));",
                        self.find(selector), text)

    def test_a_message_names_marks_and_focuses_its_box(self):
        self.open()
        cases = [
            ("", {}, {}, NOTHING_CHOSEN.strip(), '[data-heir="Husband"]', ""),
            ("", {"Son": ""}, {}, ENTER_A_NUMBER, '[data-count="Son"]', "العدد، ابن"),
            ("", {"Son": "1", "Daughter": ""}, {}, ENTER_A_NUMBER, '[data-count="Daughter"]',
             "العدد، بنت"),
            ("", {"Son": "1"}, {}, ENTER_THE_ESTATE, '[data-box="estate"]', "مقدار التركة"),
            ("600", {"Son": "1", "Wife": ""}, {'[data-count="Wife"]': "7"}, AT_MOST_FOUR,
             '[data-count="Wife"]', "العدد، زوجة"),
            ("600", {"Son": ""}, {'[data-count="Son"]': "1x"}, WHOLE_NUMBER, '[data-count="Son"]',
             "العدد، ابن"),
            ("", {"Son": "1"}, {'[data-box="estate"]': "12a"}, WHOLE_NUMBER, '[data-box="estate"]',
             "مقدار التركة"),
            ("9" * 400, {"Son": "1"}, {}, TOO_LARGE, '[data-box="estate"]', "مقدار التركة"),
        ]
        for estate, ticks, pasted, message, selector, name in cases:
            self.enter(estate, ticks, pasted)
            self.find('[data-action="calculate"]').click()
            self.assertEqual((self.message(), self.message_names()), (message, name), selector)
            state = self.script("""
                const box = document.querySelector(arguments[0]);
                const message = document.querySelector('[data-box="message"]');
                const row = box.closest('.cell') || box.closest('.estate-box');
                return {focused: document.activeElement === box,
                        invalid: [...document.querySelectorAll('[aria-invalid="true"]')]
                            .map((e) => e === box),
                        described: (box.getAttribute('aria-describedby') || '').split(' ')
                            .includes(message.id),
                        marked: row.classList.contains('at-fault'),
                        border: getComputedStyle(row.closest('.cell') ? row : box).borderTopColor,
                        after: message.previousElementSibling === row ||
                               message.previousElementSibling === row.closest('.estate'),
                        top: message.parentElement.dataset.box === 'groups'
                             && message.parentElement.firstElementChild === message};""",
                                selector)
            self.assertTrue(state["focused"], selector)
            if name:
                self.assertEqual(state["invalid"], [True], selector)
                self.assertTrue(state["described"] and state["marked"] and state["after"], state)
                self.assertEqual(state["border"], FAULT_COLOUR, selector)
            else:
                # No class chosen: the message stands above the groups, no box is marked.
                self.assertEqual(state["invalid"], [], selector)
                self.assertTrue(state["top"], state)
        # An edit of the form takes the mark and the message away.
        self.find('[data-box="estate"]').send_keys(Keys.BACKSPACE)
        self.assertEqual(self.script("return [document.querySelectorAll('[aria-invalid]').length,"
                                     "document.querySelectorAll('.at-fault').length,"
                                     "document.querySelector('[data-box=\"message\"]')"
                                     ".checkVisibility()];"), [0, 0, False])

    def test_a_filter_message_names_the_box_typed_in(self):
        self.open()
        self.find('[data-box="estate"]').send_keys("6a")
        self.assertEqual((self.message(), self.message_names()), (WHOLE_NUMBER, "مقدار التركة"))
        self.find('[data-heir="Wife"]').click()
        self.find('[data-count="Wife"]').send_keys("5")
        self.assertEqual((self.message(), self.message_names()), (AT_MOST_FOUR, "العدد، زوجة"))
        # The box typed in keeps the focus; what it holds is not marked, as the filter kept it.
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("data-count"), "Wife")
        self.assertEqual(self.script("return document.querySelectorAll('[aria-invalid]').length;"),
                         0)


class LoadingTest(unittest.TestCase):
    """The page while its engine is on its way: the room of the form kept, the filters at work,
    and a failed load that can be tried again."""

    def start(self, width=1280, height=900, wait_for_pages=True, **server):
        self.server = browser.SiteServer(**server)
        self.profile = browser.new_profile()
        self.driver = browser.start_browser(self.profile, width, height,
                                            wait_for_pages=wait_for_pages)

    def tearDown(self):
        if hasattr(self, "driver"):
            self.driver.quit()
            self.server.stop()
            shutil.rmtree(self.profile, ignore_errors=True)
            del self.driver

    def script(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def test_no_layout_shift_while_the_engine_loads(self):
        """With the engine a second and a half late, the form stands where it will stand: its
        places and the commands keep their room, and the layout shifts less than 0.05."""
        measure = """
            const form = document.querySelector('[data-view="entry"]').getBoundingClientRect();
            const calculate = document.querySelector('[data-action="calculate"]')
                .getBoundingClientRect();
            return {places: document.querySelectorAll('[data-place]').length,
                    classes: document.querySelectorAll('[data-heir]').length,
                    loading: document.querySelector('[data-box="loading"]').checkVisibility(),
                    height: form.height, calculate: calculate.top};"""
        for width, height in ((360, 780), (1280, 900)):
            with self.subTest(width=width):
                self.start(width, height, delays={"/nasibar.wasm": 1.5})
                self.driver.get(browser.in_language(self.server.url))
                before = self.script(measure)
                self.assertEqual((before["places"], before["classes"], before["loading"]),
                                 (21, 0, True))
                browser.wait_until(self.driver, "document.querySelector('[data-heir]')")
                after = self.script(measure)
                self.assertEqual((after["places"], after["classes"], after["loading"]),
                                 (0, 21, False))
                self.assertAlmostEqual(after["height"], before["height"], delta=1)
                self.assertAlmostEqual(after["calculate"], before["calculate"], delta=1)
                shift = self.driver.execute_async_script("""
                    const done = arguments[arguments.length - 1], shifts = [];
                    const observer = new PerformanceObserver((list) => shifts.push(...list.getEntries()));
                    observer.observe({type: 'layout-shift', buffered: true});
                    setTimeout(() => {
                        observer.disconnect();
                        done(shifts.filter((s) => !s.hadRecentInput)
                            .reduce((sum, s) => sum + s.value, 0));
                    }, 300);""")
                self.assertLess(shift, 0.05)
                self.tearDown()

    def test_a_failed_load_offers_to_try_again(self):
        """The engine's wasm, or the page's script itself, failing: the notice says so and its
        button loads it again, and the page then calculates."""
        for path, failures in (("/nasibar.wasm", 2), ("/nasibar.js", 1)):
            with self.subTest(path=path):
                self.start(failures={path: failures})
                self.driver.get(browser.in_language(self.server.url))
                retry = self.driver.find_element(By.CSS_SELECTOR, '[data-action="retry"]')
                browser.wait_until(self.driver, "document.querySelector("
                                   "'[data-action=\"retry\"]').checkVisibility()")
                self.assertEqual(self.driver.find_element(
                    By.CSS_SELECTOR, '[data-box="loading"] [data-part="text"]').text,
                    "تعذر تحميل الحاسبة")
                self.assertEqual(retry.accessible_name, "إعادة المحاولة")
                self.assertEqual(self.script("return document.querySelectorAll('[data-heir]')"
                                             ".length;"), 0)
                retry.click()
                browser.wait_until(self.driver, "document.querySelector('[data-heir]')")
                self.assertFalse(self.driver.find_element(
                    By.CSS_SELECTOR, '[data-box="loading"]').is_displayed())
                self.driver.find_element(By.CSS_SELECTOR, '[data-box="estate"]').send_keys("600")
                self.driver.find_element(By.CSS_SELECTOR, '[data-heir="Husband"]').click()
                self.driver.find_element(By.CSS_SELECTOR, '[data-heir="FullSister"]').click()
                self.driver.find_element(By.CSS_SELECTOR,
                                         '[data-count="FullSister"]').send_keys("2")
                self.driver.find_element(By.CSS_SELECTOR, '[data-action="calculate"]').click()
                browser.wait_until(self.driver, "document.querySelectorAll("
                                   "'[data-box=\"report\"] p').length === 2")
                self.assertEqual(self.script("return [...document.querySelectorAll("
                                             "'[data-box=\"report\"] p')].map((p) => p.textContent);"),
                                 typical_lines())
                self.tearDown()

    def test_the_filters_work_from_the_first_keystroke(self):
        """Typed before the page's script has come, or before the engine: the estate box keeps
        the digits alone, with the filter's message, the engine's own words."""
        for late, script_there in (("/nasibar.js", False), ("/nasibar.wasm", True)):
            with self.subTest(late=late):
                self.start(wait_for_pages=False, delays={late: 3})
                self.driver.get(browser.in_language(self.server.url))
                started = "document.querySelector('[data-box=\"estate\"]')" + (
                    " && window.Nasibar" if script_there else "")
                WebDriverWait(self.driver, 30, poll_frequency=0.05,
                              ignored_exceptions=[WebDriverException]).until(
                    lambda d: d.execute_script("return !!(%s);" % started))
                self.assertEqual(self.script("return [typeof Nasibar !== 'undefined',"
                                             "document.querySelectorAll('[data-heir]').length];"),
                                 [script_there, 0])
                estate = self.driver.find_element(By.CSS_SELECTOR, '[data-box="estate"]')
                estate.send_keys("6a")
                browser.wait_until(self.driver, "document.querySelector('[data-heir]')")
                self.assertEqual(estate.get_attribute("value"), "6")
                self.assertEqual(self.script("""
                    const message = document.querySelector('[data-box="message"]');
                    return [message.querySelector('[data-part="box"]').textContent,
                            message.querySelector('[data-part="text"]').textContent,
                            Nasibar.filterMessages().digits];"""),
                    ["مقدار التركة", WHOLE_NUMBER, WHOLE_NUMBER])
                self.tearDown()


class FirstVisitTest(unittest.TestCase):
    def test_the_first_visit_downloads_each_file_once(self):
        """Served as most hosts serve files (kept, and asked after before use), the first visit
        downloads each file of the page once: the service worker, registered once the page is
        loaded, asks whether the files are still the same and keeps them from the browser's
        cache. The page itself asks for each file once, and for index.html never beside ./.
        The same for the page's address with its language (?lang=en), which the worker keeps as
        the page."""
        for language, page in ((None, "/"), ("en", "/?lang=en")):
            with self.subTest(address=page):
                self.first_visit(language, page)

    def first_visit(self, language, page):
        server = browser.SiteServer(cache_control="no-cache")
        profile = browser.new_profile()
        driver = browser.start_browser(profile)
        try:
            browser.open_page(driver, server.url, language)
            kept = driver.execute_async_script("""
                const done = arguments[arguments.length - 1];
                navigator.serviceWorker.ready
                    .then(() => caches.keys())
                    .then((names) => caches.open(names.find((n) => n.startsWith('nasibar-'))))
                    .then((cache) => cache.keys())
                    .then((requests) => done(requests.map((r) => {
                        const address = new URL(r.url);
                        return address.pathname + address.search;
                    })));""")
            files = ["/style.css", "/print.css", "/nasibar.js", "/nasibar.wasm",
                     "/manifest.webmanifest", "/nasibar.svg"]
            self.assertEqual(sorted(kept), sorted(["/"] + files))
            with server.lock:
                requests = list(server.requests)
            downloads = collections.Counter(path for path, status in requests if status == 200)
            self.assertEqual(downloads, collections.Counter([page] + files + ["/sw.js"]),
                             requests)
            # Every other request asked whether a file the browser had was still the same.
            self.assertLessEqual({status for _, status in requests}, {200, 304}, requests)
            # The page's own downloads, once each (a question answered without the file
            # transfers less than the file).
            names = driver.execute_script(
                "return performance.getEntriesByType('resource')"
                ".filter((e) => e.transferSize > e.encodedBodySize).map((e) => e.name);")
            self.assertEqual(len(names), len(set(names)), names)
            self.assertTrue(any(name.endswith("/nasibar.wasm") for name in names), names)
        finally:
            driver.quit()
            server.stop()
            shutil.rmtree(profile, ignore_errors=True)


class CopyTest(PageTest):
    # The typical case as plain text, as the desktop's results window copies it.
    TYPICAL_SUMMARY = (
        "نصيبار — المسألة\n"
        "المذهب: المذهب الحنفي\n"
        "مقدار التركة: 600 دينار\n"
        "الورثة: زوج، أخت شقيقة (2)\n"
        "\n"
        "زوج: للزوج: النصف فرضاً — السهام 3، النسبة 42.857%، المقدار 257.143 دينار\n"
        "أخت شقيقة: للأخوات الشقيقات: الثلثان فرضاً — السهام 4، النسبة 57.142%، "
        "المقدار 342.857 دينار\n"
        "\n"
        "أصل المسألة: 6 وعالت إلى 7\n"
        "مجموع المقادير: 600 دينار\n")

    def copy(self):
        self.script("navigator.clipboard.writeText('');")
        self.find('[data-action="copy"]').click()
        browser.wait_until(self.driver, "document.querySelector('[data-box=\"feedback\"]')"
                           ".textContent !== ''")
        return self.find('[data-box="feedback"]').text, self.clipboard()

    def test_the_results_copied_as_plain_text(self):
        self.open()
        self.allow_clipboard()
        button = self.find('[data-action="copy"]')
        feedback = self.find('[data-box="feedback"]')
        self.calculate_case("600", "Husband FullSister=2")
        self.assertEqual(button.accessible_name, "نسخ النتائج")
        self.assertEqual((feedback.get_attribute("role"), feedback.get_attribute("aria-live")),
                         ("status", "polite"))
        self.assertEqual(self.copy(), ("نُسخت النتائج", self.TYPICAL_SUMMARY))
        # The pieces the desktop's copy holds for the same case; an excluded heir's line and a
        # sole heir's, with the amount alone.
        cases = [
            ("1000", "Wife=1 Mother Daughter=2", "maliki",
             ["المذهب: المذهب المالكي", "مقدار التركة: 1000 دينار",
              "أم: للأم: السدس فرضاً ورداً — السهام 7، النسبة 17.5%، المقدار 175 دينار",
              "أصل المسألة: 24 ورُدّت فصحّت من 40", "مجموع المقادير: 1000 دينار"]),
            ("1000", "Son=1 FullBrother=2", "hanafi",
             ["الورثة: ابن، أخ شقيق (2)\n", " — المقدار 1000 دينار\n",
              "\nأخ شقيق: يحجب الإخوة الأشقاء من التركة\n"]),
        ]
        for estate, words, school, pieces in cases:
            self.calculate_case(estate, words, school)
            said, copied = self.copy()
            self.assertEqual(said, "نُسخت النتائج")
            for piece in pieces:
                self.assertIn(piece, copied, words)

    def test_a_clipboard_that_refuses_says_so(self):
        self.open()
        self.calculate_case("600", "Husband FullSister=2")
        self.script("Object.defineProperty(navigator, 'clipboard', {configurable: true, value: "
                    "{writeText: () => Promise.reject(new Error('refused'))}});"
                    "document.execCommand = () => false;")
        self.find('[data-action="copy"]').click()
        browser.wait_until(self.driver, "document.querySelector('[data-box=\"feedback\"]')"
                           ".textContent !== ''")
        self.assertEqual(self.find('[data-box="feedback"]').text, "تعذر النسخ إلى الحافظة")


class ShareTest(PageTest):
    def shared_link(self):
        """The link of the share button, by the clipboard where the browser has no share
        sheet."""
        self.allow_clipboard()
        self.script("Object.defineProperty(navigator, 'share', "
                    "{configurable: true, value: undefined});")
        self.find('[data-action="share"]').click()
        browser.wait_until(self.driver, "document.querySelector('[data-box=\"feedback\"]')"
                           ".textContent !== ''")
        self.assertEqual(self.find('[data-box="feedback"]').text, "نُسخ رابط المسألة")
        return self.clipboard()

    def form(self):
        return self.script("""
            return {estate: document.querySelector('[data-box="estate"]').value,
                    school: document.querySelector('[data-view="entry"] [data-box="school"]').value,
                    ticked: [...document.querySelectorAll('[data-heir]:checked')]
                        .map((c) => c.dataset.heir),
                    counts: [...document.querySelectorAll('[data-count]')]
                        .filter((b) => b.value !== '').map((b) => b.dataset.count + '=' + b.value)};""")

    def test_a_shared_link_opens_the_case(self):
        """Share makes a link in the page's language (?lang=) with the case in its fragment, in
        the words of Nasibar.calculate and its school; opened, the link fills the form in and
        shows the same results, and Back goes to the form with the case."""
        self.open()
        cases = [
            ("600", "Husband FullSister=2", "hanafi", "--estate 600 Husband FullSister=2"),
            ("1200", "FullSister=1 Grandfather Mother Husband", "maliki",
             "--estate 1200 Husband Mother Grandfather FullSister=1"),
            ("٦٠٠", "Wife=٣ Son=2 Father", "hanbali", "--estate 600 Wife=3 Father Son=2"),
        ]
        for estate, words, school, shared in cases:
            lines = self.calculate_case(estate, words, school)
            link = self.shared_link()
            address, _, fragment = link.partition("#")
            self.assertEqual(address, self.server.url + "?lang=ar")
            fields = urllib.parse.parse_qs(fragment)
            self.assertEqual(fields, {"case": [shared], "school": [school]})
            report = self.script("return Nasibar.calculate(arguments[0], {school: arguments[1]})"
                                 ".report;", shared, school)
            self.assertEqual(report, "\r\n" + "\r\n".join(lines))
            # Opened afresh.
            self.driver.get("about:blank")
            self.driver.get(link)
            browser.wait_until(self.driver, "document.querySelector('[data-view=\"results\"]') &&"
                               "!document.querySelector('[data-view=\"results\"]').hidden")
            self.assertEqual(self.report_lines(), lines, words)
            self.assertEqual(self.results_school(),
                             "المذهب: " + SCHOOL_NAMES[SCHOOLS.index(school)])
            self.driver.back()
            browser.wait_until(self.driver,
                               "document.querySelector('[data-view=\"results\"]').hidden")
            words_in = shared.split()[2:]
            self.assertEqual(self.form(), {
                "estate": shared.split()[1], "school": school,
                "ticked": [w.partition("=")[0] for w in words_in],
                "counts": [w for w in words_in if "=" in w]})
        # The fragment stays in the browser: no request ever carried the case.
        with self.server.lock:
            self.assertFalse([path for path, _ in self.server.requests if "case" in path])

    def test_the_share_sheet_where_the_browser_has_one(self):
        self.open()
        self.calculate_case("1000", "Mother Father")
        self.script("Object.defineProperty(navigator, 'share', {configurable: true, value: "
                    "(data) => { window.sharedData = data; return Promise.resolve(); }});")
        self.find('[data-action="share"]').click()
        shared = self.script("return window.sharedData;")
        self.assertEqual(shared["title"], "نصيبار — حساب أنصبة الورثة")
        fields = urllib.parse.parse_qs(shared["url"].partition("#")[2])
        self.assertEqual(fields["case"], ["--estate 1000 Father Mother"])

    def test_links_the_form_cannot_take(self):
        """A link whose words the form cannot hold says so; a case the checks refuse shows their
        message at its box; a link followed in the open page opens its case."""
        self.open()
        unreadable = "تعذرت قراءة المسألة في الرابط"
        cases = [
            ("case=Nephew", unreadable, ""),
            ("case=--estate+600+Husband+Wife%3D1", unreadable, ""),
            ("case=--estate+600+Father%3D2", unreadable, ""),
            ("case=--estate+600+Son%3D1&school=zahiri", unreadable, ""),
            ("case=--estate+600+Son%3D0&school=hanafi", WHOLE_NUMBER, "العدد، ابن"),
        ]
        for fragment, message, name in cases:
            self.driver.get("about:blank")
            self.driver.get(browser.in_language(self.server.url + "#" + fragment))
            browser.wait_until(self.driver, "window.Nasibar && document.querySelector('[data-heir]')")
            self.assertEqual((self.message(), self.message_names()), (message, name), fragment)
            self.assertTrue(self.find('[data-view="entry"]').is_displayed())
        self.script("location.hash = 'case=--estate+1000+Mother+Father';")
        browser.wait_until(self.driver, "!document.querySelector('[data-view=\"results\"]').hidden")
        expected = json.loads(report_batch(["--estate 1000 Mother Father"])[0])
        self.assertEqual("\r\n" + "\r\n".join(self.report_lines()), expected["report"])


class LookTest(PageTest):
    """Typography and colours: the base and the notice in the Arabic face, labels at a readable
    size, captions without gaps, the program's colours, and a results view that reaches the
    window's foot."""

    def fonts_of(self, selector):
        """The faces that draw the element's text, as Chromium reports them."""
        document = self.driver.execute_cdp_cmd("DOM.getDocument", {})
        node = self.driver.execute_cdp_cmd("DOM.querySelector", {
            "nodeId": document["root"]["nodeId"], "selector": selector})
        self.driver.execute_cdp_cmd("CSS.enable", {})
        fonts = self.driver.execute_cdp_cmd("CSS.getPlatformFontsForNode",
                                            {"nodeId": node["nodeId"]})
        return {font["familyName"] for font in fonts["fonts"]}

    def test_the_base_and_notice_in_the_arabic_face(self):
        self.open()
        self.driver.execute_cdp_cmd("DOM.enable", {})
        self.calculate_case("600", "Husband FullSister=2")
        arabic = {"Noto Naskh Arabic UI", "Noto Naskh Arabic", "Amiri"}
        for selector in ('[data-box="base"]', '[data-box="awl"]', "#base-caption"):
            faces = self.fonts_of(selector)
            self.assertTrue(faces and faces <= arabic, (selector, faces))
        # The notice's double blank is the notice's; the page shows it as one.
        self.assertEqual(self.script("const awl = document.querySelector('[data-box=\"awl\"]');"
                                     "return [awl.textContent, awl.innerText];"),
                         [" وعالت إلى  7", "وعالت إلى 7"])

    def test_captions_without_gaps(self):
        self.open()
        captions = self.script("return [...document.querySelectorAll('.caption')]"
                               ".map((c) => [c.textContent, c.innerText]);")
        doubled = [text for text, _ in captions if "  " in text]
        self.assertTrue(doubled)
        for text, shown in captions:
            self.assertEqual(shown, " ".join(text.split()), text)

    def test_labels_at_a_readable_size(self):
        """No label, legend, caption, button, heading or cell of either view under 16 px."""
        self.open()
        self.find('[data-heir="Son"]').click()
        self.find('[data-action="calculate"]').click()
        self.message()
        sizes = "return [...document.querySelectorAll(arguments[0])].filter((e) => e.checkVisibility())" \
                ".map((e) => [e.tagName + '.' + e.className + ' ' + e.textContent.slice(0, 20)," \
                " parseFloat(getComputedStyle(e).fontSize)]);"
        small = [size for size in self.script(
            sizes, "label, legend, .caption, button, h1, .message, .unit") if size[1] < 16]
        self.assertEqual(small, [], "the entry view")
        self.calculate_case("1000", "Wife=1 Mother Son=3 FullBrother=2")
        small = [size for size in self.script(
            sizes, "th, td, summary, h1, h2, button, .notes li, .key li, .school") if size[1] < 16]
        self.assertEqual(small, [], "the results view")

    def test_the_colours_of_the_program(self):
        """The desktop's dark teal in the banner and the browser's bar, the primary command in
        teal, a ticked class in cyan, the estate's label in gold."""
        self.open()
        self.find('[data-heir="Son"]').click()
        looks = self.script("""
            const back = (selector) => getComputedStyle(document.querySelector(selector))
                .backgroundColor;
            return [document.querySelector('meta[name="theme-color"]').content, back('.banner'),
                    back('[data-action="calculate"]'), back('[data-class="Son"]'),
                    back('.estate > label')];""")
        self.assertEqual(looks, ["#004040", "rgb(0, 64, 64)", "rgb(0, 109, 109)",
                                 "rgb(211, 239, 236)", "rgb(224, 189, 58)"])

    def test_the_results_view_reaches_the_foot_of_the_window(self):
        """A short case still fills the window: the view reaches its foot, the commands at the
        view's own; the picture of the division shows each part by its amount."""
        self.open()
        self.calculate_case("1000", "Son=1")
        view = self.script("""
            const r = document.querySelector('[data-view="results"]').getBoundingClientRect();
            const c = document.querySelector('.results > .commands').getBoundingClientRect();
            return [r.bottom, c.bottom, window.innerHeight];""")
        self.assertGreaterEqual(view[0], view[2] - 40)
        self.assertGreaterEqual(view[1], view[0] - 40)
        self.calculate_case("600", "Husband FullSister=2")
        parts = self.script("return [...document.querySelectorAll('[data-box=\"bar\"] .part')]"
                            ".map((p) => p.getBoundingClientRect().width);")
        self.assertEqual(len(parts), 2)
        self.assertAlmostEqual(parts[0] / parts[1], 257.143 / 342.857, delta=0.02)
        self.assertEqual([li.text for li in self.driver.find_elements(
            By.CSS_SELECTOR, '[data-box="key"] li')],
            ["زوج: 257.143 دينار (42.857%)", "أختان شقيقتان: 342.857 دينار (57.142%)"])


class PhoneFormTest(PageTest):
    width = 360
    height = 740

    def test_the_form_on_a_phone(self):
        """At 360 px no count box is in sight before its tick; each class, ticked with its
        stepper or not, is one row of the page's width."""
        self.open()
        self.assertEqual([b for b in self.driver.find_elements(By.CSS_SELECTOR, "[data-count]")
                          if b.is_displayed()], [])
        for kind in ("PaternalBrothersSon", "Wife", "SonsDaughter"):
            self.find('[data-heir="%s"]' % kind).click()
        self.find('[data-count="PaternalBrothersSon"]').send_keys("12")
        rows = self.script("""
            return [...document.querySelectorAll('.cell')].map((cell) => {
                const r = cell.getBoundingClientRect();
                const inside = [...cell.querySelectorAll('input, button, label')]
                    .filter((e) => e.checkVisibility())
                    .every((e) => { const b = e.getBoundingClientRect();
                                    return b.left >= r.left && b.right <= r.right; });
                return [cell.dataset.class, Math.round(r.height), r.left >= 0 && r.right <= 360,
                        inside];});""")
        self.assertEqual(len(rows), 21)
        for kind, height, fits, inside in rows:
            self.assertLessEqual(height, 56, kind)
            self.assertTrue(fits and inside, kind)

    def test_a_message_covers_no_control(self):
        """At 360 px a message, of a filter or of a check, stands in the flow beside its box: at
        any scroll of the page it covers no control, and it is in sight with its box."""
        self.open()
        steps = [
            lambda: self.find('[data-box="estate"]').send_keys("x"),
            lambda: self.find('[data-action="calculate"]').click(),
            lambda: (self.find('[data-heir="PaternalUnclesSon"]').click(),
                     self.find('[data-action="calculate"]').click()),
            lambda: (self.find('[data-count="PaternalUnclesSon"]').send_keys("1"),
                     self.find('[data-action="calculate"]').click()),
        ]
        for step in steps:
            step()
            self.message()
            covered = self.script("""
                const message = document.querySelector('[data-box="message"]');
                const seen = (r) => r.top >= 0 && r.bottom <= window.innerHeight;
                const m = message.getBoundingClientRect();
                const focused = document.activeElement.getBoundingClientRect();
                const found = {inSight: seen(m) && seen(focused), covered: []};
                const full = document.documentElement.scrollHeight;
                for (let at = 0; at <= full; at += window.innerHeight / 3) {
                    window.scrollTo(0, at);
                    const m = message.getBoundingClientRect();
                    for (const c of document.querySelectorAll('input, select, button, label')) {
                        if (!c.checkVisibility() || message.contains(c)) continue;
                        const r = c.getBoundingClientRect();
                        if (r.left < m.right && m.left < r.right && r.top < m.bottom &&
                            m.top < r.bottom) found.covered.push(c.outerHTML.slice(0, 60));
                    }
                }
                return found;""")
            self.assertEqual(covered, {"inSight": True, "covered": []})


class ScreenshotsTest(unittest.TestCase):
    """The entry view and the results view at a phone's width and at a desktop's, the second
    also with its reasons, their evidence and the working opened, and the printed page, into
    NASIBAR_WEB_SCREENSHOTS (build/web-screenshots unless told; docs/screenshots/web for the
    README): the Arabic there, the English and the French in en/ and fr/ under it. At both widths
    nothing runs past the window's edge."""

    def shots(self, width, height, language):
        folder = SCREENSHOTS if language == "ar" else os.path.join(SCREENSHOTS, language)
        os.makedirs(folder, exist_ok=True)
        server = browser.SiteServer()
        profile = browser.new_profile()
        driver = browser.start_browser(profile, width, height)
        try:
            browser.open_page(driver, server.url, language)
            fits = "document.documentElement.scrollWidth <= document.documentElement.clientWidth"
            self.assertTrue(driver.execute_script("return " + fits), "entry view at %d" % width)
            browser.save_full_page(driver, os.path.join(folder, "entry-%d.png" % width))
            driver.find_element(By.CSS_SELECTOR, '[data-box="estate"]').send_keys("600")
            driver.find_element(By.CSS_SELECTOR, '[data-heir="Husband"]').click()
            driver.find_element(By.CSS_SELECTOR, '[data-heir="FullSister"]').click()
            driver.find_element(By.CSS_SELECTOR, '[data-count="FullSister"]').send_keys("2")
            driver.execute_script("window.scrollTo(0, 0)")
            browser.save_full_page(driver,
                                   os.path.join(folder, "entry-typical-case-%d.png" % width))
            driver.find_element(By.CSS_SELECTOR, '[data-action="calculate"]').click()
            browser.wait_until(driver, "!document.querySelector('[data-view=\"results\"]').hidden")
            self.assertTrue(driver.execute_script("return " + fits), "results view at %d" % width)
            driver.execute_script("document.activeElement.blur()")
            browser.save_full_page(driver,
                                   os.path.join(folder, "results-typical-case-%d.png" % width))
            # A Maliki case: the akdariyya, the awl and its correction in one notice.
            driver.find_element(By.CSS_SELECTOR, '[data-action="back"]').click()
            driver.find_element(By.CSS_SELECTOR, '[data-action="reset"]').click()
            Select(driver.find_element(By.CSS_SELECTOR, '[data-view="entry"] [data-box="school"]')
                   ).select_by_value("maliki")
            driver.find_element(By.CSS_SELECTOR, '[data-box="estate"]').send_keys("1200")
            for kind in ("Husband", "Mother", "Grandfather", "FullSister"):
                driver.find_element(By.CSS_SELECTOR, '[data-heir="%s"]' % kind).click()
            driver.find_element(By.CSS_SELECTOR, '[data-count="FullSister"]').send_keys("1")
            driver.find_element(By.CSS_SELECTOR, '[data-action="calculate"]').click()
            browser.wait_until(driver, "!document.querySelector('[data-view=\"results\"]').hidden")
            self.assertTrue(driver.execute_script("return " + fits), "Maliki case at %d" % width)
            driver.execute_script("document.activeElement.blur()")
            browser.save_full_page(driver,
                                   os.path.join(folder, "results-maliki-case-%d.png" % width))
            # Its long reasons, their evidence and the working opened: nothing runs past the
            # window's edge, and no box's text runs past its box.
            outside = driver.execute_script("""
                document.querySelectorAll('details').forEach((d) => { d.open = true; });
                const view = document.documentElement.clientWidth;
                return [...document.querySelectorAll('.why *')].filter((e) => {
                    const r = e.getBoundingClientRect();
                    return r.left < 0 || r.right > view || e.scrollWidth > e.clientWidth + 1;
                }).map((e) => e.tagName + '.' + e.className);""")
            self.assertEqual(outside, [], "the reasons and the working at %d" % width)
            self.assertTrue(driver.execute_script("return " + fits), "opened at %d" % width)
            browser.save_full_page(
                driver, os.path.join(folder, "results-why-maliki-case-%d.png" % width))
            driver.find_element(By.CSS_SELECTOR, '[data-action="back"]').click()
            driver.find_element(By.CSS_SELECTOR, '[data-box="estate"]').send_keys("x")
            browser.wait_until(driver, "document.querySelector('[data-box=\"message\"]')"
                               ".textContent !== ''")
            driver.save_screenshot(os.path.join(folder, "entry-message-%d.png" % width))
            # The printed page of the Maliki case, as the print style sheet lays it out on a
            # desktop's width.
            if width > 600:
                driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
                try:
                    browser.save_full_page(driver, os.path.join(folder,
                                                                "printed-maliki-case.png"))
                finally:
                    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})
        finally:
            driver.quit()
            server.stop()
            shutil.rmtree(profile, ignore_errors=True)

    def test_phone_width(self):
        for language in ("ar", "en", "fr"):
            with self.subTest(language=language):
                self.shots(360, 780, language)

    def test_desktop_width(self):
        for language in ("ar", "en", "fr"):
            with self.subTest(language=language):
                self.shots(1280, 900, language)


if __name__ == "__main__":
    unittest.main(verbosity=2)
