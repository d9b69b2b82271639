// The page: the entry view (the estate, the 21 classes of heir from the catalogue, the choice of
// spouse, the count boxes, calculate and reset) and the results view (the report, the base and
// the awl notice, the notes, print and back), over the engine's entry session. The boxes filter
// typed characters as the desktop's entry boxes do; what is pasted or dropped is left to the
// checks of the calculation.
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
        loading: document.querySelector('[data-box="loading"]'),
        message: document.querySelector('[data-box="message"]'),
        calculate: document.querySelector('[data-action="calculate"]'),
        reset: document.querySelector('[data-action="reset"]'),
        print: document.querySelector('[data-action="print"]'),
        back: document.querySelector('[data-action="back"]'),
        report: document.querySelector('[data-box="report"]'),
        base: document.querySelector('[data-box="base"]'),
        awl: document.querySelector('[data-box="awl"]'),
        awlNote: document.querySelector('[data-note="awl"]'),
        resultsHeading: document.getElementById("results-heading"),
        announcer: document.querySelector('[data-box="announcer"]'),
        printout: document.querySelector('[data-box="printout"]'),
    };

    let catalogue = [];
    let session = null;
    let messages = null;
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
    function passes(filter, character) {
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

    // The change filter of the digits' boxes: a text that sorts before "1" (a leading 0, say)
    // is refused with the digits' message and the box emptied, whether typed or pasted.
    function filterChanges(box) {
        box.addEventListener("input", () => {
            if (box.value !== "" && box.value < "1") {
                box.value = "";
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
            const wives = row.name === "Wife";
            filterTyping(box, wives ? "wives" : "digits");
            if (!wives) {
                filterChanges(box);
            }
            counts.set(row.name, box);
            cell.append(element("span", { class: "count" },
                element("label", { for: row.countBox }, "العدد"), box));
        } else {
            cell.classList.add("single");
        }
        return cell;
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

    function showResults(outcome) {
        const lines = reportLines(outcome.report);
        page.report.replaceChildren(...lines.map((line) => element("p", {}, line)));
        page.base.value = outcome.base;
        page.awl.value = outcome.awl;
        page.awl.hidden = outcome.awl.trim() === "";
        page.awlNote.hidden = !outcome.awlLabelsVisible;
        fillPrintout(outcome, lines);
        page.entry.hidden = true;
        page.results.hidden = false;
        window.scrollTo(0, 0);
        page.resultsHeading.focus();
        const summary = ["النتائج", "أصل المسألة " + outcome.base + outcome.awl, ...lines];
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
        const outcome = session.calculate(readInput(), Nasibar.decimalSeparator);
        if (outcome.message !== null) {
            showMessage(outcome.message);
            return;
        }
        clearMessage();
        showResults(outcome);
    }

    function reset() {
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
        clearMessage();
        page.estate.focus();
    }

    function back() {
        page.results.hidden = true;
        page.entry.hidden = false;
        page.announcer.textContent = "";
        page.estate.focus();
    }

    // The printed document: what the print style sheet shows instead of the page.
    function fillPrintout(outcome, lines) {
        const input = readInput();
        const heirs = catalogue
            .filter((row, i) => input.present[i])
            .map((row, i) => {
                const count = input.count[catalogue.indexOf(row)];
                return element("li", {}, row.caption.trim() + (count !== "" ? " (" + count + ")" : ""));
            });
        page.printout.replaceChildren(
            element("h1", {}, "نصيبار — نتائج حساب الميراث"),
            element("p", {}, "مقدار التركة: " + input.estate + " دينار"),
            element("ul", {}, ...heirs),
            element("p", {}, "أصل المسألة: " + outcome.base + outcome.awl),
            ...lines.map((line) => element("p", {}, line)),
        );
    }

    page.entry.addEventListener("input", clearMessage, true);
    page.entry.addEventListener("change", clearMessage, true);
    page.entry.addEventListener("submit", calculate);
    page.reset.addEventListener("click", reset);
    page.back.addEventListener("click", back);
    page.print.addEventListener("click", () => window.print());

    Nasibar.ready.then(() => {
        catalogue = Nasibar.catalogue();
        messages = Nasibar.filterMessages();
        session = Nasibar.entrySession();
        filterTyping(page.estate, "digits");
        filterChanges(page.estate);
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
