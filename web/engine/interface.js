// The JavaScript interface of the calculation, appended to the engine's script by scripts/build-web
// (outside the module that Emscripten makes, so createNasibarEngine is in scope). It loads the
// engine as soon as the script runs and gives `Nasibar`:
//   Nasibar.ready                 a promise that resolves once the engine is loaded
//   Nasibar.retry()               after a failed load, loads the engine again (a new
//                                 Nasibar.ready, which it returns)
//   Nasibar.calculate(words, {decimalSeparator, school, language})
//                                 the object nasibar-report --json prints for the case in
//                                 `words`: one string, read as one line of nasibar-report
//                                 --batch, or an array of strings, each one word as it stands;
//                                 a malformed case gives {error: "…"} as in batch mode
//   Nasibar.answer(words, {decimalSeparator, school, language})
//                                 the same as the JSON line itself, byte for byte
//   Nasibar.decimalSeparator      the separator of the browser's regional settings, which both
//                                 take when the option is not given
//   Nasibar.languages()           the languages: code ("ar", "en", "fr"), nativeName (as the
//                                 language's own speakers name it) and rightToLeft
// The option school is nasibar-report's --school: "hanafi" (when not given), "maliki", "shafii"
// or "hanbali"; the option language is its --language: "ar" (when not given), "en" or "fr", the
// language of every text of the object (the report, the notice, the message, the reasons). A
// school or a language of the line's own words still wins, and an unknown name or code gives
// nasibar-report's message as the error. The objects hold the keys of nasibar-report --json,
// which stay English whatever the language: message, report, base, awl (true when the problem
// increased), awlLabelsVisible, notice (the text of the awl's box: the notice of the awl or of
// the return), school, shares (each present class's exact part of the estate, "p/q"), treasury,
// radd (true when the surplus returned), reasons (each present class's reason: text, excludedBy,
// loweredBy, school, evidence) and working (base, total, corrected, perPerson, perPersonShares).
// For the page itself, each in the language whose code it is given (Arabic without one): the
// heir catalogue, the schools, the filters' messages, the notes and the entry session
// (Nasibar.catalogue(language), Nasibar.schools(language), Nasibar.filterMessages(language),
// Nasibar.notes(language), Nasibar.entrySession()); a code that is not one of
// Nasibar.languages() is refused with a RangeError.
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
    // What the entry view is made from, read from the engine once for each language asked for.
    const entryViews = new Map();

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

    function languageOf(options) {
        const given = options && options.language;
        if (given === undefined || given === null) {
            return "ar";
        }
        if (typeof given !== "string") {
            throw new TypeError("Nasibar: language is the code of a language, a string");
        }
        return given;
    }

    // The entry view in the language whose code is `code` (Arabic's without one).
    function entryView(code) {
        const module = loaded();
        const language = code === undefined || code === null ? "ar" : code;
        if (!entryViews.has(language)) {
            const arabic = entryViews.get("ar");
            if (!arabic.languages.some((known) => known.code === language)) {
                throw new RangeError("Nasibar: no language has the code " + String(language));
            }
            entryViews.set(language, JSON.parse(module.entryViewJson(language)));
        }
        return entryViews.get(language);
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
            return loaded().answer(line, separatorOf(options), schoolOf(options),
                languageOf(options));
        }
        if (typeof words !== "string") {
            throw new TypeError("Nasibar: the words of a case are one string or an array of them");
        }
        return loaded().answer(words, separatorOf(options), schoolOf(options),
            languageOf(options));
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

    // A language's code for the entry session: one of Nasibar.languages(), Arabic's without one.
    function entryCode(language) {
        const code = language === undefined || language === null ? "ar" : language;
        entryView(code);
        return code;
    }

    // The entry view's calculate and reset commands over one case record and one results window
    // for the life of the page.
    class EntrySession {
        constructor() {
            this.session = new (loaded().EntrySession)();
        }

        // `input`: present (21 booleans) and count (21 texts) in the catalogue's order, estate,
        // and school (a name of Nasibar.schools()). Gives the object Nasibar.calculate gives,
        // its texts in the language whose code is `language` (Arabic without one).
        calculate(input, separator, language) {
            return JSON.parse(this.session.calculate(...entryWords(input),
                separatorOf({ decimalSeparator: separator }), entryCode(language)));
        }

        // The printed document of `input`'s case, calculated afresh as the desktop program
        // prints it: the members of its PrintedCase, each line with its reasons, the working's
        // steps and the evidence, and the summary that the results window copies; in the
        // language whose code is `language`.
        printedCase(input, separator, language) {
            return JSON.parse(loaded().printedCaseJson(...entryWords(input),
                separatorOf({ decimalSeparator: separator }), entryCode(language)));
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
        // The 21 classes in the catalogue's order: name, caption (in the language whose code is
        // given), presenceControl, option (a spouse's option button rather than a check box),
        // countBox and countBoxMaxLength.
        catalogue(language) {
            return structuredClone(entryView(language).catalogue);
        },
        // The four schools in the order of their choice: name (as the option school takes it),
        // arabicName, and localName (the name in the language whose code is given).
        schools(language) {
            return structuredClone(entryView(language).schools);
        },
        // The messages of the entry boxes' keystroke filters: digits and wives.
        filterMessages(language) {
            return structuredClone(entryView(language).filterMessages);
        },
        // The notes of the results window: base, terms, and awl or radd in the same place.
        notes(language) {
            return structuredClone(entryView(language).notes);
        },
        // The languages in the order of their choice: code, nativeName and rightToLeft.
        languages() {
            return structuredClone(entryView("ar").languages);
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
                entryViews.set("ar", JSON.parse(module.entryViewJson("ar")));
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
