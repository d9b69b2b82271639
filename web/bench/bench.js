// The benchmark page: how long the page takes to be ready for a first calculation with the
// engine (page.html, a copy of index.html) against the same page without it, how long one
// calculation takes, and the size of the files. The figures go into the page and into
// window.benchResults, where tests/web/bench_web.py reads them.
"use strict";

(async function () {
    const params = new URLSearchParams(location.search);
    const loads = Number(params.get("loads") || 15);
    const frame = document.querySelector('[data-box="frame"]');
    const out = document.querySelector('[data-box="figures"]');

    function median(values) {
        const sorted = [...values].sort((a, b) => a - b);
        const middle = sorted.length >> 1;
        return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
    }

    // Loads `address` into the frame; resolves with the time, from the frame's navigation start,
    // at which it is ready: the page's own mark "nasibar-ready", else its load event's end.
    function loadOnce(address) {
        return new Promise((resolve) => {
            frame.onload = () => {
                const inner = frame.contentWindow;
                const poll = () => {
                    const mark = inner.performance.getEntriesByName("nasibar-ready")[0];
                    const navigation = inner.performance.getEntriesByType("navigation")[0];
                    const paint = inner.performance.getEntriesByName("first-contentful-paint")[0];
                    if (!address.includes("page") && navigation && navigation.loadEventEnd > 0) {
                        resolve({ ready: navigation.loadEventEnd, paint: paint && paint.startTime });
                    } else if (mark && navigation && navigation.loadEventEnd > 0) {
                        resolve({
                            ready: Math.max(mark.startTime, navigation.loadEventEnd),
                            paint: paint && paint.startTime,
                        });
                    } else {
                        setTimeout(poll, 1);
                    }
                };
                poll();
            };
            frame.src = address + "?load=" + Math.random();
        });
    }

    // The same page without the engine: snapshot.html, the page as it stands once ready with its
    // scripts taken out (tests/web/bench_web.py writes it); and bare.html, the page's HTML and
    // style sheets alone, without the classes that the engine's catalogue fills in.
    const hasSnapshot = (await fetch("snapshot.html", { method: "HEAD", cache: "no-store" })).ok;
    const withEngine = [];
    const snapshot = [];
    const bare = [];
    // One load of each first, not counted: it fills the caches.
    await loadOnce("page.html");
    await loadOnce("bare.html");
    if (hasSnapshot) {
        await loadOnce("snapshot.html");
    }
    for (let i = 0; i < loads; i++) {
        withEngine.push((await loadOnce("page.html")).ready);
        bare.push((await loadOnce("bare.html")).ready);
        if (hasSnapshot) {
            snapshot.push((await loadOnce("snapshot.html")).ready);
        }
    }
    frame.src = "about:blank";

    await Nasibar.ready;
    const cases = [
        "--estate 600 Husband FullSister=2",
        "--estate 1200 Wife=1 Son=1 Daughter=2",
        "--estate 1000 Mother Father",
        "--estate 2700 Wife=1 Father Mother Daughter=2",
        "--estate 1000 Daughter=1 FullSister=1 PaternalBrother=1 FullBrothersSon=2 PaternalUncle=1",
        "--estate 500 Grandfather PaternalGrandmother MaternalGrandmother",
        "--estate 12a Son=1",
        "Nephew",
    ];
    function perCall(call, rounds, among = cases) {
        for (let i = 0; i < 2000; i++) {
            call(among[i % among.length]);
        }
        const start = performance.now();
        for (let i = 0; i < rounds; i++) {
            call(among[i % among.length]);
        }
        return ((performance.now() - start) / rounds) * 1000;
    }
    const options = { decimalSeparator: "." };
    const calculateMicroseconds = perCall((words) => Nasibar.calculate(words, options), 100000);
    const answerMicroseconds = perCall((words) => Nasibar.answer(words, options), 100000);
    // The same cases and two of the grandfather beside sisters and brothers, under each school.
    const schoolCases = cases.concat([
        "--estate 1200 Husband Mother Grandfather FullSister=1",
        "--estate 1000 Grandfather FullBrother=2 FullSister=1 PaternalBrother=1",
    ]);
    const schoolMicroseconds = {};
    for (const school of Nasibar.schools()) {
        const under = { decimalSeparator: ".", school: school.name };
        schoolMicroseconds[school.name] =
            perCall((words) => Nasibar.calculate(words, under), 50000, schoolCases);
    }
    const session = Nasibar.entrySession();
    const input = {
        present: Nasibar.catalogue().map((row) => row.name === "Husband" || row.name === "FullSister"),
        count: Nasibar.catalogue().map((row) => (row.name === "FullSister" ? "2" : "")),
        estate: "600",
        school: "hanafi",
    };
    const sessionMicroseconds = perCall(() => session.calculate(input, "."), 100000);

    async function size(file) {
        const response = await fetch("../" + file, { cache: "no-store" });
        return (await response.arrayBuffer()).byteLength;
    }
    const sizes = {};
    for (const file of ["nasibar.js", "nasibar.wasm", "index.html",
        "style.css", "print.css"]) {
        sizes[file] = await size(file);
    }

    const results = {
        loads,
        readyWithEngineMs: median(withEngine),
        readyWithoutEngineMs: hasSnapshot ? median(snapshot) : null,
        readyRatio: hasSnapshot ? median(withEngine) / median(snapshot) : null,
        readyHtmlAndCssAloneMs: median(bare),
        readyRatioToHtmlAndCssAlone: median(withEngine) / median(bare),
        calculateMicroseconds,
        answerMicroseconds,
        schoolMicroseconds,
        sessionMicroseconds,
        sizes,
        scriptAndWasmBytes: sizes["nasibar.js"] + sizes["nasibar.wasm"],
        userAgent: navigator.userAgent,
    };
    out.textContent = JSON.stringify(results, null, 2);
    window.benchResults = results;
})();
