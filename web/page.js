// The page: the entry view (the estate, the school, the 21 classes of heir from the catalogue, the
// choice of spouse, the count boxes, calculate and reset) and the results view (the report, the
// base and the notice of the awl or of the return, the school, each line's reason with its
// evidence on request, the working, the notes, print and back), over the engine's entry session.
// The boxes filter typed characters as the desktop's entry boxes do; what is pasted or dropped is
// left to the checks of the calculation.
// The page's code comes after the engine's in the one script of the page (scripts/build-web),
// which loads on its own while the page is read; it starts once the document is read, on a page
// that has the entry view.
(function () {
"use strict";

function startPage() {
    if (document.querySelector('[data-view="entry"]') === null) {
        return;
    }
    // The entry window's reading order of the classes (right to left, top to bottom); the two
    // spouses stand apart as one choice.
    const readingOrder = [
        "Husband", "Wife", "Father", "Mother", "Grandfather", "PaternalGrandmother",
        "MaternalGrandmother", "Son", "Daughter", "SonsSon", "SonsDaughter", "FullBrother",
        "FullSister", "PaternalBrother", "PaternalSister", "MaternalBrother", "MaternalSister",
        "FullBrothersSon", "PaternalBrothersSon", "PaternalUncle", "PaternalUnclesSon",
    ];

    const lineBreak = "\r\n";

    const page = {
        entry: document.querySelector('[data-view="entry"]'),
        results: document.querySelector('[data-view="results"]'),
        estate: document.querySelector('[data-box="estate"]'),
        school: document.querySelector('[data-view="entry"] [data-box="school"]'),
        schoolChoice: document.querySelector('.entry .school'),
        resultsSchool: document.querySelector('[data-view="results"] [data-box="school"]'),
        loading: document.querySelector('[data-box="loading"]'),
        message: document.querySelector('[data-box="message"]'),
        calculate: document.querySelector('[data-action="calculate"]'),
        reset: document.querySelector('[data-action="reset"]'),
        undoReset: document.querySelector('[data-action="undo-reset"]'),
        print: document.querySelector('[data-action="print"]'),
        back: document.querySelector('[data-action="back"]'),
        report: document.querySelector('[data-box="report"]'),
        columns: document.querySelector('[data-box="columns"]'),
        heirsRows: document.querySelector('[data-group="heirs"]'),
        excludedRows: document.querySelector('[data-group="excluded"]'),
        sum: document.querySelector('[data-box="sum"]'),
        base: document.querySelector('[data-box="base"]'),
        awl: document.querySelector('[data-box="awl"]'),
        awlNote: document.querySelector('[data-note="awl"]'),
        reasons: document.querySelector('[data-box="reasons"]'),
        steps: document.querySelector('[data-box="steps"]'),
        resultsHeading: document.getElementById("results-heading"),
        announcer: document.querySelector('[data-box="announcer"]'),
        printout: document.querySelector('[data-box="printout"]'),
    };

    let catalogue = [];
    let schools = [];
    let session = null;
    let messages = null;
    let notes = null;
    const presence = new Map(); // class name -> its check box or option button
    const counts = new Map(); // class name -> its count box

    // Messages of the filters and of the checks, in the page and read out by screen readers.
    // The same message twice in a row is announced again.
    let messageShown = 0; // counts the messages, so that a cleared one is not shown late

    function showMessage(text) {
        const shown = ++messageShown;
        page.message.textContent = "";
        page.message.classList.add("shown");
        window.requestAnimationFrame(() => {
            if (shown === messageShown) {
                page.message.textContent = text;
            }
        });
    }

    function clearMessage() {
        ++messageShown;
        page.message.classList.remove("shown");
        page.message.textContent = "";
    }

    // The keystroke filters: the digits' boxes take 0 to 9, the wives' box 1 to 4; any other
    // typed character is discarded with the filter's message. A row of characters typed at once
    // (an input method's) is filtered character by character.
    // The Arabic-Indic (٠ to ٩) and the Eastern (۰ to ۹) digits are the digits they are.
    function western(text) {
        return text.replace(/[\u0660-\u0669]/g, (d) => String(d.charCodeAt(0) - 0x0660))
            .replace(/[\u06F0-\u06F9]/g, (d) => String(d.charCodeAt(0) - 0x06F0));
    }

    function passes(filter, typed) {
        const character = western(typed);
        if (filter === "wives") {
            return character >= "1" && character <= "4";
        }
        return character >= "0" && character <= "9";
    }

    function filterTyping(box, filter) {
        box.addEventListener("beforeinput", (event) => {
            if (event.inputType !== "insertText" || event.data === null) {
                return;
            }
            const characters = [...event.data];
            const passed = characters.filter((c) => passes(filter, c)).join("");
            if (passed.length === characters.length) {
                return;
            }
            event.preventDefault();
            if (passed !== "") {
                const room = box.maxLength < 0 ? Infinity : box.maxLength;
                const start = box.selectionStart;
                const end = box.selectionEnd;
                const kept = box.value.length - (end - start);
                const text = [...passed].slice(0, Math.max(0, room - kept)).join("");
                box.setRangeText(text, start, end, "end");
                box.dispatchEvent(new InputEvent("input", {
                    bubbles: true, inputType: "insertText", data: text,
                }));
            }
            showMessage(filter === "wives" ? messages.wives : messages.digits);
        });
    }

    // The change filter of the digits' boxes: a text that sorts before "1" (a leading 0, say),
    // typed, pasted or dropped, is refused with the digits' message, and the box gets back the
    // text it held before the change, with its cursor and selection (deleting the leading "1" of
    // "1000" leaves "1000").
    function filterChanges(box) {
        let kept = { text: box.value, start: 0, end: 0, direction: "none" };
        box.addEventListener("beforeinput", () => {
            kept = {
                text: box.value,
                start: box.selectionStart,
                end: box.selectionEnd,
                direction: box.selectionDirection,
            };
        });
        box.addEventListener("input", () => {
            if (box.value !== "" && western(box.value) < "1") {
                box.value = kept.text;
                box.setSelectionRange(kept.start, kept.end, kept.direction);
                showMessage(messages.digits);
            }
        });
    }

    function element(name, attributes, ...children) {
        const made = document.createElement(name);
        for (const [key, value] of Object.entries(attributes || {})) {
            made.setAttribute(key, value);
        }
        made.append(...children);
        return made;
    }

    // One class: its presence control with the catalogue's caption and, when it has one, its
    // count box under the caption "العدد", read out as "العدد، " and the class.
    function heirCell(row) {
        const control = element("input", {
            id: row.presenceControl,
            type: row.option ? "radio" : "checkbox",
            "data-heir": row.name,
        });
        if (row.option) {
            control.name = "spouse";
            control.value = row.name;
        }
        presence.set(row.name, control);
        const caption = element("label", { for: row.presenceControl, class: "caption" },
            row.caption);
        const cell = element("div", { class: "cell" },
            element("span", { class: "presence" }, control, caption));
        if (row.countBox !== "") {
            const box = element("input", {
                id: row.countBox,
                type: "text",
                inputmode: "numeric",
                autocomplete: "off",
                maxlength: String(row.countBoxMaxLength),
                "data-count": row.name,
                // Read out as the word above it and the class it counts, after a comma as
                // Arabic writes it.
                "aria-label": "العدد، " + row.caption.trim().replace(/ +/g, " "),
            });
            // The change filter first: it keeps the text as it was before the typing filter
            // puts in what passes.
            const wives = row.name === "Wife";
            if (!wives) {
                filterChanges(box);
            }
            filterTyping(box, wives ? "wives" : "digits");
            counts.set(row.name, box);
            cell.append(element("span", { class: "count" },
                element("label", { for: row.countBox }, "العدد"), box));
        } else {
            cell.classList.add("single");
        }
        return cell;
    }

    // The school is remembered in the browser's storage for the page, by the name nasibar-report
    // gives it; a first visit, or a name the catalogue does not have, takes the catalogue's first,
    // the Hanafi school.
    // A browser that keeps no storage for the page still calculates, with the choice of the visit.
    const schoolKey = "nasibar.school";

    function rememberedSchool() {
        let name = null;
        try {
            name = window.localStorage.getItem(schoolKey);
        } catch (ignored) {
            // No storage: the first school.
        }
        return schools.some((school) => school.name === name) ? name : schools[0].name;
    }

    function rememberSchool() {
        try {
            window.localStorage.setItem(schoolKey, page.school.value);
        } catch (ignored) {
            // No storage: the choice lasts while the page is open.
        }
    }

    function buildSchoolChoice() {
        for (const school of schools) {
            page.school.append(element("option", { value: school.name }, school.arabicName));
        }
        page.school.value = rememberedSchool();
        // Remembered as soon as it is chosen.
        page.school.addEventListener("change", rememberSchool);
        page.schoolChoice.hidden = false;
    }

    function schoolName(name) {
        const found = schools.find((school) => school.name === name);
        return found ? found.arabicName : name;
    }

    function buildEntry() {
        const byName = new Map(catalogue.map((row) => [row.name, row]));
        const spouses = document.querySelector('[data-cells="spouses"]');
        const heirs = document.querySelector('[data-cells="heirs"]');
        for (const name of readingOrder) {
            const row = byName.get(name);
            (row.option ? spouses : heirs).append(heirCell(row));
        }
        for (const fieldset of page.entry.querySelectorAll("fieldset")) {
            fieldset.hidden = false;
        }
        page.loading.hidden = true;
        page.calculate.disabled = false;
    }

    function readInput() {
        return {
            present: catalogue.map((row) => presence.get(row.name).checked),
            count: catalogue.map((row) => (counts.has(row.name) ? counts.get(row.name).value : "")),
            estate: page.estate.value,
            school: page.school.value,
        };
    }

    function reportLines(report) {
        const lines = report === "" ? [] : report.split(lineBreak);
        // The report box begins with a line break: its first line is empty.
        if (lines.length > 0 && lines[0] === "") {
            lines.shift();
        }
        return lines;
    }

    // A report line as a paragraph. Its arrows ("--->") are never broken at their hyphens and are
    // not read out; a bracketed number ("( 4)") is never broken at its blank.
    function reportLine(line) {
        const pieces = line.split(/(-+>|\([^()]*\))/).filter((piece) => piece !== "");
        return element("p", {}, ...pieces.map((piece) => {
            if (/^-+>$/.test(piece)) {
                return element("span", { class: "arrow", "aria-hidden": "true" }, piece);
            }
            return /^\(.*\)$/.test(piece) ? element("span", { class: "nowrap" }, piece) : piece;
        }));
    }

    // The results at a glance, from the printed document of the case: a row for each line that
    // has a part of the estate (heir, count, verdict, shares, percentage, amount, amount per
    // person), then apart those who inherit nothing (the excluded, and a residuary whom nothing
    // is left for), and in the foot the sum of the amounts and the base with its notice.
    // A line with no part of its own is a sole heir's when it is the only line.
    function showSharesTable(sheet, input) {
        const columns = sheet.columns;
        page.columns.replaceChildren(...columns.map((column) =>
            element("th", { scope: "col" }, column)));
        const countOf = (line) => {
            if (line.count !== "" || line.treasury) {
                return line.count;
            }
            const at = catalogue.findIndex((row) => row.name === line.name);
            if (at < 0) {
                return "";
            }
            return catalogue[at].countBox === "" ? "1" : western(input.count[at]);
        };
        const cell = (column, text, attributes) => element("td",
            { "data-label": columns[column], ...(attributes || {}) }, text);
        const sole = sheet.lines.filter((line) => !line.treasury).length === 1;
        const inherits = (line) => line.withNumbers || line.amount !== "" || sole;
        const row = (line) => element("tr", { "data-line": line.name },
            element("th", { scope: "row", "data-label": columns[0] }, line.heir),
            cell(1, countOf(line), { class: "number" }),
            cell(2, line.verdict, { class: "verdict" }),
            ...[line.shares, line.percentage === "" ? "" : line.percentage + "%", line.amount,
                line.treasury ? "" : line.amountPerPerson].map((text, i) =>
                cell(3 + i, text, { class: text === "" ? "number empty" : "number" })));
        page.heirsRows.replaceChildren(...sheet.lines.filter(inherits).map(row));
        const excluded = sheet.lines.filter((line) => !inherits(line));
        page.excludedRows.replaceChildren(...(excluded.length === 0 ? [] : [
            element("tr", { class: "group" },
                element("th", { scope: "rowgroup", colspan: String(columns.length) },
                    "لا يرثون")),
            ...excluded.map((line) => element("tr", { "data-line": line.name },
                element("th", { scope: "row", "data-label": columns[0] }, line.heir),
                cell(1, countOf(line), { class: "number" }),
                cell(2, line.verdict, { class: "verdict", colspan: String(columns.length - 2) }))),
        ]));
        const unit = " " + sheet.unit;
        page.sum.replaceChildren(
            element("th", { scope: "row", colspan: "5" }, sheet.amountsSumLabel),
            element("td", { class: "number", colspan: "2" },
                sheet.amountsSum === "" ? sheet.estate + unit : sheet.amountsSum + unit));
    }

    // What the notice box announces, for a screen reader: the awl, the return, or the correction
    // alone (the shared case's).
    function noticeName(outcome) {
        if (outcome.awl) {
            return "العول";
        }
        return outcome.radd ? "الرد" : "التصحيح";
    }

    // Why each line's class gets what it gets, in the order of the report, as the desktop's
    // window of the reasons has it: the class as the reason names it, and the reason; where the
    // share rests on a verse, a hadith or a book, the reason opens on request onto that evidence.
    // Then the working, one step an item. Both from the printed document of the case.
    function reasonItem(reason, label) {
        const said = [element("span", { class: "heir" }, reason.heir), ": ",
            element("span", { class: "reason" }, reason.text)];
        const item = { "data-reason": reason.name };
        if (reason.evidence === "") {
            return element("li", item, element("p", {}, ...said));
        }
        return element("li", item, element("details", {},
            element("summary", {}, ...said,
                element("span", { class: "evidence-mark" }, label.replace(/:$/, ""))),
            element("p", { class: "evidence" }, element("b", {}, label), " " + reason.evidence)));
    }

    function showReasons(sheet) {
        const reasons = sheet.lines.flatMap((line) => line.reasons);
        page.reasons.replaceChildren(...reasons.map((reason) =>
            reasonItem(reason, sheet.evidenceLabel)));
        // Opened or closed, the working stays so for the next case.
        page.steps.replaceChildren(...sheet.working.map((step) => element("li", {}, step)));
    }

    function showResults(outcome) {
        const lines = reportLines(outcome.report);
        page.report.replaceChildren(...lines.map(reportLine));
        page.base.value = outcome.base;
        page.awl.value = outcome.notice;
        page.awl.hidden = outcome.notice.trim() === "";
        page.awl.setAttribute("aria-label", noticeName(outcome));
        page.resultsSchool.textContent = schoolName(outcome.school);
        // The awl's note and the return's take the same place: the last one shown stays.
        const note = session.note();
        if (note !== "") {
            page.awlNote.textContent = notes[note];
        }
        page.awlNote.hidden = note === "";
        page.entry.hidden = true;
        page.results.hidden = false;
        if (window.history.state === null || window.history.state.view !== "results") {
            window.history.pushState({ view: "results" }, "");
        }
        window.scrollTo(0, 0);
        page.resultsHeading.focus();
        const school = page.resultsSchool.parentElement.textContent;
        const summary = ["النتائج", school, "أصل المسألة " + outcome.base + outcome.notice,
            ...lines];
        page.announcer.textContent = "";
        window.setTimeout(() => {
            page.announcer.textContent = summary.join(". ");
        }, 100);
    }

    function calculate(event) {
        event.preventDefault();
        if (session === null) {
            return;
        }
        const input = readInput();
        const outcome = session.calculate(input, Nasibar.decimalSeparator);
        if (outcome.message !== null) {
            showMessage(outcome.message);
            return;
        }
        clearMessage();
        const sheet = session.printedCase(input, Nasibar.decimalSeparator);
        fillPrintout(sheet);
        showSharesTable(sheet, input);
        showReasons(sheet);
        showResults(outcome);
    }

    // The reset can be undone: what the form held before it comes back until the next edit.
    let beforeReset = null;

    function formState() {
        return {
            estate: page.estate.value,
            counts: [...counts].map(([name, box]) => [name, box.value]),
            presence: [...presence].map(([name, control]) => [name, control.checked]),
        };
    }

    function undoReset() {
        if (beforeReset === null) {
            return;
        }
        page.estate.value = beforeReset.estate;
        for (const [name, value] of beforeReset.counts) {
            counts.get(name).value = value;
        }
        for (const [name, checked] of beforeReset.presence) {
            presence.get(name).checked = checked;
        }
        beforeReset = null;
        page.undoReset.hidden = true;
        page.estate.focus();
    }

    function forgetReset() {
        beforeReset = null;
        page.undoReset.hidden = true;
    }

    function reset() {
        const before = formState();
        const held = before.estate !== "" || before.counts.some(([, value]) => value !== "") ||
            before.presence.some(([, checked]) => checked);
        page.estate.value = "";
        for (const box of counts.values()) {
            box.value = "";
        }
        for (const control of presence.values()) {
            control.checked = false;
        }
        if (session !== null) {
            session.reset();
        }
        page.heirsRows.replaceChildren();
        clearMessage();
        beforeReset = held ? before : null;
        page.undoReset.hidden = !held;
        page.estate.focus();
    }

    // The results view is an entry of the browser's history: its Back returns to the form, and
    // Forward shows the results again while they are those of the form.
    function showEntryView() {
        page.results.hidden = true;
        page.entry.hidden = false;
        page.announcer.textContent = "";
        page.estate.focus();
    }

    function back() {
        showEntryView();
        if (window.history.state !== null && window.history.state.view === "results") {
            window.history.back();
        }
    }

    window.addEventListener("popstate", (event) => {
        const results = event.state !== null && event.state.view === "results";
        if (!results && !page.results.hidden) {
            showEntryView();
        } else if (results && page.results.hidden) {
            if (page.heirsRows.childElementCount > 0) {
                page.entry.hidden = true;
                page.results.hidden = false;
                page.resultsHeading.focus();
            } else {
                window.history.back();
            }
        }
    });

    // The printed document: what the print style sheet shows instead of the page, as the
    // desktop program prints it: the heading, the case, the picture of the division, the table of
    // the report's lines with their reasons, the totals, the notes, the working and the evidence.
    const printedOnFormat = new Intl.DateTimeFormat("ar-EG", { dateStyle: "full" });
    const printedAtFormat = new Intl.DateTimeFormat("ar-EG", { timeStyle: "short" });

    function printedOn(now) {
        return printedOnFormat.format(now) + "، " + printedAtFormat.format(now);
    }

    function fillPrintout(sheet) {
        const heirs = sheet.heirs.map((heir) => heir.caption + " (" + heir.count + ")");
        const parts = [
            element("header", { class: "doc-heading" },
                element("p", { class: "doc-name" }, sheet.programName),
                element("p", { class: "doc-subtitle" }, sheet.subtitle),
                element("p", { class: "doc-date" }, sheet.printedOnLabel + " ",
                    element("span", { "data-box": "printed-on" }, printedOn(new Date())))),
            element("section", { class: "doc-case" },
                element("h2", {}, sheet.caseTitle),
                element("p", {}, element("b", {}, sheet.schoolLabel), " " + sheet.school),
                element("p", {}, element("b", {}, sheet.estateLabel),
                    " " + sheet.estate + " " + sheet.unit),
                element("p", {}, element("b", {}, sheet.heirsLabel), " " + heirs.join("، "))),
        ];
        if (sheet.chart.length > 0) {
            parts.push(element("section", { class: "doc-chart" },
                element("h2", {}, sheet.chartTitle), ...divisionChart(sheet)));
        }
        parts.push(element("section", { class: "doc-results" },
            element("h2", {}, sheet.resultsTitle), resultsTable(sheet)));
        parts.push(totalsTable(sheet));
        parts.push(element("ul", { class: "doc-notes" },
            ...sheet.notes.map((note) => element("li", {}, "* " + note))));
        if (sheet.working.length > 0) {
            parts.push(element("section", { class: "doc-working" },
                element("h2", {}, sheet.workingTitle),
                element("ol", {}, ...sheet.working.map((step) => element("li", {}, step)))));
        }
        // Each evidence once, after the names of the classes it is for.
        if (sheet.evidence.length > 0) {
            parts.push(element("section", { class: "doc-evidence" },
                element("h2", {}, sheet.evidenceTitle),
                ...sheet.evidence.map((quoted) => element("p", {},
                    element("b", {}, quoted.heirs + ": "), quoted.text))));
        }
        page.printout.replaceChildren(...parts);
    }

    function resultsTable(sheet) {
        const widths = [13, 5, 30, 8, 11, 16, 17];
        const numbers = (line) => [line.count, line.shares, line.percentage + "%", line.amount,
            line.amountPerPerson];
        // A line without numbers fills the verdict cell alone; its sentence names the heir. The
        // reason follows the verdict; where the line speaks for more than one class, each class's
        // reason after its name. The public treasury is no class of persons: its row has no count
        // and no amount for each person.
        const rows = sheet.lines.map((line) => {
            const [count, shares, percentage, amount, perPerson] =
                line.withNumbers ? numbers(line) : ["", "", "", "", ""];
            const persons = !line.treasury;
            const reasons = line.reasons.map((why) => element("span", { class: "doc-reason" },
                (line.reasons.length > 1 ? why.heir + ": " : "") + why.text));
            return element("tr", {},
                element("td", {}, line.withNumbers ? line.heir : ""),
                element("td", { class: "number" }, persons ? count : ""),
                element("td", {}, line.verdict, ...reasons),
                ...[shares, percentage, amount, persons ? perPerson : ""].map((text) =>
                    element("td", { class: "number" }, text)));
        });
        return element("table", {},
            element("colgroup", {}, ...widths.map((width) =>
                element("col", { style: "width: " + width + "%" }))),
            element("thead", {}, element("tr", {},
                ...sheet.columns.map((column) => element("th", { scope: "col" }, column)))),
            element("tbody", {}, ...rows));
    }

    // The base and the awl notice read as one phrase; the sum of the amounts beside the estate.
    function totalsTable(sheet) {
        const unit = " " + sheet.unit;
        const rows = [];
        if (sheet.base !== "" || sheet.awlNotice !== "") {
            const phrase = [sheet.base, sheet.awlNotice].filter((t) => t !== "").join(" ");
            rows.push(element("tr", {}, element("th", { scope: "row" }, sheet.baseLabel),
                element("td", { colspan: "3" }, phrase)));
        }
        const estateLabel = sheet.estateLabel.replace(/:$/, "");
        const last = [];
        if (sheet.amountsSum !== "") {
            last.push(element("th", { scope: "row" }, sheet.amountsSumLabel),
                element("td", {}, sheet.amountsSum + unit));
        } else {
            last.push(element("td", { colspan: "2" }));
        }
        last.push(element("th", { scope: "row" }, estateLabel),
            element("td", {}, sheet.estate + unit));
        rows.push(element("tr", {}, ...last));
        return element("table", { class: "doc-totals" },
            element("colgroup", {}, ...[20, 30, 20, 30].map((width) =>
                element("col", { style: "width: " + width + "%" }))),
            element("tbody", {}, ...rows));
    }

    // The picture of the division: the estate as one bar from right to left, a coloured part for
    // each heir whose line has an amount (its name and amount inside when they fit) and a grey one
    // for the public treasury's rest, the estate's end marked on it, the part no amount reaches
    // hatched, and a key under it. The bar is drawn in millimetres across the text's width of an
    // A4 page.
    const partColours = ["#1d6b58", "#e0a526", "#3e6fb0", "#b5473a", "#7a9a3a", "#76589c",
        "#3a9ab0", "#d9782d"];
    // What goes to the public treasury is no heir's: a neutral grey, apart from the heirs' colours.
    const treasuryColour = "#8c8c8c";

    // The parts' colours in their order: the heirs' in turn, the treasury's its own.
    function chartColours(chart) {
        let heirs = 0;
        return chart.map((part) => (part.treasury ? treasuryColour
            : partColours[heirs++ % partColours.length]));
    }
    const chartFont = "10pt 'Noto Sans Arabic UI', 'Noto Sans Arabic', 'DejaVu Sans', sans-serif";
    const measuring = document.createElement("canvas").getContext("2d");

    function textMillimetres(text) {
        measuring.font = chartFont;
        return measuring.measureText(text).width * 25.4 / 96;
    }

    // Dark letters on a light part, white ones on a dark part.
    function letterColour(colour) {
        const channels = [1, 3, 5].map((at) => parseInt(colour.slice(at, at + 2), 16) / 255);
        const lightness = (Math.max(...channels) + Math.min(...channels)) / 2;
        return lightness > 0.6 ? "#000" : "#fff";
    }

    function svg(name, attributes, ...children) {
        const made = document.createElementNS("http://www.w3.org/2000/svg", name);
        for (const [key, value] of Object.entries(attributes)) {
            made.setAttribute(key, String(value));
        }
        made.append(...children);
        return made;
    }

    function divisionChart(sheet) {
        const width = 180;
        const line = (10 / 72) * 25.4 * 1.5;
        const barTop = line * 1.3;
        const barHeight = 16;
        const sum = sheet.chart.reduce((total, part) => total + part.value, 0);
        const scale = Math.max(sum, sheet.chartEstate);
        const along = (value) => (scale > 0 ? (value / scale) * width : 0);
        const drawing = svg("svg", {
            viewBox: "0 0 " + width + " " + (barTop + barHeight + 2),
            class: "doc-bar", role: "img", "aria-label": sheet.chartTitle,
        });
        drawing.append(svg("defs", {}, svg("pattern", {
            id: "unstated", patternUnits: "userSpaceOnUse", width: 2, height: 2,
        }, svg("path", { d: "M0,2 L2,0", stroke: "#909090", "stroke-width": 0.3 }))));
        const colours = chartColours(sheet.chart);
        let x = width;
        sheet.chart.forEach((part, i) => {
            const partWidth = along(part.value);
            const colour = colours[i];
            const left = x - partWidth;
            drawing.append(svg("rect", { x: left, y: barTop, width: partWidth, height: barHeight,
                fill: colour }));
            drawing.append(svg("line", { x1: left, y1: barTop, x2: left, y2: barTop + barHeight,
                stroke: "#fff", "stroke-width": 0.4 }));
            const room = partWidth - 2;
            const label = (text, y) => svg("text", { x: left + partWidth / 2, y,
                "text-anchor": "middle", "dominant-baseline": "central",
                fill: letterColour(colour) }, text);
            if (Math.max(textMillimetres(part.heir), textMillimetres(part.amount)) <= room) {
                drawing.append(label(part.heir, barTop + barHeight / 2 - line / 2.6),
                    label(part.amount, barTop + barHeight / 2 + line / 2.6));
            } else if (textMillimetres(part.amount) <= room) {
                drawing.append(label(part.amount, barTop + barHeight / 2));
            }
            x = left;
        });
        const estateEnd = width - along(sheet.chartEstate);
        const unstated = sheet.chartUnstated && sum < sheet.chartEstate;
        if (unstated) {
            drawing.append(svg("rect", { x: estateEnd, y: barTop, width: x - estateEnd,
                height: barHeight, fill: "url(#unstated)" }));
        }
        const leftmost = Math.min(x, estateEnd);
        drawing.append(svg("rect", { x: leftmost, y: barTop, width: width - leftmost,
            height: barHeight, fill: "none", stroke: "#404040", "stroke-width": 0.3 }));
        drawing.append(svg("line", { x1: estateEnd, y1: barTop - 1.5, x2: estateEnd,
            y2: barTop + barHeight + 1.5, stroke: "#000", "stroke-width": 0.4,
            "stroke-dasharray": "1.6 0.8" }));
        const estate = sheet.chartEstateLabel + ": " + sheet.estate + " " + sheet.unit;
        const estateWidth = textMillimetres(estate) + 1;
        const labelLeft = Math.min(Math.max(estateEnd - estateWidth / 2, 0), width - estateWidth);
        drawing.append(svg("text", { x: labelLeft + estateWidth / 2, y: line / 2,
            "text-anchor": "middle", "dominant-baseline": "central" }, estate));

        const key = sheet.chart.map((part, i) => element("li", {},
            element("span", { class: "swatch",
                style: "background: " + colours[i] }),
            part.heir + ": " + part.amount + " " + sheet.unit + " (" + part.percentage + "%)"));
        if (unstated) {
            key.push(element("li", {}, element("span", { class: "swatch unstated" }),
                sheet.chartUnstatedLabel));
        }
        return [drawing, element("ul", { class: "doc-key" }, ...key)];
    }

    page.entry.addEventListener("input", clearMessage, true);
    page.entry.addEventListener("change", clearMessage, true);
    page.entry.addEventListener("submit", calculate);
    page.reset.addEventListener("click", reset);
    page.undoReset.addEventListener("click", undoReset);
    page.entry.addEventListener("input", forgetReset);
    page.entry.addEventListener("change", (event) => {
        if (event.target !== page.school) {
            forgetReset();
        }
    });
    page.back.addEventListener("click", back);
    // Escape goes back from the results, as on the desktop.
    page.results.addEventListener("keydown", (event) => {
        if (event.key === "Escape") {
            event.preventDefault();
            back();
        }
    });
    page.print.addEventListener("click", () => window.print());
    // The time of printing, whenever the document is printed.
    window.addEventListener("beforeprint", () => {
        const at = page.printout.querySelector('[data-box="printed-on"]');
        if (at !== null) {
            at.textContent = printedOn(new Date());
        }
    });

    Nasibar.ready.then(() => {
        catalogue = Nasibar.catalogue();
        schools = Nasibar.schools();
        messages = Nasibar.filterMessages();
        session = Nasibar.entrySession();
        filterChanges(page.estate);
        filterTyping(page.estate, "digits");
        notes = Nasibar.notes();
        for (const note of page.results.querySelectorAll("[data-note]")) {
            note.textContent = notes[note.dataset.note];
        }
        buildSchoolChoice();
        buildEntry();
        // Ready for a first calculation: the benchmark page reads this mark.
        performance.mark("nasibar-ready");
    }, () => {
        page.loading.textContent = "تعذر تحميل الحاسبة";
    });

    if ("serviceWorker" in navigator) {
        navigator.serviceWorker.register("sw.js").catch(() => {
            // Without a service worker the page still works while it is online.
        });
    }
}

if (document.readyState === "loading") {
    document.addEventListener("DOMContentLoaded", startPage);
} else {
    startPage();
}
})();
