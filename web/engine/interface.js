// The JavaScript interface of the calculation, appended to the engine's script by scripts/build-web
// (outside the module that Emscripten makes, so createNasibarEngine is in scope). It loads the
// engine as soon as the script runs and gives `Nasibar`:
//   Nasibar.ready                 a promise that resolves once the engine is loaded
//   Nasibar.retry()               after a failed load, loads the engine again (a new
//                                 Nasibar.ready, which it returns)
//   Nasibar.calculate(words, {decimalSeparator, school})
//                                 the object nasibar-report --json prints for the case in
//                                 `words`: one string, read as one line of nasibar-report
//                                 --batch, or an array of strings, each one word as it stands;
//                                 a malformed case gives {error: "…"} as in batch mode
//   Nasibar.answer(words, {decimalSeparator, school})
//                                 the same as the JSON line itself, byte for byte
//   Nasibar.decimalSeparator      the separator of the browser's regional settings, which both
//                                 take when the option is not given
// The option school is nasibar-report's --school: "hanafi" (when not given), "maliki", "shafii"
// or "hanbali"; a school of the line's own words still wins, and an unknown name gives
// nasibar-report's message as the error. The objects hold the keys of nasibar-report --json:
// message, report, base, awl (true when the problem increased), awlLabelsVisible, notice (the
// text of the awl's box: the notice of the awl or of the return), school, shares (each present
// class's exact part of the estate, "p/q"), treasury, radd (true when the surplus returned),
// reasons (each present class's reason: text, excludedBy, loweredBy, school, evidence) and
// working (base, total, corrected, perPerson, perPersonShares).
// For the page itself: the heir catalogue, the schools, the filters' messages and the entry
// session (Nasibar.catalogue(), Nasibar.schools(), Nasibar.filterMessages(), Nasibar.notes(),
// Nasibar.entrySession()).
(function () {
    "use strict";

    // The decimal separator of the user's regional settings, as the desktop program takes it from
    // the system's.
    function regionalSeparator() {
        try {
            const parts = new Intl.NumberFormat().formatToParts(0.5);
            const decimal = parts.find((part) => part.type === "decimal");
            if (decimal && [...decimal.value].length === 1) {
                return decimal.value;
            }
        } catch (ignored) {
            // No Intl: the separator of the "C" locale.
        }
        return ".";
    }

    let engine = null;
    let entryView = null; // what the entry view is made from, read from the engine once

    function loaded() {
        if (engine === null) {
            throw new Error("Nasibar: the engine is not loaded yet (wait for Nasibar.ready)");
        }
        return engine;
    }

    function separatorOf(options) {
        const given = options && options.decimalSeparator;
        if (given === undefined || given === null) {
            return Nasibar.decimalSeparator;
        }
        if (typeof given !== "string" || [...given].length !== 1) {
            throw new TypeError("Nasibar: decimalSeparator must be one character");
        }
        return given;
    }

    function schoolOf(options) {
        const given = options && options.school;
        if (given === undefined || given === null) {
            return "hanafi";
        }
        if (typeof given !== "string") {
            throw new TypeError("Nasibar: school is the name of a school, a string");
        }
        return given;
    }

    // The words of a case: one string, split at its blanks as a batch line is, or an array of
    // strings, each item one word as it stands (a word of a command line).
    function answer(words, options) {
        if (Array.isArray(words)) {
            if (!words.every((word) => typeof word === "string")) {
                throw new TypeError("Nasibar: the words of a case are strings");
            }
            // Each word single-quoted, which the batch line keeps as it stands: a quote of its own
            // closes the quotes, is given escaped and opens them again.
            const line = words.map((word) => "'" + word.replaceAll("'", "'\\''") + "'").join(" ");
            return loaded().answer(line, separatorOf(options), schoolOf(options));
        }
        if (typeof words !== "string") {
            throw new TypeError("Nasibar: the words of a case are one string or an array of them");
        }
        return loaded().answer(words, separatorOf(options), schoolOf(options));
    }

    // The entry view's input as the engine takes it: a '1' or a '0' per class, the count boxes'
    // texts each ended by a line feed (which no one-line box holds), the estate, the school.
    function entryWords(input) {
        return [
            input.present.map((on) => (on ? "1" : "0")).join(""),
            input.count.map((text) => text + "\n").join(""),
            input.estate,
            input.school,
        ];
    }

    // The entry view's calculate and reset commands over one case record and one results window
    // for the life of the page.
    class EntrySession {
        constructor() {
            this.session = new (loaded().EntrySession)();
        }

        // `input`: present (21 booleans) and count (21 texts) in the catalogue's order, estate,
        // and school (a name of Nasibar.schools()). Gives the object Nasibar.calculate gives.
        calculate(input, separator) {
            return JSON.parse(this.session.calculate(...entryWords(input),
                separatorOf({ decimalSeparator: separator })));
        }

        // The printed document of `input`'s case, calculated afresh as the desktop program
        // prints it: the members of its PrintedCase, each line with its reasons, the working's
        // steps and the evidence.
        printedCase(input, separator) {
            return JSON.parse(loaded().printedCaseJson(...entryWords(input),
                separatorOf({ decimalSeparator: separator })));
        }

        // The note in the awl's place since the last calculation that showed one: "awl", "radd",
        // or "" while none has been shown.
        note() {
            return this.session.note();
        }

        reset() {
            this.session.reset();
        }
    }

    const Nasibar = {
        ready: null,
        decimalSeparator: regionalSeparator(),
        answer,
        calculate(words, options) {
            return JSON.parse(answer(words, options));
        },
        // The 21 classes in the catalogue's order: name, caption, presenceControl, option (a
        // spouse's option button rather than a check box), countBox and countBoxMaxLength.
        catalogue() {
            loaded();
            return structuredClone(entryView.catalogue);
        },
        // The four schools in the order of their choice: name (as the option school takes it)
        // and arabicName.
        schools() {
            loaded();
            return structuredClone(entryView.schools);
        },
        // The messages of the entry boxes' keystroke filters: digits and wives.
        filterMessages() {
            loaded();
            return structuredClone(entryView.filterMessages);
        },
        // The notes of the results window: base, terms, and awl or radd in the same place.
        notes() {
            loaded();
            return structuredClone(entryView.notes);
        },
        entrySession() {
            return new EntrySession();
        },
    };

    // The engine's module: the one the page began to compile as it loaded (window.nasibarWasm),
    // else the engine's own fetch and compilation. A server that does not give the wasm its type
    // (application/wasm) defeats the compilation as it arrives: the bytes are then compiled once
    // they are all there.
    function engineOptions(failed) {
        const early = globalThis.nasibarWasm;
        if (!early) {
            return {};
        }
        return {
            instantiateWasm(imports, receiveInstance) {
                early.catch(() => fetch("nasibar.wasm", { credentials: "same-origin" })
                    .then((response) => response.arrayBuffer())
                    .then((bytes) => WebAssembly.compile(bytes)))
                    .then((module) => WebAssembly.instantiate(module, imports))
                    .then((instance) => receiveInstance(instance), failed);
                return {};
            },
        };
    }

    function load() {
        return new Promise((resolve, reject) => {
            createNasibarEngine(engineOptions(reject)).then((module) => {
                entryView = JSON.parse(module.entryViewJson());
                engine = module;
                resolve();
            }, reject);
        });
    }

    Nasibar.ready = load();
    // After a failed load: the engine fetched and compiled again, Nasibar.ready the new promise.
    // Once loaded, the engine stays.
    Nasibar.retry = () => {
        if (engine === null) {
            Nasibar.ready = load();
            Nasibar.ready.catch(() => {});
        }
        return Nasibar.ready;
    };
    globalThis.Nasibar = Nasibar;
})();
