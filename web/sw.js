// The service worker of the page: on its first visit it keeps every file of the page (siteFiles,
// written above by scripts/build-web) in a cache named after their contents (siteVersion), and
// answers from that cache from then on, so that the page works offline. A new build changes the
// name: the next visit online fetches the new files and the old cache is dropped.
// The page registers the worker once it has loaded its files: the worker takes them from the
// browser's cache after asking the server whether they are still the same (a reply without the
// file when they are), so that a first visit downloads each file once, and never keeps a file
// older than the server's. The page and its index.html are one file, kept once, whatever the
// query of its address (the language's ?lang=).
"use strict";

const cacheName = "nasibar-" + siteVersion;

// The address a file is kept under: its own without the query, the folder's for the page.
const folder = new URL("./", self.location).href;

function keptAddress(request) {
    const address = new URL(request.url);
    address.search = "";
    address.hash = "";
    return address.href === folder + "index.html" ? folder : address.href;
}

// The page is asked for under the address of the window that registered the worker (?lang=en,
// say), which the browser's cache keeps it under, and kept under the folder's: every address of
// the page is the same page.
function pageAddress() {
    return self.clients.matchAll({ type: "window", includeUncontrolled: true })
        .then((windows) => windows.map((window) => window.url)
            .find((url) => keptAddress(new Request(url)) === folder) || folder);
}

self.addEventListener("install", (event) => {
    const addresses = [...new Set(siteFiles.map((file) =>
        keptAddress(new Request(new URL(file, self.location).href))))];
    const request = (address) => new Request(address, { cache: "no-cache" });
    event.waitUntil(
        Promise.all([caches.open(cacheName), pageAddress()])
            .then(([cache, page]) => Promise.all([
                cache.addAll(addresses.filter((address) => address !== folder).map(request)),
                fetch(request(page)).then((response) => {
                    if (!response.ok) {
                        throw new Error(page + ": " + response.status);
                    }
                    return cache.put(folder, response);
                }),
            ]))
            .then(() => self.skipWaiting()),
    );
});

self.addEventListener("activate", (event) => {
    event.waitUntil(
        caches.keys()
            .then((names) => Promise.all(names
                .filter((name) => name.startsWith("nasibar-") && name !== cacheName)
                .map((name) => caches.delete(name))))
            .then(() => self.clients.claim()),
    );
});

self.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method !== "GET") {
        return;
    }
    event.respondWith(caches.match(keptAddress(request), { cacheName })
        .then((kept) => kept || fetch(request)));
});
