import { strict as assert } from "node:assert";
import { execFileSync } from "node:child_process";
import { existsSync } from "node:fs";
import { join } from "node:path";
import { after, before, beforeEach, describe, it } from "node:test";
import { launchApp } from "../lib/app.mjs";
import { capture, mainWindow } from "../lib/keys.mjs";
import { waitFor } from "../lib/wait.mjs";

// A book document as the typesetters hand it over: pages as boxes of the trim
// width, no inline script; its layout is named in a JSON block and the app's
// print runtime reports the page count.
function bookDocument({ pages, runtime }) {
  const sections = Array.from({ length: pages }, (_, i) => `<section><h1>Chapter ${i + 1}</h1></section>`).join("");
  const head = runtime
    ? `<script type="application/json" id="qm-print-layout">{"layout":"fixed","pages":${pages}}</script>
       <script src="/print/book-runtime.js"></script>`
    : "";
  return `<!doctype html><html lang="en-GB"><head><meta charset="UTF-8"><title>Book</title>
<style>
  @page { size: 5.5in 8.5in; margin: 0; }
  html, body { margin: 0; }
  section { box-sizing: border-box; width: 5.5in; height: 8.4in; padding: 2in 0 0 1in; break-after: page; }
  section:last-child { break-after: auto; }
  h1 { margin: 0; font: 24pt/1 serif; }
</style>
${head}</head><body>${sections}</body></html>`;
}

function pdfInfo(path) {
  try {
    return execFileSync("pdfinfo", [path], { encoding: "utf8" });
  } catch {
    return null;
  }
}

describe("book PDF", () => {
  let app;

  const doneEvents = () =>
    app.driver.executeScript("return (window.__qmBookPdfDone || []).map((d) => ({ keys: Object.keys(d), d }));");
  const windowOpen = async () => (await app.call("plugin:window|exists", { label: "book-pdf" })).value === true;
  // The print window has taken the book and drawn it: its page is the book's white, no longer the grey of the waiting line.
  const bookShown = async () => {
    const [r, g, b] = capture((await mainWindow(app.dirs, "Preparing PDF")).id).pixel(5, 5);
    return r === 255 && g === 255 && b === 255;
  };

  before(async () => {
    app = await launchApp();
  });
  after(async () => {
    await app?.quit();
  });
  beforeEach(async () => {
    await app.driver.executeScript(`
      window.__qmBookPdfDone = [];
      if (!window.__qmBookPdfListening) {
        window.__qmBookPdfListening = true;
        window.addEventListener("book-pdf-done", (e) => window.__qmBookPdfDone.push(e.detail));
      }`);
  });

  it("prints a laid-out book to a PDF of the trim size and reports it once", async () => {
    // "#" and "%" would change the file address if it were pasted together.
    const path = join(app.dirs.home, "Draft #1 at 100%.pdf");
    const html = bookDocument({ pages: 3, runtime: true });
    const inline = [...html.matchAll(/<script([^>]*)>/g)].filter(([, attrs]) => !/src=|type="application\/json"/.test(attrs));
    assert.deepEqual(inline, [], "the document needs no inline script");

    const answer = await app.call("book_pdf_start", { html, path, widthIn: 5.5, heightIn: 8.5 });
    assert.deepEqual(answer, { ok: true, value: null });

    const events = await waitFor("book-pdf-done", async () => {
      const e = await doneEvents();
      return e.length > 0 ? e : null;
    });
    assert.deepEqual(events, [
      { keys: ["ok", "path", "pages", "error"], d: { ok: true, path, pages: 3, error: null } },
    ]);

    const info = await waitFor("a readable PDF", async () => pdfInfo(path), 15000);
    assert.match(info, /^Pages:\s+3$/m);
    assert.match(info, /^Page size:\s+396 x 612 pts/m);
    assert.equal(existsSync(join(app.dirs.home, "Draft #1 at 100")), false);
    // Unscaled: each heading stands 2 in down and 1 in across its page.
    const words = execFileSync("pdftotext", ["-bbox", path, "-"], { encoding: "utf8" });
    const headings = [...words.matchAll(/xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>Chapter</g)].map((m) => [+m[1], +m[2]]);
    assert.equal(headings.length, 3);
    for (const [x, y] of headings) {
      assert.ok(Math.abs(x - 72) < 2, `heading at x ${x} pt`);
      assert.ok(y > 138 && y < 150, `heading at y ${y} pt`);
    }

    // The window's going is the last thing that could report: by the time it is gone, its report has reached the page.
    await waitFor("the print window to close", async () => !(await windowOpen()));
    assert.equal((await doneEvents()).length, 1, "closing the window after the print says nothing more");
  });

  it("reports a silent cancel when the print window is closed before printing", async () => {
    const path = join(app.dirs.home, "Closed early.pdf");
    const html = bookDocument({ pages: 2, runtime: false });
    const answer = await app.call("book_pdf_start", { html, path, widthIn: 5.5, heightIn: 8.5 });
    assert.deepEqual(answer, { ok: true, value: null });
    await waitFor("the print window", windowOpen);
    // The page has taken its document and laid it out; without the print runtime it never prints.
    await waitFor("the book in the print window", bookShown);
    assert.deepEqual(await doneEvents(), []);

    assert.deepEqual(await app.call("plugin:window|close", { label: "book-pdf" }), { ok: true, value: null });
    const events = await waitFor("book-pdf-done", async () => {
      const e = await doneEvents();
      return e.length > 0 ? e : null;
    });
    await waitFor("the print window to close", async () => !(await windowOpen()));
    assert.deepEqual(await doneEvents(), events, "exactly one outcome");
    assert.deepEqual(events, [{ keys: ["ok", "path", "pages", "error"], d: { ok: false, path, pages: 0, error: null } }]);
    assert.equal(existsSync(path), false, "no file is written");
    assert.equal(await windowOpen(), false);
  });
});
