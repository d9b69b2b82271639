// The page: the entry view (the estate, the school, the 21 classes of heir from the catalogue in
// the groups of a family, the choice of spouse, the count boxes with their steppers, calculate and
// reset) and the results view (the table of the division and its picture, the report, the base
// and the notice of the awl or of the return, the school, each line's reason with its evidence on
// request, the working, the notes, copy, share, print and back), over the engine's entry session.
// The boxes filter typed characters as the desktop's entry boxes do; what is pasted or dropped is
// left to the checks of the calculation.
// The page's code comes after the engine's in the one script of the page (scripts/build-web),
// which loads on its own while the page is read; it starts once the document is read, on a page
// that has the entry view. The estate box filters what is typed from then on; the classes come
// once the engine is loaded.
// The page speaks the language that index.html chose (nasibarLanguage): the texts of the
// calculation come from the engine in that language, the page's own from nasibarLanguage.text
// (tr below), keyed by their Arabic; when another language is chosen, the page writes its own
// texts again (the event "nasibar-language").
(function () {
"use strict";

function startPage() {
    if (document.querySelector('[data-view="entry"]') === null) {
        return;
    }

    const lineBreak = "\r\n";

    // The page's language, and its own texts in it: tr(arabic, ...values).
    const language = window.nasibarLanguage;
    const tr = (arabic, ...values) => language.text(arabic, ...values);

    const page = {
        entry: document.querySelector('[data-view="entry"]'),
        results: document.querySelector('[data-view="results"]'),
        estate: document.querySelector('[data-box="estate"]'),
        estateBox: document.querySelector(".estate-box"),
        estateRow: document.querySelector(".entry .estate"),
        school: document.querySelector('[data-view="entry"] [data-box="school"]'),
        resultsSchool: document.querySelector('[data-view="results"] [data-box="school"]'),
        groups: document.querySelector('[data-box="groups"]'),
        loading: document.querySelector('[data-box="loading"]'),
        retry: document.querySelector('[data-action="retry"]'),
        message: document.querySelector('[data-box="message"]'),
        calculate: document.querySelector('[data-action="calculate"]'),
        reset: document.querySelector('[data-action="reset"]'),
        undoReset: document.querySelector('[data-action="undo-reset"]'),
        entryCommands: document.querySelector(".entry .commands"),
        copy: document.querySelector('[data-action="copy"]'),
        share: document.querySelector('[data-action="share"]'),
        print: document.querySelector('[data-action="print"]'),
        back: document.querySelector('[data-action="back"]'),
        feedback: document.querySelector('[data-box="feedback"]'),
        report: document.querySelector('[data-box="report"]'),
        columns: document.querySelector('[data-box="columns"]'),
        heirsRows: document.querySelector('[data-group="heirs"]'),
        excludedRows: document.querySelector('[data-group="excluded"]'),
        sum: document.querySelector('[data-box="sum"]'),
        base: document.querySelector('[data-box="base"]'),
        awl: document.querySelector('[data-box="awl"]'),
        awlNote: document.querySelector('[data-note="awl"]'),
        division: document.querySelector('[data-box="division"]'),
        bar: document.querySelector('[data-box="bar"]'),
        key: document.querySelector('[data-box="key"]'),
        reasons: document.querySelector('[data-box="reasons"]'),
        steps: document.querySelector('[data-box="steps"]'),
        resultsHeading: document.getElementById("results-heading"),
        announcer: document.querySelector('[data-box="announcer"]'),
        printout: document.querySelector('[data-box="printout"]'),
    };

    let catalogue = [];
    let schools = [];
    let session = null;
    // The filters' messages are the engine's; until it is loaded, the estate box's (the only box
    // there is by then) is its text here, the same words.
    let messages = { digits: tr("أدخل رقماً صحيحاً") };
    let notes = null;
    const presence = new Map(); // class name -> its check box or option button
    const counts = new Map(); // class name -> its count box
    let readingOrder = []; // the classes in the order of their places in the form

    // The case shown in the results view: the form's input as it was calculated, and its
    // printed document.
    let shown = null;

    // A caption as the eye reads it: the catalogue's captions keep the desktop's double blanks,
    // which the page shows as one.
    function tidy(text) {
        return text.trim().replace(/ +/g, " ");
    }

    // Messages of the filters and of the checks, beside the box they are about, read out by
    // screen readers. The message names its box; a box that a check refuses is marked as
    // invalid (aria-invalid, and the mark of its row) and takes the focus. The same message twice
    // in a row is announced again.
    let messageShown = 0; // counts the messages, so that a cleared one is not shown late
    let marked = null; // the box marked as invalid and the row that shows it

    function unmark() {
        if (marked === null) {
            return;
        }
        marked.box.removeAttribute("aria-invalid");
        const described = (marked.box.getAttribute("aria-describedby") || "").split(" ")
            .filter((id) => id !== "" && id !== page.message.id);
        if (described.length > 0) {
            marked.box.setAttribute("aria-describedby", described.join(" "));
        } else {
            marked.box.removeAttribute("aria-describedby");
        }
        marked.row.classList.remove("at-fault");
        marked = null;
    }

    // The row a box stands in: its class's cell, or the estate's line.
    function rowOf(box) {
        return box === page.estate ? page.estateBox : box.closest(".cell");
    }

    // The message goes under the row of its box (across the grid of the classes), under the
    // estate's line, or above the groups when it is about them all.
    function placeMessage(fault) {
        if (fault === null) {
            page.entryCommands.after(page.message);
        } else if (fault.box === page.estate) {
            page.estateRow.after(page.message);
        } else if (fault.name === "") {
            page.groups.prepend(page.message);
        } else {
            rowOf(fault.box).after(page.message);
        }
    }

    // `fault`: the box the message is about (box), the name the message gives it (name, "" for
    // none), whether the box takes the focus (focus) and whether it is marked as invalid (mark);
    // null for no box.
    function showMessage(text, fault) {
        const shownNow = ++messageShown;
        unmark();
        page.message.replaceChildren();
        placeMessage(fault || null);
        page.message.classList.add("shown");
        if (fault && fault.mark) {
            fault.box.setAttribute("aria-invalid", "true");
            const described = fault.box.getAttribute("aria-describedby");
            fault.box.setAttribute("aria-describedby",
                (described ? described + " " : "") + page.message.id);
            marked = { box: fault.box, row: rowOf(fault.box) };
            marked.row.classList.add("at-fault");
        }
        if (fault && fault.focus) {
            fault.box.focus({ preventScroll: true });
        }
        window.requestAnimationFrame(() => {
            if (shownNow !== messageShown) {
                return;
            }
            const parts = [];
            if (fault && fault.name !== "") {
                parts.push(element("span", { "data-part": "box" }, fault.name), tr(": "));
            }
            parts.push(element("span", { "data-part": "text" }, text.trim()));
            page.message.replaceChildren(...parts);
            // In sight with its box: in the middle of the window when the focus went to the box,
            // as little moved as can be while the box is being typed in.
            page.message.scrollIntoView({ block: fault && fault.focus ? "center" : "nearest" });
        });
    }

    function clearMessage() {
        ++messageShown;
        unmark();
        page.message.classList.remove("shown");
        page.message.replaceChildren();
    }

    // The name a message gives a box: the estate's label, a count box's name ("العدد، " and its
    // class, "Number, Son"), a presence control's caption.
    function boxName(box) {
        if (box === page.estate) {
            return tidy(document.querySelector('label[for="' + box.id + '"]').textContent);
        }
        if (box.dataset.count !== undefined) {
            return box.getAttribute("aria-label");
        }
        return tidy(box.labels[0].textContent);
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

    function filterMessage(box, filter) {
        showMessage(filter === "wives" ? messages.wives : messages.digits,
            { box, name: boxName(box), focus: false, mark: false });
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
            filterMessage(box, filter);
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
                filterMessage(box, "digits");
            }
        });
    }

    // What was typed into the estate box before the page's script arrived is judged as the
    // filters judge typing: the characters they refuse are taken out, a leading 0 empties the
    // box, each with the digits' message.
    function filterTypedBefore(box) {
        const text = box.value;
        const kept = [...text].filter((c) => passes("digits", c)).join("");
        const judged = kept !== "" && western(kept) < "1" ? "" : kept;
        if (judged !== text) {
            box.value = judged;
            filterMessage(box, "digits");
        }
    }

    function element(name, attributes, ...children) {
        const made = document.createElement(name);
        for (const [key, value] of Object.entries(attributes || {})) {
            made.setAttribute(key, value);
        }
        made.append(...children);
        return made;
    }

    // A count box's limits: the wives 1 to 4, as their filter lets be typed; any other class 1 to
    // the largest number of its box's length (99), as the checks accept.
    function limitsOf(box) {
        if (box.dataset.count === "Wife") {
            return { min: 1, max: 4 };
        }
        return { min: 1, max: 10 ** box.maxLength - 1 };
    }

    // A count box is a spin button: its − and + (and the arrow keys up and down in it) take the
    // count one down or up within its limits; an empty box, or one whose text is no count, goes
    // up to 1. A step is an edit of the box as typing is.
    function countValue(box) {
        const text = western(box.value);
        return /^[1-9][0-9]*$/.test(text) ? Number(text) : null;
    }

    function showStepper(box) {
        const { min, max } = limitsOf(box);
        const value = countValue(box);
        if (value === null) {
            box.removeAttribute("aria-valuenow");
        } else {
            box.setAttribute("aria-valuenow", String(value));
        }
        const stepper = box.closest(".stepper");
        stepper.querySelector('[data-step="down"]').setAttribute("aria-disabled",
            String(value === null || value <= min));
        stepper.querySelector('[data-step="up"]').setAttribute("aria-disabled",
            String(value !== null && value >= max));
    }

    function step(box, by) {
        const { min, max } = limitsOf(box);
        const value = countValue(box);
        let next;
        if (value === null) {
            if (by < 0) {
                return;
            }
            next = min;
        } else {
            next = Math.min(max, Math.max(min, value + by));
        }
        if (String(next) === box.value) {
            return;
        }
        box.value = String(next);
        box.dispatchEvent(new InputEvent("input", { bubbles: true, inputType: "insertReplacementText" }));
    }

    // A count box's name, and its stepper's buttons': the word beside it and the class it counts,
    // after a comma as Arabic writes it.
    function countNames(row) {
        const caption = tidy(row.caption);
        return {
            box: tr("العدد، {0}", caption),
            down: tr("إنقاص العدد، {0}", caption),
            up: tr("زيادة العدد، {0}", caption),
        };
    }

    function countBox(row) {
        const names = countNames(row);
        const box = element("input", {
            id: row.countBox,
            type: "text",
            inputmode: "numeric",
            autocomplete: "off",
            maxlength: String(row.countBoxMaxLength),
            "data-count": row.name,
            role: "spinbutton",
            "aria-label": names.box,
        });
        const { min, max } = limitsOf(box);
        box.setAttribute("aria-valuemin", String(min));
        box.setAttribute("aria-valuemax", String(max));
        // The change filter first: it keeps the text as it was before the typing filter puts in
        // what passes.
        const wives = row.name === "Wife";
        if (!wives) {
            filterChanges(box);
        }
        filterTyping(box, wives ? "wives" : "digits");
        box.addEventListener("keydown", (event) => {
            if ((event.key === "ArrowUp" || event.key === "ArrowDown") && !event.altKey &&
                !event.ctrlKey && !event.metaKey && !event.shiftKey) {
                event.preventDefault();
                step(box, event.key === "ArrowUp" ? 1 : -1);
            }
        });
        box.addEventListener("input", () => showStepper(box));
        const stepButton = (direction, sign) => {
            const button = element("button", {
                type: "button",
                class: "step",
                "data-step": direction,
                "data-for": row.name,
                "aria-controls": row.countBox,
                "aria-label": names[direction],
            }, sign);
            button.addEventListener("click", () => {
                if (button.getAttribute("aria-disabled") !== "true") {
                    step(box, direction === "up" ? 1 : -1);
                }
            });
            return button;
        };
        const stepper = element("span", { class: "stepper" },
            stepButton("down", "−"), box, stepButton("up", "+"));
        counts.set(row.name, box);
        showStepper(box);
        return element("span", { class: "count" },
            element("label", { for: row.countBox }, tr("العدد")), stepper);
    }

    // A class's row in another language: its caption, its count box's name and its stepper's.
    function labelCell(row) {
        const cell = page.entry.querySelector('[data-class="' + row.name + '"]');
        if (cell === null) {
            return;
        }
        cell.querySelector(".caption").textContent = row.caption;
        if (counts.has(row.name)) {
            const names = countNames(row);
            counts.get(row.name).setAttribute("aria-label", names.box);
            cell.querySelector(".count label").textContent = tr("العدد");
            for (const direction of ["down", "up"]) {
                cell.querySelector('[data-step="' + direction + '"]')
                    .setAttribute("aria-label", names[direction]);
            }
        }
    }

    // One class: its presence control with the catalogue's caption and, when it has one, its
    // count box, which shows only while the class is ticked. The whole row is the control's
    // label, and shows whether it is ticked.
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
        const presenceRow = element("span", { class: "presence" }, control, caption);
        const cell = element("div", { class: "cell", "data-class": row.name }, presenceRow);
        // The row's margins and the room around the control tick it too.
        cell.addEventListener("click", (event) => {
            if (event.target === cell || event.target === presenceRow) {
                control.click();
            }
        });
        if (row.countBox !== "") {
            cell.append(countBox(row));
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

    // A name that the engine writes for a sentence ("the husband", "the Hanafi school") at the
    // head of a line or of a list's item: from a capital.
    function capital(text) {
        return text.charAt(0).toLocaleUpperCase(language.code) + text.slice(1);
    }

    function schoolCaption(school) {
        return capital(school.localName);
    }

    function buildSchoolChoice() {
        for (const school of schools) {
            page.school.append(element("option", { value: school.name }, schoolCaption(school)));
        }
        page.school.value = rememberedSchool();
        // Remembered as soon as it is chosen.
        page.school.addEventListener("change", rememberSchool);
        page.school.disabled = false;
    }

    function schoolName(name) {
        const found = schools.find((school) => school.name === name);
        return found ? found.localName : name;
    }

    // Each class into its place in the form's groups; a class the page has no place for goes at
    // the end of the last group.
    function buildEntry() {
        const places = [...page.entry.querySelectorAll("[data-place]")];
        const placed = new Set(places.map((place) => place.dataset.place));
        for (const place of places) {
            const row = catalogue.find((r) => r.name === place.dataset.place);
            if (row === undefined) {
                place.remove();
            } else {
                place.replaceWith(heirCell(row));
            }
        }
        const last = [...page.entry.querySelectorAll("[data-cells]")].pop();
        for (const row of catalogue) {
            if (!placed.has(row.name)) {
                last.append(heirCell(row));
            }
        }
        readingOrder = [...page.entry.querySelectorAll("[data-heir]")]
            .map((control) => control.dataset.heir);
        page.loading.hidden = true;
        page.calculate.disabled = false;
    }

    // A class's count counts while the class is ticked; the count of a class not ticked stays in
    // its box, out of sight, for the tick to bring it back.
    function readInput() {
        return {
            present: catalogue.map((row) => presence.get(row.name).checked),
            count: catalogue.map((row) => (counts.has(row.name) && presence.get(row.name).checked
                ? counts.get(row.name).value : "")),
            estate: page.estate.value,
            school: page.school.value,
        };
    }

    // The box a check's message is about, found in the order the checks are made: no class
    // chosen (the first presence control, and the groups as a whole); a ticked class without its
    // count (its box); no estate; a count that is no count, the wives' number beyond four, an
    // estate that is not digits; an estate too large. Where a check finds more than one box, the
    // first in the form's order. (A count without its tick, the checks' second, never reaches
    // them from the form.)
    function faultOf(input) {
        const at = (name) => catalogue.findIndex((row) => row.name === name);
        const present = (name) => input.present[at(name)];
        const count = (name) => western(input.count[at(name)]);
        const box = (target) => ({ box: target, name: boxName(target), focus: true, mark: true });
        const withCount = readingOrder.filter((name) => counts.has(name));
        if (!readingOrder.some((name) => present(name) ||
            (counts.has(name) && count(name) !== ""))) {
            return { box: presence.get(readingOrder[0]), name: "", focus: true, mark: false };
        }
        const empty = withCount.find((name) => present(name) && count(name) === "");
        if (empty !== undefined) {
            return box(counts.get(empty));
        }
        if (input.estate === "") {
            return box(page.estate);
        }
        const malformed = withCount.find((name) => name !== "Wife" && present(name) &&
            !/^[1-9][0-9]?$/.test(count(name)));
        if (malformed !== undefined) {
            return box(counts.get(malformed));
        }
        if (present("Wife") && !/^[1-4]$/.test(count("Wife"))) {
            return box(counts.get("Wife"));
        }
        return box(page.estate);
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
    // A line with no part of its own is a sole heir's when it is the only line. A figure is
    // written left to right whatever stands before it (the name of its column on a phone).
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
        const figure = (text) => (text === "" ? "" : element("bdi", { dir: "ltr" }, text));
        const cell = (column, text, attributes) => element("td",
            { "data-label": columns[column], ...(attributes || {}) }, text);
        const sole = sheet.lines.filter((line) => !line.treasury).length === 1;
        const inherits = (line) => line.withNumbers || line.amount !== "" || sole;
        const row = (line) => element("tr", { "data-line": line.name },
            element("th", { scope: "row", "data-label": columns[0] }, line.heir),
            cell(1, figure(countOf(line)), { class: "number" }),
            cell(2, line.verdict, { class: "verdict" }),
            ...[line.shares, line.percentage === "" ? "" : tr("{0}%", line.percentage), line.amount,
                line.treasury ? "" : line.amountPerPerson].map((text, i) =>
                cell(3 + i, figure(text), { class: text === "" ? "number empty" : "number" })));
        page.heirsRows.replaceChildren(...sheet.lines.filter(inherits).map(row));
        const excluded = sheet.lines.filter((line) => !inherits(line));
        page.excludedRows.replaceChildren(...(excluded.length === 0 ? [] : [
            element("tr", { class: "group" },
                element("th", { scope: "rowgroup", colspan: String(columns.length) },
                    tr("لا يرثون"))),
            ...excluded.map((line) => element("tr", { "data-line": line.name },
                element("th", { scope: "row", "data-label": columns[0] }, line.heir),
                cell(1, figure(countOf(line)), { class: "number" }),
                cell(2, line.verdict, { class: "verdict", colspan: String(columns.length - 2) }))),
        ]));
        const unit = " " + sheet.unit;
        page.sum.replaceChildren(
            element("th", { scope: "row", colspan: "5" }, sheet.amountsSumLabel),
            element("td", { class: "number", colspan: "2" },
                sheet.amountsSum === "" ? sheet.estate + unit : sheet.amountsSum + unit));
    }

    // The picture of the division on the page, as the printed document draws it: the estate as
    // one bar from right to left, a part for each heir whose line has an amount in the
    // document's colours, the part no amount reaches hatched; the key names each part with its
    // amount and percentage. The bar is for the eye alone: the key says it all.
    function showDivision(sheet) {
        page.division.hidden = sheet.chart.length === 0;
        if (sheet.chart.length === 0) {
            return;
        }
        page.division.querySelector("h2").textContent = sheet.chartTitle;
        const sum = sheet.chart.reduce((total, part) => total + part.value, 0);
        const scale = Math.max(sum, sheet.chartEstate);
        const colours = chartColours(sheet.chart);
        const parts = sheet.chart.map((part, i) => element("span", {
            class: "part",
            style: "flex-grow: " + (scale > 0 ? part.value / scale : 0) + "; background: " +
                colours[i],
        }));
        const unstated = sheet.chartUnstated && sum < sheet.chartEstate;
        if (unstated) {
            parts.push(element("span", {
                class: "part unstated",
                style: "flex-grow: " + (sheet.chartEstate - sum) / scale,
            }));
        }
        page.bar.replaceChildren(...parts);
        const key = sheet.chart.map((part, i) => element("li", {},
            element("span", { class: "swatch", style: "background: " + colours[i] }),
            element("span", {}, ...keyText(part, sheet))));
        if (unstated) {
            key.push(element("li", {}, element("span", { class: "swatch unstated" }),
                element("span", {}, sheet.chartUnstatedLabel)));
        }
        page.key.replaceChildren(...key);
    }

    // A part of the picture named in its key: the heir, the amount and the percentage, each
    // number written left to right whatever stands around it, as in the table.
    function keyText(part, sheet) {
        const figure = (text) => element("bdi", { dir: "ltr", class: "figure" }, text);
        return [part.heir + tr(": "), figure(part.amount), " " + sheet.unit + " (",
            figure(tr("{0}%", part.percentage)), ")"];
    }

    // What the notice box announces, for a screen reader: the awl, the return, or the correction
    // alone (the shared case's).
    function noticeName(outcome) {
        if (outcome.awl) {
            return tr("العول");
        }
        return outcome.radd ? tr("الرد") : tr("التصحيح");
    }

    // Why each line's class gets what it gets, in the order of the report, as the desktop's
    // window of the reasons has it: the class as the reason names it, and the reason; where the
    // share rests on a verse, a hadith or a book, the reason opens on request onto that evidence.
    // Then the working, one step an item. Both from the printed document of the case.
    function reasonItem(reason, label) {
        const said = [element("span", { class: "heir" }, capital(reason.heir)), tr(": "),
            element("span", { class: "reason" }, reason.text)];
        const item = { "data-reason": reason.name };
        if (reason.evidence === "") {
            return element("li", item, element("p", {}, ...said));
        }
        return element("li", item, element("details", {},
            element("summary", {}, ...said,
                element("span", { class: "evidence-mark" }, label.replace(/\s*:$/, ""))),
            element("p", { class: "evidence" }, element("b", {}, label), " " + reason.evidence)));
    }

    function showReasons(sheet) {
        const reasons = sheet.lines.flatMap((line) => line.reasons);
        page.reasons.replaceChildren(...reasons.map((reason) =>
            reasonItem(reason, sheet.evidenceLabel)));
        // Opened or closed, the working stays so for the next case.
        page.steps.replaceChildren(...sheet.working.map((step) => element("li", {}, step)));
    }

    // The outcome's boxes: the report, the base, the notice, the school and the notes.
    function showOutcome(outcome) {
        page.report.replaceChildren(...reportLines(outcome.report).map(reportLine));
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
    }

    // The results view shown, its heading focused, and the results read out.
    function showResults(outcome) {
        const lines = reportLines(outcome.report);
        page.feedback.textContent = "";
        page.entry.hidden = true;
        page.results.hidden = false;
        if (window.history.state === null || window.history.state.view !== "results") {
            window.history.pushState({ view: "results" }, "");
        }
        window.scrollTo(0, 0);
        page.resultsHeading.focus();
        const school = page.resultsSchool.parentElement.textContent;
        const summary = [page.resultsHeading.textContent, school,
            tr("أصل المسألة {0}", outcome.base + outcome.notice), ...lines];
        page.announcer.textContent = "";
        window.setTimeout(() => {
            page.announcer.textContent = summary.join(". ");
        }, 100);
    }

    // The form's case calculated: the results view, or the message of the check that failed
    // beside its box.
    function calculateForm() {
        if (session === null) {
            return;
        }
        const input = readInput();
        const outcome = session.calculate(input, Nasibar.decimalSeparator, language.code);
        if (outcome.message !== null) {
            showMessage(outcome.message, faultOf(input));
            return;
        }
        clearMessage();
        showCase(input, outcome);
        showResults(outcome);
    }

    // The results of `input`'s case, calculated into `outcome`, written into the results view and
    // the printed document.
    function showCase(input, outcome) {
        const sheet = session.printedCase(input, Nasibar.decimalSeparator, language.code);
        shown = { input, sheet };
        fillPrintout(sheet);
        showSharesTable(sheet, input);
        showDivision(sheet);
        showReasons(sheet);
        showOutcome(outcome);
    }

    function calculate(event) {
        event.preventDefault();
        calculateForm();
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
        counts.forEach(showStepper);
        beforeReset = null;
        page.undoReset.hidden = true;
        page.estate.focus();
    }

    function forgetReset() {
        beforeReset = null;
        page.undoReset.hidden = true;
    }

    // The form emptied, and the case record and results window of the session reset.
    function emptyForm() {
        page.estate.value = "";
        for (const box of counts.values()) {
            box.value = "";
        }
        for (const control of presence.values()) {
            control.checked = false;
        }
        counts.forEach(showStepper);
        if (session !== null) {
            session.reset();
        }
        page.heirsRows.replaceChildren();
        clearMessage();
    }

    function reset() {
        const before = formState();
        const held = before.estate !== "" || before.counts.some(([, value]) => value !== "") ||
            before.presence.some(([, checked]) => checked);
        emptyForm();
        beforeReset = held ? before : null;
        page.undoReset.hidden = !held;
        page.estate.focus();
    }

    // The results view is an entry of the browser's history: its Back returns to the form, and
    // Forward shows the results again while they are those of the form.
    // Either view opens at its top, whatever the history remembers of the scroll: the form with
    // the focus in the estate box, which is at the form's top.
    window.history.scrollRestoration = "manual";

    function showEntryView() {
        page.results.hidden = true;
        page.entry.hidden = false;
        page.announcer.textContent = "";
        window.scrollTo(0, 0);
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

    // What the copy and share commands say they did, in the status beside them (read out
    // politely), until the next case or a few seconds have passed.
    let feedbackShown = 0;

    function feedback(text) {
        const now = ++feedbackShown;
        page.feedback.textContent = "";
        window.requestAnimationFrame(() => {
            if (now === feedbackShown) {
                page.feedback.textContent = text;
            }
        });
        window.setTimeout(() => {
            if (now === feedbackShown) {
                page.feedback.textContent = "";
            }
        }, 8000);
    }

    // `text` on the clipboard: by the asynchronous clipboard, else by the copy command on a
    // selection of the text.
    function toClipboard(text) {
        const byCommand = () => {
            const holder = element("textarea", { readonly: "", class: "visually-hidden" });
            holder.value = text;
            document.body.append(holder);
            holder.select();
            const copied = document.execCommand("copy");
            holder.remove();
            return copied ? Promise.resolve() : Promise.reject(new Error("no clipboard"));
        };
        if (navigator.clipboard && navigator.clipboard.writeText) {
            return navigator.clipboard.writeText(text).catch(byCommand);
        }
        return byCommand();
    }

    function copyResults() {
        if (shown === null) {
            return;
        }
        // The case and its division as plain text, as the desktop's results window copies them.
        toClipboard(shown.sheet.summary).then(() => feedback(tr("نُسخت النتائج")),
            () => feedback(tr("تعذر النسخ إلى الحافظة")));
    }

    // A shared case: the address of the page in its language (?lang=), with the case in its
    // fragment, which the browser never sends to a server: case holds the case in the words of
    // Nasibar.calculate (--estate, then each ticked class in the form's order, KIND or
    // KIND=COUNT), school the name of its school. The digits are the Western ones.
    function caseWords(input) {
        const words = ["--estate", western(input.estate)];
        for (const name of readingOrder) {
            const at = catalogue.findIndex((row) => row.name === name);
            if (input.present[at]) {
                words.push(counts.has(name) ? name + "=" + western(input.count[at]) : name);
            }
        }
        return words;
    }

    function caseLink(input) {
        const address = new URL(window.location.href);
        address.searchParams.set("lang", language.code);
        address.hash = new URLSearchParams({
            case: caseWords(input).join(" "),
            school: input.school,
        }).toString();
        return address.href;
    }

    function shareCase() {
        if (shown === null) {
            return;
        }
        const link = caseLink(shown.input);
        const copy = () => toClipboard(link).then(() => feedback(tr("نُسخ رابط المسألة")),
            () => feedback(tr("تعذر النسخ إلى الحافظة")));
        if (typeof navigator.share === "function") {
            navigator.share({ title: document.title, url: link }).catch((error) => {
                if (error.name !== "AbortError") {
                    copy();
                }
            });
        } else {
            copy();
        }
    }

    // The case of a shared link, read from the address's fragment: the form filled in with it
    // (and its school chosen for this visit), then calculated. A fragment without a case is no
    // link's; one whose words the form cannot hold says so above the groups.
    function readSharedCase(fragment) {
        const fields = new URLSearchParams(fragment.replace(/^#/, ""));
        if (!fields.has("case")) {
            return null;
        }
        const read = { estate: "", classes: new Map(), school: fields.get("school") };
        const words = fields.get("case").split(/\s+/).filter((word) => word !== "");
        for (let i = 0; i < words.length; ++i) {
            const option = /^--(estate|school)(?:=(.*))?$/.exec(words[i]);
            if (option !== null) {
                const value = option[2] !== undefined ? option[2] : words[++i];
                if (value === undefined) {
                    return false;
                }
                read[option[1]] = value;
                continue;
            }
            const word = /^([A-Za-z]+)(?:=(.*))?$/.exec(words[i]);
            if (word === null || !presence.has(word[1]) || read.classes.has(word[1]) ||
                (word[2] !== undefined && !counts.has(word[1]))) {
                return false;
            }
            read.classes.set(word[1], word[2] === undefined ? "" : word[2]);
        }
        if (read.classes.has("Husband") && read.classes.has("Wife")) {
            return false;
        }
        if (read.school !== null && !schools.some((school) => school.name === read.school)) {
            return false;
        }
        return read;
    }

    function openSharedCase() {
        const read = readSharedCase(window.location.hash);
        if (read === null) {
            return;
        }
        if (!page.results.hidden) {
            showEntryView();
        }
        forgetReset();
        emptyForm();
        if (read === false) {
            showMessage(tr("تعذرت قراءة المسألة في الرابط"), { box: page.estate, name: "",
                focus: false, mark: false });
            return;
        }
        page.estate.value = read.estate;
        for (const [name, count] of read.classes) {
            presence.get(name).checked = true;
            if (counts.has(name)) {
                counts.get(name).value = count;
            }
        }
        counts.forEach(showStepper);
        if (read.school !== null) {
            page.school.value = read.school;
        }
        calculateForm();
    }

    // The printed document: what the print style sheet shows instead of the page, as the
    // desktop program prints it: the heading, the case, the picture of the division, the table of
    // the report's lines with their reasons, the totals, the notes, the working and the evidence.
    // The date and time of printing as the page's language writes them (Arabic as Egypt does).
    let printedFormats = null;

    function printedOn(now, separator) {
        const locale = language.code === "ar" ? "ar-EG" : language.code;
        if (printedFormats === null || printedFormats.locale !== locale) {
            printedFormats = {
                locale,
                on: new Intl.DateTimeFormat(locale, { dateStyle: "full" }),
                at: new Intl.DateTimeFormat(locale, { timeStyle: "short" }),
            };
        }
        return printedFormats.on.format(now) + separator + printedFormats.at.format(now);
    }

    function fillPrintout(sheet) {
        const heirs = sheet.heirs.map((heir) => heir.caption + " (" + heir.count + ")");
        const parts = [
            element("header", { class: "doc-heading" },
                element("p", { class: "doc-name" }, sheet.programName),
                element("p", { class: "doc-subtitle" }, sheet.subtitle),
                element("p", { class: "doc-date" }, sheet.printedOnLabel + " ",
                    element("span", { "data-box": "printed-on" },
                        printedOn(new Date(), sheet.listSeparator)))),
            element("section", { class: "doc-case" },
                element("h2", {}, sheet.caseTitle),
                element("p", {}, element("b", {}, sheet.schoolLabel), " " + sheet.school),
                element("p", {}, element("b", {}, sheet.estateLabel),
                    " " + sheet.estate + " " + sheet.unit),
                element("p", {}, element("b", {}, sheet.heirsLabel),
                    " " + heirs.join(sheet.listSeparator))),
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
                    element("b", {}, capital(quoted.heirs) + tr(": ")), quoted.text))));
        }
        page.printout.replaceChildren(...parts);
    }

    function resultsTable(sheet) {
        const widths = [13, 5, 30, 8, 11, 16, 17];
        const numbers = (line) => [line.count, line.shares, tr("{0}%", line.percentage),
            line.amount, line.amountPerPerson];
        // A line without numbers fills the verdict cell alone; its sentence names the heir. The
        // reason follows the verdict; where the line speaks for more than one class, each class's
        // reason after its name. The public treasury is no class of persons: its row has no count
        // and no amount for each person.
        const rows = sheet.lines.map((line) => {
            const [count, shares, percentage, amount, perPerson] =
                line.withNumbers ? numbers(line) : ["", "", "", "", ""];
            const persons = !line.treasury;
            const reasons = line.reasons.map((why) => element("span", { class: "doc-reason" },
                (line.reasons.length > 1 ? capital(why.heir) + tr(": ") : "") + why.text));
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
        const estateLabel = sheet.estateLabel.replace(/\s*:$/, "");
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

    // The picture of the division: the estate as one bar from the start of the line (the right in
    // Arabic, the left in English and French), a coloured part for each heir whose line has an
    // amount (its name and amount inside when they fit) and a grey one for the public treasury's
    // rest, the estate's end marked on it, the part no amount reaches hatched, and a key under it.
    // The bar is drawn in millimetres across the text's width of an A4 page.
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
    // The picture's faces, as the print style sheet gives them (print.css, --doc-sans).
    const chartFonts = {
        arabic: "10pt 'Noto Sans Arabic UI', 'Noto Sans Arabic', 'DejaVu Sans', sans-serif",
        latin: "10pt 'Noto Sans', 'DejaVu Sans', 'Noto Sans Arabic UI', sans-serif",
    };
    const measuring = document.createElement("canvas").getContext("2d");

    function textMillimetres(text) {
        measuring.font = language.code === "ar" ? chartFonts.arabic : chartFonts.latin;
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
        // The bar is measured from the start of the line: `from` millimetres from it, `length`
        // long, is drawn from x = leftOf(from, length); the point `from` from it is at xOf(from).
        const rightToLeft = language.rightToLeft();
        const xOf = (from) => (rightToLeft ? width - from : from);
        const leftOf = (from, length) => (rightToLeft ? width - from - length : from);
        const drawing = svg("svg", {
            viewBox: "0 0 " + width + " " + (barTop + barHeight + 2),
            class: "doc-bar", role: "img", "aria-label": sheet.chartTitle,
        });
        drawing.append(svg("defs", {}, svg("pattern", {
            id: "unstated", patternUnits: "userSpaceOnUse", width: 2, height: 2,
        }, svg("path", { d: "M0,2 L2,0", stroke: "#909090", "stroke-width": 0.3 }))));
        const colours = chartColours(sheet.chart);
        let reached = 0;
        sheet.chart.forEach((part, i) => {
            const partWidth = along(part.value);
            const colour = colours[i];
            const left = leftOf(reached, partWidth);
            drawing.append(svg("rect", { x: left, y: barTop, width: partWidth, height: barHeight,
                fill: colour }));
            const end = xOf(reached + partWidth);
            drawing.append(svg("line", { x1: end, y1: barTop, x2: end, y2: barTop + barHeight,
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
            reached += partWidth;
        });
        const estateLength = along(sheet.chartEstate);
        const estateEnd = xOf(estateLength);
        const unstated = sheet.chartUnstated && sum < sheet.chartEstate;
        if (unstated) {
            drawing.append(svg("rect", { x: leftOf(reached, estateLength - reached), y: barTop,
                width: estateLength - reached, height: barHeight, fill: "url(#unstated)" }));
        }
        const drawn = Math.max(reached, estateLength);
        drawing.append(svg("rect", { x: leftOf(0, drawn), y: barTop, width: drawn,
            height: barHeight, fill: "none", stroke: "#404040", "stroke-width": 0.3 }));
        drawing.append(svg("line", { x1: estateEnd, y1: barTop - 1.5, x2: estateEnd,
            y2: barTop + barHeight + 1.5, stroke: "#000", "stroke-width": 0.4,
            "stroke-dasharray": "1.6 0.8" }));
        const estate = sheet.chartEstateLabel + tr(": ") + sheet.estate + " " + sheet.unit;
        const estateWidth = textMillimetres(estate) + 1;
        const labelLeft = Math.min(Math.max(estateEnd - estateWidth / 2, 0), width - estateWidth);
        drawing.append(svg("text", { x: labelLeft + estateWidth / 2, y: line / 2,
            "text-anchor": "middle", "dominant-baseline": "central" }, estate));

        const key = sheet.chart.map((part, i) => element("li", {},
            element("span", { class: "swatch",
                style: "background: " + colours[i] }),
            element("span", {}, ...keyText(part, sheet))));
        if (unstated) {
            key.push(element("li", {}, element("span", { class: "swatch unstated" }),
                sheet.chartUnstatedLabel));
        }
        return [drawing, element("ul", { class: "doc-key" }, ...key)];
    }

    // An edit takes the message away: a box's typing, a tick, a choice. A box's own change, as
    // it loses the focus, does not: the message going would move what the pointer is pressing.
    page.entry.addEventListener("input", clearMessage, true);
    page.entry.addEventListener("change", (event) => {
        if (event.target.type !== "text") {
            clearMessage();
        }
    }, true);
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
    page.copy.addEventListener("click", copyResults);
    page.share.addEventListener("click", shareCase);
    page.print.addEventListener("click", () => window.print());
    // The time of printing, whenever the document is printed.
    window.addEventListener("beforeprint", () => {
        const at = page.printout.querySelector('[data-box="printed-on"]');
        if (at !== null) {
            at.textContent = printedOn(new Date(), shown.sheet.listSeparator);
        }
    });
    // A shared link opened in the page that is already open.
    window.addEventListener("hashchange", () => {
        if (session !== null) {
            openSharedCase();
        }
    });

    // The estate box filters typing from the start, before the engine is loaded.
    filterChanges(page.estate);
    filterTyping(page.estate, "digits");
    filterTypedBefore(page.estate);

    // What the engine writes for the entry view and the notes, in the page's language.
    function readEntryView() {
        catalogue = Nasibar.catalogue(language.code);
        schools = Nasibar.schools(language.code);
        messages = Nasibar.filterMessages(language.code);
        notes = Nasibar.notes(language.code);
        for (const note of page.results.querySelectorAll("[data-note]:not([data-note=awl])")) {
            note.textContent = notes[note.dataset.note];
        }
    }

    function engineReady() {
        readEntryView();
        session = Nasibar.entrySession();
        page.awlNote.textContent = notes.awl;
        buildSchoolChoice();
        buildEntry();
        // Ready for a first calculation: the benchmark page reads this mark.
        performance.mark("nasibar-ready");
        openSharedCase();
    }

    // Another language chosen: index.html has put the document's own texts in it; the page
    // writes its own again, and the engine's: the captions, the schools, the notes, and the case
    // in the results view, calculated again in the language (the same case on the same record,
    // which it leaves as it was). A message or a word of the feedback in the language before
    // goes.
    document.addEventListener("nasibar-language", () => {
        clearMessage();
        ++feedbackShown;
        page.feedback.textContent = "";
        page.announcer.textContent = "";
        if (session === null) {
            messages = { digits: tr("أدخل رقماً صحيحاً") };
            return;
        }
        readEntryView();
        for (const row of catalogue) {
            labelCell(row);
        }
        for (const option of page.school.options) {
            option.textContent = schoolCaption(schools.find((school) =>
                school.name === option.value));
        }
        if (shown !== null && page.heirsRows.childElementCount > 0) {
            const outcome = session.calculate(shown.input, Nasibar.decimalSeparator,
                language.code);
            showCase(shown.input, outcome);
        } else if (session.note() !== "") {
            page.awlNote.textContent = notes[session.note()];
        }
    });

    // A failed load says so where the loading was announced, with a button that loads the
    // engine again.
    const loadingText = page.loading.querySelector('[data-part="text"]');

    function engineFailed() {
        page.loading.classList.add("failed");
        loadingText.textContent = page.loading.dataset.failed;
        page.retry.hidden = false;
    }

    page.retry.onclick = () => {
        page.retry.hidden = true;
        page.loading.classList.remove("failed");
        loadingText.textContent = page.loading.dataset.loading;
        Nasibar.retry().then(engineReady, engineFailed);
    };
    // The notice as it stands before the engine is asked for (a failed load of the script
    // itself, retried, leaves it so).
    page.loading.classList.remove("failed");
    loadingText.textContent = page.loading.dataset.loading;
    page.retry.hidden = true;
    Nasibar.ready.then(engineReady, engineFailed);

    // The service worker is registered once the page has loaded its files and the engine, so
    // that it keeps them from the browser's cache instead of fetching them a second time.
    if ("serviceWorker" in navigator) {
        const loaded = new Promise((resolve) => {
            if (document.readyState === "complete") {
                resolve();
            } else {
                window.addEventListener("load", resolve, { once: true });
            }
        });
        Promise.all([loaded, Nasibar.ready.catch(() => {})]).then(() =>
            navigator.serviceWorker.register("sw.js")).catch(() => {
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
