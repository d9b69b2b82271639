"""Runs the benchmark page (build/web/bench/) in headless Chromium and prints its figures: the
page's readiness with and without the engine, the time of one calculation and the sizes of the
files. A measurement, never a test: nothing is asserted. Build the site first (scripts/build-web).

    /usr/bin/python3 tests/web/bench_web.py [LOADS]
"""

import json
import os
import shutil
import sys

import browser


def main():
    loads = int(sys.argv[1]) if len(sys.argv) > 1 else 15
    server = browser.SiteServer()
    profile = browser.new_profile()
    driver = browser.start_browser(profile)
    try:
        # The same page without the engine: the page as it stands once ready, its scripts out.
        driver.get(server.url + "bench/page.html")
        browser.wait_until(driver, "performance.getEntriesByName('nasibar-ready').length")
        snapshot = driver.execute_script("""
            const copy = document.documentElement.cloneNode(true);
            copy.querySelectorAll('script').forEach((script) => script.remove());
            return '<!DOCTYPE html>\\n' + copy.outerHTML;
        """)
        with open(os.path.join(browser.SITE, "bench", "snapshot.html"), "w",
                  encoding="utf-8") as out:
            out.write(snapshot)
        driver.get(server.url + "bench/?loads=%d" % loads)
        browser.wait_until(driver, "window.benchResults", timeout=600)
        results = driver.execute_script("return window.benchResults;")
    finally:
        driver.quit()
        server.stop()
        shutil.rmtree(profile, ignore_errors=True)
    print(json.dumps(results, indent=2))


if __name__ == "__main__":
    main()
