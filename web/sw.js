// The service worker of the page: on its first visit it keeps every file of the page (siteFiles,
// written above by scripts/build-web) in a cache named after their contents (siteVersion), and
// answers from that cache from then on, so that the page works offline. A new build changes the
// name: the next visit online fetches the new files and the old cache is dropped.
// The page registers the worker once it has loaded its files: the worker takes them from the
// browser's cache after asking the server whether they are still the same (a reply without the
// file when they are), so that a first visit downloads each file once, and never keeps a file
// older than the server's. The page and its index.html are one file, kept once.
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

self.addEventListener("install", (event) => {
    const addresses = [...new Set(siteFiles.map((file) =>
        keptAddress(new Request(new URL(file, self.location).href))))];
    event.waitUntil(
        caches.open(cacheName)
            .then((cache) => cache.addAll(addresses.map((address) =>
                new Request(address, { cache: "no-cache" }))))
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
