"""What the tests of the web page share: the site served from a folder on this machine, and a
headless Chromium driven through ChromeDriver (Debian's chromium, chromium-driver and
python3-selenium; nothing is downloaded)."""

import functools
import http.server
import os
import shutil
import tempfile
import threading
import time
import urllib.parse

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

TOP = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SITE = os.environ.get("NASIBAR_WEB_SITE", os.path.join(TOP, "build", "web"))
REPORT = os.environ.get("NASIBAR_REPORT", os.path.join(TOP, "build", "tools", "nasibar-report"))


class _NoStoreHandler(http.server.SimpleHTTPRequestHandler):
    """Serves the site's files and tells the browser to keep none of them in its HTTP cache, so
    that only the service worker can bring the page back offline. The server's own settings
    (cache_control, delays, failures) may say otherwise; every answer goes into its log."""

    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
        ".svg": "image/svg+xml",
    }

    def do_GET(self):
        site = self.server.site
        path = self.path.split("?", 1)[0]
        with site.lock:
            failing = site.failures.get(path, 0) > 0
            if failing:
                site.failures[path] -= 1
        time.sleep(site.delays.get(path, 0))
        try:
            if failing:
                self.send_error(503, "failing on purpose")
            else:
                super().do_GET()
        except ConnectionError:
            pass  # the browser went away while a late answer was being written

    def end_headers(self):
        self.send_header("Cache-Control", self.server.site.cache_control)
        super().end_headers()

    def log_request(self, code="-", size="-"):
        site = self.server.site
        with site.lock:
            site.requests.append((self.path, int(code)))

    def log_message(self, format, *args):
        pass


class SiteServer:
    """The site on http://127.0.0.1:PORT/, PORT chosen by the system (or given), until stop().
    `cache_control` is the Cache-Control of every answer; `delays` holds seconds to wait before
    answering for some paths, `failures` how many requests for a path fail (503) before it is
    served. `requests` logs each request's path and status."""

    def __init__(self, folder=SITE, port=0, types=None, cache_control="no-store", delays=None,
                 failures=None):
        handler = _NoStoreHandler
        if types:
            # The same server with other types for some extensions (a careless host's).
            handler = type("Handler", (_NoStoreHandler,),
                           {"extensions_map": {**_NoStoreHandler.extensions_map, **types}})
        handler = functools.partial(handler, directory=folder)
        self.cache_control = cache_control
        self.delays = dict(delays or {})
        self.failures = dict(failures or {})
        self.requests = []
        self.lock = threading.Lock()
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
        self.server.site = self
        self.server.daemon_threads = True
        self.port = self.server.server_address[1]
        self.url = "http://127.0.0.1:%d/" % self.port
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.server.shutdown()
        self.server.server_close()
        self.thread.join()


def chromium_path():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        found = shutil.which(name)
        if found:
            return found
    raise RuntimeError("no chromium on PATH (Debian: apt-get install chromium chromium-driver)")


def chromedriver_path():
    found = shutil.which("chromedriver")
    if not found:
        raise RuntimeError("no chromedriver on PATH (Debian: apt-get install chromium-driver)")
    return found


def start_browser(profile, width=1280, height=900, lang="en-US", wait_for_pages=True):
    """A headless Chromium on the profile folder `profile` (a new empty one for a first start),
    its window `width` by `height` CSS pixels, its language `lang` (its regional settings', and
    the one language it asks pages for). Without `wait_for_pages`, a command does not wait
    for a page to finish loading."""
    options = webdriver.ChromeOptions()
    options.binary_location = chromium_path()
    if not wait_for_pages:
        options.page_load_strategy = "none"
    # The browser's languages (navigator.languages), as its settings give them: `lang` alone.
    options.add_experimental_option("prefs", {"intl.accept_languages": lang})
    for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--disable-dev-shm-usage", "--hide-scrollbars",
                 "--force-device-scale-factor=1", "--lang=" + lang,
                 "--user-data-dir=" + profile, "--window-size=%d,%d" % (width, height)):
        options.add_argument(flag)
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium refuses to start as root without it
    service = Service(executable_path=chromedriver_path())
    driver = webdriver.Chrome(service=service, options=options)
    driver.set_script_timeout(120)
    # The window's size includes no browser frame in headless mode; make the page's own
    # viewport the size asked for.
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 600})
    return driver


def new_profile():
    return tempfile.mkdtemp(prefix="nasibar-web-profile-")


def wait_until(driver, script, timeout=30):
    """Waits until `script` (a JavaScript expression) is true in the page."""
    WebDriverWait(driver, timeout, poll_frequency=0.05).until(
        lambda d: d.execute_script("return !!(" + script + ");"))


def in_language(url, language="ar"):
    """The page's address `url` in `language` (its ?lang=), its fragment kept; None leaves the
    choice to the page (the remembered language, else the browser's)."""
    if language is None:
        return url
    address, hash_mark, fragment = url.partition("#")
    parts = urllib.parse.urlsplit(address)
    query = [(key, value) for key, value in urllib.parse.parse_qsl(parts.query) if key != "lang"]
    query.append(("lang", language))
    return urllib.parse.urlunsplit(parts._replace(query=urllib.parse.urlencode(query))) + \
        hash_mark + fragment


def open_page(driver, url, language="ar"):
    """Opens the page in `language` (see in_language) and waits for its engine and its entry
    view."""
    driver.get(in_language(url, language))
    wait_until(driver, "window.Nasibar && document.querySelector('[data-heir=\"Husband\"]')")


def save_full_page(driver, path):
    """A screenshot of the whole page, below the window's foot as well, into `path` (PNG): the
    viewport made as tall as the page for the picture, then given back its height."""
    width, height = driver.execute_script(
        "return [window.innerWidth, window.innerHeight];")
    full = driver.execute_script("return document.documentElement.scrollHeight;")
    metrics = {"width": width, "deviceScaleFactor": 1, "mobile": width < 600}
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {**metrics, "height": max(full, height)})
    try:
        driver.save_screenshot(path)
    finally:
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {**metrics, "height": height})
