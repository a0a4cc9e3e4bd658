// A typeset book of about 30,000 words goes through the real book PDF road:
// book_pdf_start stores it, the window "book-pdf" lays it out with the
// pagination engine and the shipped faces, and prints it at the trim size.
//
// The documents are made by the interface's own typesetter, run under Node by
// its test runner (ui/src/bookpdf/typeset/printDocuments.e2e.test.ts writes
// them into a folder named by QM_BOOK_DOCS): the end-to-end suite imports
// nothing from the interface, and the page exposes no hook for tests.
import { strict as assert } from "node:assert";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { after, before, describe, it } from "node:test";
import { launchApp } from "../lib/app.mjs";
import { waitFor } from "../lib/wait.mjs";

const UI = join(dirname(fileURLToPath(import.meta.url)), "..", "..", "ui");

function makeDocuments() {
  const dir = mkdtempSync(join(tmpdir(), "qm-book-docs-"));
  execFileSync("npx", ["vitest", "run", "src/bookpdf/typeset/printDocuments.e2e.test.ts"], {
    cwd: UI,
    env: { ...process.env, QM_BOOK_DOCS: dir },
    stdio: "pipe",
    timeout: 120000,
  });
  return dir;
}

const flat = (text) => text.replace(/\s+/g, " ");

describe("book typesetting", () => {
  let app;
  let docs;

  before(async () => {
    docs = makeDocuments();
    app = await launchApp();
    await app.driver.executeScript(`
      window.__qmBookPdfDone = [];
      window.addEventListener("book-pdf-done", (e) => window.__qmBookPdfDone.push(e.detail));`);
  });
  after(async () => {
    await app?.quit();
    if (docs) rmSync(docs, { recursive: true, force: true });
  });

  for (const [trim, width, height] of [
    ["5.5x8.5", 396, 612],
    ["a5", 419.5, 595.3],
  ]) {
    it(`prints the book at trim ${trim} as ${width} × ${height} pt pages`, { timeout: 240000 }, async () => {
      const html = readFileSync(join(docs, `${trim}.html`), "utf8");
      const facts = JSON.parse(readFileSync(join(docs, `${trim}.json`), "utf8"));
      const path = join(app.dirs.home, `Book ${trim}.pdf`);
      await app.driver.executeScript("window.__qmBookPdfDone.length = 0;");
      const answer = await app.call("book_pdf_start", { html, path, widthIn: facts.widthIn, heightIn: facts.heightIn });
      assert.deepEqual(answer, { ok: true, value: null });

      const [done] = await waitFor(
        "book-pdf-done",
        async () => {
          const events = await app.driver.executeScript("return window.__qmBookPdfDone;");
          return events.length ? events : null;
        },
        200000,
      );
      assert.equal(done.ok, true, `the print failed: ${JSON.stringify(done)}`);
      assert.ok(done.pages > 40, `a book of 30,000 words runs to more than ${done.pages} pages`);

      const info = await waitFor(
        "a readable PDF",
        async () => {
          try {
            return execFileSync("pdfinfo", [path], { encoding: "utf8" });
          } catch {
            return null;
          }
        },
        20000,
      );
      const size = /^Page size:\s+([\d.]+) x ([\d.]+) pts/m.exec(info);
      assert.ok(size, info);
      // The platform's print path writes the paper in whole points (A5 comes out 420 x 595).
      assert.ok(Math.abs(Number(size[1]) - width) <= 0.5 && Math.abs(Number(size[2]) - height) <= 0.5, `page size ${size[1]} x ${size[2]}`);
      assert.equal(Number(/^Pages:\s+(\d+)$/m.exec(info)?.[1]), done.pages, "the PDF has the pages the layout reported");

      const text = flat(execFileSync("pdftotext", [path, "-"], { encoding: "utf8" }));
      assert.ok(text.includes(facts.first), "the first scene is printed");
      assert.ok(text.includes(facts.last), "the last scene is printed");
      assert.ok(text.indexOf(facts.first) < text.indexOf(facts.last));
      assert.ok(text.includes("THE GLASS ROOM") || text.includes("The Glass Room"));
    });
  }
});
