// The JavaScript interface of the calculation, appended to the engine's script by scripts/build-web
// (outside the module that Emscripten makes, so createNasibarEngine is in scope). It loads the
// engine as soon as the script runs and gives `Nasibar`:
//   Nasibar.ready                 a promise that resolves once the engine is loaded
//   Nasibar.calculate(words, {decimalSeparator})
//                                 the object nasibar-report --json prints for the case in
//                                 `words`, read as one line of nasibar-report --batch; a
//                                 malformed case gives {error: "…"} as in batch mode
//   Nasibar.answer(words, {decimalSeparator})
//                                 the same as the JSON line itself, byte for byte
//   Nasibar.decimalSeparator      the separator of the browser's regional settings, which both
//                                 take when the option is not given
// and, for the page itself, the heir catalogue, the filters' messages and the entry session.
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

    function answer(words, options) {
        if (typeof words !== "string") {
            throw new TypeError("Nasibar: the words of a case are one string");
        }
        return loaded().answer(words, separatorOf(options));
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
            return loaded().catalogue();
        },
        // The messages of the entry boxes' keystroke filters: digits and wives.
        filterMessages() {
            return loaded().filterMessages();
        },
        // A new entry session: calculate({present, count, estate}, separator) and reset().
        entrySession() {
            return new (loaded().EntrySession)();
        },
    };

    Nasibar.ready = createNasibarEngine().then((module) => {
        engine = module;
    });
    globalThis.Nasibar = Nasibar;
})();
