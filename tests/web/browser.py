"""What the tests of the web page share: the site served from a folder on this machine, and a
headless Chromium driven through ChromeDriver (Debian's chromium, chromium-driver and
python3-selenium; nothing is downloaded)."""

import functools
import http.server
import os
import shutil
import tempfile
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

TOP = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SITE = os.environ.get("NASIBAR_WEB_SITE", os.path.join(TOP, "build", "web"))
REPORT = os.environ.get("NASIBAR_REPORT", os.path.join(TOP, "build", "tools", "nasibar-report"))


class _NoStoreHandler(http.server.SimpleHTTPRequestHandler):
    """Serves the site's files and tells the browser to keep none of them in its HTTP cache, so
    that only the service worker can bring the page back offline."""

    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
        ".svg": "image/svg+xml",
    }

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, format, *args):
        pass


class SiteServer:
    """The site on http://127.0.0.1:PORT/, PORT chosen by the system (or given), until stop()."""

    def __init__(self, folder=SITE, port=0, types=None):
        handler = _NoStoreHandler
        if types:
            # The same server with other types for some extensions (a careless host's).
            handler = type("Handler", (_NoStoreHandler,),
                           {"extensions_map": {**_NoStoreHandler.extensions_map, **types}})
        handler = functools.partial(handler, directory=folder)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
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


def start_browser(profile, width=1280, height=900, lang="en-US"):
    """A headless Chromium on the profile folder `profile` (a new empty one for a first start),
    its window `width` by `height` CSS pixels."""
    options = webdriver.ChromeOptions()
    options.binary_location = chromium_path()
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


def open_page(driver, url):
    """Opens the page and waits for its engine and its entry view."""
    driver.get(url)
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
